// The browser build's program: the page's frame callback runs the game; the page's script reaches it
// through the functions below (web/gravetap.js wraps them). The saves folder is the page's
// persistent storage, mounted and loaded by that script before this starts.
#include <emscripten/emscripten.h>
#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/audio/ClipLibrary.h"
#include "app/session/StartErrors.h"
#include "app/web/WebGame.h"

namespace {

/// Where the page's script mounts the persistent storage (web/gravetap.js names it too).
constexpr const char* SavesRoot = "/saves";
/// Where the build packs data/ (app/web/CMakeLists.txt).
constexpr const char* ShippedRoot = "/gravetap/data";

std::unique_ptr<gravetap::app::WebGame> game;
/// Why the game stopped; once it has, every command is answered with it.
std::string stopReason;

/// How long the frames take: the callback's own work, and the time between callbacks; and apart,
/// the frames that ran while the game was still loading behind the loading screen.
struct FrameTimes {
    long frames = 0;
    double workMilliseconds = 0.0;
    double longestWorkMilliseconds = 0.0;
    long loadingFrames = 0;
    double longestLoadingWorkMilliseconds = 0.0;
    double firstStart = 0.0;
    double lastStart = 0.0;
} frameTimes;

void Stop(const std::string& reason) {
    stopReason = reason;
    std::cerr << reason << "\n";
    emscripten_cancel_main_loop();
    EM_ASM(
        {
            if (Module.gravetapStopped) Module.gravetapStopped(UTF8ToString($0));
        },
        reason.c_str());
}

void RunFrame() {
    const double start = emscripten_get_now();
    const double seconds = frameTimes.frames == 0 ? 0.0 : (start - frameTimes.lastStart) / 1000.0;
    if (frameTimes.frames == 0) {
        frameTimes.firstStart = start;
    }
    frameTimes.lastStart = start;
    const bool isLoading = !game->HasGame();
    try {
        game->Frame(seconds);
    } catch (const std::exception& error) {
        Stop(std::string("the game stopped: ") + error.what());
        return;
    }
    if (game->HasQuit()) {
        Stop("the game has quit");
        return;
    }
    const double work = emscripten_get_now() - start;
    ++frameTimes.frames;
    frameTimes.workMilliseconds += work;
    frameTimes.longestWorkMilliseconds = std::max(frameTimes.longestWorkMilliseconds, work);
    if (isLoading) {
        ++frameTimes.loadingFrames;
        frameTimes.longestLoadingWorkMilliseconds = std::max(frameTimes.longestLoadingWorkMilliseconds, work);
    }
}

}  // namespace

extern "C" {

/// One `drive` command line to its JSON reply; the text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* GravetapDrive(const char* line) {
    static std::string reply;
    const auto refusal = [](const std::string& reason) {
        return nlohmann::ordered_json{{"ok", false}, {"error", reason}}.dump(
            -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    };
    if (!stopReason.empty() || game == nullptr) {
        reply = refusal(stopReason.empty() ? "the game has not started" : stopReason);
        return reply.c_str();
    }
    try {
        reply = game->Drive(line);
    } catch (const std::exception& error) {
        Stop(std::string("the game stopped: ") + error.what());
        reply = refusal(stopReason);
    }
    return reply.c_str();
}

EMSCRIPTEN_KEEPALIVE void GravetapResize(int width, int height) {
    if (game != nullptr) {
        game->Resize(std::clamp(width, 16, 8192), std::clamp(height, 16, 8192));
    }
}

EMSCRIPTEN_KEEPALIVE void GravetapSetHidden(int hidden) {
    if (game != nullptr) {
        game->SetHidden(hidden != 0);
    }
}

/// As JSON: whether the game has taken over from the loading screen, and the frames so far: their
/// number, the mean and longest work of one, the mean time from one frame's start to the next's, and
/// the number and longest work of those that ran while the game loaded.
EMSCRIPTEN_KEEPALIVE const char* GravetapStatus() {
    static std::string text;
    const long frames = frameTimes.frames;
    text = fmt::format(
        R"({{"game":{},"frameTimes":{{"frames":{},"meanWorkMs":{:.3f},"longestWorkMs":{:.3f},)"
        R"("meanIntervalMs":{:.3f},"loadingFrames":{},"longestLoadingWorkMs":{:.3f}}}}})",
        game != nullptr && game->HasGame(), frames,
        frames > 0 ? frameTimes.workMilliseconds / static_cast<double>(frames) : 0.0,
        frameTimes.longestWorkMilliseconds,
        frames > 1 ? (frameTimes.lastStart - frameTimes.firstStart) / static_cast<double>(frames - 1) : 0.0,
        frameTimes.loadingFrames, frameTimes.longestLoadingWorkMilliseconds);
    return text.c_str();
}

}  // extern "C"

int main() {
    gravetap::app::PlayOptions options;
    const std::filesystem::path dataRoot = ShippedRoot;
    options.session.dataDir = SavesRoot;
    options.session.configDir = dataRoot / "config";
    options.session.mapFile = dataRoot / "map" / "battlefield.json";
    options.session.animationDir = dataRoot / "animation";
    options.session.soundsDir = dataRoot / gravetap::app::ClipLibrary::FolderName;
    options.fontsDir = dataRoot / "fonts";
    // The canvas's size on the page, which the script has fitted to the screen.
    options.session.screenWidth = std::clamp(EM_ASM_INT({ return Module.gravetapScreen()[0]; }), 16, 8192);
    options.session.screenHeight = std::clamp(EM_ASM_INT({ return Module.gravetapScreen()[1]; }), 16, 8192);
    const int started = gravetap::app::ReportingStartErrors(std::cerr, [&options] {
        game = std::make_unique<gravetap::app::WebGame>(options);
        return 0;
    });
    if (started != 0) {
        Stop("the game cannot start");
        return started;
    }
    emscripten_set_main_loop(RunFrame, 0, false);
    return 0;
}
