// The offline progress of a week away (604800 s, at most 1000 waves) through the game controller, the
// real wave generator and profile, beside the same loop's bare big-number arithmetic, with and without
// the tank boost's fighters hired; time per calculation and per pass, heap allocations per calculation
// and per extra pass, then a table of ratios.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/ShippedData.h"
#include "bench/support/BenchRuns.h"
#include "bench/support/MedianReporter.h"
#include "engine/logging/Log.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/bignum/InfInt.h"
#include "game/config/GameConfig.h"
#include "game/root/GameController.h"
#include "game/shared/Character.h"
#include "game/waves/WaveFormulas.h"
#include "tests/root/OfflineProgressRig.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace gravetap;
using bignum::InfInt;
using engine::TimeSpan;

const TimeSpan Week = TimeSpan::FromDays(7);
const TimeSpan Hour = TimeSpan::FromHours(1);
constexpr int MaxWavesToPass = 1000;
constexpr int MinKillSeconds = 30;
constexpr int MaxKillSeconds = 600;

std::filesystem::path ConfigFolder() { return app::ShippedDataDir() / "config"; }

struct Scenario {
    const char* name;
    const char* description;
    bool authoredWaves;  ///< the authored wave growth; otherwise every wave after the first boss is 1000
    int savedWave;       ///< over when the player left: the calculation starts at the next one
    bool tankForces = false;        ///< the tankist and the tank hired beside the Panda, as during a boost
    const char* without = nullptr;  ///< the scenario it compares with, measured in the same run
};

const Scenario scenarios[] = {
    {"Week/FlatWaves", "waves of 1000, 10 dps: the wave cap", false, 20},
    {"Week/AuthoredWaves", "authored waves from 500: slow ones repaid", true, 500},
    {"Week/AuthoredWavesTank", "the same with the tankist and the tank", true, 500, true,
     "Week/AuthoredWaves"},
};

/// What a calculation did, beside the time the reporter keeps.
struct Tally {
    int passes = 0;
    int waves = 0;
    double allocationsPerCalculation = 0;
    double allocationsPerExtraPass = 0;
};
Tally tallies[std::size(scenarios)];
Tally bareTallies[std::size(scenarios)];

// ---- the bare baseline ----------------------------------------------------------------------------

/// The loop's arithmetic alone, on numbers kept between runs: the wave health straight from the
/// formulas, the gold into a plain number, no generator, profile or log.
class BareLoop {
public:
    BareLoop(const config::GameConfig& config, const InfInt& dps)
        : _formulas(config.waveSettings), _dps(dps), _minKill(MinKillSeconds), _maxKill(MaxKillSeconds) {}

    /// Passes made from wave `wave` with nothing left of it, over `seconds`; `wave` ends at the wave reached.
    int Run(long long seconds, int& wave) {
        _offline = InfInt(seconds);
        _hp.Set(0);
        int passes = 0;
        int passed = 0;
        while (_offline > InfInt::Zero) {
            _timeToKill.Set(_hp).Divide(_dps);
            if (_timeToKill > _offline || _minKill > _offline) {
                break;
            }
            ++passes;
            _offline.SubStract(_timeToKill <= _minKill ? _minKill : _timeToKill);
            _gold.Add(_hp);
            if (_timeToKill <= _maxKill) {
                ++wave;
                ++passed;
                _formulas.WaveHP(wave, 0, _hp, _scratch);
            }
            if (passed >= MaxWavesToPass) {
                break;
            }
        }
        return passes;
    }

private:
    waves::WaveFormulas _formulas;
    InfInt _dps;
    InfInt _minKill;
    InfInt _maxKill;
    InfInt _offline;
    InfInt _hp;
    InfInt _timeToKill;
    InfInt _gold;
    InfInt _scratch;
};

// ---- the game's calculation -----------------------------------------------------------------------

/// The controller loaded as at a start a week after the exit, over the scenario's waves and defenders.
class OfflineRun {
public:
    explicit OfflineRun(const Scenario& scenario) : _savedWave(scenario.savedWave) {
        if (scenario.authoredWaves) {
            _rig.gameConfig = config::GameConfig::Load(ConfigFolder());
        }
        config::OfflineAndTimeTravelSettings& offline = _rig.gameConfig.offlineAndTimeTravel;
        offline.maxWavesToPass = MaxWavesToPass;
        offline._minKillTimeInt = MinKillSeconds;
        offline._maxKillTimeInt = MaxKillSeconds;
        _rig.WriteExitTime(Week);
        _exit = _rig.clock.UtcNow() - Week;
        _controller = &_rig.Load();
        // Authored waves: the first full wave takes the minimum kill time, the growth does the rest.
        InfInt dps(10);
        if (scenario.authoredWaves) {
            dps.Set(_rig.manager->CalculateWaveHP(_savedWave + 1)).Divide(MinKillSeconds);
        }
        _rig.roster.Hire(shared::Character::Panda, dps);
        InfInt total(dps);
        if (scenario.tankForces) {
            // Their shares as the roster gives them: the animals' rate, the tank's divided by the factor.
            InfInt tank(dps);
            tank.Divide(_rig.gameConfig.tank.tankDamageFactor);
            _rig.roster.Hire(shared::Character::Tankist, dps);
            _rig.roster.Hire(shared::Character::Tank, tank);
            total.Add(dps).Add(tank);
        }
        _bare = std::make_unique<BareLoop>(_rig.gameConfig, total);
    }

    /// The saved wave over and nothing left of it, the clock `away` after the exit.
    void Rewind(TimeSpan away) {
        _rig.manager->UpdateAfterOffline(_savedWave + 1);
        _rig.clock.Set(_exit + away);
    }
    void Calculate() { _controller->RecalculateWave(); }
    /// The wave the calculation reached, which the generator now stands just before.
    [[nodiscard]] int WaveReached() const { return _rig.manager->WaveNumber + 1; }
    [[nodiscard]] int SavedWave() const noexcept { return _savedWave; }
    [[nodiscard]] BareLoop& Bare() noexcept { return *_bare; }

    /// Allocations of one warm calculation `away` after the exit.
    std::size_t CountAllocations(TimeSpan away) {
        Rewind(away);
        const tests::AllocationCounter counter;
        Calculate();
        return counter.Count();
    }

private:
    tests::OfflineProgressRig _rig;
    int _savedWave;
    engine::DateTime _exit;
    root::GameController* _controller = nullptr;
    std::unique_ptr<BareLoop> _bare;
};

long long Seconds(TimeSpan span) { return span.Ticks() / TimeSpan::TicksPerSecond; }

void BareCalculation(benchmark::State& state, std::size_t index) {
    OfflineRun run(scenarios[index]);
    BareLoop& bare = run.Bare();
    int wave = run.SavedWave();
    bareTallies[index].passes = bare.Run(Seconds(Week), wave);  // warm
    bareTallies[index].waves = wave - run.SavedWave();
    const tests::AllocationCounter counter;
    for (auto _ : state) {
        wave = run.SavedWave();
        benchmark::DoNotOptimize(bare.Run(Seconds(Week), wave));
    }
    state.counters["allocs/calc"] =
        static_cast<double>(counter.Count()) / static_cast<double>(state.iterations());
}

void GameCalculation(benchmark::State& state, std::size_t index) {
    OfflineRun run(scenarios[index]);
    run.Rewind(Week);
    run.Calculate();  // warm
    Tally& tally = tallies[index];
    tally.waves = run.WaveReached() - run.SavedWave();
    if (tally.waves != bareTallies[index].waves) {
        state.SkipWithError("the controller and the bare loop reached different waves");
        return;
    }
    tally.passes = bareTallies[index].passes;
    const std::size_t week = run.CountAllocations(Week);
    const std::size_t hour = run.CountAllocations(Hour);
    int hourWave = run.SavedWave();
    const int hourPasses = run.Bare().Run(Seconds(Hour), hourWave);
    tally.allocationsPerCalculation = static_cast<double>(week);
    tally.allocationsPerExtraPass =
        (static_cast<double>(week) - static_cast<double>(hour)) / static_cast<double>(tally.passes - hourPasses);
    for (auto _ : state) {
        state.PauseTiming();
        run.Rewind(Week);
        state.ResumeTiming();
        run.Calculate();
    }
    state.counters["allocs/calc"] = tally.allocationsPerCalculation;
}

void PrintSummary(const bench::MedianReporter& medians) {
    std::printf("\n%-48s %6s %6s %9s %8s %7s %11s %11s\n", "a week away, per calculation", "passes", "waves",
                "us", "ns/pass", "x bare", "allocs/calc", "allocs/pass");
    for (std::size_t i = 0; i < std::size(scenarios); ++i) {
        const std::string name = scenarios[i].name;
        const auto* bare = medians.Find("Bare/" + name.substr(name.find('/') + 1));
        const auto* game = medians.Find(name);
        if (bare == nullptr || game == nullptr) {
            continue;
        }
        const double passes = bareTallies[i].passes;
        std::printf("%-48s %6d %6d %9.1f %8.1f %7.2f %11.0f %11s\n",
                    (std::string("bare  ") + scenarios[i].description).c_str(), bareTallies[i].passes,
                    bareTallies[i].waves, bare->time, bare->time * 1000.0 / passes, 1.0, bare->counter, "-");
        std::printf("%-48s %6d %6d %9.1f %8.1f %7.2f %11.0f %11.3f\n",
                    (std::string("game  ") + scenarios[i].description).c_str(), tallies[i].passes,
                    tallies[i].waves, game->time, game->time * 1000.0 / passes, game->time / bare->time,
                    tallies[i].allocationsPerCalculation, tallies[i].allocationsPerExtraPass);
    }
    for (std::size_t i = 0; i < std::size(scenarios); ++i) {
        const auto* game = medians.Find(scenarios[i].name);
        const auto* without = scenarios[i].without != nullptr ? medians.Find(scenarios[i].without) : nullptr;
        if (game != nullptr && without != nullptr) {
            std::printf("%s: %.2f x the time of %s, %.0f allocs/calc beside %.0f\n", scenarios[i].name,
                        game->time / without->time, scenarios[i].without, game->counter, without->counter);
        }
    }
    std::printf("allocs/pass: the allocations a week adds to an hour's calculation, per pass it adds;\n"
                "the log is at warn, so the lines of each pass are neither formatted nor written\n");
    bench::NoteUncountedAllocations();
}

void Configure(benchmark::internal::Benchmark* benchmark) {
    bench::MedianOfFiveRuns(benchmark, benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetLevel(spdlog::level::warn);
    for (std::size_t i = 0; i < std::size(scenarios); ++i) {
        const std::string name = scenarios[i].name;
        Configure(benchmark::RegisterBenchmark(("Bare/" + name.substr(name.find('/') + 1)).c_str(),
                                               BareCalculation, i));
        Configure(benchmark::RegisterBenchmark(scenarios[i].name, GameCalculation, i));
    }
    bench::MedianReporter reporter("allocs/calc", true);
    return bench::RunWithSummary(argc, argv, reporter, PrintSummary);
}
