// How the runner's `screenshot` command gets its picture: drawing lives above the headless game, so
// the program hands the runner a writer that draws the session's frame and saves it as PNG.
#pragma once

#include <filesystem>
#include <string>

namespace gravetap::app {

class GameSession;

class IScreenshotWriter {
public:
    virtual ~IScreenshotWriter() = default;

    /// Draws the session's current frame and writes it; false with the reason in `error` when the
    /// file cannot be written.
    virtual bool SaveScreenshot(const GameSession& session, const std::filesystem::path& file,
                                std::string& error) = 0;
};

}  // namespace gravetap::app
