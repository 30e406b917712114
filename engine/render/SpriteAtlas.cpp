/*
 * Indexes sprites by their own names; when two share a name, emplace keeps the first and drops the
 * later one.
 */
#include "engine/render/SpriteAtlas.h"

namespace engine::render {

SpriteAtlas::SpriteAtlas(const std::vector<std::shared_ptr<gui::Sprite>>& sprites) {
    for (const auto& sprite : sprites) byName_.emplace(sprite->Name(), sprite);
}

std::shared_ptr<gui::Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

}  // namespace engine::render
