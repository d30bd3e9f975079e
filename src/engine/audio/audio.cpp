/*
 * Keeps one voice per output channel as the record of what plays, and sends each change on to the
 * output. Whether a voice still sounds follows from its start time and its clip's length. Ids only
 * grow, so they also tell which voice is older.
 */
#include "engine/audio/audio.h"

#include "engine/scene/world.h"

namespace engine {

void Audio::SetOutput(std::unique_ptr<SoundOutput> value) {
    output = std::move(value);
    for (int channel = 0; channel < SoundOutput::CHANNEL_COUNT; ++channel) {
        const Voice& voice = voices[channel];
        if (!IsSounding(voice)) continue;
        ApplyVolume(channel);
        output->Play(channel, *voice.clip, voice.playback.loop);
    }
}

float Audio::PlayOneShot(std::string_view path, float volume) {
    const AudioClip& clip = AudioClip::Load(world.resources, path);
    Play(clip, {.volume = volume});
    return clip.seconds;
}

Audio::VoiceId Audio::Play(const AudioClip& clip, Playback playback) {
    const int channel = playback.bus == AudioBus::Music ? SoundOutput::MUSIC_CHANNEL : ChannelForEffect(clip);
    if (channel == NONE) return 0;
    voices[channel] = {++lastId, &clip, playback, world.time.realNow};
    // Set before the start, so that the clip does not begin at the volume of the channel's last
    // voice.
    ApplyVolume(channel);
    output->Play(channel, clip, playback.loop);
    return lastId;
}

void Audio::SetVolume(VoiceId id, float volume) {
    const int channel = ChannelOf(id);
    if (channel == NONE) return;
    voices[channel].playback.volume = volume;
    ApplyVolume(channel);
}

void Audio::Stop(VoiceId id) {
    const int channel = ChannelOf(id);
    if (channel == NONE) return;
    voices[channel] = {};
    output->Stop(channel);
}

void Audio::SetEffectsMuted(bool value) {
    effectsMuted = value;
    for (int channel = 0; channel < SoundOutput::CHANNEL_COUNT; ++channel) ApplyVolume(channel);
}

bool Audio::IsSounding(const Voice& voice) const {
    return voice.clip && (voice.playback.loop || world.time.realNow - voice.startedAt < voice.clip->seconds);
}

int Audio::ChannelOf(VoiceId id) const {
    // Id 0 matches blank voices, but these have no clip and so do not sound.
    for (int channel = 0; channel < SoundOutput::CHANNEL_COUNT; ++channel)
        if (voices[channel].id == id && IsSounding(voices[channel])) return channel;
    return NONE;
}

int Audio::ChannelForEffect(const AudioClip& clip) const {
    // A channel never used has id 0 and so counts as the oldest.
    const auto older = [this](int a, int b) { return a != NONE && voices[a].id < voices[b].id ? a : b; };
    int idle = NONE, oldest = NONE, oldestOfClip = NONE, voicesOfClip = 0;
    for (int channel = SoundOutput::MUSIC_CHANNEL + 1; channel < SoundOutput::CHANNEL_COUNT; ++channel) {
        const Voice& voice = voices[channel];
        if (!IsSounding(voice)) idle = older(idle, channel);
        // Loops are passed over: they are neither replaced nor counted towards the clip's limit.
        if (!IsSounding(voice) || voice.playback.loop) continue;
        oldest = older(oldest, channel);
        if (voice.clip != &clip) continue;
        // A hit begun at 10.00 s blocks the same clip at 10.02 but not at 10.04.
        if (world.time.realNow - voice.startedAt < RETRIGGER_SECONDS) return NONE;
        oldestOfClip = older(oldestOfClip, channel);
        ++voicesOfClip;
    }
    // A fourth hit replaces the oldest of three even when another channel is idle.
    if (voicesOfClip >= MAX_VOICES_OF_A_CLIP) return oldestOfClip;
    return idle != NONE ? idle : oldest;
}

void Audio::ApplyVolume(int channel) {
    const bool isMuted = effectsMuted && channel != SoundOutput::MUSIC_CHANNEL;
    // The voice keeps its own volume while muted, so unmuting brings it back.
    output->SetVolume(channel, isMuted ? 0 : voices[channel].playback.volume);
}

}  // namespace engine
