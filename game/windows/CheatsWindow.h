// The developer's cheats window: currencies, waves, the two lasting switches, the languages and the
// progress reset, each acting at once. Its controls sit on pages shown one at a time.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/signals/Connection.h"
#include "game/bignum/InfInt.h"
#include "game/shared/PuzzleLevel.h"
#include "game/ui/WindowBase.h"
#include "game/windows/PreferencesWidgets.h"

namespace gravetap::engine {
class InputField;
class PersistentStorage;
class SceneObject;
class Slider;
class TextLabel;
}  // namespace gravetap::engine

namespace gravetap::progression {
class PuzzleManager;
}
namespace gravetap::save {
class ProfileManager;
}
namespace gravetap::services {
class AnalyticsManager;
class CheatManager;
}  // namespace gravetap::services
namespace gravetap::zombies {
class ZombieCollection;
}
namespace gravetap::waves {
class ZombieManager;
}
namespace gravetap::combat {
class BarricadesController;
class CharacterCollection;
}  // namespace gravetap::combat

namespace gravetap::windows {

class ISceneReloader;
class LanguageSetting;

class CheatsWindow final : public ui::WindowBase {
public:
    static constexpr std::string_view ReloadSceneName = "LoadingScreen";
    /// Under the data folder, written by "calculate from first".
    static constexpr std::string_view CalculationsFolder = "Configs";
    static constexpr std::string_view CalculationsFile = "calculations.json";
    /// The first wave "calculate from first" writes.
    static constexpr int FirstCalculatedWave = 3;
    /// A typing slip of a few more digits would keep the game busy for minutes.
    static constexpr int MaxCalculatedWave = 100000;

    struct LanguageButton {
        engine::Button& button;
        std::string language;
    };

    struct GradeButton {
        engine::Button& button;
        shared::PuzzleLevel level;
    };

    /// The fields of a date and time; empty ones count as day 1, month 1, year 1900, 01:01:01.
    struct DateFields {
        engine::InputField& day;
        engine::InputField& month;
        engine::InputField& year;
        engine::InputField& hours;
        engine::InputField& minutes;
        engine::InputField& seconds;
    };

    struct Widgets {
        std::vector<engine::SceneObject*> pages;
        engine::Button& nextPage;
        engine::Button& previousPage;
        engine::Button& close;
        engine::InputField& inputText;
        engine::TextLabel& goldViewText;
        engine::Button& addGold;
        engine::InputField& medalsInputText;
        engine::TextLabel& medalsViewText;
        engine::Button& addMedals;
        engine::InputField& gasInputText;
        engine::Button& addGasoline;
        engine::InputField& waveNumberText;
        engine::Button& calculateWave;
        engine::Button& calculateFromFirst;
        engine::InputField& testBossTypeText;
        engine::Button& testWave;
        engine::Button& testBossWave;
        engine::Button& killAll;
        engine::Button& godMode;
        engine::Button& resetProgress;
        engine::Slider& adsSlider;
        engine::Slider& contentSlider;
        std::vector<LanguageButton> languages;
        engine::InputField& puzzleIdText;
        std::vector<GradeButton> grades;
        DateFields date;
        engine::Button& unixTime;
        engine::Button& testAnalytics;
    };

    /// The game exists only after the windows are in place, so these are injected later. A null
    /// roster has no targets to forget; a null reloader leaves the game running after a reset
    /// (logged): it must be started again before it is played.
    struct Services {
        services::CheatManager& cheatManager;
        save::ProfileManager& profile;
        zombies::ZombieCollection& zombieCollection;
        waves::ZombieManager& zombieManager;
        combat::BarricadesController& barricades;
        LanguageSetting& language;
        const engine::PersistentStorage& storage;
        progression::PuzzleManager& puzzles;
        combat::CharacterCollection* characterCollection = nullptr;
        ISceneReloader* reloader = nullptr;
        services::AnalyticsManager* analytics = nullptr;  ///< null: the test event goes nowhere
    };

    CheatsWindow(const ui::WindowParts& parts, Widgets widgets);
    ~CheatsWindow() override;

    void Inject(const Services& services) noexcept { _services.emplace(services); }

    [[nodiscard]] int PageNumber() const noexcept { return _pageNumber; }

    void OnNextPageClick();
    void OnPreviousPageClick();
    void OnAddGoldClick();
    void OnAddMedalsClick();
    void OnAddGasolineClick();
    void OnCalculateWaveClick();
    void OnCalculateFromFirstClick();
    void OnTestWaveClick();
    void OnTestBossWaveClick();
    void OnKillAllClick();
    void OnGodModeClick();
    void OnResetProgressClick();
    void OnCloseClick();
    void ChangeLanguage(std::string_view language);
    /// The item in the puzzle field goes to `level`; an unknown id is logged.
    void SetPuzzleLevel(shared::PuzzleLevel level);
    void OnUnixTimeClick();
    void OnTestAnalyticsClick();

protected:
    void Init() override;
    void OnShowStart() override;

private:
    using LanguageAction = PreferencesWidgets::ButtonValueAction<CheatsWindow, std::string, std::string_view>;
    using GradeAction = PreferencesWidgets::ButtonValueAction<CheatsWindow, shared::PuzzleLevel, shared::PuzzleLevel>;

    void OnGoldFieldEndEdit(std::string_view text);
    void OnMedalsFieldEndEdit(std::string_view text);
    void OnAdsSliderChanged(float value);
    void OnContentSliderChanged(float value);
    void ShowPage();
    void RemoveZombiesAndTargets();
    /// The field's whole number, or nothing (logged).
    [[nodiscard]] std::optional<int> EnteredWave() const;

    Widgets _widgets;
    std::optional<Services> _services;
    int _pageNumber = 0;
    bignum::InfInt _tempInfInf;
    PreferencesWidgets::ButtonActions<CheatsWindow> _actions{*this};
    std::vector<std::unique_ptr<LanguageAction>> _languageActions;
    std::vector<std::unique_ptr<GradeAction>> _gradeActions;
    std::vector<engine::Connection> _connections;
};

}  // namespace gravetap::windows
