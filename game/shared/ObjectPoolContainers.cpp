// Making the container objects, in declared order, under the component's own object.
#include "game/shared/ObjectPoolContainers.h"

#include <stdexcept>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace gravetap::shared {

// One table drives the creation of the containers: each row pairs a child object's name with the
// member that will point at its transform. Awake walks the rows and fills those members, and the
// accessors read them back through Get. The size is fixed at 19 here and in the header; with fewer
// rows the rest would hold null member pointers, which Awake must not follow.
const std::array<ObjectPoolContainers::ContainerField, 19> ObjectPoolContainers::ContainerFields{{
    {"ZombieContainer", &ObjectPoolContainers::_zombieContainer},
    {"RicochetsContainer", &ObjectPoolContainers::_ricochetsContainer},
    {"HandElectroContainer", &ObjectPoolContainers::_electroSplashContainer},
    {"HandAcidContainer", &ObjectPoolContainers::_acidSplashContainer},
    {"HandFireContainer", &ObjectPoolContainers::_fireSplashContainer},
    {"HandExploContainer", &ObjectPoolContainers::_exploSplashContainer},
    {"CharacterProjectilesContainer", &ObjectPoolContainers::_characterShotsContainer},
    {"FXObjectsContainer", &ObjectPoolContainers::_fxObjectsContainer},
    {"FirePuddleContainer", &ObjectPoolContainers::_firePuddleContainer},
    {"AcidPuddleContainer", &ObjectPoolContainers::_acidPuddleContainer},
    {"AcidLizardPuddleContainer", &ObjectPoolContainers::_acidLizardPuddleContainer},
    {"HandFireAOEContainer", &ObjectPoolContainers::_handFireAOEContainer},
    {"HandAcidAOEContainer", &ObjectPoolContainers::_handAcidAOEContainer},
    {"HandElectroAOEContainer", &ObjectPoolContainers::_handElectroAOEContainer},
    {"HandExplosionAOEContainer", &ObjectPoolContainers::_handExplosionAOEContainer},
    {"ZombieFX", &ObjectPoolContainers::_zombieFX},
    {"HedgehogContainer", &ObjectPoolContainers::_hedgehogContainer},
    {"SquirrelContainer", &ObjectPoolContainers::_squirrelContainer},
    {"MoleContainer", &ObjectPoolContainers::_moleContainer},
}};

void ObjectPoolContainers::Awake() {
    engine::Scene& scene = GetScene();
    for (const ContainerField& field : ContainerFields) {
        // The member pointer picks the field of this instance that the row names. Only the address
        // of the child's transform is kept, so running Awake again would make a second set of
        // children and point the fields at those.
        this->*field.container = &scene.CreateObject(std::string(field.name), &GetTransform()).GetTransform();
    }
}

engine::Transform& ObjectPoolContainers::Get(engine::Transform* container) {
    // The accessors return references, so a null pointer has to be stopped here, before it is
    // dereferenced.
    if (container == nullptr) {
        throw std::logic_error(
            "ObjectPoolContainers: the containers are made when the component wakes; it has not");
    }
    return *container;
}

}  // namespace gravetap::shared
