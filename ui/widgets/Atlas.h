#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/gui/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/res/Asset.h"
#include "engine/core/TypeNames.h"

// A named set of sprites, as a data asset: the sprites and, at the same positions, their names
// ({"Sprites": ["Sprites/Shop/Coin", ...], "SpriteNames": ["Coin", ...]}). The lookup by name is built
// on first use; a missing sprite is logged then and left out, and of two sprites with one name the
// first wins.
class Atlas final : public engine::res::Asset {
public:
    // Kept with the asset; nothing reads it.
    std::shared_ptr<const engine::render::SpriteAtlas> SpriteAtlas;
    std::vector<std::shared_ptr<engine::gui::Sprite>> Sprites;
    std::vector<std::string> SpriteNames;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    // The sprite of that name, or null.
    std::shared_ptr<engine::gui::Sprite> GetSprite(std::string_view name) const;

private:
    using SpriteMap = std::map<std::string, std::shared_ptr<engine::gui::Sprite>, std::less<>>;

    void BuildDics() const;

    // Built once, from the two lists as they are at the first lookup.
    mutable std::optional<SpriteMap> Dics;
};

FK_TYPE_NAME(Atlas, "Atlas")
