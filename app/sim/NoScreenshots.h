// The built-in player takes no pictures: the headless program has no renderer to draw them with.
#pragma once

#include "app/drive/IScreenshotWriter.h"

namespace gravetap::app {

class NoScreenshots final : public IScreenshotWriter {
public:
    bool SaveScreenshot(const GameSession& /*session*/, const std::filesystem::path& /*file*/,
                        std::string& error) override {
        error = "the sim takes no pictures";
        return false;
    }
};

}  // namespace gravetap::app
