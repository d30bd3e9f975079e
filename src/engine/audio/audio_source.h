#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace engine {

/// Sound that belongs to an object, and stops when the object is switched off. An effect that should ring out
/// whatever becomes of its cause is played with Audio::PlayOneShot.
class AudioSource : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    /// Starts `clip` from its beginning, in place of what the source was playing. Does nothing without a clip.
    void Play();
    /// Plays another clip over what the source is playing, and gives its length in seconds.
    float PlayOneShot(std::string_view path);
    void Stop();
    bool IsPlaying() const;
    /// The length of `clip` in seconds; 0 without one.
    float Length() const;

    float Volume() const { return volume; }
    void SetVolume(float value);
    Tween FadeTo(float targetVolume, float seconds);

    /// A resource path, such as "Audio/Sounds/Portal".
    std::string clip;
    AudioBus bus = AudioBus::Effects;
    bool loop = false;
    bool playOnEnable = false;

private:
    void Start(const AudioClip& sound, bool loops);

    float volume = 1;
    std::vector<Audio::VoiceId> voices;
};

}  // namespace engine
