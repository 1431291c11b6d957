// The seed files of the loader tests: the shipped configuration, and the saves of a real run of the
// gravetap program driven through a short game (hires, level-ups, a gift box, a boost, a night), so
// that every save file holds what play puts there rather than what a test thinks it holds.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace gravetap::tests {

struct SeedFile {
    std::string name;
    std::string text;
};

/// The save files of the run, read once per test program; a run that fails fails the caller.
[[nodiscard]] const std::vector<SeedFile>& RealRunSaves();
/// data/config/*.json as shipped.
[[nodiscard]] std::vector<SeedFile> ShippedConfigFiles();
/// Writes each file into `folder`, which must exist.
void WriteSeedFiles(const std::vector<SeedFile>& files, const std::filesystem::path& folder);

}  // namespace gravetap::tests
