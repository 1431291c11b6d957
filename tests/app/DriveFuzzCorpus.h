// A deterministic corpus of drive lines for fuzzing the runner: every command of the protocol as a
// bot writes it, then mutations of those lines (bytes flipped, cut short, values swapped for hostile
// ones, keys doubled, brackets unbalanced, text that is not UTF-8). Lines never hold a line break, so
// each one is one command. Lines that would run the game for long, quit it or write files outside
// the test's folder are kept out, so that a run takes seconds and leaves nothing behind.
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace gravetap::tests {

/// Every command of the protocol once, with sound values. `picture` is where a screenshot may go.
inline std::vector<std::string> DriveSeedLines(const std::string& picture) {
    return {
        R"({"cmd":"advance","seconds":0.5})",
        R"({"cmd":"advance","steps":3})",
        R"({"cmd":"pointer","x":270,"y":480,"down":true})",
        R"({"cmd":"pointer","x":270,"y":480,"down":false})",
        R"({"cmd":"pointer","x":100.5,"y":20})",
        R"({"cmd":"click","path":"AdsCanvas/AdPanel/Close"})",
        R"({"cmd":"state"})",
        R"({"cmd":"state","parts":["waves","zombies","counters"]})",
        R"({"cmd":"hire","character":"Panda","weapon":0})",
        R"({"cmd":"hire","character":"Kitty","weapon":"KittyShotgun"})",
        R"({"cmd":"upgrade","character":"Hand"})",
        R"({"cmd":"buy","offer":"12.0"})",
        R"({"cmd":"buy","offer":{"id":3,"link":0}})",
        R"({"cmd":"box","type":"Giftbox"})",
        R"({"cmd":"box"})",
        R"({"cmd":"boost","boost":"Tank"})",
        R"({"cmd":"ad","answer":"watch"})",
        R"({"cmd":"ad","answer":"close"})",
        R"({"cmd":"night","step":"start"})",
        R"({"cmd":"night","step":"end"})",
        nlohmann::json{{"cmd", "screenshot"}, {"path", picture}}.dump(),
        R"({"cmd":"resize","width":600,"height":900})",
        R"({"cmd":"pause"})",
        R"({"cmd":"pause","paused":false})",
    };
}

/// Whether the runner may be given `line` in a fuzz run: no quit (the run would end), no advance
/// beyond a few seconds (a run of hundreds of lines would take minutes), no screenshot but to
/// `picture`. Read as the runner reads it, a doubled member's last value counting.
inline bool IsFuzzSafe(const std::string& line, const std::string& picture) {
    constexpr double LongestSeconds = 5.0;
    constexpr double MostSteps = 300.0;
    const nlohmann::ordered_json command = nlohmann::ordered_json::parse(line, nullptr, false);
    if (!command.is_object()) {
        return true;
    }
    const auto cmd = command.find("cmd");
    if (cmd == command.end() || !cmd->is_string()) {
        return true;
    }
    if (*cmd == "quit") {
        return false;
    }
    if (*cmd == "screenshot") {
        const auto path = command.find("path");
        return path == command.end() || !path->is_string() || *path == picture;
    }
    if (*cmd == "advance") {
        const auto seconds = command.find("seconds");
        const auto steps = command.find("steps");
        if ((seconds != command.end() && seconds->is_number() && seconds->get<double>() > LongestSeconds) ||
            (steps != command.end() && steps->is_number() && steps->get<double>() > MostSteps)) {
            return false;
        }
    }
    return true;
}

/// The seeds, then `mutationsPerSeed` mutations of each, in an order fixed by `seed`.
inline std::vector<std::string> DriveFuzzCorpus(const std::string& picture, std::size_t mutationsPerSeed,
                                                std::uint32_t seed) {
    // Values a hostile or careless bot might put anywhere.
    static constexpr std::array<std::string_view, 22> Hostile{
        "1e400", "-1e999", "18446744073709551616", "-9223372036854775809", "-1", "0", "1.5", "null",
        "true", "[]", "{}", "\"\"", "\"\\u0000\"", "\"\xff\xfe\"", "[[[[[[[[]]]]]]]]", "\"../../x.png\"",
        "{\"cmd\":\"state\"}", "\"Hand\"", "\"🧟\"", "NaN", "3600", "\"a/b/c\""};
    std::mt19937 random(seed);
    const auto pick = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    const std::vector<std::string> seeds = DriveSeedLines(picture);
    std::vector<std::string> corpus = seeds;
    for (const std::string& original : seeds) {
        for (std::size_t made = 0; made < mutationsPerSeed; ++made) {
            std::string line = original;
            const std::size_t steps = 1 + pick(3);
            for (std::size_t step = 0; step < steps && !line.empty(); ++step) {
                const std::size_t at = pick(line.size());
                // Half of the steps swap a value, which keeps most lines well-formed JSON that reaches
                // the commands themselves; the rest mostly break the syntax.
                switch (pick(2) == 0 ? 3 : pick(8)) {
                    case 0:  // a byte flipped, never into a line break
                        line[at] = static_cast<char>(static_cast<unsigned char>(line[at]) ^ (1U << pick(8)));
                        break;
                    case 1:  // cut short
                        line.resize(at);
                        break;
                    case 2:  // a byte dropped
                        line.erase(at, 1);
                        break;
                    case 3: {  // the value of some member but "cmd" replaced by a hostile one
                        std::vector<std::size_t> colons;
                        for (std::size_t found = line.find(':'); found != std::string::npos;
                             found = line.find(':', found + 1)) {
                            colons.push_back(found);
                        }
                        if (colons.size() > 1) {
                            const std::size_t colon = colons[1 + pick(colons.size() - 1)];
                            const std::size_t end = line.find_first_of(",}", colon + 1);
                            line.replace(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1,
                                         Hostile[pick(Hostile.size())]);
                        }
                        break;
                    }
                    case 4:  // a hostile value spliced in anywhere
                        line.insert(at, Hostile[pick(Hostile.size())]);
                        break;
                    case 5:  // a member doubled with another value
                        if (line.size() > 1 && line.back() == '}') {
                            line.insert(line.size() - 1, std::string(",\"cmd\":") +
                                                             std::string(Hostile[pick(Hostile.size())]));
                        }
                        break;
                    case 6:  // the fields of another command
                        line = seeds[pick(seeds.size())].substr(0, 1 + pick(8)) + line.substr(at);
                        break;
                    default:  // brackets unbalanced
                        line.insert(at, 1, "{}[]\"\\,:"[pick(8)]);
                        break;
                }
            }
            for (char& character : line) {
                if (character == '\n') {
                    character = ' ';
                }
            }
            if (IsFuzzSafe(line, picture)) {
                corpus.push_back(std::move(line));
            }
        }
    }
    // Commands of every kind in turn, as a bot's run mixes them.
    std::shuffle(corpus.begin() + static_cast<std::ptrdiff_t>(seeds.size()), corpus.end(), random);
    return corpus;
}

/// Whether the runner answers `line` at all: it skips lines of nothing but blanks.
inline bool IsAnswered(const std::string& line) {
    return line.find_first_not_of(" \t\r") != std::string::npos;
}

}  // namespace gravetap::tests
