/*
 * Gathers font texture rebuild reports and redraws the affected texts after the update. The event
 * handler only marks a font's node, so several reports between two passes cost one redraw.
 * OnAfterUpdate works through the marks and clears them.
 */
#include "ui/widgets/UIFontDirty.h"

#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"
#include "engine/gui/Text.h"

void UIFontDirty::OnCreate() {
    engine::StaticReset::Register(&ResetInstance);
    if (m_Instance && m_Instance.Get() != this) {
        Owner().Destroy();
        return;
    }
    m_Instance = this;
}

void UIFontDirty::OnStart() {
    // A duplicate never became m_Instance in OnCreate, so it must not subscribe.
    if (m_Instance.Get() != this) return;
    engine::gui::Font::TextureRebuilt().Add({this, &UIFontDirty::OnFontTextureRebuilt});
}

void UIFontDirty::OnFontTextureRebuilt(const engine::gui::Font& font) {
    std::weak_ptr<const engine::gui::Font> reported = font.weak_from_this();
    // A font no shared owner holds could not be checked for still existing later.
    if (reported.expired()) return;
    for (FontUpdateNode& node : m_FontUpdateList) {
        // An expired node locks to null and so cannot match a new font at a reused address.
        if (node.m_FontRebuilt.lock().get() == &font) {
            node.m_FontTextureRebuilt = true;
            return;
        }
    }
    // The first report of a font is a rebuild as well.
    m_FontUpdateList.push_back({std::move(reported), true});
}

void UIFontDirty::OnAfterUpdate() {
    for (FontUpdateNode& node : m_FontUpdateList) {
        if (!node.m_FontTextureRebuilt) continue;
        if (std::shared_ptr<const engine::gui::Font> font = node.m_FontRebuilt.lock())
            engine::gui::Text::FontTextureRebuiltForAll(*font);
        node.m_FontTextureRebuilt = false;
    }
}

void UIFontDirty::OnDestroyed() {
    engine::gui::Font::TextureRebuilt().Remove({this, &UIFontDirty::OnFontTextureRebuilt});
    // A duplicate being destroyed must leave the surviving instance's handle in place.
    if (m_Instance.Get() == this) m_Instance.Reset();
}
