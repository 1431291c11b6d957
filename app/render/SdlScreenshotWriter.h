// The runner's screenshots, drawn with SDL's software renderer: SDL's libraries and the bundled fonts
// open for as long as the writer lives, the canvas only once the first picture is asked for.
#pragma once

#include <filesystem>
#include <string>

#include "app/drive/IScreenshotWriter.h"
#include "app/render/FontLibrary.h"
#include "app/render/OffscreenRenderer.h"
#include "app/render/SdlLibraries.h"

namespace gravetap::app {

class SdlScreenshotWriter final : public IScreenshotWriter {
public:
    /// Throws std::runtime_error when SDL will not start or the folder holds no font.
    explicit SdlScreenshotWriter(const std::filesystem::path& fontsDir);

    bool SaveScreenshot(const GameSession& session, const std::filesystem::path& file,
                        std::string& error) override;

private:
    // In this order: the fonts need SDL_ttf, the renderer the fonts.
    SdlLibraries _sdl;
    FontLibrary _fonts;
    OffscreenRenderer _offscreen{_fonts};
};

}  // namespace gravetap::app
