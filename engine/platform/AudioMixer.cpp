/*
 * Turns the state of audio sources into running sounds and mixes them into interleaved stereo. For
 * each block, Follow ends, drops and starts sounds and refreshes their gain and looping, then Mix
 * moves the unfinished ones on. MixInto does so while adding samples; MoveOn only works out the
 * new position, for outputs that want no samples. The output is told of each start and end, timed
 * by the count of frames mixed so far.
 */
#include "engine/platform/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/SoundClip.h"

namespace engine::platform {

namespace {

float GainOf(const gui::AudioSource& source) { return source.Mute() ? 0.0f : source.Volume(); }

}  // namespace

AudioMixer::AudioMixer(AudioOutput& output) : output_(output) {}

void AudioMixer::Follow(const std::vector<gui::AudioSource*>& sources) {
    for (Sound& sound : sounds_)
        if (!sound.finished && !StillWanted(sound, sources)) Finish(sound, 0);
    // A source's own sound stays listed after it has finished, as long as clip and session are
    // unchanged. HasOwnSound then still finds it, which keeps a clip that ran out from starting
    // again. Finished one-shots go at once.
    std::erase_if(sounds_, [&](const Sound& sound) { return sound.finished && !StillWanted(sound, sources); });
    for (gui::AudioSource* source : sources) {
        if (source->IsPlaying() && source->Clip() && !HasOwnSound(*source)) Begin(*source, source->Clip(), false, 1);
        for (gui::AudioSource::OneShot& shot : source->TakeOneShots()) Begin(*source, std::move(shot.clip), true, shot.volumeScale);
    }
    // Every sound left has a living source: the others were erased above, and new ones come from
    // the list.
    for (Sound& sound : sounds_) Follow(sound, *sound.source.Get());
}

bool AudioMixer::StillWanted(const Sound& sound, const std::vector<gui::AudioSource*>& sources) const {
    gui::AudioSource* source = sound.source.Get();
    if (!source || std::find(sources.begin(), sources.end(), source) == sources.end()) return false;
    if (sound.oneShot) return !sound.finished;
    // A changed clip or session ends the old sound, and the source can begin a new one in the same
    // call.
    return source->Clip() == sound.clip && source->Session() == sound.session;
}

bool AudioMixer::HasOwnSound(const gui::AudioSource& source) const {
    return std::any_of(sounds_.begin(), sounds_.end(),
                       [&](const Sound& sound) { return !sound.oneShot && sound.source.Get() == &source; });
}

void AudioMixer::Begin(gui::AudioSource& source, std::shared_ptr<gui::AudioClip> clip, bool oneShot, float volumeScale) {
    const auto* samples = dynamic_cast<const SoundClip*>(clip.get());
    // Clips other than SoundClip have no samples to mix but still take their time: 1.5 seconds at
    // an output rate of 48000 count as 72000 frames.
    const int rate = samples ? samples->SampleRate() : output_.SampleRate();
    const double frames = samples ? static_cast<double>(samples->FrameCount()) : std::round(clip->Length() * rate);
    // The step is clip frames per output frame: a 22050 Hz clip on a 44100 Hz output moves on by
    // 0.5. The raw samples pointer stays valid because the sound also owns the clip.
    Sound sound{nextId_++, Handle<gui::AudioSource>(&source), std::move(clip), samples,
                frames, static_cast<double>(rate) / output_.SampleRate(), oneShot, volumeScale, source.Session()};
    Follow(sound, source);
    output_.SoundStarted({sound.id, sound.clip->Name(), oneShot, sound.loop, sound.gain, Seconds(0), std::nullopt});
    sounds_.push_back(std::move(sound));
    // An empty clip ends as soon as it is announced, even when looping, so the fmod calls below
    // never divide by zero.
    if (!(frames > 0)) Finish(sounds_.back(), 0);
}

void AudioMixer::Follow(Sound& sound, const gui::AudioSource& source) const {
    sound.gain = GainOf(source) * (sound.oneShot ? sound.volumeScale : 1.0f);
    sound.loop = !sound.oneShot && source.Loop();
}

void AudioMixer::Mix(std::size_t frames) {
    if (!output_.WantsSamples()) {
        for (Sound& sound : sounds_)
            if (!sound.finished) MoveOn(sound, frames);
        framesMixed_ += frames;
        output_.Skipped(frames);
        return;
    }
    buffer_.assign(frames * 2, 0.0f);
    for (Sound& sound : sounds_)
        if (!sound.finished) MixInto(sound, buffer_);
    // Clamped only after all sounds are added: two at 0.8 sum to 1.6 and are cut to 1.
    for (float& sample : buffer_) sample = std::clamp(sample, -1.0f, 1.0f);
    // Counted after the sounds have moved, because Finish adds its offset to the total from before
    // this block.
    framesMixed_ += frames;
    output_.Submit(buffer_);
}

void AudioMixer::MixInto(Sound& sound, std::vector<float>& out) {
    const std::size_t frames = out.size() / 2;
    for (std::size_t i = 0; i < frames; ++i) {
        if (sound.position >= sound.frames) {
            if (!sound.loop) return Finish(sound, i);
            // Keeps the overshoot so that a loop stays in time: position 100.5 in a clip of 100
            // frames goes on at 0.5.
            sound.position = std::fmod(sound.position, sound.frames);
        }
        // Silent sounds skip the mixing but still advance, so unmuting picks them up where they
        // would have been.
        if (sound.samples && sound.gain > 0) {
            // Linear interpolation between the clip's frames; a loop blends its end into its start.
            const auto first = static_cast<std::size_t>(sound.position);
            const std::size_t next = first + 1 < sound.samples->FrameCount() ? first + 1 : (sound.loop ? 0 : first);
            // At position 10.25 the blend is 0.25, so samples 0.4 and 0.8 give 0.5 before gain.
            const auto blend = static_cast<float>(sound.position - static_cast<double>(first));
            for (int channel = 0; channel < 2; ++channel) {
                const float a = sound.samples->Sample(first, channel);
                const float b = sound.samples->Sample(next, channel);
                out[2 * i + static_cast<std::size_t>(channel)] += (a + (b - a) * blend) * sound.gain;
            }
        }
        sound.position += sound.step;
    }
}

void AudioMixer::MoveOn(Sound& sound, std::size_t frames) {
    const double end = sound.position + sound.step * static_cast<double>(frames);
    if (end < sound.frames || (sound.loop && sound.frames > 0)) {
        sound.position = end < sound.frames ? end : std::fmod(end, sound.frames);
        return;
    }
    // The output frame at which the clip runs out, as mixing frame by frame would find it.
    const double left = std::ceil((sound.frames - sound.position) / sound.step);
    // With 100 clip frames, position 90 and step 0.5, a block of 30 would reach 105; the clip runs
    // out after 10 / 0.5 = 20 output frames.
    Finish(sound, static_cast<std::size_t>(std::clamp(left, 0.0, static_cast<double>(frames))));
}

// Only marks the sound, since Mix is still looping over the list; Follow removes it later.
// framesIn counts from the start of the current block.
void AudioMixer::Finish(Sound& sound, std::size_t framesIn) {
    sound.finished = true;
    output_.SoundEnded(sound.id, Seconds(framesIn));
}

// With 48000 frames mixed, an offset of 2400 at 48000 Hz gives 1.05 seconds.
double AudioMixer::Seconds(std::size_t framesIn) const {
    return static_cast<double>(framesMixed_ + framesIn) / output_.SampleRate();
}

std::size_t AudioMixer::PlayingCount() const {
    return static_cast<std::size_t>(std::count_if(sounds_.begin(), sounds_.end(), [](const Sound& s) { return !s.finished; }));
}

}  // namespace engine::platform
