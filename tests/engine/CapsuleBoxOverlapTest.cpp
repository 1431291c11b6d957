// A capsule against a box, the pair every zombie makes with every trigger volume it walks through:
// the box counts with its edges rounded by its margin, a capsule passing over a box with both ends
// beyond it touches, a capsule off an edge's diagonal does not, and a turned box is met where it is.
// Beside the table, many poses against a sampled distance, so that no stretch of the closed form
// is left wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ColliderGeometry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"

namespace {

using namespace gravetap::engine;

// A 2 m box keeps a margin of 0.04 m: its core reaches 0.96 m from the centre, its faces 1 m.
constexpr float BoxCore = 0.96F;
constexpr float BoxMargin = 0.04F;
constexpr float Radius = 0.3F;

glm::quat Turn(float degrees, const glm::vec3& axis) { return glm::angleAxis(glm::radians(degrees), axis); }

class CapsuleBoxOverlap : public ::testing::Test {
protected:
    void Place(const glm::vec3& capsulePosition, const glm::quat& capsuleRotation, float capsuleHeight,
               const glm::quat& boxRotation = glm::quat(1.0F, 0.0F, 0.0F, 0.0F)) {
        _capsule->GetTransform().SetPosition(capsulePosition);
        _capsule->GetTransform().SetRotation(capsuleRotation);
        _capsule->GetComponent<CapsuleCollider>()->SetHeight(capsuleHeight);
        _box->GetTransform().SetRotation(boxRotation);
        world.Step();  // the world fits and places both
    }

    [[nodiscard]] bool Touches() const {
        const ColliderGeometry capsule = _capsule->GetComponent<CapsuleCollider>()->Geometry();
        const ColliderGeometry box = _box->GetComponent<BoxCollider>()->Geometry();
        const bool one = Overlap(capsule, box);
        EXPECT_EQ(one, Overlap(box, capsule)) << "the order of the two shapes changed the answer";
        return one;
    }

    PhysicsWorld world;
    Scene scene;

private:
    SceneObject* _capsule = [this] {
        SceneObject& object = scene.CreateObject("Capsule");
        object.AddComponent<CapsuleCollider>(world, Radius, 1.8F).SetIsTrigger(true);
        return &object;
    }();
    SceneObject* _box = [this] {
        SceneObject& object = scene.CreateObject("Box");
        object.AddComponent<BoxCollider>(world, glm::vec3(2.0F)).SetIsTrigger(true);
        return &object;
    }();
};

struct Case {
    const char* what;
    glm::vec3 position;
    glm::quat rotation;
    float height;
    glm::quat boxRotation;
    bool touches;
};

TEST_F(CapsuleBoxOverlap, MeetsTheBoxWhereItsRoundedCoreAllows) {
    const glm::quat upright(1.0F, 0.0F, 0.0F, 0.0F);
    const glm::quat lyingAlongX = Turn(90.0F, {0.0F, 0.0F, 1.0F});
    const glm::quat lyingAlongZ = Turn(90.0F, {1.0F, 0.0F, 0.0F});
    const glm::quat boxTurned = Turn(45.0F, {0.0F, 1.0F, 0.0F});
    const Case cases[] = {
        {"beside a face, within reach", {1.25F, 0.0F, 0.0F}, upright, 1.8F, upright, true},
        {"beside a face, out of reach", {1.35F, 0.0F, 0.0F}, upright, 1.8F, upright, false},
        {"inside", {0.2F, 0.1F, -0.3F}, upright, 1.8F, upright, true},
        {"over the top, both ends beyond the box", {0.0F, 1.2F, 0.0F}, lyingAlongX, 8.0F, upright, true},
        {"high over the top, both ends beyond the box", {0.0F, 1.5F, 0.0F}, lyingAlongX, 8.0F, upright, false},
        {"across a corner's diagonal, in the bounds only", {1.25F, 0.0F, 1.25F}, upright, 1.8F, upright, false},
        {"across a corner's diagonal, within reach", {1.15F, 0.0F, 1.15F}, upright, 1.8F, upright, true},
        {"lying over an edge", {1.1F, 1.1F, 0.0F}, lyingAlongZ, 1.8F, upright, true},
        {"off the far end of its own axis", {0.0F, 2.5F, 0.0F}, upright, 1.8F, upright, false},
        {"end cap onto the top", {0.0F, 1.8F, 0.0F}, upright, 1.8F, upright, true},
        {"at a turned box's corner", {1.3F, 0.0F, 0.0F}, upright, 1.8F, boxTurned, true},
        {"beyond a turned box's corner", {1.8F, 0.0F, 0.0F}, upright, 1.8F, boxTurned, false},
    };
    for (const Case& test : cases) {
        Place(test.position, test.rotation, test.height, test.boxRotation);
        EXPECT_EQ(Touches(), test.touches) << test.what;
    }
}

// The distance of the segment to the core box, from many points along the segment.
float SampledDistance(const glm::vec3& start, const glm::vec3& end) {
    constexpr int Samples = 4000;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i <= Samples; ++i) {
        const glm::vec3 point = glm::mix(start, end, static_cast<float>(i) / Samples);
        best = std::min(best, glm::distance(point, glm::clamp(point, glm::vec3(-BoxCore), glm::vec3(BoxCore))));
    }
    return best;
}

TEST_F(CapsuleBoxOverlap, AgreesWithTheDistanceAlongTheWholeSegment) {
    Random random(11);
    int decided = 0;
    for (int i = 0; i < 300; ++i) {
        const glm::vec3 position{random.Range(-2.5F, 2.5F), random.Range(-2.5F, 2.5F), random.Range(-2.5F, 2.5F)};
        const glm::vec3 axis =
            glm::normalize(glm::vec3{random.Range(-1.0F, 1.0F), random.Range(-1.0F, 1.0F), random.Range(0.1F, 1.0F)});
        const glm::quat rotation = Turn(random.Range(0.0F, 180.0F), axis);
        const float height = random.Range(0.7F, 5.0F);
        Place(position, rotation, height);
        const glm::vec3 half = rotation * glm::vec3(0.0F, 0.5F * height - Radius, 0.0F);
        const float distance = SampledDistance(position - half, position + half);
        const float reach = Radius + BoxMargin;
        if (std::abs(distance - reach) < 2e-3F) {
            continue;  // too near the limit for the sampling to say
        }
        ++decided;
        EXPECT_EQ(Touches(), distance <= reach) << "pose " << i << " at distance " << distance;
    }
    EXPECT_GT(decided, 250);
}

}  // namespace
