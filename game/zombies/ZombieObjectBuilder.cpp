// Assembles one zombie scene object in the order its controller expects to find the parts.
#include "game/zombies/ZombieObjectBuilder.h"

#include <algorithm>

#include <glm/common.hpp>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/config/ZombieConfig.h"
#include "game/zombies/ZombieView.h"

namespace gravetap::zombies {

// The colliders are measured once, here, so the objects this builder makes all share one set of
// sizes, and later changes to the config don't reach them.
ZombieObjectBuilder::ZombieObjectBuilder(const Services& services)
    : _services(services), _sizes(MeasureColliders(services.controller.config)) {}

// Each object gets both colliders, so one pool can serve ordinary zombies and bosses alike.
ZombieController& ZombieObjectBuilder::Build(engine::Transform* container) {
    engine::SceneObject& object = _services.scene.CreateObject(ObjectName, container);
    object.SetTag(std::string(engine::ZombieTag));
    object.SetLayer(engine::ZombieLayer);

    // The object's origin is at the feet, where the spawn points and the target are.
    auto& capsule = object.AddComponent<engine::CapsuleCollider>(_services.physics, _sizes.capsuleRadius,
                                                                 _sizes.capsuleHeight);
    capsule.SetCenter({0.0F, _sizes.capsuleHeight * 0.5F, 0.0F});
    auto& box = object.AddComponent<engine::BoxCollider>(_services.physics, _sizes.bossBox);
    // Raised by half its height so that it stands on the origin: a box 3 high is centred at 1.5
    // and reaches from 0 to 3.
    box.SetCenter({0.0F, _sizes.bossBox.y * 0.5F, 0.0F});
    // A new object starts in the ordinary shape, with only the capsule enabled.
    box.SetEnabled(false);

    auto& body = object.AddComponent<engine::Rigidbody>(_services.physics);
    body.SetMass(BodyMass);
    body.SetDrag(BodyDrag);
    body.SetConstraints(ZombieController::DefaultConstraints);

    ZombieView::AttachTo(object, _services.view);
    return object.AddComponent<ZombieController>(_services.controller);
}

engine::SceneObjectPool<ZombieController>::Factory ZombieObjectBuilder::PoolFactory() {
    return [this](engine::Transform* container) -> ZombieController& { return Build(container); };
}

// Takes the maximum of each dimension on its own, so the result may match no single zombie: bodies
// of radius 0.5, height 1.6 and radius 0.3, height 2.0 give a capsule of radius 0.5 and height
// 2.0.
ZombieObjectBuilder::ColliderSizes ZombieObjectBuilder::MeasureColliders(const config::ZombieConfig& config) noexcept {
    ColliderSizes sizes;
    bool hasOrdinary = false;
    bool hasBoss = false;
    for (const config::ZombieSettings& settings : config.AllZombieSettings()) {
        // The view carries the scale, so the body's size is the scaled one.
        const float radius = settings.mesh.radius * std::max(settings.scale.x, settings.scale.z);
        const float height = settings.mesh.height * settings.scale.y;
        if (settings.isBoss) {
            // The box takes full widths, so a scaled radius of 0.6 makes it 1.2 wide and deep. The
            // radius already uses the larger of the x and z scales, which keeps the footprint
            // square.
            const glm::vec3 box{2.0F * radius, height, 2.0F * radius};
            sizes.bossBox = hasBoss ? glm::max(sizes.bossBox, box) : box;
            hasBoss = true;
        } else {
            sizes.capsuleRadius = hasOrdinary ? std::max(sizes.capsuleRadius, radius) : radius;
            sizes.capsuleHeight = hasOrdinary ? std::max(sizes.capsuleHeight, height) : height;
            hasOrdinary = true;
        }
    }
    // Without these defaults a config lacking ordinary zombies or bosses would leave that collider
    // at size zero.
    const config::ZombieMeshSettings fallback;
    if (!hasOrdinary) {
        sizes.capsuleRadius = fallback.radius;
        sizes.capsuleHeight = fallback.height;
    }
    if (!hasBoss) {
        sizes.bossBox = {2.0F * fallback.radius, fallback.height, 2.0F * fallback.radius};
    }
    return sizes;
}

}  // namespace gravetap::zombies
