// The collection's grade table and puzzle events: the shipped file loads with what the arsenal and
// the waves need, and a table the collection cannot run with is refused naming the file and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "app/ShippedData.h"
#include "engine/config/ConfigError.h"
#include "engine/config/ConfigReader.h"
#include "game/config/CharacterConfigAsset.h"
#include "game/config/PuzzleConfigAsset.h"
#include "tests/support/LogCapture.h"

namespace gravetap::config {
namespace {

using nlohmann::json;

// Only a label: FromText opens nothing under this name, but a refusal has to give it back as the
// file at fault.
const char* const ShownName = "data/config/puzzles.json";

std::filesystem::path ShippedFolder() {
    return app::ShippedDataDir() / "config";
}

// Loaded on the first call and kept for the rest of the run, because both Load and Read of the
// puzzles take the characters as their second argument. It is handed out as const, so no test can
// change what another one sees.
const CharacterConfigAsset& Characters() {
    static const CharacterConfigAsset characters = CharacterConfigAsset::Load(ShippedFolder());
    return characters;
}

// Parsed again for each caller, which is then free to edit the result.
json ShippedDocument() {
    std::ifstream file(ShippedFolder() / PuzzleConfigAsset::FileName);
    return json::parse(file);
}

TEST(PuzzleConfigAsset, ShippedFileHasEveryGradeAndTheEventsTheWavesNeed) {
    tests::LogCapture log(spdlog::level::warn);
    const PuzzleConfigAsset asset = PuzzleConfigAsset::Load(ShippedFolder(), Characters());
    EXPECT_EQ(log.Text(), "") << "no unknown keys";

    std::set<int> gridSizes;
    // Starting at 1 makes the first grade reach at least 1. The walk follows the order of the
    // enumeration's table, so the comparison below relies on the grades being listed there from
    // weakest to strongest.
    int previousMultiplier = 1;
    for (const auto& entry : engine::EnumTraits<shared::PuzzleLevel>::Entries) {
        const std::optional<PuzzleLevelData> level = asset.GetData(entry.value);
        // Ends the test on a missing grade, because the optional is dereferenced on the next line.
        ASSERT_TRUE(level) << entry.name;
        gridSizes.insert(level->partsCountToOpen);
        EXPECT_GE(level->damageMultiplier, previousMultiplier)
            << entry.name << ": a higher grade is never weaker";
        previousMultiplier = level->damageMultiplier;
    }
    // The set folds equal counts together: several grades may share a grid, but no size outside
    // these three may occur and none may be absent.
    EXPECT_EQ(gridSizes, (std::set{4, 9, 16})) << "the arsenal's grids";
    // A table with 1 for every grade would pass the loop above; this asks that Bronze really adds
    // damage.
    EXPECT_GT(asset.GetData(shared::PuzzleLevel::Bronze)->damageMultiplier, 1);

    // The lookup goes by exact wave number: an event at 15 must not answer for 14.
    ASSERT_NE(asset.GetPuzzleEvent(15), nullptr);
    EXPECT_EQ(asset.GetPuzzleEvent(14), nullptr);
    // Equipment comes only from events, so every piece of it must be granted by one.
    std::set<std::string> granted;
    for (const PuzzleEvent& event : asset.PuzzleEvents()) {
        granted.insert(event.id);
    }
    for (const CharacterData& row : Characters().GetAllCharactersConfigData()) {
        // A row lists the puzzles of its weapons first and those of its equipment after them, so
        // the walk begins at the number of weapons. With 3 weapons and 5 ids, indexes 3 and 4 are
        // checked; with no ids beyond the weapons the loop does not run.
        for (std::size_t i = row.weaponsConfig.GetData().size(); i < row.puzzleIds.size(); ++i) {
            EXPECT_TRUE(granted.contains(row.puzzleIds[i])) << row.puzzleIds[i];
        }
    }
}

TEST(PuzzleConfigAsset, LookupsTakeTheFirstEntryAndTheEditingHelpersWork) {
    PuzzleConfigAsset asset;
    EXPECT_FALSE(asset.GetData(shared::PuzzleLevel::Gold));
    asset.AddPuzzleLevel({shared::PuzzleLevel::Gold, 9, 5});
    // A second Gold is accepted when added in code, whereas a file with the same grade twice is
    // refused. The lookup must return the 9 parts added first, not these 4.
    asset.AddPuzzleLevel({shared::PuzzleLevel::Gold, 4, 2});
    EXPECT_EQ(asset.GetData(shared::PuzzleLevel::Gold)->partsCountToOpen, 9);
    asset.AddPuzzleEvent({30, "PandaHelmet", 3});
    asset.AddPuzzleEvent({30, "PandaVest", 4});
    ASSERT_NE(asset.GetPuzzleEvent(30), nullptr);
    EXPECT_EQ(asset.GetPuzzleEvent(30)->id, "PandaHelmet");
    // Grades and events are cleared by separate calls, and both lookups must then find nothing
    // again.
    asset.ClearPuzzleLevels();
    asset.ClearEvents();
    EXPECT_FALSE(asset.GetData(shared::PuzzleLevel::Gold));
    EXPECT_EQ(asset.GetPuzzleEvent(30), nullptr);
}

// The name becomes part of a test name, so it may hold only letters, digits and underscores. The
// field is the full path with its list index.
struct RefusedCase {
    const char* name;
    std::function<void(json&)> change;
    const char* field;
};

class PuzzleConfigAssetRefuses : public ::testing::TestWithParam<RefusedCase> {};

// One change is made to the shipped table and the reader must name the entry that breaks the rule,
// which is not always the one edited. Turning Silver at index 3 into a second Gold is reported at
// index 4, where Gold comes up again. With Silver erased no row is at fault, so the list itself is
// named.
TEST_P(PuzzleConfigAssetRefuses, NamingFileAndField) {
    json document = ShippedDocument();
    GetParam().change(document);
    try {
        (void)PuzzleConfigAsset::Read(engine::ConfigReader::FromText(document.dump(), ShownName),
                                      Characters());
        FAIL() << "accepted";
    } catch (const engine::ConfigError& error) {
        EXPECT_EQ(error.File(), ShownName);
        EXPECT_EQ(error.Field(), GetParam().field) << error.what();
    }
}

// Levels of the shipped file: 0 Blocked, 1 Simple, 2 Bronze, 3 Silver, 4 Gold, 5 Diamond.
INSTANTIATE_TEST_SUITE_P(
    Table, PuzzleConfigAssetRefuses,
    ::testing::Values(
        RefusedCase{"MissingGrade", [](json& d) { d["puzzleLevels"].erase(3); }, "puzzleLevels"},
        RefusedCase{"GradeTwice", [](json& d) { d["puzzleLevels"][3]["level"] = "Gold"; },
                    "puzzleLevels[4].level"},
        RefusedCase{"UnknownGrade", [](json& d) { d["puzzleLevels"][3]["level"] = "Platinum"; },
                    "puzzleLevels[3].level"},
        RefusedCase{"NoParts", [](json& d) { d["puzzleLevels"][1]["partsCountToOpen"] = 0; },
                    "puzzleLevels[1].partsCountToOpen"},
        RefusedCase{"MorePartsThanTheLargestGrid",
                    [](json& d) { d["puzzleLevels"][5]["partsCountToOpen"] = 17; },
                    "puzzleLevels[5].partsCountToOpen"},
        RefusedCase{"MultiplierBelowOne", [](json& d) { d["puzzleLevels"][2]["damageMultiplier"] = 0; },
                    "puzzleLevels[2].damageMultiplier"},
        RefusedCase{"MissingMultiplier", [](json& d) { d["puzzleLevels"][2].erase("damageMultiplier"); },
                    "puzzleLevels[2].damageMultiplier"},
        RefusedCase{"UnknownItem", [](json& d) { d["puzzleEvents"][0]["id"] = "TankCannon"; },
                    "puzzleEvents[0].id"},
        RefusedCase{"NoParts", [](json& d) { d["puzzleEvents"][0]["count"] = 0; }, "puzzleEvents[0].count"},
        RefusedCase{"WaveZero", [](json& d) { d["puzzleEvents"][1]["waveNumber"] = 0; },
                    "puzzleEvents[1].waveNumber"},
        RefusedCase{"NegativeWave", [](json& d) { d["puzzleEvents"][1]["waveNumber"] = -15; },
                    "puzzleEvents[1].waveNumber"},
        RefusedCase{"SecondEventOfAWave", [](json& d) { d["puzzleEvents"][1]["waveNumber"] = 15; },
                    "puzzleEvents[1].waveNumber"},
        RefusedCase{"NoEventList", [](json& d) { d.erase("puzzleEvents"); }, "puzzleEvents"}),
    [](const ::testing::TestParamInfo<RefusedCase>& param) {
        // The index keeps the names unique, as GoogleTest requires: two cases are called NoParts
        // and become NoParts3 and NoParts8.
        return std::string(param.param.name) + std::to_string(param.index);
    });

}  // namespace
}  // namespace gravetap::config
