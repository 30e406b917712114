#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/layout/ObjectReferenceType.h"
#include "progress/SignState.h"

namespace UI {

// One day of the sign-in week in the daily-bonus dialog: its title, its diamonds and the look of its
// state. The art under each state object is drawn for the state it is shown in.
class DailyItem : public engine::Behaviour {
public:
    engine::Handle<engine::gui::Text> TitleText;
    engine::Handle<engine::gui::Text> DiamondNumText;
    engine::Handle<engine::SceneObject> HasNotObj;
    engine::Handle<engine::SceneObject> HasGetObj;
    engine::Handle<engine::SceneObject> HasSelectedObj;
    engine::Handle<engine::SceneObject> Mark;
    // Set by the template; nothing reads them.
    int RewardDiamondNum = 0;
    engine::Handle<engine::gui::Image> Icon;
    bool isCoins = false;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    void SetData(int day, int diamond, SignState has);
    // Hides every state object.
    void Init();
};

}  // namespace UI

FK_TYPE_NAME(UI::DailyItem, "UI.DailyItem")
