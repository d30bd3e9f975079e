/*
 * Tests curves, the animator's graph of states and the reach of a limb on a tiny model whose moves
 * can be worked out by hand. The fixture builds one object from the two XML texts below; the tests
 * set parameters, run the world for a time, and compare bone positions, progress or events. Poses
 * exist only between ApplyPose and RestorePose, so drawn positions are read through Drawn.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/limb_reach.h"
#include "support/test_world.h"

namespace {

using namespace engine;
using testing::ElementsAre;

// The moves differ by axis, so a position tells which clip is at work: Run gives x = 4 and Swing
// gives z = 1. The model names no right arm; mirror="x" on ArmL makes ArmR. The elbow and the hand
// each hang 1 below their parent, so the hand rests at (0, -2, 0) and the arm reaches 2.
constexpr const char* BODY = R"(<Model>
    <Bone name="Leg"/>
    <Bone name="Chest"><Bone name="ArmL" mirror="x"><Bone name="ElbowL" at="0 -1 0"><Bone name="HandL" at="0 -1 0"/></Bone></Bone></Bone>
    <Clip name="Idle" loop="true"/>
    <Clip name="Run" loop="true"><Track bone="Leg ArmL" move="4 0 0"/><Event at="0" name="Left"/><Event at=".5" name="Right"/></Clip>
    <Clip name="Swing" length="1"><Track bone="Leg ArmL" move="0 0 1"/><Event at="1" name="End"/></Clip>
    <Clip name="Swing2" length="4"/>
    <Clip name="Flap" loop="true"><Wave bone="ArmL" move="1 2 0" mirror=".5"/></Clip>
  </Model>)";

// The first layer moves the whole body, the second only what hangs from Chest, so Leg never
// follows an attack. The attack's clip is chosen by name: Weapon 2 gives Swing2, while Weapon 0
// has no Swing0 and falls back to Swing.
constexpr const char* GRAPH = R"(<Animator>
    <Parameters bool="Alive=1" int="Weapon" float="Velocity Z, Pace=1, Seconds" trigger="Strike"/>
    <State name="Idle"><To state="Run" when="Velocity Z > 0.5" fade="1"/></State>
    <State name="Run" speedBy="Pace"/>
    <State name="Dead"/>
    <Any state="Dead" when="!Alive"/>
    <Layer mask="Chest">
      <State name="Free" clip=""/>
      <State name="Attack" tag="Attack" clip="Swing{Weapon} Swing" lengthBy="Seconds"><To state="Free" fade=".2"/></State>
      <Any state="Attack" when="Strike, Weapon != 9" fade="0"/>
    </Layer>
  </Animator>)";

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        // Both texts must be in place before Build, as the template refers to them by name.
        world.resources.AddText("Body.xml", BODY);
        world.resources.AddText("Graph.xml", GRAPH);
        animator = world
                       .Build(R"(<Template><LimbReach hand="HandL"/><Animator graph="Graph" stagger="false"/>
                                  <ModelRenderer model="Body"/></Template>)")
                       .Get<Animator>();
        // The name arrives as a view, so a string of its own is kept for the checks that come
        // later.
        animator->onEvent = [this](std::string_view name) { events.emplace_back(name); };
    }

    Transform& Bone(std::string_view name) { return animator->Object().FindDescendant(name)->transform; }

    /// Where a frame would draw it, to a tenth.
    Vec3 Drawn(std::string_view bone) {
        animator->ApplyPose();
        const Vec3 position = Bone(bone).Position();
        // Puts the bones back, so that reading a drawn position doesn't change what the next frame
        // or check starts from.
        animator->RestorePose();
        return glm::round(position * 10.0f) / 10.0f;
    }

    support::TestWorld world;
    Animator* animator;
    std::vector<std::string> events;
};

TEST(Curve, EasesBetweenKeys) {
    // Without a key at the start, a curve begins at the 0 passed as the default. Smooth easing at
    // a quarter gives 3/16 - 2/64 = 0.15625, and times 8 that is 1.25. In and Out are cubic: 0.5
    // cubed times 8 is 1, and its counterpart is 7. The looping case runs from 8 at .75 round to 0
    // at 1.25, so time 0 lies halfway, at 4.
    const struct {
        const char* keys;
        bool loops;
        float time, value;
    } cases[] = {
        {"7", false, 0.6f, 7},          {".5 Linear: 8", false, 0.25f, 4},
        {".5: 8", false, 0.9f, 8},      {"1: 8", false, 0.25f, 1.25f},
        {"1 In: 8", false, 0.5f, 1},    {"1 Out: 8", false, 0.5f, 7},
        {"1 Step: 8", false, 0.99f, 0}, {".1: 8; .9: 8; 1: 0", false, 0.5f, 8},
        {".25: 0; .75: 8", true, 0, 4}, {"0: 0; 1 Linear: 360", true, 0.75f, 270},
    };
    for (const auto [keys, loops, time, value] : cases)
        EXPECT_NEAR(Curve::FromKeys({"rot", keys}, Vec3(0), loops, Curve::Ease::Smooth).At(time).x, value, 1e-3f)
            << keys;
}

// The fade takes 1 second: after 0.5 the leg has half of Run's 4, and after 1.1 all of it. The
// last check reads the bone outside a pose, where it is still at rest.
TEST_F(AnimatorTest, CrossFadesIntoAStateWhileTheGameSeesBonesAtRest) {
    animator->SetFloat("Velocity Z", 1);
    world.RunSeconds(0.5f);
    EXPECT_EQ(Drawn("Leg"), Vec3(2, 0, 0));
    world.RunSeconds(0.6f);
    EXPECT_EQ(Drawn("Leg"), Vec3(4, 0, 0));
    EXPECT_EQ(Bone("Leg").Position(), Vec3(0));
}

// At 0.5 seconds the arm shows only the swing and the leg only the run. The swing lasts 1 second,
// so at 1.1 the state is already Free, but the fade of 0.2 is still running and keeps the tag. At
// 1.3 it is over, and the arm shows the run from the layer below.
TEST_F(AnimatorTest, AMaskedLayerAttacksOverARunAndKeepsItsTagUntilItHasFadedOut) {
    animator->Play("Run");
    animator->SetTrigger(animator->FindParameter("Strike"));
    world.RunSeconds(0.5f);
    EXPECT_EQ(Drawn("Leg"), Vec3(4, 0, 0));
    EXPECT_EQ(Drawn("ArmL"), Vec3(0, 0, 1));
    world.RunSeconds(0.6f);
    EXPECT_EQ(animator->StateName(1), "Free");
    EXPECT_TRUE(animator->IsInTag("Attack"));
    world.RunSeconds(0.2f);
    EXPECT_FALSE(animator->IsInTag("Attack"));
    EXPECT_EQ(Drawn("ArmL"), Vec3(4, 0, 0));
}

// Weapon 9 blocks the attack in the one frame in which the trigger is set. When the weapon allows
// it again the trigger is gone, so the layer stays Free.
TEST_F(AnimatorTest, ATriggerLastsOneFrameAndOnlyItRestartsAState) {
    animator->SetInteger("Weapon", 9);
    animator->SetTrigger("Strike");
    animator->SetTrigger("Unknown");
    animator->SetBool("Alive", false);
    world.RunFrames();
    animator->SetInteger("Weapon", 0);
    world.RunSeconds(0.6f);
    EXPECT_EQ(animator->StateName(1), "Free");
    // The condition for Dead holds in every frame; if it restarted the state each time, the
    // progress would stay near 0.
    EXPECT_GT(animator->Progress(), 1);

    // The second strike lands when the first is half done. Without a restart the progress would
    // then be near 1, not 0.5.
    for (int strike = 0; strike < 2; ++strike) {
        animator->SetTrigger("Strike");
        world.RunSeconds(0.5f);
        EXPECT_NEAR(animator->Progress(1), 0.5f, 0.02f);
    }
}

// Swing2 lasts 4 seconds, so 1 second is a quarter of it. Seconds = 2 then stretches the clip to 2
// seconds, and the next second adds a half: 0.25 + 0.5 = 0.75.
TEST_F(AnimatorTest, ParametersChooseAndStretchTheClip) {
    animator->SetInteger("Weapon", 2);
    animator->Play("Attack");
    world.RunSeconds(1);
    EXPECT_NEAR(animator->Progress(1), 0.25f, 0.01f);
    animator->SetFloat("Seconds", 2);
    world.RunSeconds(1);
    EXPECT_NEAR(animator->Progress(1), 0.75f, 0.01f);
}

TEST_F(AnimatorTest, EachEventIsHeardOnceHoweverFastOrSlowTimeRuns) {
    animator->Play("Run");
    // With time stopped the event at 0 is still heard, but once and not in each of the three
    // frames.
    world.time.scale = 0;
    world.RunFrames(3);
    EXPECT_THAT(events, ElementsAre("Left"));
    world.time.scale = 1;
    // So fast that one frame passes 0.5, 1 and 1.5 turns of the loop, which adds Right, Left and
    // Right in that order.
    animator->SetFloat("Pace", 100);
    world.RunFrames();
    EXPECT_THAT(events, ElementsAre("Left", "Right", "Left", "Right"));
    events.clear();
    // The event sits at the very end of a clip that doesn't loop: it must not be missed, nor
    // repeated in the two seconds after.
    animator->PlayClip("Swing");
    world.RunSeconds(3);
    EXPECT_THAT(events, ElementsAre("End"));
}

// A quarter turn is the peak of the wave, so ArmL has the full (1, 2, 0). The other side is half a
// turn behind, at (-1, -2, 0), and mirroring x makes that (1, -2, 0).
TEST_F(AnimatorTest, AMirroredWaveMovesTheOtherSideLater) {
    animator->Play("Flap");
    world.RunSeconds(0.25f);
    EXPECT_EQ(Drawn("ArmL"), Vec3(1, 2, 0));
    EXPECT_EQ(Drawn("ArmR"), Vec3(1, -2, 0));
}

TEST_F(AnimatorTest, ALimbReachesItsTargetOrPointsAtIt) {
    auto& reach = animator->Object().Require<LimbReach>();
    reach.target = world.Create("Grip");
    // The first target is about 1.41 away, within the arm's 2, so the hand gets there. The second
    // is 5 away, so the arm stretches towards it and the hand ends at 2.
    for (const auto& [target, expected] : {std::pair(Vec3(1, 0, 1), Vec3(1, 0, 1)), {Vec3(5, 0, 0), Vec3(2, 0, 0)}}) {
        reach.target->transform.SetPosition(target);
        reach.ApplyPose();
        EXPECT_LT(glm::distance(Bone("HandL").Position(), expected), 1e-3f);
        reach.RestorePose();
        EXPECT_EQ(Bone("HandL").Position(), Vec3(0, -2, 0));
    }
}

// The two targets differ only in the sign of x and both are within reach, so the sign alone tells
// which one the hand went to.
TEST_F(AnimatorTest, ALimbGoesToItsRestTargetWhileItsTargetIsHidden) {
    auto& reach = animator->Object().Require<LimbReach>();
    reach.target = world.Create("Grip");
    reach.restTarget = world.Create("Rest");
    reach.target->transform.SetPosition({1, 0, 1});
    reach.restTarget->transform.SetPosition({-1, 0, 1});
    for (const bool isShown : {true, false}) {
        reach.target->SetActive(isShown);
        reach.ApplyPose();
        EXPECT_NEAR(Bone("HandL").Position().x, isShown ? 1 : -1, 1e-3f);
        reach.RestorePose();
    }
}

TEST_F(AnimatorTest, AFaultyGraphNamesItsLine) {
    int number = 0;
    for (const char* fault :
         {R"(<Any state="Gone"/>)", R"(<Any state="A" when="Gone=1"/>)", R"(<State name="B" clip="B{Gone}"/>)"}) {
        // Each text gets a path of its own, so that every load reads its own fault.
        const std::string path = fmt::format("Faulty{}", ++number);
        world.resources.AddText(path + ".xml", fmt::format("<Animator><State name=\"A\"/>\n{}</Animator>", fault));
        EXPECT_THAT([&] { AnimatorGraph::Load(world.resources, path); },
                    testing::ThrowsMessage<ResourceError>(testing::ContainsRegex("xml:2.*Gone")));
    }
}

}  // namespace
