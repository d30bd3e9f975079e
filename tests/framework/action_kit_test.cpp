/*
 * Builds small scenes from XML templates in a simulated world, runs them for a set time and
 * compares the state with hand-calculated results. Hit volumes, projectiles and magnets find their
 * targets by layer and collider, so the tests place objects and read health or positions
 * afterwards. The feedback test samples a schedule, and the joystick test feeds touches frame by
 * frame into MoveInput.
 */
#include <gtest/gtest.h>

#include "framework/camera/follow_camera.h"
#include "framework/components.h"
#include "framework/feedback/effect_pools.h"
#include "framework/feedback/floating_text.h"
#include "framework/health/hit_volume.h"
#include "framework/input/move_input.h"
#include "support/test_world.h"

namespace framework {
namespace {

struct ActionKit : testing::Test, support::TestWorld {
    // The templates name their components by tag, so these must be registered before the first
    // Build.
    ActionKit() { RegisterActionComponents(components); }

    Health& Target(Vec3 position) {
        GameObject& target =
            Build(R"(<Template layer="Enemies"><SphereCollider/><Health maximumHealth="100"/></Template>)");
        target.transform.SetPosition(position);
        return target.Require<Health>();
    }

    // Runs a frame after each touch, so that successive touches are seen one by one and in order.
    void Touch(int finger, TouchPhase phase, Vec2 position) {
        input.touches.push_back({finger, phase, position});
        RunFrames();
    }
};

TEST_F(ActionKit, AVolumeHitsOnceUnlessItIsToldToRepeat) {
    const struct {
        const char* fields;
        float left;
    } cases[] = {{"", 90},
                 {R"(rehitInterval=".4")", 70},
                 {R"(rehitInterval=".1" invincibilityDuration=".6")", 80},
                 {R"(repeatCount="4" repeatInterval=".1")", 60},
                 {R"(minDamage="30" maxDamage="5")", 70}};
    for (const auto& [fields, left] : cases) {
        Health& health = Target({0, 0, 0});
        GameObject& volume = Build(fmt::format(
            R"(<Template><SphereCollider isTrigger="true"/><HitVolume targetLayers="Enemies" {}/></Template>)",
            fields));
        RunSeconds(1);
        EXPECT_EQ(health.currentHealth, left) << fields;
        volume.Destroy();
        health.Object().Destroy();
        // Lets the destruction take effect, so that the next case does not meet the old target or
        // volume at the same place.
        RunFrames();
    }
}

TEST_F(ActionKit, ANewNumberPushesUpOnlyThoseItWouldCover) {
    const auto show = [&](Vec3 position) -> const Transform& {
        GameObject& number = *SpawnEffect(*this, "Prefabs/Kit/FloatingText", {position}, 0);
        number.Require<FloatingText>().Show("7", WHITE, 1);
        // The push moves the child, not the number's own object, so the child's transform is the
        // one to compare.
        return number.Children().front()->transform;
    };
    const Transform &first = show({0, 0, 0}), &apart = show({5, 0, 0}), &second = show({0, 0, 0}),
                    &third = show({0.5f, 0, 0});
    RunSeconds(0.3f);

    // Each later number that overlaps pushes the earlier ones up, so the oldest ends highest. The
    // third, half a unit away, still covers both. The one five units off is not pushed and stays
    // level with the newest.
    EXPECT_GT(first.LocalPosition().y, second.LocalPosition().y + 40);
    EXPECT_GT(second.LocalPosition().y, third.LocalPosition().y + 40);
    EXPECT_FLOAT_EQ(apart.LocalPosition().y, third.LocalPosition().y);
}

TEST_F(ActionKit, AFastProjectileStopsAtItsFirstVictimUnlessItPierces) {
    for (const bool pierces : {false, true}) {
        // The farther target is created first, so creation order cannot stand in for distance.
        const Health& second = Target({0, 0, 9});
        const Health& first = Target({0, 0, 8});
        // At a speed of 300 it covers five units in a sixtieth of a second, far more than its
        // radius of .1. Testing only where it stands after each frame could miss a target, or meet
        // both at once.
        Build(fmt::format(R"(<Template><SphereCollider isTrigger="true" radius=".1"/><HitVolume targetLayers="Enemies"/>
            <Projectile speed="300" lifetime=".5" pierces="{}"/></Template>)",
                          pierces));
        RunSeconds(1);
        EXPECT_EQ(first.currentHealth, 90);
        EXPECT_EQ(second.currentHealth, pierces ? 90 : 100);
        first.Object().Destroy();
        second.Object().Destroy();
        RunFrames();
    }
}

TEST_F(ActionKit, AFeedbackKeepsItsTimesAndAStopDropsWhatWaits) {
    GameObject& object = Build(R"(<Template><Object name="Area" active="false"/>
        <FeedbackPlayer><Activate target="Area" delay=".2" seconds=".3"/></FeedbackPlayer></Template>)");
    const GameObject& area = *object.FindChild("Area");
    auto& player = object.Require<FeedbackPlayer>();
    player.Play();
    // Samples fall at .15, .30, .45 and .60 seconds. The area is on from .2 to .5, so only the
    // middle two see it active.
    for (const bool isOn : {false, true, true, false}) {
        RunSeconds(0.15f);
        EXPECT_EQ(area.IsActive(), isOn);
    }
    player.Play();
    // The stop comes during the delay of .2 seconds, and the activation still waiting must not
    // happen in the second that follows.
    player.Stop();
    EXPECT_FALSE(RunUntil([&] { return area.IsActive(); }, 1));
}

TEST_F(ActionKit, TheJoystickFollowsItsFirstFingerAndSteersRelativeToTheCamera) {
    Build(R"(<Template><FollowCamera name="Camera" rotation="50 90 0"/><Canvas name="Hud"><TouchJoystick name="Stick">
        <CanvasGroup name="Background" size="260"/><CanvasGroup name="Knob" size="100"/>
        </TouchJoystick></Canvas></Template>)");
    RunFrames();
    const auto steering = [&] { return Get<MoveInput>().Direction(input); };
    Touch(0, TouchPhase::Down, {300, 400});
    EXPECT_EQ(steering(), Vec3(0));
    Touch(0, TouchPhase::Move, {300, 900});
    // A second finger goes down and up while the first still holds the stick. It must neither
    // steer nor release it.
    Touch(1, TouchPhase::Down, {800, 400});
    Touch(1, TouchPhase::Up, {800, 400});
    // The camera is turned by 90 degrees, so pushing the stick up steers towards the world's
    // RIGHT.
    EXPECT_LT(glm::distance(steering(), RIGHT), 1e-4f);
    // 650 is still above the starting point of 400, so a fixed base would go on steering forwards.
    // The direction reverses because the base followed the finger up towards 900 and now lies
    // above it.
    Touch(0, TouchPhase::Move, {300, 650});
    EXPECT_LT(glm::distance(steering(), -RIGHT), 1e-4f) << "the base was dragged along";
    Touch(0, TouchPhase::Up, {300, 650});
    EXPECT_EQ(steering(), Vec3(0));
}

TEST_F(ActionKit, AMagnetPullsOnlyToItsLayer) {
    GameObject& drop = Build(R"(<Template><SphereCollider isTrigger="true" radius="8"/>
        <Magnet targetLayers="Player" offset="0"/></Template>)");
    // Three units away is well inside the magnet's radius of 8, so only the layer can keep the
    // drop where it is.
    Health& bystander = Target({3, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(drop.transform.Position(), Vec3(0));

    bystander.Object().Destroy();
    Build(R"(<Template layer="Player" position="0 0 6"><SphereCollider/></Template>)");
    RunSeconds(1);
    // With an offset of 0 the drop ends exactly on the player, not merely near it.
    EXPECT_EQ(drop.transform.Position(), Vec3(0, 0, 6));
}

}  // namespace
}  // namespace framework
