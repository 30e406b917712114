/*
 * Draws one day of the sign-in. SetData writes the title and amount, has Init hide the state
 * objects, and then shows those of the given state. The reset has to come first, because the
 * dialog draws the same cells again after a claim and the old state would stay visible beside the
 * new one.
 */
#include "lobby/UI/DailyItem.h"

#include "data/localization/LocalizedUtil.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/DecimalText.h"

namespace UI {

namespace {
// An empty handle is skipped, so a template may leave out a state object.
void SetShown(const engine::Handle<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* live = object.Get()) live->SetActive(shown);
}
}  // namespace

void DailyItem::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("TitleText", &DailyItem::TitleText);
    v.Field("DiamondNumText", &DailyItem::DiamondNumText);
    v.Field("HasNotObj", &DailyItem::HasNotObj);
    v.Field("HasGetObj", &DailyItem::HasGetObj);
    v.Field("HasSelectedObj", &DailyItem::HasSelectedObj);
    v.Field("Mark", &DailyItem::Mark);
    v.Field("RewardDiamondNum", &DailyItem::RewardDiamondNum);
    v.Field("Icon", &DailyItem::Icon);
    v.Field("isCoins", &DailyItem::isCoins);
}

void DailyItem::SetData(int day, int diamond, SignState has) {
    if (engine::gui::Text* title = TitleText.Get()) title->SetContent(LocalizedUtil::T("UI_DAILYITEM_SETDATA", day));
    if (engine::gui::Text* count = DiamondNumText.Get()) count->SetContent("x" + DecimalText(diamond));
    Init();
    // Don't pair states and objects by name: hasnot shows HasSelectedObj, while hasselect and
    // haspass both show HasNotObj. Only hasget shows two objects, its own and Mark.
    switch (has) {
        case SignState::hasnot:
            SetShown(HasSelectedObj, true);
            break;
        case SignState::hasselect:
            engine::Log::Info("select");
            SetShown(HasNotObj, true);
            break;
        case SignState::hasget:
            SetShown(HasGetObj, true);
            SetShown(Mark, true);
            break;
        case SignState::haspass:
            SetShown(HasNotObj, true);
            break;
    }
}

void DailyItem::Init() {
    for (const auto* object : {&HasGetObj, &HasNotObj, &HasSelectedObj, &Mark}) SetShown(*object, false);
}

}  // namespace UI
