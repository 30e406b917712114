#pragma once

#include <vector>

#include "data/json/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Button.h"
#include "engine/gui/Text.h"
#include "lobby/UI/ShopItemCell.h"
#include "ui/SimpleScroller.h"
#include "ui/UIBehaviour.h"
#include "ui/UIShowArgs.h"

namespace UI {

// A restaurant's upgrade shop: the player's purse and a grid of the restaurant's items, each at its
// level or 0 while not yet on sale. Covers the current scene's stack.
class HallOneShopBoard : public VUI::UIBehaviour {
public:
    static engine::Handle<HallOneShopBoard> Ins() { return _ins; }

    int cutHallIndex = 1;
    int cutShopItemNum = 0;
    engine::Handle<engine::gui::Text> CoinsText, DiamondText;
    std::vector<int> CutItemLvAndUnlockArr;
    engine::Handle<SimpleScroller> shopScrollView;
    // The close button; the tutorial points at it.
    engine::Handle<engine::SceneObject> BackBtnTran;
    engine::Handle<engine::gui::Button> AddDiamondBtn;
    std::vector<ShopItemCell> cutShopList;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    static void Show(int hallIndex);

    void OnUIShowArgs(int hallIndex);
    void OnUIResume(bool fromCover) override;
    // Back to the lobby, then an interstitial three times in ten.
    void OnCloseBtnClick();
    void OnAddDiamondClick();

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    void ShowPurse();
    void BuildList();

    inline static engine::Handle<HallOneShopBoard> _ins;
};

inline const bool kHallOneShopBoardShowArgs = VUI::UIShowArgs::Register(&HallOneShopBoard::OnUIShowArgs);

}  // namespace UI

FK_TYPE_NAME(UI::HallOneShopBoard, "UI.HallOneShopBoard")
