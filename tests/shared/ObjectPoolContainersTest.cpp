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
#include "game/shared/ObjectPoolContainers.h"

namespace gravetap::shared {
namespace {

using Accessor = std::function<engine::Transform&(const shared::ObjectPoolContainers&)>;

// Checks the name, parent, active state and emptiness of the containers through their accessors,
// then compares the totals. The accessors work right after AddComponent because adding the
// component to an active object wakes it at once.
TEST(ObjectPoolContainers, MakesOneNamedActiveContainerPerFamily) {
    engine::Scene scene;
    engine::SceneObject& owner = scene.CreateObject("ObjectPoolContainers");
    const shared::ObjectPoolContainers& containers = owner.AddComponent<shared::ObjectPoolContainers>();

    // Pairs the expected object name with a pointer to the accessor; std::function calls it on the
    // object it is given. A new family needs a row here, or the child count at the end no longer
    // matches.
    const std::vector<std::pair<const char*, Accessor>> accessors{
        {"ZombieContainer", &shared::ObjectPoolContainers::ZombieContainer},
        {"RicochetsContainer", &shared::ObjectPoolContainers::RicochetsContainer},
        {"HandElectroContainer", &shared::ObjectPoolContainers::HandElectroContainer},
        {"HandAcidContainer", &shared::ObjectPoolContainers::HandAcidContainer},
        {"HandFireContainer", &shared::ObjectPoolContainers::HandFireContainer},
        {"HandExploContainer", &shared::ObjectPoolContainers::HandExploContainer},
        {"CharacterProjectilesContainer", &shared::ObjectPoolContainers::CharacterProjectilesContainer},
        {"FXObjectsContainer", &shared::ObjectPoolContainers::FXObjectsContainer},
        {"FirePuddleContainer", &shared::ObjectPoolContainers::FirePuddleContainer},
        {"AcidPuddleContainer", &shared::ObjectPoolContainers::AcidPuddleContainer},
        {"AcidLizardPuddleContainer", &shared::ObjectPoolContainers::AcidLizardPuddleContainer},
        {"HandFireAOEContainer", &shared::ObjectPoolContainers::HandFireAOEContainer},
        {"HandAcidAOEContainer", &shared::ObjectPoolContainers::HandAcidAOEContainer},
        {"HandElectroAOEContainer", &shared::ObjectPoolContainers::HandElectroAOEContainer},
        {"HandExplosionAOEContainer", &shared::ObjectPoolContainers::HandExplosionAOEContainer},
        {"ZombieFX", &shared::ObjectPoolContainers::ZombieFX},
        {"HedgehogContainer", &shared::ObjectPoolContainers::HedgehogContainer},
        {"SquirrelContainer", &shared::ObjectPoolContainers::SquirrelContainer},
        {"MoleContainer", &shared::ObjectPoolContainers::MoleContainer},
    };
    // Holds addresses, so two accessors returning the same container leave the set smaller than
    // the list.
    std::set<const engine::Transform*> distinct;
    for (const auto& [name, accessor] : accessors) {
        // Adds the family's name to failure messages in this pass, since the checks below share
        // the same lines for all families.
        SCOPED_TRACE(name);
        const engine::Transform& container = accessor(containers);
        EXPECT_EQ(name, container.Owner().Name());
        EXPECT_EQ(&owner.GetTransform(), container.Parent());
        EXPECT_TRUE(container.Owner().ActiveInHierarchy()) << "what is taken from a pool must be able to run";
        EXPECT_EQ(0U, container.ChildCount());
        distinct.insert(&container);
    }
    EXPECT_EQ(accessors.size(), distinct.size());
    // Catches the opposite case: a child that none of the listed accessors returns. With the 19
    // rows above there must be exactly 19 children.
    EXPECT_EQ(accessors.size(), owner.GetTransform().ChildCount());
}

TEST(ObjectPoolContainers, HasNoContainersBeforeItWakes) {
    engine::Scene scene;
    engine::SceneObject& owner = scene.CreateObject("ObjectPoolContainers");
    // Has to come before AddComponent; on an active object the component would wake immediately
    // and the containers would already exist.
    owner.SetActive(false);
    const shared::ObjectPoolContainers& containers = owner.AddComponent<shared::ObjectPoolContainers>();
    // Asking too early must throw, since the accessor returns a reference and has no null to give
    // back. The cast to void discards the result on purpose.
    EXPECT_THROW(static_cast<void>(containers.ZombieContainer()), std::logic_error);

    // Activating the owner wakes the component within this call, so the reference obtained earlier
    // can be used on the next line.
    owner.SetActive(true);
    EXPECT_EQ("ZombieContainer", containers.ZombieContainer().Owner().Name());
}

}  // namespace
}  // namespace gravetap::shared
