#pragma once

#include <string>
#include <typeinfo>
#include <utility>

namespace OrloUtility {

// A PoolOf<T> component that is not a T: the cast of its registration failed.
class PoolCastError : public std::bad_cast {
public:
    explicit PoolCastError(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

}  // namespace OrloUtility
