// The night, the game's prestige reset: whether one runs, and how many medals the coming one gives
// from the gold of this cycle and the last, the real time since the last night, the tank and likes
// boosts used and a factor rolled once a cycle. Saved in "nightManager.json".
#pragma once

#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/files/PersistentStorage.h"
#include "engine/random/IRandom.h"
#include "engine/time/DateTime.h"
#include "engine/time/IClock.h"
#include "engine/time/TimeSpan.h"
#include "game/fx/INightMedals.h"
#include "game/bignum/InfInt.h"
#include "game/boosts/TimerObject.h"
#include "game/boosts/TimersManager.h"
#include "game/config/NightSettings.h"
#include "game/save/IProfileNightBookkeeping.h"
#include "game/save/SavableCollection.h"
#include "game/shared/IInitializable.h"
#include "game/shared/Signals.h"
#include "game/waves/INightState.h"

namespace gravetap::boosts {

class NightManager final : public save::SavableCollection,
                           public shared::IInitializable,
                           public waves::INightState,
                           public save::IProfileNightBookkeeping,
                           public fx::INightMedals {
public:
    static constexpr std::string_view FileName = "nightManager.json";
    /// The multiplier's value while it is not rolled for this cycle.
    static constexpr float UnrolledMultiplier = std::numeric_limits<float>::denorm_min();

    struct Services {
        const engine::PersistentStorage& storage;
        const engine::IClock& clock;
        engine::IRandom& random;
        shared::Signals& signals;
        const config::NightSettings& nightSettings;
        /// The tank and likes histories the medals read.
        const TimersManager& timers;
    };

    /// No night, nothing earned, the last night now.
    explicit NightManager(const Services& services);

    /// Loads the save; the night's state is taken as saved, without a signal.
    void Initialize() override;

    [[nodiscard]] bool IsNightActive() const override { return _isNightActive; }
    /// Raises NightActiveChangedSignal on every call, also when the value stays.
    void SetIsNightActive(bool value);

    [[nodiscard]] const bignum::InfInt& MedalsForNight() const noexcept override { return _medalsFuture; }
    [[nodiscard]] const bignum::InfInt& MedalsFuture() const override { return _medalsFuture; }
    [[nodiscard]] const bignum::InfInt& MedalsBeforeNight() const noexcept override { return _medalsBeforeNight; }
    [[nodiscard]] bool FirstNightPassed() const noexcept { return _firstNightPassed; }
    [[nodiscard]] float MedalsRandomMultiplier() const noexcept { return _medalsRandomMultiplier; }

    /// Recomputes the medals of the coming night; allocates nothing once warm while the info log is off.
    const bignum::InfInt& CalculateFutureMedals();
    /// What a night would pay now, without rolling this cycle's factor (1 while it is not rolled) or
    /// marking anything: for reports.
    [[nodiscard]] const bignum::InfInt& PreviewFutureMedals() const;
    /// Adds a boost's share of one day window to the coming medals: `bonusMultiplier` percent of the
    /// window's medals per minute for every whole minute the run covers of the window.
    void AddMedalsBonus(engine::DateTime dayStart, engine::DateTime dayEnd, const TimerObject& timer,
                        const bignum::InfInt& currentMedalsPerDay, int bonusMultiplier);

    void UpdateGoldNow(const bignum::InfInt& gold) override;
    void UpdateMedalsBeforeNight(const bignum::InfInt& medals) override;
    void UpdateMedalsAfterNight(const bignum::InfInt& medals) override;
    /// Starts a new cycle: this cycle's gold and medals become the previous ones, a new factor will be
    /// rolled, the time-travel bonus is spent and the last night is now.
    void ResetOnNight() override;
    /// Counts time travelled as time since the last night; a negative span adds nothing.
    void AddTimeTravelBonus(engine::TimeSpan travelled);

    [[nodiscard]] nlohmann::json Serialize() const override;

protected:
    void OnDeserialize(const nlohmann::json& saved) override;
    [[nodiscard]] std::optional<std::string> SaveText() const override;

private:
    [[nodiscard]] nlohmann::ordered_json SerializeInOrder() const;
    /// The coming night's medals at `multiplier` into `into`.
    void ComputeMedals(bignum::InfInt& into, float multiplier) const;
    void AddTimeBasedMedals(bignum::InfInt& into) const;
    void AddMedalsBonusTo(bignum::InfInt& into, engine::DateTime dayStart, engine::DateTime dayEnd,
                          const TimerObject& timer, const bignum::InfInt& currentMedalsPerDay,
                          int bonusMultiplier) const;
    void LogAmount(std::string_view name, const bignum::InfInt& amount) const;
    /// A saved amount, which must not be negative; read through the scratch so that a bad one
    /// leaves `into` as it was.
    void ReadAmount(const nlohmann::json& saved, std::string_view key, bignum::InfInt& into);

    const engine::IClock& _clock;
    engine::IRandom& _random;
    shared::Signals& _signals;
    const config::NightSettings& _nightSettings;
    const TimersManager& _timers;
    const bignum::InfInt _firstNightMedals;

    bool _isNightActive = false;
    bool _firstNightPassed = false;
    bignum::InfInt _medalsBeforeNight;
    bignum::InfInt _goldNow;
    bignum::InfInt _goldPrev;
    bignum::InfInt _medalsPrev;
    bignum::InfInt _medalsAfterNight;
    bignum::InfInt _medalsFuture;
    int _gasMultiProfitMedalsBonus = 0;
    float _medalsRandomMultiplier = UnrolledMultiplier;
    engine::TimeSpan _medalsTimeTravelBonus;
    engine::DateTime _lastNightActivation;

    // Scratch numbers of the calculation, kept so that it reuses their storage.
    mutable bignum::InfInt _medalsPerDay;
    mutable bignum::InfInt _tempInfInt;
    mutable bignum::InfInt _tmpInfInt;
    mutable bignum::InfInt _medalsPreview;
};

}  // namespace gravetap::boosts
