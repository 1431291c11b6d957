// The pool containers: one empty, active child per family, named after its accessor, made when
// the component wakes.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/fx/ObjectPoolContainers.h"

namespace gravetap::fx {
namespace {

using Accessor = std::function<engine::Transform&(const ObjectPoolContainers&)>;

TEST(ObjectPoolContainers, MakesOneNamedActiveContainerPerFamily) {
    engine::Scene scene;
    engine::SceneObject& owner = scene.CreateObject("ObjectPoolContainers");
    // The owner is active, so the component wakes while it is being added and its containers can
    // be used on the next line.
    const ObjectPoolContainers& containers = owner.AddComponent<ObjectPoolContainers>();

    // The expected name stands beside the accessor that must return it. Calling the std::function
    // with the component runs the member function on it, so one loop covers the whole table.
    const std::vector<std::pair<const char*, Accessor>> accessors{
        {"ZombieContainer", &ObjectPoolContainers::ZombieContainer},
        {"RicochetsContainer", &ObjectPoolContainers::RicochetsContainer},
        {"HandElectroContainer", &ObjectPoolContainers::HandElectroContainer},
        {"HandAcidContainer", &ObjectPoolContainers::HandAcidContainer},
        {"HandFireContainer", &ObjectPoolContainers::HandFireContainer},
        {"HandExploContainer", &ObjectPoolContainers::HandExploContainer},
        {"CharacterProjectilesContainer", &ObjectPoolContainers::CharacterProjectilesContainer},
        {"FXObjectsContainer", &ObjectPoolContainers::FXObjectsContainer},
        {"FirePuddleContainer", &ObjectPoolContainers::FirePuddleContainer},
        {"AcidPuddleContainer", &ObjectPoolContainers::AcidPuddleContainer},
        {"AcidLizardPuddleContainer", &ObjectPoolContainers::AcidLizardPuddleContainer},
        {"HandFireAOEContainer", &ObjectPoolContainers::HandFireAOEContainer},
        {"HandAcidAOEContainer", &ObjectPoolContainers::HandAcidAOEContainer},
        {"HandElectroAOEContainer", &ObjectPoolContainers::HandElectroAOEContainer},
        {"HandExplosionAOEContainer", &ObjectPoolContainers::HandExplosionAOEContainer},
        {"ZombieFX", &ObjectPoolContainers::ZombieFX},
        {"HedgehogContainer", &ObjectPoolContainers::HedgehogContainer},
        {"SquirrelContainer", &ObjectPoolContainers::SquirrelContainer},
        {"MoleContainer", &ObjectPoolContainers::MoleContainer},
    };
    // The set holds addresses, so a container returned by two accessors is stored once and leaves
    // the set smaller than the table.
    std::set<const engine::Transform*> distinct;
    for (const auto& [name, accessor] : accessors) {
        SCOPED_TRACE(name);
        const engine::Transform& container = accessor(containers);
        EXPECT_EQ(name, container.Owner().Name());
        // Comparing with the parent's address requires a direct child of the owner; a container
        // nested deeper would fail.
        EXPECT_EQ(&owner.GetTransform(), container.Parent());
        EXPECT_TRUE(container.Owner().ActiveInHierarchy()) << "what is taken from a pool must be able to run";
        EXPECT_EQ(0U, container.ChildCount());
        distinct.insert(&container);
    }
    EXPECT_EQ(accessors.size(), distinct.size());
    // With 19 accessors the owner must have exactly 19 children. This catches a container that is
    // created but has no row in the table, which the loop alone would not notice.
    EXPECT_EQ(accessors.size(), owner.GetTransform().ChildCount());
}

TEST(ObjectPoolContainers, HasNoContainersBeforeItWakes) {
    engine::Scene scene;
    engine::SceneObject& owner = scene.CreateObject("ObjectPoolContainers");
    // The owner is switched off before the component is added. On an active owner the component
    // would wake at once, and there would be no moment without containers to test.
    owner.SetActive(false);
    const ObjectPoolContainers& containers = owner.AddComponent<ObjectPoolContainers>();
    // Asking too early throws and does not hand out a reference to nothing.
    EXPECT_THROW(static_cast<void>(containers.ZombieContainer()), std::logic_error);

    // Activation wakes the component within this call, so the reference taken earlier works
    // without being fetched again.
    owner.SetActive(true);
    EXPECT_EQ("ZombieContainer", containers.ZombieContainer().Owner().Name());
}

}  // namespace
}  // namespace gravetap::fx
