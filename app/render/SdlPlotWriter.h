// `balance --plot`'s pictures, drawn with SDL's software renderer and the bundled fonts: SDL's
// libraries and the fonts open for as long as the writer lives.
#pragma once

#include <filesystem>
#include <string>

#include "app/balance/IPlotWriter.h"
#include "app/render/FontLibrary.h"
#include "app/render/SdlLibraries.h"

namespace gravetap::app {

class SdlPlotWriter final : public IPlotWriter {
public:
    /// The face the plot is written in.
    static constexpr const char* FontName = "DejaVuSans";
    static constexpr const char* TitleFontName = "DejaVuSans-Bold";

    /// Throws std::runtime_error when SDL will not start or the folder holds no font.
    explicit SdlPlotWriter(const std::filesystem::path& fontsDir);

    bool WritePlot(const PlotModel& plot, const std::filesystem::path& file, std::string& error) override;

private:
    // In this order: the fonts need SDL_ttf.
    SdlLibraries _sdl;
    FontLibrary _fonts;
};

}  // namespace gravetap::app
