// The HUD over the battlefield: keeps the currency counters, the wave line, the zombie counter, the
// barricades' bar and the fighters' lines in step with the game through its signals; opens the
// windows from its buttons; hides its buttons while a window is open; and lets the tutorial's stage
// decide which buttons exist yet (UiUnlocker).
//
// Labels are rewritten only when their value changes, into buffers kept from the start, so a steady
// frame (and a paid hit's gold) allocates nothing.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/signals/Connection.h"
#include "game/combat/IBarricadesHud.h"
#include "game/combat/ICharacterHud.h"
#include "game/combat/IFakeHudInfo.h"
#include "game/fx/IMedalsCounter.h"
#include "game/shared/TimerType.h"
#include "game/shared/ZombieType.h"
#include "game/tutorial/UIUnlockState.h"
#include "game/ui/MainUIView.h"
#include "game/ui/UiUnlocker.h"

namespace gravetap::engine {
class Button;
class Localisation;
}  // namespace gravetap::engine
namespace gravetap::save {
class DisplaySettings;
class ProfileManager;
}
namespace gravetap::world {
class CameraManager;
}
namespace gravetap::combat {
class CharacterCollection;
class ITimerState;
}  // namespace gravetap::combat
namespace gravetap::progression {
class PuzzleManager;
class UpgradeManager;
}  // namespace gravetap::progression

namespace gravetap::ui {

class CharInfo;
class IHudTutorial;
class SpriteConfigAsset;
class WindowsManager;

class MainUIController final : public engine::Component,
                               public combat::ICharacterHud,
                               public combat::IBarricadesHud,
                               public combat::IFakeHudInfo,
                               public fx::IMedalsCounter {
public:
    /// Cooldowns shorter than this show the running bar instead of the fill.
    static constexpr float FastBarCooldown = 0.5F;
    static constexpr const char* ZombiesLeftTerm = "HUDZombiesLeftText";

    struct Services {
        shared::Signals& signals;
        WindowsManager& windowsManager;
        world::CameraManager& cameraManager;
        IHudTutorial& tutorial;
        const SpriteConfigAsset& sprites;
        const engine::Localisation& localisation;
        const save::DisplaySettings* display = nullptr;  ///< null: fast fighters' bars always run
    };
    /// The parts of the game built after the HUD (the roster takes the HUD when it is made).
    struct Game {
        const save::ProfileManager* profile = nullptr;
        combat::ITimerState* timers = nullptr;
        const combat::CharacterCollection* roster = nullptr;
        const progression::UpgradeManager* upgrades = nullptr;
        const progression::PuzzleManager* puzzles = nullptr;
    };

    MainUIController(const Services& services, const MainUIWidgets& widgets);
    ~MainUIController() override;

    /// Before the first frame; the counters read the profile from then on.
    void BindGame(const Game& game) noexcept { _game = game; }

    // ---- what the other parts of the game call ---------------------------------------------------
    void UpdateCharacterInfo(shared::Character character, const bignum::InfInt& damage,
                             shared::DamageType damageType) override;
    void UpdateCharacterInfo(shared::Character character, float cooldown, float cooldownTotal,
                             const bignum::InfInt* damage, shared::DamageType damageType,
                             std::string_view handWeaponId) override;
    void OnCharDeserialize(shared::Character character, bool isPurchased, const bignum::InfInt& damage,
                           shared::DamageType damageType) override;
    void SetHandWeaponIcon(std::string_view weaponId) override;
    void UpdateBarricadesHP(float hp, float hpMax) override;
    void SetMedalsLabel(const bignum::InfInt& medals) override;
    [[nodiscard]] engine::RectTransform& MedalsIcon() override;
    void OnUpdateUiUnlockState(tutorial::UIUnlockState stage);
    void UpdateTutorialText(std::string_view text);
    [[nodiscard]] combat::FakeHudInfo GetFakeHudInfo() const override;
    void ResetOnNight();
    void ShowNightButton(bool visible);

    /// The fighter's line; Tankist, Tank and All have none (null).
    [[nodiscard]] CharInfo* GetCharInfo(shared::Character character) const noexcept;
    [[nodiscard]] const MainUIWidgets& Widgets() const noexcept { return _widgets; }
    [[nodiscard]] int ZombieObjectsCount() const noexcept { return _zombieObjectsCount; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // ---- signal handlers -----------------------------------------------------------------------
    void OnWaveStarted(int waveNumber, const bignum::InfInt& waveHP, shared::ZombieType mainType);
    void OnGoldChanged();
    void OnMedalsChanged();
    void OnGasolineChanged();
    void OnZombieObjectsCount(int count);
    /// The zombie counter's term is kept formatted in place; another language brings another one.
    void OnLanguageChanged();
    /// The counters in the new notation (the fighters' damage follows by itself).
    void OnDisplayChanged();
    void OnTimerStarted(shared::TimerType type);
    void OnNightActiveChanged(bool active);
    void OnWindowOpened();
    void OnWindowClosed();

    // ---- button handlers -----------------------------------------------------------------------
    void OnBarricadesButtonClick(engine::Button& button);
    void OnUnitsButtonClick(engine::Button& button);
    void OnArsenalButtonClick(engine::Button& button);
    void OnNightButtonClick(engine::Button& button);
    void OnTankButton(engine::Button& button);
    void OnChangeHandWeaponButtonClick(engine::Button& button);
    void OnFriendsButton(engine::Button& button);
    void OnChangeCameraButton(engine::Button& button);

    void UpdateHud(tutorial::UIUnlockState stage);
    /// Night offered (enough fighters, no night running) or the night lock running.
    [[nodiscard]] bool IsNightButtonWanted() const;
    void ShowInfInt(engine::TextLabel& label, const bignum::InfInt& value);
    [[nodiscard]] const save::ProfileManager& Profile() const;

    Services _services;
    MainUIWidgets _widgets;
    UiUnlocker _uiUnlocker;
    Game _game;
    std::vector<OvButton*> _buttons;
    std::vector<engine::Connection> _connections;
    std::vector<engine::Connection> _buttonConnections;
    std::string _scratch;
    std::string _zombiesLeftTerm;
    int _zombieModelsCount = 0;
    int _zombieObjectsCount = 0;
    int _shownWaveNumber = -1;
    float _shownBarricadesHP = -1.0F;
    bool _nightActive = false;
};

}  // namespace gravetap::ui
