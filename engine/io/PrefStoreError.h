#pragma once

#include <stdexcept>
#include <string>

namespace engine::io {

// A preference store that cannot be opened or written. The text names the store file.
class PrefStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::io
