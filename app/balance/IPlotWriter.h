// How `balance --plot` gets its picture: drawing lives above the headless library, so the program
// hands the command a writer that draws a plot model and saves it as PNG.
#pragma once

#include <filesystem>
#include <string>

namespace gravetap::app {

class PlotModel;

class IPlotWriter {
public:
    virtual ~IPlotWriter() = default;

    /// Draws the plot and writes it; false with the reason in `error` when it cannot.
    virtual bool WritePlot(const PlotModel& plot, const std::filesystem::path& file, std::string& error) = 0;
};

}  // namespace gravetap::app
