#pragma once

#include <string>

namespace engine::res {

// Base of every loaded resource: text assets, data assets, and later templates, sprites and audio
// clips. Loaded assets are shared and immutable: the resource layer hands out shared pointers to
// const, and an asset lives as long as someone holds it.
class Asset {
public:
    virtual ~Asset() = default;

    // The asset's name: the last segment of its resource path ("DailyBonusDialog").
    const std::string& Name() const { return name_; }

protected:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;

private:
    friend class AssetLoader;
    std::string name_;
};

}  // namespace engine::res
