// The composition root: builds the engine runtime first, then, once the program has placed the
// map in its scene, every service and scene object of the game in dependency order; owns them for
// the game's life, starts them in registration order and tears them down at the end.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "game/root/GamePlatform.h"

namespace gravetap::engine {
class Localisation;
}  // namespace gravetap::engine

namespace gravetap::shared {
class IInitializable;
class PoolContainer;
class Signals;
}  // namespace gravetap::shared

namespace gravetap::config {
struct BuildConfig;
class CharacterConfigAsset;
struct GameConfig;
struct OnlineSettings;
class PuzzleConfigAsset;
class ZombieConfig;
}  // namespace gravetap::config

namespace gravetap::boosts {
class NightManager;
class TimersManager;
}  // namespace gravetap::boosts

namespace gravetap::tutorial {
class TutorialManager;
}
namespace gravetap::progression {
class NightCycle;
class PuzzleManager;
class UpgradeManager;
}  // namespace gravetap::progression

namespace gravetap::services {
class AdsManager;
class AnalyticsManager;
class CheatManager;
class RewardedBoosts;
class SoundController;
class SocialController;
}  // namespace gravetap::services

namespace gravetap::save {
class DisplaySettings;
class ProfileManager;
class SaveBackups;
class SaveFileSet;
class SaveManager;
}  // namespace gravetap::save

namespace gravetap::world {
class CameraManager;
struct SceneReferences;
}  // namespace gravetap::world

namespace gravetap::zombies {
class AnimationObjectPool;
class ZombieCollection;
class ZombiePool;
}  // namespace gravetap::zombies

namespace gravetap::waves {
class ZombieFactory;
class ZombieManager;
}  // namespace gravetap::waves

namespace gravetap::combat {
class BarricadesController;
class CharacterCollection;
class ProjectilePool;
}  // namespace gravetap::combat

namespace gravetap::fx {
class FXManager;
}  // namespace gravetap::fx

namespace gravetap::ui {
class FontsConfigAsset;
class KindColours;
class MainUIController;
class SpriteConfigAsset;
class WindowsManager;
}  // namespace gravetap::ui

namespace gravetap::windows {
class BarricadesBrokenView;
class SavesWindow;
class LanguageSetting;
class FakeLoadingScreenView;
class TutorialView;
}  // namespace gravetap::windows

namespace gravetap::root {

class GameController;
class GameRuntime;

class GameInstaller {
public:
    static constexpr int TargetFrameRate = 60;
    /// Drawing order of the game's own canvases: the frame-rate label over the battlefield's
    /// interface, the windows over everything.
    static constexpr int FpsSortingOrder = 900;
    static constexpr int HudSortingOrder = 500;
    static constexpr int WindowsSortingOrder = 1000;
    /// An advertisement covers everything, the windows too.
    static constexpr int AdsSortingOrder = 2000;
    /// In the platform's animation folder.
    static constexpr const char* ZombieClipsFile = "zombie.json";
    static constexpr const char* DefenderClipsFile = "defender.json";
    /// Edge of the marker that follows the finger, metres, and its colour: it floats 2 m before the
    /// camera, where a few centimetres make a fingertip-sized dot rather than a block over the road.
    static constexpr float HandTrailSize = 0.03F;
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
    [[nodiscard]] GameRuntime& Runtime() noexcept;
    [[nodiscard]] const GameRuntime& Runtime() const noexcept;

    /// Loads the configuration and constructs every service and the game's scene objects, with
    /// the loading screen on screen and open. Throws engine::ConfigError when an authored file is
    /// missing or wrong; nothing is started then. `scene` must hold the map data and a camera.
    void InstallBindings(const world::SceneReferences& scene);
    /// Calls Initialize on every service registered for it, in registration order (saves load here).
    void Initialize();
    /// Calls Dispose on every initialised service, in reverse order. Harmless when called twice.
    void Dispose();

    [[nodiscard]] shared::Signals& GetSignals() noexcept;
    [[nodiscard]] const config::GameConfig& GetGameConfig() const noexcept;
    [[nodiscard]] const config::BuildConfig& GetBuildConfig() const noexcept;
    [[nodiscard]] const config::OnlineSettings& GetOnlineSettings() const noexcept;
    [[nodiscard]] save::ProfileManager& GetProfileManager() noexcept;
    [[nodiscard]] save::SaveManager& GetSaveManager() noexcept;
    [[nodiscard]] const save::SaveFileSet& GetSaveFileSet() const noexcept;
    [[nodiscard]] save::SaveBackups& GetSaveBackups() noexcept;
    [[nodiscard]] windows::SavesWindow& GetSavesWindow() noexcept;
    [[nodiscard]] world::CameraManager& GetCameraManager() noexcept;
    [[nodiscard]] const ui::WindowsManager& GetWindowsManager() const noexcept;
    [[nodiscard]] ui::WindowsManager& GetWindowsManager() noexcept;
    [[nodiscard]] const windows::FakeLoadingScreenView& LoadingScreen() const noexcept;
    [[nodiscard]] shared::PoolContainer& Pools() noexcept;
    [[nodiscard]] zombies::AnimationObjectPool& GetAnimationObjectPool() noexcept;
    [[nodiscard]] GameController& GetGameController() noexcept;
    [[nodiscard]] const config::ZombieConfig& GetZombieConfig() const noexcept;
    [[nodiscard]] const config::PuzzleConfigAsset& GetPuzzleConfig() const noexcept;
    [[nodiscard]] zombies::ZombiePool& GetZombiePool() noexcept;
    [[nodiscard]] zombies::ZombieCollection& GetZombieCollection() noexcept;
    [[nodiscard]] const zombies::ZombieCollection& GetZombieCollection() const noexcept;
    [[nodiscard]] waves::ZombieFactory& GetZombieFactory() noexcept;
    [[nodiscard]] const waves::ZombieFactory& GetZombieFactory() const noexcept;
    [[nodiscard]] waves::ZombieManager& GetZombieManager() noexcept;
    [[nodiscard]] const waves::ZombieManager& GetZombieManager() const noexcept;
    [[nodiscard]] combat::BarricadesController& GetBarricades() noexcept;
    [[nodiscard]] const combat::BarricadesController& GetBarricades() const noexcept;
    [[nodiscard]] const windows::BarricadesBrokenView& BarricadesBrokenScreen() const noexcept;
    [[nodiscard]] combat::CharacterCollection& GetCharacterCollection() noexcept;
    [[nodiscard]] const combat::CharacterCollection& GetCharacterCollection() const noexcept;
    [[nodiscard]] const config::CharacterConfigAsset& GetCharacterConfig() const noexcept;
    [[nodiscard]] combat::ProjectilePool& GetProjectilePool() noexcept;
    [[nodiscard]] const engine::Localisation& GetLocalisation() const noexcept;
    [[nodiscard]] boosts::TimersManager& GetTimersManager() noexcept;
    [[nodiscard]] boosts::NightManager& GetNightManager() noexcept;
    [[nodiscard]] progression::UpgradeManager& GetUpgradeManager() noexcept;
    [[nodiscard]] progression::PuzzleManager& GetPuzzleManager() noexcept;
    [[nodiscard]] tutorial::TutorialManager& GetTutorialManager() noexcept;
    [[nodiscard]] const tutorial::TutorialManager& GetTutorialManager() const noexcept;
    [[nodiscard]] const windows::TutorialView& GetTutorialView() const noexcept;
    /// The interface's pictures and text looks, for the windows and the renderer.
    [[nodiscard]] const ui::SpriteConfigAsset& GetSpriteConfig() const noexcept;
    [[nodiscard]] const ui::FontsConfigAsset& GetFontsConfig() const noexcept;
    /// The kinds' colours and shapes in the palette the player chose, for the renderer.
    [[nodiscard]] const ui::KindColours& GetKindColours() const noexcept;
    [[nodiscard]] ui::MainUIController& GetMainUI() noexcept;
    /// The medal shower (the night splash plays it) and the ricochet sparks.
    [[nodiscard]] fx::FXManager& GetFXManager() noexcept;
    [[nodiscard]] progression::NightCycle& GetNightCycle() noexcept;
    [[nodiscard]] services::CheatManager& GetCheatManager() noexcept;
    [[nodiscard]] windows::LanguageSetting& GetLanguageSetting() noexcept;
    /// The notation, text size, palette and reduced flashing the player chose.
    [[nodiscard]] save::DisplaySettings& GetDisplaySettings() noexcept;
    [[nodiscard]] const save::DisplaySettings& GetDisplaySettings() const noexcept;
    [[nodiscard]] services::AdsManager& GetAdsManager() noexcept;
    [[nodiscard]] services::RewardedBoosts& GetRewardedBoosts() noexcept;
    [[nodiscard]] services::SoundController& GetSoundController() noexcept;
    [[nodiscard]] const services::SoundController& GetSoundController() const noexcept;
    [[nodiscard]] services::AnalyticsManager& GetAnalyticsManager() noexcept;
    [[nodiscard]] services::SocialController& GetSocialController() noexcept;
    [[nodiscard]] const services::SocialController& GetSocialController() const noexcept;
    /// Services in the order their Initialize runs.
    [[nodiscard]] const std::vector<shared::IInitializable*>& Initializables() const noexcept;

private:
    /// Every service and scene binding the game owns, in construction order (GameInstallerImpl.h).
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace gravetap::root
