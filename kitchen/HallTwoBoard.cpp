/*
 * Connects the four buttons of restaurant 2 to the shared board code, with noodles and their
 * topping on group 1 and buns and theirs on group 2, and initialises the stations on each show.
 */
#include "kitchen/HallTwoBoard.h"

#include "engine/layout/ReferenceFields.h"
#include "ui/ButtonBinding.h"

namespace {

// The item slots of the griddles of groups 1 and 2, then of the trays of groups 1 and 2.
constexpr std::array<int, 4> kStationSlots{4, 3, 6, 5};

}  // namespace

void HallTwoBoard::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    HallBoardBase::Fields(v);
    v.Field("noodlesBtn", &HallTwoBoard::noodlesBtn);
    v.Field("bunBtn", &HallTwoBoard::bunBtn);
    v.Field("pepersBtn", &HallTwoBoard::pepersBtn);
    v.Field("tianFuDoBtn", &HallTwoBoard::tianFuDoBtn);
}

void HallTwoBoard::OnCreate() {
    VUI::BindButton(this, noodlesBtn, "noodlesBtn", [this] { OnMainFoodClick_1(1); });
    VUI::BindButton(this, bunBtn, "bunBtn", [this] { OnMainFoodClick_2(2); });
    VUI::BindButton(this, pepersBtn, "pepersBtn", [this] { OnPepersClick(1); });
    VUI::BindButton(this, tianFuDoBtn, "tianFuDoBtn", [this] { OnTianFuDoClick(2); });
}

void HallTwoBoard::OnUIShow(const VUI::UIArgs& args) {
    HallBoardOf<HallTwoBoard>::OnUIShow(args);
    // The order within kStationSlots matters: griddles 4 and 3, then trays 6 and 5, group 1 first
    // in each pair.
    InitStations(kStationSlots);
    ApplyUnlockFlags(kHall);
}
