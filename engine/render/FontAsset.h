#pragma once

#include <memory>
#include <string>

#include "data/json/FieldVisitor.h"
#include "engine/gui/Font.h"
#include "engine/res/Asset.h"

namespace engine::render {

// A font resource: a data asset naming the font ({"name": "Title.ttf"}), so fonts can be looked up by
// resource path, per language folder and in downloaded patches like any other resource. Every name
// draws in the bundled face (see Fonts).
class FontAsset final : public res::Asset {
public:
    std::string name;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v) { v.Field("name", &FontAsset::name); }

    // The font of the name: one object per name.
    std::shared_ptr<gui::Font> GetFont() const;
};

}  // namespace engine::render
