// The visible part of a zombie: the body for its type and boss flag, scaled and coloured, posed by
// one of ten clip players, the ground shadows, and the hit and death effects taken from the effect
// pool. It lives on a child of the zombie object, so that nothing here moves what physics moves.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/signals/Connection.h"
#include "game/shared/ZombieFX.h"
#include "game/shared/ZombieType.h"
#include "game/zombies/IZombieAnimationView.h"
#include "game/zombies/ZombieFXController.h"

namespace gravetap::engine {
class AnimationClipSet;
class MeshRegistry;
class MeshRenderer;
class SceneObject;
struct GameTime;
}  // namespace gravetap::engine
namespace gravetap::config {
class ZombieConfig;
struct ZombieSettings;
}  // namespace gravetap::config


namespace gravetap::zombies {

class Zombie;
class ZombieBody;
class ZombieController;
class ZombieFXPool;

/// What every view is made with; all of it must outlive the views.
struct ZombieViewServices {
    engine::MeshRegistry& meshes;
    const config::ZombieConfig& config;
    ZombieFXPool& fxPool;
    const engine::AnimationClipSet& clips;  ///< the baked zombie clips (data/animation/zombie.json)
    const engine::GameTime& time;           ///< the loop's: the players step with its frame time
};

class ZombieView final : public engine::Component, public IZombieAnimationView, public ZombieFXListener {
public:
    /// The five ordinary bodies Acid, Armor, Basic, Electro, Fire, then the five boss bodies.
    static constexpr std::size_t PlayerCount = 10;
    static constexpr std::size_t InitialFXCapacity = 10;
    static constexpr const char* ObjectName = "View";

    /// Builds the view in a new child of `zombieObject` (whose origin is at the feet): the body,
    /// the two shadows, the effect carrier and the players.
    static ZombieView& AttachTo(engine::SceneObject& zombieObject, ZombieViewServices& context);
    /// Player of a type and boss flag: 0..4 ordinary, 5..9 boss; -1 for a type of no body.
    [[nodiscard]] static int PlayerIndex(shared::ZombieType type, bool isBoss) noexcept;

    explicit ZombieView(ZombieViewServices& context);

    /// Receives the ends of the clips: controller.OnAnimationFinished(name).
    void SetController(ZombieController& controller) noexcept { _controller = &controller; }

    /// At spawn: resets, shows the right shadow, takes the scale and living colour of the type's
    /// looks and enables only the type's player.
    void UpdateInfo(const Zombie& model);
    void UpdateInfo(shared::ZombieType type, bool isBoss);
    void PlayAnimation(ZombieAnimation animation) override;
    /// The boss shadow for a boss, the ordinary one otherwise.
    void ShowShadow(bool isBoss, bool visible);
    /// An effect of the kind placed on the zombie's effect carrier, played and listed.
    void PlayHitFX(shared::ZombieFX fx);
    /// Both shadows off, the dead colour on.
    void OnZombieDied(const Zombie& model);
    void OnZombieDied(shared::ZombieType type, bool isBoss);
    /// A death effect; one that replaces the body copies it and sends the zombie back to its pool at
    /// once. True when the zombie went back so.
    [[nodiscard]] bool PlayDieFX(shared::ZombieFX fx);
    /// Every listed hit effect goes back to its pool.
    void Reset();
    void OnReturnToPool() { Reset(); }
    void OnResetProgress() { Reset(); }

    [[nodiscard]] int CurrentPlayerIndex() const noexcept { return _currentPlayer; }
    /// The player in use, or null when the zombie's type has no body.
    [[nodiscard]] const engine::ClipPlayer* CurrentPlayer() const noexcept;
    [[nodiscard]] const engine::ClipPlayer& Player(std::size_t index) const { return *_animators.at(index); }
    [[nodiscard]] bool IsShadowShown(bool isBoss) const noexcept;
    [[nodiscard]] std::span<ZombieFXController* const> ListedFX() const noexcept { return _fx; }
    [[nodiscard]] ZombieBody& Body() const noexcept { return *_body; }
    [[nodiscard]] engine::Transform& FXContainer() const noexcept { return *_fxContainer; }

    void OnFXReturned(ZombieFXController& fx) override;

private:
    void Build();
    void OnClipEnded(const engine::AnimationClip& clip);
    [[nodiscard]] const config::ZombieSettings* Settings(shared::ZombieType type, bool isBoss) const noexcept;

    ZombieViewServices& _context;
    ZombieBody* _body = nullptr;
    ZombieController* _controller = nullptr;
    engine::MeshRenderer* _zombieShadow = nullptr;
    engine::MeshRenderer* _bossShadow = nullptr;
    std::array<engine::ClipPlayer*, PlayerCount> _animators{};
    std::array<engine::Connection, PlayerCount> _clipEndConnections;
    engine::Transform* _fxContainer = nullptr;
    int _currentPlayer = -1;
    std::vector<ZombieFXController*> _fx;
    const config::ZombieSettings* _settings = nullptr;
    bool _isBoss = false;
};

}  // namespace gravetap::zombies
