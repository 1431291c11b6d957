// Construction order follows the dependencies and the game's binding order: the runtime, signals,
// the scene's own objects and configuration, the pools and their services, the savable services,
// the save manager (it lists the savable services) and the game controller last.
#include "game/root/GameInstaller.h"

#include <cassert>
#include <utility>

#include "engine/config/ConfigReader.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/CharController.h"
#include "game/combat/DefenderObjectBuilder.h"
#include "game/combat/HandController.h"
#include "game/root/PoolObjects.h"

namespace gravetap::root {

GameInstaller::GameInstaller(GamePlatform platform) : _platform(std::move(platform)) {}

GameInstaller::~GameInstaller() {
    Dispose();
    _runtime.DestroyScene();
}

void GameInstaller::InstallBindings(const world::SceneReferences& scene) {
    assert(scene.mapData != nullptr && "the zombies need the map");
    assert(!scene.cameras.empty() && "the game needs at least its main camera");
    engine::Scene& gameScene = _runtime.GetScene();
    _logHandler = std::make_unique<shared::LogHandler>(_platform.storage, _platform.clock, _platform.logToFile);
    _signals = shared::Signals::BindAllSignals();

    _objectPoolContainers =
        &gameScene.CreateObject("ObjectPoolContainers").AddComponent<shared::ObjectPoolContainers>();
    _cameraManager = std::make_unique<world::CameraManager>(scene.cameras);
    if (scene.ground != nullptr) {
        // One plane for the whole ground: walkers never step from one ground collider onto another.
        scene.ground->AddComponent<engine::PlaneCollider>(_runtime.Physics());
    }

    const std::filesystem::path& configFolder = _platform.configFolder;
    _gameConfig = std::make_unique<config::GameConfig>(config::GameConfig::Load(configFolder));
    _buildConfig = std::make_unique<config::BuildConfig>(config::BuildConfig::Load(configFolder));
    _objectPoolConfig = std::make_unique<config::ObjectPoolConfig>(config::ObjectPoolConfig::Load(configFolder));
    _zombieConfig = std::make_unique<config::ZombieConfig>(
        config::ZombieConfig::Load(configFolder / config::ZombieConfig::FileName));
    _zombieFXConfig = std::make_unique<config::ZombieFXConfig>(config::ZombieFXConfig::Load(configFolder));
    _zombieClips = std::make_unique<engine::AnimationClipSet>(engine::AnimationClipSet::Read(
        engine::ConfigReader::FromFile(_platform.animationFolder / ZombieClipsFile)));
    _localisation = engine::Localisation::Load(configFolder.parent_path() / LocalisationFolder);
    _characterConfig =
        std::make_unique<config::CharacterConfigAsset>(config::CharacterConfigAsset::Load(configFolder));
    _macroUpgrades = std::make_unique<progression::MacroUpgradeTable>(
        progression::MacroUpgradeTable::Load(configFolder, _gameConfig->macroUpgrades));
    _projectilesConfig =
        std::make_unique<config::ProjectilesConfig>(config::ProjectilesConfig::Load(configFolder));
    _defenderLooks = std::make_unique<combat::DefenderLooks>(combat::DefenderLooks::Load(configFolder));
    _defenderClips = std::make_unique<engine::AnimationClipSet>(engine::AnimationClipSet::Read(
        engine::ConfigReader::FromFile(_platform.animationFolder / DefenderClipsFile)));
    BuildWindows();
    BuildFpsLabel();

    root::PoolObjects::BindAll(_pools, *_objectPoolConfig, *_objectPoolContainers);
    _animationObjectPool = std::make_unique<zombies::AnimationObjectPool>(
        _pools.GetObjectPool<zombies::AnimationObject>(), _runtime.Tweens(), _platform.random);
    BindBarricades(scene.barricades);
    BindZombies(*scene.mapData);
    _zombieAnimationQueueFactory =
        std::make_unique<zombies::ZombieAnimationQueue::Factory>(*_animationObjectPool);
    _characterAnimationQueueFactory =
        std::make_unique<zombies::CharacterAnimationQueue::Factory>(*_animationObjectPool);

    // The night and tutorial services do not exist yet; the profile runs without their bookkeeping.
    RegisterWithInterfaces(
        _profileManager, std::make_unique<save::ProfileManager>(_gameConfig->startSettings, _platform.storage,
                                                                *_signals, nullptr, nullptr));
    _zombieFactory = std::make_unique<waves::ZombieFactory>(*_zombieConfig, *scene.mapData, *_zombiePool,
                                                            *_zombieAnimationQueueFactory, *_zombieCollection,
                                                            _platform.random);
    _spawnerStep = std::make_unique<SpawnerStep>(*_zombieFactory);
    _runtime.Loop().AddFixedStepSystem(*_spawnerStep);
    // No tutorial, night or analytics yet: the waves run as for a player past the tutorial.
    RegisterWithInterfaces(_zombieManager, std::make_unique<waves::ZombieManager>(
                                               *_gameConfig, *_zombieConfig, *_zombiePool, *_zombieFactory,
                                               *_signals, _platform.clock, _platform.random,
                                               _platform.storage, nullptr, nullptr, nullptr, nullptr));

    BindCharacters(scene);

    // No tutorial or HUD yet: the break clears what exists and restarts the waves itself.
    _barricadesBrokenView->Window().Inject({.mapData = *scene.mapData,
                                            .characterCollection = _characterCollection,
                                            .zombieManager = *_zombieManager,
                                            .spawner = *_zombieFactory,
                                            .zombieCollection = *_zombieCollection,
                                            .barricades = *_barricades,
                                            .tutorial = nullptr,
                                            .mainUI = nullptr});

    _gameController = &gameScene.CreateObject("GameController")
                           .AddComponent<GameController>(GameController::Services{
                               .time = _runtime.Time(),
                               .fps = *_fps,
                               .windowsManager = *_windowsManager,
                               .zombieCollection = *_zombieCollection,
                               .zombieManager = *_zombieManager,
                               .gameConfig = *_gameConfig,
                               .profile = *_profileManager,
                               .clock = _platform.clock,
                               .storage = _platform.storage,
                               .roster = _characterCollection});

    _saveManager = std::make_unique<save::SaveManager>(
        *_signals, std::vector<save::ISavableCollection*>{_profileManager.get(), _zombieManager.get(), _barricades,
                                                          _characterCollection, _gameController});
    // Scene objects are enabled as the scene loads.
    _saveManager->OnEnable();
}

// The projectile pools take zombies from the collection, so they come after it; each defender is
// put together on its place, and the collection owns the Hand.
void GameInstaller::BindCharacters(const world::SceneReferences& scene) {
    _projectileContext = std::make_unique<combat::ProjectileContext>(combat::ProjectileContext{
        _runtime.GetScene(), _runtime.GetScheduler(), _runtime.Tweens(), _runtime.Physics(), _runtime.Time(),
        _platform.random, _runtime.Particles(), *_zombieCollection, _gameConfig->dots, *_projectilesConfig});
    combat::ProjectilePool::BindPools(_pools, *_objectPoolConfig, *_objectPoolContainers, *_projectileContext);
    _projectilePool = std::make_unique<combat::ProjectilePool>(_pools);

    const combat::CharModel::Collaborators models{*_macroUpgrades, *_profileManager, *_characterConfig,
                                                  _puzzleGrades, _platform.clock};
    _charModelFactory = std::make_unique<combat::CharModel::Factory>(models);
    // No boost timers yet: the Hand's double damage never runs.
    _handModelFactory = std::make_unique<combat::HandModel::Factory>(models, *_gameConfig, nullptr);

    combat::DefenderObjectBuilder builder(combat::DefenderObjectBuilder::Context{
        _runtime.GetScene(), _runtime.Meshes(), _runtime.Particles(), _runtime.Time(), *_defenderLooks,
        *_defenderClips, _barricades, _platform.random, *_signals, *scene.mapData, *_characterConfig});
    const combat::CharController::Services defenderServices{
        *_charModelFactory, *_characterConfig, *_animationObjectPool, *_characterAnimationQueueFactory,
        _damageInfoFactory, _dotItemFactory, *_projectilePool, _runtime.Physics(), *_gameConfig};
    std::vector<combat::CharController*> animals;
    animals.reserve(scene.defenders.size());
    for (const world::DefenderPlace& place : scene.defenders) {
        animals.push_back(&builder.Build(place, defenderServices));
    }

    engine::SceneObject& trail = BuildHandTrail();
    // No HUD, tutorial, analytics or boost timers yet; the tank boost brings the tankist and the tank.
    _characterCollection = &_runtime.GetScene().CreateObject("CharacterCollection")
                                .AddComponent<combat::CharacterCollection>(
                                    combat::CharacterCollection::Services{.storage = _platform.storage,
                                                                          .signals = *_signals,
                                                                          .gameConfig = *_gameConfig,
                                                                          .characters = *_characterConfig},
                                    std::move(animals), nullptr, nullptr, MakeHand(), &trail);
}

std::unique_ptr<combat::HandController> GameInstaller::MakeHand() {
    return std::make_unique<combat::HandController>(combat::HandController::Collaborators{
        .input = _runtime.GetInput(),
        .uiEvents = _runtime.UiEvents(),
        .cameras = *_cameraManager,
        .physics = _runtime.Physics(),
        .zombieCollection = *_zombieCollection,
        .areaAttacks = *_projectilePool,
        .signals = *_signals,
        .random = _platform.random,
        .clock = _platform.clock,
        .gameConfig = *_gameConfig,
        .charConfig = *_characterConfig,
        .modelFactory = *_handModelFactory,
        .damageFactory = _damageInfoFactory,
        .dotFactory = _dotItemFactory});
}

// A small bright marker under the finger; it has no collider, so taps pass through it.
engine::SceneObject& GameInstaller::BuildHandTrail() {
    engine::SceneObject& trail = _runtime.GetScene().CreateObject("HandTrail");
    trail.SetLayer(engine::IgnoreRaycastLayer);
    trail.AddComponent<engine::MeshRenderer>(
        _runtime.Meshes(), std::make_shared<const engine::Mesh>(engine::Mesh::Box(glm::vec3{HandTrailSize})),
        HandTrailColour);
    return trail;
}

// The zombie records, the effects, then the zombie objects (their views take effects from the
// effect service), both halves' service and the collection of those on the road.
void GameInstaller::BindZombies(world::MapData& mapData) {
    _zombieFXContext = std::make_unique<zombies::ZombieFXContext>(zombies::ZombieFXContext{
        _runtime.GetScene(), _runtime.GetScheduler(), _runtime.Time(), _platform.random, _runtime.Particles(),
        _runtime.Meshes(), *_zombieConfig, *_zombieFXConfig});
    const auto makeZombieModel = [this] {
        return std::make_unique<zombies::Zombie>(*_zombieConfig, _damageInfoFactory, _runtime.GetScheduler());
    };
    root::PoolObjects::BindZombiePools(_pools, *_objectPoolConfig, *_objectPoolContainers,
                                     {.zombieModel = makeZombieModel, .zombieFX = *_zombieFXContext});
    _zombieFXPool = std::make_unique<zombies::ZombieFXPool>(_pools, *_objectPoolContainers, *_zombieConfig);

    _zombieViewContext = std::make_unique<zombies::ZombieViewContext>(zombies::ZombieViewContext{
        _runtime.Meshes(), *_zombieConfig, *_zombieFXPool, *_zombieClips, _runtime.Time()});
    _zombieObjectBuilder = std::make_unique<zombies::ZombieObjectBuilder>(zombies::ZombieObjectContext{
        _runtime.GetScene(), _runtime.Physics(), *_zombieViewContext, *_zombieConfig, mapData,
        _damageInfoFactory, *_animationObjectPool, *_signals, _runtime.Tweens(), _platform.random});
    root::PoolObjects::BindZombieObjects(_pools, *_objectPoolConfig, *_objectPoolContainers,
                                       _zombieObjectBuilder->PoolFactory());
    _zombiePool = std::make_unique<zombies::ZombiePool>(_pools.GetSceneObjectPool<zombies::ZombieController>(),
                                                      _pools.GetObjectPool<zombies::Zombie>());
    RegisterWithInterfaces(_zombieCollection,
                           std::make_unique<zombies::ZombieCollection>(*_signals, _runtime.GetScheduler(),
                                                                       mapData, *_zombiePool, _barricades));
}

// A scene object: it starts its timer when it is created and loads its save at its first start step.
// The HUD does not exist yet.
void GameInstaller::BindBarricades(engine::SceneObject* barricadesObject) {
    engine::SceneObject& object =
        barricadesObject != nullptr ? *barricadesObject : _runtime.GetScene().CreateObject("Barricades");
    _barricadesBrokenWindow = std::make_unique<windows::BarricadesBrokenWindowOpener>(*_windowsManager);
    _barricades = &object.AddComponent<combat::BarricadesController>(
        _gameConfig->barricadesSetting, _platform.storage, _runtime.GetScheduler(), *_signals, *_barricadesBrokenWindow,
        _platform.random, nullptr, combat::BarricadesController::Parts{});
}

// The windows are in place before their manager wakes, as it collects them then. The loading
// screen is on screen from the first frame and counts as open until the game hides it.
void GameInstaller::BuildWindows() {
    engine::SceneObject& canvasObject = _runtime.GetScene().CreateObject("WindowsCanvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(WindowsSortingOrder);
    _runtime.Canvases().Add(canvas);
    _loadingScreen =
        std::make_unique<windows::FakeLoadingScreenView>(_runtime.GetScene(), canvasObject.GetTransform());
    _barricadesBrokenView = std::make_unique<windows::BarricadesBrokenView>(
        _runtime.GetScene(), canvasObject.GetTransform(), _runtime.Tweens(), _localisation, *_signals);
    // The sound controller does not exist yet: windows show silently.
    _windowsManager = &canvasObject.AddComponent<ui::WindowsManager>(*_signals, _runtime.Tweens(), nullptr);
    _windowsManager->ShowWindow<windows::FakeLoadingScreenWindow>();
}

void GameInstaller::BuildFpsLabel() {
    engine::SceneObject& canvasObject = _runtime.GetScene().CreateObject("FpsCanvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(FpsSortingOrder);
    _runtime.Canvases().Add(canvas);
    engine::SceneObject& labelObject =
        _runtime.GetScene().CreateObject("FPSText", &canvasObject.GetTransform());
    // The top right corner, clear of the battlefield's sky line and the road.
    labelObject.AddComponent<engine::RectTransform>(engine::RectPlacement{
        glm::vec2{1.0F}, glm::vec2{1.0F}, glm::vec2{1.0F}, glm::vec2{-16.0F}, glm::vec2{260.0F, 56.0F}});
    auto& label = labelObject.AddComponent<engine::TextLabel>();
    label.SetFontName("DejaVuSans");
    label.SetFontSize(32.0F);
    _fps = std::make_unique<windows::FPSShower>(label);
    _fps->Start();
}

void GameInstaller::Initialize() {
    for (shared::IInitializable* service : _initializables) {
        service->Initialize();
    }
    _isInitialized = true;
}

void GameInstaller::Dispose() {
    if (!_isInitialized) {
        return;
    }
    _isInitialized = false;
    _saveManager->OnDisable();
    for (auto service = _disposables.rbegin(); service != _disposables.rend(); ++service) {
        (*service)->Dispose();
    }
}

}  // namespace gravetap::root
