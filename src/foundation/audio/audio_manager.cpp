/*
 * Plays music on one source, overlapping effects on a second and a repeated effect on a third,
 * each under the player's switches. The music source's clip doubles as the memory of the current
 * piece, even while music is off. One tween drives the music's volume, and `fadeDirection` tells
 * PlayBGM() whether that tween would end by stopping the music.
 */
#include "foundation/audio/audio_manager.h"

#include "engine/scene/fields.h"
#include "foundation/constants/conventions.h"
#include "foundation/settings/config_manager.h"

namespace zorvi {
namespace {

constexpr char MUSIC_FOLDER[] = "Audio/Music/";
constexpr char SOUND_FOLDER[] = "Audio/Sounds/";

std::string SoundPath(SoundType type) {
    // A value outside the enum has no name and would otherwise give the bare folder as a path.
    if (EnumName(type).empty()) throw std::invalid_argument("Invalid sound type");
    return SOUND_FOLDER + std::string(EnumName(type));
}

}  // namespace

void AudioManager::Describe(Fields& fields) {
    FIELDS(fields, audioClipBgmDungeon);
    BIND(fields, audioSourceBGM, audioSourceSE, audioSourceRepeatSE);
}

void AudioManager::OnUpdate() {
    // The switch also changes outside the options: when the settings are loaded at start, or wiped.
    if (std::exchange(wasUsingSound, IsUseSound()) != IsUseSound()) ChangeSEPlayState(!IsUseSound());
}

float AudioManager::PlayBGM(BGMType type, int dungeonIndex) {
    const std::string path = MusicPath(type, dungeonIndex);
    // A fade-out left running would stop the new piece when it completes. A fade-in goes on.
    if (fadeDirection == FadeType::FadeOut) CancelFade();
    if (audioSourceBGM->clip != path || !audioSourceBGM->IsPlaying()) {
        StopBGM();
        // Stored before the switch is checked, so that `Current` can find the piece once music is
        // switched on.
        audioSourceBGM->clip = path;
        if (!IsUseMusic()) return 0;
        audioSourceBGM->Play();
    }
    return audioSourceBGM->Length();
}

void AudioManager::FadeBGM(FadeType fadeType, BGMType fadeInType) {
    fade.Kill();
    // Must be set before PlayBGM() below, which would take an older FadeOut for a running one and
    // cancel the new fade-in.
    fadeDirection = fadeType;
    if (fadeType == FadeType::FadeOut) {
        fade = audioSourceBGM->FadeTo(0, CO::BGM_FADE_TIME_SEC).OnComplete([this] {
            // Stopping comes before the volume is restored, so the faded piece is not heard at
            // full volume again.
            StopBGM();
            audioSourceBGM->SetVolume(1);
        });
    } else {
        audioSourceBGM->SetVolume(0);
        fade = audioSourceBGM->FadeTo(1, CO::BGM_FADE_TIME_SEC);
        // `None` fades in whatever the source already holds; MusicPath() would throw for it.
        if (fadeInType != BGMType::None) PlayBGM(fadeInType);
    }
}

void AudioManager::CancelFade() {
    fade.Kill();
    // A killed tween leaves the volume where it stood, so it is put back here.
    audioSourceBGM->SetVolume(1);
}

void AudioManager::StopBGM() {
    audioSourceBGM->Stop();
}

float AudioManager::PlaySound(SoundType type) {
    return IsUseSound() ? audioSourceSE->PlayOneShot(SoundPath(type)) : 0;
}

void AudioManager::StopSound() {
    audioSourceSE->Stop();
}

float AudioManager::PlayRepeatSound(SoundType type) {
    if (!IsUseSound()) return 0;
    audioSourceRepeatSE->clip = SoundPath(type);
    audioSourceRepeatSE->Play();
    return audioSourceRepeatSE->Length();
}

void AudioManager::StopRepeatSound() {
    audioSourceRepeatSE->Stop();
}

// PlayBGM() reads the switch itself, so the setting must already be on when this is called with
// false.
void AudioManager::ChangeMusicPlayState(bool isMute) {
    if (isMute)
        StopBGM();
    else
        PlayBGM(BGMType::Current);
}

void AudioManager::ChangeSEPlayState(bool isMute) {
    if (isMute) StopRepeatSound();
    GetWorld().Get<Audio>().SetEffectsMuted(isMute);
}

std::string AudioManager::MusicPath(BGMType type, int dungeonIndex) const {
    // The clip is already a full path, so no folder is added.
    if (type == BGMType::Current) return audioSourceBGM->clip;
    // The default index of -1 makes at() throw, so `Dungeon` needs an index from the caller.
    if (type == BGMType::Dungeon) return MUSIC_FOLDER + audioClipBgmDungeon.at(dungeonIndex);
    if (type == BGMType::None || EnumName(type).empty()) throw std::invalid_argument("Invalid bgm type");
    return MUSIC_FOLDER + std::string(EnumName(type));
}

// There are no settings when start-up has failed early.
bool AudioManager::IsUseMusic() const {
    const auto* config = GetWorld().TryGet<ConfigManager>();
    return config ? config->IsUseMusic : CO::DEFAULT_CONFIG_VALUE_IS_USE_MUSIC;
}

bool AudioManager::IsUseSound() const {
    const auto* config = GetWorld().TryGet<ConfigManager>();
    return config ? config->IsUseSound : CO::DEFAULT_CONFIG_VALUE_IS_USE_SOUND;
}

}  // namespace zorvi
