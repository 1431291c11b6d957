// Transform: world and local conversions through a scaled, rotated parent, the cached world matrix
// following changes of any ancestor, reparenting both ways, sibling order, LookAt and detaching.
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/math/Rotation.h"
#include "engine/scene/Scene.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"

namespace gravetap::engine {
namespace {

// Checks a scene graph's transforms against hand-worked numbers. The tests share one small scene,
// rebuilt for each of them: a moved, turned and doubled parent with one child at its origin, so a
// wrong order of scale, turn and move shows up in the results. They set values on one side of the
// hierarchy, local or world, and read them back on the other, then change ancestors, parents,
// sibling order or lifetime and read again. Order matters throughout, since a later expectation
// often builds on the state an earlier step left.
constexpr float Tolerance = 1e-4F;

void ExpectNear(const glm::vec3& expected, const glm::vec3& actual) {
    EXPECT_NEAR(expected.x, actual.x, Tolerance);
    EXPECT_NEAR(expected.y, actual.y, Tolerance);
    EXPECT_NEAR(expected.z, actual.z, Tolerance);
}

// A quaternion and its negation are the same turn, so the sign of the dot product is dropped. The
// dot is the cosine of half the angle between the two, so 1 - 1e-4 lets through a difference of
// about 1.6 degrees.
void ExpectSameRotation(const glm::quat& expected, const glm::quat& actual) {
    EXPECT_GT(std::abs(glm::dot(expected, actual)), 1.0F - Tolerance);
}

std::vector<std::string> ChildNames(const Transform& parent) {
    std::vector<std::string> names;
    for (const Transform* child : parent.Children()) {
        names.push_back(child->Owner().Name());
    }
    return names;
}

std::vector<std::string> RootNames(const Scene& scene) {
    std::vector<std::string> names;
    for (const SceneObject* root : scene.Roots()) {
        names.push_back(root->Name());
    }
    return names;
}

class TransformTest : public testing::Test {
protected:
    // Members are built in declaration order: the scene must come before the references into it,
    // and the parent before the child that takes its address.
    Scene scene;
    // A parent at (10, 0, 0), turned 90° to face +x, twice the size.
    Transform& parent = scene.CreateObject("parent").GetTransform();
    Transform& child = scene.CreateObject("child", &parent).GetTransform();

    // Runs after the child was attached. The child's local values stay as they were, so it ends up
    // at the parent's new origin.
    void SetUp() override {
        parent.SetPosition({10.0F, 0.0F, 0.0F});
        parent.SetEulerAngles({0.0F, 90.0F, 0.0F});
        parent.SetLocalScale(glm::vec3(2.0F));
    }
};

TEST_F(TransformTest, ConvertsBetweenLocalAndWorldThroughTheParent) {
    child.SetLocalPosition({1.0F, 0.0F, 0.0F});
    // Scaled to 2, then +x turned to -z, then moved.
    ExpectNear({10.0F, 0.0F, -2.0F}, child.Position());
    ExpectNear({1.0F, 0.0F, 0.0F}, parent.InverseTransformPoint(child.Position()));
    // A direction is turned but neither scaled nor moved: with the scale it would come out as -2.
    ExpectNear({0.0F, 0.0F, -1.0F}, parent.TransformDirection({1.0F, 0.0F, 0.0F}));
    ExpectNear(glm::vec3(2.0F), child.LossyScale());

    child.SetPosition({12.0F, 4.0F, 0.0F});
    // Worked backwards: less the parent's position it is (2, 4, 0), turned back (0, 4, 2), halved
    // (0, 2, 1).
    ExpectNear({0.0F, 2.0F, 1.0F}, child.LocalPosition());
    ExpectNear({12.0F, 4.0F, 0.0F}, child.Position());

    child.SetEulerAngles({0.0F, 180.0F, 0.0F});
    // The parent supplies 90 of the 180 degrees, which leaves 90 for the child.
    ExpectNear({0.0F, 90.0F, 0.0F}, child.LocalEulerAngles());
    ExpectNear({0.0F, 0.0F, -1.0F}, child.Forward());
    // With w = 0 the translation drops out, so this checks that the turn and scale parts of the
    // two matrices cancel.
    ExpectNear({1.0F, 0.0F, 0.0F}, glm::vec3(child.WorldToLocal() * child.LocalToWorld() * glm::vec4(1.0F, 0.0F, 0.0F, 0.0F)));
}

TEST_F(TransformTest, WorldPoseFollowsEveryAncestorAfterItWasRead) {
    Transform& grandchild = scene.CreateObject("grandchild", &child).GetTransform();
    grandchild.SetLocalPosition({0.0F, 0.0F, 1.0F});
    // Reading caches the world matrices of the whole chain.
    ExpectNear({12.0F, 0.0F, 0.0F}, grandchild.Position());

    // The grandchild itself is not touched here; a cached matrix left stale would still answer
    // (12, 0, 0).
    parent.Translate({0.0F, 5.0F, 0.0F});
    ExpectNear({12.0F, 5.0F, 0.0F}, grandchild.Position());
    parent.SetLocalScale(glm::vec3(1.0F));
    // The local z of 1 reaches along world +x, now undoubled: 10 + 1.
    ExpectNear({11.0F, 5.0F, 0.0F}, grandchild.Position());
    // The quaternion constructor takes w first, so this is the identity.
    parent.SetRotation(glm::quat(1.0F, 0.0F, 0.0F, 0.0F));
    ExpectNear({10.0F, 5.0F, 1.0F}, grandchild.Position());
    ExpectNear({0.0F, 0.0F, 1.0F}, grandchild.Forward());
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPoseOrTheLocalValuesAsAsked) {
    Transform& moved = scene.CreateObject("moved").GetTransform();
    const glm::vec3 position{3.0F, 1.0F, -2.0F};
    const glm::quat rotation = EulerToQuaternion({20.0F, 30.0F, 0.0F});
    const glm::vec3 scale{4.0F, 2.0F, 4.0F};
    // Detaching comes first: at the root, local values are world values, so what is set next is
    // also the expected world pose.
    const auto placeAtRoot = [&] {
        moved.SetParent(nullptr, false);
        moved.SetLocalPosition(position);
        moved.SetLocalRotation(rotation);
        moved.SetLocalScale(scale);
    };

    placeAtRoot();
    // The parent's scale is uniform, so the pose can be kept exactly; uneven scale under a turn
    // could need a shear, which position, rotation and scale cannot express.
    moved.SetParent(&parent, true);
    EXPECT_EQ(&parent, moved.Parent());
    ExpectNear(position, moved.Position());
    ExpectSameRotation(rotation, moved.Rotation());
    ExpectNear(scale, moved.LossyScale());
    // In numbers: (-7, 1, -2) from the parent, turned back (2, 1, -7), halved (1, 0.5, -3.5).
    ExpectNear(parent.InverseTransformPoint(position), moved.LocalPosition());
    // And back to the root, still where it was.
    moved.SetParent(nullptr, true);
    ExpectNear(position, moved.LocalPosition());
    ExpectSameRotation(rotation, moved.LocalRotation());
    ExpectNear(scale, moved.LocalScale());

    placeAtRoot();
    moved.SetParent(&parent, false);
    ExpectNear(position, moved.LocalPosition());
    ExpectNear(parent.TransformPoint(position), moved.Position());
    // The parent's rotation stands on the left because the local one applies first.
    ExpectSameRotation(parent.Rotation() * rotation, moved.Rotation());
    moved.SetParent(nullptr, false);
    ExpectNear(position, moved.Position());
}

TEST_F(TransformTest, RefusesToMoveUnderItself) {
    Transform& grandchild = scene.CreateObject("grandchild", &child).GetTransform();
    // Must exist before the refused calls, whose error lines it counts.
    const tests::LogCapture log(spdlog::level::err);
    // Accepting this would close a loop in which child and grandchild are each other's ancestor.
    child.SetParent(&grandchild);
    parent.SetParent(&parent);
    EXPECT_EQ(&parent, child.Parent());
    EXPECT_EQ(nullptr, parent.Parent());
    EXPECT_EQ(2, log.LineCount());
    EXPECT_NE(std::string::npos, log.Text().find("'child' cannot be put under 'grandchild'"));
    // Ancestry is checked through the whole chain: the parent is two levels up.
    EXPECT_TRUE(grandchild.IsChildOf(parent));
    EXPECT_FALSE(parent.IsChildOf(grandchild));
}

TEST_F(TransformTest, SiblingOrderIsTheIndexInTheParentsList) {
    for (const char* name : {"b", "c", "d"}) {
        scene.CreateObject(name, &parent);
    }
    Transform& d = parent.GetChild(3);
    EXPECT_EQ((std::vector<std::string>{"child", "b", "c", "d"}), ChildNames(parent));
    EXPECT_EQ(3U, d.GetSiblingIndex());

    d.SetAsFirstSibling();
    EXPECT_EQ((std::vector<std::string>{"d", "child", "b", "c"}), ChildNames(parent));
    // The index counts after d is taken out: {child, b, c} with d put in at 2.
    d.SetSiblingIndex(2);
    EXPECT_EQ((std::vector<std::string>{"child", "b", "d", "c"}), ChildNames(parent));
    child.SetSiblingIndex(99);  // past the end: last
    EXPECT_EQ((std::vector<std::string>{"b", "d", "c", "child"}), ChildNames(parent));
    // The child is already last, so it is moved away first to give the next call something to do.
    child.SetAsFirstSibling();
    child.SetAsLastSibling();
    EXPECT_EQ((std::vector<std::string>{"b", "d", "c", "child"}), ChildNames(parent));

    // A newcomer goes last; one that leaves closes its gap.
    Transform& stranger = scene.CreateObject("stranger").GetTransform();
    stranger.SetParent(&parent);
    d.SetParent(nullptr);
    EXPECT_EQ((std::vector<std::string>{"b", "c", "child", "stranger"}), ChildNames(parent));
    // It came in at 4 and moved down when d left.
    EXPECT_EQ(3U, stranger.GetSiblingIndex());
}

TEST_F(TransformTest, RootsKeepTheirOrderInTheScene) {
    scene.CreateObject("second");
    Transform& third = scene.CreateObject("third").GetTransform();
    EXPECT_EQ((std::vector<std::string>{"parent", "second", "third"}), RootNames(scene));
    third.SetAsFirstSibling();
    EXPECT_EQ((std::vector<std::string>{"third", "parent", "second"}), RootNames(scene));
    EXPECT_EQ(2U, scene.FindByName("second")->GetTransform().GetSiblingIndex());
    // A new root joins at the end, although the child was created before second and third.
    child.SetParent(nullptr);
    EXPECT_EQ((std::vector<std::string>{"third", "parent", "second", "child"}), RootNames(scene));
}

TEST_F(TransformTest, LookAtTurnsForwardToThePointKeepingUpUp) {
    Transform& looker = scene.CreateObject("looker").GetTransform();
    looker.SetPosition({1.0F, 2.0F, 3.0F});
    for (const glm::vec3 target : {glm::vec3(1.0F, 2.0F, 10.0F), glm::vec3(-4.0F, 0.0F, 3.0F), glm::vec3(5.0F, 7.0F, -1.0F)}) {
        looker.LookAt(target);
        ExpectNear(glm::normalize(target - looker.Position()), looker.Forward());
        // No roll: the right axis stays level and up stays on the sky's side.
        EXPECT_NEAR(0.0F, looker.Right().y, Tolerance);
        // A level right axis would also fit a looker hanging upside down; the sign of up rules
        // that out.
        EXPECT_GT(looker.Up().y, 0.0F);
    }

    // Straight up is along the up axis itself; it must still turn there without NaNs.
    looker.LookAt({1.0F, 9.0F, 3.0F});
    ExpectNear({0.0F, 1.0F, 0.0F}, looker.Forward());
    // A NaN fails this comparison too. Which way up points is left open.
    EXPECT_NEAR(1.0F, glm::length(looker.Up()), Tolerance);
    // Its own point: nothing to face, nothing changes.
    looker.LookAt(looker.Position());
    ExpectNear({0.0F, 1.0F, 0.0F}, looker.Forward());

    // Under a turned parent the world direction is what counts.
    child.LookAt(child.Position() + glm::vec3(0.0F, 0.0F, 5.0F));
    // Writing the world rotation straight into the local one would give +x here, because of the
    // parent's 90 degrees.
    ExpectNear({0.0F, 0.0F, 1.0F}, child.Forward());
}

TEST_F(TransformTest, DestroyingAnObjectDetachesItFromItsParentAtOnce) {
    Transform& second = scene.CreateObject("second", &parent).GetTransform();
    scene.Destroy(child.Owner());
    EXPECT_EQ((std::vector<std::string>{"second"}), ChildNames(parent));
    EXPECT_EQ(0U, second.GetSiblingIndex());
    scene.FlushDestroyed();
    // The flush must not take the sibling out with the object already detached.
    EXPECT_EQ(1U, parent.ChildCount());

    scene.Destroy(parent.Owner());
    EXPECT_TRUE(scene.Roots().empty());
    scene.FlushDestroyed();
    // The second object goes with its parent, without a Destroy of its own.
    EXPECT_EQ(0U, scene.ObjectCount());
}


// Effects put under a pooled object while they play and back under their pool's container after:
// with room made for them, that moving to and fro allocates nothing.
TEST_F(TransformTest, ChildrenComingAndGoingWithinTheRoomMadeAllocateNothing) {
    Transform& pool = scene.CreateObject("pool").GetTransform();
    std::vector<Transform*> effects;
    for (int i = 0; i < 6; ++i) {
        effects.push_back(&scene.CreateObject("effect", &pool).GetTransform());
    }
    // The pool needs no such call, as its list has already held all six.
    child.ReserveChildren(effects.size());
    // Counting starts after the setup, whose own allocations are allowed.
    const tests::AllocationCounter allocations;
    for (int round = 0; round < 3; ++round) {
        for (Transform* effect : effects) {
            effect->SetParent(&child, false);
        }
        for (Transform* effect : effects) {
            effect->SetParent(&pool, false);
        }
    }
    // Where operator new is not counted, a zero would prove nothing, so just the child counts are
    // checked.
    if (tests::AllocationCounter::CountsOperatorNew()) {
        EXPECT_EQ(allocations.Count(), 0U);
    }
    EXPECT_EQ(child.ChildCount(), 0U);
    EXPECT_EQ(pool.ChildCount(), effects.size());
}

}  // namespace
}  // namespace gravetap::engine
