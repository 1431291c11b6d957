// What a bot pays for one `state` line of `gravetap drive`, against one 60 Hz frame of the same game:
// the whole state, the state without the widget tree and the scene objects, and a single small part,
// each answered and written out as the runner writes it, with the heap allocations one line makes. The game
// is warmed up with a wave on the road, so that zombies, widgets and objects are all there to describe.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include "app/drive/DriveSession.h"
#include "bench/support/BenchRuns.h"
#include "bench/support/MedianReporter.h"
#include "engine/logging/Log.h"
#include "tests/app/FakeScreenshotWriter.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace gravetap;
using json = nlohmann::ordered_json;

constexpr double WarmUpSeconds = 6.0;

/// The headless game under the runner, a few seconds into its first wave.
struct DrivenGame {
    DrivenGame() {
        const json warmed = drive.Handle(json{{"cmd", "advance"}, {"seconds", WarmUpSeconds}}.dump());
        if (warmed["ok"] != true) {
            throw std::runtime_error("the warm-up advance failed: " + warmed.dump());
        }
    }

    tests::HeadlessGame game;
    tests::FakeScreenshotWriter screenshots;
    app::DriveSession drive{game.session, game.clock, screenshots};
};

/// Frames move the game on, so they run on a game of their own, warmed up the same way; the lines
/// read one that stays where it was.
void Frame(benchmark::State& state) {
    tests::HeadlessGame game;
    game.RunFrames(static_cast<int>(WarmUpSeconds / tests::HeadlessGame::FrameSeconds));
    for (auto _ : state) {
        game.RunFrames(1);
    }
}

/// Counts what it is given and keeps none of it: the reply's way out, without the pipe.
class CountingBuffer final : public std::streambuf {
public:
    std::size_t bytes = 0;

protected:
    int_type overflow(int_type character) override {
        ++bytes;
        return traits_type::not_eof(character);
    }
    std::streamsize xsputn(const char* /*text*/, std::streamsize count) override {
        bytes += static_cast<std::size_t>(count);
        return count;
    }
};

/// The line in, the reply out as the runner writes it.
void StateLine(benchmark::State& state, const std::string& line) {
    static DrivenGame driven;
    CountingBuffer buffer;
    std::ostream out(&buffer);
    for (auto _ : state) {
        buffer.bytes = 0;
        driven.drive.Answer(line, out);
    }
    state.counters["bytes"] = static_cast<double>(buffer.bytes);
    const tests::AllocationCounter allocations;
    driven.drive.Answer(line, out);
    state.counters["allocs"] = static_cast<double>(allocations.Count());
}

const std::string FullState = R"({"cmd":"state"})";
const std::string GameParts =
    R"({"cmd":"state","parts":["clock","windows","waves","barricades","profile","roster","timers","counters","zombies"]})";
const std::string OnePart = R"({"cmd":"state","parts":["waves"]})";

void PrintSummary(const bench::MedianReporter& medians) {
    const auto* frame = medians.Find("Frame");
    if (frame == nullptr) {
        return;
    }
    std::printf("\n%-40s %10s %10s %10s\n", "per line, against one 60 Hz frame", "us", "x frame", "allocs");
    std::printf("%-40s %10.1f %10.2f %10s\n", "one frame (baseline)", frame->time, 1.0, "-");
    for (const char* name : {"State/full", "State/gameParts", "State/onePart"}) {
        if (const auto* line = medians.Find(name)) {
            std::printf("%-40s %10.1f %10.2f %10.0f\n", name, line->time, line->time / frame->time,
                        line->counter);
        }
    }
    std::printf("(the reply's size in bytes is in each line's own report)\n");
    bench::NoteUncountedAllocations();
}

void Configure(benchmark::internal::Benchmark* benchmark) {
    bench::MedianOfFiveRuns(benchmark, benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetLevel(spdlog::level::warn);
    Configure(benchmark::RegisterBenchmark("Frame", Frame));
    Configure(benchmark::RegisterBenchmark("State/full", StateLine, FullState));
    Configure(benchmark::RegisterBenchmark("State/gameParts", StateLine, GameParts));
    Configure(benchmark::RegisterBenchmark("State/onePart", StateLine, OnePart));
    bench::MedianReporter reporter("allocs", true);
    return bench::RunWithSummary(argc, argv, reporter, PrintSummary);
}
