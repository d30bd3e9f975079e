#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/audio/sound_output.h"

namespace engine {

class World;

/// There is one piece of music at a time, and there are many effects.
enum class AudioBus { Effects, Music };

/// Plays clips, in real time. What is playing is reckoned by the world's clock and not by the device, so a run is
/// the same with and without sound. It is silent until it is given an output.
class Audio {
public:
    /// Refers to one playing of a clip. 0 is none.
    using VoiceId = std::uint64_t;

    struct Playback {
        AudioBus bus = AudioBus::Effects;
        float volume = 1;
        bool loop = false;
    };

    /// So that ten hits in one frame are not ten times as loud, an effect does not start again this soon...
    static constexpr double RETRIGGER_SECONDS = 0.03;
    /// ...and beyond this many of it at once, the oldest gives way.
    static constexpr int MAX_VOICES_OF_A_CLIP = 3;

    explicit Audio(World& world) : world(world) {}

    /// `SetOutput(OpenSpeakers())`. What is still sounding starts again on it, so that music begun before it is heard.
    void SetOutput(std::unique_ptr<SoundOutput> value);

    /// Plays an effect such as "Audio/Sounds/Hit" to its end, and gives its length in seconds.
    float PlayOneShot(std::string_view path, float volume = 1);

    /// Gives 0 when the clip is not started: it has only just been, or every channel holds a loop.
    VoiceId Play(const AudioClip& clip, Playback playback);
    bool IsPlaying(VoiceId id) const { return ChannelOf(id) != NONE; }
    void SetVolume(VoiceId id, float volume);
    void Stop(VoiceId id);

    /// Silences every effect, those that are playing too.
    void SetEffectsMuted(bool value);
    bool AreEffectsMuted() const { return effectsMuted; }

private:
    static constexpr int NONE = -1;

    struct Voice {
        VoiceId id = 0;
        const AudioClip* clip = nullptr;
        Playback playback;
        double startedAt = 0;
    };

    bool IsSounding(const Voice& voice) const;
    int ChannelOf(VoiceId id) const;
    int ChannelForEffect(const AudioClip& clip) const;
    void ApplyVolume(int channel);

    World& world;
    std::unique_ptr<SoundOutput> output = std::make_unique<SoundOutput>();
    std::array<Voice, SoundOutput::CHANNEL_COUNT> voices;
    VoiceId lastId = 0;
    bool effectsMuted = false;
};

}  // namespace engine
