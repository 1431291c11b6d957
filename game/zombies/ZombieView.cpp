// The view keeps one body for all ten players: choosing a player points the body's pose at it, and
// the settings of the zombie's type and boss flag shape, scale and colour it.
#include "game/zombies/ZombieView.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/enums/EnumNames.h"
#include "engine/logging/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/config/ZombieConfig.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieBody.h"
#include "game/zombies/ZombieController.h"
#include "game/zombies/ZombieFXPool.h"

namespace gravetap::zombies {

namespace {

constexpr glm::vec3 ShadowColour{0.12F, 0.16F, 0.10F};
/// Just above the ground, drawn with what lies on the ground rather than with what stands on it.
constexpr float ShadowHeight = 0.01F;
constexpr int ShadowDrawLayer = 1;
/// Shadow widths in body radii: a boss casts a broader one.
constexpr float ZombieShadowWidth = 2.6F;
constexpr float BossShadowWidth = 3.4F;
/// The hit effects play at the chest, this share of the body's height up.
constexpr float FXCarrierHeight = 0.6F;

/// Shared by every shadow; never changed once made.
std::shared_ptr<const engine::Mesh> ShadowMesh() {
    static const auto mesh = std::make_shared<const engine::Mesh>(engine::Mesh::Box({1.0F, 0.02F, 1.0F}));
    return mesh;
}

/// Without building a string: animations start many times a second across the road.
std::string_view AnimationName(ZombieAnimation animation) noexcept {
    for (const auto& entry : engine::EnumTraits<ZombieAnimation>::Entries) {
        if (entry.value == animation) {
            return entry.name;
        }
    }
    return {};
}

engine::MeshRenderer& AddShadow(engine::SceneObject& view, engine::MeshRegistry& meshes, const char* name) {
    engine::SceneObject& shadow = view.GetScene().CreateObject(name, &view.GetTransform());
    shadow.GetTransform().SetLocalPosition({0.0F, ShadowHeight, 0.0F});
    return shadow.AddComponent<engine::MeshRenderer>(meshes, ShadowMesh(), ShadowColour, ShadowDrawLayer);
}

}  // namespace

ZombieView& ZombieView::AttachTo(engine::SceneObject& zombieObject, ZombieViewServices& context) {
    engine::SceneObject& object =
        zombieObject.GetScene().CreateObject(ObjectName, &zombieObject.GetTransform());
    ZombieView& view = object.AddComponent<ZombieView>(context);
    view.Build();
    return view;
}

int ZombieView::PlayerIndex(shared::ZombieType type, bool isBoss) noexcept {
    const auto bits = static_cast<std::uint32_t>(type);
    // Acid is bit 1 up to Fire at bit 5.
    for (int bit = 1; bit <= 5; ++bit) {
        if ((bits & (1U << bit)) != 0) {
            return isBoss ? 5 + bit - 1 : bit - 1;
        }
    }
    return -1;
}

ZombieView::ZombieView(ZombieViewServices& context) : _context(context) {
    _fx.reserve(InitialFXCapacity);
}

void ZombieView::Build() {
    engine::SceneObject& object = Owner();
    _body = &ZombieBody::Build(object, _context.meshes, glm::vec3{1.0F});
    _zombieShadow = &AddShadow(object, _context.meshes, "ZombieShadow");
    _bossShadow = &AddShadow(object, _context.meshes, "BossShadow");
    _bossShadow->Owner().SetActive(false);
    _fxContainer = &object.GetScene().CreateObject("FXContainer", &object.GetTransform()).GetTransform();
    // Effects are put under it while they play.
    _fxContainer->ReserveChildren(InitialFXCapacity);
    for (std::size_t index = 0; index < PlayerCount; ++index) {
        engine::ClipPlayer& player = object.AddComponent<engine::ClipPlayer>(_context.clips, _context.time);
        player.SetEnabled(false);
        _animators[index] = &player;
        _clipEndConnections[index] = player.ClipEnded().Connect<&ZombieView::OnClipEnded>(*this);
    }
}

const engine::ClipPlayer* ZombieView::CurrentPlayer() const noexcept {
    return _currentPlayer < 0 ? nullptr : _animators[static_cast<std::size_t>(_currentPlayer)];
}

const config::ZombieSettings* ZombieView::Settings(shared::ZombieType type, bool isBoss) const noexcept {
    return _context.config.GetZombieSettings(type, isBoss);
}

void ZombieView::UpdateInfo(const Zombie& model) {
    UpdateInfo(model.Type(), model.IsBoss());
}

void ZombieView::UpdateInfo(shared::ZombieType type, bool isBoss) {
    Reset();
    _isBoss = isBoss;
    ShowShadow(false, !isBoss);
    ShowShadow(true, isBoss);

    _settings = Settings(type, isBoss);
    const config::ZombieMeshSettings shape =
        _settings != nullptr ? _settings->mesh : config::ZombieMeshSettings{};
    if (_settings != nullptr) {
        GetTransform().SetLocalScale(_settings->scale);
        _body->SetColour(_settings->aliveMaterial);
    } else {
        engine::Log::Error("ZombieView {}: no looks for a{} {} zombie; the default body is shown",
                           Owner().GetInstanceID(), isBoss ? " boss" : "n ordinary", engine::EnumName(type));
        GetTransform().SetLocalScale(glm::vec3{1.0F});
    }
    _body->SetShape(shape);
    _zombieShadow->GetTransform().SetLocalScale(
        {ZombieShadowWidth * shape.radius, 1.0F, ZombieShadowWidth * shape.radius});
    _bossShadow->GetTransform().SetLocalScale(
        {BossShadowWidth * shape.radius, 1.0F, BossShadowWidth * shape.radius});
    _fxContainer->SetLocalPosition({0.0F, shape.height * FXCarrierHeight, 0.0F});

    for (engine::ClipPlayer* player : _animators) {
        player->SetEnabled(false);
    }
    _currentPlayer = PlayerIndex(type, isBoss);
    engine::ClipPlayer* chosen =
        _currentPlayer < 0 ? nullptr : _animators[static_cast<std::size_t>(_currentPlayer)];
    if (chosen != nullptr) {
        // Whatever the last zombie shown here was doing is over.
        chosen->Stop();
        chosen->SetEnabled(true);
    } else {
        engine::Log::Error("ZombieView {}: no body plays a zombie of type {}", Owner().GetInstanceID(),
                           engine::EnumName(type));
    }
    _body->FollowPlayer(chosen);
    _body->ApplyPose({});
}

void ZombieView::PlayAnimation(ZombieAnimation animation) {
    engine::ClipPlayer* player =
        _currentPlayer < 0 ? nullptr : _animators[static_cast<std::size_t>(_currentPlayer)];
    if (player == nullptr) {
        return;
    }
    if (animation == ZombieAnimation::Unknown) {
        player->Stop();
        return;
    }
    static_cast<void>(player->Play(AnimationName(animation)));
}

void ZombieView::ShowShadow(bool isBoss, bool visible) {
    (isBoss ? _bossShadow : _zombieShadow)->Owner().SetActive(visible);
}

bool ZombieView::IsShadowShown(bool isBoss) const noexcept {
    return (isBoss ? _bossShadow : _zombieShadow)->Owner().ActiveSelf();
}

void ZombieView::PlayHitFX(shared::ZombieFX fx) {
    if (fx == shared::ZombieFX::Unknown) {
        return;
    }
    ZombieFXController* effect = _context.fxPool.GetFX(fx);
    if (effect == nullptr) {
        return;
    }
    effect->UpdateInfo(_isBoss, _fxContainer, &GetTransform(), nullptr);
    effect->SetListener(this);
    effect->Play();
    if (std::find(_fx.begin(), _fx.end(), effect) == _fx.end()) {
        _fx.push_back(effect);
    }
}

void ZombieView::OnZombieDied(const Zombie& model) {
    OnZombieDied(model.Type(), model.IsBoss());
}

void ZombieView::OnZombieDied(shared::ZombieType type, bool isBoss) {
    ShowShadow(false, false);
    ShowShadow(true, false);
    if (const config::ZombieSettings* settings = Settings(type, isBoss)) {
        _body->SetColour(settings->deadMaterial);
    }
}

bool ZombieView::PlayDieFX(shared::ZombieFX fx) {
    if (fx == shared::ZombieFX::Unknown) {
        return false;
    }
    ZombieFXController* effect = _context.fxPool.GetFX(fx);
    if (effect == nullptr) {
        return false;
    }
    if (!effect->RemovesZombie()) {
        // Death effects are not listed: they return by themselves, even after the zombie has gone.
        effect->UpdateInfo(_isBoss, _fxContainer, &GetTransform(), nullptr);
        effect->Play();
        return false;
    }
    if (_settings != nullptr) {
        // The pose as the player sees it, even when a clip started in this very step.
        const ZombieFXExtra extra{_body->Pose(), *_settings};
        effect->UpdateInfo(_isBoss, nullptr, &GetTransform(), &extra);
    } else {
        effect->UpdateInfo(_isBoss, nullptr, &GetTransform(), nullptr);
    }
    // The effect has taken the body's place: the zombie object goes at once.
    ZombieController* const controller = _controller;
    if (controller != nullptr) {
        controller->ForceReturnToPool();
    } else {
        engine::Log::Error(
            "ZombieView {}: a death effect replaced the body, but no controller returns the zombie",
            Owner().GetInstanceID());
    }
    effect->Play();
    return controller != nullptr;
}

void ZombieView::Reset() {
    while (!_fx.empty()) {
        ZombieFXController* effect = _fx.back();
        _fx.pop_back();
        effect->SetListener(nullptr);
        effect->ReturnToPool();
    }
}

void ZombieView::OnFXReturned(ZombieFXController& fx) {
    const auto found = std::find(_fx.begin(), _fx.end(), &fx);
    if (found != _fx.end()) {
        _fx.erase(found);
    }
}

void ZombieView::OnClipEnded(const engine::AnimationClip& clip) {
    if (_controller != nullptr) {
        _controller->OnAnimationFinished(clip.name);
    }
}

}  // namespace gravetap::zombies
