// Timers end lazily: nothing ticks them, the first question after their end removes them. A clock
// set back may leave a start in the future; such a run is moved back to start now, so that it never
// lasts longer than it was bought for.
#include "game/boosts/TimersManager.h"

#include <fmt/format.h>

#include <array>
#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/enums/EnumNames.h"
#include "engine/logging/Log.h"

namespace gravetap::boosts {

using engine::Log;
using engine::TimeSpan;
using shared::TimerType;

namespace {

/// The order of the save's lists.
constexpr std::array SavedTypes{TimerType::Tank, TimerType::HandDD, TimerType::Night, TimerType::Likes};
// The types with an activation history. The constructor makes a list for each, and
// SerializeInOrder writes each. ReadLast walks SavedTypes instead, so a type added here must stand
// there too or its history is not read back.
constexpr std::array RecordedTypes{TimerType::Tank, TimerType::Likes};

}  // namespace

TimersManager::TimersManager(const Services& services)
    : SavableCollection(services.storage, FileName),
      _clock(services.clock),
      _signals(services.signals),
      _gameConfig(services.gameConfig) {
    // Indexing creates the empty lists as well as reserving room. The keys made here decide which
    // types have a history: FindList and GetTimersList treat a missing key as "not recorded", and
    // SerializeInOrder reads with at(), which throws without them.
    for (const TimerType type : RecordedTypes) {
        _lastActivations[type].reserve(LastActivationsMaxCount);
    }
}

void TimersManager::Initialize() {
    Deserialize();
}

// ---- timers ---------------------------------------------------------------------------------------

void TimersManager::StartTimer(TimerType type) {
    const engine::DateTime start = _clock.UtcNow();
    // Built before it is known to be needed; when a run is already active, this object is simply
    // discarded.
    std::shared_ptr<TimerObject> timer = _factory.Create(type, start, start + Duration(type));
    // The question also ends a run that is over, so its TimerEndedSignal comes before the
    // TimerStartedSignal below, and it moves a start left in the future back to now before any
    // extension.
    if (!IsTimerActive(type)) {
        // The map and the history get the same object, so a later extension or shift shows in
        // both.
        _activeTimers[type] = timer;
        AddToLastActivations(timer);
    } else if (type == TimerType::HandDD || type == TimerType::Tank) {
        ExtendTimer(type, Duration(type));
    }
    _signals.Get<shared::TimerStartedSignal>().Fire(type);
    SetDirty(false);
}

bool TimersManager::IsTimerActive(TimerType type) {
    const TimerObject* timer = FindTimer(type);
    if (timer == nullptr) {
        return false;
    }
    // Strictly earlier: at the exact moment of its end a run still counts as active, though
    // GetTimeToEnd already gives zero.
    if (timer->EndTime < _clock.UtcNow()) {
        // The end must be copied before the erase, which may destroy the run that `timer` points
        // to. CollectEndedBetween finds it here once the run has left the map.
        _endedAt.insert_or_assign(type, timer->EndTime);
        _activeTimers.erase(type);
        // Raised after the erase, so a listener that asks about the same type finds no timer and
        // does not set off a second signal.
        _signals.Get<shared::TimerEndedSignal>().Fire(type);
        SetDirty(false);
        return false;
    }
    return true;
}

TimeSpan TimersManager::GetTimeToEnd(TimerType type) {
    const TimerObject* timer = FindTimer(type);
    if (timer == nullptr) {
        return TimeSpan::Zero();
    }
    const TimeSpan left = timer->EndTime - _clock.UtcNow();
    // An overrun is cut to zero and the run stays stored, which leaves its removal and the signal
    // to IsTimerActive.
    return left > TimeSpan::Zero() ? left : TimeSpan::Zero();
}

void TimersManager::StopTimer(TimerType type) {
    // Nothing goes into _endedAt, so CollectEndedBetween does not report a stopped run as ended.
    if (_activeTimers.erase(type) > 0) {
        SetDirty(false);
    }
}

void TimersManager::ExtendTimer(TimerType type, TimeSpan duration) {
    if (TimerObject* timer = FindTimer(type)) {
        timer->ExtendEndTime(duration);
        SetDirty(false);
    }
}

// Returns the live list, not a copy: later activations add to it and may drop its oldest run.
const TimersManager::TimerList& TimersManager::GetTimersList(TimerType type) const {
    const auto list = _lastActivations.find(type);
    if (list == _lastActivations.end()) {
        throw std::invalid_argument(
            fmt::format("no activation history is kept for timer {}", engine::EnumName(type)));
    }
    return list->second;
}

void TimersManager::ApplyTimeTravel(TimeSpan timeToTravel) {
    for (auto& [type, timer] : _activeTimers) {
        timer->ApplyTimerTravel(timeToTravel);
    }
    // The two newest runs stay where they are; a running one among them moved with the active map.
    for (const TimerType type : RecordedTypes) {
        TimerList& list = _lastActivations[type];
        // Written as i + 2 < size because size - 2 would wrap round for a list of none or one.
        // With ten runs, indexes 0 to 7 move and 8 and 9 stay.
        for (std::size_t i = 0; i + 2 < list.size(); ++i) {
            list[i]->ApplyTimerTravel(timeToTravel);
        }
    }
    for (auto& [type, end] : _endedAt) {
        end -= timeToTravel;
    }
    SetDirty(false);
}

// Reads the stored ends directly, without FindTimer or IsTimerActive, so asking neither removes a
// run, raises a signal nor shifts a start.
void TimersManager::CollectEndedBetween(engine::DateTime from, engine::DateTime to,
                                        std::vector<TimerType>& ended) const {
    ended.clear();
    // Half-open, so that of two adjoining spans just one claims an end on their border: an end at
    // 06:00 is outside 00:00 to 06:00 and inside 06:00 to 12:00.
    const auto inside = [from, to](engine::DateTime end) { return end >= from && end < to; };
    for (const TimerType type : SavedTypes) {
        const auto active = _activeTimers.find(type);
        const auto gone = _endedAt.find(type);
        // A type may have both a stored run and an earlier one in _endedAt. Either is enough, and
        // the type is listed once.
        if ((active != _activeTimers.end() && inside(active->second->EndTime)) ||
            (gone != _endedAt.end() && inside(gone->second))) {
            ended.push_back(type);
        }
    }
}

TimeSpan TimersManager::Duration(TimerType type) const {
    switch (type) {
        case TimerType::Tank:
            return _gameConfig.tank.Duration();
        case TimerType::HandDD:
            return _gameConfig.rockMusic.Duration();
        case TimerType::Night:
            return _gameConfig.nightSettings.GetLockTime();
        case TimerType::Likes:
            return _gameConfig.socialSetting.GetLikesTime();
        default:
            return TimeSpan::Zero();
    }
}

// Callers go through here so that they see a run whose start is not in the future. The pointer is
// borrowed: erasing the type from the map may destroy the run.
TimerObject* TimersManager::FindTimer(TimerType type) {
    const auto found = _activeTimers.find(type);
    if (found == _activeTimers.end()) {
        return nullptr;
    }
    TimerObject& timer = *found->second;
    const engine::DateTime now = _clock.UtcNow();
    if (timer.StartTime > now) {
        const TimeSpan ahead = timer.StartTime - now;
        Log::Warn("Timer {} starts {} h from now (the clock was set back): it now starts now",
                  engine::EnumName(type), ahead.TotalHours());
        // Taking the same span off both ends keeps the length. With the clock at 13:00, a run from
        // 15:00 to 16:00 is 2 h ahead and becomes 13:00 to 14:00. A history entry sharing the
        // object moves too.
        timer.StartTime -= ahead;
        timer.EndTime -= ahead;
        SetDirty(false);
    }
    return &timer;
}

void TimersManager::AddToLastActivations(const std::shared_ptr<TimerObject>& timer) {
    TimerList* list = FindList(timer->TimeType);
    if (list == nullptr) {
        return;
    }
    // Room is made before the new run goes in, so the list stays within its limit and keeps its
    // order, oldest first.
    if (list->size() >= LastActivationsMaxCount) {
        list->erase(list->begin());
    }
    list->push_back(timer);
}

// Null means that the type has no history at all; a recorded type with no runs yet gives an empty
// list.
TimersManager::TimerList* TimersManager::FindList(TimerType type) {
    const auto list = _lastActivations.find(type);
    return list == _lastActivations.end() ? nullptr : &list->second;
}

// ---- save -----------------------------------------------------------------------------------------

nlohmann::json TimersManager::Serialize() const {
    // A plain nlohmann::json sorts its keys, so the member order chosen in SerializeInOrder
    // survives only in SaveText.
    return nlohmann::json(SerializeInOrder());
}

std::optional<std::string> TimersManager::SaveText() const {
    return SerializeInOrder().dump();
}

nlohmann::ordered_json TimersManager::SerializeInOrder() const {
    nlohmann::ordered_json active = nlohmann::ordered_json::array();
    for (const TimerType type : SavedTypes) {
        if (const auto timer = _activeTimers.find(type); timer != _activeTimers.end()) {
            active.push_back(timer->second->Serialize());
        }
    }
    nlohmann::ordered_json last = nlohmann::ordered_json::object();
    for (const TimerType type : RecordedTypes) {
        // The array is set before the loop so that a type without runs is still written, as an
        // empty list.
        nlohmann::ordered_json& list = last[engine::EnumName(type)] = nlohmann::ordered_json::array();
        for (const std::shared_ptr<TimerObject>& timer : _lastActivations.at(type)) {
            list.push_back(timer->Serialize());
        }
    }
    nlohmann::ordered_json saved;
    saved["active"] = std::move(active);
    saved["last"] = std::move(last);
    return saved;
}

// A missing or null member counts as empty, while one of the wrong kind throws from its reader.
void TimersManager::OnDeserialize(const nlohmann::json& saved) {
    if (const auto active = saved.find("active"); active != saved.end() && !active->is_null()) {
        ReadActive(*active);
    }
    if (const auto last = saved.find("last"); last != saved.end() && !last->is_null()) {
        ReadLast(*last);
    }
    // Must come last, since it compares the history with the active map and needs both filled.
    ShareLastWithActive();
}

void TimersManager::ReadActive(const nlohmann::json& active) {
    if (!active.is_array()) {
        throw std::runtime_error(
            fmt::format("member \"active\" holds a {}, expected an array", active.type_name()));
    }
    for (const nlohmann::json& saved : active) {
        // One damaged run costs only itself; the rest of the list is still read.
        std::shared_ptr<TimerObject> timer = ReadTimer(saved, "an active timer");
        if (timer == nullptr) {
            continue;
        }
        if (timer->TimeType == TimerType::Unknown) {
            Log::Warn("save file {}: an active timer of no known type is dropped", SaveFilePath().string());
            continue;
        }
        // The map holds one run per type, and nothing here says which of two is right, so a
        // duplicate is refused instead of one being picked silently.
        if (_activeTimers.contains(timer->TimeType)) {
            throw std::runtime_error(
                fmt::format("a second active timer of type {}", engine::EnumName(timer->TimeType)));
        }
        _activeTimers.emplace(timer->TimeType, std::move(timer));
    }
}

void TimersManager::ReadLast(const nlohmann::json& last) {
    if (!last.is_object()) {
        throw std::runtime_error(
            fmt::format("member \"last\" holds a {}, expected an object", last.type_name()));
    }
    // Goes through all saved types, not just the recorded ones, so that a history stored under
    // HandDD or Night is refused below. Keys that match none of these names are passed over.
    for (const TimerType type : SavedTypes) {
        const auto saved = last.find(engine::EnumName(type));
        if (saved == last.end()) {
            continue;
        }
        TimerList* list = FindList(type);
        if (list == nullptr) {
            throw std::runtime_error(
                fmt::format("no activation history is kept for timer {}", engine::EnumName(type)));
        }
        if (!saved->is_array()) {
            throw std::runtime_error(fmt::format("the history of {} is a {}, expected an array",
                                                 engine::EnumName(type), saved->type_name()));
        }
        for (const nlohmann::json& entry : *saved) {
            if (std::shared_ptr<TimerObject> timer = ReadTimer(entry, "a remembered activation")) {
                list->push_back(std::move(timer));
            }
        }
        // Only a damaged file holds more: the newest runs are the ones the medals can still count.
        if (list->size() > LastActivationsMaxCount) {
            Log::Warn("save file {}: the history of {} holds {} runs; the oldest beyond {} are dropped",
                      SaveFilePath().string(), engine::EnumName(type), list->size(), LastActivationsMaxCount);
            // The newest runs are at the end, so the cut is at the front: of 13 runs, the first 3
            // go and the last 10 stay.
            list->erase(list->begin(), list->end() - static_cast<std::ptrdiff_t>(LastActivationsMaxCount));
        }
    }
}

std::shared_ptr<TimerObject> TimersManager::ReadTimer(const nlohmann::json& saved,
                                                      std::string_view where) const {
    // Turns the strictness of Read into the loss of a single run: whatever it throws is logged
    // with its reason, and the callers skip the null.
    try {
        return _factory.Read(saved);
    } catch (const std::exception& error) {
        Log::Warn("save file {}: {} is dropped: {}", SaveFilePath().string(), where, error.what());
        return nullptr;
    }
}

// Reading the save builds separate objects for the active run and its history entry; this makes
// them one again.
void TimersManager::ShareLastWithActive() {
    // A running boost is its own last activation, as it was before the restart: extending it after
    // the restart must lengthen the remembered run too.
    for (const TimerType type : RecordedTypes) {
        TimerList& list = _lastActivations[type];
        const auto active = _activeTimers.find(type);
        if (list.empty() || active == _activeTimers.end()) {
            continue;
        }
        // Only the newest entry can be the running boost, as StartTimer adds a run just when none
        // is active.
        const TimerObject& last = *list.back();
        // Both times must match. If either differs, the entry is taken for another run and keeps
        // its own object, so later extensions do not reach it.
        if (last.StartTime == active->second->StartTime && last.EndTime == active->second->EndTime) {
            list.back() = active->second;
        }
    }
}

}  // namespace gravetap::boosts
