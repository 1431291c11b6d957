// Only the saves are copied (the data/ folder of a data folder); the logs stay where they are.
#include "app/sim/ScratchProfile.h"

#include <fmt/format.h>

#include <random>
#include <stdexcept>
#include <system_error>

namespace gravetap::app {

ScratchProfile::ScratchProfile(const std::optional<std::filesystem::path>& copyOf) {
    namespace fs = std::filesystem;
    std::random_device entropy;
    const fs::path root = fs::temp_directory_path();
    // A name nobody holds: create_directory says whether this call made it.
    for (int attempt = 0; attempt < 100 && _path.empty(); ++attempt) {
        const fs::path candidate = root / fmt::format("gravetap-scratch-{:08x}{:08x}", entropy(), entropy());
        std::error_code error;
        if (fs::create_directory(candidate, error)) {
            _path = candidate;
        }
    }
    if (_path.empty()) {
        throw std::runtime_error(fmt::format("cannot make a scratch folder under \"{}\"", root.string()));
    }
    if (!copyOf) {
        return;
    }
    const fs::path saves = *copyOf / "data";
    std::error_code error;
    if (!fs::is_directory(saves, error)) {
        fs::remove_all(_path, error);
        throw std::runtime_error(fmt::format("\"{}\" holds no saves (no data folder)", copyOf->string()));
    }
    fs::copy(saves, _path / "data", fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    if (error) {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
        throw std::runtime_error(fmt::format("cannot copy the saves of \"{}\": {}", copyOf->string(), error.message()));
    }
}

ScratchProfile::~ScratchProfile() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace gravetap::app
