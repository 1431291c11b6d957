// A run of the built-in player on the shipped game and its CSV read back, for the sim's tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/SampleWriter.h"
#include "app/sim/SimCommand.h"
#include "tests/app/HeadlessGame.h"
#include "tests/support/TempFolder.h"

namespace gravetap::tests {

// The fields stand in the order of the CSV's columns, which ParseSimRow reads by position and not
// by name.
struct SimRow {
    double time = 0.0;
    int wave = 0;
    double waveHealth = 0.0;
    double rosterDps = 0.0;
    double tapDps = 0.0;
    double gold = 0.0;
    double goldEarned = 0.0;
    double nextPrice = 0.0;
    int hired = 0;
    int upgrades = 0;
    int nights = 0;
    double medals = 0.0;
    int boss = 0;
    int breaks = 0;
    std::string event;
};

// Holds both what the command printed and what it wrote to its CSV, so a test can check one
// against the other.
struct SimResult {
    int exitCode = -1;
    std::string table;
    std::string errors;
    std::string header;
    std::vector<SimRow> rows;
    /// Lines of the CSV that did not have the header's 15 fields of the right kinds.
    std::vector<std::string> badLines;
};

/// The shipped game, the options of a test run (shorter or longer, other strategies by `adjust`).
inline app::SimOptions ShippedSimOptions(double lengthSeconds, std::uint64_t seed) {
    app::SimOptions options;
    options.session = DefaultSessionOptions({});
    options.lengthSeconds = lengthSeconds;
    options.seed = seed;
    return options;
}

// Sets `ok` to whether the line has 15 fields and the first 14 are numbers. With another count it
// returns a row of defaults; with a bad number the row is filled but must not be used.
inline SimRow ParseSimRow(const std::string& line, bool& ok) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, ',');) {
        fields.push_back(field);
    }
    // getline gives no last field after a closing comma: "7,8," yields two fields, not three. Rows
    // without an event end that way, so the empty field is added by hand.
    if (!line.empty() && line.back() == ',') {
        fields.emplace_back();
    }
    ok = fields.size() == 15;
    SimRow row;
    if (!ok) {
        return row;
    }
    // Once `ok` is false it stays false for the rest of the row. The whole field has to be used
    // up, so "50x" fails. The check for an empty field is needed because strtod stops at its end
    // at once, which would look like success.
    const auto number = [&](std::size_t index) {
        char* end = nullptr;
        const double value = std::strtod(fields[index].c_str(), &end);
        ok = ok && !fields[index].empty() && *end == '\0';
        return value;
    };
    row.time = number(0);
    row.wave = static_cast<int>(number(1));
    row.waveHealth = number(2);
    row.rosterDps = number(3);
    row.tapDps = number(4);
    row.gold = number(5);
    row.goldEarned = number(6);
    row.nextPrice = number(7);
    row.hired = static_cast<int>(number(8));
    row.upgrades = static_cast<int>(number(9));
    row.nights = static_cast<int>(number(10));
    row.medals = number(11);
    row.boss = static_cast<int>(number(12));
    row.breaks = static_cast<int>(number(13));
    row.event = fields[14];
    return row;
}

// Takes the options by value, as it points their CSV at its own temporary folder, replacing any
// file the caller set. Everything is read back into the result before the folder goes out of
// scope.
inline SimResult RunShippedSim(app::SimOptions options) {
    TempFolder folder;
    options.csvFile = folder.Path() / "samples.csv";
    std::ostringstream out;
    std::ostringstream err;
    SimResult result;
    result.exitCode = app::RunSim(options, out, err);
    result.table = out.str();
    result.errors = err.str();
    std::ifstream csv(options.csvFile);
    // The header is taken off first, or it would end up among the bad lines.
    std::getline(csv, result.header);
    for (std::string line; std::getline(csv, line);) {
        bool ok = false;
        SimRow row = ParseSimRow(line, ok);
        if (ok) {
            result.rows.push_back(std::move(row));
        } else {
            result.badLines.push_back(line);
        }
    }
    return result;
}

/// The first row of `event`, or null.
inline const SimRow* FirstEvent(const SimResult& result, std::string_view event) {
    // The pointer leads into the result's own rows, so it holds only while that result lives and
    // its rows stay unchanged.
    for (const SimRow& row : result.rows) {
        if (row.event == event) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace gravetap::tests
