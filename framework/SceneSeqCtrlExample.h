#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "framework/KTool/SeqLife.h"

// Drives the scene's life-cycle scripts in list order: initialised before the first frame, updated
// every frame, hidden when this component is destroyed.
class SceneSeqCtrlExample : public engine::Behaviour {
public:
    std::vector<engine::Handle<KTool::SeqLife>> SeqLives;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroyed() override;
};
