/*
 * Runs particle effects in a test world and checks how many particles live, when an effect counts
 * as finished and that drawing changes nothing. Effects are built from template text and the clock
 * is advanced by hand. The counts are read without a picture; the last test compares whole runs by
 * their pixels.
 */
#include "engine/render/effects/particle_system.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "support/test_world.h"

namespace {

using namespace engine;

ParticleSystem& Emitter(support::TestWorld& world, std::string_view fields) {
    return world.Build(fmt::format("<Template><ParticleSystem {}/></Template>", fields)).Require<ParticleSystem>();
}

TEST(ParticleSystem, CountsFollowTheClockWithoutAnyDrawing) {
    // A rate of 10 for .45 seconds gives births at 0, .1, .2, .3 and .4, so 5. The looping burst
    // has fired at 0 to 10 by 10.5 seconds, and with a life of 2 the bursts of 9 and 10 remain, so
    // 14.
    const struct {
        const char* fields;
        float seconds;
        size_t particles;
        bool isAlive;
    } cases[] = {
        {R"(burst="7" life="3")", 2.5f, 7, true},
        {R"(burst="7" life="1")", 1.1f, 0, false},
        {R"(burst="7" delay="1")", 0.5f, 0, true},
        {R"(burst="7" playOnEnable="false")", 0.5f, 0, false},
        {R"(burst="7" loop="true" duration="1" life="2")", 10.5f, 14, true},
        {R"(rate="10" duration=".45" life="1")", 0.9f, 5, true},
        {R"(rate="10" loop="true" life="2")", 30.05f, 20, true},
    };
    for (const auto [fields, seconds, particles, isAlive] : cases) {
        support::TestWorld world;
        ParticleSystem& system = Emitter(world, fields);
        world.RunSeconds(seconds);
        EXPECT_EQ(system.IsAlive(), isAlive) << fields;
        EXPECT_EQ(system.ParticleCount(), particles) << fields;
    }
}

TEST(ParticleSystem, StopLetsParticlesLiveOutAndClearDoesNot) {
    support::TestWorld world;
    GameObject& effect = world.Build(R"(<Template><ParticleSystem/>
        <ParticleSystem name="Child" rate="10" loop="true" life="1"/></Template>)");
    auto& root = effect.Require<ParticleSystem>();
    auto& child = effect.FindChild("Child")->Require<ParticleSystem>();
    world.RunSeconds(2.05f);
    // Stop, Clear and Play on the root reach the child too. Of its births, those of 1.6 to 2.0
    // still live at 2.55, which makes 5.
    root.Stop();
    world.RunSeconds(0.5f);
    EXPECT_TRUE(root.IsAlive() && !root.IsPlaying());
    EXPECT_EQ(child.ParticleCount(), 5u);
    root.Clear();
    EXPECT_FALSE(root.IsAlive());
    root.Play();
    world.RunSeconds(0.25f);
    EXPECT_EQ(child.ParticleCount(), 3u);
}

TEST(ParticleSystem, DestroysItsObjectOnlyAfterTheLastParticleBelowIt) {
    support::TestWorld world;
    // The root's particle is gone at .1, but the smoke is born at .5 and dies at 1.0, so the
    // object must stand at .95 and be gone by 1.25.
    const Ref<GameObject> effect = world.Build(R"(<Template><ParticleSystem burst="1" life=".1" destroyWhenDone="true"/>
        <ParticleSystem name="Smoke" burst="1" delay=".5" life=".5"/></Template>)");
    world.RunSeconds(0.95f);
    EXPECT_TRUE(effect);
    world.RunSeconds(0.3f);
    EXPECT_FALSE(effect);
}

TEST(ParticleSystem, DrawingEarlierFramesChangesNeitherThePictureNorTheDice) {
    const auto run = [](bool drawsAll) {
        support::TestWorld world;
        world.Build(R"(<Template position="0 2 -12"><Camera/></Template>)");
        world.Instantiate("Samples/EruptionTemplate");
        for (int frame = 0; frame < 20; ++frame) {
            world.RunFrames();
            if (drawsAll) world.Get<Renderer>().Capture({8, 8});
        }
        // The number drawn last shows whether the earlier pictures used up any of the world's
        // random numbers.
        return std::pair(world.Get<Renderer>().Capture({64, 64}).pixels, world.random.Range(0, 1 << 30));
    };
    EXPECT_TRUE(run(true) == run(false));
}

}  // namespace
