// The copy is taken at the moment of death, before the zombie object goes back to its pool, so it
// keeps the exact pose of that frame; the crumble moves only the ash body, never the effect's place.
#include "game/zombies/ZombieFireAshDieFX.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/config/ZombieSettings.h"
#include "game/zombies/ZombieBody.h"

namespace gravetap::zombies {

ZombieFireAshDieFX::ZombieFireAshDieFX(const ZombieFXServices& context, const config::ZombieFXSettings& settings)
    : ZombieFXController(context, settings) {
    ReceiveUpdate(true);
}

void ZombieFireAshDieFX::Awake() {
    ZombieFXController::Awake();
    _ashBody = &ZombieBody::Build(Owner(), Context().meshes, _ashColour);
    _ashBody->Owner().SetActive(false);
}

bool ZombieFireAshDieFX::IsAshShown() const noexcept {
    return _ashBody->Owner().ActiveSelf();
}

void ZombieFireAshDieFX::Init(ZombieFXPool& pool, shared::ZombieFX type) {
    ZombieFXController::Init(pool, type);
    _ashBody->Owner().SetActive(false);
    _isCrumbling = false;
    _crumbleSeconds = 0.0F;
}

void ZombieFireAshDieFX::UpdateInfo(bool isBoss, engine::Transform* parent, const engine::Transform* target,
                                    const ZombieFXExtra* extra) {
    ZombieFXController::UpdateInfo(isBoss, parent, target, extra);
    engine::Transform& transform = GetTransform();
    transform.SetRotation(target != nullptr ? target->Rotation() : glm::quat{1.0F, 0.0F, 0.0F, 0.0F});
    if (extra == nullptr) {
        return;  // nothing to copy: only the embers play
    }
    transform.SetLocalScale(extra->settings.scale);
    _ashColour = extra->settings.ashDieMaterial;
    _ashBody->SetShape(extra->settings.mesh);
    _ashBody->SetColour(_ashColour);
    _frozenPose = extra->pose;
    _ashBody->ApplyPose(_frozenPose);
    _ashBody->Owner().SetActive(true);
}

engine::Routine ZombieFireAshDieFX::PlayRoutine() {
    _isCrumbling = false;
    _crumbleSeconds = 0.0F;
    co_await engine::WaitSeconds{PlayTime()};
    StopParticles();
    _isCrumbling = true;
    co_await engine::WaitSeconds{FadeOutSeconds};
    ReturnToPool();
}

void ZombieFireAshDieFX::Update() {
    if (!_isCrumbling || !IsAshShown()) {
        return;
    }
    _crumbleSeconds += Context().time.deltaTime;
    const float crumble = std::clamp(_crumbleSeconds / static_cast<float>(FadeOutSeconds), 0.0F, 1.0F);
    ZombiePose sunk = _frozenPose;
    // Down by the body's full height: nothing is left above the ground at the end.
    sunk.offset.y -= _ashBody->Shape().height * crumble;
    _ashBody->ApplyPose(sunk);
    _ashBody->SetColour(glm::mix(_ashColour, _ashColour * CrumbledShade, crumble));
}

}  // namespace gravetap::zombies
