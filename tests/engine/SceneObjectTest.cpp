// Scene objects: instance ids, activity through the hierarchy (also when reparented), layers, tags
// and finding components and objects.
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

namespace gravetap::engine {
namespace {

// Counts its enable and disable events, and fails the test on two of a kind in a row.
class Switch : public Component {
public:
    void OnEnable() override {
        // The check sits in the component, so each test that uses a Switch also verifies that
        // enabling and disabling alternate.
        EXPECT_FALSE(isOn) << "OnEnable twice in a row";
        isOn = true;
        ++enables;
    }
    void OnDisable() override {
        EXPECT_TRUE(isOn) << "OnDisable without OnEnable";
        isOn = false;
    }
    bool isOn = false;
    // Counting one kind is enough, since the two must alternate.
    int enables = 0;
};

// Adds nothing to Switch; it gives the lookup test a derived type to find by its own type or by
// its base.
class Marker : public Switch {};

TEST(SceneObject, InstanceIdsAreUniqueIncreasingAndNeverReused) {
    Scene scene;
    const int first = scene.CreateObject("a").GetInstanceID();
    SceneObject& second = scene.CreateObject("b");
    // Copied now, because the reference must not be used once the object has been destroyed.
    const int secondId = second.GetInstanceID();
    EXPECT_GT(secondId, first);
    scene.Destroy(second);
    scene.FlushDestroyed();
    // Created after the second object is gone, which is when a reused id would show.
    const int third = scene.CreateObject("c").GetInstanceID();
    EXPECT_GT(third, secondId);
    EXPECT_EQ(nullptr, scene.FindByInstanceId(secondId));
    EXPECT_EQ("a", scene.FindByInstanceId(first)->Name());
    EXPECT_EQ("c", scene.FindByInstanceId(third)->Name());
    EXPECT_EQ(nullptr, scene.FindByInstanceId(third + 1));
    // Only "a" and "c" are left.
    EXPECT_EQ(2U, scene.ObjectCount());
}

TEST(SceneObject, IsActiveInTheHierarchyOnlyUnderActiveParents) {
    struct Case {
        bool grandparent;
        bool parent;
        bool self;
        bool expected;
    };
    // Only the row with all three flags set expects true. In the third and fourth rows the
    // object's own flag stays on while an ancestor switches it off, so ActiveSelf and
    // ActiveInHierarchy differ.
    const Case cases[] = {
        {true, true, true, true},   {true, true, false, false},  {true, false, true, false},
        {false, true, true, false}, {false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grandparent << c.parent << c.self);
        Scene scene;
        SceneObject& grandparent = scene.CreateObject("grandparent");
        SceneObject& parent = scene.CreateObject("parent", &grandparent.GetTransform());
        SceneObject& self = scene.CreateObject("self", &parent.GetTransform());
        // Added while the whole chain is still active, so the component starts enabled and the
        // calls below have something to switch off.
        Switch& component = self.AddComponent<Switch>();
        // In the last row this call already disables the component. The two that follow must not
        // disable it again, or Switch fails the test.
        grandparent.SetActive(c.grandparent);
        parent.SetActive(c.parent);
        self.SetActive(c.self);
        EXPECT_EQ(c.self, self.ActiveSelf());
        EXPECT_EQ(c.expected, self.ActiveInHierarchy());
        EXPECT_EQ(c.expected, component.isOn);
        EXPECT_EQ(c.expected, component.IsActiveAndEnabled());
    }
}

TEST(SceneObject, MovingUnderAnInactiveParentSwitchesItsComponentsOff) {
    Scene scene;
    SceneObject& inactive = scene.CreateObject("inactive");
    inactive.SetActive(false);
    SceneObject& moved = scene.CreateObject("moved");
    Switch& component = moved.AddComponent<Switch>();
    // The child is never moved itself, so it shows that a change of parent reaches the whole
    // subtree.
    Switch& childComponent = scene.CreateObject("child", &moved.GetTransform()).AddComponent<Switch>();

    moved.GetTransform().SetParent(&inactive.GetTransform());
    EXPECT_FALSE(component.isOn);
    EXPECT_FALSE(childComponent.isOn);
    moved.GetTransform().SetParent(nullptr);
    EXPECT_TRUE(component.isOn);
    EXPECT_TRUE(childComponent.isOn);
    // Once when it was added and once on leaving the inactive parent.
    EXPECT_EQ(2, component.enables);
}

TEST(SceneObject, KeepsLayersInRange) {
    Scene scene;
    SceneObject& object = scene.CreateObject("zombie");
    object.SetLayer(9);
    // Capturing starts after the valid call, so the two lines counted below belong to the two
    // refused ones.
    const tests::LogCapture log(spdlog::level::err);
    // 32 is the first value past the top and -1 the first below the bottom. Each is refused with
    // one error, and layer 9 stays.
    object.SetLayer(32);
    object.SetLayer(-1);
    EXPECT_EQ(9, object.Layer());
    EXPECT_EQ(2, log.LineCount());
    EXPECT_NE(std::string::npos, log.Text().find("layer 32 of 'zombie' is outside 0..31"));
}

TEST(SceneObject, ComparesTags) {
    Scene scene;
    SceneObject& object = scene.CreateObject("ground");
    EXPECT_TRUE(object.CompareTag("Untagged"));
    object.SetTag("Ground");
    EXPECT_TRUE(object.CompareTag("Ground"));
    EXPECT_FALSE(object.CompareTag("Zombie"));
}

TEST(SceneObject, FindsComponentsAndObjectsDepthFirst) {
    Scene scene;
    SceneObject& root = scene.CreateObject("root");
    SceneObject& left = scene.CreateObject("left", &root.GetTransform());
    SceneObject& deep = scene.CreateObject("target", &left.GetTransform());
    // Shares its name with deep but sits one level higher. A breadth-first search would meet this
    // one first, whereas depth-first goes down through left and finds deep.
    SceneObject& right = scene.CreateObject("target", &root.GetTransform());
    Marker& deepMarker = deep.AddComponent<Marker>();
    right.AddComponent<Marker>();
    Switch& ownSwitch = root.AddComponent<Switch>();

    // GetComponent looks at the object alone: the Marker on its child deep is not reported.
    EXPECT_EQ(nullptr, left.GetComponent<Switch>());
    // A derived component answers for its base.
    EXPECT_EQ(&deepMarker, deep.GetComponent<Switch>());
    // The search starts with the object itself, so root's own Switch comes before the Markers
    // below it.
    EXPECT_EQ(&ownSwitch, root.GetComponentInChildren<Switch>());
    EXPECT_EQ(&deepMarker, root.GetComponentInChildren<Marker>());
    EXPECT_EQ(&deep, scene.FindByName("target"));
    EXPECT_EQ(nullptr, scene.FindByName("missing"));
    EXPECT_EQ(&root, &ownSwitch.Owner());
    EXPECT_EQ(&scene, &ownSwitch.GetScene());
    EXPECT_EQ(&root.GetTransform(), &ownSwitch.GetTransform());
}

}  // namespace
}  // namespace gravetap::engine
