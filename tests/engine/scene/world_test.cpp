/*
 * Runs small worlds frame by frame and compares the hooks they call with an expected sequence.
 * Probes write their hooks into the world's trace, and Take returns what has gathered since the
 * last Take. The later tests follow a parent and child transform and then the switch between
 * scenes. Activation takes effect at once, whereas destruction and scene loads need a frame to run
 * before their results can be checked.
 */
#include <gtest/gtest.h>

#include "engine/resources/scene_shelf.h"
#include "engine/scene/probe.h"
#include "engine/scene/singleton_behaviour.h"

namespace engine {
namespace {

/// Too short for a physics step.
constexpr float BLINK = 0.001f;

// C is inactive from the start and gets no hook at all, not even create. A and B pass each stage
// together: both start before either steps.
TEST(World, HooksComeInOrderAndAnInactiveObjectWaitsForItsActivation) {
    ProbedWorld world;
    GameObject& a =
        world.Build(R"(<Template name="A"><Probe/><Probe name="B"/><Probe name="C" active="false"/></Template>)");
    EXPECT_EQ(world.trace.Take(), "create:A create:B enable:A enable:B");
    world.Tick(0.025f);
    EXPECT_EQ(world.trace.Take(), "start:A start:B step:A step:B update:A update:B late:A late:B");

    a.FindChild("B")->SetActive(false);
    // Find passes over inactive objects, so B has to be reached through its parent to be switched
    // on again.
    EXPECT_EQ(world.Find("B"), nullptr);
    a.FindChild("B")->SetActive(true);
    world.Tick(BLINK);
    EXPECT_EQ(world.trace.Take(), "disable:B enable:B update:A update:B late:A late:B");

    a.Destroy();
    world.Tick(BLINK);
    EXPECT_EQ(world.trace.Take(), "update:A update:B late:A late:B disable:A disable:B destroy:A destroy:B");
}

TEST(World, ObjectsMayComeAndGoInTheMiddleOfAnUpdate) {
    ProbedWorld world;
    const Ref a = &world.Create("A").Add<Probe>();
    const Ref b = &world.Create("B").Add<Probe>();
    const Ref c = &world.Create("C").Add<Probe>();
    // B is switched off before its turn and misses this update. D gets create and enable inside
    // the call, but starts after the updates and so joins the frame only for late. Destroying A
    // twice leaves a single disable and destroy.
    a->whenUpdated = [&] {
        a->Object().Destroy();
        a->Object().Destroy();
        b->Object().SetActive(false);
        world.Create("D").Add<Probe>();
        EXPECT_TRUE(a) << "destruction waits for the end of the frame";
    };
    world.trace.Take();
    world.Tick(BLINK);
    EXPECT_EQ(world.trace.Take(),
              "start:A start:B start:C update:A disable:B create:D enable:D update:C "
              "start:D late:A late:C late:D disable:A destroy:A");
    EXPECT_FALSE(a);
    EXPECT_TRUE(c);
    EXPECT_THROW(a->number = 1, DeadReference);
}

TEST(World, NothingCallsBackIntoADeadObject) {
    ProbedWorld world;
    Probe& probe = world.Create("A").Add<Probe>();
    int calls = 0;
    auto callback = probe.Guard([&](int amount) { calls += amount; });
    world.events.Subscribe<int>(probe, [&](int amount) { calls += amount; });
    // Only the first callback and the first publish count: 1 + 10 = 11. The timer falls due within
    // the two seconds run below, so its 100 would show if it outlived the object.
    probe.After(1, [&] { calls += 100; });
    callback(1);
    world.events.Publish(10);
    probe.Object().Destroy();
    world.RunSeconds(2);
    callback(1);
    world.events.Publish(10);
    EXPECT_EQ(calls, 11);
}

TEST(World, AnObjectSwitchedOffWhileItIsPreparedStaysAsleep) {
    ProbedWorld world;
    world.resources.AddText("A.xml", "<Template><Probe/></Template>");
    // The function gets the object before create and enable have run, so switching it off there
    // postpones both until the first activation.
    GameObject& a = world.InstantiateWith("A", nullptr, [](GameObject& made) { made.SetActive(false); });
    EXPECT_EQ(world.trace.Take(), "");
    a.SetActive(true);
    EXPECT_EQ(world.trace.Take(), "create:A enable:A");
}

TEST(World, AHookCannotBringADyingObjectBack) {
    struct Stubborn : Component {
        // If this had an effect, an enable would follow destroy at the end of the trace.
        void OnDestroy() override { Object().SetActive(true); }
    };
    ProbedWorld world;
    GameObject& a = world.Create("A");
    a.Add<Probe>();
    a.Add<Stubborn>();
    a.Destroy();
    world.Tick(BLINK);
    EXPECT_TRUE(world.trace.text.ends_with("late:A disable:A destroy:A")) << world.trace.text;
}

TEST(World, AThrowingHookIsReportedAndTheFrameGoesOn) {
    ProbedWorld world;
    std::string errors;
    world.onError = [&](const std::string& what) { errors += what; };
    world.Create("A").Add<Probe>().whenUpdated = [] { throw std::runtime_error("oops"); };
    Probe& b = world.Create("B").Add<Probe>();
    world.Tick(BLINK);
    EXPECT_EQ(errors, "oops");
    EXPECT_TRUE(world.trace.text.ends_with("update:B late:A late:B"));

    // A throws in each update, so it is switched off to leave the tween as the only source of
    // errors. Three frames report it once: a tween that throws is not called again.
    world.Find("A")->SetActive(false);
    b.StartTween(1, [](float) { throw std::runtime_error(" once"); });
    world.RunFrames(3);
    EXPECT_EQ(errors, "oops once");
}

TEST(World, AtTimeScaleZeroUpdatesGoOnAndPhysicsStandsStill) {
    ProbedWorld world;
    world.Create("A").Add<Probe>();
    world.time.scale = 0;
    world.trace.Take();
    world.Tick(0.1f);
    EXPECT_EQ(world.trace.Take(), "start:A update:A late:A");
    EXPECT_EQ(world.time.now, 0);
}

TEST(Transform, FollowsItsAncestorsInALeftHandedSpace) {
    ProbedWorld world;
    GameObject& parent = world.Create("Parent");
    GameObject& child = world.Create("Child", &parent);
    child.transform.SetLocalPosition({0, 0, 1});
    const uint32_t version = child.transform.Version();
    // The child's (0, 0, 1) is doubled to (0, 0, 2), turned onto +X as (2, 0, 0) and moved by 10,
    // giving (12, 0, 0). Its version changes although only the parent was touched.
    parent.transform.SetLocal({10, 0, 0}, Turn(90), Vec3(2));
    EXPECT_NE(child.transform.Version(), version);
    EXPECT_LT(glm::distance(child.transform.Position(), Vec3(12, 0, 0)), 1e-4f);
    child.SetParent(nullptr, true);
    EXPECT_LT(glm::distance(child.transform.LocalPosition(), Vec3(12, 0, 0)), 1e-4f);
    EXPECT_LT(glm::distance(child.transform.Forward(), RIGHT), 1e-4f);
}

// The count belongs to each instance, so a second copy whose Init was passed over would still hold
// 0 and fail in OnUpdate. Init runs with the instance already registered.
class Service : public SingletonBehaviour<Service> {
public:
    int inits = 0;

    void OnUpdate() override { EXPECT_EQ(inits, 1) << "a copy runs"; }

protected:
    void Init() override {
        ++inits;
        EXPECT_EQ(Instance(*this), this);
    }
};

TEST(Scenes, ABackgroundLoadWaitsForItsActivationAndTheFirstServiceStays) {
    ProbedWorld world;
    world.components.Add<Service>();
    world.resources.AddText("Scenes/Twice.xml", R"(<Scene><Service name="Service"/><Probe name="Prop"/></Scene>)");
    EXPECT_EQ(Service::Instance(world), nullptr);
    world.scenes.Load("Twice");
    world.RunFrames();
    const Ref service = Service::Instance(world);
    const Ref prop = world.Find("Prop");

    world.scenes.LoadInBackground("Twice");
    world.RunSeconds(1);
    EXPECT_EQ(world.scenes.Progress(), SceneLoader::READY);
    EXPECT_TRUE(prop);

    world.scenes.AllowActivation();
    world.RunFrames();
    EXPECT_FALSE(prop);
    // The two are the Service kept from the first load and the new Prop.
    EXPECT_EQ(world.Roots().size(), 2u);
    EXPECT_EQ(Service::Instance(world), service.Get());
    EXPECT_EQ(service->inits, 1);
}

TEST(Scenes, WhatASceneHasReadLastsUntilItIsGoneAndWhatIsReadAheadOutlastsThat) {
    ProbedWorld world;
    world.resources.AddText("Scenes/Empty.xml", "<Scene/>");
    // A weak_ptr is handed out so that the shelf alone keeps the value alive.
    const auto shelve = [&]() -> std::weak_ptr<int> {
        return SceneShelf::Of(world.resources).Get<std::shared_ptr<int>>("", [] { return std::make_shared<int>(); });
    };
    const auto old = shelve();
    world.scenes.Load("Missing");
    EXPECT_THROW(world.scenes.Advance(), ResourceError);
    EXPECT_FALSE(old.expired()) << "the old scene still stands";

    world.scenes.Load("Empty");
    world.RunFrames();
    EXPECT_TRUE(old.expired());

    world.scenes.LoadInBackground("Empty");
    // Shelved while a load is pending, the value goes with the incoming scene and outlives the
    // switch.
    const auto readAhead = shelve();
    world.scenes.AllowActivation();
    world.RunFrames();
    EXPECT_FALSE(world.scenes.IsLoading());
    EXPECT_FALSE(readAhead.expired());
}

}  // namespace
}  // namespace engine
