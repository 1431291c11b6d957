// The whole game headless for the app tests: a fresh save folder, a manual clock stepped with the
// frames, silence for sound and the authored battlefield.
#pragma once

#include <filesystem>
#include <memory>

#include "app/ShippedData.h"
#include "app/audio/SilentAudio.h"
#include "app/session/FrameClock.h"
#include "app/session/GameSession.h"
#include "engine/random/Random.h"
#include "engine/time/ManualClock.h"
#include "tests/support/TempFolder.h"

namespace gravetap::tests {

inline std::filesystem::path DataRoot() {
    return app::ShippedDataDir();
}

inline app::SessionOptions DefaultSessionOptions(const std::filesystem::path& dataDir) {
    app::SessionOptions options;
    options.dataDir = dataDir;
    options.configDir = DataRoot() / "config";
    options.animationDir = DataRoot() / "animation";
    options.soundsDir = DataRoot() / "sounds";
    options.mapFile = DataRoot() / "map" / "battlefield.json";
    // A player past the tutorial; the tutorial's own tests switch it back on.
    options.skipTutorial = true;
    return options;
}

class HeadlessGame {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    explicit HeadlessGame(int width = 540, int height = 960)
        : session(Options(width, height), clock, random, audio) {}

    void RunFrames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            session.RunFrame(FrameSeconds);
            frames.Advance(FrameSeconds);
        }
    }

    TempFolder saves;
    engine::ManualClock clock{engine::DateTime::FromCalendar(2024, 5, 1, 12)};
    engine::Random random{7};
    app::SilentAudio audio{clock};
    app::GameSession session;
    app::FrameClock frames{clock};

private:
    // Members above `session` are built before it, so the save folder exists here.
    app::SessionOptions Options(int width, int height) const {
        app::SessionOptions options = DefaultSessionOptions(saves.Path());
        options.screenWidth = width;
        options.screenHeight = height;
        return options;
    }
};

}  // namespace gravetap::tests
