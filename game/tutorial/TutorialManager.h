// The tutorial's flow: the active step, the steps still to come, the milestones reached and the HUD
// stage they unlock. Reports from the game advance it only when they name the active step; two first
// events insert lessons, and a repair after loading never leaves the player inside a half-done
// interaction. Saved in "tutorial.json".
#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/PersistentStorage.h"
#include "engine/localisation/Localisation.h"
#include "engine/signals/Connection.h"
#include "engine/time/DateTime.h"
#include "engine/time/IClock.h"
#include "game/combat/ITutorialBarricades.h"
#include "game/combat/ITutorialRoster.h"
#include "game/progression/IUpgradesTutorial.h"
#include "game/save/IProfileTutorial.h"
#include "game/save/SavableCollection.h"
#include "game/shared/IInitializable.h"
#include "game/shared/Signals.h"
#include "game/shared/TutorialAction.h"
#include "game/tutorial/ITutorialPresenter.h"
#include "game/tutorial/TutorialConfig.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/TutorialUnlocks.h"
#include "game/tutorial/UIUnlockState.h"
#include "game/waves/INightState.h"
#include "game/waves/ITutorialWaves.h"

namespace gravetap::tutorial {

class TutorialManager final : public save::SavableCollection,
                              public shared::IInitializable,
                              public waves::ITutorialWaves,
                              public combat::ITutorialRoster,
                              public save::IProfileTutorial,
                              public progression::IUpgradesTutorial {
public:
    static constexpr std::string_view FileName = "tutorial.json";

    struct Services {
        const engine::PersistentStorage& storage;
        const engine::IClock& clock;
        shared::Signals& signals;
        const TutorialConfig& config;
        const engine::Localisation& localisation;
    };

    explicit TutorialManager(const Services& services);

    /// Starts the configured tutorial (or a finished one when it is disabled), then loads the save.
    void Initialize() override;

    /// The screens come after the tutorial; the presenter must outlive it.
    void SetPresenter(ITutorialPresenter* presenter) noexcept { _presenter = presenter; }
    void SetZombieManager(waves::ZombieManager& zombieManager) override { _zombieManager = &zombieManager; }
    void SetProfile(save::ProfileManager& profile) override { _profile = &profile; }
    /// The night comes after the tutorial; without it a first night cut short is taken again.
    void BindNight(const waves::INightState& night) noexcept { _night = &night; }
    [[nodiscard]] save::ProfileManager* Profile() const noexcept { return _profile; }

    void CompleteTutorialStep(shared::TutorialAction action) override;
    void StartHandDDTutorial() override;
    void StartBarricadesBreakTutorial();
    /// Repairs the active step after a load; false when the repaired step needs a window interaction
    /// before the waves may start.
    bool CheckAfterDeserialize();
    void UpdateTutorialText();

    [[nodiscard]] bool IsTutorialUnlocked(TutorialUnlocks unlock) const;
    [[nodiscard]] bool IsTutorialEnabled() const override { return _config.enabled; }
    [[nodiscard]] bool IsTutorialWave() const noexcept;
    [[nodiscard]] shared::TutorialAction ActiveAction() const override { return _active.Action(); }
    [[nodiscard]] bool ActiveStepStartsNewWave() const override { return _active.StartsNewWave(); }
    [[nodiscard]] int WavesOffset() const override { return _config.WavesOffset(); }
    [[nodiscard]] waves::TutorialWaveSize GetWave() const override;
    [[nodiscard]] bool IsNightUnlocked() const override { return IsTutorialUnlocked(TutorialUnlocks::Night); }
    [[nodiscard]] bool IsHandDDUnlocked() const override { return IsTutorialUnlocked(TutorialUnlocks::HandDD); }

    [[nodiscard]] const TutorialStep& ActiveTutorialStep() const noexcept { return _active; }
    [[nodiscard]] const std::vector<TutorialStep>& RemainingSteps() const noexcept { return _steps; }
    [[nodiscard]] const std::vector<TutorialUnlocks>& Unlocks() const noexcept { return _unlocks; }
    [[nodiscard]] UIUnlockState GetUIUnlockState() const noexcept { return _stage; }
    [[nodiscard]] engine::DateTime LastStepStartTime() const noexcept { return _lastStepStartTime; }
    /// The text of the tutorial line for the active step; empty when there is none.
    [[nodiscard]] std::string TutorialText() const;

    /// What the barricades-broken window asks of the tutorial.
    [[nodiscard]] combat::ITutorialBarricades& Barricades() noexcept { return _barricades; }

    [[nodiscard]] nlohmann::json Serialize() const override;

protected:
    void OnDeserialize(const nlohmann::json& saved) override;
    [[nodiscard]] std::optional<std::string> SaveText() const override;

private:
    class BarricadesLessons final : public combat::ITutorialBarricades {
    public:
        explicit BarricadesLessons(TutorialManager& owner) noexcept : _owner(owner) {}
        void StartBarricadesBreakTutorial() override { _owner.StartBarricadesBreakTutorial(); }
        void CheckAfterDeserialize() override { static_cast<void>(_owner.CheckAfterDeserialize()); }
        [[nodiscard]] bool IsDeathUnlocked() const override {
            return _owner.IsTutorialUnlocked(TutorialUnlocks::Death);
        }

    private:
        TutorialManager& _owner;
    };

    void StartNewStep();
    void UpdateUIUnlockState();
    void AddUnlock(TutorialUnlocks unlock);
    /// Puts the active step back at the front with `before` ahead of it (the first listed first), then
    /// completes the active action, so the first listed step becomes active.
    void Requeue(std::initializer_list<shared::TutorialAction> before);
    void PushFront(std::initializer_list<shared::TutorialAction> actions);
    void ShowOverlay();
    void TellStage();

    const engine::IClock& _clock;
    const TutorialConfig& _config;
    const engine::Localisation& _localisation;
    const waves::INightState* _night = nullptr;
    engine::Connection _languageChanged;
    ITutorialPresenter* _presenter = nullptr;
    waves::ZombieManager* _zombieManager = nullptr;
    save::ProfileManager* _profile = nullptr;
    BarricadesLessons _barricades{*this};

    TutorialStep _active;
    UIUnlockState _stage = UIUnlockState::Start;
    std::vector<TutorialStep> _steps;
    std::vector<TutorialUnlocks> _unlocks;
    engine::DateTime _lastStepStartTime;
};

}  // namespace gravetap::tutorial
