// The game's own log is held to warnings and errors for the run: a bot's taps and waves would bury
// the table. The clock starts on a fixed day unless told, so a seed repeats a run.
#include "app/sim/SimCommand.h"

#include <memory>
#include <optional>
#include <ostream>
#include <random>

#include "app/audio/SilentAudio.h"
#include "app/drive/DriveSession.h"
#include "app/sim/NoScreenshots.h"
#include "app/sim/ProgressTable.h"
#include "app/sim/SampleWriter.h"
#include "app/sim/ScratchProfile.h"
#include "app/sim/SimInvariants.h"
#include "app/sim/SimPlayer.h"
#include "app/session/StartErrors.h"
#include "engine/logging/Log.h"
#include "engine/random/Random.h"
#include "engine/time/ManualClock.h"

namespace gravetap::app {

namespace {

/// The game's log level for as long as it lives.
class LogLevelGuard {
public:
    // The old level is read in the initializer, before the body replaces it; the destructor puts
    // it back.
    explicit LogLevelGuard(spdlog::level::level_enum level) : _before(engine::Log::Logger().level()) {
        engine::Log::SetLevel(level);
    }
    LogLevelGuard(const LogLevelGuard&) = delete;
    LogLevelGuard& operator=(const LogLevelGuard&) = delete;
    ~LogLevelGuard() { engine::Log::SetLevel(_before); }

private:
    spdlog::level::level_enum _before;
};

// Plays one whole run and returns its exit code. The order of the locals matters: they are
// destroyed in reverse, so the session goes before the audio, random source and clock it was
// given, and the scratch folder is removed after all of them.
int Play(const SimOptions& options, std::ostream& out, std::ostream& err) {
    const ScratchProfile scratch(options.profileDir);
    SimOptions played = options;
    played.session.dataDir = scratch.Path();
    std::optional<SampleWriter> csv;
    if (!options.csvFile.empty()) {
        csv.emplace(options.csvFile);
    }
    const std::uint64_t seed = options.seed ? *options.seed : std::random_device()();
    constexpr std::int64_t FixedStart = 1'714'564'800'000;  // 2024-05-01 12:00 UTC
    engine::ManualClock clock(engine::DateTime::FromUnixMilliseconds(options.startUnixMilliseconds.value_or(FixedStart)));
    engine::Random random(seed);
    SilentAudio audio(clock);
    const LogLevelGuard quiet(spdlog::level::warn);
    GameSession session(played.session, clock, random, audio);
    NoScreenshots screenshots;
    DriveSession drive(session, clock, screenshots);
    SimPlayer player(session, drive, played);
    ProgressTable table(out);
    SimInvariants invariants(options.tapsPerSecond);
    MilestoneWatch milestones;

    const engine::DateTime start = clock.UtcNow();
    // Simulated seconds, not real ones: the loop below ends because player.Tick moves this clock
    // on.
    const auto elapsed = [&] { return (clock.UtcNow() - start).TotalSeconds(); };
    // A reading at 0 s gives the first tick something to be compared with.
    SimSample before = player.Read(0.0);
    double gameTimeBefore = session.Time().time;
    double nextSample = 0.0;
    const auto sample = [&](const SimSample& now, SimEvent event) {
        if (csv) {
            csv->Write(now, event);
        }
    };
    while (elapsed() < options.lengthSeconds) {
        player.Tick(elapsed());
        const SimSample now = player.Read(elapsed());
        invariants.Check(before, now, gameTimeBefore, session.Time().time);
        table.Observe(before, now);
        // Milestone rows come on top of the regular ones, so several CSV rows can bear the same
        // time.
        for (const SimEvent event : milestones.Between(before, now)) {
            table.Print(event, now);
            sample(now, event);
        }
        if (now.timeSeconds >= nextSample) {
            sample(now, SimEvent::None);
            // The due time grows by the step, not from the reading, so lateness does not add up:
            // with a step of 10 s, a row written at 10.2 s is followed by one due at 20 s, not
            // 20.2 s.
            nextSample += options.sampleSeconds;
        }
        before = now;
        gameTimeBefore = session.Time().time;
    }
    // Here `before` holds the last reading, as the loop ends each round by copying `now` into it.
    sample(before, SimEvent::End);
    table.PrintSummary(before, seed);
    static_cast<void>(drive.Handle(R"({"cmd":"quit"})"));
    if (csv) {
        // Close throws when rows were lost, so 0 is returned only after the CSV was written out.
        csv->Close();
    }
    for (const std::string& breach : invariants.Breaches()) {
        err << "invariant broken " << breach << "\n";
    }
    return invariants.Breaches().empty() ? 0 : SimInvariantBroken;
}

}  // namespace

int RunSim(const SimOptions& options, std::ostream& out, std::ostream& err) {
    // An exception from Play destroys its locals, scratch folder included, on its way to
    // ReportingStartErrors.
    return ReportingStartErrors(err, [&] { return Play(options, out, err); });
}

}  // namespace gravetap::app
