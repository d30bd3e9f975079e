/*
 * Runs the audio mixer against an output that only writes down what reaches it, so channels,
 * volumes and voice lifetimes can be checked without sound hardware. The tests start a one-second
 * clip, let the world run and compare what the voices report with what the recorder took down. The
 * last test leaves the world aside and opens speakers under chosen SDL drivers.
 */
#include "engine/audio/audio.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "support/test_world.h"

namespace engine {
namespace {

// Audio takes ownership of the recorder, and output merely looks at it. A test that sets another
// output should read this one first and leave it alone afterwards.
struct AudioTest : testing::Test {
    struct Recorder : SoundOutput {
        void Play(int channel, const AudioClip&, bool) override { played.push_back(channel); }
        void SetVolume(int channel, float volume) override { volumes.at(channel) = volume; }
        std::vector<int> played;
        std::array<float, CHANNEL_COUNT> volumes{};
    };

    AudioTest() { audio.SetOutput(std::unique_ptr<SoundOutput>(output)); }

    support::TestWorld world;
    Audio& audio = world.Get<Audio>();
    Recorder* output = new Recorder;
    const AudioClip clip{"one second", 1};
};

TEST_F(AudioTest, AClipLastsItsLengthInRealTime) {
    world.time.scale = 0;
    const auto once = audio.Play(clip, {});
    world.RunSeconds(0.9f);
    const auto looping = audio.Play(clip, {.loop = true});
    EXPECT_TRUE(audio.IsPlaying(once));
    world.RunSeconds(1.2f);
    // By now 2.1 s have passed for the first clip and 1.2 s for the second. Both are past their
    // one second, so only the loop keeps a voice alive, and the halted game time delays neither.
    EXPECT_FALSE(audio.IsPlaying(once));
    EXPECT_TRUE(audio.IsPlaying(looping));
}

// The speakers open once the first frame shows, after the title's music has begun.
TEST_F(AudioTest, WhatStillSoundsStartsAgainOnANewOutput) {
    audio.Play(clip, {.bus = AudioBus::Music, .volume = 0.4f, .loop = true});
    const auto effect = audio.Play(clip, {.volume = 0.7f});
    const int effectChannel = output->played.back();
    world.RunSeconds(0.5f);
    auto* speakers = new Recorder;
    audio.SetOutput(std::unique_ptr<SoundOutput>(speakers));
    EXPECT_EQ(speakers->played, (std::vector{SoundOutput::MUSIC_CHANNEL, effectChannel}));
    EXPECT_FLOAT_EQ(speakers->volumes[SoundOutput::MUSIC_CHANNEL], 0.4f);
    // 0.5 s and 0.6 s add up to more than the clip's second: starting again on the new speakers
    // does not renew the effect's time.
    world.RunSeconds(0.6f);
    EXPECT_FALSE(audio.IsPlaying(effect));
    auto* later = new Recorder;
    audio.SetOutput(std::unique_ptr<SoundOutput>(later));
    EXPECT_EQ(later->played, std::vector{SoundOutput::MUSIC_CHANNEL}) << "an effect that has ended stays silent";
}

TEST_F(AudioTest, AFloodOfOneEffectIsThinnedOut) {
    // Ten hits in one frame give one play, and three frames later the next is let through, so 50
    // calls leave 5 plays. They share three channels, which makes the fourth play reuse the
    // channel of the first.
    for (int frame = 0; frame < 5; ++frame, world.RunFrames(3))
        for (int hit = 0; hit < 10; ++hit) audio.Play(clip, {});
    const std::vector<int>& played = output->played;
    ASSERT_EQ(played.size(), 5u);
    EXPECT_EQ(std::set(played.begin(), played.end()).size(), 3u);
    EXPECT_EQ(played[3], played[0]);
}

TEST_F(AudioTest, ACrowdOfEffectsDisplacesTheOldestButNoLoopOrMusic) {
    const auto music = audio.Play(clip, {.bus = AudioBus::Music});
    const auto looping = audio.Play(clip, {.loop = true});
    // Separate copies, because sixty calls with the one clip in a single frame would be thinned to
    // one play and displace nothing.
    const std::vector<AudioClip> crowd(60, clip);
    std::vector<Audio::VoiceId> voices;
    for (const AudioClip& each : crowd) voices.push_back(audio.Play(each, {}));
    EXPECT_TRUE(audio.IsPlaying(music) && audio.IsPlaying(looping) && audio.IsPlaying(voices.back()));
    EXPECT_FALSE(audio.IsPlaying(voices.front()));
}

TEST_F(AudioTest, MutingReachesEffectsThatArePlayingAndSparesTheMusic) {
    audio.Play(clip, {.volume = 0.5f});
    audio.Play(clip, {.bus = AudioBus::Music});
    audio.SetEffectsMuted(true);
    EXPECT_EQ(output->volumes[output->played[0]], 0);
    EXPECT_EQ(output->volumes[output->played[1]], 1);
    audio.SetEffectsMuted(false);
    EXPECT_EQ(output->volumes[output->played[0]], 0.5f);
}

TEST_F(AudioTest, ASourceStopsWithItsObject) {
    GameObject& object = world.Build(
        R"(<Template><AudioSource clip="Audio/Sounds/Portal" loop="true" playOnEnable="true"/></Template>)");
    world.RunSeconds(10);
    EXPECT_TRUE(object.Require<AudioSource>().IsPlaying());
    object.SetActive(false);
    EXPECT_FALSE(object.Require<AudioSource>().IsPlaying());
    EXPECT_THROW(audio.PlayOneShot("Audio/Sounds/Misspelt"), ResourceError);
}

TEST(Speakers, DecodeTheShippedClipsAndAreOptional) {
    Resources resources;
    // SDL's dummy driver opens without hardware. The unknown one cannot open, and the result is
    // then a plain SoundOutput, which typeid tells from a derived one.
    for (const char* driver : {"dummy", "no-such-driver"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        const auto speakers = OpenSpeakers();
        const SoundOutput& opened = *speakers;
        EXPECT_EQ(typeid(opened) == typeid(SoundOutput), driver != std::string("dummy"));
        testing::internal::CaptureStderr();
        speakers->Play(SoundOutput::MUSIC_CHANNEL, AudioClip::Load(resources, "Audio/Music/Top"), true);
        speakers->Play(SoundOutput::CHANNEL_COUNT - 1, AudioClip::Load(resources, "Audio/Sounds/Hit"), false);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

}  // namespace
}  // namespace engine
