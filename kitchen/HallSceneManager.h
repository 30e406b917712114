#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "kitchen/BGDownManager.h"
#include "kitchen/BGUpManager.h"
#include "kitchen/FinishAnimCtrl.h"
#include "kitchen/GameOverCtrl.h"
#include "kitchen/ModWindowDialog.h"
#include "kitchen/OrderCanvas.h"
#include "kitchen/OrdersGenerator.h"
#include "kitchen/Props.h"
#include "kitchen/RoleGenerator.h"
#include "lobby/Tutorial.h"

// The level scene's manager: it sets the level up before the scene's first frame, and every part of
// the kitchen reaches the scene's components through it (Ins, set by the set-up; it reads null once
// the scene is gone).
class HallSceneManager : public engine::Behaviour {
public:
    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);
    static engine::Handle<HallSceneManager> Ins();

    // Set in the scene.
    engine::Handle<FinishAnimCtrl> finishAnimCtrl;
    engine::Handle<::OrdersGenerator> OrdersGenerator_;
    engine::Handle<::RoleGenerator> RoleGenerator_;
    engine::Handle<::OrderCanvas> OrderCanvas_;
    engine::Handle<ModWindowDialog> DialogCanvas;
    engine::Handle<::GameOverCtrl> GameOverCtrl_;
    engine::Handle<BGUpManager> bgUpManager;
    engine::Handle<BGDownManager> BgDownManager;
    engine::Handle<::Tutorial> Tutorial_;
    engine::Handle<engine::SceneObject> pauseBtn;
    engine::Handle<::Props> Props_;

    // Starts the tutorial's hall guidance on the tutorial component; called while the first-run
    // tutorial runs, each time a customer has sat down and shown its order.
    void StartTuorial();
    // Charges the chosen boosters once more when a booster was switched during the pause.
    void CalcPropsNum();

protected:
    // Binds the pause button to the dialog stack's pause action.
    void OnCreate() override;
    // The level's set-up.
    void OnStart() override;
    // Drops every message listener and queued message of the level.
    void OnDestroyed() override;

private:
    void CtrlBgShow(int hallIndex);
    void ShowResBoard(int hallIndex);
    void CalcInEnter();
};

FK_TYPE_NAME(HallSceneManager, "HallSceneManager")
