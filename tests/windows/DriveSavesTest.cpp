// The saves window in the whole headless game, reached by clicking widget paths as a finger
// would: an export imports back to the same save file for file; every bad text is refused with
// its reason and leaves the save byte for byte as it was; a restore asks first, backs up the
// current save, puts the backup in place and the next start plays it.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "app/drive/DriveSession.h"
#include "app/session/GameSession.h"
#include "engine/files/Files.h"
#include "engine/localisation/Localisation.h"
#include "engine/platform/MemoryClipboard.h"
#include "game/save/ProfileManager.h"
#include "game/save/SaveBackups.h"
#include "game/save/SaveFileSet.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveTransfer.h"
#include "tests/app/FakeScreenshotWriter.h"
#include "tests/app/HeadlessGame.h"
#include "tests/save/SignedSaveText.h"
#include "tests/support/TempFolder.h"

namespace gravetap::windows {
namespace {

using json = nlohmann::ordered_json;

// The tests add widget names to this prefix. It is a plain C string, so they wrap it in
// std::string before joining, as two C strings cannot be added.
constexpr const char* Saves = "WindowsCanvas/SavesWindow/Panel/";

// Holds one game and the drive session that commands it, both replaceable. The folder, clock,
// random source, audio and clipboard belong to the fixture and outlive a Restart(), so the second
// game starts on the files the first one left behind.
class DriveSavesTest : public ::testing::Test {
protected:
    DriveSavesTest() { Start(); }
    ~DriveSavesTest() override { Stop(); }

    void Start() {
        app::SessionOptions options = tests::DefaultSessionOptions(folder.Path());
        // The game and the drive session get the same clipboard object. A text placed by the
        // clipboard command is therefore the one the import button reads, and an export can be
        // picked up directly by the test.
        options.clipboard = &clipboard;
        session = std::make_unique<app::GameSession>(options, clock, random, audio);
        drive = std::make_unique<app::DriveSession>(*session, clock, screenshots, &clipboard);
        Advance(2.0);  // past the loading screen
    }
    void Stop() {
        // The quit goes through the game's own ending, with whatever it writes then, before
        // anything is destroyed. The null check lets this run when no drive session exists.
        if (drive != nullptr) {
            (void)Send({{"cmd", "quit"}});
        }
        // The drive session was built on a reference to the game session, so it has to go first.
        drive.reset();
        session.reset();
    }
    void Restart() {
        Stop();
        Start();
    }

    json Send(const json& command) { return drive->Handle(command.dump()); }
    // A failed ASSERT leaves only this helper, not the test that called it; the test is marked as
    // failed but runs on.
    void Advance(double seconds) { ASSERT_EQ(Send({{"cmd", "advance"}, {"seconds", seconds}})["ok"], true); }

    /// Clicks, then runs the frame that hears it and a little more for the windows' animations.
    void Click(const std::string& path, double seconds = 0.5) {
        // The reply is kept so that a refused click prints the whole answer, and a refused click
        // returns before any time is advanced.
        const json reply = Send({{"cmd", "click"}, {"path", path}});
        ASSERT_EQ(reply["ok"], true) << reply.dump();
        Advance(seconds);
    }
    // Goes through the preferences as a player has to. The last check wants the saves window to be
    // the only one listed, so the preferences must have given way to it.
    void OpenSavesWindow() {
        Click("PreferencesCanvas/PreferencesButton");
        Click("WindowsCanvas/PreferencesWindow/Panel/SavesButton");
        ASSERT_EQ(Send({{"cmd", "state"}, {"parts", {"windows"}}})["windows"], json::array({"SavesWindow"}));
    }
    json SavesState() { return Send({{"cmd", "state"}, {"parts", {"saves"}}})["saves"]; }

    [[nodiscard]] const save::SaveFileSet& Files() const { return session->Game().GetSaveFileSet(); }
    /// The save on disk after writing what the game holds.
    save::SaveFileSet::Files SavedNow() {
        // Writing first makes the files match the running game. Files().Read() alone shows what is
        // on disk without asking for a write, so the checks after an import or a restore use that
        // instead: they must see what the button left there.
        session->Game().GetSaveManager().Save();
        return Files().Read();
    }
    std::string Term(std::string_view key) { return session->Game().GetLocalisation().GetTerm(key); }

    // The members are built in this order before the constructor body calls Start(), so everything
    // a session refers to already exists. The audio takes the clock and must stay below it.
    tests::TempFolder folder;
    // A fixed starting time and a fixed random seed keep the runs repeatable.
    engine::ManualClock clock{engine::DateTime::FromCalendar(2026, 6, 1, 9)};
    engine::Random random{11};
    app::SilentAudio audio{clock};
    engine::MemoryClipboard clipboard;
    tests::FakeScreenshotWriter screenshots;
    std::unique_ptr<app::GameSession> session;
    std::unique_ptr<app::DriveSession> drive;
};

TEST_F(DriveSavesTest, TheClipboardIsReadAndSetFromATextOrAFile) {
    const std::filesystem::path file = folder.Path() / "carried.txt";
    engine::Files::WriteAtomically(file, "from a file\n");
    EXPECT_EQ(Send({{"cmd", "clipboard"}})["text"], nullptr);
    EXPECT_EQ(Send({{"cmd", "clipboard"}, {"text", "typed"}})["text"], "typed");
    // The file's closing newline must arrive too; the text is not trimmed.
    EXPECT_EQ(Send({{"cmd", "clipboard"}, {"file", file.string()}})["text"], "from a file\n");
    struct Case {
        const char* description;
        json command;
        std::string error;
    };
    // The error is compared as a beginning only. The folder case uses this and leaves open what
    // follows the opening quote.
    const Case refused[] = {
        {"both", {{"cmd", "clipboard"}, {"text", "a"}, {"file", file.string()}}, "give \"text\" or \"file\", not both"},
        {"no such file", {{"cmd", "clipboard"}, {"file", (folder.Path() / "none.txt").string()}},
         "there is no file \"" + (folder.Path() / "none.txt").string() + "\""},
        {"a folder", {{"cmd", "clipboard"}, {"file", folder.Path().string()}}, "cannot read \""},
    };
    for (const Case& bad : refused) {
        SCOPED_TRACE(bad.description);
        const json reply = Send(bad.command);
        EXPECT_EQ(reply["ok"], false);
        EXPECT_TRUE(reply["error"].get<std::string>().starts_with(bad.error)) << reply.dump();
        // The last accepted text came from the file above, so each refused command must leave
        // exactly that one in place.
        EXPECT_EQ(clipboard.GetText(), "from a file\n") << "the clipboard keeps what it held";
    }
}

TEST_F(DriveSavesTest, AnExportImportedLaterGivesBackTheSameSaveFileForFile) {
    OpenSavesWindow();
    session->Game().GetProfileManager().AddGold(bignum::InfInt(5000));
    Click(std::string(Saves) + "ExportButton", 0.02);
    // Import gives either the files or a refusal, so holding Files means the exported text was
    // accepted. With nothing on the clipboard, value_or passes on an empty text instead of reading
    // an empty optional.
    const auto exported = save::SaveTransfer::Import(clipboard.GetText().value_or(""), Files());
    ASSERT_TRUE(std::holds_alternative<save::SaveFileSet::Files>(exported));
    const save::SaveFileSet::Files exportedFiles = std::get<save::SaveFileSet::Files>(exported);
    const json state = SavesState();
    const std::string message = state["message"];
    EXPECT_NE(message.find(folder.Path().string() + "/exports/gravetap-save-"), std::string::npos) << message;
    EXPECT_TRUE(exportedFiles.contains("profile.json"));

    // More gold and forty seconds of play move the save away from the exported one. The ASSERT_NE
    // below makes sure of it, as otherwise finding the exported files after the import would prove
    // nothing.
    session->Game().GetProfileManager().AddGold(bignum::InfInt(70000));
    Advance(40.0);
    const save::SaveFileSet::Files beforeImport = SavedNow();
    ASSERT_NE(beforeImport, exportedFiles);

    Click(std::string(Saves) + "ImportButton", 0.02);

    EXPECT_EQ(SavesState()["message"], Term("SavesReplaced"));
    // The running game still holds the progress from before the import. Had it gone on writing,
    // its next save would have put that progress over the imported files.
    EXPECT_EQ(SavesState()["writingStopped"], true);
    EXPECT_EQ(Files().Read(), exportedFiles) << "every file equal, right away";
    const std::vector<save::SaveBackup> backups = session->Game().GetSaveBackups().List();
    // Asserted, not just expected, because back() on an empty vector is undefined. List() has the
    // newest backup last, while the window's rows have it first.
    ASSERT_FALSE(backups.empty());
    EXPECT_EQ(session->Game().GetSaveBackups().Read(backups.back()), beforeImport)
        << "the save that was replaced is the newest backup";

    Advance(1.0);
    Restart();  // the quit's own writes must not undo the import
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "restore-pending"));
    const bignum::InfInt& gold = session->Game().GetProfileManager().Gold();
    // The gold is compared as full digits with the text in the exported profile, which shows that
    // the new game really loaded the imported files and not merely that they lie on disk.
    EXPECT_EQ(gold.ToFullString(), nlohmann::json::parse(exportedFiles.at("profile.json"))["gold"]["value"]);
}

TEST_F(DriveSavesTest, ABadTextIsRefusedWithItsReasonAndChangesNothing) {
    OpenSavesWindow();
    session->Game().GetProfileManager().AddGold(bignum::InfInt(5000));
    const std::string good = save::SaveTransfer::Export(SavedNow());
    std::string damaged = good;
    // Flips the lowest bit of one byte. The name has 12 characters, so offset 20 from its start
    // lies 8 characters past its end. This needs the name to stand readable in the exported text,
    // since find() supplies the position.
    damaged[good.find("profile.json") + 20] ^= 1;
    std::string foreign = good;
    // Eight characters replace eight, so the length and everything after them stay as they were
    // and only the beginning is foreign.
    foreign.replace(0, 8, "OTHERGAM");
    const std::filesystem::path bigFile = folder.Path() / "big.txt";
    // One byte over the limit is the smallest text that must be refused for its size.
    engine::Files::WriteAtomically(bigFile, std::string(save::SaveTransfer::MaxTextBytes + 1, 'x'));
    struct Case {
        const char* description;
        json clipboardCommand;
        std::string message;
    };
    // The first case sends a command without a text, which only reads the clipboard; it has to
    // stay first, because every later case leaves something there. The last three texts are
    // signed, so that the refusal comes from the file names or contents they carry and not from
    // damage.
    const Case cases[] = {
        {"nothing on the clipboard yet", json{{"cmd", "clipboard"}}, Term("SavesImportNothing")},
        {"damaged", json{{"cmd", "clipboard"}, {"text", damaged}}, Term("SavesImportDamaged")},
        {"foreign", json{{"cmd", "clipboard"}, {"text", foreign}}, Term("SavesImportForeign")},
        {"half of it", json{{"cmd", "clipboard"}, {"text", good.substr(0, good.size() / 2)}},
         Term("SavesImportDamaged")},
        {"oversize, from a file", json{{"cmd", "clipboard"}, {"file", bigFile.string()}},
         Term("SavesImportTooLarge")},
        {"a name climbing out of the saves",
         json{{"cmd", "clipboard"},
              {"text", tests::SignedSaveText("GRAVETAP-SAVE 1", R"({"files":{"../profile.json":"{}"}})")}},
         "The file name \"../profile.json\" leads outside the save folder; nothing was changed."},
        {"a file the game does not save",
         json{{"cmd", "clipboard"},
              {"text", tests::SignedSaveText("GRAVETAP-SAVE 1", R"({"files":{"profile.json":"{}","evil.sh":"{}"}})")}},
         "\"evil.sh\" is not a file of the game's save; nothing was changed."},
        {"a file that is no save",
         json{{"cmd", "clipboard"},
              {"text", tests::SignedSaveText("GRAVETAP-SAVE 1", R"({"files":{"zombies.json":"waves!"}})")}},
         "\"zombies.json\" is not a readable save file; nothing was changed."},
    };
    for (const Case& refused : cases) {
        SCOPED_TRACE(refused.description);
        // Taken afresh for every case, since the game keeps running between them and its save may
        // move on by itself.
        const save::SaveFileSet::Files before = SavedNow();
        const std::size_t backups = session->Game().GetSaveBackups().List().size();
        // The clipboard command itself must succeed even for a bad text. Judging the text is left
        // to the import button.
        ASSERT_EQ(Send(refused.clipboardCommand)["ok"], true);

        Click(std::string(Saves) + "ImportButton", 0.02);

        EXPECT_EQ(SavesState()["message"], refused.message);
        EXPECT_EQ(SavesState()["writingStopped"], false);
        // Compared inside EXPECT_TRUE, so a failure prints this short note and not two whole
        // saves.
        EXPECT_TRUE(Files().Read() == before) << "byte for byte";
        EXPECT_EQ(session->Game().GetSaveBackups().List().size(), backups) << "no backup for nothing";
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "restore-pending"));
    }
}

TEST_F(DriveSavesTest, RestoreAsksFirstThenBacksUpReplacesAndTheNextStartPlaysIt) {
    session->Game().GetProfileManager().AddGold(bignum::InfInt(300));
    (void)SavedNow();
    const std::optional<save::SaveBackup> early = session->Game().GetSaveBackups().MakeBackup();
    ASSERT_TRUE(early.has_value());
    const save::SaveFileSet::Files earlyFiles = session->Game().GetSaveBackups().Read(*early);
    // No time is advanced between the backup and this line, so the gold still equals what the
    // backup should hold. The last check of the test relies on that.
    const std::string earlyGold = session->Game().GetProfileManager().Gold().ToFullString();
    // Moves the current game well away from the backup, so the two cannot be mistaken for each
    // other later.
    session->Game().GetProfileManager().AddGold(bignum::InfInt(900000));
    OpenSavesWindow();
    json state = SavesState();
    ASSERT_FALSE(state["rows"].empty());
    EXPECT_EQ(state["rows"][0]["name"], early->folder.filename().string()) << "the newest first";
    bignum::InfInt shownGold;
    // The full digits are read back into a number because the row shows the ToString() form, which
    // need not be the same text as ToFullString().
    shownGold.Set(earlyGold);
    EXPECT_EQ(state["rows"][0]["gold"], shownGold.ToString()) << "as read from the backup's profile";

    Click(std::string(Saves) + "Backup0/RestoreButton", 0.02);
    state = SavesState();
    // The value is the index of the row that is asking, here the first. Pressing the same button
    // again is the confirmation.
    EXPECT_EQ(state["confirming"], 0);
    EXPECT_EQ(state["writingStopped"], false) << "the first press only asks";
    EXPECT_NE(Files().Read(), earlyFiles);

    // Saved between the two presses, so that this copy is the state the restore has to back up
    // before it replaces anything.
    const save::SaveFileSet::Files beforeRestore = SavedNow();
    Click(std::string(Saves) + "Backup0/RestoreButton", 0.02);

    state = SavesState();
    EXPECT_EQ(state["message"], Term("SavesReplaced"));
    EXPECT_EQ(state["writingStopped"], true);
    EXPECT_EQ(Files().Read(), earlyFiles);
    const std::vector<save::SaveBackup> backups = session->Game().GetSaveBackups().List();
    EXPECT_EQ(session->Game().GetSaveBackups().Read(backups.back()), beforeRestore) << "the restore can be undone";

    Advance(40.0);  // an autosave's period: nothing is written over the restored save
    Click(std::string(Saves) + "ExportButton", 0.02);
    // Export is pressed while writing is stopped and the game in memory still has the larger gold.
    // Both the files and the exported text must nevertheless be those of the restored save.
    EXPECT_TRUE(Files().Read() == earlyFiles) << "nor by an export, which takes the restored save";
    const auto exported = save::SaveTransfer::Import(clipboard.GetText().value_or(""), Files());
    ASSERT_TRUE(std::holds_alternative<save::SaveFileSet::Files>(exported));
    EXPECT_TRUE(std::get<save::SaveFileSet::Files>(exported) == earlyFiles);
    // The quit inside this restart is one more chance for the old game to write, so the gold read
    // afterwards covers that as well.
    Restart();
    EXPECT_EQ(session->Game().GetProfileManager().Gold().ToFullString(), earlyGold);
}

TEST_F(DriveSavesTest, NoSaveIsReplacedWhenTheCurrentOneCannotBeBackedUp) {
    session->Game().GetProfileManager().AddGold(bignum::InfInt(300));
    (void)SavedNow();
    ASSERT_TRUE(session->Game().GetSaveBackups().MakeBackup().has_value());
    // Kept for the second half of the test: a valid text, so that the import can fail only at its
    // backup.
    const std::string exported = save::SaveTransfer::Export(SavedNow());
    OpenSavesWindow();
    session->Game().GetProfileManager().AddGold(bignum::InfInt(900000));
    const save::SaveFileSet::Files before = SavedNow();
    // Something stands where the next copy goes, so it fails half-way, as on a full disk.
    const std::vector<save::SaveBackup> backups = session->Game().GetSaveBackups().List();
    // A backup's name is its number in six digits and its time to the second: after number 7, at
    // 09:00:05 on 1 June 2026, it is "000008-20260601T090005Z". The backup is made a moment later
    // than this loop runs, so the names for the present second and the next two are all taken by
    // plain files.
    for (int second = 0; second < 3; ++second) {
        const engine::DateTime at = clock.UtcNow() + engine::TimeSpan::FromSeconds(second);
        engine::Files::WriteAtomically(
            folder.Path() / "backups" / fmt::format("{:06}-{}", backups.back().number + 1, at.Format("yyyyMMddTHHmmssZ")),
            "");
    }

    // The first press asks and the second one attempts the restore, which must stop at the failed
    // backup.
    Click(std::string(Saves) + "Backup0/RestoreButton", 0.02);
    Click(std::string(Saves) + "Backup0/RestoreButton", 0.02);
    EXPECT_EQ(SavesState()["message"], Term("SavesBackupFailed"));
    ASSERT_EQ(Send({{"cmd", "clipboard"}, {"text", exported}})["ok"], true);
    Click(std::string(Saves) + "ImportButton", 0.02);
    EXPECT_EQ(SavesState()["message"], Term("SavesBackupFailed"));

    // Writing must still be on: nothing was replaced, so the running game remains the one whose
    // progress counts.
    EXPECT_EQ(SavesState()["writingStopped"], false);
    EXPECT_TRUE(Files().Read() == before) << "byte for byte";
    EXPECT_EQ(SavesState()["backups"].size(), backups.size()) << "the old backups stay, no half-written one counts";
}

}  // namespace
}  // namespace gravetap::windows
