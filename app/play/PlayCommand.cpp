// The offscreen run steps a manual clock by exactly 1/60 s per frame and draws with the software
// renderer only, so the same command gives the same picture on every machine and every run.
#include "app/play/PlayCommand.h"

#include <exception>
#include <ostream>
#include <string>

#include "app/audio/SilentAudio.h"
#include "app/play/GameWindow.h"
#include "app/render/FontLibrary.h"
#include "app/render/OffscreenRenderer.h"
#include "app/render/SdlLibraries.h"
#include "app/session/FrameClock.h"
#include "app/StartErrors.h"
#include "engine/random/Random.h"
#include "engine/time/ManualClock.h"
#include "engine/time/RealClock.h"

namespace gravetap::app {

namespace {

constexpr double OffscreenFrameSeconds = 1.0 / 60.0;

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
    GameSession session(options.session, clock, random, audio);
    FrameClock frames(clock);
    for (int frame = 0; frame < options.frames; ++frame) {
        session.RunFrame(OffscreenFrameSeconds);
        frames.Advance(OffscreenFrameSeconds);
    }
    OffscreenRenderer renderer(fonts);
    std::string error;
    if (!renderer.SaveScreenshot(session, options.screenshot, error)) {
        err << "cannot write " << options.screenshot.string() << ": " << error << "\n";
        return 1;
    }
    session.Quit();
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
