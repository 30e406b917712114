#pragma once

#include <memory>
#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/gui/Font.h"
#include "engine/core/TypeNames.h"

// A font whose glyph texture was rebuilt, and whether its texts still need the redraw.
struct FontUpdateNode {
    // Held weakly: a font nobody uses any more needs no redraw.
    std::weak_ptr<const engine::gui::Font> m_FontRebuilt;
    bool m_FontTextureRebuilt = false;
};

// Makes every text of a font redraw after the font's glyph texture was rebuilt, once per frame after
// the updates. One instance lives at a time: a second destroys its own object at creation.
class UIFontDirty : public engine::Behaviour {
public:
    // The fields a layout file can set: none.
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    static engine::Handle<UIFontDirty> Instance() { return m_Instance; }

protected:
    void OnCreate() override;
    // Listens from its first frame on.
    void OnStart() override;
    void OnAfterUpdate() override;
    void OnDestroyed() override;

private:
    static void ResetInstance() { m_Instance.Reset(); }
    void OnFontTextureRebuilt(const engine::gui::Font& font);

    inline static engine::Handle<UIFontDirty> m_Instance;
    std::vector<FontUpdateNode> m_FontUpdateList;
};

FK_TYPE_NAME(UIFontDirty, "UIFontDirty")
