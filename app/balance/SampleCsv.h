// Reads the samples a simulated run wrote as CSV. Columns are found by their header names, so their
// order does not matter and columns the plot does not use are skipped.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "app/balance/Sample.h"

namespace gravetap::app {

/// A file that cannot be plotted; the message names the file, and the line and column when a row is
/// at fault.
class SampleCsvError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The header names the reader needs, each exactly once.
inline constexpr std::string_view SampleColumns[] = {
    "time_s", "wave", "wave_health", "roster_dps", "tap_dps", "gold_earned", "next_price", "breaks", "event"};

/// `fileName` is only for the messages. Throws SampleCsvError for an empty input, a missing or
/// repeated column, a row of the wrong width, a number that does not read, is negative or not
/// finite, or a time that goes back.
[[nodiscard]] std::vector<Sample> ReadSamples(std::istream& in, std::string_view fileName);
/// The same from a file; a file that cannot be opened is a SampleCsvError as well.
[[nodiscard]] std::vector<Sample> ReadSampleFile(const std::filesystem::path& file);

}  // namespace gravetap::app
