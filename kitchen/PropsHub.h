#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Text.h"
#include "engine/gui/Toggle.h"
#include "engine/layout/ObjectReferenceType.h"

// The three booster toggles (super cooker, double income, quick cook) of the level choice and
// pause dialogs. Children 0, 1 and 2 of its object belong to them in that order, each with a lock
// picture "LockImg" and a chosen mark "ChooseState". A toggle switches its booster's flag only while
// the stock shown has one.
class PropsHub : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);
    // The panel enabled most recently; null once it is gone.
    static engine::Handle<PropsHub> Ins() { return ins_; }

    // The first level id at which each toggle is offered.
    std::vector<int> propUnlockIndex{11201, 11901, 20401};
    // Set in the screen template.
    engine::Handle<engine::gui::Toggle> NoFireToggle;
    engine::Handle<engine::gui::Toggle> DoubleCoinToggle;
    engine::Handle<engine::gui::Toggle> QuickCookToggle;
    engine::Handle<engine::gui::Text> nofire;
    engine::Handle<engine::gui::Text> doubleCoin;
    engine::Handle<engine::gui::Text> quickCook;
    // The stocks as last shown.
    int NoFireBlackNum = 0;
    int DoubleCoinNum = 0;
    int QuickCookNum = 0;

    // Locks the toggles the level does not offer yet, shows the stocks and listens to the toggles
    // (once more at every filling). The toggles' on-state stays as the template has it.
    void ShwoProp(int cutLevelIndex);
    void UpdateNum();
    void OnNoFireToggelOn(bool isOn);
    void OnDoubleCoinToggelOn(bool isOn);
    void OnQuickCookToggelOn(bool isOn);
    // Records whether the switch happened inside a level, so the pause charges it.
    void CheckPos();

protected:
    void OnEnabled() override;
    // Stops listening: one registration of each handler.
    void OnDestroyed() override;

private:
    struct Booster;
    static const Booster kBoosters[3];

    void Switch(int index, bool isOn);
    engine::gui::Toggle* ToggleAt(int index) const;
    engine::SceneObject* Part(int index, const char* name) const;
    static void ResetIns() { ins_.Reset(); }

    inline static engine::Handle<PropsHub> ins_;
};

FK_TYPE_NAME(PropsHub, "PropsHub")
