// What the composition root owns, in construction order; only GameInstaller.cpp includes it, so
// the header that tests and programs read names none of the subsystems.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/ads/AdNetwork.h"
#include "engine/animation/AnimationClipSet.h"
#include "engine/localisation/Localisation.h"
#include "engine/loop/ILoopSystem.h"
#include "engine/random/Random.h"
#include "game/boosts/NightManager.h"
#include "game/boosts/TimersManager.h"
#include "game/combat/BarricadesController.h"
#include "game/combat/CharModel.h"
#include "game/combat/CharacterCollection.h"
#include "game/combat/DefenderLooks.h"
#include "game/combat/DefenderObjectBuilder.h"
#include "game/combat/HandModel.h"
#include "game/combat/ProjectilePool.h"
#include "game/combat/ProjectileServices.h"
#include "game/combat/TankController.h"
#include "game/combat/TankModel.h"
#include "game/combat/TankistModel.h"
#include "game/config/BuildConfig.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/config/GameConfig.h"
#include "game/config/ObjectPoolConfig.h"
#include "game/config/ProjectilesConfig.h"
#include "game/config/PuzzleConfigAsset.h"
#include "game/config/UpgradesConfigAsset.h"
#include "game/config/ZombieConfig.h"
#include "game/config/ZombieFXConfig.h"
#include "game/fx/FXConfig.h"
#include "game/fx/FXManager.h"
#include "game/progression/MacroUpgradeTable.h"
#include "game/progression/NightCycle.h"
#include "game/progression/PuzzleManager.h"
#include "game/progression/UpgradeManager.h"
#include "game/root/GameController.h"
#include "game/root/GameInstaller.h"
#include "game/root/GamePlatform.h"
#include "game/root/GameRuntime.h"
#include "game/root/LabelsRelocaliser.h"
#include "game/root/PreferencesSocialLogin.h"
#include "game/root/PreferencesSoundSwitches.h"
#include "game/root/SoundCues.h"
#include "game/root/TutorialScreens.h"
#include "game/save/DisplaySettings.h"
#include "game/save/ProfileManager.h"
#include "game/save/SaveBackups.h"
#include "game/save/SaveFileSet.h"
#include "game/save/SaveManager.h"
#include "game/config/OnlineSettings.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticsCollector.h"
#include "game/services/AnalyticsEventsFile.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/SocialController.h"
#include "game/services/CheatManager.h"
#include "game/services/RewardedBoosts.h"
#include "game/services/SoundConfig.h"
#include "game/services/SoundController.h"
#include "game/shared/DamageInfo.h"
#include "game/shared/DotItem.h"
#include "game/shared/IDisposable.h"
#include "game/shared/IInitializable.h"
#include "game/shared/LogHandler.h"
#include "game/shared/ObjectPoolContainers.h"
#include "game/shared/PoolContainer.h"
#include "game/shared/Signals.h"
#include "game/tutorial/TutorialConfig.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/KindColours.h"
#include "game/ui/KindPalettes.h"
#include "game/ui/FontsConfigAsset.h"
#include "game/ui/HudButtonFace.h"
#include "game/ui/MainUIController.h"
#include "game/ui/MainUIView.h"
#include "game/ui/SpriteConfigAsset.h"
#include "game/ui/WindowsManager.h"
#include "game/waves/ZombieFactory.h"
#include "game/waves/ZombieManager.h"
#include "game/windows/BarricadesBrokenView.h"
#include "game/windows/CheatsView.h"
#include "game/windows/DisplayView.h"
#include "game/windows/SavesView.h"
#include "game/windows/LanguageSetting.h"
#include "game/windows/PreferencesCorner.h"
#include "game/windows/PreferencesView.h"
#include "game/windows/BarricadesBrokenWindowOpener.h"
#include "game/windows/FPSShower.h"
#include "game/windows/FakeLoadingScreenView.h"
#include "game/windows/GameWindows.h"
#include "game/windows/TimeTravelView.h"
#include "game/windows/TutorialView.h"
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

// Teardown order matters and follows from the order of the members below: ~GameInstaller first
// disposes what was initialised (the save manager stops listening, then the services in reverse
// registration order) and destroys the scene while the services its objects talk to still stand;
// then the members go in reverse: the service lists, the save manager, the defenders' and the
// zombies' services, the pools, the windows, the configuration, the signals, the log handler, the
// runtime, and the platform handed in last. Move a member only with its dependants.
struct GameInstaller::Impl {
    template <typename Service>
    Service& RegisterWithInterfaces(std::unique_ptr<Service>& slot, std::unique_ptr<Service> service) {
        slot = std::move(service);
        initializables.push_back(slot.get());
        if constexpr (std::is_base_of_v<shared::IDisposable, Service>) {
            disposables.push_back(slot.get());
        }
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

    explicit Impl(GamePlatform gamePlatform);

    void InstallBindings(const world::SceneReferences& scene);
    void BuildWindows();
    /// The sound controller, a scene object, with the cues that reach it from the interface.
    void BindSound();
    /// Before the HUD, which asks it for its stage, and before every service that reports to it.
    void BindTutorial();
    void BuildFpsLabel();
    /// The HUD on its canvas under the windows; the game is bound to it once it stands.
    void BuildHud();
    /// The medal shower on the HUD and the ricochet sparks on the field.
    void BuildEffects();
    void BuildPreferencesCorner();
    void BindBarricades(engine::SceneObject* barricadesObject);
    void BindZombies(world::MapData& mapData);
    /// The projectiles, the defenders on their places, the Hand and the collection of them all.
    void BindCharacters(const world::SceneReferences& scene);
    [[nodiscard]] std::unique_ptr<combat::HandController> MakeHand();
    /// The tank with its countdown label kept above it on a canvas of its own.
    [[nodiscard]] combat::TankController& BuildTank(combat::DefenderObjectBuilder& builder,
                                                    const world::DefenderPlace& place,
                                                    const combat::CharController::Services& services,
                                                    const engine::Camera& camera);
    [[nodiscard]] engine::SceneObject& BuildHandTrail();
    /// The shop, the save manager over every savable, and the night's cycle across them.
    void BindProgression(const world::SceneReferences& scene);
    /// The saves' own care: autosave, backups, the saves window.
    void BindSaves();
    /// The ad network under its own canvas above the windows, the ads and the boosts they pay for.
    void BindAds();
    /// The analytics events file, the collector when it is switched on, and the manager over them.
    void BindAnalytics();

    GamePlatform platform;
    bool isInitialized = false;
    GameRuntime runtime;

    // Declared in construction order; members are destroyed in reverse, so signals outlive every
    // subscriber.
    std::unique_ptr<shared::LogHandler> logHandler;
    std::unique_ptr<shared::Signals> signals;
    std::unique_ptr<services::CheatManager> cheatManager;
    // Before everything that shows a number or listens for a change of the display.
    std::unique_ptr<save::DisplaySettings> displaySettings;
    shared::ObjectPoolContainers* objectPoolContainers = nullptr;
    std::unique_ptr<world::CameraManager> cameraManager;
    std::unique_ptr<config::GameConfig> gameConfig;
    std::unique_ptr<config::BuildConfig> buildConfig;
    std::unique_ptr<config::ObjectPoolConfig> objectPoolConfig;
    std::unique_ptr<config::ZombieConfig> zombieConfig;
    std::unique_ptr<config::ZombieFXConfig> zombieFXConfig;
    std::unique_ptr<engine::AnimationClipSet> zombieClips;
    std::unique_ptr<config::CharacterConfigAsset> characterConfig;
    std::unique_ptr<progression::MacroUpgradeTable> macroUpgrades;
    std::unique_ptr<config::ProjectilesConfig> projectilesConfig;
    std::unique_ptr<combat::DefenderLooks> defenderLooks;
    std::unique_ptr<engine::AnimationClipSet> defenderClips;
    std::unique_ptr<config::UpgradesConfigAsset> upgradesConfig;
    std::unique_ptr<config::PuzzleConfigAsset> puzzleConfig;
    std::unique_ptr<ui::SpriteConfigAsset> spriteConfig;
    std::unique_ptr<ui::FontsConfigAsset> fontsConfig;
    std::unique_ptr<ui::KindPalettes> kindPalettes;
    std::unique_ptr<ui::KindColours> kindColours;
    engine::Localisation localisation;
    std::unique_ptr<services::SoundConfig> soundConfig;
    std::unique_ptr<engine::Random> soundRandom;
    services::SoundController* soundController = nullptr;
    std::unique_ptr<SoundCues> soundCues;
    std::unique_ptr<PreferencesSoundSwitches> soundSwitches;
    std::unique_ptr<PreferencesSocialLogin> socialLogin = std::make_unique<PreferencesSocialLogin>();
    std::unique_ptr<windows::LanguageSetting> languageSetting;
    std::unique_ptr<windows::FakeLoadingScreenView> loadingScreen;
    std::unique_ptr<windows::BarricadesBrokenView> barricadesBrokenView;
    std::unique_ptr<windows::TimeTravelView> timeTravelView;
    std::unique_ptr<windows::GameWindows> gameWindows;
    std::unique_ptr<windows::PreferencesView> preferencesView;
    std::unique_ptr<windows::DisplayView> displayView;
    std::unique_ptr<windows::CheatsView> cheatsView;
    std::unique_ptr<windows::SavesView> savesView;
    std::unique_ptr<ui::HudButtonFace> hudButtonFace;
    std::unique_ptr<windows::TutorialView> tutorialView;
    ui::WindowsManager* windowsManager = nullptr;
    std::unique_ptr<tutorial::TutorialConfig> tutorialConfig;
    std::unique_ptr<tutorial::TutorialManager> tutorialManager;
    std::unique_ptr<TutorialScreens> tutorialScreens;
    std::unique_ptr<windows::PreferencesCorner> preferencesCorner;
    std::unique_ptr<LabelsRelocaliser> labelsRelocaliser;
    std::unique_ptr<windows::BarricadesBrokenWindowOpener> barricadesBrokenWindow;
    std::unique_ptr<windows::FPSShower> fps;
    std::unique_ptr<ui::MainUIView> hudView;
    ui::MainUIController* mainUI = nullptr;
    std::unique_ptr<fx::FXConfig> fxConfig;
    std::unique_ptr<fx::FXManager> fxManager;
    shared::PoolContainer pools;
    std::unique_ptr<zombies::AnimationObjectPool> animationObjectPool;
    shared::DamageInfo::Factory damageInfoFactory;
    std::unique_ptr<zombies::ZombieFXServices> zombieFXServices;
    std::unique_ptr<zombies::ZombieFXPool> zombieFXPool;
    std::unique_ptr<zombies::ZombieViewServices> zombieViewServices;
    std::unique_ptr<zombies::ZombieObjectBuilder> zombieObjectBuilder;
    std::unique_ptr<zombies::ZombiePool> zombiePool;
    combat::BarricadesController* barricades = nullptr;
    std::unique_ptr<zombies::ZombieCollection> zombieCollection;
    std::unique_ptr<zombies::ZombieAnimationQueue::Factory> zombieAnimationQueueFactory;
    std::unique_ptr<zombies::CharacterAnimationQueue::Factory> characterAnimationQueueFactory;
    std::unique_ptr<config::OnlineSettings> onlineSettings;
    std::unique_ptr<services::AnalyticsEventsFile> analyticsEventsFile;
    std::unique_ptr<services::AnalyticsCollector> analyticsCollector;
    std::unique_ptr<services::AnalyticsManager> analyticsManager;
    std::unique_ptr<boosts::TimersManager> timersManager;
    std::unique_ptr<boosts::NightManager> nightManager;
    std::unique_ptr<save::ProfileManager> profileManager;
    std::unique_ptr<progression::PuzzleManager> puzzleManager;
    std::unique_ptr<waves::ZombieFactory> zombieFactory;
    std::unique_ptr<SpawnerStep> spawnerStep;
    std::unique_ptr<waves::ZombieManager> zombieManager;
    shared::DotItem::Factory dotItemFactory;
    std::unique_ptr<combat::ProjectileServices> projectileServices;
    std::unique_ptr<combat::ProjectilePool> projectilePool;
    std::unique_ptr<combat::CharModel::Factory> charModelFactory;
    std::unique_ptr<combat::HandModel::Factory> handModelFactory;
    std::unique_ptr<combat::TankistModel::Factory> tankistModelFactory;
    std::unique_ptr<combat::TankModel::Factory> tankModelFactory;
    combat::CharacterCollection* characterCollection = nullptr;
    GameController* gameController = nullptr;
    std::unique_ptr<progression::UpgradeManager> upgradeManager;
    std::unique_ptr<save::SaveManager> saveManager;
    std::unique_ptr<save::SaveFileSet> saveFileSet;
    std::unique_ptr<save::SaveBackups> saveBackups;
    std::unique_ptr<progression::NightCycle> nightCycle;
    std::unique_ptr<engine::AdNetwork> adNetwork;
    std::unique_ptr<services::AdsManager> adsManager;
    std::unique_ptr<services::RewardedBoosts> rewardedBoosts;
    std::unique_ptr<services::SocialController> socialController;

    std::vector<shared::IInitializable*> initializables;
    std::vector<shared::IDisposable*> disposables;
};

}  // namespace gravetap::root
