// The shipped game.json and build.json, broken copies of them, and the few accessors of the settings
// records (time units, cached kill times, identifier choice, the medal multiplier roll).
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/ShippedData.h"
#include "engine/config/ConfigError.h"
#include "engine/files/Files.h"
#include "engine/random/Random.h"
#include "game/bignum/InfInt.h"
#include "game/config/BuildConfig.h"
#include "game/config/GameConfig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace gravetap::config {
namespace {

using bignum::InfInt;
using engine::RuntimePlatform;
using Json = nlohmann::json;

// Loads the shipped settings, then damages copies of them one field at a time and compares the
// whole error text. The file-based tests write into a temporary folder and go through Load, while
// tests that need only changed values edit the parsed JSON and read it from memory. The rest call
// accessors on the resulting records: units of time, cached kill times, the choice of advertising
// identifiers and the random medal multiplier.
std::filesystem::path ShippedFolder() {
    return app::ShippedDataDir() / "config";
}

// Gives a new document on each call, free to be edited. The result of ReadAll is dereferenced
// directly, so the named file has to exist in the shipped folder.
Json ShippedJson(const char* fileName) {
    return Json::parse(*engine::Files::ReadAll(ShippedFolder() / fileName));
}

// Reads from memory, so no folder is needed. The name passed here is the one that warnings and
// errors start with.
config::GameConfig ReadGameConfig(const Json& document) {
    return config::GameConfig::Read(engine::ConfigReader::FromText(document.dump(), "game.json"));
}

TEST(GameConfig, ShippedFilesLoadWithoutWarnings) {
    // Starts before both loads, so one capture covers the warnings of either file.
    tests::LogCapture log;
    const config::GameConfig game = config::GameConfig::Load(ShippedFolder());
    const config::BuildConfig build = config::BuildConfig::Load(ShippedFolder());
    EXPECT_EQ(log.Text().find("warning"), std::string::npos) << log.Text();

    // The amounts are kept as text in the settings, so this checks that the shipped texts really
    // are whole numbers.
    EXPECT_TRUE(InfInt::TryParse(game.startSettings.gold).has_value());
    EXPECT_TRUE(InfInt::TryParse(game.nightSettings.firstNightMedals).has_value());
    EXPECT_FALSE(build.admobAds._androidDev.AppId.empty());
}

// Broken copies of the shipped files stop the start with the file, the field and the problem.
TEST(GameConfig, BrokenFilesNameTheFileAndTheField) {
    // One kind of damage: `breakIt` edits the parsed copy of `fileName`, and `field` and `problem`
    // are the two parts of the message expected after the file's path.
    struct Case {
        const char* name;
        const char* fileName;
        std::function<void(Json&)> breakIt;
        const char* field;
        const char* problem;
    };
    // Many range cases sit one step outside the limit, such as 10001 against 10000, so they also
    // pin down where the limit lies. The year's limit is 366 * 24 = 8784 hours, which makes 8785
    // the first value refused.
    const std::vector<Case> cases{
        {"missing field", "game.json", [](Json& j) { j["waveSettings"].erase("bossPeriod"); },
         "waveSettings.bossPeriod", "missing field"},
        {"missing record", "game.json", [](Json& j) { j.erase("offlineAndTimeTravel"); },
         "offlineAndTimeTravel", "missing field"},
        {"wrongly typed field", "game.json", [](Json& j) { j["waveSettings"]["bossPeriod"] = "10"; },
         "waveSettings.bossPeriod", "expected an integer, found a string"},
        {"fraction for an int", "game.json", [](Json& j) { j["tank"]["_duration"] = 2.5; }, "tank._duration",
         "expected an integer, found a fractional number"},
        {"unknown enumeration name", "game.json",
         [](Json& j) { j["macroUpgrades"]["upgradeType"] = "MultiProfitt"; }, "macroUpgrades.upgradeType",
         "unknown name \"MultiProfitt\""},
        {"network name in other case", "game.json",
         [](Json& j) { j["socialSetting"]["socialNetworkType"] = "facebook"; },
         "socialSetting.socialNetworkType", "unknown name \"facebook\""},
        {"non-decimal gold", "game.json", [](Json& j) { j["startSettings"]["gold"] = "12a"; },
         "startSettings.gold", "expected a whole decimal number, found \"12a\""},
        {"gold as a number", "game.json", [](Json& j) { j["startSettings"]["gold"] = 100; },
         "startSettings.gold", "expected a string, found an integer"},
        {"negative medals", "game.json", [](Json& j) { j["startSettings"]["medals"] = "-1"; },
         "startSettings.medals", "must not be negative, found \"-1\""},
        {"exponent in first night medals", "game.json",
         [](Json& j) { j["nightSettings"]["firstNightMedals"] = "1e5"; }, "nightSettings.firstNightMedals",
         "expected a whole decimal number, found \"1e5\""},
        {"zero boss period", "game.json", [](Json& j) { j["waveSettings"]["bossPeriod"] = 0; },
         "waveSettings.bossPeriod", "must be at least 1, found 0"},
        {"zero extra wave period", "game.json", [](Json& j) { j["waveSettings"]["extraWavePeriod"] = 0; },
         "waveSettings.extraWavePeriod", "must be at least 1, found 0"},
        {"no zombies", "game.json", [](Json& j) { j["waveSettings"]["startZombieCount"] = 0; },
         "waveSettings.startZombieCount", "must be between 1 and 10000, found 0"},
        {"a count step that would overflow", "game.json",
         [](Json& j) { j["waveSettings"]["zombieCountStep"] = 2147483647; }, "waveSettings.zombieCountStep",
         "must be between 0 and 10000, found 2147483647"},
        {"a start wave no save can hold", "game.json", [](Json& j) { j["waveSettings"]["startWave"] = 1000001; },
         "waveSettings.startWave", "must be between 0 and 1000000, found 1000001"},
        {"an offline jump past any wave", "game.json",
         [](Json& j) { j["offlineAndTimeTravel"]["maxWavesToPass"] = 2147483647; },
         "offlineAndTimeTravel.maxWavesToPass", "must be between 0 and 1000000, found 2147483647"},
        {"more zombies per wave than a save can hold", "game.json",
         [](Json& j) { j["waveSettings"]["maxZombieCount"] = 10001; }, "waveSettings.maxZombieCount",
         "must be between 1 and 10000, found 10001"},
        {"maximum below start count", "game.json",
         [](Json& j) {
             // Both values lie within their own range of 1 to 10000, so only the comparison
             // between the two fields can refuse them.
             j["waveSettings"]["startZombieCount"] = 10;
             j["waveSettings"]["maxZombieCount"] = 9;
         },
         "waveSettings.maxZombieCount", "must not be less than startZombieCount (10), found 9"},
        {"extra share above one", "game.json", [](Json& j) { j["waveSettings"]["extraZombiePercent"] = 20; },
         "waveSettings.extraZombiePercent", "must be between 0 and 1, found 20"},
        {"multiplier bounds reversed", "game.json",
         [](Json& j) {
             // Both numbers have exact binary forms, so the message can show them as 1.5 and 1.25
             // without rounding digits.
             j["nightSettings"]["randomMultiplierMin"] = 1.5;
             j["nightSettings"]["randomMultiplierMax"] = 1.25;
         },
         "nightSettings.randomMultiplierMax", "must not be less than randomMultiplierMin (1.5), found 1.25"},
        {"negative duration", "game.json", [](Json& j) { j["rockMusic"]["_duration"] = -1; },
         "rockMusic._duration", "must be at least 0, found -1"},
        {"zero tank divisor", "game.json", [](Json& j) { j["tank"]["tankDamageFactor"] = 0; },
         "tank.tankDamageFactor", "must be at least 1, found 0"},
        {"zero minimum kill time", "game.json",
         [](Json& j) { j["offlineAndTimeTravel"]["_minKillTimeInt"] = 0; },
         "offlineAndTimeTravel._minKillTimeInt", "must be at least 1, found 0"},
        {"no time away paid", "game.json", [](Json& j) { j["offlineAndTimeTravel"]["maxOfflineHours"] = 0; },
         "offlineAndTimeTravel.maxOfflineHours", "must be at least 1, found 0"},
        {"more than a year away paid", "game.json",
         [](Json& j) { j["offlineAndTimeTravel"]["maxOfflineHours"] = 8785; },
         "offlineAndTimeTravel.maxOfflineHours", "must be at most 8784 (a year), found 8785"},
        {"boolean as text", "build.json", [](Json& j) { j["isLiveBuild"] = "yes"; }, "isLiveBuild",
         "expected a boolean, found a string"},
        {"unknown analytics provider", "build.json",
         [](Json& j) { j["usingAnalytics"] = "Fabric, Firebase"; }, "usingAnalytics",
         "unknown name \"Fabric, Firebase\""},
        {"support address with a header of its own", "build.json",
         [](Json& j) { j["supportEmail"] = "a@b.example?cc=c@d.example"; }, "supportEmail",
         "expected one e-mail address (name@domain), found \"a@b.example?cc=c@d.example\""},
        {"support address without a domain", "build.json", [](Json& j) { j["supportEmail"] = "support@"; },
         "supportEmail", "expected one e-mail address (name@domain), found \"support@\""},
        {"missing identifier", "build.json", [](Json& j) { j["admobAds"]["_iosProd"].erase("AppId"); },
         "admobAds._iosProd.AppId", "missing field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a folder of its own, so the damage done by one case cannot reach the
        // next.
        tests::TempFolder folder;
        // The whole config folder is copied, so both loaders find their files and the one
        // rewritten below is the only difference from the shipped data.
        std::filesystem::copy(ShippedFolder(), folder.Path(), std::filesystem::copy_options::recursive);
        Json document = ShippedJson(c.fileName);
        c.breakIt(document);
        const auto file = folder.Path() / c.fileName;
        // Replaces the copy inside the temporary folder; the shipped file is only read.
        engine::Files::WriteAtomically(file, document.dump(2));
        // Both loaders run for each case, game.json first. A case that breaks build.json therefore
        // also needs the untouched game.json to load without an error.
        try {
            (void)config::GameConfig::Load(folder.Path());
            (void)config::BuildConfig::Load(folder.Path());
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "the broken file loaded";
        } catch (const engine::ConfigError& error) {
            EXPECT_EQ(error.File(), file.string());
            EXPECT_EQ(error.Field(), c.field);
            // The full text is file, field and problem joined by colons, so a zero tank divisor
            // ends in "game.json: tank.tankDamageFactor: must be at least 1, found 0".
            EXPECT_EQ(std::string(error.what()), file.string() + ": " + c.field + ": " + c.problem);
        }
    }
}

TEST(GameConfig, MissingOrUnparsableFilesNameTheFile) {
    // Starts empty and serves both cases. The lambdas below hold it by reference, so it must
    // outlive them.
    tests::TempFolder folder;
    struct Case {
        const char* fileName;
        std::function<void()> load;
    };
    const std::vector<Case> cases{
        {"game.json", [&] { (void)config::GameConfig::Load(folder.Path()); }},
        {"build.json", [&] { (void)config::BuildConfig::Load(folder.Path()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        const std::string file = (folder.Path() / c.fileName).string();
        // The first attempt runs before anything has been written under this name, so the loader
        // meets a missing file.
        try {
            c.load();
            ADD_FAILURE() << "a missing file must fail";
        } catch (const engine::ConfigError& error) {
            // There is no field to name here, so the message goes straight from the path to the
            // problem.
            EXPECT_EQ(std::string(error.what()), file + ": file not found");
        }

        // The text breaks off after a comma with the outer object still open, so it is a syntax
        // error and not merely a missing field.
        engine::Files::WriteAtomically(file, R"({"startSettings": {"gold": "1",})");
        try {
            c.load();
            ADD_FAILURE() << "a syntax error must fail";
        } catch (const engine::ConfigError& error) {
            EXPECT_EQ(error.File(), file);
            // Only the beginning is compared, because the rest of the message is the JSON parser's
            // own wording.
            EXPECT_TRUE(std::string(error.what()).starts_with(file + ": invalid JSON: parse error at line 1"))
                << error.what();
        }
    }
}

TEST(GameConfig, UnknownKeyIsWarnedAndTheRestStillLoads) {
    Json document = ShippedJson("game.json");
    // The misspelt key is added beside the real one, which stays in place. The file is therefore
    // complete, and the extra key is the only thing to report.
    document["waveSettings"]["bossPeriood"] = 12;
    tests::LogCapture log;
    const config::GameConfig config = ReadGameConfig(document);
    EXPECT_NE(log.Text().find("game.json: waveSettings.bossPeriood: unknown field, ignored"),
              std::string::npos)
        << log.Text();
    // Compared with the document's own value and not a fixed number, so the test holds when the
    // shipped period changes. The misspelt key's 12 must not have been taken for it.
    EXPECT_EQ(config.waveSettings.bossPeriod, document["waveSettings"]["bossPeriod"].get<int>());
}

// Every duration is stored as a bare number, and only its accessor gives it a unit. The same kind
// of field can differ between records: `_duration` means hours for the tank but minutes for the
// rock music.
TEST(GameConfig, DurationsUseTheirOwnUnits) {
    Json document = ShippedJson("game.json");
    document["nightSettings"]["activationLockTime"] = 3;
    document["tank"]["_duration"] = 5;
    document["rockMusic"]["_duration"] = 7;
    document["socialSetting"]["likesDuration"] = 2;
    // Given in seconds, and a fraction must survive the conversion: 0.25 s becomes 250 ms instead
    // of being cut to zero.
    document["fxSettings"]["handRicochetCooldown"] = 0.25;
    const config::GameConfig config = ReadGameConfig(document);

    EXPECT_EQ(config.nightSettings.GetLockTime(), engine::TimeSpan::FromHours(3));
    EXPECT_EQ(config.tank.Duration(), engine::TimeSpan::FromHours(5));
    EXPECT_EQ(config.rockMusic.Duration(), engine::TimeSpan::FromMinutes(7));
    EXPECT_EQ(config.socialSetting.GetLikesTime(), engine::TimeSpan::FromDays(2));
    EXPECT_EQ(config.fxSettings.HandRicochetCooldown(), engine::TimeSpan::FromMilliseconds(250));
}

TEST(GameConfig, KillTimesAreMadeOnceAndKeptAsTheSameObject) {
    Json document = ShippedJson("game.json");
    document["offlineAndTimeTravel"]["_minKillTimeInt"] = 30;
    document["offlineAndTimeTravel"]["_maxKillTimeInt"] = 600;
    const config::GameConfig config = ReadGameConfig(document);
    // A reference into `config`, so the addresses compared below belong to one and the same
    // settings record.
    const config::OfflineAndTimeTravelSettings& settings = config.offlineAndTimeTravel;

    const InfInt& minKill = settings.MinKillTime();
    // Compares addresses: a second call must return the object made by the first, so a reference
    // kept by a caller still refers to the current value.
    EXPECT_EQ(&settings.MinKillTime(), &minKill);
    EXPECT_EQ(minKill, InfInt(30));

    const InfInt& maxKill = settings.MaxKillTime();
    EXPECT_EQ(&settings.MaxKillTime(), &maxKill);
    EXPECT_EQ(maxKill, InfInt(600));
    // The two times are kept in separate objects, so asking for the maximum must not overwrite the
    // minimum that was handed out earlier.
    EXPECT_NE(&minKill, &maxKill);
}

TEST(GameConfig, IdentifierSetFollowsPlatformAndBuildKind) {
    const config::BuildConfig build = config::BuildConfig::Load(ShippedFolder());
    const config::AdmobAdsConfig& ads = build.admobAds;
    struct Case {
        RuntimePlatform platform;
        bool isLiveBuild;
        const config::AdmobAdsIdContainer* expected;
    };
    // The editor gets the Android test set even for a live build, and the desktop follows the
    // iPhone sets. Only Android and the iPhone have sets named after them.
    const std::vector<Case> cases{
        {RuntimePlatform::Editor, true, &ads._androidDev},
        {RuntimePlatform::Editor, false, &ads._androidDev},
        {RuntimePlatform::Android, true, &ads._androidProd},
        {RuntimePlatform::Android, false, &ads._androidDev},
        {RuntimePlatform::IPhone, true, &ads._iosProd},
        {RuntimePlatform::IPhone, false, &ads._iosDev},
        {RuntimePlatform::Desktop, true, &ads._iosProd},
        {RuntimePlatform::Desktop, false, &ads._iosDev},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.platform) + (c.isLiveBuild ? " live" : " test"));
        // Compares addresses, so the accessor must hand out the member itself and not an equal
        // copy.
        EXPECT_EQ(&ads.GetIdsContainer(c.isLiveBuild, c.platform), c.expected);
    }
    // The four shipped sets are distinct, so a wrong choice cannot hide behind equal texts.
    EXPECT_NE(ads._androidDev.AppId, ads._androidProd.AppId);
    // This and the line above separate the live set from the test set on each platform; the next
    // line separates the two platforms' test sets.
    EXPECT_NE(ads._iosDev.AppId, ads._iosProd.AppId);
    EXPECT_NE(ads._androidDev.AppId, ads._iosDev.AppId);
}

TEST(GameConfig, MedalMultiplierStaysWithinItsBounds) {
    // A fixed seed gives the same rolls on every run, so a failure can be repeated.
    engine::Random random{11};
    config::NightSettings fixed;
    // With equal bounds there is no room left to roll, so the result must be exactly 1.3 and not
    // merely close to it.
    fixed.randomMultiplierMin = fixed.randomMultiplierMax = 1.3F;
    config::NightSettings spread;
    spread.randomMultiplierMin = 0.5F;
    spread.randomMultiplierMax = 2.0F;
    bool sawDifferentValues = false;
    // The first roll is kept for comparison: a function that always returned one value between 0.5
    // and 2.0 would pass the range checks but never differ from this one.
    const float first = spread.GetRandomMultiplier(random);
    for (int i = 0; i < 200; ++i) {
        // Both records draw from the same generator, so their rolls are interleaved within one
        // sequence.
        EXPECT_EQ(fixed.GetRandomMultiplier(random), 1.3F);
        const float value = spread.GetRandomMultiplier(random);
        EXPECT_GE(value, 0.5F);
        EXPECT_LE(value, 2.0F);
        // Once a roll has differed, the flag stays set; one different value among the 200 is
        // enough.
        sawDifferentValues = sawDifferentValues || value != first;
    }
    EXPECT_TRUE(sawDifferentValues);
}

}  // namespace
}  // namespace gravetap::config
