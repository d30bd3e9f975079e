/*
 * Drives the physics through a test world: colliders are placed on named layers, frames are run,
 * and contact callbacks write a log that is compared line by line. Other tests ask the Physics
 * object directly for rays, overlaps and sliding moves, which need no frames. Many distances sit
 * just either side of a touch, so the expected values depend on the colliders' sizes.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "support/test_world.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct ContactLog : Component {
    std::vector<std::string> lines;
    // Stays are counted and not logged, so that the expected lines do not depend on how long a
    // contact lasts.
    int stays = 0;

    void OnContactEnter(GameObject& other) override { lines.push_back("enter " + other.Name()); }
    void OnContactStay(GameObject&) override { ++stays; }
    void OnContactExit(GameObject& other) override { lines.push_back("exit " + other.Name()); }
};

/// Flies along z and ends at a wall.
struct Shot : ContactLog {
    explicit Shot(float speed) : speed(speed) {}
    void OnUpdate() override { GetTransform().Translate(FORWARD * speed * DeltaTime()); }
    void OnContactEnter(GameObject& other) override {
        ContactLog::OnContactEnter(other);
        if (other.Name() == "Wall") Object().SetActive(false);
    }

    float speed;
};

struct PhysicsTest : testing::Test {
    GameObject& At(std::string name, Vec3 position, std::string_view layer) {
        GameObject& object = world.Create(std::move(name));
        object.layer = world.layers.Index(layer);
        object.transform.SetPosition(position);
        return object;
    }

    GameObject& Box(std::string name, Vec3 position, Vec3 size, float heading = 0) {
        GameObject& object = At(std::move(name), position, "Obstacles");
        object.transform.SetRotation(Turn(heading));
        object.Add<BoxCollider>().size = size;
        return object;
    }

    GameObject& Body(std::string name, Vec3 position) {
        GameObject& object = At(std::move(name), position, "Enemies");
        object.Add<CapsuleCollider>();
        return object;
    }

    SphereCollider& Trigger(Vec3 position, float radius) {
        auto& trigger = At("Trigger", position, "Attacks").Add<SphereCollider>();
        trigger.isTrigger = true;
        trigger.radius = radius;
        return trigger;
    }

    support::TestWorld world;
    Physics& physics = world.Get<Physics>();
    LayerMask obstacles = world.layers.Mask("Obstacles");
};

TEST_F(PhysicsTest, BothSidesHearOfEnterStayAndExit) {
    auto& zone = Trigger(Vec3(0), 1).Object().Add<ContactLog>();
    // The trigger reaches 1 and the capsule 0.5, so they touch below a distance of 1.5: 1.6 is
    // apart, 1.4 is in contact.
    auto& body = Body("Toad", {1.6f, 0, 0}).Add<ContactLog>();
    world.RunFrames(5);
    EXPECT_THAT(zone.lines, ElementsAre());

    body.GetTransform().SetPosition({1.4f, 0, 0});
    world.RunFrames(5);
    body.GetTransform().SetPosition({1.6f, 0, 0});
    world.RunFrames(5);
    EXPECT_THAT(zone.lines, ElementsAre("enter Toad", "exit Toad"));
    EXPECT_THAT(body.lines, ElementsAre("enter Trigger", "exit Trigger"));
    EXPECT_GE(zone.stays, 2);
}

TEST_F(PhysicsTest, SwitchingAndDestroyingEndAndBeginContacts) {
    SphereCollider& trigger = Trigger(Vec3(0), 1);
    auto& log = trigger.Object().Add<ContactLog>();
    GameObject& toad = Body("Toad", Vec3(0));
    world.RunFrames(3);
    // Off and on again with no frame between still ends the contact and begins a new one, hence
    // the two pairs in the log.
    trigger.SetEnabled(false);
    trigger.SetEnabled(true);
    world.RunFrames(3);
    toad.Destroy();
    world.RunFrames(3);
    EXPECT_THAT(log.lines, ElementsAre("enter Toad", "exit Toad", "enter Toad", "exit Toad"));
}

TEST_F(PhysicsTest, MasksAndTheMatrixKeepLayersApart) {
    SphereCollider& trigger = Trigger(Vec3(0), 1);
    auto& log = trigger.Object().Add<ContactLog>();
    Body("Toad", Vec3(0));
    Box("Crate", Vec3(0), Vec3(1));
    Box("Shy", Vec3(0), Vec3(1)).Require<Collider>().touches = {};
    // Toad is kept out by the layer matrix and Shy by its own empty mask, which leaves Crate.
    physics.SetLayersMeet(world.layers.Index("Enemies"), world.layers.Index("Attacks"), false);
    world.RunFrames(3);
    // Narrowing the mask ends the contact with Crate. Toad's layer is now named, yet the matrix
    // still forbids the pair: mask and matrix must both agree.
    trigger.touches = world.layers.Mask("Enemies");
    world.RunFrames(3);
    EXPECT_THAT(log.lines, ElementsAre("enter Crate", "exit Crate"));
}

TEST_F(PhysicsTest, AShotMeetsThingsInOrderAndStopsAtAThinWall) {
    Body("Behind", {0, 0, 21.5f});
    Box("Wall", {0, 0, 20}, {4, 4, 0.02f});
    Body("Before", {0.3f, 0, 18.5f});
    // The shot's 0.1 and the capsule's 0.5 reach 0.6 sideways, so it passes Beside at 0.7 and
    // meets Before at 0.3.
    Body("Beside", {0.7f, 0, 15});
    for (const float speed : {8.0f, 45.0f, 170.0f}) {
        auto& shot = Trigger(Vec3(0), 0.1f).Object().Add<Shot>(speed);
        world.RunSeconds(3);
        std::erase_if(shot.lines, [](const std::string& line) { return line.starts_with("exit"); });
        EXPECT_THAT(shot.lines, ElementsAre("enter Before", "enter Wall")) << "at " << speed;
    }
}

TEST_F(PhysicsTest, ATeleportedTriggerMeetsNothingOnTheWay) {
    Body("Toad", {0, 0, 10});
    SphereCollider& trigger = Trigger(Vec3(0), 0.5f);
    auto& log = trigger.Object().Add<ContactLog>();
    trigger.GetTransform().SetPosition({0, 0, 20});
    world.RunFrames(3);
    trigger.GetTransform().SetPosition(Vec3(0));
    // Movement between frames is swept, as the shot test shows, so without this call the way back
    // from 20 to 0 would count as a flight through Toad at 10.
    trigger.Teleported();
    world.RunFrames(3);
    EXPECT_THAT(log.lines, ElementsAre());
}

TEST_F(PhysicsTest, RaysAndOverlapsSeeTheSolidCollidersOfTheirLayers) {
    Box("Far", {0, 0, 9}, Vec3(2));
    Box("Near", {0, 0, 5}, Vec3(2));
    Body("Toad", {0, 0, 2});
    Trigger({0, 0, 1}, 0.5f);
    // Near's face lies at 5 - 1 = 4, so a ray of 3.9 falls short. Over all layers Toad comes first
    // at 2 - 0.5 = 1.5, and the trigger, though nearer, is passed over.
    const auto hit = physics.Raycast(Vec3(0), FORWARD, 20, obstacles);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Object().Name(), "Near");
    EXPECT_NEAR(hit->distance, 4, 0.02f);
    EXPECT_NEAR(hit->normal.z, -1, 0.01f);
    EXPECT_NEAR(physics.Raycast(Vec3(0), FORWARD, 20, LayerMask::All())->distance, 1.5f, 0.02f);
    EXPECT_FALSE(physics.Raycast(Vec3(0), FORWARD, 3.9f, obstacles));
    std::vector<Collider*> inReach;
    // The list is not cleared here: the second count of 1 holds only if Overlap replaces what the
    // list held before.
    for (const auto& [radius, count] : {std::pair(4.1f, 2u), {3.9f, 1u}}) {
        physics.Overlap(Volume::Sphere(Vec3(0), radius), LayerMask::All(), inReach);
        EXPECT_EQ(inReach.size(), count);
    }
}

TEST_F(PhysicsTest, AWalkerSlidesAlongADiagonalWallAndNeverCrossesIt) {
    Box("Wall", Vec3(0), {200, 6, 0.05f}, 45);
    const Vec3 normal = Turn(45) * -FORWARD;
    for (const float length : {2.0f, 40.0f}) {
        // Radius 0.5 plus half the wall's 0.05 is 0.525, so the walker starts slightly inside and
        // has to be moved out as well. The wall stands at 45 degrees, so cos 45 = 0.7071 of the
        // length remains along it. A length of 40 would leap the wall if only the end were looked
        // at.
        const Vec3 feet = normal * 0.5f;
        const Slide slide = physics.MoveAndSlide(feet, 0.5f, FORWARD * length, obstacles);
        EXPECT_NEAR(glm::dot(feet + slide.moved, normal), 0.525f, 0.02f);
        EXPECT_NEAR(glm::length(slide.moved), length * 0.7071f, 0.05f * length);
        EXPECT_NEAR(glm::dot(slide.wallNormal, normal), 1, 0.01f);
        EXPECT_EQ(slide.moved.y, 0);
    }
}

TEST_F(PhysicsTest, AWalkerRestsInACornerAndLeavesWhatItStartsIn) {
    Box("North", {0, 0, 3}, {20, 6, 2});
    Box("East", {3, 0, 0}, {2, 6, 20});
    // Both faces lie at 3 - 1 = 2, so a walker of radius 0.5 stops at 1.5 on either axis.
    const Vec3 cornered = physics.MoveAndSlide(Vec3(0), 0.5f, {9, 0, 7}, obstacles).moved;
    EXPECT_NEAR(cornered.x, 1.5f, 0.02f);
    EXPECT_NEAR(cornered.z, 1.5f, 0.02f);

    At("Barrel", {-8, 0.6f, -8}, "Obstacles").Add<CapsuleCollider>();
    // No motion and the same centre: the walker must still be pushed out by nearly both radii, 0.5
    // + 0.5.
    EXPECT_GE(glm::length(physics.MoveAndSlide({-8, 0, -8}, 0.5f, Vec3(0), obstacles).moved), 0.99f);
}

TEST_F(PhysicsTest, ABodyRisesBouncesAndComesToRestOnTheGround) {
    Box("Ground", {0, -1, 0}, {200, 2, 200});
    auto& body = At("Coin", Vec3(0), "Default").Add<RigidBody>();
    body.blockedBy = obstacles;
    body.AddForce({50, 300, 0});
    float highest = 0, lowest = 0;
    for (int frame = 0; frame < 300; ++frame) {
        world.RunFrames();
        highest = std::max(highest, body.GetTransform().Position().y);
        lowest = std::min(lowest, body.GetTransform().Position().y);
    }
    // A rise of 1.83 is what a starting speed of 6 gives under a gravity of 9.81: 6 * 6 / (2 *
    // 9.81).
    EXPECT_NEAR(highest, 1.83f, 0.1f);
    EXPECT_GT(lowest, -0.01f);
    EXPECT_NEAR(body.GetTransform().Position().y, 0, 0.02f);
    EXPECT_LT(std::abs(body.velocity.x), 0.01f);
}

}  // namespace
}  // namespace engine
