// Every action logs what it did: the window is a developer's tool, read beside the log.
#include "game/windows/CheatsWindow.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/files/Files.h"
#include "engine/files/PersistentStorage.h"
#include "engine/logging/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/BarricadesController.h"
#include "game/combat/CharacterCollection.h"
#include "game/progression/PuzzleManager.h"
#include "game/save/ProfileManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/CheatManager.h"
#include "game/shared/Helper.h"
#include "game/shared/ZombieType.h"
#include "game/waves/ZombieManager.h"
#include "game/windows/CheatsSaveWipe.h"
#include "game/windows/ISceneReloader.h"
#include "game/windows/LanguageSetting.h"
#include "game/zombies/ZombieCollection.h"

namespace gravetap::windows {

using engine::Log;

namespace {

/// A whole number from a field; nothing for anything else.
std::optional<int> ParseInt(std::string_view text) {
    // from_chars takes no leading space or plus sign, so " 12" and "+12" fail, while "-5" parses
    // and callers must check the sign. A number beyond the range of int comes back as an error
    // too, never as a wrapped value.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The second test refuses trailing characters: for "12a" from_chars succeeds with 12 and stops
    // at the "a", short of the end.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

/// A date field's number; an empty field counts as `empty`.
std::optional<int> DatePart(const engine::InputField& field, int empty) {
    // Emptiness is tested first because ParseInt refuses empty text, which would turn a field left
    // blank into an error instead of its default.
    return field.Text().empty() ? std::optional<int>(empty) : ParseInt(field.Text());
}

/// The big number of a field, or nothing (logged) for an empty, negative or malformed entry.
std::optional<bignum::InfInt> ParseAmount(std::string_view text) {
    std::optional<bignum::InfInt> amount = bignum::InfInt::TryParse(text);
    // Zero passes. The null test must stay first, since the sign is read through the optional.
    if (!amount || amount->IsNegative()) {
        Log::Warn("Cheats: \"{}\" is not an amount", text);
        return std::nullopt;
    }
    return amount;
}

}  // namespace

// The widgets hold references and raw page pointers, so the controls must outlive the window. The
// services are still empty here and arrive through Inject.
CheatsWindow::CheatsWindow(const ui::WindowParts& parts, Widgets widgets)
    : WindowBase(parts), _widgets(std::move(widgets)) {}

CheatsWindow::~CheatsWindow() = default;

// Connects every control to its handler. The language, grade and connection lists only grow, so a
// second run would register those controls twice.
void CheatsWindow::Init() {
    _actions.Bind(_widgets.nextPage, &CheatsWindow::OnNextPageClick);
    _actions.Bind(_widgets.previousPage, &CheatsWindow::OnPreviousPageClick);
    _actions.Bind(_widgets.close, &CheatsWindow::OnCloseClick);
    _actions.Bind(_widgets.addGold, &CheatsWindow::OnAddGoldClick);
    _actions.Bind(_widgets.addMedals, &CheatsWindow::OnAddMedalsClick);
    _actions.Bind(_widgets.addGasoline, &CheatsWindow::OnAddGasolineClick);
    _actions.Bind(_widgets.calculateWave, &CheatsWindow::OnCalculateWaveClick);
    _actions.Bind(_widgets.calculateFromFirst, &CheatsWindow::OnCalculateFromFirstClick);
    _actions.Bind(_widgets.testWave, &CheatsWindow::OnTestWaveClick);
    _actions.Bind(_widgets.testBossWave, &CheatsWindow::OnTestBossWaveClick);
    _actions.Bind(_widgets.killAll, &CheatsWindow::OnKillAllClick);
    _actions.Bind(_widgets.godMode, &CheatsWindow::OnGodModeClick);
    _actions.Bind(_widgets.resetProgress, &CheatsWindow::OnResetProgressClick);
    // These buttons share one handler and differ in the value they carry, so each gets its own
    // action object. Holding it by unique_ptr keeps its address fixed while the vector grows.
    for (const LanguageButton& entry : _widgets.languages) {
        _languageActions.push_back(
            std::make_unique<LanguageAction>(entry.button, *this, &CheatsWindow::ChangeLanguage, entry.language));
    }
    for (const GradeButton& entry : _widgets.grades) {
        _gradeActions.push_back(
            std::make_unique<GradeAction>(entry.button, *this, &CheatsWindow::SetPuzzleLevel, entry.level));
    }
    _actions.Bind(_widgets.unixTime, &CheatsWindow::OnUnixTimeClick);
    _actions.Bind(_widgets.testAnalytics, &CheatsWindow::OnTestAnalyticsClick);
    _connections.push_back(_widgets.inputText.EditEnded().Connect<&CheatsWindow::OnGoldFieldEndEdit>(*this));
    _connections.push_back(_widgets.medalsInputText.EditEnded().Connect<&CheatsWindow::OnMedalsFieldEndEdit>(*this));
    _connections.push_back(_widgets.adsSlider.ValueChanged().Connect<&CheatsWindow::OnAdsSliderChanged>(*this));
    _connections.push_back(
        _widgets.contentSlider.ValueChanged().Connect<&CheatsWindow::OnContentSliderChanged>(*this));
}

// Inject must have run by now, as the services are read without a check. The page number is not
// reset, so the window reopens on the page it was left on.
void CheatsWindow::OnShowStart() {
    // Set without notifying, so that merely opening the window does not send the switches' values
    // back to the cheat manager through the slider handlers.
    _widgets.adsSlider.SetValueWithoutNotify(_services->cheatManager.AdsEnabled() ? 1.0F : 0.0F);
    _widgets.contentSlider.SetValueWithoutNotify(_services->cheatManager.AllContentUnlocked() ? 1.0F : 0.0F);
    ShowPage();
}

// ---- pages ----------------------------------------------------------------------------------------

void CheatsWindow::OnNextPageClick() {
    const int count = static_cast<int>(_widgets.pages.size());
    // With 4 pages, page 3 leads to (3 + 1) % 4 = 0. The test for zero pages keeps the remainder
    // from dividing by zero.
    _pageNumber = count == 0 ? 0 : (_pageNumber + 1) % count;
    ShowPage();
}

void CheatsWindow::OnPreviousPageClick() {
    const int count = static_cast<int>(_widgets.pages.size());
    // Adding the count first keeps the left side from going negative: from page 0 of 4 it gives (0
    // + 4 - 1) % 4 = 3, whereas -1 % 4 is -1 in C++ and would match no page.
    _pageNumber = count == 0 ? 0 : (_pageNumber + count - 1) % count;
    ShowPage();
}

// Switches on the page whose index equals the page number and switches off the rest, so a change
// of page needs no memory of the previous one. The page pointers must not be null.
void CheatsWindow::ShowPage() {
    for (std::size_t i = 0; i < _widgets.pages.size(); ++i) {
        _widgets.pages[i]->SetActive(static_cast<int>(i) == _pageNumber);
    }
}

void CheatsWindow::OnCloseClick() { Hide(); }

// ---- currencies -----------------------------------------------------------------------------------

void CheatsWindow::OnGoldFieldEndEdit(std::string_view text) {
    // Only a preview of how the amount reads; nothing is added to the profile. A refused entry
    // leaves the label with the last good amount.
    if (const auto amount = ParseAmount(text)) {
        _widgets.goldViewText.SetText(amount->ToString());
    }
}

void CheatsWindow::OnMedalsFieldEndEdit(std::string_view text) {
    if (const auto amount = ParseAmount(text)) {
        _widgets.medalsViewText.SetText(amount->ToString());
    }
}

void CheatsWindow::OnAddGoldClick() {
    // Parses the field afresh instead of relying on the preview, so the click adds what the field
    // holds at that moment. A refused entry adds nothing.
    if (auto amount = ParseAmount(_widgets.inputText.Text())) {
        _tempInfInf = std::move(*amount);
        _services->profile.AddGold(_tempInfInf);
    }
}

void CheatsWindow::OnAddMedalsClick() {
    if (auto amount = ParseAmount(_widgets.medalsInputText.Text())) {
        _tempInfInf = std::move(*amount);
        _services->profile.AddMedals(_tempInfInf);
    }
}

void CheatsWindow::OnAddGasolineClick() {
    const std::optional<int> gasoline = ParseInt(_widgets.gasInputText.Text());
    // Gasoline is a plain int, unlike gold and medals, so it goes through ParseInt and needs its
    // own test for a negative entry such as "-5". Zero is let through.
    if (!gasoline || *gasoline < 0) {
        Log::Warn("Cheats: \"{}\" is not an amount of gasoline", _widgets.gasInputText.Text());
        return;
    }
    _services->profile.AddResource(shared::ResourceType::Gasoline, *gasoline);
}

// ---- waves ----------------------------------------------------------------------------------------

std::optional<int> CheatsWindow::EnteredWave() const {
    const std::optional<int> wave = ParseInt(_widgets.waveNumberText.Text());
    // Both ends are allowed: 1 and 100000 pass, 0 and 100001 are refused. Both calculation buttons
    // read the field through here, so this limit also bounds the loop of the wave table.
    if (!wave || *wave < 1 || *wave > MaxCalculatedWave) {
        Log::Warn("Cheats: \"{}\" is not a wave number from 1 to {}", _widgets.waveNumberText.Text(),
                  MaxCalculatedWave);
        return std::nullopt;
    }
    return wave;
}

// The results go to the log alone; OnCalculateFromFirstClick is the one that writes a file.
void CheatsWindow::OnCalculateWaveClick() {
    const std::optional<int> wave = EnteredWave();
    if (!wave) {
        return;
    }
    Log::Info("========== Calculate wave START ==========");
    Log::Info("wave number = {}", *wave);
    Log::Info("wave hp = {}", _services->zombieManager.CalculateWaveHP(*wave).ToFullString());
    Log::Info("zombie count = {}", _services->zombieManager.CalculateZombieCount(*wave));
    Log::Info("========== Calculate wave END ==========");
}

void CheatsWindow::OnCalculateFromFirstClick() {
    const std::optional<int> last = EnteredWave();
    if (!last) {
        return;
    }
    // Ordered: the file keeps its members in the order of a wave's log lines.
    nlohmann::ordered_json waves = nlohmann::ordered_json::array();
    // The entered wave is included: an entry of 5 writes waves 3, 4 and 5. The whole table is
    // built in memory before the file is touched.
    for (int wave = FirstCalculatedWave; wave <= *last; ++wave) {
        // Three pairs that each begin with a string become one JSON object with three members, not
        // a nested array.
        waves.push_back({{"wave-number", wave},
                         {"wave-hp", _services->zombieManager.CalculateWaveHP(wave).ToFullString()},
                         {"zombie-count", _services->zombieManager.CalculateZombieCount(wave)}});
    }
    // Finding the folder, writing the text and logging the path share one handler, so a failure on
    // disk ends as a log line and the game goes on.
    try {
        const std::filesystem::path file =
            _services->storage.Folder(CalculationsFolder) / std::string(CalculationsFile);
        engine::Files::WriteAtomically(file, nlohmann::ordered_json{{"waves", std::move(waves)}}.dump(2));
        Log::Info("Cheats: waves {} to {} written to {}", FirstCalculatedWave, *last, file.string());
    } catch (const std::exception& error) {
        Log::Error("Cheats: the wave table was not written: {}", error.what());
    }
}

// Shared by the kill, both test waves and the reset. The zombies go first, then the roster, if
// there is one, is told, so that its characters do not keep aiming at what was removed.
void CheatsWindow::RemoveZombiesAndTargets() {
    _services->zombieCollection.DebugRemoveAllZombies();
    if (_services->characterCollection != nullptr) {
        _services->characterCollection->OnDebugKillAllZombie();
    }
}

// The wave manager is told last, once the zombies are gone. The test waves leave this call out and
// start a wave of their own instead.
void CheatsWindow::OnKillAllClick() {
    RemoveZombiesAndTargets();
    _services->zombieManager.OnDebugRemoveZombies();
}

void CheatsWindow::OnTestWaveClick() {
    // The field is cleared before the start; in the other order the removal would take the new
    // wave's zombies as well.
    RemoveZombiesAndTargets();
    _services->zombieManager.StartTestWave();
}

void CheatsWindow::OnTestBossWaveClick() {
    // The type is read before anything is removed, so the field's text is settled by the time the
    // boss wave starts.
    const auto type = shared::Helper::ParseEnum(_widgets.testBossTypeText.Text(), shared::ZombieType::Basic, true);
    RemoveZombiesAndTargets();
    _services->zombieManager.StartTestBossWave(type);
}

// The cast discards the returned value, so the outcome is not reported from here.
void CheatsWindow::ChangeLanguage(std::string_view language) { (void)_services->language.ChangeLanguage(language); }

void CheatsWindow::SetPuzzleLevel(shared::PuzzleLevel level) {
    // The id is read at the click, so one field serves every grade button and the button supplies
    // only the level.
    progression::PuzzleItem* item = _services->puzzles.GetPuzzle(_widgets.puzzleIdText.Text());
    if (item == nullptr) {
        Log::Warn("Cheats: no collection item \"{}\"", _widgets.puzzleIdText.Text());
        return;
    }
    item->SetLevel(level);
}

void CheatsWindow::OnUnixTimeClick() {
    const DateFields& date = _widgets.date;
    // Listed from year down to seconds because FromCalendar takes them by position below. A year
    // of 2024 with the other fields empty means 1 January 2024, 01:01:01.
    const std::optional<int> parts[] = {DatePart(date.year, 1900), DatePart(date.month, 1), DatePart(date.day, 1),
                                        DatePart(date.hours, 1),   DatePart(date.minutes, 1), DatePart(date.seconds, 1)};
    // All six must have parsed before any is dereferenced; the first bad one ends the action with
    // nothing but the warning.
    for (const std::optional<int>& part : parts) {
        if (!part) {
            Log::Warn("Cheats: the date's fields hold whole numbers only");
            return;
        }
    }
    // Whole numbers may still name no real date. That case arrives as std::out_of_range and is
    // logged; other exceptions pass through.
    try {
        const engine::DateTime time =
            engine::DateTime::FromCalendar(*parts[0], *parts[1], *parts[2], *parts[3], *parts[4], *parts[5]);
        Log::Info("========== Yesterday START ==========");
        Log::Info("{} {}", time.Format("dd MM yyyy"), time.Format("HH:mm:ss"));
        Log::Info("========== Yesterday END ==========");
        Log::Info("{}", shared::Helper::ToUnixTimeMs(time));
    } catch (const std::out_of_range& error) {
        Log::Warn("Cheats: no such date: {}", error.what());
    }
}

// Works one way: a second click enables it again and does not switch it off.
void CheatsWindow::OnGodModeClick() { _services->barricades.EnableGodMode(); }

// ---- switches and the reset -----------------------------------------------------------------------

void CheatsWindow::OnAdsSliderChanged(float value) { _services->cheatManager.SetAdsEnabled(value == 1.0F); }

void CheatsWindow::OnContentSliderChanged(float value) {
    _services->cheatManager.SetAllContentUnlocked(value == 1.0F);
}

// The running fight is reset and emptied first, then the saves are deleted, and the scene is
// reloaded last so that it starts without them.
void CheatsWindow::OnResetProgressClick() {
    _services->barricades.OnResetProgress();
    RemoveZombiesAndTargets();
    const int deleted = CheatsSaveWipe::DeleteSaves(shared::Helper::SavesDirectoryPath(_services->storage));
    Log::Info("Cheats: progress reset, {} save files deleted", deleted);
    if (_services->reloader != nullptr) {
        _services->reloader->ReloadScene(ReloadSceneName);
    } else {
        Log::Warn("Cheats: no scene reload here; start the game again before playing on");
    }
}

void CheatsWindow::OnTestAnalyticsClick() {
    // The analytics service is optional, and this handler also tolerates a click before Inject.
    if (_services && _services->analytics != nullptr) {
        _services->analytics->SendTest();
    }
}

}  // namespace gravetap::windows
