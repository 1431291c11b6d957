// Rigid bodies: the four ways to push, explosions, torque, frozen axes, the spin limit, gravity,
// drag, kinematic moves and teleports through the transform.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace gravetap::engine;

// Drives rigid bodies through pushes, spins, settings and moves, and compares the outcome with
// values worked out by hand. Most tests take a weightless ball from the fixture, change it through
// the body's methods, then step the world and read velocity, position or transform. Impulses and
// velocity changes show up at once, while forces, gravity, drag and kinematic moves need a step. A
// step lasts 0.02 seconds, so expected values are written in terms of it.
constexpr float Step = PhysicsWorld::StepSeconds;

// The tolerance holds for each axis by itself, not for the length of the difference. A failed axis
// doesn't stop the test, so all three are reported.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const std::string& what = {}) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class PhysicsRigidbody : public ::testing::Test {
protected:
    /// A unit sphere body far from everything, weightless unless told.
    Rigidbody& MakeBall(const glm::vec3& position, float mass = 1.0F, bool useGravity = false) {
        SceneObject& object = scene.CreateObject("Ball");
        object.GetTransform().SetPosition(position);
        object.AddComponent<SphereCollider>(world, 0.5F);
        auto& body = object.AddComponent<Rigidbody>(world);
        body.SetMass(mass);
        body.SetUseGravity(useGravity);
        // Without angular drag a spin keeps its value from step to step, so tests can compare it
        // with the value they set.
        body.SetAngularDrag(0.0F);
        return body;
    }

    // The world is declared first and so destroyed last, after the scene whose components were
    // given it.
    PhysicsWorld world;
    Scene scene;
};

TEST_F(PhysicsRigidbody, PushesOfEachModeChangeTheVelocityAsTheyShould) {
    struct Case {
        ForceMode mode;
        float mass;
        glm::vec3 push;
        glm::vec3 velocityAfterOneStep;
    };
    // Impulse is divided by mass, 2 / 4 = 0.5, and velocity change ignores it. Force is divided by
    // mass and spread over time, 10 / 2 * 0.02 = 0.1; acceleration leaves the mass out, 10 * 0.02
    // = 0.2.
    const Case cases[] = {
        {ForceMode::Impulse, 1.0F, {2.0F, 0.0F, 0.0F}, {2.0F, 0.0F, 0.0F}},
        {ForceMode::Impulse, 4.0F, {2.0F, 0.0F, 0.0F}, {0.5F, 0.0F, 0.0F}},
        {ForceMode::VelocityChange, 1.0F, {0.0F, 0.0F, 3.0F}, {0.0F, 0.0F, 3.0F}},
        {ForceMode::VelocityChange, 4.0F, {0.0F, 0.0F, 3.0F}, {0.0F, 0.0F, 3.0F}},
        {ForceMode::Force, 2.0F, {10.0F, 0.0F, 0.0F}, {10.0F / 2.0F * Step, 0.0F, 0.0F}},
        {ForceMode::Acceleration, 2.0F, {10.0F, 0.0F, 0.0F}, {10.0F * Step, 0.0F, 0.0F}},
    };
    float lane = 0.0F;
    for (const Case& testCase : cases) {
        SCOPED_TRACE(EnumName(testCase.mode) + " on mass " + std::to_string(testCase.mass));
        Rigidbody& body = MakeBall({lane, 10.0F, 0.0F}, testCase.mass);
        // Earlier balls stay in the world and keep moving, so each case gets its own lane. The
        // fastest along x covers 2 * 0.02 * 12 = 0.48 over the whole test, far less than the 5
        // between lanes.
        lane += 5.0F;
        body.AddForce(testCase.push, testCase.mode);
        world.Step();
        ExpectNear(body.Velocity(), testCase.velocityAfterOneStep, 1e-4F);
        // The second step is given no new push. A force that was not cleared after the first would
        // add its share again and double the velocity.
        world.Step();
        ExpectNear(body.Velocity(), testCase.velocityAfterOneStep, 1e-4F, "a force lasts one step");
    }
}

TEST_F(PhysicsRigidbody, PushActsRightAfterSwitchingOnButNotWhileOff) {
    // A pooled projectile: switched on and launched in the same frame, before any step.
    Rigidbody& body = MakeBall({0.0F, 0.0F, 0.0F});
    body.Owner().SetActive(false);
    body.AddForce({0.0F, 0.0F, 5.0F}, ForceMode::Impulse);
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0F)) << "an inactive body takes no push";
    body.Owner().SetActive(true);
    // The same push as the refused one: had the first been kept until the body was switched on,
    // the velocity would read 10 here instead of 5.
    body.AddForce({0.0F, 0.0F, 5.0F}, ForceMode::Impulse);
    ExpectNear(body.Velocity(), {0.0F, 0.0F, 5.0F}, 1e-5F);
    world.Step();
    EXPECT_NEAR(body.Position().z, 5.0F * Step, 1e-5F);
}

TEST_F(PhysicsRigidbody, ExplosionPushesAwayAndUpwardsWithinItsRadius) {
    const glm::vec3 centre(0.0F, 1.0F, 0.0F);
    const float force = 10.0F;
    const float radius = 5.0F;
    struct Case {
        const char* name;
        glm::vec3 offset;
        float upwards;
        glm::vec3 velocity;
    };
    // Strength falls off in a straight line with distance: 10 * (1 - 3 / 5) = 4 at 3 units, 2 at 4
    // units and nothing from 5 on. The upwards value is added to the direction's y before it is
    // normalized, so it tilts the push without changing its strength. At the centre there is no
    // direction to take, and the full 10 goes straight up.
    const Case cases[] = {
        {"beside, flat", {3.0F, 0.0F, 0.0F}, 0.0F, {4.0F, 0.0F, 0.0F}},
        {"beside, lifted", {3.0F, 0.0F, 0.0F}, 1.0F, 4.0F * glm::normalize(glm::vec3(3.0F, 1.0F, 0.0F))},
        {"behind, lifted", {0.0F, 0.0F, -4.0F}, 0.7F, 2.0F * glm::normalize(glm::vec3(0.0F, 0.7F, -4.0F))},
        {"at the rim", {0.0F, 0.0F, 5.0F}, 0.7F, glm::vec3(0.0F)},
        {"beyond the rim", {5.1F, 0.0F, 0.0F}, 0.7F, glm::vec3(0.0F)},
        {"right at the centre", glm::vec3(0.0F), 0.0F, {0.0F, 10.0F, 0.0F}},
        {"over the centre, lifted", {0.0F, 2.0F, 0.0F}, 0.7F, {0.0F, 6.0F, 0.0F}},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Each case has a world of its own, so no earlier body is left to collide with. As in the
        // fixture, the world is declared before the scene in order to outlive it.
        PhysicsWorld lone;
        Scene field;
        SceneObject& object = field.CreateObject("Zombie");
        object.GetTransform().SetPosition(centre + testCase.offset);
        object.AddComponent<CapsuleCollider>(lone, 0.3F, 1.8F);
        auto& body = object.AddComponent<Rigidbody>(lone);
        body.AddExplosionForce(force, centre, radius, testCase.upwards, ForceMode::Impulse);
        // Read without a step, so the gravity this body has by default has not yet touched the
        // velocity.
        ExpectNear(body.Velocity(), testCase.velocity, 1e-4F);
    }
}

TEST_F(PhysicsRigidbody, ExplosionOfNoRadiusIsRefused) {
    Rigidbody& body = MakeBall({0.0F, 0.0F, 0.0F});
    gravetap::tests::LogCapture capture;
    // The falloff divides distance by radius, which has no meaning at 0. The call is turned down
    // with one log line and the body stays at rest.
    body.AddExplosionForce(10.0F, {1.0F, 0.0F, 0.0F}, 0.0F, 0.0F, ForceMode::Impulse);
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0F));
    EXPECT_EQ(capture.LineCount(), 1);
}

TEST_F(PhysicsRigidbody, TorqueAsVelocityChangeIgnoresInertiaAndAsImpulseDoesNot) {
    Rigidbody& small = MakeBall({0.0F, 0.0F, 0.0F});
    Rigidbody& heavy = MakeBall({5.0F, 0.0F, 0.0F}, 8.0F);
    small.AddTorque({0.0F, 2.0F, 0.0F}, ForceMode::VelocityChange);
    heavy.AddTorque({0.0F, 2.0F, 0.0F}, ForceMode::VelocityChange);
    ExpectNear(small.AngularVelocity(), {0.0F, 2.0F, 0.0F}, 1e-5F);
    ExpectNear(heavy.AngularVelocity(), {0.0F, 2.0F, 0.0F}, 1e-5F);

    // The spin is zeroed first because an impulse adds to what is there, and the 2 left from above
    // would spoil the ratio.
    small.SetAngularVelocity(glm::vec3(0.0F));
    heavy.SetAngularVelocity(glm::vec3(0.0F));
    small.AddTorque({0.0F, 0.1F, 0.0F}, ForceMode::Impulse);
    heavy.AddTorque({0.0F, 0.1F, 0.0F}, ForceMode::Impulse);
    EXPECT_GT(small.AngularVelocity().y, 0.0F);
    // Both balls have the same radius, so their inertia grows with mass alone: 8 times the mass
    // gives an eighth of the spin for the same impulse.
    EXPECT_NEAR(heavy.AngularVelocity().y * 8.0F, small.AngularVelocity().y, 1e-5F) << "eight times the inertia";

    world.Step();
    const glm::quat turned = small.Rotation();
    // The ball started unturned, so the angle of its rotation is the whole turn made in one step,
    // spin times 0.02.
    EXPECT_NEAR(glm::angle(turned), small.AngularVelocity().y * Step, 1e-4F) << "and it turns";
}

TEST_F(PhysicsRigidbody, FrozenAxesNeitherMoveNorTurn) {
    Rigidbody& body = MakeBall({0.0F, 5.0F, 0.0F}, 1.0F, true);
    body.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX |
                        RigidbodyConstraints::FreezeRotationZ);
    body.AddForce({1.0F, 1.0F, 1.0F}, ForceMode::Impulse);
    body.AddTorque({3.0F, 3.0F, 3.0F}, ForceMode::VelocityChange);
    // Setting the velocity directly is a second way in besides the push, and the frozen y axis has
    // to drop it as well.
    body.SetVelocity(body.Velocity() + glm::vec3(0.0F, 2.0F, 0.0F));
    for (int step = 0; step < 50; ++step) {
        world.Step();
    }
    const glm::vec3 position = body.GetTransform().Position();
    EXPECT_NEAR(position.y, 5.0F, 1e-5F) << "neither gravity nor a push moves it along y";
    // The impulse of 1 on mass 1 gives a speed of 1, and 50 steps make one second, so x and z end
    // at 1.
    EXPECT_NEAR(position.x, 1.0F, 1e-3F);
    EXPECT_NEAR(position.z, 1.0F, 1e-3F);
    ExpectNear(body.AngularVelocity(), {0.0F, 3.0F, 0.0F}, 1e-4F);
    const glm::vec3 up = body.GetTransform().Up();
    EXPECT_NEAR(up.y, 1.0F, 1e-4F) << "it only turned about y";

    body.SetConstraints(RigidbodyConstraints::FreezeAll);
    // No step has run since the constraints changed, so the velocity is dropped by the setter
    // itself.
    EXPECT_EQ(body.Velocity(), glm::vec3(0.0F)) << "freezing drops the velocity on the frozen axes";
    EXPECT_EQ(body.AngularVelocity(), glm::vec3(0.0F));
}

TEST_F(PhysicsRigidbody, SpinIsClampedToTheMaximumAngularVelocity) {
    Rigidbody& body = MakeBall({0.0F, 0.0F, 0.0F});
    EXPECT_EQ(body.MaxAngularVelocity(), Rigidbody::DefaultMaxAngularVelocity);
    // The vector (0, 30, 40) has length 50 and is scaled down to 7 as a whole, giving (0, 4.2,
    // 5.6). Clamping each axis separately would tilt the spin axis.
    body.AddTorque({0.0F, 30.0F, 40.0F}, ForceMode::VelocityChange);
    EXPECT_NEAR(glm::length(body.AngularVelocity()), 7.0F, 1e-4F);
    ExpectNear(glm::normalize(body.AngularVelocity()), {0.0F, 0.6F, 0.8F}, 1e-5F, "the axis is kept");

    // A torque as force acts inside the step; the clamp follows it.
    body.AddTorque({0.0F, 0.0F, 1000.0F}, ForceMode::Force);
    world.Step();
    EXPECT_LE(glm::length(body.AngularVelocity()), 7.0F + 1e-4F);

    // The limit is raised before the spin is set, since 15 would be cut to 7 under the default.
    body.SetMaxAngularVelocity(20.0F);
    body.SetAngularVelocity({15.0F, 0.0F, 0.0F});
    world.Step();
    EXPECT_NEAR(body.AngularVelocity().x, 15.0F, 1e-3F);
    // Lowering the limit cuts the present spin at once, from 15 to 7, without waiting for a step.
    body.SetMaxAngularVelocity(7.0F);
    EXPECT_NEAR(body.AngularVelocity().x, 7.0F, 1e-4F);
}

TEST_F(PhysicsRigidbody, GravityCanBeSwitchedOffAndOn) {
    Rigidbody& body = MakeBall({0.0F, 10.0F, 0.0F}, 1.0F, false);
    for (int step = 0; step < 25; ++step) {
        world.Step();
    }
    // Exact equality is meant here: with gravity off and no velocity, nothing may alter the
    // height, not even by rounding.
    EXPECT_EQ(body.GetTransform().Position().y, 10.0F);
    body.SetUseGravity(true);
    for (int step = 0; step < 25; ++step) {
        world.Step();
    }
    // Half a second of fall, integrated step by step.
    EXPECT_NEAR(body.Velocity().y, -9.81F * 0.5F, 1e-3F);
    // The formula gives the smooth fall. Moving by the speed at the start or end of each step
    // misses it by about half a step at the final speed, 0.5 * 4.905 * 0.02 = 0.049, hence the
    // wide tolerance.
    EXPECT_NEAR(body.GetTransform().Position().y, 10.0F - 0.5F * 9.81F * 0.25F, 0.05F);

    // The body still uses gravity, but the world's is now zero: the fall stops speeding up and
    // keeps the velocity it had.
    world.SetGravity({0.0F, 0.0F, 0.0F});
    const glm::vec3 velocity = body.Velocity();
    world.Step();
    ExpectNear(body.Velocity(), velocity, 1e-5F);
}

TEST_F(PhysicsRigidbody, DragTakesItsShareOfTheVelocityEachStep) {
    Rigidbody& body = MakeBall({0.0F, 0.0F, 0.0F});
    body.SetDrag(5.0F);
    body.SetVelocity({10.0F, 0.0F, 0.0F});
    world.Step();
    // Drag of 5 over 0.02 seconds takes a tenth, so 10 becomes 9.
    EXPECT_NEAR(body.Velocity().x, 10.0F * (1.0F - 5.0F * Step), 1e-3F);
    // A negative drag is stored as 0; the earlier 5 is not kept, unlike a bad mass, which leaves
    // the old one in place.
    body.SetDrag(-3.0F);
    EXPECT_EQ(body.Drag(), 0.0F);
}

TEST_F(PhysicsRigidbody, BadSettingsAreLoggedAndIgnored) {
    Rigidbody& body = MakeBall({0.0F, 0.0F, 0.0F}, 2.0F);
    gravetap::tests::LogCapture capture;
    body.SetMass(0.0F);
    body.SetMass(std::nanf(""));
    // A quaternion of zero length describes no rotation. It is refused on the call, and the step
    // below shows that it was not kept as a pending target.
    body.MoveRotation(glm::quat(0.0F, 0.0F, 0.0F, 0.0F));
    EXPECT_EQ(body.Mass(), 2.0F);
    EXPECT_EQ(capture.LineCount(), 3);
    world.Step();
    EXPECT_EQ(body.Rotation(), glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
}

TEST_F(PhysicsRigidbody, KinematicBodyMovesWhereItIsSentAndPushesOthers) {
    scene.CreateObject("Ground").AddComponent<PlaneCollider>(world);
    SceneObject& pusher = scene.CreateObject("Pusher");
    pusher.GetTransform().SetPosition({-2.0F, 0.5F, 0.0F});
    pusher.AddComponent<BoxCollider>(world, glm::vec3(1.0F));
    auto& kinematic = pusher.AddComponent<Rigidbody>(world);
    kinematic.SetIsKinematic(true);
    SceneObject& zombie = scene.CreateObject("Zombie");
    zombie.GetTransform().SetPosition({0.0F, 0.9F, 0.0F});
    zombie.AddComponent<CapsuleCollider>(world, 0.3F, 1.8F);
    // Frozen rotation keeps the capsule upright while it is shoved, so its width along x stays 0.3
    // on either side.
    zombie.AddComponent<Rigidbody>(world).SetConstraints(RigidbodyConstraints::FreezeRotation);

    kinematic.AddForce({100.0F, 0.0F, 0.0F}, ForceMode::Impulse);
    world.Step();
    EXPECT_EQ(kinematic.Velocity(), glm::vec3(0.0F)) << "forces do not move a kinematic body";
    for (int step = 1; step <= 60; ++step) {
        // MovePosition sets a target that the next step carries out, so each call is paired with a
        // step. Counting from 1 makes the last target -2 + 60 * 0.05 = 1.
        kinematic.MovePosition({-2.0F + 0.05F * static_cast<float>(step), 0.5F, 0.0F});
        world.Step();
    }
    EXPECT_NEAR(pusher.GetTransform().Position().x, 1.0F, 1e-5F) << "the transform follows the moves";
    EXPECT_NEAR(pusher.GetTransform().Position().y, 0.5F, 1e-5F) << "no gravity either";
    // The box's front face ends at 1 + 0.5 and the capsule's radius adds 0.3, so the zombie's
    // centre must be near 1.8 or beyond; 0.05 of overlap is allowed.
    EXPECT_GT(zombie.GetTransform().Position().x, 1.0F + 0.5F + 0.3F - 0.05F) << "pushed ahead of the box";
}

TEST_F(PhysicsRigidbody, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    Rigidbody& body = MakeBall({0.0F, 0.0F, 0.0F});
    body.SetVelocity({1.0F, 0.0F, 0.0F});
    world.Step();
    body.GetTransform().SetPosition({10.0F, 3.0F, 0.0F});
    body.GetTransform().SetEulerAngles({0.0F, 90.0F, 0.0F});
    world.Step();
    // The step starts from the teleported place and adds one step at speed 1. The jump of about 10
    // must not be taken for motion, which is why the velocity is checked next.
    ExpectNear(body.Position(), {10.0F + Step, 3.0F, 0.0F}, 1e-5F);
    ExpectNear(body.Velocity(), {1.0F, 0.0F, 0.0F}, 1e-5F);
    ExpectNear(body.GetTransform().Forward(), {1.0F, 0.0F, 0.0F}, 1e-5F);

    body.SetPosition({-5.0F, 0.0F, 0.0F});
    EXPECT_EQ(body.GetTransform().Position(), glm::vec3(-5.0F, 0.0F, 0.0F)) << "body and transform move together";
    world.Step();
    ExpectNear(body.Position(), {-5.0F + Step, 0.0F, 0.0F}, 1e-5F);
}

TEST_F(PhysicsRigidbody, DynamicBodyTurnedByMoveRotationFacesWhereItWalks) {
    scene.CreateObject("Ground").AddComponent<PlaneCollider>(world);
    SceneObject& zombie = scene.CreateObject("Zombie");
    zombie.GetTransform().SetPosition({0.0F, 0.9F, 0.0F});
    zombie.AddComponent<CapsuleCollider>(world, 0.3F, 1.8F);
    auto& body = zombie.AddComponent<Rigidbody>(world);
    body.SetConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
    const glm::vec3 heading = glm::normalize(glm::vec3(1.0F, 0.0F, 1.0F));
    for (int step = 0; step < 20; ++step) {
        // quatLookAt points the negative z axis along its argument, while Forward here is positive
        // z, so the heading is passed negated. The heading has to be of unit length for this to
        // work.
        body.MoveRotation(glm::quatLookAt(-heading, glm::vec3(0.0F, 1.0F, 0.0F)));
        // The heading has no y part, so each call also wipes the falling speed that gravity added
        // in the step before.
        body.SetVelocity(heading * 2.0F);
        world.Step();
    }
    ExpectNear(zombie.GetTransform().Forward(), heading, 1e-4F);
    EXPECT_NEAR(zombie.GetTransform().Position().y, 0.9F, 0.02F);
}

}  // namespace
