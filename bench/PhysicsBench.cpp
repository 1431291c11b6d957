// One physics step of a zombie crowd — 25, 100 and 200 capsules walking over the ground into a wall,
// with 10 ray casts and 10 sphere overlaps per step — through the game's PhysicsWorld, beside raw
// Bullet doing the same work with the same bodies; heap allocations per step counted at malloc.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletAllocations.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "bench/support/MedianReporter.h"
#include "bench/support/RawBulletWorld.h"

namespace {

// Every malloc, calloc and realloc of the program counts here: operator new and Bullet both end there.
std::atomic<std::uint64_t> heapAllocations{0};

// AddressSanitizer brings its own malloc, so the replacements below are left out of such a build
// and the counter stays at zero. This tells the report not to present that zero as a measurement.
constexpr bool CountsHeap() noexcept {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#else
    return true;
#endif
}

}  // namespace

#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
// These are glibc's own entry points. The replacements forward to them because calling malloc from
// inside malloc would recurse without end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

// Defining malloc in the program replaces the library's for the whole process. free needs no
// counterpart, because the blocks still come from glibc's allocator. Relaxed order is enough for a
// plain tally that guards no other data.
void* malloc(std::size_t size) noexcept {
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
// Each call counts as one allocation, even when the block is resized in place.
void* realloc(void* block, std::size_t size) noexcept {
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(block, size);
}
}
#endif

namespace {

using namespace gravetap::engine;

constexpr float Speed = 1.5F;
// The wall's near face: its box is 1 m thick and centred half a metre further on, so it spans x
// from 8 to 9.
constexpr float WallX = 8.0F;
// The warm-up lets the crowd walk up and gather before anything is timed or counted, and lets
// containers that grow with the contacts reach their working size.
constexpr int WarmUpSteps = 1000;
constexpr int MeasuredSteps = 1000;
constexpr std::size_t OverlapBuffer = 50;
const glm::vec3 Camera(0.0F, 12.0F, -14.0F);

// Ten rows deep, ranks of 0.9 m, starting 20 m from the wall.
glm::vec3 StartOf(int index) {
    // Index 37 is rank 3, place 7: x = 8 - 20 - 2.7 = -14.7 and z = -4.5 + 7 = 2.5. The integer
    // division has to happen before the cast, or the ranks would smear. The height 0.9 is half the
    // capsule's 1.8, so the feet start at y = 0.
    return {WallX - 20.0F - 0.9F * static_cast<float>(index / 10), 0.9F, -4.5F + static_cast<float>(index % 10)};
}

// The game walks a zombie straight at a point of the ground, not flattened, facing it.
glm::vec3 WalkVelocity(const glm::vec3& position) {
    // The target lies on the ground while the position is the capsule's centre, so part of the
    // speed points down. From 20 m away the velocity is about (1.50, -0.07, 0); at 0.3 m, where
    // the capsule meets the wall, it is about (0.47, -1.42, 0). The length stays 1.5.
    return glm::normalize(glm::vec3(WallX, 0.0F, position.z) - position) * Speed;
}

// With glm's default right-handed convention quatLookAt turns local -Z towards its argument.
// Negating the velocity therefore makes local +Z the facing direction.
glm::quat Facing(const glm::vec3& velocity) { return glm::quatLookAt(-glm::normalize(velocity), glm::vec3(0.0F, 1.0F, 0.0F)); }

// Ray targets and overlap centres spread over the road where the crowd walks and gathers.
glm::vec3 ProbePoint(int index) { return {WallX - 1.5F * static_cast<float>(index), 0.5F, -4.0F + 0.9F * static_cast<float>(index)}; }

// The crowd as the game builds it, from scene objects with colliders and rigidbodies. It offers
// the same constructor, Step and TouchingPairs as RawCrowd, which is what lets MeasureStep drive
// either one.
class GameCrowd {
public:
    GameCrowd(int zombieCount, bool withArea) {
        SceneObject& ground = _scene.CreateObject("Ground");
        ground.SetTag(std::string(GroundTag));
        ground.SetLayer(GroundLayer);
        ground.AddComponent<PlaneCollider>(_world);
        ground.AddComponent<EventCounter>();
        SceneObject& wall = _scene.CreateObject("Wall");
        wall.GetTransform().SetPosition({WallX + 0.5F, 1.5F, 0.0F});
        wall.AddComponent<BoxCollider>(_world, glm::vec3(1.0F, 3.0F, 40.0F));
        if (withArea) {
            // A defender's attack area over the last metres before the wall.
            SceneObject& area = _scene.CreateObject("Area");
            // With a width of 6 m centred at x = 5, the area reaches from x = 2 to the wall's face
            // at 8. As a trigger it reports overlaps without holding the zombies back.
            area.GetTransform().SetPosition({WallX - 3.0F, 1.0F, 0.0F});
            area.AddComponent<BoxCollider>(_world, glm::vec3(6.0F, 2.0F, 12.0F)).SetIsTrigger(true);
            area.AddComponent<EventCounter>();
        }
        for (int i = 0; i < zombieCount; ++i) {
            SceneObject& zombie = _scene.CreateObject("Zombie");
            zombie.SetTag(std::string(ZombieTag));
            zombie.SetLayer(ZombieLayer);
            zombie.GetTransform().SetPosition(StartOf(i));
            zombie.AddComponent<CapsuleCollider>(_world, 0.3F, 1.8F);
            auto& body = zombie.AddComponent<Rigidbody>(_world);
            // Turning about Y stays free so a zombie can face its way, while tipping over is
            // blocked. The raw bodies get the same through their angular factor.
            body.SetConstraints(RigidbodyConstraints::FreezeRotationX | RigidbodyConstraints::FreezeRotationZ);
            _zombies.push_back(&body);
        }
    }

    // Steering comes first, then the queries, then the simulation step. RawCrowd keeps the same
    // order, so the queries of both sides meet the crowd at the same stage.
    void Step() {
        for (Rigidbody* body : _zombies) {
            const glm::vec3 velocity = WalkVelocity(body->Position());
            body->MoveRotation(Facing(velocity));
            body->SetVelocity(velocity);
        }
        for (int i = 0; i < 10; ++i) {
            RaycastHit hit;
            benchmark::DoNotOptimize(_world.Raycast(Camera, ProbePoint(i) - Camera, 100.0F, DefaultRaycastLayers, hit));
            benchmark::DoNotOptimize(_world.OverlapSphere(ProbePoint(i), 1.5F, LayerBit(ZombieLayer), _found));
        }
        _world.Step();
    }

    [[nodiscard]] double TouchingPairs() const { return static_cast<double>(_world.TouchingPairCount()); }

private:
    // Gives the collision and trigger events a receiver whose own work is next to nothing, so the
    // time measured is that of delivering them.
    class EventCounter final : public Component {
    public:
        void OnCollisionEnter(const Collision& /*collision*/) override { ++_events; }
        void OnCollisionExit(const Collision& /*collision*/) override { ++_events; }
        void OnTriggerEnter(Collider& /*other*/) override { ++_events; }
        void OnTriggerExit(Collider& /*other*/) override { ++_events; }

    private:
        int _events = 0;
    };

    // The world is declared before the scene so that it outlives it: the scene's colliders and
    // rigidbodies, built on this world, are destroyed first.
    PhysicsWorld _world;
    Scene _scene;
    std::vector<Rigidbody*> _zombies;
    std::array<Collider*, OverlapBuffer> _found{};
};

// The same bodies and queries straight on Bullet: no scene, no transforms, no events, and the
// overlaps stop at the broadphase's candidates.
class RawCrowd {
public:
    // The second parameter is ignored and exists only so that MeasureStep can construct both
    // crowds the same way.
    RawCrowd(int zombieCount, bool /*withArea*/) {
        _wall.setCollisionShape(&_wallShape);
        _wall.getWorldTransform().setOrigin(btVector3(WallX + 0.5F, 1.5F, 0.0F));
        _world.addCollisionObject(&_wall);
        btVector3 inertia(0.0F, 0.0F, 0.0F);
        _capsule.calculateLocalInertia(1.0F, inertia);
        for (int i = 0; i < zombieCount; ++i) {
            // All bodies share one capsule shape, so the inertia for mass 1 is computed once.
            // Without a motion state Bullet keeps the pose in the body itself, which is why the
            // start is written into the world transform, before the body is added and its bounds
            // are computed.
            const btRigidBody::btRigidBodyConstructionInfo info(1.0F, nullptr, &_capsule, inertia);
            auto body = std::make_unique<btRigidBody>(info);
            const glm::vec3 start = StartOf(i);
            body->getWorldTransform().setOrigin(btVector3(start.x, start.y, start.z));
            body->setAngularFactor(btVector3(0.0F, 1.0F, 0.0F));
            // Bodies pressed against the wall barely move, and Bullet would put them to sleep; the
            // step would then get cheaper as the crowd gathers.
            body->setActivationState(DISABLE_DEACTIVATION);
            _world.addRigidBody(body.get());
            _bodies.push_back(std::move(body));
        }
    }

    // The Bullet world holds plain pointers to this object's wall and bodies, and _world refers
    // into its own _raw, so a copy could not stand on its own.
    RawCrowd(const RawCrowd&) = delete;
    RawCrowd& operator=(const RawCrowd&) = delete;

    // Bodies and wall are destroyed before the world, whose destructor still visits the objects
    // registered with it. They have to be taken out first.
    ~RawCrowd() {
        for (const auto& body : _bodies) {
            _world.removeRigidBody(body.get());
        }
        _world.removeCollisionObject(&_wall);
    }

    void Step() {
        for (const auto& body : _bodies) {
            btTransform pose = body->getWorldTransform();
            const btVector3& origin = pose.getOrigin();
            const glm::vec3 velocity = WalkVelocity({origin.x(), origin.y(), origin.z()});
            const glm::quat facing = Facing(velocity);
            pose.setRotation(btQuaternion(facing.x, facing.y, facing.z, facing.w));
            body->setCenterOfMassTransform(pose);
            body->setLinearVelocity(btVector3(velocity.x, velocity.y, velocity.z));
        }
        for (int i = 0; i < 10; ++i) {
            const glm::vec3 probe = ProbePoint(i);
            // Bullet wants an end point where the game's Raycast takes a direction and a length,
            // so the unit direction is stretched to the same 100 m.
            const glm::vec3 end = Camera + glm::normalize(probe - Camera) * 100.0F;
            btCollisionWorld::ClosestRayResultCallback ray(btVector3(Camera.x, Camera.y, Camera.z), btVector3(end.x, end.y, end.z));
            // Selects Bullet's GJK convex cast for rays against convex shapes instead of its
            // default sub-simplex one.
            ray.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
            _world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);
            benchmark::DoNotOptimize(ray.m_collisionObject);
            Candidates candidates;
            const btVector3 centre(probe.x, probe.y, probe.z);
            const btVector3 reach(1.5F, 1.5F, 1.5F);
            // The query box is the cube around a 1.5 m sphere, so its corners reach about 2.6 m
            // from the centre. It applies no layer mask, so the wall can be among the candidates
            // too.
            _world.getBroadphase()->aabbTest(centre - reach, centre + reach, candidates);
            benchmark::DoNotOptimize(candidates.count);
        }
        // The elapsed time equals the internal step and at most one substep is allowed, so each
        // call advances the simulation by one step without interpolation in between.
        _world.stepSimulation(PhysicsWorld::StepSeconds, 1, PhysicsWorld::StepSeconds);
    }

    // Counts contact manifolds, which Bullet can hold for a pair whose bounds overlap although the
    // shapes have no contact point yet.
    [[nodiscard]] double TouchingPairs() const { return static_cast<double>(_raw.dispatcher.getNumManifolds()); }

private:
    // Keeps the first 50 candidates and passes over the rest, so the fixed array can't overflow
    // and no query allocates for its results.
    struct Candidates final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            if (count < found.size()) {
                found[count++] = proxy;
            }
            return true;
        }
        std::array<const btBroadphaseProxy*, OverlapBuffer> found{};
        std::size_t count = 0;
    };

    // Must stay the first member: _world binds to it, and being destroyed last it outlives the
    // shapes and bodies.
    gravetap::bench::RawBulletWorld _raw;
    btDiscreteDynamicsWorld& _world = _raw.world;
    // Bullet takes half extents, so this is the same 1 by 3 by 40 m box as in GameCrowd.
    btBoxShape _wallShape{btVector3(0.5F, 1.5F, 20.0F)};
    // Bullet's height covers only the cylinder between the caps: 1.2 + 2 * 0.3 gives the 1.8 m of
    // the game's capsule.
    btCapsuleShape _capsule{0.3F, 1.2F};
    btCollisionObject _wall;
    std::vector<std::unique_ptr<btRigidBody>> _bodies;
};

template <typename Crowd>
void MeasureStep(benchmark::State& state, bool withArea) {
    Crowd crowd(static_cast<int>(state.range(0)), withArea);
    for (int i = 0; i < WarmUpSteps; ++i) {
        crowd.Step();
    }
    // Read after construction and warm-up, so the difference taken after the loop holds only what
    // the measured steps allocated.
    const std::uint64_t before = heapAllocations.load();
    for (auto _ : state) {
        crowd.Step();
    }
    const auto allocations = static_cast<double>(heapAllocations.load() - before);
    // The total is divided by the number of iterations when reported. A negative figure means that
    // allocations were not counted in this build.
    state.counters["allocs/step"] =
        benchmark::Counter(CountsHeap() ? allocations : -1.0, benchmark::Counter::kAvgIterations);
    state.counters["pairs"] = crowd.TouchingPairs();
}

// A set number of iterations, rather than one chosen from the timing, makes each variant measure
// the same stretch of the crowd's walk. Each repetition builds and warms up a new crowd.
void Register(const char* name, void (*measure)(benchmark::State&, bool), bool withArea) {
    benchmark::RegisterBenchmark(name, measure, withArea)
        ->Arg(25)
        ->Arg(100)
        ->Arg(200)
        ->Iterations(MeasuredSteps)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
}

void PrintSummary(const gravetap::bench::MedianReporter& medians) {
    std::printf("\n%8s %12s %12s %8s %16s %8s %12s %12s %12s\n", "zombies", "raw us", "game us", "ratio",
                "game+area us", "ratio", "raw allocs", "game allocs", "area allocs");
    // These texts must match the arguments given in Register, as they are the keys by which the
    // medians are found. A size is printed only if all three variants ran; both ratios are
    // relative to raw Bullet.
    for (const char* zombies : {"25", "100", "200"}) {
        const auto* raw = medians.Find("RawBullet", zombies);
        const auto* game = medians.Find("PhysicsWorld", zombies);
        const auto* area = medians.Find("PhysicsWorldWithArea", zombies);
        if (raw == nullptr || game == nullptr || area == nullptr) {
            continue;
        }
        std::printf("%8s %12.1f %12.1f %8.2f %16.1f %8.2f %12.3f %12.3f %12.3f\n", zombies, raw->time, game->time,
                    game->time / raw->time, area->time, area->time / raw->time, raw->counter, game->counter,
                    area->counter);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Bullet's allocations go through the same counting path in both worlds.
    CountBulletAllocations();
    Register("RawBullet", &MeasureStep<RawCrowd>, false);
    Register("PhysicsWorld", &MeasureStep<GameCrowd>, false);
    Register("PhysicsWorldWithArea", &MeasureStep<GameCrowd>, true);

    // The counter's name must be the one MeasureStep writes, or the allocation columns would have
    // nothing to show.
    gravetap::bench::MedianReporter reporter("allocs/step", true);
    return gravetap::bench::RunWithSummary(argc, argv, reporter, PrintSummary);
}
