// The wall-clock boosts: the tank, the Hand's double damage, the night lock and the likes boost.
// Timers run on UTC, survive restarts in "timers.json", end lazily at the first question after
// their end, and the tank and likes runs are remembered for the night's medals.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/PersistentStorage.h"
#include "engine/time/DateTime.h"
#include "engine/time/IClock.h"
#include "engine/time/TimeSpan.h"
#include "game/boosts/TimerObject.h"
#include "game/combat/ITimerCountdown.h"
#include "game/combat/ITimerStarter.h"
#include "game/combat/ITimerState.h"
#include "game/config/GameConfig.h"
#include "game/save/SavableCollection.h"
#include "game/shared/IInitializable.h"
#include "game/shared/Signals.h"
#include "game/shared/TimerType.h"

namespace gravetap::boosts {

class TimersManager final : public save::SavableCollection,
                            public shared::IInitializable,
                            public combat::ITimerState,
                            public combat::ITimerStarter,
                            public combat::ITimerCountdown {
public:
    static constexpr std::string_view FileName = "timers.json";
    /// Activations remembered per recorded type.
    static constexpr std::size_t LastActivationsMaxCount = 10;

    using TimerList = std::vector<std::shared_ptr<TimerObject>>;

    struct Services {
        const engine::PersistentStorage& storage;
        const engine::IClock& clock;
        shared::Signals& signals;
        /// The durations: tank, rockMusic, nightSettings and socialSetting.
        const config::GameConfig& gameConfig;
    };

    explicit TimersManager(const Services& services);

    /// Loads the save; raises nothing, a timer that ran out meanwhile ends at its first question.
    void Initialize() override;

    /// Starts a timer, or for the tank and the Hand extends the running one by a duration; raises
    /// TimerStartedSignal in every case.
    void StartTimer(shared::TimerType type) override;
    /// Whether a timer of that type runs; one that has run out is removed and TimerEndedSignal raised.
    [[nodiscard]] bool IsTimerActive(shared::TimerType type) override;
    /// Time left, never more than the run was bought for; zero when none runs or it has run out
    /// (which does not end it).
    [[nodiscard]] engine::TimeSpan GetTimeToEnd(shared::TimerType type) override;
    /// Removes the running timer without any signal.
    void StopTimer(shared::TimerType type);
    /// Moves the running timer's end later; nothing when none runs.
    void ExtendTimer(shared::TimerType type, engine::TimeSpan duration);
    /// The activation history of Tank or Likes, oldest first; any other type throws std::invalid_argument.
    [[nodiscard]] const TimerList& GetTimersList(shared::TimerType type) const;
    /// Moves every running timer earlier by the span, and every remembered run but the last two.
    void ApplyTimeTravel(engine::TimeSpan timeToTravel);
    /// The types whose run ended at or after `from` and before `to`, in type order, into `ended`
    /// (cleared first): runs still stored and runs already ended by a question in this run.
    void CollectEndedBetween(engine::DateTime from, engine::DateTime to,
                             std::vector<shared::TimerType>& ended) const;

    [[nodiscard]] nlohmann::json Serialize() const override;

protected:
    void OnDeserialize(const nlohmann::json& saved) override;
    [[nodiscard]] std::optional<std::string> SaveText() const override;

private:
    [[nodiscard]] nlohmann::ordered_json SerializeInOrder() const;
    [[nodiscard]] engine::TimeSpan Duration(shared::TimerType type) const;
    /// The stored timer of that type, run out or not, moved back to start now if a clock set back
    /// left its start in the future; null when none is stored.
    [[nodiscard]] TimerObject* FindTimer(shared::TimerType type);
    void AddToLastActivations(const std::shared_ptr<TimerObject>& timer);
    [[nodiscard]] TimerList* FindList(shared::TimerType type);

    void ReadActive(const nlohmann::json& active);
    void ReadLast(const nlohmann::json& last);
    /// The saved run, or null (logged) when it is damaged.
    [[nodiscard]] std::shared_ptr<TimerObject> ReadTimer(const nlohmann::json& saved,
                                                         std::string_view where) const;
    void ShareLastWithActive();

    const engine::IClock& _clock;
    shared::Signals& _signals;
    const config::GameConfig& _gameConfig;
    TimerObject::Factory _factory;

    std::map<shared::TimerType, std::shared_ptr<TimerObject>> _activeTimers;
    std::map<shared::TimerType, TimerList> _lastActivations;
    /// When the last run of each type that a question ended was due to end; moved by time travel
    /// with the runs, so that it stays before a jump it preceded.
    std::map<shared::TimerType, engine::DateTime> _endedAt;
};

}  // namespace gravetap::boosts
