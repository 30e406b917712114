/*
 * Resolves a font resource by its name through the shared font table.
 */
#include "engine/render/FontAsset.h"

#include "engine/render/Fonts.h"

namespace engine::render {

std::shared_ptr<gui::Font> FontAsset::GetFont() const { return Fonts::Named(name); }

}  // namespace engine::render
