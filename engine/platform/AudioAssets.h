#pragma once

namespace engine::platform {

// WAV files as assets of the resource layer (AudioClipAsset holding a SoundClip): any encoding SDL
// reads, kept as 16-bit samples at the file's rate, more than two channels mixed down to two. A file
// that cannot be read is an AssetLoadError naming it. Untyped loads of ".wav" files give audio clips.
class AudioAssets {
public:
    // Registers the loader; registering again changes nothing.
    static void Register();
};

}  // namespace engine::platform
