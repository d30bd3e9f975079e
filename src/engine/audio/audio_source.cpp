/*
 * Plays sounds through the world's Audio and remembers their voice ids, so that stopping, volume
 * changes and fades reach all of them. An id whose sound has ended does no harm, as Audio finds no
 * channel for it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/world.h"

namespace engine {

void AudioSource::Describe(Fields& fields) {
    FIELDS(fields, clip, bus, volume, loop, playOnEnable);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Play() {
    // Comes before the check, so a source whose clip is empty still falls silent.
    Stop();
    if (!clip.empty()) Start(AudioClip::Load(GetWorld().resources, clip), loop);
}

float AudioSource::PlayOneShot(std::string_view path) {
    const AudioClip& sound = AudioClip::Load(GetWorld().resources, path);
    Start(sound, false);
    return sound.seconds;
}

void AudioSource::Start(const AudioClip& sound, bool loops) {
    Audio& audio = GetWorld().Get<Audio>();
    // Drops ended voices, and the 0 of a refused start, so the list does not grow without end.
    std::erase_if(voices, [&](Audio::VoiceId voice) { return !audio.IsPlaying(voice); });
    voices.push_back(audio.Play(sound, {bus, volume, loops}));
}

void AudioSource::Stop() {
    for (const Audio::VoiceId voice : voices) GetWorld().Get<Audio>().Stop(voice);
    voices.clear();
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(voices,
                               [this](Audio::VoiceId voice) { return GetWorld().Get<Audio>().IsPlaying(voice); });
}

float AudioSource::Length() const {
    return clip.empty() ? 0 : AudioClip::Load(GetWorld().resources, clip).seconds;
}

void AudioSource::SetVolume(float value) {
    volume = value;
    for (const Audio::VoiceId voice : voices) GetWorld().Get<Audio>().SetVolume(voice, volume);
}

Tween AudioSource::FadeTo(float targetVolume, float seconds) {
    // The starting volume is captured now: from 0.8 to 0, `t` = 0.5 gives 0.4.
    return StartTween(seconds,
                      [this, from = volume, targetVolume](float t) { SetVolume(std::lerp(from, targetVolume, t)); });
}

}  // namespace engine
