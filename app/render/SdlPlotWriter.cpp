// A canvas per picture: plots are drawn once, so nothing is kept between them.
#include "app/render/SdlPlotWriter.h"

#include <exception>

#include "app/render/PlotPainter.h"
#include "app/render/SoftwareCanvas.h"

namespace gravetap::app {

SdlPlotWriter::SdlPlotWriter(const std::filesystem::path& fontsDir) : _fonts(fontsDir) {}

bool SdlPlotWriter::WritePlot(const PlotModel& plot, const std::filesystem::path& file, std::string& error) {
    try {
        const SoftwareCanvas canvas(PlotPainter::Width, PlotPainter::Height);
        PlotPainter painter(canvas.Renderer(), _fonts.Get(FontName, 14), _fonts.Get(TitleFontName, 18));
        painter.Draw(plot);
        SDL_RenderPresent(canvas.Renderer());
        return canvas.SavePng(file, error);
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
}

}  // namespace gravetap::app
