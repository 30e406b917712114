#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/TypeNames.h"
#include "ui/IUIPoolBehaviour.h"
#include "ui/IUIStackBehaviour.h"

namespace VUI {

// Base of every board and dialog: it hears the pool and the stack through empty hooks and overrides
// what it needs. A screen may also declare a typed OnUIShowArgs and register it with UIShowArgs.
class UIBehaviour : public engine::Behaviour, public IUIPoolBehaviour, public IUIStackBehaviour {
public:
    void OnUISpawned() override {}
    void OnUIDespawn() override {}
    void OnUIClose() override {}
    void OnUIPause(bool cover) override { (void)cover; }
    void OnUIShow(const UIArgs& args) override { (void)args; }
    void OnUIResume(bool fromCover) override { (void)fromCover; }
};

}  // namespace VUI

FK_TYPE_NAME(VUI::UIBehaviour, "VUI.UIBehaviour")
