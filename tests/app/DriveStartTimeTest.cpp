// `gravetap drive --start-time`: a start inside the calendar runs, one beyond it is refused before
// the game starts, as the clock's arithmetic would overflow past it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/app/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace gravetap::app {
namespace {

struct StartCase {
    const char* start;
    bool runs;
    const char* utc;  ///< the clock after a second, when it runs
};

TEST(DriveStartTime, RunsInsideTheCalendarAndRefusesBeyondIt) {
    const StartCase cases[] = {
        {"-62135596800000", true, "0001-01-01T00:00:01.000Z"},
        {"253402300799000", true, "10000-01-01T00:00:00.000Z"},
        {"-62135596800001", false, ""},
        {"253402300800000", false, ""},
        {"9223372036854775807", false, ""},
        {"-9223372036854775808", false, ""},
        {"99999999999999999999", false, ""},
    };
    for (const StartCase& item : cases) {
        SCOPED_TRACE(item.start);
        const tests::TempFolder folder;
        const tests::ProgramRun run =
            tests::RunProgram(fmt::format("--data-dir {} drive --skip-tutorial --start-time {}",
                                          tests::Quoted(folder.Path() / "saves"), item.start),
                              R"({"cmd":"advance","seconds":1})", folder.Path());
        if (item.runs) {
            ASSERT_EQ(run.exitCode, 0) << run.errors;
            ASSERT_EQ(run.lines.size(), 1U) << run.errors;
            EXPECT_EQ(nlohmann::json::parse(run.lines[0])["clock"]["utc"], item.utc);
        } else {
            EXPECT_NE(run.exitCode, 0);
            EXPECT_TRUE(run.lines.empty());
            EXPECT_NE(run.errors.find("--start-time"), std::string::npos) << run.errors;
            EXPECT_FALSE(std::filesystem::exists(folder.Path() / "saves" / "data")) << "nothing was saved";
        }
    }
}

}  // namespace
}  // namespace gravetap::app
