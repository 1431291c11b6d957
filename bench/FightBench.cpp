// A whole fight, headless: the zombie pool's bodies on the road against all eight defenders and the
// Hand dragged over the crowd every frame, beside the same game with zombies only. Time per physics
// step and per 60 Hz frame against that baseline, heap allocations per step and per frame, and what
// the fight did while it was measured (kills, shots, gold), so that a quiet field cannot pass for one.
// Beside them, raw Bullet stepping the fight's zombie bodies as they stand after the warm-up, on the
// same ground: the game's step over that is its own cost over the physics.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <numeric>
#include <span>
#include <stdexcept>
#include <vector>

#include "bench/support/BenchRuns.h"
#include "bench/support/MedianReporter.h"
#include "bench/support/RawBulletWorld.h"
#include "engine/input/MouseButton.h"
#include "engine/logging/Log.h"
#include "engine/loop/GameTime.h"
#include "engine/loop/ILoopSystem.h"
#include "engine/physics/BulletAllocations.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/signals/Connection.h"
#include "engine/time/DateTime.h"
#include "game/combat/BarricadesController.h"
#include "game/combat/CharController.h"
#include "game/combat/CharacterCollection.h"
#include "game/combat/HandController.h"
#include "game/config/ObjectPoolConfig.h"
#include "game/waves/WaveType.h"
#include "game/waves/ZombieFactory.h"
#include "game/waves/ZombieManager.h"
#include "game/zombies/ZombieController.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/AllocationCounter.h"

namespace {

using namespace gravetap;
using Clock = std::chrono::steady_clock;

constexpr double StepSeconds = engine::GameTime::FixedDeltaTime;
constexpr double FrameSeconds = tests::HeadlessGame::FrameSeconds;
constexpr std::size_t MaxOnField = 25;  // pools.json's zombie objects; checked at start
constexpr std::size_t DefenderCount = 8;
// The first wave: zombies of a few thousand health each (the summary says how many and how strong).
// Weaker ones die at the far defenders' reach and leave the near ones idle; these come within every
// defender's reach, which keeps all eight firing at their cooldown's pace, and few of them live to
// the barricades.
constexpr int StartWave = 42;
// Once the game has started its waves, the next one is queued whenever fewer than this wait at the
// spawner, so that every death is replaced at once and the field stays full.
constexpr std::size_t TopUpBelow = 10;
// Spawned zombies walk about ten seconds to the defenders' reach and twenty-four to the barricades.
// After half a minute the fight runs along the whole road, and the defenders kill nearly every
// zombie before it gets there. The zombies-only game is measured while its full field walks, all of
// it before the first zombie arrives: the whole field pressed against the barricades, which the
// fight never sees, costs the physics about three times as much. The barricades' own cheat keeps
// them standing either way, so no break clears the field.
constexpr double FightWarmUpSeconds = 30.0;
constexpr double BaselineWarmUpSeconds = 8.0;
constexpr double MeasuredSeconds = 10.0;

std::filesystem::path ConfigFolder() {
    return tests::DataRoot() / "config";
}

enum class Side { Baseline, Fight };

/// Closes the timed part of a frame: the last of the loop's fixed-step systems, so it runs when the
/// frame's physics step is over; what follows is the frame's update.
class StepEnd final : public engine::IFixedStepSystem {
public:
    void FixedStep(const engine::GameTime& /*time*/) override {
        at = Clock::now();
        ++steps;
        allocations = counter != nullptr ? counter->Count() : 0;
        bullet = engine::BulletAllocationCount();
    }

    const tests::AllocationCounter* counter = nullptr;
    Clock::time_point at;
    std::uint64_t steps = 0;
    std::size_t allocations = 0;
    std::uint64_t bullet = 0;
};

/// What a measured stretch saw, per simulated second or per frame.
struct Tally {
    double kills = 0;
    double shots = 0;
    /// Of the eight defenders, how many shot at all.
    double firing = 0;
    double handShots = 0;
    double gold = 0;
    double onField = 0;
    double atBarricades = 0;
    double waves = 0;
};

/// The wave the game started first, as the summary describes it.
struct FirstWave {
    int number = 0;
    int zombies = 0;
    double health = 0;
};
FirstWave firstWave;

/// The headless game on the authored battlefield, set up for one side and warmed up; runs frames
/// with the bench's own business (the Hand's finger, the waves' top-up) outside the timed part.
class FightField {
public:
    explicit FightField(Side side) : _side(side) {
        game.session.Runtime().Loop().AddFixedStepSystem(stepEnd);
        // Before the first frame, so that the first wave the game starts is this one.
        Game().GetZombieManager().UpdateAfterOffline(StartWave);
        RunFrame(FrameSeconds);
        RunFrame(FrameSeconds);
        Game().GetBarricades().EnableGodMode();
        const waves::ZombieManager& generator = Game().GetZombieManager();
        firstWave = {generator.WaveNumber, generator.CurrentZombieCount(),
                     generator.HPPerZombie().ToDouble()};
        combat::CharacterCollection& roster = Game().GetCharacterCollection();
        if (roster.Animals().size() != DefenderCount) {
            throw std::runtime_error("the roster no longer holds eight defenders; resize the bench");
        }
        if (_side == Side::Fight) {
            for (combat::CharController* animal : roster.Animals()) {
                const shared::Character character = animal->GetCharacter();
                const config::WeaponData* weapon =
                    Game().GetCharacterConfig().GetCharacterData(character).GetWeaponData(0);
                if (weapon == nullptr) {
                    throw std::runtime_error("a defender has no first weapon");
                }
                roster.BuyCharacter(character, *weapon);
            }
        }
    }
    FightField(const FightField&) = delete;
    FightField& operator=(const FightField&) = delete;

    root::GameInstaller& Game() { return game.session.Game(); }

    void WarmUp(double frameSeconds) {
        const double seconds = _side == Side::Fight ? FightWarmUpSeconds : BaselineWarmUpSeconds;
        for (double simulated = 0; simulated < seconds; simulated += frameSeconds) {
            RunFrame(frameSeconds);
        }
    }

    /// Everything a frame needs from outside the game, before the frame.
    void PrepareFrame() {
        if (Game().GetZombieManager().IsWaveStarted() &&
            Game().GetZombieFactory().QueuedCount() < TopUpBelow) {
            Game().GetZombieManager().StartNewWave(waves::WaveType::Default);
        }
        if (_side == Side::Fight) {
            DragHand();
        }
    }

    /// The frame itself, the part the bench times.
    void RunGameFrame(double seconds) { game.session.RunFrame(seconds); }

    /// After the frame: the clock moves on, and the tally takes note.
    void FinishFrame(double seconds) {
        game.frames.Advance(seconds);
        CountShots();
        _onField += static_cast<double>(Game().GetZombieCollection().Count());
        _atBarricades += static_cast<double>(Game().GetBarricades().Count());
        ++_frames;
    }

    void RunFrame(double seconds) {
        PrepareFrame();
        RunGameFrame(seconds);
        FinishFrame(seconds);
    }

    /// Starts a measured stretch: the tally counts from here.
    void StartTally() {
        _kills = 0;
        _shots.fill(0);
        _handShots = 0;
        _onField = 0;
        _atBarricades = 0;
        _frames = 0;
        _goldBefore = Game().GetProfileManager().Gold().ToDouble();
        _waveBefore = Game().GetZombieManager().WaveNumber;
        _startSeconds = game.frames.ElapsedSeconds();
    }

    [[nodiscard]] Tally EndTally() {
        const double seconds = game.frames.ElapsedSeconds() - _startSeconds;
        const double frames = std::max(_frames, 1.0);
        const auto shots =
            static_cast<double>(std::accumulate(_shots.begin(), _shots.end(), std::uint64_t{0}));
        const auto firing = static_cast<double>(
            std::count_if(_shots.begin(), _shots.end(), [](std::uint64_t count) { return count > 0; }));
        return {static_cast<double>(_kills) / seconds,
                shots / seconds,
                firing,
                static_cast<double>(_handShots) / seconds,
                (Game().GetProfileManager().Gold().ToDouble() - _goldBefore) / seconds,
                _onField / frames,
                _atBarricades / frames,
                static_cast<double>(Game().GetZombieManager().WaveNumber - _waveBefore)};
    }

    /// Whether the barricades stayed out of the fight: their damage timer never came back.
    [[nodiscard]] bool BarricadesHeld() { return !Game().GetBarricades().IsTimerRunning(); }

    // The marker joins the loop before the game's first frame and leaves it after the game's last.
    StepEnd stepEnd;
    tests::HeadlessGame game;

private:
    /// The finger, held down, moves to the next zombie on the road each frame: a drag the Hand fires
    /// on whenever its cooldown allows.
    void DragHand() {
        const std::vector<zombies::ZombieController*>& zombies = Game().GetZombieCollection().Zombies();
        for (std::size_t tried = 0; tried < zombies.size(); ++tried) {
            const zombies::ZombieController& zombie = *zombies[_nextTarget++ % zombies.size()];
            if (zombie.LifeState() != zombies::ZombieLifeState::Alive || zombie.Model() == nullptr) {
                continue;
            }
            const glm::vec3 screen = Game().GetCameraManager().Active().WorldToScreenPoint(
                zombie.GetPosition() + glm::vec3{0.0F, 1.0F, 0.0F});
            const glm::vec2 pixel{screen.x, screen.y};
            engine::Input& input = game.session.GetInput();
            input.MouseMoved(pixel);
            if (!_isDown) {
                input.MouseButtonChanged(engine::MouseButton::Primary, true, pixel);
                _isDown = true;
            }
            return;
        }
    }

    void CountShots() {
        combat::CharacterCollection& roster = Game().GetCharacterCollection();
        const std::span<combat::CharController* const> animals = roster.Animals();
        for (std::size_t i = 0; i < DefenderCount; ++i) {
            const engine::DateTime shot = animals[i]->Model().LastShotTime();
            _shots[i] += shot != _lastShots[i] ? 1U : 0U;
            _lastShots[i] = shot;
        }
        const engine::DateTime handShot = roster.Hand().Model().LastShotTime();
        _handShots += handShot != _lastHandShot ? 1U : 0U;
        _lastHandShot = handShot;
    }

    void OnZombieDied(zombies::ZombieController& /*controller*/, zombies::Zombie& /*record*/) { ++_kills; }

    Side _side;
    bool _isDown = false;
    std::size_t _nextTarget = 0;
    std::array<engine::DateTime, DefenderCount> _lastShots{};
    engine::DateTime _lastHandShot;
    std::uint64_t _kills = 0;
    std::array<std::uint64_t, DefenderCount> _shots{};
    std::uint64_t _handShots = 0;
    double _onField = 0;
    double _atBarricades = 0;
    double _frames = 0;
    double _goldBefore = 0;
    int _waveBefore = 0;
    double _startSeconds = 0;
    engine::Connection _died =
        Game().GetSignals().Get<shared::ZombieDiedSignal>().Connect<&FightField::OnZombieDied>(*this);
};

/// The fight's zombies as raw Bullet bodies: each capsule where the game has it, as a compound
/// around the body's origin at the feet like the game's, walking on at the velocity it had, upright
/// and turning only about the vertical, on a ground plane. No triggers, events or game.
class RawField {
public:
    explicit RawField(FightField& field) {
        for (zombies::ZombieController* zombie : field.Game().GetZombieCollection().Zombies()) {
            engine::SceneObject& object = zombie->Owner();
            const auto* body = object.GetComponent<engine::Rigidbody>();
            const auto* capsule = object.GetComponent<engine::CapsuleCollider>();
            if (body == nullptr || capsule == nullptr || !body->IsEnabled() || !object.ActiveInHierarchy()) {
                continue;
            }
            Walker& walker = *_walkers.emplace_back(std::make_unique<Walker>(*body, *capsule));
            _raw.world.addRigidBody(&walker.body);
        }
    }
    RawField(const RawField&) = delete;
    RawField& operator=(const RawField&) = delete;
    ~RawField() {
        for (const auto& walker : _walkers) {
            _raw.world.removeRigidBody(&walker->body);
        }
    }

    [[nodiscard]] std::size_t Count() const noexcept { return _walkers.size(); }

    void Step() {
        for (const auto& walker : _walkers) {
            walker->body.setLinearVelocity(walker->velocity);
        }
        _raw.world.stepSimulation(engine::PhysicsWorld::StepSeconds, 1, engine::PhysicsWorld::StepSeconds);
    }

private:
    struct Walker {
        Walker(const engine::Rigidbody& game, const engine::CapsuleCollider& collider)
            : capsule(collider.Radius(), std::max(0.0F, collider.Height() - 2.0F * collider.Radius())),
              body(Info(game)) {
            const glm::vec3 centre = collider.Center();
            shape.addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(centre.x, centre.y, centre.z)),
                                &capsule);
            body.setCollisionShape(&shape);
            btVector3 inertia(0.0F, 0.0F, 0.0F);
            shape.calculateLocalInertia(game.Mass(), inertia);
            body.setMassProps(game.Mass(), inertia);
            const glm::vec3 position = game.Position();
            const glm::quat rotation = game.Rotation();
            body.setWorldTransform(btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w),
                                               btVector3(position.x, position.y, position.z)));
            body.setAngularFactor(btVector3(0.0F, 1.0F, 0.0F));
            body.setActivationState(DISABLE_DEACTIVATION);
            const glm::vec3 walk = game.Velocity();
            velocity = btVector3(walk.x, walk.y, walk.z);
        }

        static btRigidBody::btRigidBodyConstructionInfo Info(const engine::Rigidbody& game) {
            return {game.Mass(), nullptr, nullptr, btVector3(0.0F, 0.0F, 0.0F)};
        }

        btCapsuleShape capsule;
        btCompoundShape shape{false};
        btRigidBody body;
        btVector3 velocity;
    };

    bench::RawBulletWorld _raw;
    std::vector<std::unique_ptr<Walker>> _walkers;
};

/// The raw steps' mean seconds per repetition, and the bodies they stepped.
struct RawRecord {
    std::vector<double> seconds;
    double bodies = 0;
    double bullet = 0;
};
RawRecord rawRecord;

// ---- the benchmarks --------------------------------------------------------------------------------

enum class Measure { Step, Frame };

struct Scenario {
    const char* name;
    Side side;
    Measure measure;
};

const Scenario scenarios[] = {
    {"Baseline/Step", Side::Baseline, Measure::Step},
    {"Fight/Step", Side::Fight, Measure::Step},
    {"Baseline/Frame", Side::Baseline, Measure::Frame},
    {"Fight/Frame", Side::Fight, Measure::Frame},
};

/// Per scenario: the mean seconds of each repetition, and the tallies summed over them.
struct Record {
    std::vector<double> seconds;
    Tally tally;
    double bullet = 0;
    int runs = 0;
    bool barricadesHeld = true;
};
std::array<Record, std::size(scenarios)> records;

[[nodiscard]] double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

/// The zombies-only run measured the same way, or null when it was left out.
[[nodiscard]] const Record* BaselineOf(std::size_t index) {
    for (std::size_t i = 0; i < std::size(scenarios); ++i) {
        if (scenarios[i].side == Side::Baseline && scenarios[i].measure == scenarios[index].measure &&
            !records[i].seconds.empty()) {
            return &records[i];
        }
    }
    return nullptr;
}

void Add(Tally& sum, const Tally& tally) {
    sum.kills += tally.kills;
    sum.shots += tally.shots;
    sum.firing += tally.firing;
    sum.handShots += tally.handShots;
    sum.gold += tally.gold;
    sum.onField += tally.onField;
    sum.atBarricades += tally.atBarricades;
    sum.waves += tally.waves;
}

void RunScenario(benchmark::State& state, std::size_t index) {
    const Scenario& scenario = scenarios[index];
    const bool perStep = scenario.measure == Measure::Step;
    // A step-long frame runs exactly one physics step; a 60 Hz frame runs one or none.
    const double frameSeconds = perStep ? StepSeconds : FrameSeconds;
    FightField field(scenario.side);
    field.WarmUp(frameSeconds);
    field.StartTally();
    const tests::AllocationCounter counter;
    field.stepEnd.counter = &counter;
    double totalSeconds = 0;
    std::size_t allocations = 0;
    std::uint64_t bullet = 0;
    for (auto _ : state) {
        field.PrepareFrame();
        const std::size_t allocationsBefore = counter.Count();
        const std::uint64_t bulletBefore = engine::BulletAllocationCount();
        const std::uint64_t stepsBefore = field.stepEnd.steps;
        const Clock::time_point start = Clock::now();
        field.RunGameFrame(frameSeconds);
        if (perStep && field.stepEnd.steps != stepsBefore + 1) {
            state.SkipWithError("a step-long frame ran other than one physics step");
            break;
        }
        const Clock::time_point end = perStep ? field.stepEnd.at : Clock::now();
        allocations += (perStep ? field.stepEnd.allocations : counter.Count()) - allocationsBefore;
        bullet += (perStep ? field.stepEnd.bullet : engine::BulletAllocationCount()) - bulletBefore;
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        totalSeconds += seconds;
        field.FinishFrame(frameSeconds);
    }
    field.stepEnd.counter = nullptr;
    if (state.error_occurred()) {
        return;
    }

    const auto iterations = static_cast<double>(state.iterations());
    const Tally tally = field.EndTally();
    Record& record = records[index];
    record.seconds.push_back(totalSeconds / iterations);
    Add(record.tally, tally);
    record.bullet += static_cast<double>(bullet) / iterations;
    ++record.runs;
    record.barricadesHeld = record.barricadesHeld && field.BarricadesHeld();

    // Bullet allocates with malloc, which the counter does not see: the total adds it.
    state.counters["allocs"] = static_cast<double>(allocations + bullet) / iterations;
    state.counters["bullet"] = static_cast<double>(bullet) / iterations;
    state.counters["field"] = tally.onField;
    if (scenario.side == Side::Fight) {
        if (const Record* baseline = BaselineOf(index); baseline != nullptr) {
            state.counters["x_baseline"] = totalSeconds / iterations / Median(baseline->seconds);
        }
        state.counters["kills/s"] = tally.kills;
        state.counters["shots/s"] = tally.shots;
        state.counters["firing"] = tally.firing;
        state.counters["hand/s"] = tally.handShots;
        state.counters["gold/s"] = tally.gold;
    }
}

/// The fight warmed up as for Fight/Step, then its zombie bodies stepped by raw Bullet alone.
void RunRawBullet(benchmark::State& state) {
    FightField field(Side::Fight);
    field.WarmUp(StepSeconds);
    RawField raw(field);
    for (int i = 0; i < 50; ++i) {
        raw.Step();  // the new world's pairs and manifolds
    }
    double totalSeconds = 0;
    const std::uint64_t bulletBefore = engine::BulletAllocationCount();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        raw.Step();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        totalSeconds += seconds;
    }
    const auto iterations = static_cast<double>(state.iterations());
    const double bullet = static_cast<double>(engine::BulletAllocationCount() - bulletBefore) / iterations;
    rawRecord.seconds.push_back(totalSeconds / iterations);
    rawRecord.bodies = static_cast<double>(raw.Count());
    rawRecord.bullet = bullet;
    state.counters["allocs"] = bullet;
    state.counters["bullet"] = bullet;
    state.counters["field"] = rawRecord.bodies;
}

void PrintSummary(const bench::MedianReporter& medians) {
    std::printf("\nfirst wave %d: %d zombies of %g health; %zu on the road at most\n", firstWave.number,
                firstWave.zombies, firstWave.health, MaxOnField);
    std::printf("%-16s %9s %8s %8s %8s %8s %6s %6s %8s %8s %6s %8s %10s %6s\n", "median of runs", "us", "x base",
                "x raw", "allocs", "bullet", "field", "at bar", "kills/s", "shots/s", "firing", "hand/s", "gold/s",
                "waves");
    for (std::size_t i = 0; i < std::size(scenarios); ++i) {
        const auto* found = medians.Find(scenarios[i].name);
        const Record& record = records[i];
        if (found == nullptr || record.runs == 0) {
            continue;
        }
        const Record* baseline = BaselineOf(i);
        const double ratio = baseline != nullptr ? Median(record.seconds) / Median(baseline->seconds) : 0.0;
        const double runs = record.runs;
        const Tally& tally = record.tally;
        // Per step, against raw Bullet stepping the same bodies: the game's cost over the physics.
        const double overRaw = scenarios[i].measure == Measure::Step && !rawRecord.seconds.empty()
                                   ? Median(record.seconds) / Median(rawRecord.seconds)
                                   : 0.0;
        std::printf("%-16s %9.1f %8.2f %8.2f %8.2f %8.2f %6.1f %6.1f %8.2f %8.2f %6.1f %8.1f %10.4g %6.1f%s\n",
                    scenarios[i].name, found->time, ratio, overRaw, found->counter, record.bullet / runs,
                    tally.onField / runs, tally.atBarricades / runs, tally.kills / runs, tally.shots / runs,
                    tally.firing / runs, tally.handShots / runs, tally.gold / runs, tally.waves / runs,
                    record.barricadesHeld ? "" : "  (the barricades' timer ran)");
    }
    if (const auto* raw = medians.Find("RawBullet/Step"); raw != nullptr && !rawRecord.seconds.empty()) {
        std::printf("%-16s %9.1f %8s %8.2f %8.2f %8.2f %6.1f\n", "RawBullet/Step", raw->time, "", 1.0, raw->counter,
                    rawRecord.bullet, rawRecord.bodies);
    }
    std::printf(
        "Step: the physics step of a step-long frame (its update left out); Frame: a whole 1/60 s frame;\n"
        "RawBullet/Step: Bullet alone stepping the fight's zombie bodies on the ground (x raw: over it).\n"
        "allocs, bullet: heap allocations in it, all and Bullet's own; field, at bar: zombies on the road\n"
        "and at the barricades; kills, shots (the eight defenders'), hand (the Hand's shots), gold: per\n"
        "simulated second; firing: defenders that shot while measured; waves: started while measured.\n");
    bench::NoteUncountedAllocations();
}

void Configure(benchmark::internal::Benchmark* benchmark, Measure measure) {
    const double frameSeconds = measure == Measure::Step ? StepSeconds : FrameSeconds;
    benchmark->Iterations(static_cast<benchmark::IterationCount>(MeasuredSeconds / frameSeconds + 0.5))
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace

int main(int argc, char** argv) {
    engine::CountBulletAllocations();
    engine::Log::SetLevel(spdlog::level::warn);
    if (static_cast<std::size_t>(config::ObjectPoolConfig::Load(ConfigFolder()).zombieObject.count) !=
        MaxOnField) {
        std::fprintf(stderr, "pools.json no longer holds %zu zombie objects; resize the bench\n", MaxOnField);
        return 1;
    }
    for (std::size_t i = 0; i < std::size(scenarios); ++i) {
        Configure(benchmark::RegisterBenchmark(scenarios[i].name, RunScenario, i), scenarios[i].measure);
    }
    Configure(benchmark::RegisterBenchmark("RawBullet/Step", RunRawBullet), Measure::Step);
    bench::MedianReporter reporter("allocs", true);
    return bench::RunWithSummary(argc, argv, reporter, PrintSummary);
}
