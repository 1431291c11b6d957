// A tutorial manager over a fresh saves folder with a manual clock and a presenter that writes down
// what the screens were told; restarting builds a new manager over the same files.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/ShippedData.h"
#include "engine/enums/EnumNames.h"
#include "engine/files/Files.h"
#include "engine/files/PersistentStorage.h"
#include "engine/localisation/Localisation.h"
#include "engine/time/DateTime.h"
#include "engine/time/ManualClock.h"
#include "game/shared/Helper.h"
#include "game/shared/Signals.h"
#include "game/tutorial/ITutorialPresenter.h"
#include "game/tutorial/TutorialConfig.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/support/TempFolder.h"

namespace gravetap::tests {

class TutorialRig final : public tutorial::ITutorialPresenter {
public:
    using Action = shared::TutorialAction;

    TutorialRig() : localisation("en", {{"tutorial/FirstWave", "Kill them all"},
                                         {"tutorial/OpenUnitsButtonHand", "Open the units: the Hand"},
                                         {"tutorial/OpenUnitsButtonPanda", "Open the units: the Panda"}}) {}

    /// A new manager over the saves folder, loaded; the journal starts empty.
    void Start() {
        manager.reset();
        manager = std::make_unique<tutorial::TutorialManager>(
            tutorial::TutorialManager::Services{storage, clock, *signals, config, localisation});
        manager->SetPresenter(this);
        manager->Initialize();
        journal.clear();
    }
    /// Steps authored for one test: `actions` in order, none starting a wave, then Complete.
    void Author(std::initializer_list<Action> actions) {
        config.steps.clear();
        for (const Action action : actions) {
            config.steps.emplace_back(action, false);
        }
        config.steps.push_back(tutorial::TutorialStep::Create(Action::Complete));
    }
    void Save() { manager->TryDump(); }

    [[nodiscard]] std::filesystem::path SavePath() const {
        return shared::Helper::GetSaveFilePath(storage, tutorial::TutorialManager::FileName);
    }
    void WriteSave(const std::string& text) const { engine::Files::WriteAtomically(SavePath(), text); }
    [[nodiscard]] bool DamagedCopyKept() const {
        for (const auto& entry : std::filesystem::directory_iterator(SavePath().parent_path())) {
            if (entry.path().filename().string().starts_with("tutorial.json.damaged-")) {
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] std::vector<Action> Remaining() const {
        std::vector<Action> actions;
        for (const tutorial::TutorialStep& step : manager->RemainingSteps()) {
            actions.push_back(step.Action());
        }
        return actions;
    }
    /// The first `count` remaining actions (fewer when the list is shorter).
    [[nodiscard]] std::vector<Action> Next(std::size_t count) const {
        std::vector<Action> actions = Remaining();
        actions.resize(std::min(count, actions.size()));
        return actions;
    }
    void CompleteActive() { manager->CompleteTutorialStep(manager->ActiveAction()); }

    void OnNewTutorialStep(Action action) override { journal.push_back("overlay " + engine::EnumName(action)); }
    void OnUpdateUiUnlockState(tutorial::UIUnlockState stage) override {
        journal.push_back("stage " + engine::EnumName(stage));
    }
    void UpdateTutorialText(std::string_view text) override { journal.push_back(fmt::format("text {}", text)); }

    TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};
    engine::ManualClock clock{engine::DateTime::FromCalendar(2024, 5, 6, 12, 0, 0)};
    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    tutorial::TutorialConfig config = tutorial::TutorialConfig::Load(app::ShippedDataDir() / "config");
    engine::Localisation localisation;
    std::unique_ptr<tutorial::TutorialManager> manager;
    /// "overlay OpenUnitsWindow", "stage UnitsButton", "text Kill them all", in the order told.
    std::vector<std::string> journal;
};

}  // namespace gravetap::tests
