#pragma once

#include <cstdint>

namespace ZOdirid::Update {

// What an update check answered. Replies may carry other numbers, which mean nothing here.
enum class UpdateType : std::int32_t { NoUpdate = 0, MainPak = 1, Patch = 2 };

}  // namespace ZOdirid::Update
