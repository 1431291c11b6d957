// The run's samples as CSV: a header, then a row per sample and a row per milestone. Big numbers are
// doubles with up to six significant digits.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "app/sim/SimSample.h"

namespace gravetap::app {

class SampleWriter {
public:
    static constexpr const char* Header =
        "time_s,wave,wave_health,roster_dps,tap_dps,gold,gold_earned,next_price,hired,upgrades,nights,medals,"
        "boss,breaks,event";

    /// Creates or truncates the file and writes the header; throws std::runtime_error naming the file
    /// when it cannot be written.
    explicit SampleWriter(const std::filesystem::path& file);

    void Write(const SimSample& sample, SimEvent event);
    /// Flushes; throws std::runtime_error naming the file when what was written did not reach it.
    void Close();

private:
    std::filesystem::path _file;
    std::ofstream _out;
    /// One row, its room kept.
    std::string _row;
};

}  // namespace gravetap::app
