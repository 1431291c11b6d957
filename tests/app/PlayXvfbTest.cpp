// `gravetap play` in a real X server: the window opens, the game runs with its HUD for a few
// seconds, and the quit that SIGTERM brings saves and ends it cleanly. Xvfb is part of the test
// machine (scripts/bootstrap installs it), so its absence is a failure, not a skip.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "tests/app/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace gravetap::app {
namespace {

constexpr const char* XvfbProgram = "/usr/bin/Xvfb";

/// An X server of its own for the test, on a display number no other run of it uses.
class XServer {
public:
    XServer() : _display(100 + static_cast<int>(getpid() % 800)) {
        _pid = fork();
        if (_pid == 0) {
            const std::string display = fmt::format(":{}", _display);
            execl(XvfbProgram, XvfbProgram, display.c_str(), "-screen", "0", "720x1100x24", "-nolisten", "tcp",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        const std::filesystem::path socket = fmt::format("/tmp/.X11-unix/X{}", _display);
        for (int wait = 0; wait < 100 && !std::filesystem::exists(socket); ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        _ready = std::filesystem::exists(socket);
    }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer() {
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }

    [[nodiscard]] bool IsReady() const noexcept { return _ready; }
    [[nodiscard]] int Display() const noexcept { return _display; }

private:
    int _display;
    pid_t _pid = -1;
    bool _ready = false;
};

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PlayInXvfb, TheWindowRunsTheGameAndQuitsCleanlyOnSigterm) {
    ASSERT_TRUE(std::filesystem::exists(XvfbProgram)) << "Xvfb is missing: scripts/bootstrap installs xvfb and xauth";
    ASSERT_TRUE(std::filesystem::exists(tests::ProgramPath()));
    const XServer server;
    ASSERT_TRUE(server.IsReady()) << "Xvfb did not open display :" << server.Display();

    tests::TempFolder folder;
    const auto errors = folder.Path() / "stderr.txt";
    // Six seconds of a new player's game: the loading screen, then the tutorial's welcome. The X11 and D-Bus
    // libraries SDL loads for a real window keep a few blocks to the end, which a sanitizer build
    // would report as leaks of ours; every other run of the program keeps leak detection.
    const std::string command = fmt::format(
        "DISPLAY=:{} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 timeout --preserve-status -s TERM 6 {} --data-dir {} "
        "play > {} 2> {}",
        server.Display(), tests::Quoted(tests::ProgramPath()), tests::Quoted(folder.Path() / "saves"),
        tests::Quoted(folder.Path() / "stdout.txt"), tests::Quoted(errors));
    const int status = std::system(command.c_str());
    const std::string log = ReadAll(errors);
    ASSERT_TRUE(WIFEXITED(status)) << log;
    EXPECT_EQ(WEXITSTATUS(status), 0) << log;
    EXPECT_EQ(log.find("[error]"), std::string::npos) << log;
    EXPECT_NE(log.find("FontsConfigAsset Init"), std::string::npos) << "the game behind the loading screen was built";
    EXPECT_NE(log.find("Text = Welcome"), std::string::npos) << "and a new player was welcomed by the tutorial";
    EXPECT_FALSE(std::filesystem::is_empty(folder.Path() / "saves" / "data")) << "the quit saved";
}

}  // namespace
}  // namespace gravetap::app
