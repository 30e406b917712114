/*
 * Drives the three booster toggles from one table, so locking, stock display and listening are
 * loops over its rows. ShwoProp prepares the panel for a level and attaches the handlers; a toggle
 * event then reaches its handler, which passes its row number to Switch. Switch writes the
 * booster's flag in GlobalData and has CheckPos record where the choice was made. The row number
 * also selects the unlock level and the child object, so the three orders must agree.
 */
#include "kitchen/PropsHub.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StaticReset.h"
#include "framework/DecimalText.h"
#include "progress/GlobalData.h"

// One toggle's booster: its flag, the panel's copy of its stock with the stock itself, and the
// fields of its toggle and text.
struct PropsHub::Booster {
    // Points at a static flag of GlobalData, so the choice outlives the panel.
    bool* flag;
    const char* flagName;
    // Pointers to members let one constant table serve any panel; they are applied with this->*.
    int PropsHub::*shownStock;
    int (GlobalData::*stock)() const;
    engine::Handle<engine::gui::Toggle> PropsHub::*toggle;
    engine::Handle<engine::gui::Text> PropsHub::*text;
    void (PropsHub::*handler)(bool);
};

// The handlers pass 0, 1 and 2 as literals, so moving a row means changing them too, along with
// propUnlockIndex and the children.
const PropsHub::Booster PropsHub::kBoosters[3] = {
    {&GlobalData::IsOpenNoFireBlack, "IsOpenNoFireBlack", &PropsHub::NoFireBlackNum, &GlobalData::SuperCookerNum,
     &PropsHub::NoFireToggle, &PropsHub::nofire, &PropsHub::OnNoFireToggelOn},
    {&GlobalData::IsOpenDoubleCoin, "IsOpenDoubleCoin", &PropsHub::DoubleCoinNum, &GlobalData::IncomeDoubleNum,
     &PropsHub::DoubleCoinToggle, &PropsHub::doubleCoin, &PropsHub::OnDoubleCoinToggelOn},
    {&GlobalData::IsOpenQuickCook, "IsOpenQuickCook", &PropsHub::QuickCookNum, &GlobalData::QuickCookNum,
     &PropsHub::QuickCookToggle, &PropsHub::quickCook, &PropsHub::OnQuickCookToggelOn},
};

void PropsHub::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("propUnlockIndex", &PropsHub::propUnlockIndex);
    v.Field("NoFireToggle", &PropsHub::NoFireToggle);
    v.Field("DoubleCoinToggle", &PropsHub::DoubleCoinToggle);
    v.Field("QuickCookToggle", &PropsHub::QuickCookToggle);
    v.Field("nofire", &PropsHub::nofire);
    v.Field("doubleCoin", &PropsHub::doubleCoin);
    v.Field("quickCook", &PropsHub::quickCook);
}

void PropsHub::OnEnabled() {
    engine::StaticReset::Register(&ResetIns);
    ins_ = this;
}

void PropsHub::ShwoProp(int cutLevelIndex) {
    for (int i = 0; i < 3; ++i) {
        // With the default ids, level 11500 unlocks row 0 (11201) and locks rows 1 (11901) and 2
        // (20401). A list shorter than three makes at() throw.
        const bool locked = cutLevelIndex < propUnlockIndex.at(static_cast<std::size_t>(i));
        if (engine::SceneObject* lock = Part(i, "LockImg")) lock->SetActive(locked);
        ToggleAt(i)->SetInteractable(!locked);
    }
    // The stocks are read before the handlers are attached, because Switch decides by these copies
    // and they start at 0.
    UpdateNum();
    for (int i = 0; i < 3; ++i) ToggleAt(i)->ValueChanged().Add(engine::Delegate<void(bool)>(this, kBoosters[i].handler));
}

void PropsHub::UpdateNum() {
    const GlobalData& player = *GlobalData::Ins();
    for (const Booster& booster : kBoosters) {
        // The copy is stored even when the text is missing, since Switch depends on it.
        this->*booster.shownStock = (player.*booster.stock)();
        if (engine::gui::Text* text = (this->*booster.text).Get()) text->SetContent(DecimalText(this->*booster.shownStock));
    }
}

void PropsHub::OnNoFireToggelOn(bool isOn) { Switch(0, isOn); }
void PropsHub::OnDoubleCoinToggelOn(bool isOn) { Switch(1, isOn); }
void PropsHub::OnQuickCookToggelOn(bool isOn) { Switch(2, isOn); }

void PropsHub::Switch(int index, bool isOn) {
    const Booster& booster = kBoosters[index];
    // Tests the stock as last shown, not the live one. At 0 the flag, the mark and the pause
    // record stay as they are and only the log line is written.
    if (this->*booster.shownStock > 0) {
        *booster.flag = isOn;
        if (engine::SceneObject* mark = Part(index, "ChooseState")) mark->SetActive(isOn);
        CheckPos();
    }
    engine::Log::Info(std::string(booster.flagName) + ":" + (*booster.flag ? "True" : "False"));
}

void PropsHub::CheckPos() {
    // This assigns the result of the comparison, so a switch in another scene writes false.
    GlobalData::Ins()->isChooseInPause = engine::SceneManager::ActiveScene().Name() == "Restaurant";
}

engine::gui::Toggle* PropsHub::ToggleAt(int index) const {
    engine::gui::Toggle* toggle = (this->*kBoosters[index].toggle).Get();
    // A missing toggle is an error that names its flag, whereas a missing lock picture or mark is
    // skipped by the callers of Part.
    if (!toggle) throw std::invalid_argument("PropsHub: the toggle of " + std::string(kBoosters[index].flagName) + " is missing");
    return toggle;
}

engine::SceneObject* PropsHub::Part(int index, const char* name) const {
    const engine::SceneObject* child = Owner().Child(static_cast<std::size_t>(index));
    return child ? child->Find(name) : nullptr;
}

void PropsHub::OnDestroyed() {
    // Reads the handles directly instead of calling ToggleAt, so a toggle that is already gone is
    // passed over and does not throw during teardown.
    for (int i = 0; i < 3; ++i)
        if (engine::gui::Toggle* toggle = (this->*kBoosters[i].toggle).Get())
            toggle->ValueChanged().Remove(engine::Delegate<void(bool)>(this, kBoosters[i].handler));
}
