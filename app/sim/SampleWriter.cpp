/*
 * Formats samples as CSV rows and sends them through a buffered file stream. The constructor
 * truncates the file and writes the header, Write adds rows, and Close comes last, because only
 * there does a failed write become an exception.
 */
#include "app/sim/SampleWriter.h"

#include <fmt/format.h>

#include <iterator>
#include <stdexcept>

namespace gravetap::app {

SampleWriter::SampleWriter(const std::filesystem::path& file) : _file(file), _out(file, std::ios::trunc) {
    if (!_out) {
        throw std::runtime_error(fmt::format("cannot write the samples to \"{}\"", file.string()));
    }
    _out << Header << '\n';
}

void SampleWriter::Write(const SimSample& sample, SimEvent event) {
    _row.clear();
    // The fifteen values follow the order of Header, so a column moved in one must move in the
    // other.
    fmt::format_to(std::back_inserter(_row), "{:.3f},{},{:.6g},{:.6g},{:.6g},{:.6g},{:.6g},{:.6g},{},{},{},{:.6g},{},{},{}\n",
                   sample.timeSeconds, sample.wave, sample.waveHealth, sample.rosterDps, sample.tapDps, sample.gold,
                   sample.goldEarned, sample.nextPrice, sample.hired, sample.upgrades, sample.nights, sample.medals,
                   sample.boss ? 1 : 0, sample.breaks, EventName(event));
    _out.write(_row.data(), static_cast<std::streamsize>(_row.size()));
}

void SampleWriter::Close() {
    // Closing flushes the buffer; the stream's fail state is sticky, so a failure in an earlier
    // Write shows here too.
    _out.close();
    if (_out.fail()) {
        throw std::runtime_error(fmt::format("the samples did not all reach \"{}\"", _file.string()));
    }
}

}  // namespace gravetap::app
