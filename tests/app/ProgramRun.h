// Runs the real gravetap program, as a player or a bot would: arguments, stdin from a text, stdout
// and stderr caught, the exit code. The program sits beside the test program's folder
// (build/<preset>/app/gravetap next to build/<preset>/tests/gravetap_window_tests).
#pragma once

#include <fmt/format.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace gravetap::tests {

inline std::filesystem::path ProgramPath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "gravetap";
}

inline std::string Quoted(const std::filesystem::path& path) {
    return fmt::format("'{}'", path.string());
}

struct ProgramRun {
    int exitCode = -1;
    std::vector<std::string> lines;  // stdout
    std::string errors;              // stderr
};

/// `arguments` are passed through the shell as they stand; `folder` holds the run's files.
inline ProgramRun RunProgram(const std::string& arguments, const std::string& input,
                             const std::filesystem::path& folder) {
    const auto inputFile = folder / "stdin.txt";
    const auto outputFile = folder / "stdout.txt";
    const auto errorFile = folder / "stderr.txt";
    std::ofstream(inputFile) << input;
    const std::string command =
        fmt::format("SDL_AUDIODRIVER=dummy {} {} < {} > {} 2> {}", Quoted(ProgramPath()), arguments,
                    Quoted(inputFile), Quoted(outputFile), Quoted(errorFile));
    const int status = std::system(command.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream output(outputFile);
    for (std::string line; std::getline(output, line);) {
        run.lines.push_back(line);
    }
    std::ostringstream errors;
    errors << std::ifstream(errorFile).rdbuf();
    run.errors = errors.str();
    return run;
}

}  // namespace gravetap::tests
