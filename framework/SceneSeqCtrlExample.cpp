#include "framework/SceneSeqCtrlExample.h"

#include "engine/core/Time.h"

void SceneSeqCtrlExample::OnStart() {
    for (const auto& life : SeqLives) life->OnInit();
}

void SceneSeqCtrlExample::OnUpdate() {
    for (const auto& life : SeqLives) life->OnUpdate(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
}

void SceneSeqCtrlExample::OnDestroyed() {
    // Scripts destroyed along with this one (a scene unload) are gone already.
    for (const auto& life : SeqLives)
        if (KTool::SeqLife* live = life.Get()) live->OnHide();
}
