// The run uses a copy of the configuration that starts rich and lets one defender start a night at once,
// so that a few seconds of play reach every save file.
#include "tests/fuzz/SaveCorpus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/ShippedData.h"
#include "engine/files/Files.h"
#include "tests/app/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace gravetap::tests {
namespace {

// Plays one scripted game through the real program and returns the JSON files it leaves behind as
// name and text pairs. RunTheGame copies the shipped configuration into a temporary folder,
// changes three settings there, runs the script below and checks the outcome before ReadFolder
// collects the saves. The script is one JSON command per line, and its order matters: the tutorial
// window is clicked before the first hire. ReadFolder also serves the shipped configuration.
constexpr const char* DriveScript = R"({"cmd":"advance","seconds":3}
{"cmd":"click","path":"WindowsCanvas/TutorialStartWindow/Panel/Button"}
{"cmd":"advance","seconds":1}
{"cmd":"hire","character":"Panda"}
{"cmd":"hire","character":"Kitty","weapon":1}
{"cmd":"upgrade","character":"Panda"}
{"cmd":"upgrade","character":"Hand"}
{"cmd":"display","notation":"Engineering","textSize":"Large","palette":"ColourBlindSafe","reduceFlashing":true}
{"cmd":"box"}
{"cmd":"boost","boost":"Tank"}
{"cmd":"ad","answer":"watch"}
{"cmd":"advance","seconds":5}
{"cmd":"night","step":"start"}
{"cmd":"advance","seconds":3}
{"cmd":"quit"}
)";

std::vector<SeedFile> ReadFolder(const std::filesystem::path& folder, std::string_view extension) {
    std::vector<SeedFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back({entry.path().filename().string(), *engine::Files::ReadAll(entry.path())});
        }
    }
    // The order of a directory iteration is unspecified, so sorting by name gives the tests the
    // same sequence on each machine.
    std::ranges::sort(files, {}, &SeedFile::name);
    return files;
}

std::vector<SeedFile> RunTheGame() {
    const TempFolder run;
    const std::filesystem::path config = run.Path() / "config";
    std::filesystem::copy(app::ShippedDataDir() / "config", config, std::filesystem::copy_options::recursive);
    nlohmann::ordered_json game = nlohmann::ordered_json::parse(*engine::Files::ReadAll(config / "game.json"));
    game["startSettings"]["gold"] = "1000000000000";
    game["nightSettings"]["charactersNeed"] = 1;
    game["nightSettings"]["activationLockTime"] = 0;
    engine::Files::WriteAtomically(config / "game.json", game.dump(2));

    const ProgramRun result = RunProgram(
        fmt::format("--data-dir {} --config-dir {} drive --start-time 1767225600000 --seed 11",
                    Quoted(run.Path()), Quoted(config)),
        DriveScript, run.Path());
    if (result.exitCode != 0) {
        throw std::runtime_error(fmt::format("the game's run ended with {}: {}", result.exitCode, result.errors));
    }
    for (const std::string& line : result.lines) {
        // A reply without an "ok" field counts as refused too, because value() falls back to
        // false. Without this check a refused command could leave a save unwritten and thin out
        // the corpus unnoticed.
        if (nlohmann::json::parse(line).value("ok", false) != true) {
            throw std::runtime_error("a command of the game's run was refused: " + line);
        }
    }
    // The texts are held in memory, so the result no longer depends on the folder when `run` goes
    // out of scope.
    return ReadFolder(run.Path() / "data", ".json");
}

}  // namespace

const std::vector<SeedFile>& RealRunSaves() {
    // The first call runs the game and later calls share its result. If the run throws, the static
    // stays uninitialised and the next call runs the game again.
    static const std::vector<SeedFile> saves = RunTheGame();
    return saves;
}

std::vector<SeedFile> ShippedConfigFiles() {
    return ReadFolder(app::ShippedDataDir() / "config", ".json");
}

void WriteSeedFiles(const std::vector<SeedFile>& files, const std::filesystem::path& folder) {
    for (const SeedFile& file : files) {
        engine::Files::WriteAtomically(folder / file.name, file.text);
    }
}

}  // namespace gravetap::tests
