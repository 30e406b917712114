/*
 * Holds the one texture-rebuilt event that all fonts share; a static reset drops its listeners,
 * which must then subscribe again.
 */
#include "engine/gui/Font.h"

#include "engine/core/StaticReset.h"

namespace engine::gui {
namespace {

MulticastDelegate<void(const Font&)> textureRebuilt;

void ResetFontEvents() { textureRebuilt.Clear(); }
StaticReset resetFontEvents{&ResetFontEvents};

}  // namespace

MulticastDelegate<void(const Font&)>& Font::TextureRebuilt() { return textureRebuilt; }

}  // namespace engine::gui
