// The rolling backups of the save folder: eight kept, the oldest made removed first; one per hour
// of play and one at a start an hour after the newest; a clock set back never makes a new copy
// look old; a half-written copy never counts; a copy set aside as damaged is never copied; and
// a backup that cannot be written is logged and leaves the old ones as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/files/PersistentStorage.h"
#include "engine/loop/GameTime.h"
#include "engine/time/ManualClock.h"
#include "game/config/SaveSettings.h"
#include "game/save/SaveBackups.h"
#include "game/save/SaveFileSet.h"
#include "game/save/SaveManager.h"
#include "game/shared/Signals.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace gravetap::save {
namespace {

// Runs the backups against a real temporary folder and a clock that moves when a test tells it to.
// The fixture puts two of the three known save files in place and enables the save manager. Tests
// then call MakeBackup directly, or send frames through FrameStep to see when a backup falls due.
// Results are read back through List and Read or from the folder itself. Backup numbers give the
// order in which copies were made, while the clock supplies the time in their names.
class SaveBackupsTest : public ::testing::Test {
protected:
    SaveBackupsTest() {
        // Members are initialised before this body runs, so the folder is there to write into.
        // timers.json is left out on purpose: a known save file may be absent.
        std::filesystem::create_directories(Saves());
        Write("profile.json", R"({"gold":{"value":"100","modulo":0}})");
        Write("zombies.json", R"({"waveNumber":3})");
        saveManager.OnEnable();
    }

    [[nodiscard]] std::filesystem::path Saves() const { return folder.Path() / "data"; }
    [[nodiscard]] std::filesystem::path BackupsFolder() const { return folder.Path() / "backups"; }
    void Write(const std::string& name, const std::string& text) const {
        engine::Files::WriteAtomically(Saves() / name, text);
    }

    /// Frames of one second each, as many as `seconds`.
    void Play(int seconds) {
        engine::GameTime frame;
        frame.unscaledDeltaTime = 1.0F;
        for (int second = 0; second < seconds; ++second) {
            // The frame runs before the clock moves, so a backup made in the first frame carries
            // the time at which Play was called.
            backups.FrameStep(frame);
            clock.Advance(engine::TimeSpan::FromSeconds(1));
        }
    }

    // Keeps the order of List, which runs from the oldest made to the newest, so tests check order
    // and content in one comparison.
    [[nodiscard]] std::vector<std::uint64_t> Numbers() const {
        std::vector<std::uint64_t> numbers;
        for (const SaveBackup& backup : backups.List()) {
            numbers.push_back(backup.number);
        }
        return numbers;
    }

    // The members below build on one another: storage and saves take their paths from this folder,
    // and backups takes the storage, clock, save manager, saves and settings. The order of
    // declaration must therefore stay.
    tests::TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};
    engine::ManualClock clock{engine::DateTime::FromCalendar(2026, 3, 1, 12)};
    std::unique_ptr<shared::Signals> signals = shared::Signals::BindAllSignals();
    SaveManager saveManager{*signals, {}};
    config::SaveSettings settings;
    SaveFileSet saves{Saves(), folder.Path() / "restore-pending", {"profile.json", "zombies.json", "timers.json"}};
    SaveBackups backups{{.storage = storage, .clock = clock, .saveManager = saveManager, .saves = saves,
                         .settings = settings}};
};

TEST_F(SaveBackupsTest, ABackupCopiesEverySaveFileAndNothingElse) {
    // The name starts like a known save file, so matching on the beginning of the name would
    // wrongly copy it.
    Write("profile.json.damaged-20260301T110000Z", "{broken");
    Write("analytics-events.jsonl", "{}\n");
    // The link has a known name, so the name alone would let it in; it must be left out because it
    // is not a plain file.
    std::filesystem::create_directory_symlink(folder.Path(), Saves() / "timers.json");

    const std::optional<SaveBackup> backup = backups.MakeBackup();

    ASSERT_TRUE(backup.has_value());
    // Six digits of number, then the clock's time in UTC: the first copy, made at noon on 1 March
    // 2026.
    EXPECT_EQ(backup->folder.filename(), "000001-20260301T120000Z");
    EXPECT_EQ(backup->time, clock.UtcNow());
    EXPECT_EQ(backups.Read(*backup), saves.Read());
    // Lists the folder directly, so that an extra file shows up even if Read would pass over it.
    std::vector<std::string> copied;
    for (const auto& entry : std::filesystem::directory_iterator(backup->folder)) {
        copied.push_back(entry.path().filename().string());
    }
    std::ranges::sort(copied);
    EXPECT_EQ(copied, (std::vector<std::string>{"profile.json", "zombies.json"}))
        << "no copy set aside, no file of another kind, no link";
}

TEST_F(SaveBackupsTest, KeepsTheNewestEightAndRemovesTheOldestMadeFirst) {
    // Ten copies against a limit of eight: numbers 1 and 2 go, 3 to 10 stay.
    for (int copy = 0; copy < 10; ++copy) {
        ASSERT_TRUE(backups.MakeBackup().has_value());
        clock.Advance(engine::TimeSpan::FromMinutes(90));
    }
    EXPECT_EQ(Numbers(), (std::vector<std::uint64_t>{3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(SaveBackupsTest, AClockSetBackNeverMakesANewCopyLookOld) {
    for (int copy = 0; copy < 8; ++copy) {
        ASSERT_TRUE(backups.MakeBackup().has_value());
        clock.Advance(engine::TimeSpan::FromHours(2));
    }
    // Sorted by time, a copy from 2001 would be the oldest of nine and the first to be removed.
    // Sorted by number it is the newest, and number 1 goes.
    clock.Set(engine::DateTime::FromCalendar(2001, 1, 1));

    const std::optional<SaveBackup> backup = backups.MakeBackup();

    ASSERT_TRUE(backup.has_value());
    // The number continues from the highest one in the folder and does not depend on the clock.
    EXPECT_EQ(backup->number, 9U);
    EXPECT_EQ(Numbers(), (std::vector<std::uint64_t>{2, 3, 4, 5, 6, 7, 8, 9}))
        << "the copy made in 2001 by the clock is the newest; the oldest made went";
}

TEST_F(SaveBackupsTest, AHalfWrittenCopyOrAStrangerInTheFolderIsNeverListed) {
    ASSERT_TRUE(backups.MakeBackup().has_value());
    // What a crash half-way through a copy leaves, and things the game never made.
    std::filesystem::create_directories(BackupsFolder() / "000002-20260301T130000Z.tmp");
    // The shape of the name is right but there is no 30 February, so the date must be parsed and
    // not just matched by pattern.
    std::filesystem::create_directories(BackupsFolder() / "000003-20260230T130000Z");
    std::filesystem::create_directories(BackupsFolder() / "notes");
    // A perfectly formed name on a plain file: a backup has to be a folder.
    engine::Files::WriteAtomically(BackupsFolder() / "000004-20260301T130000Z", "a file, not a copy");

    EXPECT_EQ(Numbers(), (std::vector<std::uint64_t>{1}));
    const std::optional<SaveBackup> next = backups.MakeBackup();
    ASSERT_TRUE(next.has_value());
    // The next number is 2, so neither the unfinished 000002 nor the strangers numbered 3 and 4
    // took part in the count.
    EXPECT_EQ(next->number, 2U);
    EXPECT_FALSE(std::filesystem::exists(BackupsFolder() / "000002-20260301T130000Z.tmp"))
        << "what an interrupted copy left is cleared by the next one";
}

TEST_F(SaveBackupsTest, OnePerHourOfPlayAndOneAtAStartAnHourAfterTheNewest) {
    struct Case {
        const char* description;
        std::optional<engine::TimeSpan> newestAgo;  ///< none: no backup yet
        bool backsUpAtStart;
    };
    const Case cases[] = {
        {"first start", std::nullopt, true},
        {"newest ten minutes old", engine::TimeSpan::FromMinutes(10), false},
        {"newest an hour old", engine::TimeSpan::FromHours(1), true},
        {"newest from two hours ahead (clock set back)", -engine::TimeSpan::FromHours(2), true},
    };
    for (const Case& start : cases) {
        SCOPED_TRACE(start.description);
        std::filesystem::remove_all(BackupsFolder());
        const engine::DateTime now = clock.UtcNow();
        if (start.newestAgo) {
            // With the clock at 12:00, ten minutes ago gives a copy from 11:50, and minus two
            // hours gives one from 14:00, which lies in the future once the clock is back.
            clock.Set(now - *start.newestAgo);
            ASSERT_TRUE(backups.MakeBackup().has_value());
            // Restores the time, so that each case starts from the same moment.
            clock.Set(now);
        }
        const std::size_t before = backups.List().size();
        // A new object has counted no play yet and stands for a new start of the game. Its first
        // frame decides from the newest copy on disk.
        SaveBackups restarted{{.storage = storage, .clock = clock, .saveManager = saveManager, .saves = saves,
                               .settings = settings}};
        engine::GameTime frame;
        frame.unscaledDeltaTime = 1.0F;
        restarted.FrameStep(frame);
        // A copy from the future also leads to a new one; otherwise a clock set back by a year
        // would stop the backups at a start for that year.
        EXPECT_EQ(backups.List().size(), before + (start.backsUpAtStart ? 1 : 0));
    }

    std::filesystem::remove_all(BackupsFolder());
    // The fixture's own object has had no frame yet, so its first one makes the start's backup in
    // the emptied folder.
    Play(1);
    ASSERT_EQ(backups.List().size(), 1U);
    // 3540 seconds played since that backup, 60 short of the 3600 in an hour.
    Play(59 * 60);
    EXPECT_EQ(backups.List().size(), 1U) << "a minute short of an hour of play";
    saveManager.OnApplicationPause(true);
    // The clock moves on two hours here while the count of play stands still, so the hourly backup
    // follows frames played, not the time of day.
    Play(2 * 60 * 60);
    EXPECT_EQ(backups.List().size(), 1U) << "paused time is not play";
    saveManager.OnApplicationPause(false);
    // 3540 and 60 make the full hour, so the count went on from where the pause had stopped it.
    Play(60);
    EXPECT_EQ(backups.List().size(), 2U);
}

TEST_F(SaveBackupsTest, FramesBetweenTheSavesAndBackupsAllocateNothing) {
    SaveManager autosaving{*signals, {}, 30.0};
    autosaving.OnEnable();
    // Making a backup allocates, so the one due at the start has to be done before counting
    // begins.
    Play(1);  // the start's backup
    engine::GameTime frame;
    frame.unscaledDeltaTime = 1.0F / 60.0F;
    std::size_t allocations = 0;
    {
        const tests::AllocationCounter counter;
        // 600 frames of a sixtieth of a second are ten seconds, far short of the next hourly
        // backup.
        for (int index = 0; index < 600; ++index) {
            autosaving.FrameStep(frame);
            backups.FrameStep(frame);
        }
        // Read inside the block, before the assertion, whose own work should not be counted.
        allocations = counter.Count();
    }
    EXPECT_EQ(allocations, 0U);
}

TEST_F(SaveBackupsTest, ABackupThatCannotBeWrittenIsLoggedAndTheOldOnesStay) {
    ASSERT_TRUE(backups.MakeBackup().has_value());
    // Kept in memory to show later that the failed attempt did not touch the contents of the old
    // copy.
    const SaveFileSet::Files first = backups.Read(backups.List().front());
    // Past what the game reads as a save: the copy fails half-way, as on a full disk.
    std::filesystem::resize_file(Saves() / "profile.json", engine::Files::ReadLimit + 1);

    tests::LogCapture log;
    EXPECT_FALSE(backups.MakeBackup().has_value());

    EXPECT_NE(log.Text().find("backing up the saves"), std::string::npos) << log.Text();
    EXPECT_EQ(Numbers(), (std::vector<std::uint64_t>{1}));
    EXPECT_EQ(backups.Read(backups.List().front()), first);
    // Checks the folder itself, because List hides unfinished copies and would not reveal one left
    // behind.
    for (const auto& entry : std::filesystem::directory_iterator(BackupsFolder())) {
        EXPECT_EQ(entry.path().filename(), "000001-20260301T120000Z") << "no half-written copy left";
    }
}

}  // namespace
}  // namespace gravetap::save
