/*
 * Plays music and effects through the audio manager with a recording output in place of a real
 * one, and checks what was started, what is still playing and at what volume. The settings
 * switches are changed directly in the configuration, and the world is then run for some frames or
 * seconds so that fades and switches take effect. The play calls return the clip's length, or 0
 * when the switch is off.
 */
#include "foundation/audio/audio_manager.h"

#include <gtest/gtest.h>

#include "foundation/settings/config_manager.h"
#include "support/foundation_world.h"

namespace zorvi {
namespace {

struct GameAudio : testing::Test {
    // Appends the file name without its extension and a space for each clip started, so the log
    // shows both order and repeats.
    struct Recorder : SoundOutput {
        explicit Recorder(std::string& log) : log(log) {}
        void Play(int, const AudioClip& clip, bool) override { log += clip.file.stem().string() + " "; }
        std::string& log;
    };

    GameAudio() {
        world.StartServices();
        world.Get<Audio>().SetOutput(std::make_unique<Recorder>(started));
    }

    AudioManager& Manager() { return *AudioManager::Instance(world); }
    ConfigManager& Config() { return world.Get<ConfigManager>(); }
    AudioSource& Source(const char* name = "AudioSourceBGM") { return world.Find(name)->Require<AudioSource>(); }

    // Declared before the world because the recorder inside it holds a reference to this string:
    // members are destroyed in reverse order, so the string outlives it.
    std::string started;
    support::FoundationWorld world;
};

TEST_F(GameAudio, EveryPieceAndEffectHasAClip) {
    for (const BGMType type : EnumValues<BGMType>())
        if (type != BGMType::None) {
            EXPECT_GT(Manager().PlayBGM(type, 0), 1) << EnumName(type);
        }
    for (int dungeon = 0; dungeon < 15; ++dungeon) EXPECT_GT(Manager().PlayBGM(BGMType::Dungeon, dungeon), 1);
    for (const SoundType type : EnumValues<SoundType>()) EXPECT_GT(Manager().PlaySound(type), 0) << EnumName(type);
    EXPECT_ANY_THROW(Manager().PlayBGM(BGMType::None));
}

TEST_F(GameAudio, APieceIsNotRestartedAndWaitsForTheMusicSwitch) {
    const float length = Manager().PlayBGM(BGMType::Top);
    world.RunFrames();
    EXPECT_EQ(Manager().PlayBGM(BGMType::Top), length);

    Config().IsUseMusic = false;
    Manager().ChangeMusicPlayState(true);
    // Returns 0 and stays silent, but the request is remembered: turning the music back on starts
    // this piece, logged as Arena, without another PlayBGM.
    EXPECT_EQ(Manager().PlayBGM(BGMType::Dungeon, 8), 0);
    EXPECT_FALSE(Source().IsPlaying());

    Config().IsUseMusic = true;
    Manager().ChangeMusicPlayState(false);
    EXPECT_EQ(started, "Top Arena ");
}

TEST_F(GameAudio, FadesEndAtFullVolume) {
    Manager().FadeBGM(FadeType::FadeIN, BGMType::Top);
    EXPECT_EQ(Source().Volume(), 0);
    world.RunSeconds(1.1f);
    EXPECT_EQ(Source().Volume(), 1);

    Manager().FadeBGM(FadeType::FadeOut);
    // Halfway through, the music is quieter but still playing; by 1.1 seconds it has stopped. The
    // volume is back at 1 by then, or the next piece would start silent.
    world.RunSeconds(0.5f);
    EXPECT_TRUE(Source().IsPlaying() && Source().Volume() < 0.9f);
    world.RunSeconds(0.6f);
    EXPECT_FALSE(Source().IsPlaying());
    EXPECT_EQ(Source().Volume(), 1);
}

TEST_F(GameAudio, AFadeOutDoesNotStopThePieceThatFollowsIt) {
    Manager().PlayBGM(BGMType::Top);
    Manager().FadeBGM(FadeType::FadeOut);
    world.RunSeconds(0.5f);
    Manager().PlayBGM(BGMType::Home);
    // Runs well past the point where the fade would have ended, when a fade still at work would
    // have stopped or quietened the new piece.
    world.RunSeconds(2);
    EXPECT_TRUE(Source().IsPlaying());
    EXPECT_EQ(Source().Volume(), 1);
}

TEST_F(GameAudio, TheSoundSwitchSilencesEveryEffect) {
    Manager().PlayRepeatSound(SoundType::GateOpenStone);
    Config().IsUseSound = false;
    // Unlike the music test, no manager call follows the change of setting: running frames is
    // enough to silence the repeating effect.
    world.RunFrames();
    EXPECT_EQ(Manager().PlaySound(SoundType::Success), 0);
    EXPECT_EQ(started, "GateOpenStone ");
    EXPECT_FALSE(Source("AudioSourceRepeatSE").IsPlaying());
    EXPECT_TRUE(world.Get<Audio>().AreEffectsMuted());
}

}  // namespace
}  // namespace zorvi
