// The offscreen run steps a manual clock by exactly 1/60 s per frame and draws with the software
// renderer only, so the same command gives the same picture on every machine and every run. Its
// frames count from the loading screen's first.
#include "app/play/PlayCommand.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "app/audio/SilentAudio.h"
#include "app/play/GameWindow.h"
#include "app/render/FontLibrary.h"
#include "app/render/GameRenderer.h"
#include "app/render/OffscreenRenderer.h"
#include "app/render/SdlLibraries.h"
#include "app/render/SoftwareCanvas.h"
#include "app/session/FrameClock.h"
#include "app/session/LoadingSession.h"
#include "app/session/StartErrors.h"
#include "engine/random/Random.h"
#include "engine/time/ManualClock.h"
#include "engine/time/RealClock.h"

namespace gravetap::app {

namespace {

constexpr double OffscreenFrameSeconds = 1.0 / 60.0;

bool SaveLoadingScreenshot(const LoadingSession& loading, FontLibrary& fonts,
                           const std::filesystem::path& file, std::string& error) {
    SoftwareCanvas canvas(loading.ScreenWidth(), loading.ScreenHeight());
    GameRenderer renderer(canvas.Renderer(), fonts);
    loading.Draw(renderer);
    SDL_RenderPresent(canvas.Renderer());
    return canvas.SavePng(file, error);
}

int RunOffscreen(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    if (options.frames < 1) {
        err << "--screenshot needs --frames of at least 1\n";
        return 1;
    }
    const SdlLibraries sdl;
    engine::ManualClock clock(engine::RealClock().UtcNow());
    engine::Random random;
    SilentAudio audio;
    FontLibrary fonts(options.fontsDir);
    LoadingSession loading(options.session.screenWidth, options.session.screenHeight,
                           [&](std::unique_ptr<GameSession>& built) {
                               return GameSession::BuildSteps(options.session, clock, random, audio, built);
                           });
    std::unique_ptr<GameSession> session;
    // The wall clock stands still while the game is built behind the loading screen: the builder
    // reads it on its own thread.
    FrameClock frames(clock);
    for (int frame = 0; frame < options.frames; ++frame) {
        if (session != nullptr) {
            session->RunFrame(OffscreenFrameSeconds);
            frames.Advance(OffscreenFrameSeconds);
            continue;
        }
        loading.RunFrame(OffscreenFrameSeconds);
        // The same frames on every machine: the loading screen never waits on a slow build.
        loading.WaitForLoad();
        session = loading.TakeGame();
    }
    std::string error;
    const bool saved = session != nullptr
                           ? OffscreenRenderer(fonts).SaveScreenshot(*session, options.screenshot, error)
                           : SaveLoadingScreenshot(loading, fonts, options.screenshot, error);
    if (!saved) {
        err << "cannot write " << options.screenshot.string() << ": " << error << "\n";
        return 1;
    }
    if (session != nullptr) {
        session->Quit();
    }
    out << "wrote " << options.screenshot.string() << " after " << options.frames << " frames\n";
    return 0;
}

}  // namespace

int RunPlay(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    return ReportingStartErrors(err, [&] {
        if (!options.screenshot.empty()) {
            return RunOffscreen(options, out, err);
        }
        RunGameWindow(options);
        return 0;
    });
}

}  // namespace gravetap::app
