/*
 * Builds the audio object tree for the alternative boot: a manager object with a player object for
 * each channel beneath it. GameCtrl should have been created first, since its object becomes the
 * parent of the tree.
 */
#include "app/ModAudio.h"

#include <stdexcept>

#include "engine/core/SceneObject.h"
#include "lobby/UI/AudioManager.h"
#include "lobby/UI/AudioPlayer.h"

namespace {

constexpr const char* kNotImplemented = "The method or operation is not implemented.";

void AddChannel(const char* name, engine::SceneObject& manager) {
    engine::SceneObject* channel = engine::SceneObject::Create(name);
    channel->AddComponent<UI::AudioPlayer>();
    channel->SetParent(&manager);
}

}  // namespace

engine::Routine ModAudio::OnInit() {
    _gameCtrl = Game_::GameModule::GameCtrl::Instance();
    engine::SceneObject* manager = engine::SceneObject::Create("AudioManager");
    manager->AddComponent<UI::AudioManager>();
    // The handle may be empty; the null parent then leaves the manager as a root, which does not
    // share GameCtrl's protection from scene loads.
    Game_::GameModule::GameCtrl* ctrl = _gameCtrl.Get();
    manager->SetParent(ctrl ? &ctrl->Owner() : nullptr);
    for (const char* name : {"MusicPlayer", "SfxPlayer", "VoicePlayer"}) AddChannel(name, *manager);
    co_await engine::NextFrame();
}

void ModAudio::OnUpdate(float, float) { throw std::logic_error(kNotImplemented); }

void ModAudio::Shutdown() { throw std::logic_error(kNotImplemented); }
