/*
 * Looks sprites up by name through a map built from two parallel lists. GetSprite builds it on the
 * first call, and later changes to the lists do not reach it.
 */
#include "ui/widgets/Atlas.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/layout/ReferenceFields.h"

void Atlas::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("SpriteAtlas", &Atlas::SpriteAtlas);
    v.Field("Sprites", &Atlas::Sprites);
    v.Field("SpriteNames", &Atlas::SpriteNames);
}

std::shared_ptr<engine::gui::Sprite> Atlas::GetSprite(std::string_view name) const {
    if (!Dics) BuildDics();
    auto found = Dics->find(name);
    return found == Dics->end() ? nullptr : found->second;
}

void Atlas::BuildDics() const {
    // The map is created even if it stays empty, so that GetSprite does not build it again at each
    // call.
    Dics.emplace();
    // A sprite without a name at its position cannot be asked for.
    const std::size_t count = std::min(Sprites.size(), SpriteNames.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!Sprites[i]) {
            engine::Log::Error("null sprite for " + SpriteNames[i]);
            continue;
        }
        Dics->try_emplace(SpriteNames[i], Sprites[i]);
    }
}
