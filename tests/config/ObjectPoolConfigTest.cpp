// The shipped pools.json, and broken copies of it stopping the start with the file and the field.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/ShippedData.h"
#include "engine/config/ConfigError.h"
#include "engine/files/Files.h"
#include "game/config/ObjectPoolConfig.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace gravetap::config {
namespace {

using Json = nlohmann::json;

// ObjectPoolConfig::Load takes this folder and adds its own FileName, so the broken-file test can
// point it at another folder holding a file of the same name.
std::filesystem::path ShippedFolder() {
    return app::ShippedDataDir() / "config";
}

// Parses the file afresh on each call and returns it by value, so a test can damage its copy
// without the change reaching the next one.
Json ShippedPools() {
    return Json::parse(*engine::Files::ReadAll(ShippedFolder() / config::ObjectPoolConfig::FileName));
}

TEST(ObjectPoolConfig, ShippedFileLoadsEveryPoolWithoutWarnings) {
    // The capture has to exist before Load runs, since the warnings it must catch are written
    // while the file is read. With the level at warn, an empty text means that nothing at that
    // level was logged.
    const tests::LogCapture log(spdlog::level::warn);
    // The local does not hide the namespace of the same name: a name before :: is looked up among
    // namespaces and types only, so config::ObjectPoolConfig still resolves further down.
    const config::ObjectPoolConfig config = config::ObjectPoolConfig::Load(ShippedFolder());
    EXPECT_EQ("", log.Text());

    // Pinned to the exact number, unlike the two sizes below, which only have to be above 0. The
    // unknown-key test compares with the same 25, so a change in the file has to be made in both
    // places.
    EXPECT_EQ(25, config.zombieObject.count) << "the most zombies on the road at once";
    EXPECT_GT(config.animationObjectPoolInitialSize, 0);
    EXPECT_GT(config.zombieModelPoolInitialSize, 0);
    // Each table entry pairs a JSON name with a pointer to member, and config.*field.entry applies
    // that pointer to the loaded object. A pool added to the table is therefore checked here
    // without touching the test.
    for (const auto& field : config::ObjectPoolConfig::PoolObjectFields) {
        SCOPED_TRACE(std::string(field.name));
        EXPECT_FALSE((config.*field.entry).poolObject.empty());
    }
}

TEST(ObjectPoolConfig, BrokenFilesNameTheFileAndTheField) {
    // The field must match as a whole dotted path, while the problem need only occur somewhere in
    // the message.
    struct Case {
        const char* name;
        std::function<void(Json&)> breakIt;
        const char* field;
        const char* problem;
    };
    // The range is tried on both sides, with -1 and 10001. Two thousand million still fits a
    // 32-bit int, so it is the upper limit of 10000 that must stop it and not a failed conversion.
    const std::vector<Case> cases{
        {"missing pool entry", [](Json& j) { j.erase("zombieFireFX"); }, "zombieFireFX", "missing field"},
        {"missing count", [](Json& j) { j["MoleSpikes"].erase("count"); }, "MoleSpikes.count",
         "missing field"},
        {"count as text", [](Json& j) { j["fxMedal"]["count"] = "20"; }, "fxMedal.count",
         "expected an integer, found a string"},
        {"fractional count", [](Json& j) { j["handAcid"]["count"] = 2.5; }, "handAcid.count",
         "expected an integer, found a fractional number"},
        {"negative count", [](Json& j) { j["zombieObject"]["count"] = -1; }, "zombieObject.count",
         "must be between 0 and 10000, found -1"},
        {"pool too large to build", [](Json& j) { j["zombieObject"]["count"] = 2000000000; },
         "zombieObject.count", "must be between 0 and 10000, found 2000000000"},
        {"empty template", [](Json& j) { j["acidPuddle"]["poolObject"] = ""; }, "acidPuddle.poolObject",
         "a template name is required"},
        {"template as a number", [](Json& j) { j["oneRicochet"]["poolObject"] = 3; },
         "oneRicochet.poolObject", "expected a string, found an integer"},
        {"entry as a number", [](Json& j) { j["groupRicochet"] = 3; }, "groupRicochet",
         "expected an object, found an integer"},
        {"missing switch", [](Json& j) { j.erase("canGrow"); }, "canGrow", "missing field"},
        {"negative step pool", [](Json& j) { j["animationObjectPoolInitialSize"] = -5; },
         "animationObjectPoolInitialSize", "must be between 0 and 10000, found -5"},
        {"record pool too large to build", [](Json& j) { j["zombieModelPoolInitialSize"] = 10001; },
         "zombieModelPoolInitialSize", "must be between 0 and 10000, found 10001"},
        {"record pool as text", [](Json& j) { j["zombieModelPoolInitialSize"] = "50"; },
         "zombieModelPoolInitialSize", "expected an integer, found a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made inside the loop, so each case writes into a folder of its own and goes through Load
        // from disk, as a real start does.
        const tests::TempFolder folder;
        Json document = ShippedPools();
        c.breakIt(document);
        const auto file = folder.Path() / config::ObjectPoolConfig::FileName;
        engine::Files::WriteAtomically(file, document.dump(2));
        try {
            static_cast<void>(config::ObjectPoolConfig::Load(folder.Path()));
            // Records the failure and carries on, so one accepted file does not keep the remaining
            // cases from running.
            ADD_FAILURE() << "the broken file loaded";
        } catch (const engine::ConfigError& error) {
            // Load reports the full path that it built from the folder, not the bare file name.
            EXPECT_EQ(file.string(), error.File());
            EXPECT_EQ(c.field, error.Field());
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

TEST(ObjectPoolConfig, AnUnknownKeyIsReportedAndIgnored) {
    Json document = ShippedPools();
    // One letter more than the real key zombieObject, and 40 where the file has 25: if the stray
    // entry were taken for the real one, the count below would show it.
    document["zombieObjects"] = Json{{"poolObject", "ZombieController"}, {"count", 40}};
    const tests::LogCapture log(spdlog::level::warn);

    // Read works on text alone; the name passed beside it is what the warning has to mention.
    const config::ObjectPoolConfig config =
        config::ObjectPoolConfig::Read(engine::ConfigReader::FromText(document.dump(), "pools.json"));

    EXPECT_EQ(25, config.zombieObject.count);
    EXPECT_NE(log.Text().find("pools.json"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("zombieObjects"), std::string::npos) << log.Text();
}

}  // namespace
}  // namespace gravetap::config
