// Synthesizing every clip of the game at start, beside the frame budget of 16.7 ms and beside a bare
// loop of one sine per sample of the same clips; and a defender's shot through the sound controller,
// whose allocations per call must be none.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "app/ShippedData.h"
#include "app/audio/ClipLibrary.h"
#include "app/audio/ClipSynthesizer.h"
#include "app/audio/SilentAudio.h"
#include "bench/support/BenchRuns.h"
#include "bench/support/MedianReporter.h"
#include "engine/files/PersistentStorage.h"
#include "engine/logging/Log.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/ManualClock.h"
#include "game/root/GameRuntime.h"
#include "game/services/SoundConfig.h"
#include "game/services/SoundController.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempFolder.h"

using namespace gravetap;

namespace {

// Times reading and synthesizing the clips, synthesis alone, a plain sine loop of the same length,
// and the sound controller's calls, then prints the clip times as multiples of a frame and of the
// sine loop. The clip benchmarks all load the same folder, so their times can be compared. Each
// benchmark hands its figures to the reporter, and the summary finds them again by name, so a name
// changed in main must change in PrintSummary too.
constexpr double FrameBudgetMilliseconds = 1000.0 / 60.0;

std::filesystem::path SoundFolder() {
    return app::ShippedDataDir() / app::ClipLibrary::FolderName;
}

// Divides by loop iterations, not by calls: in Shot one iteration is a shot and a roar pass
// together. The counter must be created right before the loop, because its whole count is used.
double PerCall(const tests::AllocationCounter& counter, const benchmark::State& state) {
    return static_cast<double>(counter.Count()) / static_cast<double>(state.iterations());
}

void StartUp(benchmark::State& state) {
    for (auto _ : state) {
        app::SilentAudio audio;
        // The library is loaded inside the loop, so reading the files is part of the time;
        // RenderOnly loads it once outside, and the difference between the two is the cost of
        // loading.
        benchmark::DoNotOptimize(app::ClipLibrary::Load(SoundFolder()).SynthesizeInto(audio));
    }
}

void RenderOnly(benchmark::State& state) {
    const app::ClipLibrary library = app::ClipLibrary::Load(SoundFolder());
    for (auto _ : state) {
        app::SilentAudio audio;
        benchmark::DoNotOptimize(library.SynthesizeInto(audio));
    }
}

// One sine per sample of every clip: the least any synthesizer of these clips must spend.
void BareSines(benchmark::State& state) {
    const app::ClipLibrary library = app::ClipLibrary::Load(SoundFolder());
    std::size_t samples = 0;
    for (const app::ClipLibrary::Entry& entry : library.Entries()) {
        // Each clip's length is cut to whole samples before it is added, so a clip of half a
        // second adds half of SampleRate.
        samples += static_cast<std::size_t>(entry.description.seconds * app::ClipSynthesizer::SampleRate);
    }
    // Allocated before the loop, so that only the sines are timed.
    std::vector<float> out(samples);
    for (auto _ : state) {
        for (std::size_t index = 0; index < samples; ++index) {
            out[index] = static_cast<float>(std::sin(0.0627 * static_cast<double>(index)));
        }
        benchmark::DoNotOptimize(out.data());
    }
}

void Shot(benchmark::State& state) {
    const tests::TempFolder saves;
    const engine::PersistentStorage storage(saves.Path());
    engine::ManualClock clock;
    app::SilentAudio audio(clock);
    app::ClipLibrary::Load(SoundFolder()).SynthesizeInto(audio);
    const services::SoundConfig config = services::SoundConfig::Load(app::ShippedDataDir() / "config", &audio);
    engine::Random random(3);
    // Declared after the storage, audio, config and random that the controller is given, so the
    // runtime and its scene are destroyed before them.
    root::GameRuntime runtime;
    auto& sound = runtime.GetScene().CreateObject("SoundController").AddComponent<services::SoundController>(
        services::SoundController::Services{config, storage, runtime.GetScheduler(), random, &audio});
    runtime.RunFrame(1.0 / 60.0);
    sound.PlayCharacterSound(shared::Character::Panda, 0);  // warm
    // Created after the first frame and the first shot, so what those allocate is left out.
    const tests::AllocationCounter counter;
    for (auto _ : state) {
        // Each shot ends before the next, so every call plays and none is refused by the cap.
        clock.Advance(engine::TimeSpan::FromSeconds(1.0));
        sound.PlayCharacterSound(shared::Character::Panda, 0);
        sound.PlayRoars(25);
    }
    state.counters["allocs/call"] = PerCall(counter, state);
}

void PrintSummary(const bench::MedianReporter& medians) {
    const auto* bare = medians.Find("Bare/Sines");
    // Every row is divided by this median, so a run that filters it out prints no table.
    if (bare == nullptr) {
        return;
    }
    std::printf("\n%-40s %10s %9s %8s\n", "every clip of data/sounds", "ms", "x frame", "x bare");
    const auto row = [&](const char* name, const char* description) {
        if (const auto* median = medians.Find(name)) {
            // A median of 50 ms prints as 3.00 frames, as 50 / 16.67 is 3.
            std::printf("%-40s %10.3f %9.2f %8.2f\n", description, median->time,
                        median->time / FrameBudgetMilliseconds, median->time / bare->time);
        }
    };
    row("Bare/Sines", "bare  one sine per sample");
    row("Synthesis/StartUp", "game  read and synthesize every clip");
    row("Synthesis/RenderOnly", "game  synthesize every clip");
    std::printf("x frame: against the 16.7 ms of one frame at 60 frames per second\n");
    if (const auto* shot = medians.Find("Sound/ShotAndRoars")) {
        std::printf("a shot and a roar pass: %.0f ns, %.0f allocations per call\n", shot->time, shot->counter);
    }
    bench::NoteUncountedAllocations();
}

void Configure(benchmark::internal::Benchmark* benchmark) {
    // Milliseconds are required here: PrintSummary divides these medians by
    // FrameBudgetMilliseconds.
    bench::MedianOfFiveRuns(benchmark, benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetLevel(spdlog::level::warn);
    Configure(benchmark::RegisterBenchmark("Bare/Sines", BareSines));
    Configure(benchmark::RegisterBenchmark("Synthesis/StartUp", StartUp));
    Configure(benchmark::RegisterBenchmark("Synthesis/RenderOnly", RenderOnly));
    // Registered without Configure because a call is reported in nanoseconds, the unit the summary
    // prints for it.
    benchmark::RegisterBenchmark("Sound/ShotAndRoars", Shot)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kNanosecond)
        ->UseRealTime();
    // The counter's name must be the one Shot sets, since the summary prints it as the allocations
    // per call.
    bench::MedianReporter reporter("allocs/call", true);
    return bench::RunWithSummary(argc, argv, reporter, PrintSummary);
}
