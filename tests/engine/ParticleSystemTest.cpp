// Particle systems: bursts and rates emit the right counts into a buffer that never grows, Stop ends
// emission while the living particles age out, particles follow their look over their life, effects
// scale with their object, and a system put away forgets its particles.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/random/Random.h"
#include "engine/render/ParticleRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"

namespace gravetap::engine {
namespace {

// Values chosen for easy sums: equal speeds leave nothing to chance, a life of one second makes
// age and share of life the same number, and the 8 places fit the burst of 3 and half a second at
// 10 per second.
ParticleLook SparkLook() {
    ParticleLook look;
    look.maxParticles = 8;
    look.burstCount = 3;
    look.emissionRate = 10.0F;
    look.lifetime = 1.0F;
    look.speedMin = 2.0F;
    look.speedMax = 2.0F;
    look.spreadAngle = 0.0F;  // straight up the object's y axis
    look.startSize = 0.4F;
    look.endSize = 0.0F;
    look.startColour = {1.0F, 0.0F, 0.0F};
    look.endColour = {0.0F, 0.0F, 1.0F};
    look.startAlpha = 1.0F;
    look.endAlpha = 0.0F;
    return look;
}

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystem& AddSystem(const ParticleLook& look) {
        return emitter.AddComponent<ParticleSystem>(particles, time, random, look);
    }

    // Members are destroyed in reverse order, so the scene and its particle systems go before the
    // registry, clock and random source that the systems were given. Keep the scene below them.
    ParticleRegistry particles;
    GameTime time;
    // A fixed seed gives the same numbers in every run.
    Random random{7};
    Scene scene;
    SceneObject& emitter = scene.CreateObject("Sparks");
};

TEST_F(ParticleSystemTest, PlayEmitsTheBurstThenTheRateWithFractionsCarriedOver) {
    ParticleSystem& sparks = AddSystem(SparkLook());
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_TRUE(sparks.Particles().empty());

    sparks.Play();
    EXPECT_TRUE(sparks.IsPlaying());
    EXPECT_EQ(sparks.Particles().size(), 3U) << "the burst";
    sparks.Play();
    EXPECT_EQ(sparks.Particles().size(), 3U) << "playing again while playing adds no burst";

    // 10 per second: four steps of 0.05 s owe 2 particles, none of them alone a whole one.
    for (int step = 0; step < 4; ++step) {
        sparks.Advance(0.05F);
    }
    // The burst of 3 and the 2 owed. Dropping the half particle of each step would leave 3, and
    // rounding each one up would give 7.
    EXPECT_EQ(sparks.Particles().size(), 5U);
}

TEST_F(ParticleSystemTest, TheBufferNeverGrowsPastItsCapacityAndPlayingAllocatesNothing) {
    ParticleLook look = SparkLook();
    // At 60 frames per second this asks for about 16 particles a frame, twice what the buffer
    // holds.
    look.emissionRate = 1000.0F;
    ParticleSystem& sparks = AddSystem(look);
    ASSERT_EQ(sparks.Capacity(), 8U);
    // Starts once the system exists, so memory taken for the buffer is not counted; from here on
    // neither Play nor Advance may allocate.
    const tests::AllocationCounter allocations;
    sparks.Play();
    // Two seconds are twice a particle's life, so places are freed and filled again as well as
    // filled once.
    for (int frame = 0; frame < 120; ++frame) {
        sparks.Advance(1.0F / 60.0F);
        ASSERT_LE(sparks.Particles().size(), 8U);
    }
    EXPECT_EQ(sparks.Particles().size(), 8U) << "full, the extra emissions dropped";
    EXPECT_EQ(allocations.Count(), 0U);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndTheLivingParticlesAgeOut) {
    ParticleSystem& sparks = AddSystem(SparkLook());
    sparks.Play();
    // The total of 8 just fits the capacity, so no emission is dropped and the counts below are
    // exact.
    sparks.Advance(0.5F);  // 3 + 5
    ASSERT_EQ(sparks.Particles().size(), 8U);
    sparks.Stop();
    EXPECT_FALSE(sparks.IsPlaying());
    // Playing means that new particles may come, alive that some are still to be shown. An effect
    // should be put away only once it is no longer alive.
    EXPECT_TRUE(sparks.IsAlive());

    sparks.Advance(0.6F);  // the burst is 1.1 s old, the rest younger than a second
    EXPECT_EQ(sparks.Particles().size(), 5U) << "no new ones, the burst died";
    // Now 1.1 s have passed since the last emission, more than any particle lives.
    sparks.Advance(0.5F);
    EXPECT_TRUE(sparks.Particles().empty());
    EXPECT_FALSE(sparks.IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesMoveAndChangeTheirLookOverTheirLife) {
    emitter.GetTransform().SetPosition({1.0F, 2.0F, 3.0F});
    ParticleLook look = SparkLook();
    // One particle and no rate, so index 0 is the same particle throughout the test.
    look.burstCount = 1;
    look.emissionRate = 0.0F;
    look.gravity = 0.0F;
    ParticleSystem& sparks = AddSystem(look);
    sparks.Play();
    ASSERT_EQ(sparks.Particles().size(), 1U);
    EXPECT_EQ(sparks.Particles()[0].position, glm::vec3(1.0F, 2.0F, 3.0F)) << "born at the object";

    // Half of its life, so each value is half-way: size from 0.4 to 0 gives 0.2, alpha from 1 to 0
    // gives 0.5, and red to blue gives 0.5 of both.
    sparks.Advance(0.5F);
    const Particle& spark = sparks.Particles()[0];
    EXPECT_NEAR(glm::distance(spark.position, glm::vec3(1.0F, 3.0F, 3.0F)), 0.0F, 1e-4F)
        << "2 m/s up for 0.5 s";
    EXPECT_NEAR(spark.size, 0.2F, 1e-5F);
    EXPECT_NEAR(spark.alpha, 0.5F, 1e-5F);
    EXPECT_NEAR(spark.colour.r, 0.5F, 1e-5F);
    EXPECT_NEAR(spark.colour.b, 0.5F, 1e-5F);
}

TEST_F(ParticleSystemTest, GravityBendsThePathAndTheObjectsRotationAndScaleShapeTheEmission) {
    emitter.GetTransform().SetEulerAngles({0.0F, 0.0F, -90.0F});  // up turned towards +x
    // The scale applies to speed and size alike: 2 becomes 4 and 0.4 becomes 0.8.
    emitter.GetTransform().SetLocalScale(glm::vec3{2.0F});
    ParticleLook look = SparkLook();
    look.burstCount = 1;
    look.emissionRate = 0.0F;
    look.gravity = 10.0F;
    ParticleSystem& sparks = AddSystem(look);
    sparks.Play();
    // This reference is used again after Advance. That works because the particle is far from its
    // end and the buffer does not move.
    const Particle& spark = sparks.Particles()[0];
    EXPECT_NEAR(spark.velocity.x, 4.0F, 1e-4F) << "twice as fast along the turned axis";
    EXPECT_NEAR(spark.size, 0.8F, 1e-5F);
    sparks.Advance(0.1F);
    // Gravity of 10 for 0.1 s gives 1 downwards. It follows the world, not the object: scaled it
    // would be 2, and turned it would act along x.
    EXPECT_NEAR(spark.velocity.y, -1.0F, 1e-4F);
}

TEST_F(ParticleSystemTest, TheRegistryHoldsExactlyTheActiveSystemsAndPuttingOneAwayClearsIt) {
    ParticleSystem& sparks = AddSystem(SparkLook());
    // Adding the component is enough to register it; it need not be playing.
    ASSERT_EQ(particles.Systems().size(), 1U);
    sparks.Play();
    // Switching the object off does three things at once: the system leaves the registry, stops
    // playing and drops its particles without letting them age out.
    emitter.SetActive(false);
    EXPECT_TRUE(particles.Systems().empty());
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_TRUE(sparks.Particles().empty());
    emitter.SetActive(true);
    EXPECT_EQ(particles.Systems().size(), 1U);
    EXPECT_TRUE(sparks.Particles().empty()) << "back from the pool with nothing left over";
}

TEST_F(ParticleSystemTest, ItStepsWithTheLoopsFrameTime) {
    ParticleSystem& sparks = AddSystem(SparkLook());
    sparks.Play();
    // Set after the system was made, so the system has to read the clock at each update rather
    // than keep the value it saw at first: 0.2 s at 10 per second adds 2 to the burst of 3.
    time.deltaTime = 0.2F;
    scene.RunStarts();
    scene.RunUpdate();
    EXPECT_EQ(sparks.Particles().size(), 5U);
}

TEST(ParticleLook, ReadsEveryFieldAndRefusesValuesItCannotShow) {
    // Serves as the base for the refusals too: each of them changes a single key of this valid
    // text, so the error can only come from that key.
    constexpr const char* Valid =
        R"({"maxParticles": 16, "burstCount": 4, "emissionRate": 20, "lifetime": 0.5,
        "speedMin": 1, "speedMax": 3, "spreadAngle": 40, "emitRadius": 0.1, "gravity": 4,
        "startSize": 0.2, "endSize": 0.05, "startColour": "#66E633", "endColour": "#1A4D1A",
        "startAlpha": 1, "endAlpha": 0})";
    const ParticleLook look = ParticleLook::Read(ConfigReader::FromText(Valid, "fx.json"));
    EXPECT_EQ(look.maxParticles, 16);
    EXPECT_EQ(look.burstCount, 4);
    EXPECT_FLOAT_EQ(look.speedMax, 3.0F);
    // The green part of "#66E633" is E6, which is 230 of 255.
    EXPECT_FLOAT_EQ(look.startColour.g, 230.0F / 255.0F);
    EXPECT_FLOAT_EQ(look.endAlpha, 0.0F);

    // True only when reading throws a ConfigError whose message names the field, so a refusal for
    // another reason does not count. The value is JSON text, which is why colours carry their own
    // quotes.
    const auto refuses = [&](const std::string& key, const std::string& value, const std::string& field) {
        nlohmann::json document = nlohmann::json::parse(Valid);
        document[key] = nlohmann::json::parse(value);
        try {
            static_cast<void>(ParticleLook::Read(ConfigReader::FromText(document.dump(), "fx.json")));
        } catch (const ConfigError& error) {
            return std::string(error.what()).find(field) != std::string::npos;
        }
        return false;
    };
    EXPECT_TRUE(refuses("maxParticles", "0", "maxParticles"));
    EXPECT_TRUE(refuses("maxParticles", "2000000000", "maxParticles")) << "a buffer too large to allocate";
    EXPECT_TRUE(refuses("burstCount", "10001", "burstCount"));
    EXPECT_TRUE(refuses("lifetime", "0", "lifetime"));
    // A speed of 0.5 is fine by itself and fails only against the speedMin of 1 in the base text.
    EXPECT_TRUE(refuses("speedMax", "0.5", "speedMax")) << "below speedMin";
    // One digit short, while the next colour has the right length but letters that are not
    // hexadecimal.
    EXPECT_TRUE(refuses("startColour", "\"#12345\"", "startColour"));
    EXPECT_TRUE(refuses("endColour", "\"#GG0000\"", "endColour"));
    EXPECT_TRUE(refuses("spreadAngle", "200", "spreadAngle"));
}

}  // namespace
}  // namespace gravetap::engine
