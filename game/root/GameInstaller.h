// The composition root: builds the engine runtime first, then, once the program has placed the
// map in its scene, every service and scene object of the game in dependency order; owns them for
// the game's life, starts them in registration order and tears them down at the end.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/animation/AnimationClipSet.h"
#include "engine/localisation/Localisation.h"
#include "engine/loop/ILoopSystem.h"
#include "game/combat/BarricadesController.h"
#include "game/combat/CharModel.h"
#include "game/combat/CharacterCollection.h"
#include "game/combat/DefenderLooks.h"
#include "game/combat/HandModel.h"
#include "game/combat/ProjectileContext.h"
#include "game/combat/ProjectilePool.h"
#include "game/config/BuildConfig.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/config/GameConfig.h"
#include "game/config/ObjectPoolConfig.h"
#include "game/config/ProjectilesConfig.h"
#include "game/config/ZombieConfig.h"
#include "game/config/ZombieFXConfig.h"
#include "game/progression/EmptyPuzzleGrades.h"
#include "game/progression/MacroUpgradeTable.h"
#include "game/root/GameController.h"
#include "game/root/GamePlatform.h"
#include "game/root/GameRuntime.h"
#include "game/save/ProfileManager.h"
#include "game/save/SaveManager.h"
#include "game/shared/DamageInfo.h"
#include "game/shared/DotItem.h"
#include "game/shared/IDisposable.h"
#include "game/shared/IInitializable.h"
#include "game/shared/LogHandler.h"
#include "game/shared/ObjectPoolContainers.h"
#include "game/shared/PoolContainer.h"
#include "game/shared/Signals.h"
#include "game/ui/WindowsManager.h"
#include "game/waves/ZombieFactory.h"
#include "game/waves/ZombieManager.h"
#include "game/windows/BarricadesBrokenView.h"
#include "game/windows/BarricadesBrokenWindowOpener.h"
#include "game/windows/FPSShower.h"
#include "game/windows/FakeLoadingScreenView.h"
#include "game/world/CameraManager.h"
#include "game/world/SceneReferences.h"
#include "game/zombies/AnimationObjectPool.h"
#include "game/zombies/CharacterAnimationQueue.h"
#include "game/zombies/ZombieAnimationQueue.h"
#include "game/zombies/ZombieCollection.h"
#include "game/zombies/ZombieFXController.h"
#include "game/zombies/ZombieFXPool.h"
#include "game/zombies/ZombieObjectBuilder.h"
#include "game/zombies/ZombiePool.h"
#include "game/zombies/ZombieView.h"

namespace gravetap::root {

class GameInstaller {
public:
    static constexpr int TargetFrameRate = 60;
    /// Drawing order of the game's own canvases: the frame-rate label over the battlefield's
    /// interface, the windows over everything.
    static constexpr int FpsSortingOrder = 900;
    static constexpr int WindowsSortingOrder = 1000;
    /// In the platform's animation folder.
    static constexpr const char* ZombieClipsFile = "zombie.json";
    static constexpr const char* DefenderClipsFile = "defender.json";
    /// Edge of the marker that follows the finger, metres, and its colour.
    static constexpr float HandTrailSize = 0.35F;
    static constexpr glm::vec3 HandTrailColour{1.0F, 0.85F, 0.2F};
    /// The localised terms, beside the configuration folder.
    static constexpr const char* LocalisationFolder = "i18n";

    /// Builds the runtime; the services wait for InstallBindings.
    explicit GameInstaller(GamePlatform platform);
    GameInstaller(const GameInstaller&) = delete;
    GameInstaller& operator=(const GameInstaller&) = delete;
    /// Disposes what was initialised, destroys the scene while the services it talks to stand,
    /// then the services in reverse construction order, the runtime last.
    ~GameInstaller();

    /// The scene, loop and the rest, for the program to place the map and run frames.
    [[nodiscard]] GameRuntime& Runtime() noexcept { return _runtime; }
    [[nodiscard]] const GameRuntime& Runtime() const noexcept { return _runtime; }

    /// Loads the configuration and constructs every service and the game's scene objects, with
    /// the loading screen on screen and open. Throws engine::ConfigError when an authored file is
    /// missing or wrong; nothing is started then. `scene` must hold the map data and a camera.
    void InstallBindings(const world::SceneReferences& scene);
    /// Calls Initialize on every service registered for it, in registration order (saves load here).
    void Initialize();
    /// Calls Dispose on every initialised service, in reverse order. Harmless when called twice.
    void Dispose();

    [[nodiscard]] shared::Signals& GetSignals() noexcept { return *_signals; }
    [[nodiscard]] const config::GameConfig& GetGameConfig() const noexcept { return *_gameConfig; }
    [[nodiscard]] const config::BuildConfig& GetBuildConfig() const noexcept { return *_buildConfig; }
    [[nodiscard]] save::ProfileManager& GetProfileManager() noexcept { return *_profileManager; }
    [[nodiscard]] save::SaveManager& GetSaveManager() noexcept { return *_saveManager; }
    [[nodiscard]] world::CameraManager& GetCameraManager() noexcept { return *_cameraManager; }
    [[nodiscard]] const ui::WindowsManager& GetWindowsManager() const noexcept { return *_windowsManager; }
    [[nodiscard]] ui::WindowsManager& GetWindowsManager() noexcept { return *_windowsManager; }
    [[nodiscard]] const windows::FakeLoadingScreenView& LoadingScreen() const noexcept { return *_loadingScreen; }
    [[nodiscard]] shared::PoolContainer& Pools() noexcept { return _pools; }
    [[nodiscard]] zombies::AnimationObjectPool& GetAnimationObjectPool() noexcept {
        return *_animationObjectPool;
    }
    [[nodiscard]] GameController& GetGameController() noexcept { return *_gameController; }
    [[nodiscard]] const config::ZombieConfig& GetZombieConfig() const noexcept { return *_zombieConfig; }
    [[nodiscard]] zombies::ZombiePool& GetZombiePool() noexcept { return *_zombiePool; }
    [[nodiscard]] zombies::ZombieCollection& GetZombieCollection() noexcept { return *_zombieCollection; }
    [[nodiscard]] const zombies::ZombieCollection& GetZombieCollection() const noexcept {
        return *_zombieCollection;
    }
    [[nodiscard]] waves::ZombieFactory& GetZombieFactory() noexcept { return *_zombieFactory; }
    [[nodiscard]] const waves::ZombieFactory& GetZombieFactory() const noexcept { return *_zombieFactory; }
    [[nodiscard]] waves::ZombieManager& GetZombieManager() noexcept { return *_zombieManager; }
    [[nodiscard]] combat::BarricadesController& GetBarricades() noexcept { return *_barricades; }
    [[nodiscard]] const combat::BarricadesController& GetBarricades() const noexcept { return *_barricades; }
    [[nodiscard]] const windows::BarricadesBrokenView& BarricadesBrokenScreen() const noexcept {
        return *_barricadesBrokenView;
    }
    [[nodiscard]] combat::CharacterCollection& GetCharacterCollection() noexcept { return *_characterCollection; }
    [[nodiscard]] const combat::CharacterCollection& GetCharacterCollection() const noexcept {
        return *_characterCollection;
    }
    [[nodiscard]] const config::CharacterConfigAsset& GetCharacterConfig() const noexcept { return *_characterConfig; }
    [[nodiscard]] combat::ProjectilePool& GetProjectilePool() noexcept { return *_projectilePool; }
    [[nodiscard]] const engine::Localisation& GetLocalisation() const noexcept { return _localisation; }
    [[nodiscard]] const waves::ZombieManager& GetZombieManager() const noexcept { return *_zombieManager; }
    /// Services in the order their Initialize runs.
    [[nodiscard]] const std::vector<shared::IInitializable*>& Initializables() const noexcept {
        return _initializables;
    }

private:
    template <typename Service>
    Service& RegisterWithInterfaces(std::unique_ptr<Service>& slot, std::unique_ptr<Service> service) {
        slot = std::move(service);
        _initializables.push_back(slot.get());
        _disposables.push_back(slot.get());
        return *slot;
    }

    /// The spawner places at most one zombie per physics step, after the step, so a new body
    /// starts walking with the next one.
    class SpawnerStep final : public engine::IFixedStepSystem {
    public:
        explicit SpawnerStep(waves::ZombieFactory& factory) noexcept : _factory(factory) {}
        void FixedStep(const engine::GameTime& /*time*/) override { _factory.FixedTick(); }

    private:
        waves::ZombieFactory& _factory;
    };

    void BuildWindows();
    void BuildFpsLabel();
    void BindBarricades(engine::SceneObject* barricadesObject);
    void BindZombies(world::MapData& mapData);
    /// The projectiles, the defenders on their places, the Hand and the collection of them all.
    void BindCharacters(const world::SceneReferences& scene);
    [[nodiscard]] std::unique_ptr<combat::HandController> MakeHand();
    [[nodiscard]] engine::SceneObject& BuildHandTrail();

    GamePlatform _platform;
    bool _isInitialized = false;
    GameRuntime _runtime;

    // Declared in construction order; members are destroyed in reverse, so signals outlive every
    // subscriber.
    std::unique_ptr<shared::LogHandler> _logHandler;
    std::unique_ptr<shared::Signals> _signals;
    shared::ObjectPoolContainers* _objectPoolContainers = nullptr;
    std::unique_ptr<world::CameraManager> _cameraManager;
    std::unique_ptr<config::GameConfig> _gameConfig;
    std::unique_ptr<config::BuildConfig> _buildConfig;
    std::unique_ptr<config::ObjectPoolConfig> _objectPoolConfig;
    std::unique_ptr<config::ZombieConfig> _zombieConfig;
    std::unique_ptr<config::ZombieFXConfig> _zombieFXConfig;
    std::unique_ptr<engine::AnimationClipSet> _zombieClips;
    std::unique_ptr<config::CharacterConfigAsset> _characterConfig;
    std::unique_ptr<progression::MacroUpgradeTable> _macroUpgrades;
    std::unique_ptr<config::ProjectilesConfig> _projectilesConfig;
    std::unique_ptr<combat::DefenderLooks> _defenderLooks;
    std::unique_ptr<engine::AnimationClipSet> _defenderClips;
    /// Nothing can be collected yet, so no item grade raises any damage.
    progression::EmptyPuzzleGrades _puzzleGrades;
    engine::Localisation _localisation;
    std::unique_ptr<windows::FakeLoadingScreenView> _loadingScreen;
    std::unique_ptr<windows::BarricadesBrokenView> _barricadesBrokenView;
    ui::WindowsManager* _windowsManager = nullptr;
    std::unique_ptr<windows::BarricadesBrokenWindowOpener> _barricadesBrokenWindow;
    std::unique_ptr<windows::FPSShower> _fps;
    shared::PoolContainer _pools;
    std::unique_ptr<zombies::AnimationObjectPool> _animationObjectPool;
    shared::DamageInfo::Factory _damageInfoFactory;
    std::unique_ptr<zombies::ZombieFXContext> _zombieFXContext;
    std::unique_ptr<zombies::ZombieFXPool> _zombieFXPool;
    std::unique_ptr<zombies::ZombieViewContext> _zombieViewContext;
    std::unique_ptr<zombies::ZombieObjectBuilder> _zombieObjectBuilder;
    std::unique_ptr<zombies::ZombiePool> _zombiePool;
    combat::BarricadesController* _barricades = nullptr;
    std::unique_ptr<zombies::ZombieCollection> _zombieCollection;
    std::unique_ptr<zombies::ZombieAnimationQueue::Factory> _zombieAnimationQueueFactory;
    std::unique_ptr<zombies::CharacterAnimationQueue::Factory> _characterAnimationQueueFactory;
    std::unique_ptr<save::ProfileManager> _profileManager;
    std::unique_ptr<waves::ZombieFactory> _zombieFactory;
    std::unique_ptr<SpawnerStep> _spawnerStep;
    std::unique_ptr<waves::ZombieManager> _zombieManager;
    shared::DotItem::Factory _dotItemFactory;
    std::unique_ptr<combat::ProjectileContext> _projectileContext;
    std::unique_ptr<combat::ProjectilePool> _projectilePool;
    std::unique_ptr<combat::CharModel::Factory> _charModelFactory;
    std::unique_ptr<combat::HandModel::Factory> _handModelFactory;
    combat::CharacterCollection* _characterCollection = nullptr;
    std::unique_ptr<save::SaveManager> _saveManager;
    GameController* _gameController = nullptr;

    std::vector<shared::IInitializable*> _initializables;
    std::vector<shared::IDisposable*> _disposables;
};

}  // namespace gravetap::root
