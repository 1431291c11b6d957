// Files: whole-file reads, and atomic writes that leave the old content and no temporary behind
// whenever they fail, a write cut short by a full disk included; damaged files set aside, leftover
// temporaries removed.
#include "engine/files/Files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"

namespace gravetap::engine {
namespace {

namespace fs = std::filesystem;

// Gathers the bare names of all entries, subfolders included, so a test can compare the whole
// folder in one check. A temporary left behind under any name then shows up as an extra entry.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Checks that an operation throws std::system_error with `code` and names `file` in its message.
template <typename Operation>
void ExpectSystemError(Operation operation, std::errc code, const fs::path& file) {
    try {
        operation();
        // Reached only when the operation returned normally. An exception of another type is not
        // caught here and fails the test through the framework instead.
        ADD_FAILURE() << "no exception for " << file;
    } catch (const std::system_error& error) {
        // Two error codes are equal only when both number and category match, so the operation has
        // to throw with the generic category; the same errno under the system category would not
        // pass.
        EXPECT_EQ(error.code(), std::make_error_code(code)) << error.what();
        EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
    }
}

TEST(Files, WrittenTextReadsBackByteForByte) {
    const tests::TempFolder temp;
    const fs::path file = temp.Path() / "profile.json";
    using namespace std::string_literals;
    // The s suffix keeps the length of the literal. Built from a plain character pointer, the
    // string would end at the \0 and the bytes after it, which are not valid UTF-8, would go
    // untested.
    const std::string binary = "{\"gold\": \"12\"}\n\0\xff\xfe тест\r\n"s;
    std::string large(300'000, 'x');
    // Marks the long text so that its parts differ: offsets 0, 997 and 1994 get 'a', 'j' and 's'.
    // A block lost or read twice would then change the text, not just its length.
    for (std::size_t i = 0; i < large.size(); i += 997) {
        large[i] = static_cast<char>('a' + i % 26);
    }
    // The empty text also shows that an empty file reads as an empty string, which is not equal to
    // the nullopt of a missing file. All three go to the same path, so the later ones replace a
    // file.
    for (const std::string& text : {std::string(), binary, large}) {
        Files::WriteAtomically(file, text);
        EXPECT_EQ(Files::ReadAll(file), text);
    }
    EXPECT_EQ(NamesIn(temp.Path()), std::set<std::string>{"profile.json"});
}

TEST(Files, WritingReplacesTheWholeOldContent) {
    const tests::TempFolder temp;
    const fs::path file = temp.Path() / "timers.json";
    // The first text must be the longer one: overwriting in place without cutting the file would
    // leave "shorth longer first content".
    Files::WriteAtomically(file, "a much longer first content");
    Files::WriteAtomically(file, "short");
    EXPECT_EQ(Files::ReadAll(file), "short");
}

TEST(Files, MissingFilesReadAsNothing) {
    const tests::TempFolder temp;
    Files::WriteAtomically(temp.Path() / "plain", "not a folder");

    EXPECT_EQ(Files::ReadAll(temp.Path() / "absent.json"), std::nullopt);
    EXPECT_EQ(Files::ReadAll(temp.Path() / "no-folder" / "absent.json"), std::nullopt);
    // Here a plain file stands where the path needs a folder, which the system reports as "not a
    // directory" rather than "no such file". Both have to count as missing.
    EXPECT_EQ(Files::ReadAll(temp.Path() / "plain" / "absent.json"), std::nullopt);
}

TEST(Files, ReadingAFolderThrows) {
    const tests::TempFolder temp;
    // The folder exists, so nullopt would wrongly say there is nothing there; this has to be an
    // error. The cast drops the result, which is of no interest when a throw is expected.
    ExpectSystemError([&] { static_cast<void>(Files::ReadAll(temp.Path())); }, std::errc::is_a_directory,
                      temp.Path());
}

// Each case would block or read without end if it were opened and read like a plain file.
TEST(Files, ReadingRefusesSpecialAndOversizedFilesWithoutBlocking) {
    const tests::TempFolder temp;
    const fs::path fifo = temp.Path() / "fifo.json";
    // Opening a FIFO for reading normally waits until someone opens it for writing, and nobody
    // does so here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path oversized = temp.Path() / "oversized.json";
    Files::WriteAtomically(oversized, "{}");
    // Growing a file this way fills it with zero bytes without writing them out. One byte over the
    // limit has to be refused, while the file of exactly ReadLimit bytes below is still read in
    // full.
    fs::resize_file(oversized, Files::ReadLimit + 1);
    const fs::path atTheLimit = temp.Path() / "limit.json";
    Files::WriteAtomically(atTheLimit, "");
    fs::resize_file(atTheLimit, Files::ReadLimit);

    ExpectSystemError([&] { static_cast<void>(Files::ReadAll(fifo)); }, std::errc::not_supported, fifo);
    // A device has no useful size to compare with the limit, so a check of the size alone would
    // let this endless source through.
    ExpectSystemError([&] { static_cast<void>(Files::ReadAll("/dev/zero")); }, std::errc::not_supported,
                      "/dev/zero");
    ExpectSystemError([&] { static_cast<void>(Files::ReadAll(oversized)); }, std::errc::file_too_large,
                      oversized);
    EXPECT_EQ(Files::ReadAll(atTheLimit)->size(), Files::ReadLimit);
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(Files, MoveAsideNamesTheCopyByUtcTimeAndKeepsOnlyTheNewest) {
    const tests::TempFolder temp;
    const fs::path file = temp.Path() / "profile.json";
    // 2026-12-31 01:15:00 UTC, and a day later.
    const auto first = std::chrono::system_clock::time_point(std::chrono::seconds(1798679700));
    const auto later = first + std::chrono::hours(24);
    // Two bystanders that removing old copies must not touch: one has the right prefix but no time
    // after it, the other belongs to a different file. The second is also older than every copy
    // made below, so it would go first if only age counted.
    Files::WriteAtomically(temp.Path() / "profile.json.damaged-notes", "not made by MoveAside");
    Files::WriteAtomically(temp.Path() / "timers.json.damaged-20200101T000000Z", "another save's copy");

    struct MoveCase {
        const char* content;
        std::chrono::system_clock::time_point at;
        const char* expectedName;
    };
    // Moves within the same second get -1 and -2 added instead of overwriting the earlier copy.
    // Three copies are kept, so the first three moves remove nothing and the fourth pushes out
    // "one", the oldest, whose name has no suffix.
    const MoveCase moves[] = {
        {"one", first, "profile.json.damaged-20261231T011500Z"},
        {"two", first, "profile.json.damaged-20261231T011500Z-1"},
        {"three", first, "profile.json.damaged-20261231T011500Z-2"},
        {"four", later, "profile.json.damaged-20270101T011500Z"},
    };
    for (const MoveCase& move : moves) {
        SCOPED_TRACE(move.content);
        // Each move takes the file away, so every round has to write it anew.
        Files::WriteAtomically(file, move.content);
        const fs::path aside = Files::MoveAside(file, "damaged", 3, move.at);
        EXPECT_EQ(aside, temp.Path() / move.expectedName);
        EXPECT_EQ(Files::ReadAll(aside), move.content);
        EXPECT_FALSE(fs::exists(file));
    }

    EXPECT_EQ(NamesIn(temp.Path()),
              (std::set<std::string>{"profile.json.damaged-20261231T011500Z-1",
                                     "profile.json.damaged-20261231T011500Z-2",
                                     "profile.json.damaged-20270101T011500Z", "profile.json.damaged-notes",
                                     "timers.json.damaged-20200101T000000Z"}));
    // The last round already moved the file, so there is nothing left to set aside, and that is an
    // error rather than an empty result.
    ExpectSystemError([&] { static_cast<void>(Files::MoveAside(file, "damaged", 3, later)); },
                      std::errc::no_such_file_or_directory, file);
}

TEST(Files, LeftoverTemporariesOfWritersThatAreGoneAreRemoved) {
    const tests::TempFolder temp;
    const fs::path file = temp.Path() / "profile.json";
    // No process has a number this high (the kernel's limit is far below it).
    const std::string gone = "999999999";
    const std::string alive = std::to_string(::getpid());
    // Each name fails one condition for removal: the save itself, a writer still running (this
    // test), process number 0, no counter, a counter that is not a number, and a temporary of
    // another file.
    const std::vector<std::string> kept = {
        "profile.json",
        "profile.json.tmp-" + alive + "-3",
        "profile.json.tmp-0-1",
        "profile.json.tmp-" + gone,
        "profile.json.tmp-" + gone + "-x",
        "timers.json.tmp-" + gone + "-1",
    };
    const std::vector<std::string> removed = {"profile.json.tmp-" + gone + "-0",
                                              "profile.json.tmp-" + gone + "-17"};
    for (const auto& names : {kept, removed}) {
        for (const std::string& name : names) {
            Files::WriteAtomically(temp.Path() / name, "{}");
        }
    }

    std::vector<fs::path> reported = Files::RemoveLeftoverTemporaries(file);

    // Folders are listed in no fixed order, so the result is sorted before comparing; "-0" comes
    // before "-17".
    std::ranges::sort(reported);
    EXPECT_EQ(reported, (std::vector<fs::path>{temp.Path() / removed[0], temp.Path() / removed[1]}));
    EXPECT_EQ(NamesIn(temp.Path()), std::set<std::string>(kept.begin(), kept.end()));
    EXPECT_TRUE(Files::RemoveLeftoverTemporaries(temp.Path() / "absent-folder" / "profile.json").empty());
}

TEST(Files, WritesThatCannotStartOrFinishThrowAndLeaveNothingBehind) {
    const tests::TempFolder temp;
    const fs::path missingFolder = temp.Path() / "no-folder" / "save.json";
    ExpectSystemError([&] { Files::WriteAtomically(missingFolder, "text"); },
                      std::errc::no_such_file_or_directory, missingFolder);

    // The rename fails when a folder stands where the file should go.
    const fs::path folderInTheWay = temp.Path() / "save.json";
    fs::create_directory(folderInTheWay);
    // By the time the rename fails the text may already sit in a temporary, so this case checks
    // the clean-up after a late failure, where the one above fails before any file can be created.
    ExpectSystemError([&] { Files::WriteAtomically(folderInTheWay, "text"); }, std::errc::is_a_directory,
                      folderInTheWay);

    // The only entry left is the folder made above, not a file of that name.
    EXPECT_EQ(NamesIn(temp.Path()), std::set<std::string>{"save.json"});
    EXPECT_TRUE(fs::is_empty(folderInTheWay));
}

// Lowers the largest file this process may write, as a full disk would cut a write short; the
// signal the kernel sends for it is ignored so that the write fails with EFBIG instead.
class FileSizeLimit {
public:
    // The limit holds for the whole process, not for one file, so the object should live only as
    // long as the write under test.
    explicit FileSizeLimit(rlim_t bytes) {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &_saved), 0);
        rlimit lowered = _saved;
        // Only the soft limit is lowered. The hard one stays as it was, which lets a process
        // without special rights raise the soft limit again in the destructor.
        lowered.rlim_cur = bytes;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &lowered), 0);
        _savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    // A copy would restore the saved limit and handler a second time, possibly while another
    // object still needs its own.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // The limit goes back first and the signal handler second. In the other order a write between
    // the two could still hit the low limit and, under the default handler, end the process.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _savedHandler);
    }

private:
    rlimit _saved{};
    void (*_savedHandler)(int) = nullptr;
};

TEST(Files, WriteCutShortPartWayKeepsTheOldFileAndRemovesTheTemporary) {
    const tests::TempFolder temp;
    const fs::path file = temp.Path() / "upgrades.json";
    const std::string old = "{\"upgrades\": []}";
    Files::WriteAtomically(file, old);
    {
        // Made after the old content is written and gone before the checks below. The text is
        // 65536 bytes, 16 times the limit: a first write can store 4096 bytes, and the next one
        // gets EFBIG.
        const FileSizeLimit limit(4'096);
        // Several times the limit, so the first write stops part-way and the next one fails.
        ExpectSystemError([&] { Files::WriteAtomically(file, std::string(std::size_t{64} * 1024, 'n')); },
                          std::errc::file_too_large, file);
    }
    EXPECT_EQ(Files::ReadAll(file), old);
    EXPECT_EQ(NamesIn(temp.Path()), std::set<std::string>{"upgrades.json"});
}

TEST(Files, ReadersSeeOneWholeContentWhileOthersWrite) {
    const tests::TempFolder temp;
    const fs::path file = temp.Path() / "shared.json";
    std::vector<std::string> texts;
    texts.reserve(4);
    // Gives four texts of 1000, 31000, 61000 and 91000 bytes, each of one letter from 'a' to 'd'.
    // A cut or mixed content can then equal none of them.
    for (int writer = 0; writer < 4; ++writer) {
        texts.push_back(
            std::string(static_cast<std::size_t>(1'000 + writer * 30'000), static_cast<char>('a' + writer)));
    }
    // The file has to exist before the reader starts, since a missing file counts as a partial
    // read.
    Files::WriteAtomically(file, texts[0]);
    // A nullopt is not whole either, so a writer that removed the old file before putting the new
    // one in place would be caught too.
    const auto isWhole = [&texts](const std::optional<std::string>& content) {
        return content && std::find(texts.begin(), texts.end(), *content) != texts.end();
    };

    std::atomic<bool> writing{true};
    std::atomic<int> partialReads{0};
    std::thread reader([&] {
        while (writing) {
            partialReads += isWhole(Files::ReadAll(file)) ? 0 : 1;
        }
    });
    std::vector<std::thread> writers;
    writers.reserve(texts.size());
    for (const std::string& text : texts) {
        writers.emplace_back([&file, &text] {
            for (int i = 0; i < 15; ++i) {
                Files::WriteAtomically(file, text);
            }
        });
    }
    // The writers are joined before the flag is cleared, so the reader keeps reading until the
    // last write is done. Joining the reader first would wait forever.
    for (auto& writer : writers) {
        writer.join();
    }
    writing = false;
    reader.join();

    EXPECT_EQ(partialReads, 0);
    // Which writer comes last is left to chance, so any of the four texts is right here.
    EXPECT_TRUE(isWhole(Files::ReadAll(file)));
    EXPECT_EQ(NamesIn(temp.Path()), std::set<std::string>{"shared.json"});
}

}  // namespace
}  // namespace gravetap::engine
