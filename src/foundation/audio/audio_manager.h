#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/singleton_behaviour.h"
#include "foundation/prelude.h"

namespace zorvi {

/// Each piece is "Audio/Music/" and its name. `Current` is the piece last chosen; `None` is for FadeBGM only.
enum class BGMType { Opening, Ending, Top, Home, Dungeon, Boss, GameOver, GameClear, Current, None };

/// Each effect is "Audio/Sounds/" and its name.
enum class SoundType {
    Explosion,
    Refining,
    Success,
    GateOpenMetal,
    GateOpenStone,
    Register,
    Error_001,
    Damage,
    OpenTreasureBox,
    DropSSR,
    GetItem,
    GetReward,
};

enum class FadeType { FadeIN, FadeOut };

/// The game's music and its own sound effects, under the player's two switches. Music plays on through scene changes.
/// Whatever plays gives its length in seconds, or 0 while its switch is off.
class AudioManager : public SingletonBehaviour<AudioManager> {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

    /// Leaves a piece that is already playing alone. With music off, the piece waits for it to be switched on.
    /// `dungeonIndex` is the value of a DungeonType, and counts for `Dungeon` only.
    float PlayBGM(BGMType type, int dungeonIndex = -1);
    /// A fade-out ends with the music stopped and at full volume again, unless another piece is played first.
    void FadeBGM(FadeType fadeType, BGMType fadeInType = BGMType::None);
    void StopBGM();

    /// These overlap.
    float PlaySound(SoundType type);
    void StopSound();
    /// One of these plays at a time, until it is stopped.
    float PlayRepeatSound(SoundType type);
    void StopRepeatSound();

    /// Switching the music on starts the current piece from its beginning.
    void ChangeMusicPlayState(bool isMute);
    /// Holds for every effect in the game, pooled objects' included.
    void ChangeSEPlayState(bool isMute);

private:
    std::string MusicPath(BGMType type, int dungeonIndex) const;
    bool IsUseMusic() const;
    bool IsUseSound() const;
    void CancelFade();

    std::vector<std::string> audioClipBgmDungeon;
    Ref<AudioSource> audioSourceBGM;
    Ref<AudioSource> audioSourceSE;
    Ref<AudioSource> audioSourceRepeatSE;
    Tween fade;
    FadeType fadeDirection = FadeType::FadeIN;
    bool wasUsingSound = true;
};

}  // namespace zorvi
