#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "ui/focus/FocusRoot.h"

namespace ZOdirid::Focus {

// Clicked by the back key: while enabled it is in the manager's CancelItems, and the last enabled
// one hears the key. It finds its root two frames after it is enabled.
class FocusCancelItem : public engine::Behaviour {
public:
    engine::Handle<FocusRoot> Root;  // when empty, the nearest root above

    virtual void OnBackDown() {}
    // Clicks its object while the navigation clicks.
    virtual void OnBackUp();
    virtual void FindRoot();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Routine Register();
};

}  // namespace ZOdirid::Focus
