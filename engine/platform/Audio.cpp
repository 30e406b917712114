/*
 * Holds the engine's one output and mixer, and feeds them from a frame hook that first follows the
 * enabled sources and then mixes.
 */
#include "engine/platform/Audio.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Time.h"
#include "engine/gui/AudioSource.h"
#include "engine/platform/AudioMixer.h"

namespace engine::platform {

namespace {

struct AudioState {
    std::unique_ptr<AudioOutput> output;
    std::unique_ptr<AudioMixer> mixer;
    bool hooked = false;
};
AudioState state;

// The mixer goes first because it holds a reference to the output.
void ResetAudio() {
    state.mixer.reset();
    state.output.reset();
    state.hooked = false;
}
StaticReset resetAudio{&ResetAudio};

void MixFrame() {
    state.mixer->Follow(gui::AudioSource::EnabledSources());
    state.mixer->Mix(state.output->FramesWanted(Time::UnscaledDeltaTime()));
}

}  // namespace

void Audio::Start(std::unique_ptr<AudioOutput> output) {
    if (!output) throw std::invalid_argument("Sound needs an output");
    state.mixer.reset();
    state.output = std::move(output);
    state.mixer = std::make_unique<AudioMixer>(*state.output);
    // A second Start swaps output and mixer but keeps the hook; adding another would mix twice a
    // frame.
    if (state.hooked) return;
    state.hooked = true;
    Engine::Current().AddFrameHook(FramePhase::Render, &MixFrame);
}

AudioOutput* Audio::Output() { return state.output.get(); }

}  // namespace engine::platform
