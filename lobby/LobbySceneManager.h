#pragma once

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeNames.h"
#include "engine/gui/LayoutRect.h"
#include "engine/layout/ObjectReferenceType.h"
#include "lobby/LobbyScenePos.h"
#include "lobby/Tutorial.h"

// The lobby scene's manager: it shows the main board, reopens an upgrade shop the fail dialog asked
// for and clears the last level's booster choices. One per lobby scene, reached through Ins.
class LobbySceneManager : public engine::Behaviour {
public:
    static engine::Handle<LobbySceneManager> Ins() { return _ins; }

    engine::Handle<engine::SceneObject> Tutorial;  // the overlay's root, inactive until a sequence starts
    engine::Handle<::Tutorial> Tutorial_;
    engine::Handle<::LobbyScenePos> LobbyScenePos;
    engine::Handle<engine::gui::LayoutRect> GameArea_, SafeArea_, DialogGameArea_, DialogSafeArea_;

    static void Fields(ZOdirid::Data::Json::FieldVisitor& v);

    static constexpr float kUpgradeBoardDelay = 0.2f;

    // 0.2 s later, the upgrade shop of the current restaurant when the fail dialog asked for it.
    void ReBackToLobbay();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    inline static engine::Handle<LobbySceneManager> _ins;
};

FK_TYPE_NAME(LobbySceneManager, "LobbySceneManager")
