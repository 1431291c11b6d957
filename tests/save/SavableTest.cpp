// The save mechanism shared by savable services and savable scene objects, run against both.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/files/PersistentStorage.h"
#include "game/save/Savable.h"
#include "tests/support/LogCapture.h"
#include "tests/save/SaveTestTypes.h"
#include "tests/support/TempFolder.h"

namespace gravetap::save {
namespace {

using tests::DamagedCopies;
using tests::TestSceneObject;
using tests::TestService;

// How each kind of savable comes into being and loads itself.
struct AsService {
    using Type = TestService;
    // The store and the file name go in at construction and nothing is loaded yet, so a test can
    // put a file in place between Create and Load.
    static std::unique_ptr<TestService> Create(const engine::PersistentStorage& storage) {
        return std::make_unique<TestService>(storage, "service.json");
    }
    // A service has no engine callbacks to hook into, so the test calls Deserialize itself where a
    // start of the game would.
    static void Load(TestService& savable) { savable.Deserialize(); }
};

// A scene object follows the engine's callback order: Awake belongs to creation and Start does the
// loading. Splitting them between Create and Load gives the tests the same gap for preparing files
// that a service has.
struct AsSceneObject {
    using Type = TestSceneObject;
    static std::unique_ptr<TestSceneObject> Create(const engine::PersistentStorage& storage) {
        auto savable = std::make_unique<TestSceneObject>(storage, "sceneObject.json");
        // Awake has to come before any other use, since tests call TryDump and SaveFilePath on
        // objects that were never given a Start.
        savable->Awake();
        return savable;
    }
    static void Load(TestSceneObject& savable) { savable.Start(); }
};

// Lowers the largest file this process may write, with the signal that would kill it ignored, so
// that a write fails part-way with EFBIG; both are restored afterwards.
class FileSizeLimit {
public:
    // The order matters: the old limit is read first so that it can be put back, and the signal is
    // ignored before the limit drops, because the default action of SIGXFSZ ends the process at
    // the first write past the limit.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_previous);
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = _previous;
        // Lowers the soft limit and keeps the hard one. An unprivileged process may raise its soft
        // limit again up to the hard limit, but could not undo a lowered hard limit.
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Not copyable: a second owner would restore the limit and the handler a second time, possibly
    // while the first still needs them lowered.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // Undoes the constructor in reverse. The limit goes up before the handler returns, so there is
    // no moment with a low limit and a deadly signal.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _previousHandler);
    }

private:
    rlimit _previous{};
    void (*_previousHandler)(int) = SIG_DFL;
};

// Kind supplies the savable's type and its Create and Load, so one test body runs against both
// kinds. Objects made within one test share the storage and the save file's name, which is how a
// second object sees what the first one wrote.
template <typename Kind>
class SavableTest : public ::testing::Test {
protected:
    std::unique_ptr<typename Kind::Type> Create() { return Kind::Create(storage); }

    // Stands in for a new run of the game: a fresh object with default state loads whatever file
    // is there. Objects made earlier in the test stay alive and keep their own state.
    std::unique_ptr<typename Kind::Type> Restart() {
        auto savable = Create();
        Kind::Load(*savable);
        return savable;
    }

    std::filesystem::path SavesFolder() const { return folder.Path() / "data"; }

    /// Every file in the saves folder, by name, to spot stray temporary files.
    std::vector<std::string> SavedFiles() const {
        // directory_iterator throws when the folder is missing, so a savable must have created it
        // first.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(SavesFolder())) {
            names.push_back(entry.path().filename().string());
        }
        // Directory order is unspecified; sorting lets tests compare the result with a fixed list.
        std::ranges::sort(names);
        return names;
    }

    // Declared before the storage, which is built from its path, and so destroyed after it.
    tests::TempFolder folder;
    engine::PersistentStorage storage{folder.Path()};
    tests::LogCapture log;
};

using SavableKinds = ::testing::Types<AsService, AsSceneObject>;
// Instantiates each test once per kind. The fixture is a dependent base class in those tests,
// which is why its members need `this->`.
TYPED_TEST_SUITE(SavableTest, SavableKinds);

TYPED_TEST(SavableTest, FirstStartCreatesTheSavesFolderReadsNothingAndKeepsTheDefaults) {
    // Makes sure the folder seen later comes from the savable, not from building the storage.
    ASSERT_FALSE(std::filesystem::exists(this->SavesFolder()));

    auto savable = this->Restart();

    EXPECT_TRUE(std::filesystem::is_directory(this->SavesFolder()));
    EXPECT_EQ(savable->SaveFilePath().parent_path().string(), this->SavesFolder().string());
    EXPECT_FALSE(savable->IsDirty());
    // 5 and "fresh" are what the test state holds before any load; later tests use these values to
    // recognise a member that was not applied.
    EXPECT_EQ(savable->state.count, 5);
    EXPECT_EQ(savable->state.name, "fresh");
    // Creating the folder must not leave a file in it: a load writes nothing.
    EXPECT_TRUE(this->SavedFiles().empty());
    // A missing save is the normal first start, so it is not logged as an error.
    EXPECT_EQ(this->log.Text(), "");
}

TYPED_TEST(SavableTest, TryDumpWritesOnceAfterEachChange) {
    auto savable = this->Create();
    savable->TryDump();
    EXPECT_FALSE(std::filesystem::exists(savable->SaveFilePath())) << "nothing changed, nothing written";

    // Change sets the count and marks the object dirty; the write waits for TryDump.
    savable->Change(8);
    EXPECT_TRUE(savable->IsDirty());
    savable->TryDump();
    EXPECT_FALSE(savable->IsDirty());
    ASSERT_TRUE(std::filesystem::exists(savable->SaveFilePath()));

    // Removing the file makes a second write visible: if TryDump ignored the flag, the file would
    // come back.
    std::filesystem::remove(savable->SaveFilePath());
    savable->TryDump();
    EXPECT_FALSE(std::filesystem::exists(savable->SaveFilePath()))
        << "the flag was cleared by the first write";
}

TYPED_TEST(SavableTest, ForcedSaveWritesAtOnce) {
    auto savable = this->Create();
    // Assigned directly, without Change, so nothing is marked dirty yet. The following
    // SetDirty(true) must both mark and write, with no TryDump in between.
    savable->state.count = 12;
    savable->SetDirty(true);

    ASSERT_TRUE(std::filesystem::exists(savable->SaveFilePath()));
    EXPECT_EQ(this->Restart()->state.count, 12);
}

TYPED_TEST(SavableTest, StateSurvivesARestart) {
    auto savable = this->Create();
    // Thirty digits do not fit in 64 bits, so the value survives only if it is saved as a big
    // number and not as a JSON integer.
    savable->state.amount.Set(bignum::InfInt("123456789012345678901234567890"));
    // Gives the amount a fractional part, which must be saved next to the whole part.
    savable->state.amount.Add(bignum::InfInt(37).DivideToPercents());
    savable->state.flag = false;
    savable->state.name = "Hedgehog";
    // One dirty mark is enough for the fields assigned above, since the whole state is written.
    // The negative count checks that the sign is kept.
    savable->Change(-3);
    savable->TryDump();

    // ReadAll gives an optional and parse throws on malformed text, so an unreadable save ends the
    // test here.
    const auto saved = nlohmann::json::parse(*engine::Files::ReadAll(savable->SaveFilePath()));
    EXPECT_TRUE(saved.is_object());

    auto restarted = this->Restart();
    EXPECT_EQ(restarted->state.count, -3);
    // DebugToString shows the fraction too; ToFullString would print the whole part and hide a
    // lost fraction.
    EXPECT_EQ(restarted->state.amount.DebugToString(), savable->state.amount.DebugToString());
    EXPECT_FALSE(restarted->state.flag);
    EXPECT_EQ(restarted->state.name, "Hedgehog");
    EXPECT_FALSE(restarted->IsDirty()) << "loading is not a change";
}

// What a file gives when it is loaded: the members in key order up to the first bad one.
struct LoadCase {
    const char* description;
    const char* fileText;
    // This and the next three fields are the state expected after the load, which mixes values
    // from the file with untouched defaults when the load stops early.
    int count;
    const char* amount;
    bool flag;
    const char* name;
    // True when the file was not used whole. The test then expects both an error in the log and
    // the file moved aside, so the two go together.
    bool logged;
};

// Text that does not parse changes nothing: `{"count": 3, "amou` leaves the count at 5. Text that
// parses is applied in the order count, amount, flag, name until one fails. With count 7, no
// amount and flag false, the count becomes 7, the missing amount stops the load, and flag and name
// keep true and "fresh". An absent plain member is no error and overwrites the default with zero,
// false or empty text.
TYPED_TEST(SavableTest, LoadingAppliesMembersUpToTheFirstErrorAndLogsIt) {
    const LoadCase cases[] = {
        {"damaged text", R"({"count": 3, "amou)", 5, "42", true, "fresh", true},
        {"empty file", "", 5, "42", true, "fresh", true},
        {"array at the top", "[1, 2]", 5, "42", true, "fresh", true},
        {"text at the top", R"("count")", 5, "42", true, "fresh", true},
        {"integer given as text", R"({"count": "7"})", 5, "42", true, "fresh", true},
        {"integer beyond 32 bits", R"({"count": 3000000000})", 5, "42", true, "fresh", true},
        {"fraction for an integer", R"({"count": 1.5})", 5, "42", true, "fresh", true},
        {"big number of the wrong shape", R"({"count": 7, "amount": "lots", "flag": false})", 7, "42", true,
         "fresh", true},
        {"big number missing", R"({"count": 7, "flag": false, "name": "x"})", 7, "42", true, "fresh", true},
        {"boolean given as number",
         R"({"count": 7, "amount": {"value": "9", "modulo": 0}, "flag": 1, "name": "x"})", 7, "9", true,
         "fresh", true},
        {"plain members absent read as zero, false, empty", R"({"amount": {"value": "9", "modulo": 0}})", 0,
         "9", false, "", false},
        {"null members read as absent",
         R"({"count": null, "amount": {"value": "9", "modulo": 0}, "flag": null,
          "name": null})",
         0, "9", false, "", false},
        {"unknown members are ignored",
         R"({"count": 1, "amount": {"value": "9", "modulo": 0}, "flag": true, "name": "x", "extra": [1]})", 1,
         "9", true, "x", false},
    };
    for (const LoadCase& loadCase : cases) {
        SCOPED_TRACE(loadCase.description);
        // Without this the errors of an earlier case would satisfy, or spoil, the log checks of
        // the next one.
        this->log.Clear();
        auto savable = this->Create();
        // Written after Create, when the path is known, and replacing what the case before may
        // have left under the same name.
        engine::Files::WriteAtomically(savable->SaveFilePath(), loadCase.fileText);

        TypeParam::Load(*savable);

        EXPECT_EQ(savable->state.count, loadCase.count);
        EXPECT_EQ(savable->state.amount.ToFullString(), loadCase.amount);
        EXPECT_EQ(savable->state.flag, loadCase.flag);
        EXPECT_EQ(savable->state.name, loadCase.name);
        // A file not used whole is kept aside for the player, so the next write cannot destroy it.
        EXPECT_EQ(std::filesystem::exists(savable->SaveFilePath()), !loadCase.logged);
        // Copies from earlier cases are still in the folder and the list runs from oldest to
        // newest, so back() is the one made by this load.
        if (loadCase.logged) {
            ASSERT_FALSE(DamagedCopies(savable->SaveFilePath()).empty());
            EXPECT_EQ(engine::Files::ReadAll(DamagedCopies(savable->SaveFilePath()).back()), loadCase.fileText);
        }
        const std::string logged = this->log.Text();
        if (loadCase.logged) {
            EXPECT_NE(logged.find("error"), std::string::npos) << logged;
            EXPECT_NE(logged.find(savable->SaveFilePath().string()), std::string::npos) << logged;
        } else {
            // Absent, null and unknown members are part of normal loading and must not fill the
            // log.
            EXPECT_EQ(logged, "");
        }
    }
}

TYPED_TEST(SavableTest, ADamagedFileIsMovedAsideAndTheNextWriteLeavesItWhole) {
    auto savable = this->Create();
    // Cut off inside the amount, as a half-written file would be, so it fails to parse as a whole.
    const std::string damaged = R"({"count": 77, "amount": {"value": "123456789", "mod)";
    engine::Files::WriteAtomically(savable->SaveFilePath(), damaged);

    TypeParam::Load(*savable);
    // This write goes to the original name. Had the load left the damaged file there, its 77 and
    // the long amount would be replaced for good.
    savable->Change(8);
    savable->TryDump();

    const std::vector<std::filesystem::path> copies = DamagedCopies(savable->SaveFilePath());
    ASSERT_EQ(copies.size(), 1U);
    EXPECT_EQ(engine::Files::ReadAll(copies[0]), damaged);
    const std::string name = copies[0].filename().string();
    // ".damaged-" is nine characters long, so the stamp starts nine past where it is found.
    const std::string stamp = name.substr(name.find(".damaged-") + 9);
    // A stamp such as 20260301T110000Z has eight date digits, a T at index 8, six time digits and
    // a closing Z: 16 characters.
    EXPECT_EQ(stamp.size(), 16U) << name;
    EXPECT_EQ(stamp[8], 'T') << name;
    EXPECT_EQ(stamp.back(), 'Z') << name;
    // The restart must find the new 8 under the normal name, not the 77 that was set aside.
    EXPECT_EQ(this->Restart()->state.count, 8);
    const std::string logged = this->log.Text();
    EXPECT_NE(logged.find("moved it aside to " + copies[0].string()), std::string::npos) << logged;
}

TYPED_TEST(SavableTest, OnlyTheNewestThreeDamagedCopiesAreKept) {
    // Each round writes text without its closing brace, so each load sets one file aside. The
    // rounds follow one another quickly, so copies must stay apart and in order even within one
    // second.
    for (int round = 0; round < 5; ++round) {
        auto savable = this->Create();
        engine::Files::WriteAtomically(savable->SaveFilePath(), "{\"count\": " + std::to_string(round));
        TypeParam::Load(*savable);
    }

    const std::vector<std::filesystem::path> copies = DamagedCopies(this->Create()->SaveFilePath());
    ASSERT_EQ(copies.size(), 3U);
    for (std::size_t index = 0; index < copies.size(); ++index) {
        // Rounds 0 to 4 made five copies and the three newest stay, so index 0 holds round 2 and
        // index 2 holds round 4.
        EXPECT_EQ(engine::Files::ReadAll(copies[index]), "{\"count\": " + std::to_string(index + 2));
    }
}

TYPED_TEST(SavableTest, LoadingRemovesTemporariesLeftByAnInterruptedWrite) {
    auto savable = this->Create();
    savable->Change(4);
    savable->TryDump();
    // The temporary of a writer that is gone (no process has so high a number), and a live one's.
    std::filesystem::path leftover = savable->SaveFilePath();
    // A temporary's name carries the process number of its writer, which is how the load tells an
    // abandoned file from one still being written.
    leftover += ".tmp-999999999-0";
    std::filesystem::path live = savable->SaveFilePath();
    // The test's own process is certainly running, so this file must be left alone; deleting it
    // would break a write in progress.
    live += ".tmp-" + std::to_string(::getpid()) + "-0";
    engine::Files::WriteAtomically(leftover, R"({"count": 99)");
    engine::Files::WriteAtomically(live, R"({"count": 98)");

    TypeParam::Load(*savable);

    // The two temporaries hold 99 and 98, so 4 shows that the state came from the real save.
    EXPECT_EQ(savable->state.count, 4);
    EXPECT_FALSE(std::filesystem::exists(leftover));
    EXPECT_TRUE(std::filesystem::exists(live));
    EXPECT_NE(this->log.Text().find("removed " + leftover.string()), std::string::npos) << this->log.Text();
}

// Neither blocks the loading: a FIFO stays where it is and is never written over, an oversized
// file is a damaged plain file and moves aside.
TYPED_TEST(SavableTest, AFifoOrAnOversizedFileIsRefusedWithoutBlocking) {
    {
        auto savable = this->Create();
        // Opening a FIFO for reading normally waits until a writer opens it. With no writer here,
        // a careless load would hang the test.
        ASSERT_EQ(::mkfifo(savable->SaveFilePath().c_str(), 0600), 0);

        TypeParam::Load(*savable);
        savable->Change(3);
        savable->TryDump();
        // Tries the forced write as well as TryDump, since both must refuse to replace the FIFO.
        savable->SetDirty(true);

        EXPECT_EQ(savable->state.count, 3);
        EXPECT_TRUE(std::filesystem::is_fifo(savable->SaveFilePath()));
        EXPECT_TRUE(DamagedCopies(savable->SaveFilePath()).empty());
        EXPECT_NE(this->log.Text().find("not written over"), std::string::npos) << this->log.Text();
        // Both blocks use the same path, so the FIFO must go before the second one can put a plain
        // file there.
        std::filesystem::remove(savable->SaveFilePath());
    }
    {
        this->log.Clear();
        auto savable = this->Create();
        engine::Files::WriteAtomically(savable->SaveFilePath(), R"({"count": 6})");
        // Extends the file with zero bytes to one past ReadLimit. The text at its start is a valid
        // save, so the size is what gets it refused.
        std::filesystem::resize_file(savable->SaveFilePath(), engine::Files::ReadLimit + 1);

        TypeParam::Load(*savable);
        savable->Change(9);
        savable->TryDump();

        EXPECT_EQ(this->Restart()->state.count, 9);
        const std::vector<std::filesystem::path> copies = DamagedCopies(savable->SaveFilePath());
        ASSERT_EQ(copies.size(), 1U);
        // The copy keeps its full size, which shows that the file was moved as it was and not cut
        // to the limit.
        EXPECT_EQ(std::filesystem::file_size(copies[0]), engine::Files::ReadLimit + 1);
        EXPECT_NE(this->log.Text().find(savable->SaveFilePath().string()), std::string::npos)
            << this->log.Text();
    }
}

TYPED_TEST(SavableTest, AFileThatCannotBeReadIsLoggedAndLeavesTheDefaults) {
    auto savable = this->Create();
    // A folder under the save's name exists but cannot be read as a file, which is a different
    // case from a missing save.
    std::filesystem::create_directories(savable->SaveFilePath());

    TypeParam::Load(*savable);

    EXPECT_EQ(savable->state.count, 5);
    EXPECT_NE(this->log.Text().find(savable->SaveFilePath().string()), std::string::npos) << this->log.Text();
}

// A write that fails keeps the previous save whole, leaves no temporary file and is only logged.
TYPED_TEST(SavableTest, AFailedWriteKeepsThePreviousSaveAndIsLogged) {
    struct WriteCase {
        const char* description;
        // A plain function pointer, which works because the lambdas capture nothing. The limit is
        // handed out through the pointer so that it stays in force after the call, during the
        // write.
        void (*breakWriting)(typename TypeParam::Type& savable, std::unique_ptr<FileSizeLimit>& limit);
    };
    const WriteCase cases[] = {
        {"the disk fills part-way",
         [](typename TypeParam::Type& savable, std::unique_ptr<FileSizeLimit>& limit) {
             // 256 KiB of name against a limit of 4096 bytes: the write starts and then fails
             // part-way.
             savable.state.name.assign(256 * 1024, 'z');
             limit = std::make_unique<FileSizeLimit>(4096);
         }},
        {"the state cannot be serialised",
         [](typename TypeParam::Type& savable, std::unique_ptr<FileSizeLimit>&) {
             savable.state.failToSerialize = true;
         }},
    };
    for (const WriteCase& writeCase : cases) {
        SCOPED_TRACE(writeCase.description);
        this->log.Clear();
        auto savable = this->Create();
        savable->Change(1);
        savable->TryDump();
        // The exact bytes of a good save with count 1, against which the file is compared after
        // the failure.
        const std::optional<std::string> previous = engine::Files::ReadAll(savable->SaveFilePath());
        ASSERT_TRUE(previous.has_value());

        // Marks the object dirty, so that the next TryDump really attempts a write.
        savable->Change(2);
        std::unique_ptr<FileSizeLimit> limit;
        writeCase.breakWriting(*savable, limit);
        savable->TryDump();
        // Lifts the limit before the checks, so that it affects the one write under test and
        // nothing after it. In the other case there is no limit and this does nothing.
        limit.reset();

        EXPECT_EQ(engine::Files::ReadAll(savable->SaveFilePath()), previous);
        // The save is the sole file in the folder, so the failed write removed its own temporary.
        EXPECT_EQ(this->SavedFiles(), std::vector<std::string>{savable->SaveFilePath().filename().string()});
        EXPECT_NE(this->log.Text().find(savable->SaveFilePath().string()), std::string::npos)
            << this->log.Text();
        // The flag is cleared although the write failed. A lasting fault is therefore not retried
        // and logged on each TryDump, and the new state stays in memory until another change.
        EXPECT_FALSE(savable->IsDirty()) << "written again only after the next change";
        std::filesystem::remove(savable->SaveFilePath());
    }
}

// An exception escaping from either kind of write would fail the test, so both calls also check
// that errors stop inside the savable.
TYPED_TEST(SavableTest, AWriteOntoAFolderIsLoggedNotThrown) {
    auto savable = this->Create();
    std::filesystem::create_directories(savable->SaveFilePath());
    savable->Change(3);

    savable->TryDump();
    savable->SetDirty(true);

    EXPECT_TRUE(std::filesystem::is_directory(savable->SaveFilePath()));
    EXPECT_NE(this->log.Text().find(savable->SaveFilePath().string()), std::string::npos) << this->log.Text();
}

}  // namespace
}  // namespace gravetap::save
