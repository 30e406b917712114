#include "kitchen/TopBar.h"

#include "progress/DataController.h"
#include "progress/GlobalData.h"

void TopBar::OnInit() {
    initialised_ = true;
    secondGoalType_ = static_cast<::SecondGoalType>(DataController::Ins()->GetCutLevelOutSide(GlobalData::CurrentLevel).secondGoalType);
}
