// The defenders' milestones: the authored list first, then one every hundred levels; the shipped
// file loads and a list the walk cannot use is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/ShippedData.h"
#include "engine/config/ConfigError.h"
#include "engine/config/ConfigReader.h"
#include "game/progression/MacroUpgradeTable.h"
#include "tests/support/LogCapture.h"

namespace gravetap::progression {
namespace {

// Checks which milestone the table names next for a given level and which lists it refuses to
// take. The three tests fill the table in three ways: directly from a list, from the shipped
// configuration folder, and from JSON text held in memory. Each passes the settings made here,
// which supply the type and parameter of the milestones generated after the authored list; their
// levels come from the table itself.
config::MacroUpgradesSettings TripleEveryHundred() {
    config::MacroUpgradesSettings settings;
    settings.upgradeType = shared::UpgradeType::MultiProfit;
    settings.parameter = 3;
    return settings;
}

TEST(MacroUpgradeTable, NextMilestoneIsTheFirstAboveTheLevelThenEveryHundred) {
    const MacroUpgradeTable table({{shared::UpgradeType::MultiProfit, 2, 10},
                                   {shared::UpgradeType::MultiProfit, 2, 25},
                                   {shared::UpgradeType::SpeedUp, 4, 50}},
                                  TripleEveryHundred());
    struct Case {
        int level;
        shared::UpgradeType type;
        int parameter;
        int requiredLevel;
    };
    // The levels sit on both sides of each boundary: 9 still leads to 10, while 10 leads to 25, so
    // a milestone already reached is not offered again. Past the list the next full hundred
    // counts, not a hundred levels from the last entry: 50 leads to 100, 250 to 300, and 300
    // itself to 400.
    for (const Case& expected : {Case{1, shared::UpgradeType::MultiProfit, 2, 10}, Case{9, shared::UpgradeType::MultiProfit, 2, 10},
                                 Case{10, shared::UpgradeType::MultiProfit, 2, 25}, Case{24, shared::UpgradeType::MultiProfit, 2, 25},
                                 Case{25, shared::UpgradeType::SpeedUp, 4, 50}, Case{49, shared::UpgradeType::SpeedUp, 4, 50},
                                 Case{50, shared::UpgradeType::MultiProfit, 3, 100}, Case{99, shared::UpgradeType::MultiProfit, 3, 100},
                                 Case{100, shared::UpgradeType::MultiProfit, 3, 200}, Case{250, shared::UpgradeType::MultiProfit, 3, 300},
                                 Case{300, shared::UpgradeType::MultiProfit, 3, 400}}) {
        // The level is added to each message below, because the loop would otherwise not show
        // which row failed.
        const config::MacroUpgradeInfo next = table.GetNextMacroUpgrade(expected.level);
        EXPECT_EQ(next.upgradeType, expected.type) << expected.level;
        EXPECT_EQ(next.parameter, expected.parameter) << expected.level;
        EXPECT_EQ(next.requiredLevel, expected.requiredLevel) << expected.level;
    }
}

TEST(MacroUpgradeTable, ShippedMilestonesLoad) {
    // Has to exist before the load, so that a warning written while the shipped file is read ends
    // up in the captured text and fails the test.
    tests::LogCapture log(spdlog::level::warn);
    const MacroUpgradeTable table =
        MacroUpgradeTable::Load(app::ShippedDataDir() / "config", TripleEveryHundred());
    EXPECT_EQ(log.Text(), "");
    // An ASSERT, because calling back() on an empty list is undefined.
    ASSERT_FALSE(table.GetCharacterUpgrades().empty());
    EXPECT_LT(table.GetCharacterUpgrades().back().requiredLevel, 100)
        << "the authored list ends before the generated hundreds";
}

// Each text breaks one rule: a first milestone at level 1, a second one at the same level as the
// first, a parameter of 0, an unknown type, and a missing list. Where two entries clash, the later
// one is named, so the repeated 30 is reported at index 1.
TEST(MacroUpgradeTable, RefusesMilestonesTheWalkCannotUse) {
    struct Case {
        const char* text;
        const char* field;
    };
    for (const Case& refused : {
             Case{R"({"characterUpgrades": [{"upgradeType": "MultiProfit", "parameter": 2, "requiredLevel": 1}]})",
                  "characterUpgrades[0].requiredLevel"},
             Case{R"({"characterUpgrades": [{"upgradeType": "MultiProfit", "parameter": 2, "requiredLevel": 30},
                                             {"upgradeType": "SpeedUp", "parameter": 2, "requiredLevel": 30}]})",
                  "characterUpgrades[1].requiredLevel"},
             Case{R"({"characterUpgrades": [{"upgradeType": "MultiProfit", "parameter": 0, "requiredLevel": 10}]})",
                  "characterUpgrades[0].parameter"},
             Case{R"({"characterUpgrades": [{"upgradeType": "Faster", "parameter": 2, "requiredLevel": 10}]})",
                  "characterUpgrades[0].upgradeType"},
             Case{R"({"milestones": []})", "characterUpgrades"},
         }) {
        // Caught by hand rather than with EXPECT_THROW, because the file and field inside the
        // error are compared. An accepted text is recorded as a failure and the loop goes on to
        // the next case.
        try {
            (void)MacroUpgradeTable::Read(engine::ConfigReader::FromText(refused.text, "macroupgrades.json"),
                                          TripleEveryHundred());
            ADD_FAILURE() << "accepted " << refused.text;
        } catch (const engine::ConfigError& error) {
            // The name is the label given to FromText along with the text, so errors can name a
            // file although none was read.
            EXPECT_EQ(error.File(), "macroupgrades.json");
            EXPECT_EQ(error.Field(), refused.field) << error.what();
        }
    }
}

}  // namespace
}  // namespace gravetap::progression
