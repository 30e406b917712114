#include "kitchen/ComalStateControl.h"

#include <stdexcept>
#include <utility>

#include "engine/layout/ReferenceFields.h"
#include "framework/DecimalText.h"
#include "framework/GameControl.h"
#include "kitchen/DoubleClickButton.h"
#include "kitchen/TimerImg.h"

void ComalStateControl::Fields(ZOdirid::Data::Json::FieldVisitor& v) {
    v.Field("cooking", &ComalStateControl::cooking);
    v.Field("cookingFinish", &ComalStateControl::cookingFinish);
    v.Field("cookingBlack", &ComalStateControl::cookingBlack);
    v.Field("buttonSelf", &ComalStateControl::buttonSelf);
    v.Field("cookingTime", &ComalStateControl::cookingTime);
    v.Field("cookFinishToBlackTime", &ComalStateControl::cookFinishToBlackTime);
    v.Field("fsmId", &ComalStateControl::fsmId);
    v.Field("fsmGroupId", &ComalStateControl::fsmGroupId);
    v.Field("levelIndex", &ComalStateControl::levelIndex);
    v.Field("sellIndex", &ComalStateControl::sellIndex);
    v.Field("timerImgObj", &ComalStateControl::timerImgObj);
}

void ComalStateControl::FireEvent(FsmEventID eventId, std::any userdata) {
    if (!fsm_) throw std::logic_error("The griddle " + DecimalText(fsmId) + " has no state machine before OnInit");
    fsm_->FireEvent(this, static_cast<int>(eventId), std::move(userdata));
}

void ComalStateControl::OnDestroyed() {
    if (!fsm_) return;
    if (Brakel::Fsm::IFsmManager* manager = GameControl::FsmManager())
        manager->DestroyFsm<ComalStateControl>(DecimalText(fsmId));
    fsm_.reset();
}
