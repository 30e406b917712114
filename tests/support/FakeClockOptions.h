#pragma once

#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "support/FreshDataDir.h"

namespace testing_support {

// An engine's options with a fake clock, so that a test steps time exactly, and a fresh data directory.
inline engine::EngineOptions FakeClockOptions() {
    engine::EngineOptions options;
    options.clock = std::make_unique<engine::FakeClock>();
    options.dataDir = FreshDataDir();
    return options;
}

}  // namespace testing_support
