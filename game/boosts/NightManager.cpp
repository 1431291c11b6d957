// The medal arithmetic of a night. A full day after the last night is worth the whole medal balance
// of that night, the second a quarter of it, every later day half the one before; a clock set back
// before the last night counts as no time at all, never as negative medals.
#include "game/boosts/NightManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/logging/Log.h"
#include "game/save/SaveJson.h"
#include "game/shared/Helper.h"

namespace gravetap::boosts {

using bignum::InfInt;
using engine::DateTime;
using engine::Log;
using engine::TimeSpan;
using save::SaveJson;

namespace {

constexpr TimeSpan OneDay = TimeSpan(TimeSpan::TicksPerDay);
constexpr int HoursPerDay = 24;
constexpr int MinutesPerHour = 60;

// Cuts toward zero, so 90 seconds count as 1 minute. Within the medal calculation the spans are
// never longer than a day, at most 1440 minutes, which keeps the cast to int in range.
int WholeMinutes(TimeSpan span) noexcept {
    return static_cast<int>(span.Ticks() / TimeSpan::TicksPerMinute);
}

/// The saved time-travel bonus in hours: a number from zero to the calendar's length.
TimeSpan ReadBonusHours(const nlohmann::json& saved, std::string_view key) {
    // An absent or null bonus reads as zero, while a member of the wrong type throws.
    const auto member = saved.find(key);
    if (member == saved.end() || member->is_null()) {
        return TimeSpan::Zero();
    }
    if (!member->is_number()) {
        throw std::runtime_error(
            fmt::format("member \"{}\" holds a {}, expected a number", key, member->type_name()));
    }
    const auto hours = member->get<double>();
    // NaN compares false with both bounds, so without the isfinite test it would pass as a valid
    // number of hours.
    if (!std::isfinite(hours) || hours < 0.0 || hours > SaveJson::MaxHours) {
        throw std::runtime_error(
            fmt::format("member \"{}\" holds {} hours, expected 0 to {}", key, hours, SaveJson::MaxHours));
    }
    return TimeSpan::FromHours(hours);
}

}  // namespace

// The services are held by reference and must outlive the manager. Only the first night's medals
// are copied, so a later change of that one setting is not seen here.
NightManager::NightManager(const Services& services)
    : SavableCollection(services.storage, FileName),
      _clock(services.clock),
      _random(services.random),
      _signals(services.signals),
      _nightSettings(services.nightSettings),
      _timers(services.timers),
      _firstNightMedals(services.nightSettings.firstNightMedals),
      _lastNightActivation(services.clock.UtcNow()) {}

void NightManager::Initialize() {
    Deserialize();
}

// The value is stored before the signal fires, so a listener that asks IsNightActive gets the new
// state.
void NightManager::SetIsNightActive(bool value) {
    _isNightActive = value;
    SetDirty(false);
    _signals.Get<shared::NightActiveChangedSignal>().Fire(value);
}

// ---- medals ---------------------------------------------------------------------------------------

const InfInt& NightManager::CalculateFutureMedals() {
    // The factor is rolled only while it equals the sentinel, then kept until ResetOnNight puts
    // the sentinel back. Recalculating within a cycle therefore never rolls again.
    if (_medalsRandomMultiplier == UnrolledMultiplier) {
        _medalsRandomMultiplier = _nightSettings.GetRandomMultiplier(_random);
    }
    LogAmount("goldPrev = ", _goldPrev);
    LogAmount("goldNow = ", _goldNow);
    ComputeMedals(_medalsFuture, _medalsRandomMultiplier);
    SetDirty(false);
    return _medalsFuture;
}

// Works in its own scratch number and leaves the stored coming medals alone. The returned
// reference changes with the next preview.
const InfInt& NightManager::PreviewFutureMedals() const {
    ComputeMedals(_medalsPreview, _medalsRandomMultiplier == UnrolledMultiplier ? 1.0F : _medalsRandomMultiplier);
    return _medalsPreview;
}

// Clears `into` before reading the stored amounts, so `into` must not be one of them or a scratch
// number used on the way. Equal gold counts as not poorer and takes the time-based branch.
void NightManager::ComputeMedals(InfInt& into, float multiplier) const {
    into.Set(0);
    if (!_firstNightPassed) {
        into.Set(_firstNightMedals);
    } else if (_goldPrev > _goldNow) {
        // A poorer cycle: the last night's medals scaled by the gold ratio, and only a share of them.
        into.Set(_medalsPrev).Multiply(_goldNow).Divide(_goldPrev);
        // With 100 medals last night, 200 gold then and 50 now, the ratio leaves 100 * 50 / 200 =
        // 25; a share of 40 percent makes that 10. Multiplying before dividing matters, since 50 /
        // 200 alone is 0 in whole numbers.
        into.Multiply(_nightSettings.badMedalsPercent).DivideToPercents();
    } else {
        AddTimeBasedMedals(into);
    }
    // The factor applies to all three cases, the fixed first-night medals included.
    into.MultiplyInPercents(multiplier);
}

void NightManager::AddTimeBasedMedals(InfInt& into) const {
    _medalsPerDay.Set(_medalsAfterNight);
    const DateTime now = _clock.UtcNow();
    // Only the clock difference is held at zero. The travelled time is added afterwards, so a
    // clock set back does not eat into it.
    TimeSpan span = std::max(now - _lastNightActivation, TimeSpan::Zero()) + _medalsTimeTravelBonus;
    Log::Info("span = {0} h", span.TotalHours());
    const TimersManager::TimerList& tank = _timers.GetTimersList(shared::TimerType::Tank);
    const TimersManager::TimerList& likes = _timers.GetTimersList(shared::TimerType::Likes);

    // The day windows run forward from now, one per whole day of the span.
    DateTime dayStart = now;
    // For a balance of 800 and a span of two and a half days without boosts: the first day adds
    // 800, the second 200, and the remaining half day 50 at a rate of 100 a day, 1050 in all.
    for (int k = 0; span >= OneDay; ++k) {
        const DateTime dayEnd = dayStart + OneDay;
        span -= OneDay;
        into.Add(_medalsPerDay);
        for (const auto& timer : tank) {
            AddMedalsBonusTo(into, dayStart, dayEnd, *timer, _medalsPerDay, _nightSettings.tankMedalsBonus);
        }
        for (const auto& timer : likes) {
            AddMedalsBonusTo(into, dayStart, dayEnd, *timer, _medalsPerDay, _nightSettings.likesMedalsBonus);
        }
        // Divided only after the boosts of the day, which are paid at that day's own rate.
        _medalsPerDay.Divide(k == 0 ? 4 : 2);
        dayStart = dayEnd;
        // A balance of 3 gets here after one day, as 3 / 4 is 0. The remainder is shorter than a
        // day, so the loop ends.
        if (_medalsPerDay.IsZero()) {
            // Every later day, and its boosts, would add nothing: years away cost no more than days.
            span = TimeSpan::FromTicks(span.Ticks() % OneDay.Ticks());
        }
    }
    // Multiplied first to keep small balances from vanishing: 100 medals a day over 90 minutes
    // give 9000 / 24 / 60 = 6, while dividing first would give 0.
    _medalsPerDay.Multiply(WholeMinutes(span)).Divide(HoursPerDay).Divide(MinutesPerHour);
    into.Add(_medalsPerDay);

    // The percentage is taken from the sum so far, boosts included: 1050 with a bonus of 10 gains
    // 105.
    _tempInfInt.Set(into).Multiply(_gasMultiProfitMedalsBonus).DivideToPercents();
    into.Add(_tempInfInt);
}

// Adds to the stored result, which the next CalculateFutureMedals computes afresh from zero.
void NightManager::AddMedalsBonus(DateTime dayStart, DateTime dayEnd, const TimerObject& timer,
                                  const InfInt& currentMedalsPerDay, int bonusMultiplier) {
    AddMedalsBonusTo(_medalsFuture, dayStart, dayEnd, timer, currentMedalsPerDay, bonusMultiplier);
    SetDirty(false);
}

void NightManager::AddMedalsBonusTo(InfInt& into, DateTime dayStart, DateTime dayEnd, const TimerObject& timer,
                                    const InfInt& currentMedalsPerDay, int bonusMultiplier) const {
    // A run that only touches an edge of the window passes this test, but its overlap is zero and
    // adds nothing.
    if (timer.StartTime > dayEnd || timer.EndTime < dayStart) {
        return;
    }
    // The part of the window the run covers; a run with its end before its start covers nothing.
    const TimeSpan overlap =
        std::max(std::min(timer.EndTime, dayEnd) - std::max(timer.StartTime, dayStart), TimeSpan::Zero());
    // The rate per minute is cut to whole medals first: 2880 a day is 2 a minute, and 30 minutes
    // at 50 percent add 2 * 30 * 50 / 100 = 30. A window worth less than 1440 adds nothing.
    _tmpInfInt.Set(currentMedalsPerDay).Divide(HoursPerDay).Divide(MinutesPerHour);
    _tmpInfInt.Multiply(WholeMinutes(overlap)).Multiply(bonusMultiplier).DivideToPercents();
    into.Add(_tmpInfInt);
}

void NightManager::LogAmount(std::string_view name, const InfInt& amount) const {
    // The full text of a big number is made only when the line is written.
    if (Log::Logger().should_log(spdlog::level::info)) {
        Log::Info("{}{}", name, amount.ToFullString());
    }
}

// ---- the profile's bookkeeping --------------------------------------------------------------------

void NightManager::UpdateGoldNow(const InfInt& gold) {
    // The argument is an increment, not a new total, unlike in the two medal updates below.
    _goldNow.Add(gold);
    SetDirty(false);
}

void NightManager::UpdateMedalsBeforeNight(const InfInt& medals) {
    _medalsBeforeNight.Set(medals);
    SetDirty(false);
}

// This balance is the first day's rate in AddTimeBasedMedals.
void NightManager::UpdateMedalsAfterNight(const InfInt& medals) {
    _medalsAfterNight.Set(medals);
    SetDirty(false);
}

// Takes the coming medals as last computed and does not recompute them, so CalculateFutureMedals
// has to run first. The gold is copied to the previous cycle before it is cleared.
void NightManager::ResetOnNight() {
    _firstNightPassed = true;
    _goldPrev.Set(_goldNow);
    _medalsPrev.Set(_medalsFuture);
    _medalsRandomMultiplier = UnrolledMultiplier;
    _medalsTimeTravelBonus = TimeSpan::Zero();
    _lastNightActivation = _clock.UtcNow();
    _goldNow.Set(0);
    SetDirty(false);
}

// A negative bonus would shorten the real time since the last night, because the calculation does
// not clamp the bonus itself.
void NightManager::AddTimeTravelBonus(TimeSpan travelled) {
    if (travelled < TimeSpan::Zero()) {
        Log::Warn("AddTimeTravelBonus: a negative span of {} h adds nothing", travelled.TotalHours());
        return;
    }
    _medalsTimeTravelBonus += travelled;
    Log::Info("medalsTimeTravelBonus = {0} h", _medalsTimeTravelBonus.TotalHours());
    SetDirty(false);
}

// ---- save -----------------------------------------------------------------------------------------

nlohmann::json NightManager::Serialize() const {
    // The conversion to plain json sorts the members by name; SaveText dumps the ordered form
    // directly to keep the order written below.
    return nlohmann::json(SerializeInOrder());
}

std::optional<std::string> NightManager::SaveText() const {
    return SerializeInOrder().dump();
}

// The names and units here must match OnDeserialize: the bonus in hours, the last night in Unix
// milliseconds.
nlohmann::ordered_json NightManager::SerializeInOrder() const {
    nlohmann::ordered_json saved;
    saved["isNightActive"] = _isNightActive;
    saved["firstNightPassed"] = _firstNightPassed;
    saved["goldNow"] = nlohmann::ordered_json(_goldNow.Serialize());
    saved["goldPrev"] = nlohmann::ordered_json(_goldPrev.Serialize());
    saved["medalsPrev"] = nlohmann::ordered_json(_medalsPrev.Serialize());
    saved["medalsAfterNight"] = nlohmann::ordered_json(_medalsAfterNight.Serialize());
    saved["medalsFuture"] = nlohmann::ordered_json(_medalsFuture.Serialize());
    saved["gasMultiProfitMedalsBonus"] = _gasMultiProfitMedalsBonus;
    saved["medalsRandomMultiplier"] = _medalsRandomMultiplier;
    saved["medalsTimeTravelBonus"] = _medalsTimeTravelBonus.TotalHours();
    saved["lastNightActivation"] = shared::Helper::ToUnixTimeMs(_lastNightActivation);
    return saved;
}

void NightManager::OnDeserialize(const nlohmann::json& saved) {
    // Read in the file's order: a bad member ends the loading there, the ones before it stay.
    _isNightActive = SaveJson::ReadBool(saved, "isNightActive");
    _firstNightPassed = SaveJson::ReadBool(saved, "firstNightPassed");
    SaveJson::ReadNonNegativeInfInt(saved, "goldNow", _goldNow);
    SaveJson::ReadNonNegativeInfInt(saved, "goldPrev", _goldPrev);
    SaveJson::ReadNonNegativeInfInt(saved, "medalsPrev", _medalsPrev);
    SaveJson::ReadNonNegativeInfInt(saved, "medalsAfterNight", _medalsAfterNight);
    SaveJson::ReadNonNegativeInfInt(saved, "medalsFuture", _medalsFuture);
    // Checked in a local before it is stored, so a bad value leaves the field as it was; the
    // factor below is handled the same way.
    const int bonus = SaveJson::ReadInt(saved, "gasMultiProfitMedalsBonus");
    if (bonus < 0) {
        throw std::runtime_error(
            fmt::format("member \"gasMultiProfitMedalsBonus\" holds {}, expected 0 or more", bonus));
    }
    _gasMultiProfitMedalsBonus = bonus;
    const float multiplier = SaveJson::ReadFloat(saved, "medalsRandomMultiplier");
    // Zero and the tiny positive sentinel of an unrolled factor both pass.
    if (!std::isfinite(multiplier) || multiplier < 0.0F) {
        throw std::runtime_error(
            fmt::format("member \"medalsRandomMultiplier\" holds {}, expected 0 or more", multiplier));
    }
    _medalsRandomMultiplier = multiplier;
    _medalsTimeTravelBonus = ReadBonusHours(saved, "medalsTimeTravelBonus");
    _lastNightActivation = SaveJson::ReadTime(saved, "lastNightActivation");
}

}  // namespace gravetap::boosts
