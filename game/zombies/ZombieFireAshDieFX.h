// The fire death that turns the body to ash: an ash-coloured copy of the zombie's body, frozen in
// the pose the zombie had when it died, stands while embers fly and then crumbles into the ground.
#pragma once

#include "game/zombies/ZombieFXController.h"
#include "game/zombies/ZombiePose.h"

namespace gravetap::zombies {

class ZombieBody;

class ZombieFireAshDieFX final : public ZombieFXController {
public:
    /// How much darker the ash turns as it crumbles.
    static constexpr float CrumbledShade = 0.35F;

    ZombieFireAshDieFX(const ZombieFXServices& context, const config::ZombieFXSettings& settings);

    /// Also makes the ash body, hidden until an effect places it.
    void Awake() override;
    /// Placed like the base; then turned like the target and, with the zombie's pose and looks,
    /// shaped, coloured and posed like the zombie's body.
    void UpdateInfo(bool isBoss, engine::Transform* parent, const engine::Transform* target,
                    const ZombieFXExtra* extra) override;
    /// The ash body hidden: an effect taken from the pool shows nothing of its last use.
    void Init(ZombieFXPool& pool, shared::ZombieFX type) override;

    /// Sinks and darkens the ash over the last second of its play.
    void Update() override;

    [[nodiscard]] ZombieBody& AshBody() const noexcept { return *_ashBody; }
    [[nodiscard]] bool IsAshShown() const noexcept;

protected:
    engine::Routine PlayRoutine() override;

private:
    ZombieBody* _ashBody = nullptr;
    ZombiePose _frozenPose;
    glm::vec3 _ashColour{1.0F};
    float _crumbleSeconds = 0.0F;  ///< seconds into the crumble
    bool _isCrumbling = false;
};

}  // namespace gravetap::zombies
