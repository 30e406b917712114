#pragma once

#include <stdexcept>

namespace engine::res {

// An asset whose bytes its loader cannot read: bad JSON, an unknown field, a value of the wrong type.
// The text names the asset and, where there is one, the field.
class AssetLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::res
