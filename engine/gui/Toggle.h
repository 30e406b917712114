#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/MulticastDelegate.h"
#include "engine/gui/Selectable.h"

namespace engine::gui {

// A widget that switches on and off when clicked while active and interactable. Its mark graphic,
// if any, is enabled exactly while it is on.
class Toggle : public Selectable, public PointerClickHandler {
public:
    // The fields a layout file can set.
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    bool IsOn() const { return isOn_; }
    // Raises ValueChanged when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    MulticastDelegate<void(bool)>& ValueChanged() { return valueChanged_; }
    Graphic* Mark() const;
    void SetMark(Graphic* mark);

    void OnPointerClick(PointerEventData& pointer) override;

private:
    void ShowMark();

    bool isOn_ = true;
    Handle<Graphic> mark_;
    MulticastDelegate<void(bool)> valueChanged_;
};

}  // namespace engine::gui
