// Collision and trigger events: one contact per landing, none lost while resting or walking, an end
// only after lifting off, enter and exit of trigger volumes of every shape, silence for colliders
// switched off or destroyed, and the order of delivery.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/loop/GameLoop.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"

namespace {

using namespace gravetap::engine;

using Log = std::vector<std::string>;

// Writes what its object hears into the test's log, as "Receiver: event Other".
class EventLog final : public Component {
public:
    // The log is held by reference and shared by several objects, which is what makes the order of
    // events between them visible. It has to outlive the component.
    explicit EventLog(Log& log) : _log(log) {}

    void OnCollisionEnter(const Collision& collision) override {
        Write("collision enter", collision.Object().Name());
        // Kept per receiver, so a test can compare how the two sides of one contact see it.
        lastNormal = collision.normal;
        lastPoint = collision.point;
    }
    void OnCollisionExit(const Collision& collision) override { Write("collision exit", collision.Object().Name()); }
    void OnTriggerEnter(Collider& other) override { Write("trigger enter", other.Owner().Name()); }
    void OnTriggerExit(Collider& other) override { Write("trigger exit", other.Owner().Name()); }

    glm::vec3 lastNormal{0.0F};
    glm::vec3 lastPoint{0.0F};

private:
    void Write(std::string_view what, const std::string& other) {
        // Tests compare whole logs for equality, so the wording and the spaces here are part of
        // what they expect, for example "Ground: collision enter Zombie".
        _log.push_back(fmt::format("{}: {} {}", Owner().Name(), what, other));
    }

    Log& _log;
};

// Matches any part of a line, so "exit" counts collision and trigger exits alike. One contact
// between two listening objects gives two lines, one from each side.
std::size_t CountContaining(const Log& log, std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(log.begin(), log.end(), [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

// Ground and zombie-like capsules: radius 0.3, height 1.8, upright, resting at y 0.9.
struct Battlefield {
    // The order of these members matters: they are destroyed in reverse, so the scene with its
    // colliders and bodies goes first, then the world, and last the log that the components write
    // to.
    Log log;
    PhysicsWorld world;
    Scene scene;

    // The ground has no Rigidbody and is therefore static. Tests create it before the zombies,
    // which puts its line ahead of theirs in each pair of events.
    SceneObject& MakeGround() {
        SceneObject& ground = scene.CreateObject("Ground");
        ground.SetTag(std::string(GroundTag));
        ground.SetLayer(GroundLayer);
        ground.AddComponent<PlaneCollider>(world);
        ground.AddComponent<EventLog>(log);
        return ground;
    }

    SceneObject& MakeZombie(const std::string& name, const glm::vec3& position) {
        SceneObject& zombie = scene.CreateObject(name);
        zombie.GetTransform().SetPosition(position);
        AddZombieBody(zombie);
        return zombie;
    }

    // Separate from MakeZombie so that a test can create its objects in one order and add their
    // colliders and bodies in another.
    void AddZombieBody(SceneObject& zombie) {
        zombie.SetLayer(ZombieLayer);
        zombie.AddComponent<CapsuleCollider>(world, 0.3F, 1.8F);
        // Freezing x and z keeps the capsule from toppling while leaving it free to turn about the
        // vertical axis.
        zombie.AddComponent<Rigidbody>(world).SetConstraints(RigidbodyConstraints::FreezeRotationX |
                                                             RigidbodyConstraints::FreezeRotationZ);
        zombie.AddComponent<EventLog>(log);
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            // Steps the world directly, without a game loop, so the scene's update hooks do not
            // run in these tests.
            world.Step();
        }
    }

    /// Steps until something is logged; the number of steps it took, or -1.
    int StepsUntilLogged(int limit) {
        // Callers start with an empty log. If old lines were left in it, this would return 1 after
        // the first step whatever happened in it.
        for (int step = 1; step <= limit; ++step) {
            world.Step();
            if (!log.empty()) {
                return step;
            }
        }
        return -1;
    }
};

TEST(PhysicsContacts, FallingBodyBeginsOneContactAndLiftingItOffEndsIt) {
    Battlefield field;
    SceneObject& ground = field.MakeGround();
    SceneObject& zombie = field.MakeZombie("Zombie", {0.0F, 3.0F, 0.0F});

    // 2.1 m of free fall take about 0.65 s, some 33 steps.
    const int landing = field.StepsUntilLogged(100);
    // The lower limit catches a contact reported while the zombie is still well above the ground;
    // the upper one is the step limit itself, since running out returns -1.
    EXPECT_GT(landing, 25);
    ASSERT_EQ(field.log, (Log{"Ground: collision enter Zombie", "Zombie: collision enter Ground"}));
    EXPECT_NEAR(zombie.GetTransform().Position().y, 0.9F, 0.15F);
    const auto& zombieLog = *zombie.GetComponent<EventLog>();
    const auto& groundLog = *ground.GetComponent<EventLog>();
    // Each receiver gets the normal pointing towards itself, so the two sides see opposite signs.
    EXPECT_GT(zombieLog.lastNormal.y, 0.99F) << "the normal points from the ground to the zombie";
    EXPECT_LT(groundLog.lastNormal.y, -0.99F);
    EXPECT_NEAR(zombieLog.lastPoint.y, 0.0F, 0.1F);

    field.log.clear();
    field.Steps(250);
    EXPECT_TRUE(field.log.empty()) << "resting for five seconds neither ends nor restarts the contact";

    // Moving the object lifts the body off at once. From here the tracker counts steps without
    // contact: one fewer than EndDelaySteps must stay silent, and the next one reports the end to
    // both sides.
    zombie.GetTransform().SetPosition({0.0F, 5.0F, 0.0F});
    field.Steps(ContactTracker::EndDelaySteps - 1);
    EXPECT_TRUE(field.log.empty()) << "the end waits out the tolerance";
    field.Steps(1);
    EXPECT_EQ(field.log, (Log{"Ground: collision exit Zombie", "Zombie: collision exit Ground"}));
}

TEST(PhysicsContacts, WalkingBodiesStayInContactWithTheGround) {
    Battlefield field;
    field.MakeGround();
    struct Walker {
        float speed;
        SceneObject* object;
    };
    std::vector<Walker> walkers;
    for (const float speed : {0.5F, 1.5F, 3.0F, 6.0F}) {
        // Lanes at z 0, 3, 6 and 9 keep the walkers from touching each other, so the ground is the
        // only thing they can meet.
        const float lane = 3.0F * static_cast<float>(walkers.size());
        walkers.push_back({speed, &field.MakeZombie(fmt::format("Walker{}", speed), {0.0F, 0.9F, lane})});
    }
    // As the game walks them: every step, straight at a point on the ground far ahead, facing it.
    for (int step = 0; step < 500; ++step) {
        for (const Walker& walker : walkers) {
            auto& body = *walker.object->GetComponent<Rigidbody>();
            // The target lies at height 0 while the body's centre is at about 0.9, so the
            // direction slopes slightly down and presses the walker onto the ground. The fastest
            // one covers at most 60 m, so the target stays ahead of it.
            const glm::vec3 target(100.0F, 0.0F, body.Position().z);
            const glm::vec3 direction = glm::normalize(target - body.Position());
            // quatLookAt turns the negative z axis towards its argument. Passing the opposite
            // direction makes the positive z axis face the way the walker goes.
            body.MoveRotation(glm::quatLookAt(-direction, glm::vec3(0.0F, 1.0F, 0.0F)));
            body.SetVelocity(direction * walker.speed);
        }
        field.world.Step();
    }
    // One landing per walker, heard by both sides: four walkers give 8 lines. A contact that broke
    // and began again would add more.
    EXPECT_EQ(CountContaining(field.log, "collision enter"), 2 * walkers.size());
    EXPECT_EQ(CountContaining(field.log, "exit"), 0U);
    for (const Walker& walker : walkers) {
        // Ground friction takes a little of each step's velocity.
        const float walked = walker.object->GetTransform().Position().x;
        // 500 steps of 0.02 s are 10 s, so the walker at 1.5 m/s has to end between 12.75 and 15
        // m.
        EXPECT_GT(walked, walker.speed * 10.0F * 0.85F) << walker.object->Name();
        EXPECT_LE(walked, walker.speed * 10.0F) << walker.object->Name();
    }
}

TEST(PhysicsContacts, ShortLossOfContactIsBridged) {
    // A walking zombie that loses its ground for a single step would take off.
    ASSERT_GE(ContactTracker::EndDelaySteps, 2);
    // Held 5 cm up (beyond Bullet's own 2 cm contact tolerance) for some steps, then put back.
    for (int stepsUp = 1; stepsUp <= ContactTracker::EndDelaySteps + 1; ++stepsUp) {
        SCOPED_TRACE(stepsUp);
        Battlefield field;
        field.MakeGround();
        SceneObject& zombie = field.MakeZombie("Zombie", {0.0F, 0.9F, 0.0F});
        field.Steps(5);
        field.log.clear();
        for (int step = 0; step < stepsUp; ++step) {
            // Set again before each step, because gravity would otherwise pull the zombie back
            // towards the ground during the gap.
            zombie.GetTransform().SetPosition({0.0F, 0.95F, 0.0F});
            field.world.Step();
        }
        zombie.GetTransform().SetPosition({0.0F, 0.9F, 0.0F});
        field.Steps(5);
        // The comparison is strict: a gap of exactly EndDelaySteps already ends the contact.
        // Putting the zombie back then counts as a new landing, so the enter lines follow the exit
        // lines.
        if (stepsUp < ContactTracker::EndDelaySteps) {
            EXPECT_TRUE(field.log.empty());
        } else {
            EXPECT_EQ(field.log, (Log{"Ground: collision exit Zombie", "Zombie: collision exit Ground",
                                      "Ground: collision enter Zombie", "Zombie: collision enter Ground"}));
        }
    }
}

TEST(PhysicsContacts, BodyPushedAgainstAWallKeepsBothContacts) {
    Battlefield field;
    field.MakeGround();
    SceneObject& wall = field.scene.CreateObject("Wall");
    wall.GetTransform().SetPosition({2.0F, 1.0F, 0.0F});
    // The box is 1 m thick around x 2, so its near face is at 1.5. A capsule of radius 0.3 is
    // stopped with its centre at 1.2.
    wall.AddComponent<BoxCollider>(field.world, glm::vec3(1.0F, 2.0F, 10.0F));
    SceneObject& zombie = field.MakeZombie("Zombie", {0.0F, 0.9F, 0.0F});
    auto& body = *zombie.GetComponent<Rigidbody>();
    for (int step = 0; step < 300; ++step) {
        // Set anew each step, because the wall takes the speed away. The 1.2 m to the wall take
        // about 30 steps, and the remaining 270 push against it.
        body.SetVelocity({2.0F, 0.0F, 0.0F});
        field.world.Step();
    }
    // The wall carries no EventLog, so its contact gives one line instead of two.
    EXPECT_EQ(field.log, (Log{"Ground: collision enter Zombie", "Zombie: collision enter Ground", "Zombie: collision enter Wall"}));
    EXPECT_NEAR(zombie.GetTransform().Position().x, 1.5F - 0.3F, 0.05F) << "held by the wall";
}

TEST(PhysicsContacts, SwitchingOffOrDestroyingReportsNoEnd) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing and
        // get all they need as arguments.
        void (*switchOff)(Battlefield& field, SceneObject& zombie);
    };
    const Case cases[] = {
        {"collider switched off", [](Battlefield&, SceneObject& zombie) { zombie.GetComponent<Collider>()->SetEnabled(false); }},
        {"body switched off", [](Battlefield&, SceneObject& zombie) { zombie.GetComponent<Rigidbody>()->SetEnabled(false); }},
        {"object deactivated", [](Battlefield&, SceneObject& zombie) { zombie.SetActive(false); }},
        {"object destroyed",
         [](Battlefield& field, SceneObject& zombie) {
             // Destroy only marks the object; FlushDestroyed carries the removal out, so both are
             // needed before the next step.
             field.scene.Destroy(zombie);
             field.scene.FlushDestroyed();
         }},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Battlefield field;
        field.MakeGround();
        SceneObject& zombie = field.MakeZombie("Zombie", {0.0F, 0.9F, 0.0F});
        field.Steps(2);
        ASSERT_EQ(CountContaining(field.log, "collision enter"), 2U);
        field.log.clear();

        testCase.switchOff(field, zombie);
        // Twice the tolerance, so an end that was merely delayed would show up in the log as well.
        field.Steps(2 * ContactTracker::EndDelaySteps);
        EXPECT_TRUE(field.log.empty());
        // Silence alone is not enough: the tracker must also have forgotten the pair, or it would
        // go on remembering a collider that is switched off or gone.
        EXPECT_EQ(field.world.TouchingPairCount(), 0U);
    }
}

TEST(PhysicsContacts, ColliderSwitchedOnAgainBeginsANewContact) {
    Battlefield field;
    field.MakeGround();
    SceneObject& zombie = field.MakeZombie("Zombie", {0.0F, 0.9F, 0.0F});
    field.Steps(2);
    auto& collider = *zombie.GetComponent<Collider>();
    collider.SetEnabled(false);
    // A single step is shorter than the tolerance, so the contact has not run out by itself. The
    // new enter events can come only from the pair being dropped when the collider was switched
    // off.
    field.Steps(1);
    field.log.clear();

    collider.SetEnabled(true);
    field.Steps(2);
    EXPECT_EQ(field.log, (Log{"Ground: collision enter Zombie", "Zombie: collision enter Ground"}));
}

TEST(PhysicsContacts, LayerTableKeepsLayersApart) {
    for (const bool zombiesCollide : {true, false}) {
        SCOPED_TRACE(zombiesCollide);
        Battlefield field;
        field.world.SetLayersCollide(ZombieLayer, ZombieLayer, zombiesCollide);
        EXPECT_EQ(field.world.LayersCollide(ZombieLayer, ZombieLayer), zombiesCollide);
        SceneObject& left = field.MakeZombie("Left", {-1.0F, 1.0F, 0.0F});
        SceneObject& right = field.MakeZombie("Right", {1.0F, 1.0F, 0.0F});
        for (SceneObject* zombie : {&left, &right}) {
            // There is no ground in this field, so without this both would fall while they
            // approach each other.
            zombie->GetComponent<Rigidbody>()->SetUseGravity(false);
        }
        left.GetComponent<Rigidbody>()->SetVelocity({2.0F, 0.0F, 0.0F});
        right.GetComponent<Rigidbody>()->SetVelocity({-2.0F, 0.0F, 0.0F});
        // 50 steps are 1 s, in which each would cover 2 m. If nothing stops them, Left ends near x
        // 1 and Right near x -1, so their order along x tells whether they collided.
        field.Steps(50);
        EXPECT_EQ(CountContaining(field.log, "collision enter"), zombiesCollide ? 2U : 0U);
        EXPECT_EQ(left.GetTransform().Position().x < right.GetTransform().Position().x, zombiesCollide)
            << "apart, they walk through each other";
    }
}

// Remembers which of its object's colliders the other side touched.
class TouchedPart final : public Component {
public:
    // The collider in the event belongs to the other object: this component sits on the platform
    // and receives the boss's box.
    void OnCollisionEnter(const Collision& collision) override { part = collision.collider; }
    // Stays null until the first contact, which the test's loop uses as its stop condition.
    Collider* part = nullptr;
};

TEST(PhysicsContacts, ContactNamesThePartOfABodyThatTouched) {
    Battlefield field;
    SceneObject& platform = field.scene.CreateObject("Platform");
    platform.GetTransform().SetPosition({2.0F, -0.5F, 0.0F});
    // A 1 m cube centred at y -0.5 has its top at y 0 and spans x 1.5 to 2.5. It lies under the
    // boss's box only; there is nothing below the ball.
    platform.AddComponent<BoxCollider>(field.world, glm::vec3(1.0F));
    auto& touched = platform.AddComponent<TouchedPart>();
    // A body of two parts: a ball at its centre and, two metres aside and a little lower, a box.
    SceneObject& boss = field.scene.CreateObject("Boss");
    boss.GetTransform().SetPosition({0.0F, 1.0F, 0.0F});
    boss.AddComponent<SphereCollider>(field.world, 0.5F);
    auto& foot = boss.AddComponent<BoxCollider>(field.world, glm::vec3(0.5F));
    foot.SetCenter({2.0F, -0.3F, 0.0F});
    // The body will be held up two metres to the side of its ball. With rotation left free it
    // would tip over instead of standing.
    boss.AddComponent<Rigidbody>(field.world).SetConstraints(RigidbodyConstraints::FreezeRotation);

    for (int step = 0; step < 100 && touched.part == nullptr; ++step) {
        field.world.Step();
    }
    EXPECT_EQ(touched.part, &foot);
    // The box hangs 0.3 below the object's origin and reaches another 0.25 down, so the origin
    // rests at 0.55 once the box stands on the platform at y 0.
    EXPECT_NEAR(boss.GetTransform().Position().y, 0.3F + 0.25F, 0.03F) << "standing on its box part";
}

// Destroys another object when its own object's first contact arrives.
class DestroyOnContact final : public Component {
public:
    explicit DestroyOnContact(SceneObject& victim) : _victim(victim) {}
    // Runs while the step's events are still being delivered. The victim is only marked here and
    // stays in the scene until FlushDestroyed, so the reference remains valid.
    void OnCollisionEnter(const Collision& /*collision*/) override { Owner().GetScene().Destroy(_victim); }

private:
    SceneObject& _victim;
};

TEST(PhysicsContacts, ObjectDestroyedByAnEarlierHandlerGetsNoEvent) {
    Battlefield field;
    field.MakeGround();
    SceneObject& first = field.MakeZombie("First", {0.0F, 2.0F, 0.0F});
    // Same height as the first, so both land in one step and their events wait in the same
    // delivery; 3 m apart, so they do not touch each other.
    SceneObject& second = field.MakeZombie("Second", {3.0F, 2.0F, 0.0F});
    // Added after the zombie's EventLog, and the expected log still holds the first zombie's own
    // line.
    first.AddComponent<DestroyOnContact>(second);

    ASSERT_GT(field.StepsUntilLogged(100), 0);
    EXPECT_EQ(field.log, (Log{"Ground: collision enter First", "First: collision enter Ground"}))
        << "both landed in the same step; the second's events were dropped once it was destroyed";
    field.scene.FlushDestroyed();
    field.Steps(10);
    // The ground has a collider but no Rigidbody and is not counted, so the one body left is the
    // first zombie's.
    EXPECT_EQ(field.world.BodyCount(), 1U);
}

TEST(PhysicsContacts, EventsFollowInstanceIdsNotCreationOfColliders) {
    Battlefield field;
    field.MakeGround();
    // Objects in id order, placed out of order, their bodies added in reverse: neither place nor
    // collider order may decide the order of the events.
    std::vector<SceneObject*> zombies;
    const float places[] = {6.0F, -3.0F, 0.0F, 9.0F};
    for (int i = 0; i < 4; ++i) {
        zombies.push_back(&field.scene.CreateObject(fmt::format("Z{}", i + 1)));
        // All four start at the same height and land in the same step, so that one delivery has to
        // sort every pair.
        zombies.back()->GetTransform().SetPosition({places[i], 2.0F, 0.0F});
    }
    // Walks backwards, so Z4's collider enters the world first and Z1's last, the opposite of the
    // id order.
    for (auto it = zombies.rbegin(); it != zombies.rend(); ++it) {
        field.AddZombieBody(**it);
    }

    ASSERT_GT(field.StepsUntilLogged(100), 0);
    // Pairs are ordered by the ids of their objects, and within a pair the lower id hears first.
    // The ground was created first, so it leads every pair.
    EXPECT_EQ(field.log, (Log{"Ground: collision enter Z1", "Z1: collision enter Ground", "Ground: collision enter Z2",
                              "Z2: collision enter Ground", "Ground: collision enter Z3", "Z3: collision enter Ground",
                              "Ground: collision enter Z4", "Z4: collision enter Ground"}));
}

TEST(PhysicsContacts, ComponentsOutlivingTheirWorldDoNothing) {
    Log log;
    Scene scene;
    // Held by pointer so that it can be destroyed before the scene, the reverse of what happens in
    // Battlefield.
    auto world = std::make_unique<PhysicsWorld>();
    scene.CreateObject("Ground").AddComponent<PlaneCollider>(*world);
    SceneObject& zombie = scene.CreateObject("Zombie");
    zombie.GetTransform().SetPosition({0.0F, 0.9F, 0.0F});
    auto& collider = zombie.AddComponent<CapsuleCollider>(*world, 0.3F, 1.8F);
    auto& body = zombie.AddComponent<Rigidbody>(*world);
    zombie.AddComponent<EventLog>(log);
    world->Step();
    // The ground has no EventLog here, so the landing leaves just the zombie's line.
    ASSERT_EQ(log.size(), 1U);

    // The components stay behind in the scene with their world gone. Each call that follows would
    // normally reach into it and has to become harmless, including switching the object off and
    // on, which would otherwise take the parts out of the world and add them again.
    world.reset();
    EXPECT_FALSE(collider.IsInWorld());
    EXPECT_FALSE(body.IsInWorld());
    collider.SetEnabled(false);
    collider.SetRadius(0.5F);
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    body.AddForce({1.0F, 0.0F, 0.0F}, ForceMode::Impulse);
    zombie.SetActive(false);
    zombie.SetActive(true);
    scene.Destroy(zombie);
    scene.FlushDestroyed();
    // Still the single landing: neither the end of the world nor the later switching reports an
    // exit.
    EXPECT_EQ(log.size(), 1U);
}

// Walks on in every physics step and notes the order of its step and its contacts.
class StepRecorder final : public Component {
public:
    // The component signs up for FixedUpdate itself, so adding it to an object is enough.
    explicit StepRecorder(Log& log) : _log(log) { ReceiveFixedUpdate(true); }

    void FixedUpdate() override {
        _log.push_back("fixed update");
        // Needs a Rigidbody on the same object; the result of GetComponent is used without a
        // check.
        Owner().GetComponent<Rigidbody>()->SetVelocity({1.0F, 0.0F, 0.0F});
    }
    void OnCollisionEnter(const Collision& collision) override { _log.push_back("enter " + collision.Object().Name()); }

private:
    Log& _log;
};

TEST(PhysicsContacts, LoopDeliversContactsAfterThePhysicsStepHooks) {
    Log log;
    PhysicsWorld world;
    Scene scene;
    GameLoop loop(scene);
    // From here the loop steps the world, so this test does not call Step itself.
    loop.AddFixedStepSystem(world);
    scene.CreateObject("Ground").AddComponent<PlaneCollider>(world);
    SceneObject& zombie = scene.CreateObject("Zombie");
    zombie.GetTransform().SetPosition({0.0F, 0.9F, 0.0F});
    zombie.AddComponent<CapsuleCollider>(world, 0.3F, 1.8F);
    zombie.AddComponent<Rigidbody>(world);
    zombie.AddComponent<StepRecorder>(log);

    // A frame lasting exactly one fixed step runs one FixedUpdate and one physics step, which
    // gives one line from the hook and one from the contact.
    loop.RunFrame(GameTime::FixedDeltaTime);
    EXPECT_EQ(log, (Log{"fixed update", "enter Ground"}));
    // 1 m/s for one step, less what ground friction takes in it.
    EXPECT_GT(zombie.GetTransform().Position().x, 0.018F) << "the velocity set in the hook moved it in that step";
    EXPECT_LE(zombie.GetTransform().Position().x, 0.02F);
    loop.RunFrame(GameTime::FixedDeltaTime);
    // The second frame adds only its fixed update; the contact goes on and is not reported again.
    EXPECT_EQ(log.size(), 3U);
}

// ---- triggers ---------------------------------------------------------------------------------

SceneObject& MakeArea(Battlefield& field, const glm::vec3& position, const glm::vec3& size) {
    SceneObject& area = field.scene.CreateObject("Area");
    area.GetTransform().SetPosition(position);
    // No Rigidbody is added, so the volume is static. The position is its centre and size holds
    // full edge lengths: a size of 2 reaches 1 to each side.
    area.AddComponent<BoxCollider>(field.world, size).SetIsTrigger(true);
    area.AddComponent<EventLog>(field.log);
    return area;
}

SceneObject& MakeFloatingZombie(Battlefield& field, const glm::vec3& position) {
    SceneObject& zombie = field.MakeZombie("Zombie", position);
    // Without gravity the body stays at the height where it was placed, so a volume high above the
    // ground can hold it for as long as a test needs.
    zombie.GetComponent<Rigidbody>()->SetUseGravity(false);
    return zombie;
}

TEST(PhysicsTriggers, BodyCrossingAVolumeEntersOnceAndLeavesOnce) {
    Battlefield field;
    field.MakeGround();
    // The volume reaches into the ground: a static trigger and a static collider never pair.
    MakeArea(field, {0.0F, 0.0F, 0.0F}, {2.0F, 4.0F, 2.0F});
    SceneObject& zombie = MakeFloatingZombie(field, {-3.0F, 1.0F, 0.0F});
    // 2 m/s is 0.04 m per step. The capsule's front touches the volume's side at x -1 when its
    // centre is at -1.3, which is 1.7 m or about 43 steps away.
    zombie.GetComponent<Rigidbody>()->SetVelocity({2.0F, 0.0F, 0.0F});

    ASSERT_GT(field.StepsUntilLogged(100), 0);
    EXPECT_EQ(field.log, (Log{"Area: trigger enter Zombie", "Zombie: trigger enter Area"}));
    // Found from the pose the step started with, when its front had just passed the volume's side;
    // the step then moved it on by 0.04.
    const float enteredAt = zombie.GetTransform().Position().x;
    // When the overlap is found, the centre is between -1.3 and -1.26. Adding the step's own 0.04
    // gives -1.26 to -1.22, with a millimetre to spare at the upper end.
    EXPECT_GE(enteredAt, -1.3F + 0.04F);
    EXPECT_LE(enteredAt, -1.3F + 0.081F);

    field.log.clear();
    ASSERT_GT(field.StepsUntilLogged(200), 0);
    EXPECT_EQ(field.log, (Log{"Area: trigger exit Zombie", "Zombie: trigger exit Area"}));
    const float leftAt = zombie.GetTransform().Position().x;
    // The capsule's back leaves the far side when its centre passes 1.3. The exit is reported only
    // after EndDelaySteps steps without overlap, at 0.04 m each; the window is one step wide
    // either way.
    EXPECT_GE(leftAt, 1.3F + 0.04F * (ContactTracker::EndDelaySteps - 1));
    EXPECT_LE(leftAt, 1.3F + 0.04F * (ContactTracker::EndDelaySteps + 1));
    // Moving on for another second must not bring a second exit or a new enter.
    field.Steps(50);
    EXPECT_EQ(field.log.size(), 2U);
}

TEST(PhysicsTriggers, SwitchingOffInsideAVolumeReportsNoExit) {
    struct Case {
        const char* name;
        // Also gets the volume, because an exit must stay silent whichever of the two sides is
        // switched off.
        void (*switchOff)(Battlefield& field, SceneObject& zombie, SceneObject& area);
    };
    const Case cases[] = {
        {"body's collider switched off",
         [](Battlefield&, SceneObject& zombie, SceneObject&) { zombie.GetComponent<Collider>()->SetEnabled(false); }},
        {"volume switched off", [](Battlefield&, SceneObject&, SceneObject& area) { area.GetComponent<Collider>()->SetEnabled(false); }},
        {"body's object deactivated", [](Battlefield&, SceneObject& zombie, SceneObject&) { zombie.SetActive(false); }},
        {"volume destroyed",
         [](Battlefield& field, SceneObject&, SceneObject& area) {
             field.scene.Destroy(area);
             field.scene.FlushDestroyed();
         }},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Battlefield field;
        SceneObject& area = MakeArea(field, {0.0F, 1.0F, 0.0F}, {2.0F, 2.0F, 2.0F});
        // Placed at the volume's centre, so they overlap from the first step. The body does not
        // move, so switching something off is the only way the overlap can end.
        SceneObject& zombie = MakeFloatingZombie(field, {0.0F, 1.0F, 0.0F});
        field.Steps(1);
        ASSERT_EQ(CountContaining(field.log, "trigger enter"), 2U);
        field.log.clear();

        testCase.switchOff(field, zombie, area);
        // Long enough for an exit that was only held back by the tolerance to appear.
        field.Steps(2 * ContactTracker::EndDelaySteps);
        EXPECT_TRUE(field.log.empty());
    }
}

TEST(PhysicsTriggers, VolumeRidingAProjectileFliesThroughBodiesAndMeetsTheGround) {
    Battlefield field;
    field.MakeGround();
    SceneObject& zombie = field.MakeZombie("Zombie", {0.0F, 0.9F, 0.0F});
    SceneObject& projectile = field.scene.CreateObject("Projectile");
    projectile.GetTransform().SetPosition({-2.0F, 1.2F, 0.0F});
    // The projectile has no collider of its own. Its body takes its shape from the sensor below it
    // in the hierarchy, which is why both objects hear the sensor's events.
    auto& body = projectile.AddComponent<Rigidbody>(field.world);
    projectile.AddComponent<EventLog>(field.log);
    SceneObject& sensor = field.scene.CreateObject("Sensor", &projectile.GetTransform());
    sensor.AddComponent<SphereCollider>(field.world, 0.2F).SetIsTrigger(true);
    sensor.AddComponent<EventLog>(field.log);
    // Lets the zombie land, so that its contact with the ground is logged now and cleared before
    // the throw.
    field.Steps(5);
    field.log.clear();
    const float zombieX = zombie.GetTransform().Position().x;

    // A ballistic throw: over the zombie's middle at x 0, down on the ground near x 2.2.
    body.SetVelocity({0.0F, 0.0F, 0.0F});
    projectile.GetTransform().SetPosition({-2.0F, 1.2F, 0.0F});
    // The throw starts at 6 m/s forward and 2 m/s up. The sphere touches down when its centre has
    // dropped 1 m, from 1.2 to its radius of 0.2, after about 0.7 s: -2 + 6 * 0.7 = 2.2. That is
    // some 35 of the 60 steps allowed.
    body.AddForce({6.0F, 2.0F, 0.0F}, ForceMode::Impulse);
    for (int step = 0; step < 60 && CountContaining(field.log, "enter Ground") == 0; ++step) {
        field.world.Step();
    }

    // Three lines for each event: the other object hears the sensor, while the sensor and the
    // projectile that carries it both hear the other object. The exit from the zombie comes before
    // the ground is reached, so the two visits do not mix.
    EXPECT_EQ(field.log, (Log{"Zombie: trigger enter Sensor", "Sensor: trigger enter Zombie", "Projectile: trigger enter Zombie",
                              "Zombie: trigger exit Sensor", "Sensor: trigger exit Zombie", "Projectile: trigger exit Zombie",
                              "Ground: trigger enter Sensor", "Sensor: trigger enter Ground", "Projectile: trigger enter Ground"}));
    EXPECT_NEAR(projectile.GetTransform().Position().x, 2.2F, 0.15F);
    EXPECT_NEAR(zombie.GetTransform().Position().x, zombieX, 1e-4F) << "a trigger pushes nothing";
}

TEST(PhysicsTriggers, VolumeGrowingWithItsObjectReachesABody) {
    Battlefield field;
    SceneObject& puddle = field.scene.CreateObject("Puddle");
    // Starting at scale 0 also checks that a collider without any extent can be added and stepped.
    puddle.GetTransform().SetLocalScale(glm::vec3(0.0F));
    puddle.AddComponent<SphereCollider>(field.world, 1.0F).SetIsTrigger(true);
    puddle.AddComponent<EventLog>(field.log);
    MakeFloatingZombie(field, {0.8F, 0.0F, 0.0F});

    // The capsule's side is 0.5 from the puddle's centre.
    for (const float scale : {0.0F, 0.2F, 0.45F}) {
        // Only the object's scale changes, not the collider, so the world has to pick up the new
        // size by itself. The largest radius here is 1 * 0.45, still short of the capsule.
        puddle.GetTransform().SetLocalScale(glm::vec3(scale));
        field.Steps(2);
    }
    EXPECT_TRUE(field.log.empty());
    // The radius is now 0.55 and reaches past the capsule's side at 0.5, so a single step is
    // enough to report the overlap.
    puddle.GetTransform().SetLocalScale(glm::vec3(0.55F));
    field.Steps(1);
    EXPECT_EQ(field.log, (Log{"Puddle: trigger enter Zombie", "Zombie: trigger enter Puddle"}));
    // Shrinking to 0.3 ends the overlap although neither object moves, and the exit waits out the
    // usual tolerance. Two enter and two exit lines make 4.
    puddle.GetTransform().SetLocalScale(glm::vec3(0.3F));
    field.Steps(ContactTracker::EndDelaySteps);
    EXPECT_EQ(field.log.size(), 4U);
    EXPECT_EQ(field.log.back(), "Zombie: trigger exit Puddle");
}

enum class Shape { Box, Sphere, Capsule };

// A unit box, a sphere of radius 0.5, or an upright capsule of radius 0.5 and height 2.
Collider& AddShape(SceneObject& object, PhysicsWorld& world, Shape shape) {
    switch (shape) {
    case Shape::Box:
        return object.AddComponent<BoxCollider>(world, glm::vec3(1.0F));
    case Shape::Sphere:
        return object.AddComponent<SphereCollider>(world, 0.5F);
    // Leaves the switch for the return at the end, so the function has a result on every path.
    case Shape::Capsule:
        break;
    }
    return object.AddComponent<CapsuleCollider>(world, 0.5F, 2.0F);
}

TEST(PhysicsTriggers, VolumesOfEveryShapeOverlapExactly) {
    struct Case {
        const char* name;
        Shape volume;
        float volumeYaw;
        Shape body;
        // Where the body stands relative to the volume, which stays at the origin. The yaw angles
        // are in degrees about the vertical axis.
        glm::vec3 position;
        float bodyYaw;
        bool overlaps;
    };
    // Half the edge of the unit box and also the radius of the round shapes, so faces and sides
    // meet at a distance of 1.0. At the box's edge the capsule is offset along x and z: 0.32 each
    // is 0.45 away and touches, 0.38 each is 0.54 away and does not, although their bounding boxes
    // still overlap.
    const float side = 0.5F;
    // Half the diagonal of a unit square, the root of 0.5. A box turned by 45 degrees reaches this
    // far along x, so its corner meets a straight face at 0.5 + 0.7071.
    const float halfDiagonal = 0.7071F;
    // Boxes have edges rounded by Bullet's 0.04 m margin, so their corner cases keep 0.03 m apart.
    const Case cases[] = {
        {"sphere on a box's face", Shape::Box, 0, Shape::Sphere, {1.0F - 0.01F, 0, 0}, 0, true},
        {"sphere off a box's face", Shape::Box, 0, Shape::Sphere, {1.0F + 0.01F, 0, 0}, 0, false},
        {"capsule on a box's face", Shape::Box, 0, Shape::Capsule, {1.0F - 0.01F, 0, 0}, 0, true},
        {"capsule off a box's face", Shape::Box, 0, Shape::Capsule, {1.0F + 0.01F, 0, 0}, 0, false},
        {"capsule at a box's edge", Shape::Box, 0, Shape::Capsule, {side + 0.32F, 0, side + 0.32F}, 0, true},
        {"capsule beside a box's edge, inside its bounds", Shape::Box, 0, Shape::Capsule, {side + 0.38F, 0, side + 0.38F}, 0, false},
        {"capsule touching a sphere", Shape::Sphere, 0, Shape::Capsule, {1.0F - 0.01F, 0.3F, 0}, 0, true},
        {"capsule beside a sphere", Shape::Sphere, 0, Shape::Capsule, {1.0F + 0.01F, 0.3F, 0}, 0, false},
        {"capsules side by side, touching", Shape::Capsule, 0, Shape::Capsule, {1.0F - 0.01F, 0.5F, 0}, 0, true},
        {"capsules side by side, apart", Shape::Capsule, 0, Shape::Capsule, {1.0F + 0.01F, 0.5F, 0}, 0, false},
        {"spheres on a diagonal, touching", Shape::Sphere, 0, Shape::Sphere, glm::vec3(0.99F / 1.7320508F), 0, true},
        {"spheres on a diagonal, apart", Shape::Sphere, 0, Shape::Sphere, glm::vec3(1.01F / 1.7320508F), 0, false},
        {"box corner into a box's face", Shape::Box, 0, Shape::Box, {side + halfDiagonal - 0.03F, 0, 0}, 45, true},
        {"box corner short of a box's face", Shape::Box, 0, Shape::Box, {side + halfDiagonal + 0.03F, 0, 0}, 45, false},
        {"box on a capsule's side", Shape::Capsule, 0, Shape::Box, {1.0F - 0.01F, 0, 0}, 0, true},
        {"box off a capsule's side", Shape::Capsule, 0, Shape::Box, {1.0F + 0.01F, 0, 0}, 0, false},
        {"sphere at a turned box's edge", Shape::Box, 45, Shape::Sphere, {halfDiagonal + side - 0.03F, 0, 0}, 0, true},
        {"sphere beside a turned box's edge", Shape::Box, 45, Shape::Sphere, {halfDiagonal + side + 0.03F, 0, 0}, 0, false},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        Battlefield field;
        SceneObject& volume = field.scene.CreateObject("Volume");
        volume.GetTransform().SetEulerAngles({0.0F, testCase.volumeYaw, 0.0F});
        // Only the volume is a trigger; the other shape is an ordinary collider on a moving body,
        // since two static colliders would not be paired.
        AddShape(volume, field.world, testCase.volume).SetIsTrigger(true);
        volume.AddComponent<EventLog>(field.log);
        SceneObject& body = field.scene.CreateObject("Body");
        body.GetTransform().SetPosition(testCase.position);
        body.GetTransform().SetEulerAngles({0.0F, testCase.bodyYaw, 0.0F});
        AddShape(body, field.world, testCase.body);
        // Many cases leave just 1 cm between touching and apart, so the body must not drift under
        // gravity during the steps.
        body.AddComponent<Rigidbody>(field.world).SetUseGravity(false);

        field.Steps(2);
        // Looks at the volume's side only, so an overlap counts as 1 rather than 2. A missing
        // overlap must leave no such line at all.
        EXPECT_EQ(CountContaining(field.log, "Volume: trigger enter Body"), testCase.overlaps ? 1U : 0U);
    }
}

// ---- steady state -------------------------------------------------------------------------------

}  // namespace
