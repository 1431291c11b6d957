// The empty parent objects under which the pooled scene objects wait and play, one per family of
// pooled objects. A component of its own scene object; it makes its children when it wakes.
#pragma once

#include <array>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace gravetap::shared {

// Gives pooled objects a named parent transform per family. The fields start out null, Awake fills
// them through the static ContainerFields table, and from then on each accessor passes its field
// through Get, which turns the pointer into a reference or throws. Awake must therefore have run
// before any accessor is called, for instance before a pool is given one of these transforms as
// its parent. A new container needs a field, an accessor and a table row, and the array size
// raised in both places.
class ObjectPoolContainers final : public engine::Component {
public:
    /// Makes one empty, active child object per container, named like its accessor.
    void Awake() override;

    // The accessors are const because they only read a pointer; the transform they return can
    // still be changed by the caller.
    [[nodiscard]] engine::Transform& ZombieContainer() const { return Get(_zombieContainer); }
    [[nodiscard]] engine::Transform& RicochetsContainer() const { return Get(_ricochetsContainer); }
    // The four Hand containers from here on read fields named after a splash, while the Hand AOE
    // accessors further down read separate fields, so an effect and its area have different
    // parents.
    [[nodiscard]] engine::Transform& HandElectroContainer() const { return Get(_electroSplashContainer); }
    [[nodiscard]] engine::Transform& HandAcidContainer() const { return Get(_acidSplashContainer); }
    [[nodiscard]] engine::Transform& HandFireContainer() const { return Get(_fireSplashContainer); }
    [[nodiscard]] engine::Transform& HandExploContainer() const { return Get(_exploSplashContainer); }
    [[nodiscard]] engine::Transform& CharacterProjectilesContainer() const {
        return Get(_characterShotsContainer);
    }
    [[nodiscard]] engine::Transform& FXObjectsContainer() const { return Get(_fxObjectsContainer); }
    [[nodiscard]] engine::Transform& FirePuddleContainer() const { return Get(_firePuddleContainer); }
    [[nodiscard]] engine::Transform& AcidPuddleContainer() const { return Get(_acidPuddleContainer); }
    [[nodiscard]] engine::Transform& AcidLizardPuddleContainer() const {
        return Get(_acidLizardPuddleContainer);
    }
    [[nodiscard]] engine::Transform& HandFireAOEContainer() const { return Get(_handFireAOEContainer); }
    [[nodiscard]] engine::Transform& HandAcidAOEContainer() const { return Get(_handAcidAOEContainer); }
    [[nodiscard]] engine::Transform& HandElectroAOEContainer() const { return Get(_handElectroAOEContainer); }
    [[nodiscard]] engine::Transform& HandExplosionAOEContainer() const {
        return Get(_handExplosionAOEContainer);
    }
    [[nodiscard]] engine::Transform& ZombieFX() const { return Get(_zombieFX); }
    [[nodiscard]] engine::Transform& HedgehogContainer() const { return Get(_hedgehogContainer); }
    [[nodiscard]] engine::Transform& SquirrelContainer() const { return Get(_squirrelContainer); }
    [[nodiscard]] engine::Transform& MoleContainer() const { return Get(_moleContainer); }

private:
    // A row of the creation table: the name the child object gets and where its transform is
    // stored.
    struct ContainerField {
        std::string_view name;
        // A pointer to a data member, not to an object: it holds no address until it is combined
        // with an instance, which is why a single static table can serve every instance.
        engine::Transform* ObjectPoolContainers::*container;
    };
    // Static members of a class can use its private fields, so the table can name them while they
    // stay hidden from callers.
    static const std::array<ContainerField, 19> ContainerFields;

    /// Throws std::logic_error before the component has woken: there are no containers yet.
    [[nodiscard]] static engine::Transform& Get(engine::Transform* container);

    // Null means that Awake has not filled the field yet, and Get relies on that. These pointers
    // own nothing: the objects are created through the scene, and this class does not delete them.
    engine::Transform* _zombieContainer = nullptr;
    engine::Transform* _ricochetsContainer = nullptr;
    engine::Transform* _electroSplashContainer = nullptr;
    engine::Transform* _acidSplashContainer = nullptr;
    engine::Transform* _fireSplashContainer = nullptr;
    engine::Transform* _exploSplashContainer = nullptr;
    engine::Transform* _characterShotsContainer = nullptr;
    engine::Transform* _fxObjectsContainer = nullptr;
    engine::Transform* _firePuddleContainer = nullptr;
    engine::Transform* _acidPuddleContainer = nullptr;
    engine::Transform* _acidLizardPuddleContainer = nullptr;
    engine::Transform* _handFireAOEContainer = nullptr;
    engine::Transform* _handAcidAOEContainer = nullptr;
    engine::Transform* _handElectroAOEContainer = nullptr;
    engine::Transform* _handExplosionAOEContainer = nullptr;
    engine::Transform* _zombieFX = nullptr;
    engine::Transform* _hedgehogContainer = nullptr;
    engine::Transform* _squirrelContainer = nullptr;
    engine::Transform* _moleContainer = nullptr;
};

}  // namespace gravetap::shared
