// The shipped zombies.json, broken copies of it that must name the field, and the first-match
// lookups of settings and custom waves.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/ShippedData.h"
#include "engine/config/ConfigError.h"
#include "engine/files/Files.h"
#include "engine/random/IRandom.h"
#include "game/config/ZombieConfig.h"
#include "tests/support/LogCapture.h"

namespace gravetap::config {
namespace {

using Json = nlohmann::json;
using shared::ZombieType;

// ZombieConfig::Load takes the path of the file itself, not of the folder around it.
std::filesystem::path ShippedFile() {
    return app::ShippedDataDir() / "config" / config::ZombieConfig::FileName;
}

// Returns a separate document each time, so the edits of one case cannot reach another.
Json ShippedJson() {
    return Json::parse(*engine::Files::ReadAll(ShippedFile()));
}

// Reads from memory, without a temporary file. The name given here is the one that errors must
// start with.
config::ZombieConfig ReadConfig(const Json& document) {
    return config::ZombieConfig::Read(engine::ConfigReader::FromText(document.dump(), "zombies.json"));
}

// The types that need settings; Unknown is left out, since the reader refuses settings for it. A
// new type has to be added here, and the two expected counts of 10 below change with it.
constexpr ZombieType AllTypes[] = {ZombieType::Acid, ZombieType::Armor, ZombieType::Basic,
                                   ZombieType::Electro, ZombieType::Fire};

TEST(ZombieConfig, ShippedFileLoadsWithEveryTypeOrdinaryAndBoss) {
    tests::LogCapture log;
    const config::ZombieConfig config = config::ZombieConfig::Load(ShippedFile());
    // Only the word "warning" is searched for, so other log lines do not fail the test.
    EXPECT_EQ(log.Text().find("warning"), std::string::npos) << log.Text();

    // Five types, each ordinary and as a boss, make 10. Since each of the pairs is also looked up
    // below, the count leaves no room for a duplicate or a spare entry.
    EXPECT_EQ(config.AllZombieSettings().size(), 10U);
    std::set<std::tuple<float, float, float>> aliveColours;
    for (const ZombieType type : AllTypes) {
        for (const bool isBoss : {false, true}) {
            SCOPED_TRACE(engine::EnumName(type) + (isBoss ? " boss" : ""));
            const config::ZombieSettings* settings = config.GetZombieSettings(type, isBoss);
            // The pointer is dereferenced from here on, so null has to end the test.
            ASSERT_NE(settings, nullptr);
            EXPECT_EQ(settings->GetZombieType(), type);
            // The set keeps each colour once, so two kinds painted alike would leave fewer than 10
            // elements.
            aliveColours.emplace(settings->aliveMaterial.r, settings->aliveMaterial.g,
                                 settings->aliveMaterial.b);
            // Bosses are judged by their multiplied speed. With a multiplier of 2, a maxSpeed of
            // 1.2 gives 2.4 and stays below the limit of 50 / 20 = 2.5, while 1.5 gives 3 and
            // fails although it would do for an ordinary zombie.
            const float speed =
                settings->maxSpeed * (isBoss ? static_cast<float>(config.physics.bossSpeedMultiplier) : 1.0F);
            // The road is about 50 units: the fastest of them needs at least 20 seconds to cross it.
            EXPECT_LE(speed, 50.0F / 20.0F);
            // Stricter than the reader, which accepts a speed of 0: in the shipped file a zombie
            // must never be able to stand still.
            EXPECT_GT(settings->minSpeed, 0.0F);
        }
        // A boss has to be taller than the ordinary zombie of its type.
        EXPECT_GT(config.GetZombieSettings(type, true)->scale.y,
                  config.GetZombieSettings(type, false)->scale.y);
    }
    EXPECT_EQ(aliveColours.size(), 10U) << "every kind looks different";
}

// Extra waves are 5, 15, 25, ... and bosses come every tenth: the first extra wave must find an
// additional type already unlocked, and no unlock may sit on a boss wave, where it would be lost.
TEST(ZombieConfig, ShippedCustomWavesUnlockBeforeTheFirstExtraWave) {
    const config::ZombieConfig config = config::ZombieConfig::Load(ShippedFile());
    bool unlockedBeforeFirstExtraWave = false;
    for (const config::CustomWaveSettings& wave : config.AllCustomWaveSettings()) {
        if (wave.waveEvent == config::ZombieWaveEvent::UnlockAddZombieType) {
            EXPECT_NE(wave.waveNumber % 10, 0) << "unlock on boss wave " << wave.waveNumber;
            // Adding 5 turns the extra waves into multiples of ten: 5 gives 10 and 15 gives 20,
            // while wave 4 gives 9 and passes.
            EXPECT_NE((wave.waveNumber + 5) % 10, 0) << "unlock on extra wave " << wave.waveNumber;
            // Has to be strictly below 5, since wave 5 is already the first that needs the
            // unlocked type. One such entry is enough; later unlocks do not clear the flag.
            unlockedBeforeFirstExtraWave = unlockedBeforeFirstExtraWave || wave.waveNumber < 5;
        }
        // The opposite rule holds for a forced type, which must sit on an extra wave.
        if (wave.waveEvent == config::ZombieWaveEvent::CustomWave) {
            EXPECT_EQ((wave.waveNumber + 5) % 10, 0) << "forced type on ordinary wave " << wave.waveNumber;
        }
    }
    EXPECT_TRUE(unlockedBeforeFirstExtraWave);
}

TEST(ZombieConfig, BrokenFilesNameTheField) {
    // Field and problem together give the exact message, because the text is compared as a whole
    // below, so rewording an error in the reader means changing it here too.
    struct Case {
        const char* name;
        std::function<void(Json&)> breakIt;
        const char* field;
        const char* problem;
    };
    // Some rules span several values. A capsule's height is measured against twice its radius, and
    // 0.5 falls short of the 0.6 that the shipped radius asks for. A custom wave is checked
    // against the other list: its type must have an ordinary entry in _zombieSettings.
    const std::vector<Case> cases{
        {"missing record", [](Json& j) { j.erase("physics"); }, "physics", "missing field"},
        {"negative percent", [](Json& j) { j["zombieResistDamagePercent"] = -5; },
         "zombieResistDamagePercent", "must be at least 0, found -5"},
        {"percent above a full hit", [](Json& j) { j["zombieResistDamagePercent"] = 150; },
         "zombieResistDamagePercent", "must be at most 100, found 150"},
        {"speeds reversed",
         [](Json& j) {
             // Both bounds are set, so the order is wrong whatever the shipped speeds are. The
             // error falls on maxSpeed; equal bounds are allowed, as the first-match test below
             // relies on.
             j["_zombieSettings"][2]["minSpeed"] = 3;
             j["_zombieSettings"][2]["maxSpeed"] = 2;
         },
         "_zombieSettings[2].maxSpeed", "must not be less than minSpeed (3), found 2"},
        {"negative speed", [](Json& j) { j["_zombieSettings"][0]["minSpeed"] = -1; },
         "_zombieSettings[0].minSpeed", "must be at least 0, found -1"},
        {"type in other case", [](Json& j) { j["_zombieSettings"][1]["_zombieType"] = "fire"; },
         "_zombieSettings[1]._zombieType", "unknown name \"fire\""},
        {"settings for no type", [](Json& j) { j["_zombieSettings"][1]["_zombieType"] = "Unknown"; },
         "_zombieSettings[1]._zombieType", "must name a zombie type, found \"Unknown\""},
        {"colour without hash", [](Json& j) { j["_zombieSettings"][3]["deadMaterial"] = "336699"; },
         "_zombieSettings[3].deadMaterial", "expected a colour \"#RRGGBB\", found \"336699\""},
        {"colour with a bad digit", [](Json& j) { j["_zombieSettings"][3]["aliveMaterial"] = "#33669G"; },
         "_zombieSettings[3].aliveMaterial", "expected a colour \"#RRGGBB\", found \"#33669G\""},
        {"flat scale",
         [](Json& j) {
             // Only the middle number is bad, yet the error names the whole scale and prints all
             // three, without an index.
             j["_zombieSettings"][4]["scale"] = Json::array({1, 0, 1});
         },
         "_zombieSettings[4].scale", "expected [x, y, z] of numbers above 0, found [1, 0, 1]"},
        {"capsule shorter than its caps", [](Json& j) { j["_zombieSettings"][0]["mesh"]["height"] = 0.5; },
         "_zombieSettings[0].mesh.height", "must be at least twice the radius (0.6), found 0.5"},
        {"zero radius", [](Json& j) { j["_zombieSettings"][0]["mesh"]["radius"] = 0; },
         "_zombieSettings[0].mesh.radius", "must be above 0, found 0"},
        {"no physics ticks", [](Json& j) { j["physics"]["timeToForcePhysics"] = 0; },
         "physics.timeToForcePhysics", "must be at least 1, found 0"},
        {"fractional ticks", [](Json& j) { j["physics"]["timeToForcePhysics"] = 2.5; },
         "physics.timeToForcePhysics", "expected an integer, found a fractional number"},
        {"boss slowed to nothing", [](Json& j) { j["physics"]["bossSpeedMultiplier"] = 0; },
         "physics.bossSpeedMultiplier", "must be at least 1, found 0"},
        {"pull instead of push", [](Json& j) { j["physics"]["knockbackImpulse"] = -8; },
         "physics.knockbackImpulse", "must be at least 0, found -8"},
        {"invisible effects", [](Json& j) { j["miscSettings"]["zombieFxScale"] = 0; },
         "miscSettings.zombieFxScale", "must be above 0, found 0"},
        {"wave zero", [](Json& j) { j["_customWaveSettings"][0]["waveNumber"] = 0; },
         "_customWaveSettings[0].waveNumber", "must be at least 1, found 0"},
        {"unknown event", [](Json& j) { j["_customWaveSettings"][0]["waveEvent"] = "Unlock"; },
         "_customWaveSettings[0].waveEvent", "unknown name \"Unlock\""},
        {"unlock of a type without settings",
         [](Json& j) { j["_customWaveSettings"][0]["zombieType"] = "Unknown"; },
         "_customWaveSettings[0].zombieType", "Unknown has no ordinary entry in _zombieSettings"},
        {"settings list as an object", [](Json& j) { j["_zombieSettings"] = Json::object(); },
         "_zombieSettings", "expected an array, found an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json document = ShippedJson();
        c.breakIt(document);
        try {
            (void)ReadConfig(document);
            // Notes the failure and lets the following cases run.
            ADD_FAILURE() << "the broken file loaded";
        } catch (const engine::ConfigError& error) {
            EXPECT_EQ(error.File(), "zombies.json");
            EXPECT_EQ(error.Field(), c.field);
            EXPECT_EQ(std::string(error.what()), std::string("zombies.json: ") + c.field + ": " + c.problem);
        }
    }
}

TEST(ZombieConfig, MissingFileNamesTheFile) {
    // A name that the shipped folder does not hold, so Load fails before there is any text to
    // read.
    const auto file = app::ShippedDataDir() / "config" / "no-such-zombies.json";
    try {
        (void)config::ZombieConfig::Load(file);
        ADD_FAILURE() << "a missing file must fail";
    } catch (const engine::ConfigError& error) {
        // The message has the full path and no field part, since the fault is the file itself.
        EXPECT_EQ(std::string(error.what()), file.string() + ": file not found");
    }
}

TEST(ZombieConfig, ColoursAreChannelsOverTwoHundredFiftyFive) {
    Json document = ShippedJson();
    // Mixes upper and lower case digits, and both must be read: FF is 255, 80 is 128 and aa is
    // 170.
    document["_zombieSettings"][0]["aliveMaterial"] = "#FF80aa";
    const config::ZombieConfig config = ReadConfig(document);
    const config::ZombieSettings& settings = config.AllZombieSettings()[0];
    EXPECT_FLOAT_EQ(settings.aliveMaterial.r, 1.0F);
    // Tells division by 255 from division by 256: 128 / 255 is about 0.502, where 256 would give
    // exactly 0.5.
    EXPECT_FLOAT_EQ(settings.aliveMaterial.g, 128.0F / 255.0F);
    EXPECT_FLOAT_EQ(settings.aliveMaterial.b, 170.0F / 255.0F);
}

// Two entries for one pair or one wave: the first counts, and the author is warned.
TEST(ZombieConfig, FirstMatchWinsAndNoMatchIsNull) {
    Json document = ShippedJson();
    // A copy, not a reference: it is edited and then appended to the array it came from, and the
    // original at index 0 has to stay as it was.
    Json second = document["_zombieSettings"][0];
    // Both speeds are raised together. With minSpeed alone at 7 the bounds would be reversed and
    // the reader would refuse the file instead of warning. The 7 also marks the copy as different
    // from the first entry.
    second["minSpeed"] = 7;
    second["maxSpeed"] = 7;
    document["_zombieSettings"].push_back(second);
    // Replaces the shipped waves, so nothing but wave 4 is listed and the lookups of wave 5 below
    // must find nothing. Both types have ordinary settings, so the list passes the reader's check
    // and only the repeated number is left to report.
    document["_customWaveSettings"] = Json::array({
        {{"waveNumber", 4}, {"waveEvent", "UnlockAddZombieType"}, {"zombieType", "Acid"}},
        {{"waveNumber", 4}, {"waveEvent", "CustomWave"}, {"zombieType", "Fire"}},
    });
    tests::LogCapture log;
    const config::ZombieConfig config = ReadConfig(document);
    // The shipped entries fill indexes 0 to 9, so the appended copy is number 10. The warning
    // points at the later entry, the one that will not be used.
    EXPECT_NE(log.Text().find("_zombieSettings[10]: a second entry for Acid (boss false)"), std::string::npos)
        << log.Text();
    EXPECT_NE(log.Text().find("_customWaveSettings[1]: a second entry for wave 4"), std::string::npos)
        << log.Text();

    const config::ZombieSettings* acid = config.GetZombieSettings(ZombieType::Acid, false);
    ASSERT_NE(acid, nullptr);
    // Compares addresses, which proves that the first entry was chosen without relying on its
    // speeds, and that the lookup hands out the stored object.
    EXPECT_EQ(acid, &config.AllZombieSettings()[0]);
    EXPECT_EQ(config.GetZombieSettings(ZombieType::Unknown, false), nullptr);

    ASSERT_TRUE(config.IsCustomWave(4));
    // The first entry for the wave decides the event, so the CustomWave listed after it has no
    // effect.
    EXPECT_EQ(config.GetCustomWaveSettings(4)->waveEvent, config::ZombieWaveEvent::UnlockAddZombieType);
    EXPECT_FALSE(config.IsCustomWave(5));
    EXPECT_EQ(config.GetCustomWaveSettings(5), nullptr);
}

// Stands in for the random source and returns the same fraction on each call, so a drawn speed can
// be calculated beforehand.
class FixedRandom final : public engine::IRandom {
public:
    explicit FixedRandom(float fraction) : _fraction(fraction) {}
    // The whole-number draws ignore the fraction and return the lowest value; the speed test
    // compares only results that depend on the fraction.
    int Range(int /*n*/) override { return 0; }
    int Range(int min, int /*max*/) override { return min; }
    float Value() override { return _fraction; }
    // Goes from min to max in a straight line, and a fraction of 1 gives max itself. With bounds
    // 1.5 and 2.5 and a fraction of 0.5 it returns 1.5 + 1.0 * 0.5 = 2.0.
    float Range(float min, float max) override { return min + (max - min) * _fraction; }

private:
    float _fraction;
};

TEST(ZombieConfig, SpeedIsDrawnBetweenTheBounds) {
    // Filled in directly and not through the reader, so only the two speeds matter here.
    config::ZombieSettings settings;
    settings.minSpeed = 1.5F;
    settings.maxSpeed = 2.5F;
    FixedRandom low(0.0F);
    FixedRandom high(1.0F);
    FixedRandom middle(0.5F);
    EXPECT_FLOAT_EQ(settings.GetSpeed(low), 1.5F);
    EXPECT_FLOAT_EQ(settings.GetSpeed(high), 2.5F);
    EXPECT_FLOAT_EQ(settings.GetSpeed(middle), 2.0F);
    // With equal bounds the span is 0 and the fraction has no effect, so the result is compared
    // exactly and not within a tolerance.
    settings.maxSpeed = 1.5F;
    EXPECT_EQ(settings.GetSpeed(middle), 1.5F);
}

}  // namespace
}  // namespace gravetap::config
