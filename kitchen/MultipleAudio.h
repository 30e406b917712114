#pragma once

#include <map>
#include <string_view>

#include "data/json/FieldVisitor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/gui/AudioSource.h"
#include "engine/core/TypeNames.h"

// The griddles' sizzles, held by the audio manager: one child sound object per sound, named after
// the griddle's index. An index's first sound is recorded so that DestroyAudio can cut it; a sound
// started while the index still has one is not recorded, plays once and is released when its clip
// has played.
class MultipleAudio : public engine::Behaviour {
public:
    // The sound recorded for each index.
    std::map<int, engine::Handle<engine::gui::AudioSource>> audioDict;

    // The fields a layout file sets: none.
    static void Fields(ZOdirid::Data::Json::FieldVisitor&) {}

    // Plays the clip at that resource path once for the index, unless the effects channel is silent
    // (the sound object is made and recorded all the same).
    void AddOneAudio(int comalIndex, std::string_view clipPath);
    // Stops the index's recorded sound at once and releases it 0.5 s of game time later.
    void DestroyAudio(int comalIndex);

private:
    static engine::Routine ReleaseWhenPlayed(engine::Handle<engine::gui::AudioSource> sound);
    void ReleaseRecorded(int comalIndex);
};

FK_TYPE_NAME(MultipleAudio, "MultipleAudio")
