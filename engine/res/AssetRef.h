#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace engine::res {

// Raised when a missing asset is used: the accessor of a required asset gave nothing.
class MissingAssetError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A loaded asset of type T, or nothing. Reading a member through an empty reference throws
// MissingAssetError naming the path, where a plain null pointer would crash the game.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::shared_ptr<const T> asset) : asset_(std::move(asset)) {}
    // Nothing, remembering which path was asked for.
    static AssetRef Missing(std::string_view path) {
        AssetRef ref;
        ref.missingPath_ = path;
        return ref;
    }

    const T* Get() const { return asset_.get(); }
    const std::shared_ptr<const T>& Shared() const { return asset_; }
    explicit operator bool() const { return asset_ != nullptr; }
    const T* operator->() const { return &Checked(); }
    const T& operator*() const { return Checked(); }

    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a.asset_ == b.asset_; }
    friend bool operator==(const AssetRef& a, std::nullptr_t) { return a.asset_ == nullptr; }

private:
    const T& Checked() const {
        if (!asset_) throw MissingAssetError("The asset \"" + missingPath_ + "\" is missing");
        return *asset_;
    }

    std::shared_ptr<const T> asset_;
    std::string missingPath_;
};

}  // namespace engine::res
