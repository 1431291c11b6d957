// Saving cut short by a kill: a child process saves the real profile and a large file over and over,
// and is killed with SIGKILL at seeded random moments. After every kill each save file must be
// whole, one of the versions the child wrote, and loading must clear the interrupted write's
// temporary without a word of damage.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>

#include "engine/files/Files.h"
#include "engine/files/PersistentStorage.h"
#include "game/bignum/InfInt.h"
#include "game/config/StartSettings.h"
#include "game/save/ProfileManager.h"
#include "game/save/SavableCollection.h"
#include "game/save/SaveJson.h"
#include "game/shared/Signals.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace gravetap::tests {
namespace {

constexpr int Kills = 40;
constexpr std::size_t BulkBytes = 64 * 1024;

/// A save a few pages long, so that a kill often lands inside its write; its padding follows its
/// generation, so a file mixing two versions is seen.
class BulkSave final : public save::SavableCollection {
public:
    static constexpr std::string_view FileName = "bulk.json";

    explicit BulkSave(const engine::PersistentStorage& storage) : SavableCollection(storage, FileName) {}

    static std::string Padding(int generation) {
        return std::string(BulkBytes, static_cast<char>('a' + generation % 26));
    }

    int generation = 0;
    std::string padding = Padding(0);

    void Next() {
        padding = Padding(++generation);
        SetDirty(false);
    }

protected:
    [[nodiscard]] nlohmann::json Serialize() const override {
        return {{"generation", generation}, {"padding", padding}};
    }
    void OnDeserialize(const nlohmann::json& saved) override {
        generation = save::SaveJson::ReadInt(saved, "generation");
        padding = save::SaveJson::ReadString(saved, "padding");
    }
};

config::StartSettings NoGold() {
    config::StartSettings settings;
    settings.gold = "0";
    settings.medals = "0";
    return settings;
}

/// The child's whole life: one more gold and one more generation, both saved, until it is killed.
/// After the first round it writes a byte to `ready`, so that the kill lands among the writes
/// rather than in the start, however slow the build.
[[noreturn]] void SaveForever(const std::filesystem::path& root, int ready) {
    const engine::PersistentStorage storage{root};
    const std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    save::ProfileManager profile(NoGold(), storage, *signals, nullptr, nullptr);
    BulkSave bulk(storage);
    profile.Initialize();
    bulk.Deserialize();
    for (bool first = true;; first = false) {
        profile.AddGold(bignum::InfInt(1));
        profile.TryDump();
        bulk.Next();
        bulk.TryDump();
        if (first) {
            const char byte = 1;
            static_cast<void>(::write(ready, &byte, 1));
        }
    }
}

bool HoldsTemporary(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".tmp-") != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(KillMidWrite, EverySaveIsTheOldOrTheNewOneWhereverTheKillLands) {
    const TempFolder folder;
    const engine::PersistentStorage storage{folder.Path()};
    std::mt19937 random(20270104U);
    int interrupted = 0;
    int damaged = 0;
    int lastGold = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        std::array<int, 2> ready{};
        ASSERT_EQ(::pipe(ready.data()), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            SaveForever(folder.Path(), ready[1]);
        }
        ::close(ready[1]);
        char byte = 0;
        const bool started = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        // Up to 5 ms into the writing: a few rounds of both files.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 5'000));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        ASSERT_TRUE(started) << "the child ended before its first save";
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        interrupted += HoldsTemporary(storage.Folder("data")) ? 1 : 0;

        const LogCapture log;
        const std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
        save::ProfileManager profile(NoGold(), storage, *signals, nullptr, nullptr);
        BulkSave bulk(storage);
        profile.Initialize();
        bulk.Deserialize();

        const bool whole = log.Text().find("reading save file") == std::string::npos &&
                           bulk.padding == BulkSave::Padding(bulk.generation);
        damaged += whole ? 0 : 1;
        EXPECT_TRUE(whole) << log.Text().substr(0, 2000);
        // The child adds one gold per round and starts from what the last run kept.
        const int gold = static_cast<int>(profile.Gold().ToInt64Saturated());
        EXPECT_GE(gold, lastGold);
        lastGold = gold;
        EXPECT_FALSE(HoldsTemporary(storage.Folder("data"))) << "loading removes what the kill left";
    }
    std::cout << fmt::format("{} kills, {} inside a write, {} damaged files, gold reached {}\n", Kills,
                             interrupted, damaged, lastGold);
    EXPECT_GT(interrupted, 0) << "no kill landed inside a write: the test proves nothing";
}

}  // namespace
}  // namespace gravetap::tests
