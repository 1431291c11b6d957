// The night's medals over thirty days since the last night, with full tank and likes histories lying
// in the day windows, and the night reset, beside the bare big-number arithmetic of the same day
// loop; time per call, heap allocations per call, then a table of ratios.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "bench/support/BenchRuns.h"
#include "bench/support/MedianReporter.h"
#include "engine/files/Files.h"
#include "engine/files/PersistentStorage.h"
#include "engine/logging/Log.h"
#include "engine/random/Random.h"
#include "engine/time/DateTime.h"
#include "engine/time/ManualClock.h"
#include "engine/time/TimeSpan.h"
#include "game/bignum/InfInt.h"
#include "game/boosts/NightManager.h"
#include "game/boosts/TimersManager.h"
#include "game/config/GameConfig.h"
#include "game/shared/Helper.h"
#include "game/shared/Signals.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace gravetap;
using bignum::InfInt;
using engine::TimeSpan;

// The bare loop and the game rig both read these counts and percentages, so a change here reaches
// both sides and the ratios still compare equal work.
constexpr int Days = 30;
constexpr int Activations = 10;
constexpr int TankPercent = 10;
constexpr int LikesPercent = 5;
const char* const MedalsAfterNight = "123456789012345678901234567890123456789012345678901234567890";

// ---- the bare baseline ----------------------------------------------------------------------------

/// The day loop's arithmetic alone: a day's medals, twenty boosts' shares of each day, the halving.
class BareDays {
public:
    BareDays() : _afterNight(std::string_view(MedalsAfterNight)) {}

    // Returns a reference to a member that the next call overwrites, so a result has to be read or
    // copied before then. The working numbers are members rather than locals, so no InfInt is
    // constructed during a call.
    const InfInt& Run() {
        _future.Set(0);
        _perDay.Set(_afterNight);
        for (int k = 0; k < Days; ++k) {
            _future.Add(_perDay);
            // Each share is taken from the day's own medals, not from the growing sum, so the
            // twenty boosts don't compound. That makes 2 percentages by 10 runs for each day.
            for (const int percent : {TankPercent, LikesPercent}) {
                for (int run = 0; run < Activations; ++run) {
                    // A boost here covers the whole day: the medals of one minute, times the day's
                    // 1440 minutes, times the percentage. With 144000 a day the steps give 6000,
                    // 100, 144000 and, at ten percent, 1440000 before DivideToPercents.
                    _share.Set(_perDay)
                        .Divide(24)
                        .Divide(60)
                        .Multiply(24 * 60)
                        .Multiply(percent)
                        .DivideToPercents();
                    _future.Add(_share);
                }
            }
            // The first day's amount drops to a quarter and later ones halve: 800 would yield 800,
            // 200, 100, 50 over four days. This comes after the shares so that they still use the
            // current day's amount.
            _perDay.Divide(k == 0 ? 4 : 2);
        }
        return _future;
    }

private:
    InfInt _afterNight;
    InfInt _future;
    InfInt _perDay;
    InfInt _share;
};

// ---- the game's night -----------------------------------------------------------------------------

/// A night manager thirty days after its last night, its boosts remembered in the days ahead.
class NightRig {
public:
    NightRig() {
        _config.nightSettings.randomMultiplierMin = 0.9F;
        _config.nightSettings.randomMultiplierMax = 1.2F;
        _config.nightSettings.tankMedalsBonus = TankPercent;
        _config.nightSettings.likesMedalsBonus = LikesPercent;
        // A first night, then a cycle that ended thirty days ago with a large balance.
        const engine::DateTime lastNight = _clock.UtcNow();
        // The clock moves three times here: forward so the histories start at the moment being
        // measured, back to the last night for the reset, then forward again. Starting from 6 May,
        // the boosts run from 5 June to 5 July.
        _clock.Advance(TimeSpan::FromDays(Days));
        WriteHistories(_clock.UtcNow(), _clock.UtcNow() + TimeSpan::FromDays(Days));
        _timers = std::make_unique<boosts::TimersManager>(
            boosts::TimersManager::Services{_storage, _clock, *_signals, _config});
        _night = std::make_unique<boosts::NightManager>(boosts::NightManager::Services{
            _storage, _clock, _random, *_signals, _config.nightSettings, *_timers});
        // The histories must already be on disk at this point, and the clock must stand at their
        // start rather than at the last night.
        _timers->Initialize();
        _clock.Set(lastNight);
        // Both calls run with the clock at the last night; only afterwards does the time away
        // pass. Swapping them with the final advance would leave no thirty days to calculate.
        _night->ResetOnNight();
        _night->UpdateMedalsAfterNight(InfInt(std::string_view(MedalsAfterNight)));
        _clock.Advance(TimeSpan::FromDays(Days));
    }

    [[nodiscard]] boosts::NightManager& Night() noexcept { return *_night; }

private:
    /// Ten runs of each boost, every one covering every day window, as a restart would find them.
    void WriteHistories(engine::DateTime start, engine::DateTime end) const {
        // The saved shape is one "last" object with a "Tank" and a "Likes" array, each holding ten
        // entries with the same start and end in Unix milliseconds.
        nlohmann::json last;
        for (const char* type : {"Tank", "Likes"}) {
            nlohmann::json& runs = last[type] = nlohmann::json::array();
            for (int run = 0; run < Activations; ++run) {
                runs.push_back({{"type", type},
                                {"start", shared::Helper::ToUnixTimeMs(start)},
                                {"end", shared::Helper::ToUnixTimeMs(end)}});
            }
        }
        engine::Files::WriteAtomically(
            shared::Helper::GetSaveFilePath(_storage, boosts::TimersManager::FileName),
            nlohmann::json{{"last", last}}.dump());
    }

    // Declaration order matters: the storage is built from the folder's path, and destruction runs
    // backwards, so the night manager goes before the timers manager it was given, and both go
    // before the storage, clock and signals.
    tests::TempFolder _folder;
    engine::PersistentStorage _storage{_folder.Path()};
    engine::ManualClock _clock{engine::DateTime::FromCalendar(2024, 5, 6)};
    engine::Random _random{7};
    std::unique_ptr<shared::Signals> _signals = shared::Signals::BindAllSignals();
    config::GameConfig _config;
    std::unique_ptr<boosts::TimersManager> _timers;
    std::unique_ptr<boosts::NightManager> _night;
};

// An average over the measured loop. It is called after the loop, with a counter created after the
// warm-up, so building the rig and the first call don't weigh on it.
double PerCall(const tests::AllocationCounter& counter, const benchmark::State& state) {
    return static_cast<double>(counter.Count()) / static_cast<double>(state.iterations());
}

void BareDayLoop(benchmark::State& state) {
    BareDays bare;
    static_cast<void>(bare.Run());  // warm
    const tests::AllocationCounter counter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bare.Run());
    }
    state.counters["allocs/call"] = PerCall(counter, state);
}

void CalculateFutureMedals(benchmark::State& state) {
    NightRig rig;
    static_cast<void>(rig.Night().CalculateFutureMedals());  // warm
    const tests::AllocationCounter counter;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rig.Night().CalculateFutureMedals());
    }
    state.counters["allocs/call"] = PerCall(counter, state);
}

// The manual clock stands still during the loop, so each measured reset follows another reset at
// the same instant. The calculation for the thirty days runs once, before counting starts.
void ResetOnNight(benchmark::State& state) {
    NightRig rig;
    static_cast<void>(rig.Night().CalculateFutureMedals());
    rig.Night().ResetOnNight();  // warm
    const tests::AllocationCounter counter;
    for (auto _ : state) {
        rig.Night().ResetOnNight();
    }
    state.counters["allocs/call"] = PerCall(counter, state);
}

void PrintSummary(const bench::MedianReporter& medians) {
    const auto* bare = medians.Find("Bare/DayLoop");
    // Every ratio divides by the bare time, so without that run, for example when a command-line
    // filter leaves it out, there is no table. Another missing benchmark only loses its own row.
    if (bare == nullptr) {
        return;
    }
    std::printf("\n%-52s %10s %8s %11s\n", "thirty days, ten tank and ten likes runs", "ns", "x bare",
                "allocs/call");
    const auto row = [&](const char* name, const char* description) {
        if (const auto* median = medians.Find(name)) {
            std::printf("%-52s %10.1f %8.2f %11.0f\n", description, median->time, median->time / bare->time,
                        median->counter);
        }
    };
    row("Bare/DayLoop", "bare  the day loop's arithmetic");
    row("Night/CalculateFutureMedals", "game  CalculateFutureMedals");
    row("Night/ResetOnNight", "game  ResetOnNight");
    std::printf("the log is at warn, so the lines of a calculation are neither formatted nor written\n");
    bench::NoteUncountedAllocations();
}

void Configure(benchmark::internal::Benchmark* benchmark) {
    bench::MedianOfFiveRuns(benchmark, benchmark::kNanosecond);
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetLevel(spdlog::level::warn);
    Configure(benchmark::RegisterBenchmark("Bare/DayLoop", BareDayLoop));
    Configure(benchmark::RegisterBenchmark("Night/CalculateFutureMedals", CalculateFutureMedals));
    Configure(benchmark::RegisterBenchmark("Night/ResetOnNight", ResetOnNight));
    // The name has to match the key the benchmark functions write into state.counters, since the
    // table's last column is taken from it.
    bench::MedianReporter reporter("allocs/call", true);
    return bench::RunWithSummary(argc, argv, reporter, PrintSummary);
}
