// The per-run copy of the log: where the file goes, what lands in it, and that a log file that cannot
// be made leaves the game running.
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/files/PersistentStorage.h"
#include "engine/logging/Log.h"
#include "engine/time/ManualClock.h"
#include "game/shared/LogHandler.h"
#include "tests/support/TempFolder.h"

namespace gravetap::shared {
namespace {

// Returns the lines without their line ends. A file that cannot be opened gives an empty list, so
// a missing log shows up as a failed comparison in the caller.
std::vector<std::string> ReadLines(const std::filesystem::path& file) {
    std::ifstream stream(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Gives each test its own folder, storage and stopped clock. The log level is shared by the whole
// process, so the fixture sets it to info, which lets the Info messages through, and puts the old
// level back afterwards.
class LogHandlerTest : public ::testing::Test {
protected:
    LogHandlerTest() { engine::Log::SetLevel(spdlog::level::info); }
    ~LogHandlerTest() override { engine::Log::SetLevel(_previousLevel); }

    [[nodiscard]] std::filesystem::path LogsFolder() const { return root.Path() / "logs"; }

    // Member initialisers run before the constructor body, so this reads the level before SetLevel
    // changes it. Reading it in the body after that call would save info instead.
    spdlog::level::level_enum _previousLevel = engine::Log::Logger().level();
    tests::TempFolder root;
    // Must stay declared after root, because members are initialised in declaration order and this
    // one needs root's path.
    engine::PersistentStorage storage{root.Path()};
    // The single-digit month, day, hour, minute and second show the zero padding in the file name,
    // and the 640 milliseconds show that fractions are left out of it.
    engine::ManualClock clock{engine::DateTime::FromCalendar(2024, 3, 5, 7, 8, 9, 640)};
};

TEST_F(LogHandlerTest, NamesTheFileAfterTheStartTimeInUtc) {
    const shared::LogHandler handler(storage, clock, true);
    EXPECT_TRUE(handler.IsEnabled());
    EXPECT_EQ(handler.FileName(), "2024.03.05.07.08.09.txt");
    EXPECT_TRUE(std::filesystem::is_regular_file(LogsFolder() / handler.FileName()));
    // The file exists as soon as the handler does, but creating it writes no header.
    EXPECT_EQ(std::filesystem::file_size(LogsFolder() / handler.FileName()), 0U);
}

TEST_F(LogHandlerTest, WritesEachMessageTextAsOneLineUntilItIsGone) {
    // Declared outside the block so the file can still be read once the handler has been
    // destroyed.
    std::filesystem::path file;
    {
        const shared::LogHandler handler(storage, clock, true);
        file = LogsFolder() / handler.FileName();
        engine::Log::Info("wave {} started", 12);
        engine::Log::Warn("barricades at {}%", 40);
        engine::Log::Error("==================== StartNewWave START ====================");
        // Flushed per message: readable while the game still runs.
        EXPECT_EQ(ReadLines(file), (std::vector<std::string>{
                                       "wave 12 started",
                                       "barricades at 40%",
                                       "==================== StartNewWave START ====================",
                                   }));
    }
    // The handler's destructor must detach its file from the shared log. The count below stays at
    // 3 because this message no longer reaches it.
    engine::Log::Info("after the handler is gone");
    EXPECT_EQ(ReadLines(file).size(), 3U);
}

TEST_F(LogHandlerTest, EmptiesAFileLeftFromARunStartedInTheSameSecond) {
    std::filesystem::create_directories(LogsFolder());
    // The temporary stream closes at the end of this statement, so the old text is on disk before
    // the handler opens the same file.
    std::ofstream(LogsFolder() / "2024.03.05.07.08.09.txt") << "old run\n";

    const shared::LogHandler handler(storage, clock, true);
    engine::Log::Info("new run");
    // The file name has a resolution of one second, so two runs can share it. The later run
    // replaces the text and does not append to it.
    EXPECT_EQ(ReadLines(LogsFolder() / handler.FileName()), std::vector<std::string>{"new run"});
}

TEST_F(LogHandlerTest, DisabledHandlerCreatesNothing) {
    {
        const shared::LogHandler handler(storage, clock, false);
        EXPECT_FALSE(handler.IsEnabled());
        EXPECT_TRUE(handler.FileName().empty());
        engine::Log::Info("not copied");
    }
    // Not even the folder is made, so a disabled handler leaves no trace on disk.
    EXPECT_FALSE(std::filesystem::exists(LogsFolder()));
}

TEST_F(LogHandlerTest, AFolderThatCannotBeMadeLeavesTheHandlerDisabledWithAWarning) {
    // The persistent root is a plain file, so no logs folder can be made under it.
    const std::filesystem::path notAFolder = root.Path() / "occupied";
    std::ofstream(notAFolder) << "x";
    const engine::PersistentStorage blockedStorage(notAFolder);

    std::ostringstream captured;
    const auto capture = std::make_shared<spdlog::sinks::ostream_sink_mt>(captured);
    capture->set_pattern("%l %v");
    // Attached before the handler is built, because the warning is about a failure during its
    // construction.
    engine::Log::AddSink(capture);
    {
        const shared::LogHandler handler(blockedStorage, clock, true);
        EXPECT_FALSE(handler.IsEnabled());
        EXPECT_TRUE(handler.FileName().empty());
        engine::Log::Info("the game goes on");
    }
    // The sink keeps a reference to the local stream. Left attached, it would write to a destroyed
    // object on the next message after this test.
    engine::Log::RemoveSink(capture);

    // The pattern "%l %v" puts the level before the text, so this checks both the severity and the
    // file name. Searching for a part leaves whatever follows the name open.
    EXPECT_NE(captured.str().find("warning LogHandler: cannot create the log file 2024.03.05.07.08.09.txt"),
              std::string::npos)
        << captured.str();
    EXPECT_NE(captured.str().find("the game goes on"), std::string::npos);
}

TEST_F(LogHandlerTest, AFileThatCannotBeOpenedLeavesTheHandlerDisabled) {
    // A folder already holds the file's name.
    std::filesystem::create_directories(LogsFolder() / "2024.03.05.07.08.09.txt");

    // The folder exists this time and it is opening the file that fails. The constructor must
    // absorb that without throwing, and logging must go on working.
    const shared::LogHandler handler(storage, clock, true);
    EXPECT_FALSE(handler.IsEnabled());
    EXPECT_TRUE(handler.FileName().empty());
    engine::Log::Info("the game goes on");
}

}  // namespace
}  // namespace gravetap::shared
