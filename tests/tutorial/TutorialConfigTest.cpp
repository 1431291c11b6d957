/*
 * Reads the shipped tutorial configuration and checks both that it is accepted and that damaged
 * copies of it are refused. Each check starts from the real JSON document, turns it back into text
 * and sends that through the configuration reader. The refusal test breaks one thing per case and
 * expects a ConfigError whose message contains the path of the offending field. A change to the
 * shipped step or wave lists can therefore shift the indexes these cases rely on.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/ShippedData.h"
#include "engine/config/ConfigError.h"
#include "engine/config/ConfigReader.h"
#include "engine/files/Files.h"
#include "game/tutorial/TutorialConfig.h"

namespace gravetap::tests {
namespace {

using shared::TutorialAction;

// Parses the file anew on each call, so the damage one case does never reaches the next.
nlohmann::json Shipped() {
    return nlohmann::json::parse(*engine::Files::ReadAll(app::ShippedDataDir() / "config" / "tutorial.json"));
}

tutorial::TutorialConfig Read(const nlohmann::json& document) {
    return tutorial::TutorialConfig::Read(engine::ConfigReader::FromText(document.dump(), "tutorial.json"));
}

TEST(TutorialConfigTest, TheShippedTutorialEndsWithCompleteAndSizesItsScriptedWaves) {
    const tutorial::TutorialConfig config = Read(Shipped());
    EXPECT_TRUE(config.enabled);
    // An assertion rather than an expectation, because front() and back() on an empty vector are
    // undefined.
    ASSERT_FALSE(config.steps.empty());
    EXPECT_EQ(config.steps.front().Action(), TutorialAction::Begining);
    EXPECT_EQ(config.steps.back().Action(), TutorialAction::Complete);
    EXPECT_EQ(config.WavesOffset(), 2);
    EXPECT_EQ(config.GetWave(TutorialAction::SecondWave).zombieCount, 5);
}

// Each of these lists would leave a new player on a step nothing can finish.
TEST(TutorialConfigTest, AListThatCouldStrandAPlayerIsRefusedNamingTheField) {
    struct Case {
        const char* name;
        void (*damage)(nlohmann::json&);
        const char* field;
    };
    // The indexes refer to the shipped lists. Erasing waves[0], for example, takes the size away
    // from the scripted wave at steps[1], so the error names the step and not the wave.
    const Case cases[] = {
        {"no Complete at the end", [](nlohmann::json& d) { d["steps"].erase(d["steps"].size() - 1); },
         "steps"},
        {"no steps", [](nlohmann::json& d) { d["steps"] = nlohmann::json::array(); }, "steps"},
        {"a scripted wave without its size", [](nlohmann::json& d) { d["waves"].erase(0); },
         "steps[1].action"},
        {"the shop's steps moved away", [](nlohmann::json& d) { d["steps"].erase(12); }, "steps[12]"},
        {"an unknown action", [](nlohmann::json& d) { d["steps"][3]["action"] = "Dance"; },
         "steps[3].action"},
        {"a wave of no zombies", [](nlohmann::json& d) { d["waves"][0]["zombieCount"] = 0; },
         "waves[0].zombieCount"},
        {"a negative wave health", [](nlohmann::json& d) { d["waves"][1]["waveHP"] = "-5"; },
         "waves[1].waveHP"},
    };
    for (const Case& each : cases) {
        nlohmann::json document = Shipped();
        each.damage(document);
        try {
            static_cast<void>(Read(document));
            // Reached only when Read didn't throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << each.name << " was accepted";
        } catch (const engine::ConfigError& error) {
            EXPECT_NE(std::string(error.what()).find(each.field), std::string::npos)
                << each.name << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace gravetap::tests
