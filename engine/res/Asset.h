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
    // Where its bytes came from, for error texts ("assets/Tables/AchievementConfig.json"); empty for
    // an asset made in code.
    const std::string& Origin() const { return origin_; }

protected:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;

private:
    friend class AssetLoader;
    std::string name_;
    std::string origin_;
};

}  // namespace engine::res
