// One frame of 200 running tween sequences (a move, a scale and a fade each) beside the same 200
// interpolations written by hand, with the heap allocations per frame counted; a table of the ratios
// is printed at the end.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/loop/GameTime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/IAlphaTarget.h"
#include "engine/tween/TweenEngine.h"
#include "bench/support/MedianReporter.h"
#include "tests/support/AllocationCounter.h"

namespace {

using gravetap::engine::ApplyEase;
using gravetap::engine::Ease;
using gravetap::engine::GameTime;
using gravetap::engine::IAlphaTarget;
using gravetap::engine::Scene;
using gravetap::engine::Transform;
using gravetap::engine::Tween;
using gravetap::engine::TweenEngine;

// Four benchmark bodies animate the same objects towards the end values and lengths that MotionOf
// derives from an index. The two engine bodies load those motions into a TweenEngine and time its
// FrameStep, while the two hand-written ones compute the eased progress from a clock and write the
// results themselves. Each body starts its allocation counter only after its setup, and any
// warm-up, is finished, then divides the count by the iterations. main registers the bodies from
// the variants table, and PrintSummary looks the medians up by the same names and divides each
// time by that of HandOnTransforms.
constexpr std::size_t Count = 200;
constexpr float FrameSeconds = 1.0F / 60.0F;
// 120 frames are 2 seconds of play, longer than the longest motion of 1.495 s, so even the slowest
// sequence passes its end once before counting starts.
constexpr int WarmUpFrames = 120;

class AlphaGroup final : public IAlphaTarget {
public:
    [[nodiscard]] float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha; }

private:
    float _alpha = 0.0F;
};

// Each object's own targets and length, so that the 200 are not in step with one another.
struct Motion {
    glm::vec3 position;
    glm::vec3 scale;
    float alpha;
    float seconds;
};

// Everything follows from the index alone, so all variants get identical work on every run. Object
// 100 gets scale 1.2, alpha 0.75 and 1 second; lengths run from 0.5 s to 1.495 s and alpha stays
// below 1. The length is never zero, which Progress needs because it divides by it.
Motion MotionOf(std::size_t index) {
    const auto i = static_cast<float>(index);
    return {{i, 2.0F + std::sin(i), -i}, glm::vec3(1.0F + 0.002F * i), 0.5F + 0.0025F * i, 0.5F + 0.005F * i};
}

GameTime Frame() {
    GameTime time;
    time.deltaTime = FrameSeconds;
    time.unscaledDeltaTime = FrameSeconds;
    return time;
}

// The objects every variant drives.
struct Targets {
    // The transforms below point at objects created in this scene, so they are usable only as long
    // as it lives.
    Scene scene;
    std::array<Transform*, Count> transforms{};
    std::array<AlphaGroup, Count> groups;

    Targets() {
        for (Transform*& transform : transforms) {
            transform = &scene.CreateObject("Tweened").GetTransform();
        }
    }
};

// Call this after the timing loop, when iterations() is the number of frames run: 50 allocations
// over 1000 frames report 0.05. The counter's name must match the string main gives the reporter.
void ReportAllocations(benchmark::State& state, const gravetap::tests::AllocationCounter& allocations) {
    state.counters["allocs/frame"] =
        static_cast<double>(allocations.Count()) / static_cast<double>(state.iterations());
}

// ---- the tween engine ---------------------------------------------------------------------------

// Endless sequences: only stepping is measured.
void EngineLooping(benchmark::State& state) {
    // Declared before the engine so that it is destroyed after it: the sequences write to these
    // transforms and groups.
    Targets targets;
    TweenEngine engine;
    for (std::size_t i = 0; i < Count; ++i) {
        const Motion motion = MotionOf(i);
        engine.CreateSequence()
            .SetLoops(-1)
            .Append(Tween::Move(*targets.transforms[i], motion.position, motion.seconds))
            .Join(Tween::Scale(*targets.transforms[i], motion.scale, motion.seconds))
            .Join(Tween::Fade(targets.groups[i], motion.alpha, motion.seconds))
            .Play();
    }
    const GameTime frame = Frame();
    for (int warmUp = 0; warmUp < WarmUpFrames; ++warmUp) {
        engine.FrameStep(frame);
    }
    // Created after the warm-up, so building the sequences and their first loops stay out of the
    // count.
    const gravetap::tests::AllocationCounter allocations;
    for (auto _ : state) {
        engine.FrameStep(frame);
    }
    ReportAllocations(state, allocations);
}

// Sequences that end and are built again from their completion, as animations come and go in play.
class Churn {
public:
    // The members are initialised before this body runs, so Start finds the engine ready and every
    // direction flag false.
    explicit Churn(Targets& targets) : _targets(targets) {
        for (std::size_t i = 0; i < Count; ++i) {
            Start(i);
        }
    }
    void Step() { _engine.FrameStep(_frame); }

private:
    // Runs from the constructor and again from each sequence's completion, so CreateSequence is
    // also called while FrameStep is under way. The first call flips the flag to true and heads
    // for the motion's values; the next heads back to zero position, unit scale and zero alpha.
    void Start(std::size_t i) {
        const Motion motion = MotionOf(i);
        // Back and forth, so that every new sequence has somewhere to go.
        _outward[i] = !_outward[i];
        const glm::vec3 position = _outward[i] ? motion.position : glm::vec3(0.0F);
        // The completion callback captures this, so a Churn must stay at its address while its
        // sequences run.
        _engine.CreateSequence()
            .Append(Tween::Move(*_targets.transforms[i], position, motion.seconds))
            .Join(Tween::Scale(*_targets.transforms[i], _outward[i] ? motion.scale : glm::vec3(1.0F),
                               motion.seconds))
            .Join(Tween::Fade(_targets.groups[i], _outward[i] ? motion.alpha : 0.0F, motion.seconds))
            .OnComplete([this, i] { Start(i); })
            .Play();
    }

    Targets& _targets;
    TweenEngine _engine;
    std::array<bool, Count> _outward{};
    GameTime _frame = Frame();
};

void EngineRebuilding(benchmark::State& state) {
    Targets targets;
    // Lengths of about 30 to 90 frames spread the endings out: roughly three or four sequences are
    // rebuilt per frame, not all 200 at once.
    Churn churn(targets);
    for (int warmUp = 0; warmUp < WarmUpFrames; ++warmUp) {
        churn.Step();
    }
    const gravetap::tests::AllocationCounter allocations;
    for (auto _ : state) {
        churn.Step();
    }
    ReportAllocations(state, allocations);
}

// ---- the same interpolations by hand ------------------------------------------------------------

// What a frame of the looping sequences does, without the engine: the same ease and the same writes.
struct HandLoop {
    std::array<Motion, Count> motions{};
    std::array<glm::vec3, Count> fromPositions{};
    std::array<glm::vec3, Count> fromScales{};
    std::array<float, Count> fromAlphas{};
    // Kept in double so that adding a small step over very many frames loses little precision.
    double clock = 0.0;

    HandLoop() {
        for (std::size_t i = 0; i < Count; ++i) {
            motions[i] = MotionOf(i);
            fromScales[i] = glm::vec3(1.0F);
        }
    }
    /// The eased progress of object i at the clock, looping.
    [[nodiscard]] float Progress(std::size_t i) const {
        // At clock 1.7 a motion of 0.5 s is 0.2 s into its loop, giving 0.4 before easing. The
        // remainder is below the length, so an exact multiple restarts at 0.
        const double seconds = motions[i].seconds;
        return ApplyEase(Tween::DefaultEase, static_cast<float>(std::fmod(clock, seconds) / seconds));
    }
};

void HandOnTransforms(benchmark::State& state) {
    Targets targets;
    HandLoop hand;
    const gravetap::tests::AllocationCounter allocations;
    for (auto _ : state) {
        hand.clock += FrameSeconds;
        for (std::size_t i = 0; i < Count; ++i) {
            const float eased = hand.Progress(i);
            const Motion& motion = hand.motions[i];
            targets.transforms[i]->SetPosition(glm::mix(hand.fromPositions[i], motion.position, eased));
            targets.transforms[i]->SetLocalScale(glm::mix(hand.fromScales[i], motion.scale, eased));
            // From alpha 0 to 0.75 at eased 0.4 this writes 0.3.
            targets.groups[i].SetAlpha(hand.fromAlphas[i] + (motion.alpha - hand.fromAlphas[i]) * eased);
        }
    }
    ReportAllocations(state, allocations);
}

// Without a scene or setter calls, this leaves just the easing and interpolation, a lower bound to
// read the transform writes against.
void HandOnArrays(benchmark::State& state) {
    HandLoop hand;
    std::array<glm::vec3, Count> positions{};
    std::array<glm::vec3, Count> scales{};
    std::array<float, Count> alphas{};
    const gravetap::tests::AllocationCounter allocations;
    for (auto _ : state) {
        hand.clock += FrameSeconds;
        for (std::size_t i = 0; i < Count; ++i) {
            const float eased = hand.Progress(i);
            const Motion& motion = hand.motions[i];
            positions[i] = glm::mix(hand.fromPositions[i], motion.position, eased);
            scales[i] = glm::mix(hand.fromScales[i], motion.scale, eased);
            alphas[i] = hand.fromAlphas[i] + (motion.alpha - hand.fromAlphas[i]) * eased;
        }
        // Nothing else reads the arrays, so without these calls the compiler could drop the
        // stores. They sit after the object loop to keep them out of the per-object work.
        benchmark::DoNotOptimize(positions.data());
        benchmark::DoNotOptimize(scales.data());
        benchmark::DoNotOptimize(alphas.data());
    }
    ReportAllocations(state, allocations);
}

// ---- report -------------------------------------------------------------------------------------

struct Variant {
    // Serves both as the registered benchmark name and as the key PrintSummary searches for.
    const char* name;
    const char* description;
    void (*body)(benchmark::State&);
};

const Variant variants[] = {
    {"Frame/EngineLooping", "engine, 200 endless sequences", EngineLooping},
    {"Frame/EngineRebuilding", "engine, sequences rebuilt as they end", EngineRebuilding},
    {"Frame/HandOnTransforms", "by hand, same writes to transforms", HandOnTransforms},
    {"Frame/HandOnArrays", "by hand, into plain arrays", HandOnArrays},
};

void PrintSummary(const gravetap::bench::MedianReporter& medians) {
    const auto* byHand = medians.Find("Frame/HandOnTransforms");
    // Without the baseline, for example when a filter left it out, there is nothing to divide by
    // and no table is printed.
    if (byHand == nullptr) {
        return;
    }
    std::printf("\n%-42s %12s %16s %14s\n", "one frame of 200 tweened objects", "us/frame", "x by hand (tf)",
                "allocs/frame");
    for (const Variant& variant : variants) {
        // A variant with no result is skipped. One at 12 us beside a baseline of 4 us shows 3.00,
        // and the baseline's own row shows 1.00.
        if (const auto* found = medians.Find(variant.name)) {
            std::printf("%-42s %12.2f %16.2f %14g\n", variant.description, found->time, found->time / byHand->time,
                        found->counter);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (const Variant& variant : variants) {
        // Each variant runs three times for at least 0.2 s, and only the aggregates are reported,
        // from which the summary takes its medians.
        benchmark::RegisterBenchmark(variant.name, variant.body)
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true)
            ->MinTime(0.2);
    }
    gravetap::bench::MedianReporter reporter("allocs/frame", false);
    return gravetap::bench::RunWithSummary(argc, argv, reporter, PrintSummary);
}
