/*
 * Plays one-shot sounds, each on its own child object, and keeps the first one per index in
 * audioDict so that DestroyAudio can stop it. A stopped sound keeps its entry for half a second
 * before its object is destroyed. A sound added while its index is taken is not recorded and
 * removes itself when it ends.
 */
#include "kitchen/MultipleAudio.h"

#include "data/resources/UResources.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/AudioClipAsset.h"
#include "framework/DecimalText.h"
#include "framework/KTool/Timer.h"
#include "lobby/UI/AudioManager.h"

namespace {

constexpr float kReleaseDelay = 0.5f;

// A missing audio manager or effects player counts as muted. The volume is checked once per sound,
// at its start.
bool EffectsAudible() {
    engine::Handle<UI::AudioManager> audio = UI::AudioManager::Ins();
    UI::AudioPlayer* effects = audio ? audio->SfxPlayer.Get() : nullptr;
    return effects && effects->Vol() > 0;
}

}  // namespace

void MultipleAudio::AddOneAudio(int comalIndex, std::string_view clipPath) {
    engine::SceneObject* object = engine::SceneObject::Create(DecimalText(comalIndex), &Owner());
    auto* source = object->AddComponent<engine::gui::AudioSource>();
    // try_emplace leaves an existing entry alone: if index 3 is still recorded, a new sound for 3
    // plays beside it, and DestroyAudio(3) reaches only the older one.
    const bool recorded = audioDict.try_emplace(comalIndex, source).second;
    source->SetLoop(false);
    source->SetPlayOnEnable(false);
    if (auto clip = ZOdirid::Update::UResources::Load<engine::platform::AudioClipAsset>(clipPath)) {
        source->SetClip(clip->GetClip());
        if (EffectsAudible()) {
            source->SetVolume(1);
            source->Play();
        }
    }
    // Nothing else can reach it: without this every such sound would stay under the holder.
    if (!recorded) StartRoutine(ReleaseWhenPlayed(source));
}

void MultipleAudio::DestroyAudio(int comalIndex) {
    auto found = audioDict.find(comalIndex);
    if (found == audioDict.end()) return;
    if (engine::gui::AudioSource* source = found->second.Get()) source->Stop();
    KTool::Timer::WaitToDo(this, kReleaseDelay, [self = engine::Handle<MultipleAudio>(this), comalIndex] {
        if (MultipleAudio* holder = self.Get()) holder->ReleaseRecorded(comalIndex);
    });
}

engine::Routine MultipleAudio::ReleaseWhenPlayed(engine::Handle<engine::gui::AudioSource> sound) {
    // A sound that never started, through a missing clip or muted effects, is not playing either,
    // so the wait ends for it too.
    co_await engine::WaitFor([sound] { return !sound || !sound->IsPlaying(); });
    if (engine::gui::AudioSource* source = sound.Get()) source->Owner().Destroy();
}

void MultipleAudio::ReleaseRecorded(int comalIndex) {
    auto found = audioDict.find(comalIndex);
    // A second DestroyAudio within the delay schedules another release, so finding no entry here
    // is normal.
    if (found == audioDict.end()) return;
    if (engine::gui::AudioSource* source = found->second.Get()) source->Owner().Destroy();
    audioDict.erase(found);
}
