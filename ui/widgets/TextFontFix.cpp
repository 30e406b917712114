/*
 * Relays font texture rebuilds to the text components below its object. OnDestroyed removes the
 * same object-and-method pair that OnCreate added.
 */
#include "ui/widgets/TextFontFix.h"

#include "engine/core/SceneObject.h"
#include "ui/widgets/TextFontReassign.h"

namespace ZOdirid::UI {

void TextFontFix::OnCreate() { engine::gui::Font::TextureRebuilt().Add({this, &TextFontFix::OnFontTextureRebuilt}); }

void TextFontFix::OnDestroyed() {
    engine::gui::Font::TextureRebuilt().Remove({this, &TextFontFix::OnFontTextureRebuilt});
}

void TextFontFix::OnFontTextureRebuilt(const engine::gui::Font& font) {
    // The subtree is searched at each report, so components added later are reached too.
    for (TextFontReassign* reassign : Owner().GetComponentsInChildren<TextFontReassign>()) reassign->UpdateFont(font);
}

}  // namespace ZOdirid::UI
