// Every loader against damaged files: each save file of a real run and each configuration file,
// mutated one at a time from a fixed seed, then the whole game started on them, played for a moment
// and quit. A damaged save must cost no more than its own content (the game goes on, the file is
// kept aside); a damaged configuration must start or be refused with a ConfigError naming the file.
// Under the asan preset the same trials look for memory faults.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "app/ShippedData.h"
#include "app/audio/SilentAudio.h"
#include "app/session/GameSession.h"
#include "engine/config/ConfigError.h"
#include "engine/files/Files.h"
#include "engine/random/Random.h"
#include "engine/time/ManualClock.h"
#include "tests/app/HeadlessGame.h"
#include "tests/fuzz/JsonMutator.h"
#include "tests/fuzz/SaveCorpus.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace gravetap::tests {
namespace {

constexpr int TrialsPerFile = 24;
constexpr int FramesPerTrial = 30;

const std::vector<std::string> SaveFileNames = {
    "analytics.json",    "barricades.json", "characters.json", "display.json", "gamecontroller.json",
    "nightManager.json", "profile.json",    "puzzles.json",    "timers.json",
    "tutorial.json",     "upgrades.json",   "zombies.json",
};

const std::vector<std::string> ConfigFileNames = {
    "adnetwork.json",   "build.json",    "characters.json",    "defenders.json", "fonts.json",
    "fx.json",          "game.json",     "macroupgrades.json", "online.json",    "palette.json",   "pools.json",
    "projectiles.json", "puzzles.json",  "sound.json",         "sprites.json",   "upgrades.json",
    "tutorial.json",    "zombiefx.json", "zombies.json",
};

/// "profile.json" names its case "profile".
std::string CaseName(const ::testing::TestParamInfo<std::string>& file) {
    return file.param.substr(0, file.param.find('.'));
}

std::uint32_t SeedOf(const std::string& name, int trial) {
    std::uint32_t seed = 2166136261U;
    for (const char c : name) {
        seed = (seed ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    return seed + static_cast<std::uint32_t>(trial);
}

const SeedFile& Find(const std::vector<SeedFile>& files, const std::string& name) {
    for (const SeedFile& file : files) {
        if (file.name == name) {
            return file;
        }
    }
    throw std::runtime_error("no seed file " + name);
}

struct Damage {
    std::string text;
    std::string description;
};

/// Writes the files into `folder` (made here), `seed` among them damaged by the trial's mutation.
Damage WriteWithOneDamaged(const std::vector<SeedFile>& files, const SeedFile& seed, int trial,
                           const std::filesystem::path& folder) {
    JsonMutator mutator(SeedOf(seed.name, trial));
    Damage damage{mutator.Mutate(seed.text), {}};
    damage.description = fmt::format("trial {}: {}", trial, mutator.Description());
    std::filesystem::create_directories(folder);
    WriteSeedFiles(files, folder);
    engine::Files::WriteAtomically(folder / seed.name, damage.text);
    return damage;
}

/// Starts the game on the folders, plays a moment and quits (which writes what changed).
void PlayAMoment(const std::filesystem::path& dataDir, const std::filesystem::path& configDir, int trial) {
    engine::ManualClock clock{engine::DateTime::FromCalendar(2026, 1, 1, 1)};
    engine::Random random{static_cast<std::uint64_t>(trial)};
    app::SilentAudio audio;
    app::SessionOptions options = DefaultSessionOptions(dataDir);
    options.configDir = configDir;
    app::GameSession session(options, clock, random, audio);
    app::FrameClock frames{clock};
    for (int frame = 0; frame < FramesPerTrial; ++frame) {
        session.RunFrame(HeadlessGame::FrameSeconds);
        frames.Advance(HeadlessGame::FrameSeconds);
    }
    session.Quit();
}

/// Whether the folder still holds `text` under the file's own name or a copy set aside beside it.
bool HoldsText(const std::filesystem::path& folder, const std::string& name, const std::string& text) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with(name) &&
            engine::Files::ReadAll(entry.path()) == text) {
            return true;
        }
    }
    return false;
}

// Without this the refusals counted below could be refusals of the seeds themselves.
TEST(LoaderFuzz, TheRealRunWritesEverySaveFileKindAndTheGameLoadsThemAll) {
    std::set<std::string> written;
    for (const SeedFile& file : RealRunSaves()) {
        written.insert(file.name);
    }
    // A new kind of save file joins SaveFileNames, so that its loader is tried too.
    EXPECT_EQ(written, std::set<std::string>(SaveFileNames.begin(), SaveFileNames.end()));

    const TempFolder run;
    std::filesystem::create_directories(run.Path() / "data");
    WriteSeedFiles(RealRunSaves(), run.Path() / "data");
    const LogCapture log;
    PlayAMoment(run.Path(), app::ShippedDataDir() / "config", 0);
    EXPECT_EQ(log.Text().find("reading save file"), std::string::npos) << log.Text();
    EXPECT_EQ(log.Text().find("dropped"), std::string::npos) << log.Text();
}

class SaveFileFuzz : public ::testing::TestWithParam<std::string> {};

TEST_P(SaveFileFuzz, ADamagedSaveNeverStopsTheGameAndIsNeverLost) {
    const std::vector<SeedFile>& saves = RealRunSaves();
    const SeedFile& seed = Find(saves, GetParam());
    int refused = 0;
    int lost = 0;
    for (int trial = 0; trial < TrialsPerFile; ++trial) {
        const TempFolder run;
        const std::filesystem::path saveFolder = run.Path() / "data";
        const Damage damage = WriteWithOneDamaged(saves, seed, trial, saveFolder);
        SCOPED_TRACE(damage.description);
        const LogCapture log;

        EXPECT_NO_THROW(PlayAMoment(run.Path(), app::ShippedDataDir() / "config", trial));

        if (log.Text().find("reading save file " + (saveFolder / seed.name).string()) == std::string::npos) {
            continue;
        }
        ++refused;
        if (!HoldsText(saveFolder, seed.name, damage.text)) {
            ++lost;
            ADD_FAILURE() << "the refused file is gone";
        }
    }
    std::cout << fmt::format("{}: {} trials, {} refused, {} lost\n", seed.name, TrialsPerFile, refused, lost);
}

INSTANTIATE_TEST_SUITE_P(EverySave, SaveFileFuzz, ::testing::ValuesIn(SaveFileNames), CaseName);

class ConfigFileFuzz : public ::testing::TestWithParam<std::string> {};

TEST_P(ConfigFileFuzz, ADamagedConfigurationStartsOrIsRefusedByName) {
    const std::vector<SeedFile> shipped = ShippedConfigFiles();
    const SeedFile& seed = Find(shipped, GetParam());
    int refused = 0;
    for (int trial = 0; trial < TrialsPerFile; ++trial) {
        const TempFolder run;
        const std::filesystem::path config = run.Path() / "config";
        SCOPED_TRACE(WriteWithOneDamaged(shipped, seed, trial, config).description);
        const LogCapture log;

        try {
            PlayAMoment(run.Path(), config, trial);
        } catch (const engine::ConfigError& error) {
            ++refused;
            EXPECT_FALSE(error.File().empty()) << error.what();
        } catch (const std::exception& error) {
            ADD_FAILURE() << "refused without naming the file: " << error.what();
        }
    }
    std::cout << fmt::format("config {}: {} trials, {} refused\n", seed.name, TrialsPerFile, refused);
}

INSTANTIATE_TEST_SUITE_P(EveryConfiguration, ConfigFileFuzz, ::testing::ValuesIn(ConfigFileNames), CaseName);

TEST(LoaderFuzz, EveryShippedConfigurationFileIsTried) {
    std::set<std::string> shipped;
    for (const SeedFile& file : ShippedConfigFiles()) {
        shipped.insert(file.name);
    }
    EXPECT_EQ(shipped, std::set<std::string>(ConfigFileNames.begin(), ConfigFileNames.end()));
}

}  // namespace
}  // namespace gravetap::tests
