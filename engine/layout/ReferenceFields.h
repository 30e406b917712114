#pragma once

#include <memory>

#include "data/json/FieldVisitor.h"
#include "engine/gui/Font.h"
#include "engine/gui/Sprite.h"
#include "engine/gui/Texture.h"
#include "engine/layout/AssetReferenceType.h"
#include "engine/layout/ObjectReferenceType.h"
#include "engine/layout/ValueFields.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/TextureAsset.h"

// Every reference field: to scene objects and components (ObjectReferenceType.h), to loaded assets
// (AssetReferenceType.h), and to what a sprite, picture or font file holds (here). A header that
// declares only one kind includes that kind's header.
namespace engine::layout {

// A text's font, written as the font's name ("Arial.ttf"); every name draws in the bundled face.
bool ReadFont(std::shared_ptr<gui::Font>& font, const ZOdirid::Data::Json::JToken& json);

}  // namespace engine::layout

namespace ZOdirid::Data::Json {

template <>
struct FieldTypeOf<std::shared_ptr<engine::gui::Sprite>> {
    static const FieldType& Get() {
        static const engine::layout::HeldAssetFieldType<std::shared_ptr<engine::gui::Sprite>, engine::render::SpriteAsset> custom(
            &engine::render::SpriteAsset::GetSprite);
        static const FieldType type = engine::layout::CustomKind("reference to a sprite", custom);
        return type;
    }
};

template <>
struct FieldTypeOf<std::shared_ptr<engine::gui::Texture>> {
    static const FieldType& Get() {
        static const engine::layout::HeldAssetFieldType<std::shared_ptr<engine::gui::Texture>, engine::render::TextureAsset> custom(
            &engine::render::TextureAsset::GetTexture);
        static const FieldType type = engine::layout::CustomKind("reference to a texture", custom);
        return type;
    }
};

template <>
struct FieldTypeOf<std::shared_ptr<engine::gui::Font>> {
    static const FieldType& Get() {
        static const engine::layout::ValueFieldType<std::shared_ptr<engine::gui::Font>> custom(&engine::layout::ReadFont);
        static const FieldType type = engine::layout::CustomKind("font name", custom);
        return type;
    }
};

}  // namespace ZOdirid::Data::Json
