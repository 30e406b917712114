/*
 * Connects the buttons of restaurant 3 to the shared board code and runs the chips fryer itself.
 * Each food button passes a fixed group number to a handler of the base board. Showing the board
 * initialises the stations first, then reads the fryer's level, refill time and price, which the
 * later refill and portion clicks use.
 */
#include "kitchen/HallThreeBoard.h"

#include <cstddef>

#include "engine/layout/ReferenceFields.h"
#include "framework/DecimalText.h"
#include "kitchen/HallSceneManager.h"
#include "kitchen/OrdersGenerator.h"
#include "kitchen/TimerImg.h"
#include "progress/GlobalData.h"
#include "ui/ButtonBinding.h"

namespace {

// The item slots of the griddles of groups 1 and 2, then of the trays of groups 1 and 2.
constexpr std::array<int, 4> kStationSlots{5, 4, 8, 9};
// The fryer's item slot, and the column of its row holding the refill time.
constexpr int kChipsCookerSlot = 6;
constexpr int kChipsRefillColumn = 17;

}  // namespace

void HallThreeBoard::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    HallBoardBase::Fields(v);
    v.Field("ChipsHub", &HallThreeBoard::ChipsHub);
    v.Field("ChipsCookerTimeImg", &HallThreeBoard::ChipsCookerTimeImg);
    v.Field("chipsCookerBtn", &HallThreeBoard::chipsCookerBtn);
    v.Field("sausageBtn", &HallThreeBoard::sausageBtn);
    v.Field("basaFishBtn", &HallThreeBoard::basaFishBtn);
    v.Field("hotDogBtn", &HallThreeBoard::hotDogBtn);
    v.Field("lettuceBtn", &HallThreeBoard::lettuceBtn);
    v.Field("soySauceBtn", &HallThreeBoard::soySauceBtn);
    v.Field("mustardBtn", &HallThreeBoard::mustardBtn);
    v.Field("lemonBtn", &HallThreeBoard::lemonBtn);
}

void HallThreeBoard::OnCreate() {
    // The lambdas fix the group, as the handlers take it as an argument. Sausage, hot dog and
    // mustard act on group 1; fish, lettuce, soy sauce and lemon on group 2. A wrong number would
    // send the click to the other group's stations.
    VUI::BindButton(this, sausageBtn, "sausageBtn", [this] { OnSausageClick(1); });
    VUI::BindButton(this, basaFishBtn, "basaFishBtn", [this] { OnBasaFishClick(2); });
    VUI::BindButton(this, hotDogBtn, "hotDogBtn", [this] { OnHotDogClick(1); });
    VUI::BindButton(this, lettuceBtn, "lettuceBtn", [this] { OnLettuceClick(2); });
    VUI::BindButton(this, soySauceBtn, "soySauceBtn", [this] { OnSoySauceClick(2); });
    VUI::BindButton(this, mustardBtn, "mustardBtn", [this] { OnMustardClick(1); });
    VUI::BindButton(this, lemonBtn, "lemonBtn", [this] { OnLemonClick(2); });
    VUI::BindButton(this, chipsCookerBtn, "chipsCookerBtn", &HallThreeBoard::OnChipsCookerClick);
    // An empty ChipsHub binds no portions. The index is captured by value, so each button keeps
    // its own child number: the third portion calls OnChipsClick(2).
    for (std::size_t i = 0; ChipsHub && i < ChipsHub->ChildCount(); ++i) {
        const int index = static_cast<int>(i);
        VUI::BindButton(this, engine::Handle<engine::SceneObject>(ChipsHub->Child(i)), "ChipsHub " + DecimalText(index),
                        [this, index] { OnChipsClick(index); });
    }
}

void HallThreeBoard::OnUIShow(const VUI::UIArgs& args) {
    HallBoardOf<HallThreeBoard>::OnUIShow(args);
    InitStations(kStationSlots);
    GlobalData& player = *GlobalData::Ins();
    chipCookerLevel = player.GetCutHallItemLevelArr().at(kChipsCookerSlot);
    chipCookerCdTime = player.GetCutItemCdTime(kChipsCookerSlot, kChipsRefillColumn);
    // Set before the price, which is worked out from this id; OnChipsClick later searches the
    // orders with the same id.
    chipStateFoodId = 2;
    chipCutSellPrice = player.CalcStateSellValue(chipStateFoodId);
    ApplyUnlockFlags(kHall);
}

void HallThreeBoard::OnChipsCookerClick() { Refill(*ChipsCookerTimeImg, chipCookerCdTime, ChipsHub, chipCookerLevel); }

void HallThreeBoard::OnChipsClick(int InChipHubIndex) {
    engine::Handle<engine::SceneObject> portion(ChipsHub->Child(static_cast<std::size_t>(InChipHubIndex)));
    if (!portion) return;
    // The portion is switched off only in the callback, so it stays in view until then. The
    // callback holds a handle and tests it again, because the object may be gone by the time it
    // runs. Switching off instead of removing keeps the child indices bound in OnCreate valid.
    HallSceneManager::Ins()->OrdersGenerator_->SearchCutJuice(chipStateFoodId, portion->GetTransform().Position(),
                                                              chipCutSellPrice, [portion] {
                                                                  if (portion) portion->SetActive(false);
                                                              });
}
