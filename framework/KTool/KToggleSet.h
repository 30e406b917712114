#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/Toggle.h"

namespace KTool {

// Shows onNode while the toggle on its object is on and offNode while it is off, from the first
// switch on; an unset node is skipped. Fails at creation without a toggle on its object.
class KToggleSet : public engine::Behaviour {
public:
    engine::Handle<engine::SceneObject> onNode;
    engine::Handle<engine::SceneObject> offNode;

    void Refresh();

protected:
    void OnCreate() override;

private:
    void OnValueChange(bool value);

    engine::Handle<engine::gui::Toggle> _toggle;
};

}  // namespace KTool
