// Construction order follows the dependencies and the game's binding order: the runtime, signals,
// the scene's own objects and configuration, the pools and their services, the savable services,
// the save manager (it lists the savable services) and the game controller last.
#include "game/root/GameInstaller.h"

#include <cassert>
#include <utility>

#include "engine/config/ConfigReader.h"
#include "engine/logging/Log.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/CharController.h"
#include "game/combat/DefenderObjectBuilder.h"
#include "game/combat/HandController.h"
#include "game/combat/TankTimerAnchor.h"
#include "game/root/GameInstallerImpl.h"
#include "game/root/PoolObjects.h"
#include "game/shared/Helper.h"

namespace gravetap::root {

// Wires the whole game together and later starts and stops it; the constructor only stores the
// platform. InstallBindings fills Impl with configuration, pools, scene components and services,
// handing each stage the objects that earlier stages made. Objects that need each other are joined
// in two steps: one is built first and gets the other through a later Bind or Inject call.
// Initialize then starts the registered services in list order, and Dispose stops them in reverse.
// The getters expose what Impl holds, mostly through pointers that InstallBindings sets, so
// InstallBindings comes first, then Initialize, then play.
GameInstaller::GameInstaller(GamePlatform platform) : _impl(std::make_unique<Impl>(std::move(platform))) {}

// Tears down in stages: services are disposed while their surroundings still stand, then the
// objects tied to scene buttons go, then the scene, and last Impl's remaining members with _impl
// itself. rewardedBoosts was given adsManager, and adsManager was given adNetwork, so those three
// go in the reverse of the order in which BindAds makes them.
GameInstaller::~GameInstaller() {
    // Does nothing if Initialize never finished or if the owner has already called Dispose, so an
    // explicit Dispose before destruction is fine.
    Dispose();
    // The ad network's panel listens to buttons of the scene, so it goes first, after its users.
    _impl->rewardedBoosts.reset();
    _impl->adsManager.reset();
    _impl->adNetwork.reset();
    // So do the corner's buttons.
    _impl->preferencesCorner.reset();
    // gameController, characterCollection, barricades, soundController, windowsManager, mainUI and
    // objectPoolContainers are plain pointers to components of this scene. They must not be used
    // after this call, although Impl still holds them.
    _impl->runtime.DestroyScene();
}

// Takes the platform by value and moves it into the member, so a caller's temporary is not copied.
// Nothing is loaded here; the configuration files are read in InstallBindings.
GameInstaller::Impl::Impl(GamePlatform gamePlatform) : platform(std::move(gamePlatform)) {}

// Meant to run once, before Initialize. The scene's map data has to outlive the installer's
// services, as they are handed references to it and not to the SceneReferences struct.
void GameInstaller::InstallBindings(const world::SceneReferences& scene) {
    _impl->InstallBindings(scene);
}

// The order of the steps is the contract of this method. Later steps dereference unique_ptrs and
// copy plain pointers that earlier steps set, so a step moved too far up would dereference an
// empty pointer or pass on one that is not set yet.
void GameInstaller::Impl::InstallBindings(const world::SceneReferences& scene) {
    // Both asserts disappear when NDEBUG is defined, so the caller has to keep these rules itself:
    // mapData is dereferenced further down, and cameras.front() is taken when the map has a tank.
    assert(scene.mapData != nullptr && "the zombies need the map");
    assert(!scene.cameras.empty() && "the game needs at least its main camera");
    engine::Scene& gameScene = runtime.GetScene();
    logHandler = std::make_unique<shared::LogHandler>(platform.storage, platform.clock, platform.logToFile);
    // Nearly every later service is given *signals, so it has to exist before the first of them,
    // displaySettings.
    signals = shared::Signals::BindAllSignals();
    // First to start: the ads and the collection read its switches.
    RegisterWithInterfaces(cheatManager, std::make_unique<services::CheatManager>(platform.storage));
    RegisterWithInterfaces(displaySettings, std::make_unique<save::DisplaySettings>(platform.storage, *signals));

    // AddComponent returns a reference to a component that the scene owns, so Impl keeps its
    // address only and must not delete it. The same holds for the other components made this way.
    objectPoolContainers =
        &gameScene.CreateObject("ObjectPoolContainers").AddComponent<shared::ObjectPoolContainers>();
    cameraManager = std::make_unique<world::CameraManager>(scene.cameras);
    // A scene without a ground object is allowed and simply gets no plane collider here.
    if (scene.ground != nullptr) {
        // One plane for the whole ground: walkers never step from one ground collider onto another.
        scene.ground->AddComponent<engine::PlaneCollider>(runtime.Physics());
    }

    const std::filesystem::path& configFolder = platform.configFolder;
    // Several loads below depend on an earlier one: macroUpgrades reads gameConfig, puzzleConfig
    // and spriteConfig read characterConfig, and kindColours reads kindPalettes and
    // displaySettings. Keep each of them after what it reads.
    gameConfig = std::make_unique<config::GameConfig>(config::GameConfig::Load(configFolder));
    buildConfig = std::make_unique<config::BuildConfig>(config::BuildConfig::Load(configFolder));
    objectPoolConfig = std::make_unique<config::ObjectPoolConfig>(config::ObjectPoolConfig::Load(configFolder));
    // Unlike its neighbours, this loader is given the path of the file itself and not the folder.
    zombieConfig = std::make_unique<config::ZombieConfig>(
        config::ZombieConfig::Load(configFolder / config::ZombieConfig::FileName));
    zombieFXConfig = std::make_unique<config::ZombieFXConfig>(config::ZombieFXConfig::Load(configFolder));
    // The clip files lie in the platform's animation folder, apart from the configuration folder;
    // the defenders' clips below are read the same way.
    zombieClips = std::make_unique<engine::AnimationClipSet>(engine::AnimationClipSet::Read(
        engine::ConfigReader::FromFile(platform.animationFolder / ZombieClipsFile)));
    // The texts lie in a folder beside the configuration folder, not inside it: for "data/config"
    // the parent is "data", and LocalisationFolder is looked up there. A trailing separator
    // changes this, since the parent of "data/config/" is "data/config", so configFolder has to
    // come without one.
    localisation = engine::Localisation::Load(configFolder.parent_path() / LocalisationFolder);
    // Needs the localisation loaded just above, and has to exist before BuildWindows, which hands
    // it to the language window.
    RegisterWithInterfaces(languageSetting, std::make_unique<windows::LanguageSetting>(platform.storage, localisation));
    characterConfig =
        std::make_unique<config::CharacterConfigAsset>(config::CharacterConfigAsset::Load(configFolder));
    macroUpgrades = std::make_unique<progression::MacroUpgradeTable>(
        progression::MacroUpgradeTable::Load(configFolder, gameConfig->macroUpgrades));
    upgradesConfig =
        std::make_unique<config::UpgradesConfigAsset>(config::UpgradesConfigAsset::Load(configFolder));
    puzzleConfig = std::make_unique<config::PuzzleConfigAsset>(
        config::PuzzleConfigAsset::Load(configFolder, *characterConfig));
    spriteConfig = std::make_unique<ui::SpriteConfigAsset>(ui::SpriteConfigAsset::Load(configFolder, *characterConfig));
    fontsConfig = std::make_unique<ui::FontsConfigAsset>(ui::FontsConfigAsset::Load(configFolder));
    kindPalettes = std::make_unique<ui::KindPalettes>(ui::KindPalettes::Load(configFolder));
    kindColours = std::make_unique<ui::KindColours>(*kindPalettes, *displaySettings);
    projectilesConfig =
        std::make_unique<config::ProjectilesConfig>(config::ProjectilesConfig::Load(configFolder));
    defenderLooks = std::make_unique<combat::DefenderLooks>(combat::DefenderLooks::Load(configFolder));
    defenderClips = std::make_unique<engine::AnimationClipSet>(engine::AnimationClipSet::Read(
        engine::ConfigReader::FromFile(platform.animationFolder / DefenderClipsFile)));
    soundConfig = std::make_unique<services::SoundConfig>(services::SoundConfig::Load(configFolder, platform.sound));
    // The order of the next calls matters. BuildWindows takes the sound cues and switches from
    // BindSound; BindTutorial needs the windows manager and the tutorial view; BuildHud needs the
    // windows manager and the tutorial screens; BuildPreferencesCorner needs the windows manager.
    BindSound();
    BuildWindows();
    BindTutorial();
    BuildFpsLabel();
    BuildHud();
    BuildPreferencesCorner();
    labelsRelocaliser = std::make_unique<LabelsRelocaliser>(runtime.GetScene(), localisation, *signals);

    // Has to come before any GetObjectPool call. The zombie and projectile pools are bound later,
    // in BindZombies and BindCharacters, because what fills them needs services that do not exist
    // yet.
    root::PoolObjects::BindAll(pools, *objectPoolConfig, *objectPoolContainers);
    animationObjectPool = std::make_unique<zombies::AnimationObjectPool>(
        pools.GetObjectPool<zombies::AnimationObject>(), runtime.Tweens(), platform.random);
    // Before the zombies, because BindZombies copies the barricades pointer into the zombie
    // collection's services. Swapped, the collection would get the pointer before it is set.
    BindBarricades(scene.barricades);
    BindZombies(*scene.mapData);
    // The sound controller was made in BindSound, long before the collection, so it gets the
    // collection through this later call and not through its constructor.
    soundController->BindZombieCollection(*zombieCollection);
    // Has to stand before zombieFactory, which takes a reference to it. Both queue factories draw
    // on the same animationObjectPool.
    zombieAnimationQueueFactory =
        std::make_unique<zombies::ZombieAnimationQueue::Factory>(*animationObjectPool);
    characterAnimationQueueFactory =
        std::make_unique<zombies::CharacterAnimationQueue::Factory>(*animationObjectPool);

    // Before zombieManager, the character collection, the cheats window and the ads, which are all
    // given the analytics manager's pointer. It also loads onlineSettings, which the social
    // controller reads near the end of this method.
    BindAnalytics();
    RegisterWithInterfaces(timersManager, std::make_unique<boosts::TimersManager>(boosts::TimersManager::Services{
                                              .storage = platform.storage,
                                              .clock = platform.clock,
                                              .signals = *signals,
                                              .gameConfig = *gameConfig}));
    // Takes the timers by reference, so timersManager has to be registered first.
    RegisterWithInterfaces(nightManager, std::make_unique<boosts::NightManager>(boosts::NightManager::Services{
                                             .storage = platform.storage,
                                             .clock = platform.clock,
                                             .random = platform.random,
                                             .signals = *signals,
                                             .nightSettings = gameConfig->nightSettings,
                                             .timers = *timersManager}));
    // The tutorial manager was made in BindTutorial, before the windows' HUD and well before the
    // night manager, so the night reaches it here.
    tutorialManager->BindNight(*nightManager);
    RegisterWithInterfaces(profileManager,
                           std::make_unique<save::ProfileManager>(gameConfig->startSettings, platform.storage, *signals,
                                                                  nightManager.get(), tutorialManager.get()));
    // Item grades raise the defenders' damage, so the collection stands before any of them.
    RegisterWithInterfaces(puzzleManager, std::make_unique<progression::PuzzleManager>(
                                              platform.storage, progression::PuzzleManager::Services{
                                                                    .profile = *profileManager,
                                                                    .characters = *characterConfig,
                                                                    .puzzles = *puzzleConfig,
                                                                    .gameConfig = *gameConfig,
                                                                    .signals = *signals,
                                                                    .random = platform.random,
                                                                    .cheats = cheatManager.get()}));
    // Joins the zombie pool and collection made in BindZombies with the map and the animation
    // queues. zombieManager, the spawner step and the barricades-broken window all share this one
    // factory.
    zombieFactory = std::make_unique<waves::ZombieFactory>(
        waves::ZombieFactory::Services{.config = *zombieConfig,
                                       .mapData = *scene.mapData,
                                       .zombiePool = *zombiePool,
                                       .animationQueueFactory = *zombieAnimationQueueFactory,
                                       .collection = *zombieCollection,
                                       .random = platform.random});
    // The factory is not put into the loop itself: spawnerStep wraps it, and the loop is given the
    // wrapper. Impl owns the wrapper, so it lives as long as the runtime needs it between binding
    // and teardown.
    spawnerStep = std::make_unique<SpawnerStep>(*zombieFactory);
    runtime.Loop().AddFixedStepSystem(*spawnerStep);
    // The night's end is bound with the night's cycle, which stands on everything below.
    RegisterWithInterfaces(zombieManager, std::make_unique<waves::ZombieManager>(waves::ZombieManager::Services{
                                               .gameConfig = *gameConfig,
                                               .zombieConfig = *zombieConfig,
                                               .zombiePool = *zombiePool,
                                               .factory = *zombieFactory,
                                               .signals = *signals,
                                               .clock = platform.clock,
                                               .random = platform.random,
                                               .storage = platform.storage,
                                               .tutorial = tutorialManager.get(),
                                               .night = nightManager.get(),
                                               .analytics = analyticsManager.get()}));

    // Before BindCharacters, which copies fxManager's pointer into the services of the defenders
    // and the Hand. It also has to follow profileManager and nightManager, which it uses.
    BuildEffects();
    BindCharacters(scene);

    // The window was built in BuildWindows, before its services existed; they are handed over now
    // that the characters, the zombies and the barricades are all there. The other windows that
    // get an Inject call follow the same two steps.
    barricadesBrokenView->Window().Inject({.mapData = *scene.mapData,
                                            .characterCollection = characterCollection,
                                            .zombieManager = *zombieManager,
                                            .spawner = *zombieFactory,
                                            .zombieCollection = *zombieCollection,
                                            .barricades = *barricades,
                                            .tutorial = &tutorialManager->Barricades(),
                                            .mainUI = mainUI});

    // Comes after BindCharacters, since characterCollection is copied here as a pointer.
    // cheatManager was registered at the start, so its switches are the same ones that the ads and
    // the puzzles use.
    cheatsView->Window().Inject({.cheatManager = *cheatManager,
                                 .profile = *profileManager,
                                 .zombieCollection = *zombieCollection,
                                 .zombieManager = *zombieManager,
                                 .barricades = *barricades,
                                 .language = *languageSetting,
                                 .storage = platform.storage,
                                 .puzzles = *puzzleManager,
                                 .characterCollection = characterCollection,
                                 .reloader = platform.sceneReloader,
                                 .analytics = analyticsManager.get()});

    // Has to follow BindCharacters, which sets characterCollection, and precede BindProgression,
    // which hands gameController to the upgrade manager as its time travel and to the save manager
    // as a savable.
    gameController = &gameScene.CreateObject("GameController")
                           .AddComponent<GameController>(GameController::Services{
                               .time = runtime.Time(),
                               .fps = *fps,
                               .windowsManager = *windowsManager,
                               .zombieCollection = *zombieCollection,
                               .zombieManager = *zombieManager,
                               .gameConfig = *gameConfig,
                               .profile = *profileManager,
                               .clock = platform.clock,
                               .storage = platform.storage,
                               .roster = characterCollection,
                               .barricades = barricades,
                               .night = nightManager.get(),
                               .timers = timersManager.get(),
                               .tutorial = tutorialManager.get()});
    timeTravelView->Window().Inject({.gameController = *gameController, .mainUI = mainUI});
    // The next two calls depend on each other in this order: BindProgression makes nightCycle, and
    // BindAds dereferences it for the rewarded boosts.
    BindProgression(scene);
    BindAds();
    socialController = std::make_unique<services::SocialController>(
        services::SocialController::Services{.socialSetting = gameConfig->socialSetting,
                                             .online = *onlineSettings,
                                             .signals = *signals,
                                             .profileManager = *profileManager,
                                             .timersManager = *timersManager,
                                             .random = platform.random,
                                             .mainThread = runtime.MainThread()});
    // The preferences window took socialLogin's pointer back in BuildWindows. Binding the
    // controller to that go-between here connects the window without rebuilding it.
    socialLogin->Bind(*socialController);
    // Can only run this late: upgradeManager and nightCycle come from BindProgression, and
    // rewardedBoosts from BindAds. medalShowerSize is the same fxMedal count that BuildEffects
    // gives the effects manager, so changing that one setting changes both.
    gameWindows->Inject({.signals = *signals,
                         .gameConfig = *gameConfig,
                         .profile = *profileManager,
                         .roster = *characterCollection,
                         .puzzles = *puzzleManager,
                         .upgrades = *upgradeManager,
                         .nightCycle = *nightCycle,
                         .night = *nightManager,
                         .timers = *timersManager,
                         .boosts = *rewardedBoosts,
                         .sprites = *spriteConfig,
                         .hud = mainUI,
                         .effects = fxManager.get(),
                         .medalShowerSize = objectPoolConfig->fxMedal.count,
                         .tutorial = tutorialScreens.get()});
    // Runs after Inject has given the windows their services, and after BindProgression has called
    // BindNightEndWindow with nightCycle. zombieManager thus gets the cycle first and the window's
    // opener second.
    zombieManager->BindNightEndWindow(gameWindows->NightEndOpener());
}

// Puts the list of event sinks together and hands it to the analytics manager. The events file is
// a sink in every configuration; the collector joins it only when the online settings enable it.
void GameInstaller::Impl::BindAnalytics() {
    onlineSettings = std::make_unique<config::OnlineSettings>(config::OnlineSettings::Load(platform.configFolder));
    analyticsEventsFile = std::make_unique<services::AnalyticsEventsFile>(
        shared::Helper::GetSaveFilePath(platform.storage, services::AnalyticsEventsFile::FileName),
        static_cast<std::size_t>(onlineSettings->analyticsFileMaxBytes), platform.clock);
    // The list holds plain pointers, while Impl owns the sinks through its own members. With the
    // collector switched off it has one entry; with it on, two, the file first.
    std::vector<services::IAnalyticsEventSink*> sinks{analyticsEventsFile.get()};
    // When this is false, analyticsCollector stays empty, so code that uses the member directly
    // has to allow for null.
    if (onlineSettings->analyticsCollectorEnabled) {
        analyticsCollector = std::make_unique<services::AnalyticsCollector>(
            onlineSettings->analyticsCollector.ClientSettings(), onlineSettings->analyticsCollectorPath,
            platform.clock, runtime.MainThread());
        sinks.push_back(analyticsCollector.get());
    }
    // sinks is moved from here, so nothing may read it after this statement.
    RegisterWithInterfaces(analyticsManager, std::make_unique<services::AnalyticsManager>(services::AnalyticsManager::Services{
                                                 .storage = platform.storage,
                                                 .buildConfig = *buildConfig,
                                                 .sinks = std::move(sinks)}));
}

// Builds the parts of the game that stand on the characters and the game controller: upgrades,
// saving and the night's cycle. It then gives the HUD the game services that it could not have
// when it was built.
void GameInstaller::Impl::BindProgression(const world::SceneReferences& scene) {
    // The manager sees two objects through narrower roles: puzzleManager supplies its gift boxes
    // and gameController its time travel. Both therefore have to be set before this call.
    RegisterWithInterfaces(upgradeManager, std::make_unique<progression::UpgradeManager>(
                                               progression::UpgradeManager::Services{.storage = platform.storage,
                                                                                     .signals = *signals,
                                                                                     .gameConfig = *gameConfig,
                                                                                     .upgrades = *upgradesConfig,
                                                                                     .macroUpgrades = *macroUpgrades,
                                                                                     .profile = *profileManager,
                                                                                     .roster = *characterCollection,
                                                                                     .giftBoxes = puzzleManager.get(),
                                                                                     .timeTravel = gameController,
                                                                                     .tutorial = tutorialManager.get()}));
    // These twelve objects are what the save manager is asked to save, and autosaveSeconds sets
    // its interval. A new savable service has to be added by hand. BindSaves keeps a second list,
    // which differs on purpose in what it covers: displaySettings is only in this one, while
    // cheatManager, analyticsManager and languageSetting are only in the other.
    saveManager = std::make_unique<save::SaveManager>(
        *signals, std::vector<save::ISavableCollection*>{profileManager.get(), upgradeManager.get(), zombieManager.get(), timersManager.get(),
                                   puzzleManager.get(), nightManager.get(), characterCollection, barricades,
                                   gameController, soundController, tutorialManager.get(), displaySettings.get()},
        gameConfig->saveSettings.autosaveSeconds);
    // Scene objects are enabled as the scene loads.
    saveManager->OnEnable();
    // Needs saveManager, and makes the file set that Initialize consults before it starts the
    // services.
    BindSaves();
    // Comes after the save manager and the upgrades, as it takes references to both. That is why
    // zombieManager, made much earlier, learns about the night's end only in the call that
    // follows.
    nightCycle = std::make_unique<progression::NightCycle>(progression::NightCycle::Services{
        .night = *nightManager,
        .timers = *timersManager,
        .profile = *profileManager,
        .saveManager = *saveManager,
        .roster = *characterCollection,
        .upgrades = *upgradeManager,
        .puzzles = *puzzleManager,
        .barricades = *barricades,
        .mapData = *scene.mapData,
        .zombieCollection = *zombieCollection,
        .zombieManager = *zombieManager});
    zombieManager->BindNightEndWindow(*nightCycle);
    // The second half of the HUD's construction. BuildHud ran before any of these five existed, so
    // mainUI works without them until this call, which has to come before the first frame.
    mainUI->BindGame(ui::MainUIController::Game{.profile = profileManager.get(),
                                                 .timers = timersManager.get(),
                                                 .roster = characterCollection,
                                                 .upgrades = upgradeManager.get(),
                                                 .puzzles = puzzleManager.get()});
}

// Puts the save manager and the backups into the frame loop, and gathers the names of the files
// that together make up one save, so that backups and restores work on a fixed set.
void GameInstaller::Impl::BindSaves() {
    runtime.Loop().AddFrameSystem(*saveManager);
    std::vector<std::string> names;
    // The element type is written out because the pointers have different classes, and a bare
    // braced list could not settle on one. Fourteen objects are listed; eleven of them are also in
    // the save manager's list.
    for (const save::Savable* savable :
         std::initializer_list<const save::Savable*>{profileManager.get(), upgradeManager.get(), zombieManager.get(),
                                                     timersManager.get(), puzzleManager.get(), nightManager.get(),
                                                     characterCollection, barricades, gameController, soundController,
                                                     tutorialManager.get(), cheatManager.get(), analyticsManager.get(),
                                                     languageSetting.get()}) {
        // Only the last part of the path is kept: a path ending in "saves/profile.json" would give
        // "profile.json". The folder is passed separately to SaveFileSet below.
        names.push_back(savable->SaveFilePath().filename().string());
    }
    // Gets the saves folder, a separate "restore-pending" folder under the storage root, and the
    // file names. Initialize calls FinishStaged on this object, so the folder name has to stay the
    // same between runs or a restore left half done would not be found.
    saveFileSet = std::make_unique<save::SaveFileSet>(shared::Helper::SavesDirectoryPath(platform.storage),
                                                      platform.storage.Root() / "restore-pending", std::move(names));
    saveBackups = std::make_unique<save::SaveBackups>(save::SaveBackups::Services{.storage = platform.storage,
                                                                                  .clock = platform.clock,
                                                                                  .saveManager = *saveManager,
                                                                                  .saves = *saveFileSet,
                                                                                  .settings = gameConfig->saveSettings});
    // Added after saveManager, which it refers to. Both are owned by Impl, and the loop is given
    // references only.
    runtime.Loop().AddFrameSystem(*saveBackups);
    // The window shares saveManager, saveBackups and saveFileSet with the game, so what it shows
    // or restores concerns the very files listed above. It was built in BuildWindows without them.
    savesView->Window().Inject({.localisation = localisation,
                                .storage = platform.storage,
                                .clock = platform.clock,
                                .saveManager = *saveManager,
                                .backups = *saveBackups,
                                .saves = *saveFileSet,
                                .clipboard = platform.clipboard,
                                .reloader = platform.sceneReloader});
}

// Gives the ads a canvas of their own with its own sorting order, then builds the chain from the
// network to the manager to the boosts. The destructor takes this chain apart in the opposite
// order.
void GameInstaller::Impl::BindAds() {
    engine::SceneObject& canvasObject = runtime.GetScene().CreateObject("AdsCanvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(AdsSortingOrder);
    runtime.Canvases().Add(canvas);
    // Impl owns the network, but its panel lives under the canvas made above. This is why the
    // destructor releases the network before it destroys the scene.
    adNetwork = std::make_unique<engine::AdNetwork>(
        engine::AdNetworkSettings::Load(platform.configFolder),
        engine::AdNetwork::Services{.scene = runtime.GetScene(),
                                    .panelParent = canvasObject.GetTransform(),
                                    .scheduler = runtime.GetScheduler()},
        "DejaVuSans");
    // The analytics and the cheats go in as pointers, the other services as references.
    // RegisterWithInterfaces also sets the adsManager member, which the next statement
    // dereferences.
    RegisterWithInterfaces(adsManager, std::make_unique<services::AdsManager>(services::AdsManager::Services{
                                           .buildConfig = *buildConfig,
                                           .clock = platform.clock,
                                           .signals = *signals,
                                           .network = *adNetwork,
                                           .mainThread = runtime.MainThread(),
                                           .scheduler = runtime.GetScheduler(),
                                           .analytics = analyticsManager.get(),
                                           .cheats = cheatManager.get()}));
    // Takes *nightCycle and *characterCollection by reference, so BindAds cannot move above
    // BindProgression or BindCharacters.
    RegisterWithInterfaces(rewardedBoosts, std::make_unique<services::RewardedBoosts>(services::RewardedBoosts::Services{
                                               .signals = *signals,
                                               .ads = *adsManager,
                                               .timers = *timersManager,
                                               .roster = *characterCollection,
                                               .characters = *characterConfig,
                                               .night = *nightCycle}));
}

// The projectile pools take zombies from the collection, so they come after it; each defender is
// put together on its place, and the collection owns the Hand. The tank forces' models read the
// collection, which exists only once they are built.
void GameInstaller::Impl::BindCharacters(const world::SceneReferences& scene) {
    // The values are matched to the fields by position, so a field added to or moved within
    // ProjectileServices has to be followed here. soundController is copied as a pointer, which
    // BindSound has set by now.
    projectileServices = std::make_unique<combat::ProjectileServices>(combat::ProjectileServices{
        runtime.GetScene(), runtime.GetScheduler(), runtime.Tweens(), runtime.Physics(), runtime.Time(),
        platform.random, runtime.Particles(), *zombieCollection, gameConfig->dots, *projectilesConfig,
        soundController});
    // ProjectilePool is constructed from pools on the next line, so its pools have to be
    // registered in the container first.
    combat::ProjectilePool::BindPools(pools, *objectPoolConfig, *objectPoolContainers, *projectileServices);
    projectilePool = std::make_unique<combat::ProjectilePool>(pools);

    // One bundle serves the models of the animals, the Hand, the tankist and the tank, so they
    // share the same upgrades, profile and puzzle manager. The last is why item grades count for
    // each of these kinds.
    const combat::CharModel::Services models{*macroUpgrades, *profileManager, *characterConfig,
                                                  *puzzleManager, platform.clock};
    charModelFactory = std::make_unique<combat::CharModel::Factory>(models);
    handModelFactory = std::make_unique<combat::HandModel::Factory>(models, *gameConfig, timersManager.get());
    tankistModelFactory = std::make_unique<combat::TankistModel::Factory>(models);
    tankModelFactory = std::make_unique<combat::TankModel::Factory>(models);

    // The builder is needed only while the scene is put together, so it is a local. The defenders
    // it builds are scene objects and outlive it.
    combat::DefenderObjectBuilder builder(combat::DefenderObjectBuilder::Services{.scene = runtime.GetScene(),
                                                                                  .meshes = runtime.Meshes(),
                                                                                  .particles = runtime.Particles(),
                                                                                  .time = runtime.Time(),
                                                                                  .looks = *defenderLooks,
                                                                                  .clips = *defenderClips,
                                                                                  .random = platform.random,
                                                                                  .signals = *signals,
                                                                                  .mapData = *scene.mapData,
                                                                                  .characters = *characterConfig,
                                                                                  .barricades = barricades,
                                                                                  .display = displaySettings.get()});
    // Another bundle filled by position. mainUI, the effects and the sound are copied as pointers
    // at this moment, so BuildHud, BuildEffects and BindSound must have run.
    const combat::CharController::Services defenderServices{
        *charModelFactory, *characterConfig, *animationObjectPool, *characterAnimationQueueFactory,
        damageInfoFactory, dotItemFactory, *projectilePool, runtime.Physics(), *gameConfig,
        mainUI, fxManager.get(), soundController};
    // Holds addresses only; the controllers belong to the scene objects that the builder made.
    // Their order follows scene.defenders, and an empty list of places gives an empty roster
    // without an error.
    std::vector<combat::CharController*> animals;
    animals.reserve(scene.defenders.size());
    for (const world::DefenderPlace& place : scene.defenders) {
        animals.push_back(&builder.Build(place, defenderServices));
    }
    // A map without both places has no tank boost.
    combat::CharController* tankist = nullptr;
    // Both pointers are set together or stay null together. A map with a place for the tankist but
    // none for the tank leaves both null, and the collection is built without either.
    combat::CharController* tank = nullptr;
    if (scene.tankist && scene.tank) {
        tankist = &builder.BuildTankist(*scene.tankist, defenderServices, *tankistModelFactory);
        // The first camera is used to place the tank's countdown, so the main camera has to come
        // first in scene.cameras.
        tank = &BuildTank(builder, *scene.tank, defenderServices, *scene.cameras.front());
    }

    engine::SceneObject& trail = BuildHandTrail();
    // The collection takes over the list of animals and the Hand that MakeHand returns, while the
    // tankist, the tank and the trail are passed as plain pointers. timersManager goes in twice
    // because it fills two roles here, as timers and as timerStarter.
    characterCollection = &runtime.GetScene().CreateObject("CharacterCollection")
                                .AddComponent<combat::CharacterCollection>(
                                    combat::CharacterCollection::Services{.storage = platform.storage,
                                                                          .signals = *signals,
                                                                          .gameConfig = *gameConfig,
                                                                          .characters = *characterConfig,
                                                                          .timers = timersManager.get(),
                                                                          .hud = mainUI,
                                                                          .tutorial = tutorialManager.get(),
                                                                          .analytics = analyticsManager.get(),
                                                                          .timerStarter = timersManager.get()},
                                    combat::CharacterCollection::Parts{.animals = std::move(animals),
                                                                       .tankist = tankist,
                                                                       .tank = tank,
                                                                       .hand = MakeHand(),
                                                                       .trail = &trail});
    // Closes a circle: the collection needs the finished tankist and tank, while their model
    // factories need the collection. These calls run even if the map has no tank, as the factories
    // exist either way.
    tankistModelFactory->BindRoster(*characterCollection);
    tankModelFactory->BindRoster(*characterCollection);
}

// Makes the countdown label first, because the tank's view is given its text and canvas group,
// then the tank, and last the anchor, because that follows the finished tank's transform.
combat::TankController& GameInstaller::Impl::BuildTank(combat::DefenderObjectBuilder& builder,
                                                       const world::DefenderPlace& place,
                                                       const combat::CharController::Services& services,
                                                       const engine::Camera& camera) {
    // Over the battlefield, under the frame-rate label and the windows.
    constexpr int TimerSortingOrder = 100;
    // In canvas units, unlike TimerHeight below, which is in the world.
    constexpr glm::vec2 TimerSize{300.0F, 64.0F};
    constexpr float TimerFontSize = 44.0F;
    // Metres above the tank's origin: over its turret.
    constexpr glm::vec3 TimerHeight{0.0F, 2.2F, 0.0F};

    // A separate canvas lets the countdown have its own sorting order: 100 puts it below the
    // preferences corner, which uses 950.
    engine::SceneObject& canvasObject = runtime.GetScene().CreateObject("TankTimerCanvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(TimerSortingOrder);
    runtime.Canvases().Add(canvas);
    // Parented to the canvas object, so the label belongs to that canvas.
    engine::SceneObject& labelObject =
        runtime.GetScene().CreateObject("TankTimer", &canvasObject.GetTransform());
    // Anchored at the canvas's bottom left, so that the anchor's canvas point is its position.
    auto& rect = labelObject.AddComponent<engine::RectTransform>(
        engine::RectPlacement{glm::vec2{0.0F}, glm::vec2{0.0F}, glm::vec2{0.5F}, glm::vec2{0.0F}, TimerSize});
    // The tank's view receives the addresses of this group and of the label. They are scene
    // components, so they have to stay in the scene as long as the tank does.
    auto& group = labelObject.AddComponent<engine::CanvasGroup>();
    auto& label = labelObject.AddComponent<engine::TextLabel>();
    label.SetFontName("DejaVuSans");
    label.SetFontSize(TimerFontSize);

    // timersManager is passed in two roles again, as the timer manager and as the source of the
    // countdown. The builder is also given tankModelFactory here, which gets its roster only after
    // this method has returned.
    combat::TankController& tank = builder.BuildTank(
        place, services,
        combat::DefenderObjectBuilder::TankParts{
            .tank = {.tankFactory = *tankModelFactory,
                     .scheduler = runtime.GetScheduler(),
                     .signals = *signals,
                     .timerManager = timersManager.get(),
                     .countdown = timersManager.get()},
            .view = {.tweens = runtime.Tweens(), .timerCanvasGroup = &group, .timerText = &label}});
    // Ties the label to the tank by means of the camera, the canvas, the label's rect and the
    // tank's transform, with an offset of 2.2 metres upwards.
    labelObject.AddComponent<combat::TankTimerAnchor>(camera, canvas, rect, tank.GetTransform(), TimerHeight);
    return tank;
}

// Unlike the other characters, the Hand is not a scene component. The caller becomes its owner and
// passes it on to the character collection. handModelFactory, projectilePool and fxManager have to
// exist before the call; BindCharacters makes the first two and BuildEffects the third.
std::unique_ptr<combat::HandController> GameInstaller::Impl::MakeHand() {
    return std::make_unique<combat::HandController>(combat::HandController::Services{
        .input = runtime.GetInput(),
        .uiEvents = runtime.UiEvents(),
        .cameras = *cameraManager,
        .physics = runtime.Physics(),
        .zombieCollection = *zombieCollection,
        .areaAttacks = *projectilePool,
        .signals = *signals,
        .random = platform.random,
        .clock = platform.clock,
        .gameConfig = *gameConfig,
        .charConfig = *characterConfig,
        .modelFactory = *handModelFactory,
        .damageFactory = damageInfoFactory,
        .dotFactory = dotItemFactory,
        .fxManager = fxManager.get()});
}

// A small bright marker under the finger; it has no collider, so taps pass through it.
engine::SceneObject& GameInstaller::Impl::BuildHandTrail() {
    engine::SceneObject& trail = runtime.GetScene().CreateObject("HandTrail");
    // Works alongside the absent collider: the layer keeps the marker out of raycasts that skip
    // this layer, even if someone gives it a collider later.
    trail.SetLayer(engine::IgnoreRaycastLayer);
    // A single value fills the whole vec3, so the box is a cube with edges of HandTrailSize.
    trail.AddComponent<engine::MeshRenderer>(
        runtime.Meshes(), std::make_shared<const engine::Mesh>(engine::Mesh::Box(glm::vec3{HandTrailSize})),
        HandTrailColour);
    return trail;
}

// The zombie records, the effects, then the zombie objects (their views take effects from the
// effect service), both halves' service and the collection of those on the road.
void GameInstaller::Impl::BindZombies(world::MapData& mapData) {
    // Kept as a member and not as a local because the pools' contents are given a reference to it
    // and may be made later than this method. The fields are filled by position.
    zombieFXServices = std::make_unique<zombies::ZombieFXServices>(zombies::ZombieFXServices{
        runtime.GetScene(), runtime.GetScheduler(), runtime.Time(), platform.random, runtime.Particles(),
        runtime.Meshes(), *zombieConfig, *zombieFXConfig});
    // Runs whenever the pool needs a fresh record. It captures Impl and not the services, so it
    // reads the members at the time of the call; Impl has to outlive the pools' use of it.
    const auto makeZombieModel = [this] {
        return std::make_unique<zombies::Zombie>(*zombieConfig, damageInfoFactory, runtime.GetScheduler());
    };
    // Registers the zombie records and the effects. zombieFXPool and, further down, zombiePool
    // look them up in the same container, so this has to come first.
    root::PoolObjects::BindZombiePools(pools, *objectPoolConfig, *objectPoolContainers,
                                     {.zombieModel = makeZombieModel, .zombieFX = *zombieFXServices});
    zombieFXPool = std::make_unique<zombies::ZombieFXPool>(pools, *objectPoolContainers, *zombieConfig);

    // Takes the effects pool by reference, which is the reason the effects are bound before the
    // zombie objects.
    zombieViewServices = std::make_unique<zombies::ZombieViewServices>(zombies::ZombieViewServices{
        runtime.Meshes(), *zombieConfig, *zombieFXPool, *zombieClips, runtime.Time()});
    // Bundles what one zombie object needs: the scene and physics, the view's services and the
    // controller's services. It is a member because the pool keeps using its factory when it makes
    // more zombies.
    zombieObjectBuilder = std::make_unique<zombies::ZombieObjectBuilder>(
        zombies::ZombieObjectBuilder::Services{.scene = runtime.GetScene(),
                                               .physics = runtime.Physics(),
                                               .view = *zombieViewServices,
                                               .controller = {.config = *zombieConfig,
                                                              .mapData = mapData,
                                                              .damageFactory = damageInfoFactory,
                                                              .animationObjPool = *animationObjectPool,
                                                              .signals = *signals,
                                                              .tweens = runtime.Tweens(),
                                                              .random = platform.random}});
    // Only now can the zombie objects be registered, since their factory comes from the builder
    // above.
    root::PoolObjects::BindZombieObjects(pools, *objectPoolConfig, *objectPoolContainers,
                                       zombieObjectBuilder->PoolFactory());
    // Joins the two halves of a zombie: the scene object with its controller, bound just above,
    // and the plain record, bound near the start of this method.
    zombiePool = std::make_unique<zombies::ZombiePool>(pools.GetSceneObjectPool<zombies::ZombieController>(),
                                                      pools.GetObjectPool<zombies::Zombie>());
    // Copies the barricades pointer, so BindBarricades has to run first. The collection also
    // refers to zombiePool, made just above.
    RegisterWithInterfaces(zombieCollection,
                           std::make_unique<zombies::ZombieCollection>(
                               zombies::ZombieCollection::Services{.signals = *signals,
                                                                   .scheduler = runtime.GetScheduler(),
                                                                   .mapData = mapData,
                                                                   .pool = *zombiePool,
                                                                   .barricades = barricades}));
}

// A scene object: it starts its timer when it is created and loads its save at its first start step.
// The HUD does not exist yet.
void GameInstaller::Impl::BindBarricades(engine::SceneObject* barricadesObject) {
    // Uses the object that the map provides, or creates an empty one named "Barricades" when the
    // map has none, so the rest of the game can rely on the controller being there.
    engine::SceneObject& object =
        barricadesObject != nullptr ? *barricadesObject : runtime.GetScene().CreateObject("Barricades");
    // An opener stands between the barricades and the windows manager. It dereferences
    // windowsManager, so BuildWindows has to come first.
    barricadesBrokenWindow = std::make_unique<windows::BarricadesBrokenWindowOpener>(*windowsManager);
    // The mainUI passed here was set by BuildHud earlier in InstallBindings. Parts is left at its
    // defaults.
    barricades = &object.AddComponent<combat::BarricadesController>(
        combat::BarricadesController::Services{.settings = gameConfig->barricadesSetting,
                                               .storage = platform.storage,
                                               .scheduler = runtime.GetScheduler(),
                                               .signals = *signals,
                                               .brokenWindow = *barricadesBrokenWindow,
                                               .random = platform.random,
                                               .hud = mainUI},
        combat::BarricadesController::Parts{});
}

// The windows are in place before their manager wakes, as it collects them then. The loading
// screen is on screen from the first frame and counts as open until the game hides it.
void GameInstaller::Impl::BuildWindows() {
    // The views share this one canvas as their parent, and the windows manager is added to the
    // same object, so the manager finds them beneath it.
    engine::SceneObject& canvasObject = runtime.GetScene().CreateObject("WindowsCanvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(WindowsSortingOrder);
    runtime.Canvases().Add(canvas);
    loadingScreen =
        std::make_unique<windows::FakeLoadingScreenView>(runtime.GetScene(), canvasObject.GetTransform());
    // Built with the presentation services only; the game services follow through Inject at the
    // end of InstallBindings. timeTravelView, gameWindows, cheatsView, savesView and tutorialView
    // are also completed later in that way.
    barricadesBrokenView = std::make_unique<windows::BarricadesBrokenView>(
        runtime.GetScene(), canvasObject.GetTransform(), runtime.Tweens(), localisation, *signals);
    timeTravelView = std::make_unique<windows::TimeTravelView>(
        runtime.GetScene(), canvasObject.GetTransform(), runtime.Tweens(), runtime.GetScheduler(), localisation);
    gameWindows = std::make_unique<windows::GameWindows>(runtime.GetScene(), canvasObject.GetTransform(),
                                                         runtime.Tweens(), runtime.GetScheduler(), localisation,
                                                         *signals);
    // This view gets its services at once and has no Inject step. That works because soundSwitches
    // comes from BindSound, which has already run, and because socialLogin stands in until the
    // social controller is bound to it.
    preferencesView = std::make_unique<windows::PreferencesView>(
        runtime.GetScene(), canvasObject.GetTransform(),
        windows::PreferencesWindow::Services{.localisation = localisation,
                                             .clock = platform.clock,
                                             .report = {.supportEmail = buildConfig->supportEmail,
                                                        .applicationVersion = buildConfig->applicationVersion,
                                                        .deviceModel = platform.deviceModel,
                                                        .operatingSystem = platform.operatingSystem},
                                             .urlOpener = platform.urlOpener,
                                             .sound = soundSwitches.get(),
                                             .socialController = socialLogin.get()},
        localisation, windows::LanguageWindow::Services{.setting = *languageSetting, .signals = *signals});
    displayView = std::make_unique<windows::DisplayView>(
        runtime.GetScene(), canvasObject.GetTransform(),
        windows::DisplayWindow::Services{.settings = *displaySettings, .localisation = localisation});
    cheatsView = std::make_unique<windows::CheatsView>(runtime.GetScene(), canvasObject.GetTransform(),
                                                       localisation.Languages());
    savesView = std::make_unique<windows::SavesView>(runtime.GetScene(), canvasObject.GetTransform());
    // Made before tutorialView, which takes its pointer. It is built from the same sprite and font
    // configuration that BuildHud gives the HUD, so both draw on one source.
    hudButtonFace =
        std::make_unique<ui::HudButtonFace>(runtime.GetScene(), *spriteConfig, *fontsConfig, &localisation);
    tutorialView = std::make_unique<windows::TutorialView>(windows::TutorialView::Parts{
        .scene = runtime.GetScene(),
        .windowsParent = canvasObject.GetTransform(),
        .tweens = runtime.Tweens(),
        .fxSettings = gameConfig->fxSettings,
        .localisation = localisation,
        .sound = soundCues.get(),
        .hudFace = hudButtonFace.get()});
    windowsManager = &canvasObject.AddComponent<ui::WindowsManager>(*signals, runtime.Tweens(), soundCues.get());
    // Needs the manager from the line above and the loading screen from the start of this method.
    windowsManager->ShowWindow<windows::FakeLoadingScreenWindow>();
}

// The sound draws from a stream of its own, so that what plays never changes how the zombies walk.
void GameInstaller::Impl::BindSound() {
    // One draw from the shared generator gives the seed, with 1 << 30 = 1073741824 as the bound,
    // which still fits a 32-bit int. This single draw does advance the shared stream, so moving
    // the line changes what later users of platform.random get; the sounds played afterwards do
    // not.
    soundRandom = std::make_unique<engine::Random>(static_cast<std::uint64_t>(platform.random.Range(1 << 30)));
    soundController = &runtime.GetScene().CreateObject("SoundController")
                           .AddComponent<services::SoundController>(services::SoundController::Services{
                               .soundConfig = *soundConfig,
                               .storage = platform.storage,
                               .scheduler = runtime.GetScheduler(),
                               .random = *soundRandom,
                               .device = platform.sound});
    // The windows, the HUD and the tutorial get this adapter and not the sound controller; the
    // preferences window gets the switches below in the same way. Impl owns both, and they refer
    // to the controller in the scene.
    soundCues = std::make_unique<SoundCues>(*soundController, *signals);
    soundSwitches = std::make_unique<PreferencesSoundSwitches>(*soundController);
}

// Over the battlefield, under the windows, so an open window covers the buttons that opened it.
void GameInstaller::Impl::BuildPreferencesCorner() {
    // 950 lies above the tank countdown's 100. Anyone changing it has to keep it below
    // WindowsSortingOrder, or the buttons would lie over the windows they open.
    constexpr int SortingOrder = 950;
    engine::SceneObject& canvasObject = runtime.GetScene().CreateObject("PreferencesCanvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(SortingOrder);
    runtime.Canvases().Add(canvas);
    // Dereferences windowsManager, so BuildWindows has to run first. Impl owns the corner, while
    // its buttons are scene objects, and so the destructor releases it before the scene.
    preferencesCorner =
        std::make_unique<windows::PreferencesCorner>(runtime.GetScene(), canvasObject.GetTransform(), *windowsManager);
}

// Independent of the windows and the HUD, but it has to run before GameController is made, which
// takes a reference to fps.
void GameInstaller::Impl::BuildFpsLabel() {
    engine::SceneObject& canvasObject = runtime.GetScene().CreateObject("FpsCanvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(FpsSortingOrder);
    runtime.Canvases().Add(canvas);
    engine::SceneObject& labelObject =
        runtime.GetScene().CreateObject("FPSText", &canvasObject.GetTransform());
    // The top right corner, clear of the battlefield's sky line and the road.
    labelObject.AddComponent<engine::RectTransform>(engine::RectPlacement{
        glm::vec2{1.0F}, glm::vec2{1.0F}, glm::vec2{1.0F}, glm::vec2{-16.0F}, glm::vec2{260.0F, 56.0F}});
    auto& label = labelObject.AddComponent<engine::TextLabel>();
    label.SetFontName("DejaVuSans");
    label.SetFontSize(32.0F);
    // fps is an ordinary object owned by Impl and not a scene component, so Start is called by
    // hand on the next line. It writes to a label that the scene owns.
    fps = std::make_unique<windows::FPSShower>(label);
    fps->Start();
}

// Under the frame-rate label and the windows, over the battlefield and the tank's countdown.
void GameInstaller::Impl::BuildHud() {
    // Builds the HUD in two layers: hudView makes the widgets under the canvas, and mainUI, a
    // component on the canvas object, drives them.
    engine::SceneObject& canvasObject = runtime.GetScene().CreateObject("HudCanvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.SetSortingOrder(HudSortingOrder);
    runtime.Canvases().Add(canvas);
    // The badges ask the game, which is bound before the first frame evaluates them.
    ui::MainUIView::BadgeConditions badges{
        .shop = [this] { return upgradeManager != nullptr && upgradeManager->CheckForNotify(); },
        .units = [this] {
            return characterCollection != nullptr && profileManager != nullptr &&
                   characterCollection->CheckForNotify(profileManager->Gold());
        },
        .arsenal = [this] { return puzzleManager != nullptr && puzzleManager->GetBoxCount() > 0; }};
    // Impl owns the view, and badges is moved into it. The next statement and BuildEffects both
    // take their widgets from this object, so it has to exist before them.
    hudView = std::make_unique<ui::MainUIView>(
        ui::MainUIView::Services{.scene = runtime.GetScene(),
                                 .tweens = runtime.Tweens(),
                                 .fxSettings = gameConfig->fxSettings,
                                 .sprites = *spriteConfig,
                                 .fonts = *fontsConfig,
                                 .signals = *signals,
                                 .sound = soundCues.get(),
                                 .colours = kindColours.get()},
        canvasObject.GetTransform(), ui::HudTexts::FromTerms(localisation), std::move(badges));
    // The widgets come from hudView, while profile, timers, roster, upgrades and puzzles are still
    // absent and arrive through BindGame in BindProgression.
    mainUI = &canvasObject.AddComponent<ui::MainUIController>(
        ui::MainUIController::Services{.signals = *signals,
                                       .windowsManager = *windowsManager,
                                       .cameraManager = *cameraManager,
                                       .tutorial = *tutorialScreens,
                                       .sprites = *spriteConfig,
                                       .localisation = localisation,
                                       .display = displaySettings.get()},
        hudView->Widgets());
    // The controller was just given tutorialScreens, and the screens need the controller in turn,
    // so the second half of the link is made after both exist.
    tutorialScreens->BindHud(*mainUI);
}

// A tutorial switched off, or skipped on the command line, is a finished one: every lesson learnt.
void GameInstaller::Impl::BindTutorial() {
    tutorialConfig = std::make_unique<tutorial::TutorialConfig>(tutorial::TutorialConfig::Load(platform.configFolder));
    // The switch is changed before the manager is made, so the manager already sees it when it is
    // constructed. Only the loaded copy in memory changes; nothing here writes the configuration
    // file.
    if (platform.skipTutorial) {
        tutorialConfig->enabled = false;
    }
    RegisterWithInterfaces(tutorialManager, std::make_unique<tutorial::TutorialManager>(tutorial::TutorialManager::Services{
                                                .storage = platform.storage,
                                                .clock = platform.clock,
                                                .signals = *signals,
                                                .config = *tutorialConfig,
                                                .localisation = localisation}));
    // Stands between the HUD and the tutorial, so BuildHud can take it by reference. It needs
    // windowsManager, which BuildWindows has set.
    tutorialScreens = std::make_unique<TutorialScreens>(*tutorialManager, *windowsManager);
    // BuildWindows made this view before there was a tutorial manager, so it gets the manager
    // here, together with the windows manager that was created after it.
    tutorialView->Inject({.tutorialManager = *tutorialManager, .windowsManager = *windowsManager, .signals = *signals});
}

// Has to run after BuildHud, whose widgets say where the medals go, and after the profile and
// night managers are registered.
void GameInstaller::Impl::BuildEffects() {
    fxConfig = std::make_unique<fx::FXConfig>(fx::FXConfig::Load(platform.configFolder));
    // A reference into hudView, used only to find the layer and the spawn point for the medals.
    // Both places belong to the HUD canvas, so the effects depend on it staying in the scene.
    const ui::MainUIWidgets& hud = hudView->Widgets();
    fxManager = std::make_unique<fx::FXManager>(
        fx::FXManager::Services{.scene = runtime.GetScene(),
                                .tweens = runtime.Tweens(),
                                .scheduler = runtime.GetScheduler(),
                                .particles = runtime.Particles(),
                                .time = runtime.Time(),
                                .random = platform.random,
                                .settings = gameConfig->fxSettings,
                                .looks = *fxConfig,
                                .profile = *profileManager,
                                .display = displaySettings.get()},
        fx::FXManager::Counts{.oneRicochet = objectPoolConfig->oneRicochet.count,
                              .groupRicochet = objectPoolConfig->groupRicochet.count,
                              .medals = objectPoolConfig->fxMedal.count},
        fx::FXManager::Places{.medalsLayer = hud.fxLayer.GetTransform(), .medalsSpawn = hud.medalsSpawn});
    // The night and the HUD are passed in a separate call after construction, unlike the profile,
    // which the constructor takes by reference.
    fxManager->Bind(nightManager.get(), mainUI);
}

// Starts what InstallBindings has put together. A staged restore has to be completed before the
// loop, because the services may read their save files as they start and would otherwise load the
// old ones.
void GameInstaller::Initialize() {
    // A replacement of the save that a run left half done is finished before anything reads it.
    if (_impl->saveFileSet != nullptr && _impl->saveFileSet->FinishStaged(true)) {
        engine::Log::Info("Saves: put the restored save in place");
    }
    // Goes through the list from front to back, so the order in which InstallBindings fills it is
    // also the starting order. A service that reads another one while starting has to come after
    // it.
    for (shared::IInitializable* service : _impl->initializables) {
        service->Initialize();
    }
    // Set only after the loop, so Dispose does nothing unless the whole list has been started.
    _impl->isInitialized = true;
}

// Stops the services once. A call before Initialize has finished returns at once, as does a second
// call, and the destructor relies on this.
void GameInstaller::Dispose() {
    if (!_impl->isInitialized) {
        return;
    }
    // Cleared before any service is touched, so a Dispose call that comes back in from one of them
    // returns at the check above.
    _impl->isInitialized = false;
    // The save manager is switched off before the services are disposed, while the objects in its
    // list are still intact. It balances the OnEnable call in BindProgression.
    _impl->saveManager->OnDisable();
    // Goes from the last entry to the first, so a service is disposed before those listed ahead of
    // it, which it may depend on. With A, B and C in the list, the calls reach C, then B, then A.
    for (auto service = _impl->disposables.rbegin(); service != _impl->disposables.rend(); ++service) {
        (*service)->Dispose();
    }
}

// A direct member of Impl, so it is usable as soon as the installer is constructed; Pools,
// GetLocalisation and Initializables are the same. The other getters dereference pointers without
// a check and may be called only after InstallBindings.
GameRuntime& GameInstaller::Runtime() noexcept { return _impl->runtime; }
// Constness does not pass through _impl, as a const unique_ptr still gives access to a mutable
// Impl. The const return types alone keep a const installer from handing out mutable services, so
// new const getters need one too.
const GameRuntime& GameInstaller::Runtime() const noexcept { return _impl->runtime; }
shared::Signals& GameInstaller::GetSignals() noexcept { return *_impl->signals; }
const config::GameConfig& GameInstaller::GetGameConfig() const noexcept { return *_impl->gameConfig; }
const config::BuildConfig& GameInstaller::GetBuildConfig() const noexcept { return *_impl->buildConfig; }
const config::OnlineSettings& GameInstaller::GetOnlineSettings() const noexcept { return *_impl->onlineSettings; }
save::ProfileManager& GameInstaller::GetProfileManager() noexcept { return *_impl->profileManager; }
save::SaveManager& GameInstaller::GetSaveManager() noexcept { return *_impl->saveManager; }
// Initialize tests this same pointer for null, but the getter does not, so it needs a finished
// InstallBindings.
const save::SaveFileSet& GameInstaller::GetSaveFileSet() const noexcept { return *_impl->saveFileSet; }
save::SaveBackups& GameInstaller::GetSaveBackups() noexcept { return *_impl->saveBackups; }
// Returns the window inside the view. The reference is valid only as long as savesView lives.
windows::SavesWindow& GameInstaller::GetSavesWindow() noexcept { return _impl->savesView->Window(); }
world::CameraManager& GameInstaller::GetCameraManager() noexcept { return *_impl->cameraManager; }
const ui::WindowsManager& GameInstaller::GetWindowsManager() const noexcept { return *_impl->windowsManager; }
ui::WindowsManager& GameInstaller::GetWindowsManager() noexcept { return *_impl->windowsManager; }
const windows::FakeLoadingScreenView& GameInstaller::LoadingScreen() const noexcept {
    return *_impl->loadingScreen;
}
shared::PoolContainer& GameInstaller::Pools() noexcept { return _impl->pools; }
zombies::AnimationObjectPool& GameInstaller::GetAnimationObjectPool() noexcept {
    return *_impl->animationObjectPool;
}
// Refers to a scene component and not to something Impl owns, so the reference ends with the
// scene. This also applies to the getters for the barricades, the character collection, the main
// UI, the sound controller and the windows manager.
GameController& GameInstaller::GetGameController() noexcept { return *_impl->gameController; }
const config::ZombieConfig& GameInstaller::GetZombieConfig() const noexcept { return *_impl->zombieConfig; }
const config::PuzzleConfigAsset& GameInstaller::GetPuzzleConfig() const noexcept { return *_impl->puzzleConfig; }
zombies::ZombiePool& GameInstaller::GetZombiePool() noexcept { return *_impl->zombiePool; }
zombies::ZombieCollection& GameInstaller::GetZombieCollection() noexcept { return *_impl->zombieCollection; }
const zombies::ZombieCollection& GameInstaller::GetZombieCollection() const noexcept {
    return *_impl->zombieCollection;
}
waves::ZombieFactory& GameInstaller::GetZombieFactory() noexcept { return *_impl->zombieFactory; }
const waves::ZombieFactory& GameInstaller::GetZombieFactory() const noexcept { return *_impl->zombieFactory; }
waves::ZombieManager& GameInstaller::GetZombieManager() noexcept { return *_impl->zombieManager; }
const waves::ZombieManager& GameInstaller::GetZombieManager() const noexcept { return *_impl->zombieManager; }
combat::BarricadesController& GameInstaller::GetBarricades() noexcept { return *_impl->barricades; }
const combat::BarricadesController& GameInstaller::GetBarricades() const noexcept {
    return *_impl->barricades;
}
const windows::BarricadesBrokenView& GameInstaller::BarricadesBrokenScreen() const noexcept {
    return *_impl->barricadesBrokenView;
}
combat::CharacterCollection& GameInstaller::GetCharacterCollection() noexcept {
    return *_impl->characterCollection;
}
const combat::CharacterCollection& GameInstaller::GetCharacterCollection() const noexcept {
    return *_impl->characterCollection;
}
const config::CharacterConfigAsset& GameInstaller::GetCharacterConfig() const noexcept {
    return *_impl->characterConfig;
}
combat::ProjectilePool& GameInstaller::GetProjectilePool() noexcept { return *_impl->projectilePool; }
// Before InstallBindings this is the default-constructed object. InstallBindings assigns to the
// member in place, so a reference taken earlier then sees the loaded texts.
const engine::Localisation& GameInstaller::GetLocalisation() const noexcept { return _impl->localisation; }
boosts::TimersManager& GameInstaller::GetTimersManager() noexcept { return *_impl->timersManager; }
boosts::NightManager& GameInstaller::GetNightManager() noexcept { return *_impl->nightManager; }
progression::UpgradeManager& GameInstaller::GetUpgradeManager() noexcept { return *_impl->upgradeManager; }
progression::PuzzleManager& GameInstaller::GetPuzzleManager() noexcept { return *_impl->puzzleManager; }
tutorial::TutorialManager& GameInstaller::GetTutorialManager() noexcept { return *_impl->tutorialManager; }
const tutorial::TutorialManager& GameInstaller::GetTutorialManager() const noexcept {
    return *_impl->tutorialManager;
}
const windows::TutorialView& GameInstaller::GetTutorialView() const noexcept { return *_impl->tutorialView; }
const ui::SpriteConfigAsset& GameInstaller::GetSpriteConfig() const noexcept { return *_impl->spriteConfig; }
const ui::FontsConfigAsset& GameInstaller::GetFontsConfig() const noexcept { return *_impl->fontsConfig; }
ui::MainUIController& GameInstaller::GetMainUI() noexcept { return *_impl->mainUI; }
fx::FXManager& GameInstaller::GetFXManager() noexcept { return *_impl->fxManager; }
progression::NightCycle& GameInstaller::GetNightCycle() noexcept { return *_impl->nightCycle; }
services::CheatManager& GameInstaller::GetCheatManager() noexcept { return *_impl->cheatManager; }
windows::LanguageSetting& GameInstaller::GetLanguageSetting() noexcept { return *_impl->languageSetting; }
const ui::KindColours& GameInstaller::GetKindColours() const noexcept { return *_impl->kindColours; }
save::DisplaySettings& GameInstaller::GetDisplaySettings() noexcept { return *_impl->displaySettings; }
const save::DisplaySettings& GameInstaller::GetDisplaySettings() const noexcept { return *_impl->displaySettings; }
services::AdsManager& GameInstaller::GetAdsManager() noexcept { return *_impl->adsManager; }
services::RewardedBoosts& GameInstaller::GetRewardedBoosts() noexcept { return *_impl->rewardedBoosts; }
services::SoundController& GameInstaller::GetSoundController() noexcept { return *_impl->soundController; }
const services::SoundController& GameInstaller::GetSoundController() const noexcept {
    return *_impl->soundController;
}
services::AnalyticsManager& GameInstaller::GetAnalyticsManager() noexcept { return *_impl->analyticsManager; }
services::SocialController& GameInstaller::GetSocialController() noexcept { return *_impl->socialController; }
const services::SocialController& GameInstaller::GetSocialController() const noexcept {
    return *_impl->socialController;
}
// Gives the list that Initialize walks, in the same order. The entries are plain pointers that the
// caller must not delete, and the list grows while InstallBindings runs, so iterators should not
// be kept across it.
const std::vector<shared::IInitializable*>& GameInstaller::Initializables() const noexcept {
    return _impl->initializables;
}

}  // namespace gravetap::root
