#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

/// Where sound goes: numbered channels, each playing one clip at a time. This base plays nothing.
class SoundOutput {
public:
    /// Streams its clip, where the others hold theirs in memory.
    static constexpr int MUSIC_CHANNEL = 0;
    static constexpr int CHANNEL_COUNT = 25;

    virtual ~SoundOutput() = default;

    virtual void Play(int /*channel*/, const AudioClip&, bool /*loop*/) {}
    virtual void Stop(int /*channel*/) {}
    /// From 0 to 1.
    virtual void SetVolume(int /*channel*/, float /*volume*/) {}
};

/// The machine's speakers, or the silent output when it has none.
std::unique_ptr<SoundOutput> OpenSpeakers();

}  // namespace engine
