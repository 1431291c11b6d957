// Plain comma-separated fields as the simulation writes them (no quoting); a CR before the line
// end and blank lines are tolerated, so files that passed through other tools still read.
#include "app/balance/SampleCsv.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/files/Files.h"

namespace gravetap::app {
namespace {

// Parses a run's CSV into samples, or throws SampleCsvError at the first thing it cannot use.
// ReadSampleFile loads the text and passes it to ReadSamples, which maps each needed column to its
// place in the header and then goes row by row. A RowReader turns one row's fields into checked
// numbers through that map. Fields are views into the current line, so they hold only until the
// next ReadLine.
constexpr std::size_t ColumnCount = std::size(SampleColumns);
/// Positions in SampleColumns.
enum Column : std::size_t { Time, Wave, WaveHealth, RosterDps, TapDps, GoldEarned, NextPrice, Breaks, Event };
// Column and SampleColumns are matched by position. This catches a name added to only one of them,
// but not a different order.
static_assert(Event + 1 == ColumnCount);

constexpr std::array<std::pair<std::string_view, SampleEvent>, 8> EventNames{{
    {"hire", SampleEvent::Hire},
    {"upgrade", SampleEvent::Upgrade},
    {"wave10", SampleEvent::Wave10},
    {"boss_won", SampleEvent::BossWon},
    {"boss_lost", SampleEvent::BossLost},
    {"break", SampleEvent::Break},
    {"night", SampleEvent::Night},
    {"end", SampleEvent::End},
}};

// Keeps empty fields, so there is one field more than there are commas: "a,,b" gives three and
// "a," gives two. The views point into the text behind `line`, which must outlive them.
std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(
            line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool ReadLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

SampleEvent ParseEvent(std::string_view text) {
    for (const auto& [name, event] : EventNames) {
        if (name == text) {
            return event;
        }
    }
    // A milestone this plot does not know draws nothing.
    return SampleEvent::None;
}

// Reads one row's fields by their index in SampleColumns and words the errors. It holds only views
// and a reference, so the line, the fields and the positions must outlive it. Field indexes
// without a check and relies on the caller having compared the row's width with the header's.
class RowReader {
public:
    RowReader(std::string_view fileName, int line, const std::array<std::size_t, ColumnCount>& positions,
              std::span<const std::string_view> fields)
        : _fileName(fileName), _line(line), _positions(positions), _fields(fields) {}

    double Number(std::size_t column) const {
        const std::string_view text = Field(column);
        // strtod rather than from_chars, which the browser build's library lacks for doubles. The
        // program keeps the "C" locale, so the decimal point is always '.'.
        const std::string copy(text);
        char* end = nullptr;
        const double value = std::strtod(copy.c_str(), &end);
        // strtod stops at the first character it cannot use, so "12x" would read as 12; asking for
        // the end of the text refuses it. Empty text needs its own test, as its start and end
        // coincide.
        if (copy.empty() || end != copy.c_str() + copy.size()) {
            Fail(column, fmt::format("\"{}\" is not a number", text));
        }
        // strtod also accepts "inf" and "nan", and turns an overflow such as 1e999 into infinity.
        if (!std::isfinite(value)) {
            Fail(column, fmt::format("\"{}\" is not a finite number", text));
        }
        if (value < 0.0) {
            Fail(column, fmt::format("{} is negative", text));
        }
        return value;
    }

    std::string_view Field(std::size_t column) const { return Trimmed(_fields[_positions[column]]); }

    // The column in the message is counted from 1 in the file's own order, not in that of
    // SampleColumns.
    [[noreturn]] void Fail(std::size_t column, const std::string& what) const {
        throw SampleCsvError(fmt::format("{}: line {}, column {} ({}): {}", _fileName, _line,
                                         _positions[column] + 1, SampleColumns[column], what));
    }

private:
    std::string_view _fileName;
    int _line;
    const std::array<std::size_t, ColumnCount>& _positions;
    std::span<const std::string_view> _fields;
};

}  // namespace

std::vector<Sample> ReadSamples(std::istream& in, std::string_view fileName) {
    std::string line;
    int lineNumber = 1;
    if (!ReadLine(in, line) || Trimmed(line).empty()) {
        throw SampleCsvError(fmt::format("{}: the file is empty; expected a header row", fileName));
    }
    const std::vector<std::string_view> header = SplitFields(line);
    std::array<std::optional<std::size_t>, ColumnCount> found;
    // Names outside SampleColumns match nothing and are passed over, even when repeated. With a
    // header that starts "wave,note,time_s", found[Wave] becomes 0 and found[Time] becomes 2.
    for (std::size_t position = 0; position < header.size(); ++position) {
        for (std::size_t column = 0; column < ColumnCount; ++column) {
            if (Trimmed(header[position]) != SampleColumns[column]) {
                continue;
            }
            if (found[column]) {
                throw SampleCsvError(fmt::format("{}: line 1: column {} repeats \"{}\" (first in column {})",
                                                 fileName, position + 1, SampleColumns[column],
                                                 *found[column] + 1));
            }
            found[column] = position;
        }
    }
    std::array<std::size_t, ColumnCount> positions{};
    for (std::size_t column = 0; column < ColumnCount; ++column) {
        if (!found[column]) {
            throw SampleCsvError(
                fmt::format("{}: line 1: the header has no column \"{}\"", fileName, SampleColumns[column]));
        }
        positions[column] = *found[column];
    }

    std::vector<Sample> samples;
    while (ReadLine(in, line)) {
        // Counted before the blank-line test, so that messages give the line's real place in the
        // file.
        ++lineNumber;
        if (Trimmed(line).empty()) {
            continue;
        }
        const std::vector<std::string_view> fields = SplitFields(line);
        // Only the header's size may be used in this loop: its views point into `line`, which now
        // holds a row. Columns the plot ignores count towards the width too.
        if (fields.size() != header.size()) {
            throw SampleCsvError(fmt::format("{}: line {}: {} fields, but the header has {}", fileName,
                                             lineNumber, fields.size(), header.size()));
        }
        const RowReader row(fileName, lineNumber, positions, fields);
        Sample sample;
        sample.timeSeconds = row.Number(Time);
        sample.wave = row.Number(Wave);
        sample.waveHealth = row.Number(WaveHealth);
        sample.rosterDps = row.Number(RosterDps);
        sample.tapDps = row.Number(TapDps);
        sample.goldEarned = row.Number(GoldEarned);
        sample.nextPrice = row.Number(NextPrice);
        sample.breaks = row.Number(Breaks);
        sample.event = ParseEvent(row.Field(Event));
        // Equal times pass; only a step back is refused. PlotModel takes the first and last rows
        // as the ends of its time axis.
        if (!samples.empty() && sample.timeSeconds < samples.back().timeSeconds) {
            row.Fail(Time, fmt::format("the time goes back from {} to {}", samples.back().timeSeconds,
                                       sample.timeSeconds));
        }
        samples.push_back(sample);
    }
    if (samples.empty()) {
        throw SampleCsvError(fmt::format("{}: the file has a header but no samples", fileName));
    }
    return samples;
}

std::vector<Sample> ReadSampleFile(const std::filesystem::path& file) {
    std::optional<std::string> text;
    try {
        text = engine::Files::ReadAll(file);
    } catch (const std::system_error& error) {
        throw SampleCsvError(fmt::format("{}: cannot read the file: {}", file.string(), error.what()));
    }
    // An exception above means the read failed; an empty result is reported as a missing file.
    if (!text) {
        throw SampleCsvError(fmt::format("{}: no such file", file.string()));
    }
    std::istringstream in(*text);
    return ReadSamples(in, file.string());
}

}  // namespace gravetap::app
