/*
 * Runs coroutine tasks on a component and reads from a string how far they got. The fixture's
 * coroutines append letters as they pass their waits, and the tests advance the world by frames or
 * seconds and compare. The owner bounds a task's life: destroying or deactivating its object ends
 * it, and so does stopping its handle.
 */
#include <gtest/gtest.h>

#include "support/test_world.h"

namespace engine {
namespace {

struct Tasks : testing::Test {
    support::TestWorld world;
    Component& owner = world.Create("Owner").Add<Component>();
    std::string steps;

    Task Inner() {
        co_await Seconds(1);
        steps += "c";
    }

    Task Outer(const bool* ready) {
        steps += "a";
        co_await Frames(2);
        steps += "b";
        co_await Inner();
        co_await Until([ready] { return *ready; });
        steps += "d";
    }

    // The coroutine holds its own copy of the pointer, so a use count back at 1 proves that its
    // frame was freed.
    Task Ticking(std::shared_ptr<int> ticks) {
        for (;; co_await NextFrame()) ++*ticks;
    }

    Task InRealTime() {
        co_await RealSeconds(1);
        steps += "r";
    }

    Task SwitchingItselfOff() {
        co_await NextFrame();
        owner.Object().SetActive(false);
        owner.Object().SetActive(true);
        steps += "a";
        co_await NextFrame();
        steps += "b";
    }

    Task Throwing() {
        co_await NextFrame();
        throw std::runtime_error("oops");
    }

    Task CallingThrowing() {
        co_await Throwing();
        steps += "never";
    }
};

TEST_F(Tasks, RunAtOnceUpToEachWait) {
    bool ready = false;
    const TaskHandle task = owner.StartTask(Outer(&ready));
    // The frames add up. Outer passes Frames(2) after two of them and enters Inner at once, whose
    // second takes 60 more, so "c" comes after 62.
    const struct {
        int frames;
        const char* steps;
    } moments[] = {{0, "a"}, {1, "a"}, {1, "ab"}, {59, "ab"}, {1, "abc"}, {10, "abc"}};
    for (const auto& moment : moments) {
        world.RunFrames(moment.frames);
        EXPECT_EQ(steps, moment.steps) << "at frame " << world.time.frame;
    }
    ready = true;
    world.RunFrames();
    EXPECT_EQ(steps, "abcd");
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(Tasks, EndWithTheirObjectAndReleaseWhatTheyHeld) {
    const std::function<void(GameObject&, TaskHandle)> endings[] = {
        [](GameObject& object, TaskHandle) { object.Destroy(); },
        [](GameObject& object, TaskHandle) { object.Parent()->SetActive(false); },
        [](GameObject&, TaskHandle task) { task.Stop(); },
    };
    for (const auto& end : endings) {
        GameObject& parent = world.Create("Parent");
        GameObject& object = world.Create("Child", &parent);
        const auto ticks = std::make_shared<int>();
        end(object, object.Add<Component>().StartTask(Ticking(ticks)));
        world.RunFrames();
        // Reactivating the parent must not revive the task that ended with it.
        parent.SetActive(true);
        const int ticksAtTheEnd = *ticks;
        world.RunFrames(3);
        EXPECT_EQ(*ticks, ticksAtTheEnd);
        EXPECT_EQ(ticks.use_count(), 1);
    }
}

TEST_F(Tasks, OneThatDeactivatesItsOwnObjectRunsToItsNextWait) {
    owner.StartTask(SwitchingItselfOff());
    world.RunFrames(5);
    EXPECT_EQ(steps, "a");
}

TEST_F(Tasks, OnlyRealTimePassesWhileTheGameIsPaused) {
    world.time.scale = 0;
    owner.StartTask(Inner());
    owner.StartTask(InRealTime());
    owner.After(1, [&] { steps += "t"; });
    // At scale 0 the game clock stands still, so "c" and "t" never fall due, while "r" comes after
    // one real second and "u" after two.
    owner.After(2, [&] { steps += "u"; }).InRealTime();
    world.RunSeconds(3);
    EXPECT_EQ(steps, "ru");
}

TEST_F(Tasks, AnExceptionEndsTheWholeChainAndIsReportedOnce) {
    world.onError = [&](const std::string& what) { steps += what; };
    owner.StartTask(CallingThrowing());
    world.RunFrames(3);
    EXPECT_EQ(steps, "oops");
}

TEST_F(Tasks, ATweenWaitsEasesLoopsBackAndLandsExactly) {
    float value = -1;
    // The expected values follow 1 - (1 - t)²: half a second into the first loop gives 0.75. At
    // 2.75 seconds the tween is 1.75 in and on its way back with t = 0.25, which gives 1 - 0.5625
    // = 0.4375.
    owner.StartTween(1, [&](float t) { value = t; }).SetDelay(1).SetLoops(2, true).OnComplete([&] { steps += "end"; });
    const struct { float seconds, value; } moments[] = {{0.5f, -1}, {1, 0.75f}, {1.25f, 0.4375f}};
    for (const auto& moment : moments) {
        world.RunSeconds(moment.seconds);
        EXPECT_NEAR(value, moment.value, 1e-3f);
    }
    world.RunSeconds(1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(steps, "end");
}

}  // namespace
}  // namespace engine
