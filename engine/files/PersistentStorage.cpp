// Where the game keeps its data between runs (the XDG data home unless told otherwise), and the
// folders inside it, made again whenever they are asked for.
#include "engine/files/PersistentStorage.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

namespace gravetap::engine {

namespace {

// An unset, empty or relative variable does not count: the XDG rules say to ignore relative paths.
std::filesystem::path AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) {
        return {};
    }
    std::filesystem::path path(value);
    return path.is_absolute() ? path : std::filesystem::path{};
}

}  // namespace

PersistentStorage::PersistentStorage(std::filesystem::path root) : _root(std::move(root)) {}

std::filesystem::path PersistentStorage::DefaultRoot() {
    if (const auto dataHome = AbsoluteFromEnvironment("XDG_DATA_HOME"); !dataHome.empty()) {
        return dataHome / "gravetap";
    }
    if (const auto home = AbsoluteFromEnvironment("HOME"); !home.empty()) {
        return home / ".local" / "share" / "gravetap";
    }
    return std::filesystem::path(".") / "gravetap-data";
}

std::filesystem::path PersistentStorage::Folder(std::string_view name) const {
    const std::filesystem::path relative(name);
    // Joining an absolute path would replace the root, and ".." would climb out of it.
    bool leavesRoot = relative.empty() || relative.has_root_path();
    for (const auto& part : relative) {
        leavesRoot = leavesRoot || part == "..";
    }
    if (leavesRoot) {
        throw std::invalid_argument("storage folder name \"" + std::string(name) +
                                    "\" is not a path inside " + _root.string());
    }
    std::filesystem::path folder = _root / relative;
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace gravetap::engine
