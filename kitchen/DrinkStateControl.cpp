/*
 * Runs a drink machine: it sets out as many cups as its level allows, fills them when a timed ring
 * ends and offers a full cup's drink to the orders when tapped. OnCreate binds the buttons through
 * JuicesTransforms, while OnInit takes the cups from juiceHub and lists those in use in
 * cutActiveDrink, so both must describe the same cups. A tap goes to SearchCutJuice, whose
 * callback empties the cup and starts the ring again.
 */
#include "kitchen/DrinkStateControl.h"

#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "engine/layout/ReferenceFields.h"
#include "engine/core/Log.h"
#include "engine/gui/Button.h"
#include "framework/DecimalText.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/OrdersGenerator.h"
#include "kitchen/TimerImg.h"
#include "lobby/UI/AudioManager.h"
#include "progress/GlobalData.h"

namespace {

constexpr std::string_view kMakingClip = "Audio/DrinkMaking";
constexpr std::string_view kEndClip = "Audio/DrinkEnd";
constexpr std::string_view kClickClip = "Audio/DrinkClick";

void PlayVoice(std::string_view clip) {
    engine::Handle<UI::AudioManager> audio = UI::AudioManager::Ins();
    // Without an audio manager or a voice player the clip is skipped and the machine works on
    // silently.
    if (UI::AudioPlayer* voice = audio ? audio->VoicePlayer.Get() : nullptr) voice->Play(clip);
}

engine::gui::Button* CupButton(engine::SceneObject& cup) { return cup.GetComponent<engine::gui::Button>(); }

void ShowChild(engine::SceneObject& cup, const char* name, bool shown) {
    if (engine::SceneObject* child = cup.Find(name)) child->SetActive(shown);
}

}  // namespace

void DrinkStateControl::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("DrinkStateIndex", &DrinkStateControl::DrinkStateIndex);
    v.Field("unlockSeqIndex", &DrinkStateControl::unlockSeqIndex);
    v.Field("sellindex", &DrinkStateControl::sellindex);
    v.Field("juiceHub", &DrinkStateControl::juiceHub);
    v.Field("timerImg", &DrinkStateControl::timerImg);
    v.Field("JuicesTransforms", &DrinkStateControl::JuicesTransforms);
}

void DrinkStateControl::OnCreate() {
    for (std::size_t i = 0; i < JuicesTransforms.size(); ++i) {
        engine::gui::Button* button = JuicesTransforms[i] ? CupButton(*JuicesTransforms[i]) : nullptr;
        // Checked at creation, so a badly set up cup fails at once with its index rather than
        // later at a tap.
        if (!button)
            throw std::invalid_argument("DrinkStateControl: JuicesTransforms " + DecimalText(static_cast<int>(i)) +
                                        " has no button");
        // Copied into the callback, so each button keeps its own number after the loop has moved
        // on.
        const int index = static_cast<int>(i);
        button->Clicked().Add(
            engine::Delegate<void()>::FromCallable([this, index] { OnFinishedJuiceClick(index); }, this));
    }
}

void DrinkStateControl::OnInit() {
    cutCanShowJuiceNum = GlobalData::Ins()->GetCurHallJuiceMachineLv();
    engine::Log::Info("饮料机等级:" + DecimalText(cutCanShowJuiceNum));
    makingDrinkTime = static_cast<float>(GlobalData::Ins()->GetCutItemCdTime(unlockSeqIndex, sellindex));
    // Emptied first, so that setting up again does not list a cup twice.
    cutActiveDrink.clear();
    for (engine::SceneObject* cup : juiceHub->Children()) {
        // Every cup is hidden here, and ShowCutAllEmptyCup brings back those in use; cups beyond
        // the machine's level stay hidden.
        cup->SetActive(false);
        if (cup->ChildCount() > 1) cup->Child(1)->SetActive(false);
    }
    ShowCutAllEmptyCup();
    PlayVoice(kMakingClip);
    StartFill();
    // Walks cutActiveDrink, so it has to follow ShowCutAllEmptyCup. The cups stay untappable until
    // the fill completes.
    DisableBtn();
}

void DrinkStateControl::ShowCutAllEmptyCup() {
    // Level 2 shows children 0 and 1, so the hub needs at least as many children as the level.
    for (int i = 0; i < cutCanShowJuiceNum; ++i) {
        engine::SceneObject& cup = *juiceHub->Child(static_cast<std::size_t>(i));
        cup.SetActive(true);
        ShowChild(cup, "EmptyImg", true);
        cutActiveDrink.emplace_back(&cup);
    }
}

void DrinkStateControl::StartFill() {
    // The callback holds a handle instead of a bare pointer: if the machine is gone when the ring
    // ends, nothing happens.
    timerImg->FillTimerImgGreen(makingDrinkTime, [self = engine::Handle<DrinkStateControl>(this)] {
        DrinkStateControl* machine = self.Get();
        if (!machine) return;
        machine->timerImg->Owner().SetActive(false);
        machine->FillCutEmptyCup();
        PlayVoice(kEndClip);
    });
}

void DrinkStateControl::FillCutEmptyCup() {
    for (const engine::Handle<engine::SceneObject>& cup : cutActiveDrink)
        if (cup) SetCupFull(*cup, true);
}

void DrinkStateControl::DisableBtn() {
    for (const engine::Handle<engine::SceneObject>& cup : cutActiveDrink)
        if (engine::gui::Button* button = cup ? CupButton(*cup) : nullptr) button->SetInteractable(false);
}

// Look and button change together, so a cup can be tapped only while it shows as full.
void DrinkStateControl::SetCupFull(engine::SceneObject& cup, bool full) {
    ShowChild(cup, "EmptyImg", !full);
    ShowChild(cup, "FillImg", full);
    if (engine::gui::Button* button = CupButton(cup)) button->SetInteractable(full);
}

void DrinkStateControl::OnFinishedJuiceClick(int juiceIndex) {
    const int price = GlobalData::Ins()->CalcStateSellValue(DrinkStateIndex);
    engine::Handle<engine::SceneObject> cup = JuicesTransforms.at(static_cast<std::size_t>(juiceIndex));
    // The tap itself leaves the cup as it is. Emptying it is left to the callback, so until that
    // runs the cup stays full and tappable.
    HallSceneManager::Ins()->OrdersGenerator_->SearchCutJuice(
        DrinkStateIndex, cup->GetTransform().Position(), price, [this, cup] {
            if (cup) SetCupFull(*cup, false);
            PlayVoice(kMakingClip);
            UI::AudioManager::PlaySfx(kClickClip);
            StartFill();
        });
}
