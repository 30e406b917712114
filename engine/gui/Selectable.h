#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/gui/EventHandlers.h"

namespace engine::gui {

class Graphic;

// Base of the widgets a player uses (buttons, toggles, sliders, text inputs): an interactable flag,
// the graphic that shows the widget, and whether it is hovered, pressed or selected. A press on an
// interactable widget selects it. Subclasses that override a handler call the base first.
class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public SelectHandler,
                   public DeselectHandler {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Its own flag, and every canvas group above it allows interaction.
    bool IsInteractable() const;
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    bool IsHovered() const { return hovered_; }
    bool IsPressed() const { return pressed_; }
    // The widget's object is the current event system's selected object.
    bool IsSelected() const;
    // Makes the widget's object the selected object.
    void Select();

    void OnPointerDown(PointerEventData& pointer) override;
    void OnPointerUp(PointerEventData& pointer) override;
    void OnPointerEnter(PointerEventData& pointer) override;
    void OnPointerExit(PointerEventData& pointer) override;
    void OnSelect() override {}
    void OnDeselect() override {}

protected:
    // Overrides call the base: a disabled widget is neither hovered nor pressed.
    void OnDisabled() override;

private:
    bool interactable_ = true;
    Handle<Graphic> targetGraphic_;
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace engine::gui
