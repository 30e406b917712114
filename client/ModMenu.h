#pragma once

#include "engine/core/Behaviour.h"
#include "framework/TypeNames.h"

namespace UI {

// The client's screen stack, which starts the client services. Until the client exists, starting
// it only records that the boot asked for it.
class ModMenu : public engine::Behaviour {
public:
    // Starts the client services and returns at once.
    void OnInit();
    // How often OnInit has run.
    int InitCount() const { return initCount_; }

private:
    int initCount_ = 0;
};

}  // namespace UI

FK_TYPE_NAME(UI::ModMenu, "UI.ModMenu")
