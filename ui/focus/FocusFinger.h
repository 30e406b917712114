#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vec.h"
#include "framework/Singleton.h"
#include "ui/focus/FocusItem.h"

namespace engine::gui {
class LayoutRect;
}

// The cursor that marks the focused element: it jumps to an element chosen afresh and glides
// (in real time) to elements reached by keys. It never hides itself, and stays where it is when
// its element is destroyed.
class FocusFinger : public Singleton<FocusFinger> {
public:
    engine::Handle<engine::gui::LayoutRect> traContent;  // the cursor graphic

    // Shows the cursor (activating its object) on the element.
    void SetData(ZOdirid::Focus::FocusItem* item);
    // Puts the cursor at the world position (pos, 0).
    void SetPositionDir(engine::Vec2 pos);

protected:
    void OnUpdate() override;

private:
    engine::Handle<ZOdirid::Focus::FocusItem> _item;
};
