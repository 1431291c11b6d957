// Only known names are ever read or written, so nothing from outside (a backup, an imported text)
// can name a path beyond the saves folder.
#include "game/save/SaveFileSet.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/files/Files.h"
#include "engine/logging/Log.h"

namespace gravetap::save {

namespace {

// Moves a save between folders and memory as a map from file name to content. Replace checks the
// names, stages the set through WriteFolder and lets ApplyStaged copy it over the current save;
// FinishStaged repeats that last step from the folder left on disk. WriteFolder's final rename
// makes a staging folder's presence mean that it is complete, which FinishStaged relies on.
// RemoveAll only logs a failed delete, so it can run during error handling without hiding the
// first failure.
void RemoveAll(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    if (error) {
        engine::Log::Warn("cannot remove {}: {}", folder.string(), error.message());
    }
}

}  // namespace

SaveFileSet::SaveFileSet(std::filesystem::path savesFolder, std::filesystem::path staging, std::vector<std::string> names)
    : _savesFolder(std::move(savesFolder)), _staging(std::move(staging)), _names(std::move(names)) {
    // IsSaveFileName searches by halves and needs this order.
    std::ranges::sort(_names);
}

bool SaveFileSet::IsPlainName(std::string_view name) noexcept {
    // A drive letter's colon too: a name from another system must not become a path on this one.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool SaveFileSet::IsSaveFileName(std::string_view name) const {
    return std::binary_search(_names.begin(), _names.end(), name, std::less<>{});
}

// A known file that is absent is simply left out of the result, and ApplyStaged reads such a gap
// as a file to delete.
SaveFileSet::Files SaveFileSet::ReadFrom(const std::filesystem::path& folder) const {
    Files files;
    for (const std::string& name : _names) {
        const std::filesystem::path file = folder / name;
        std::error_code error;
        // A link is not followed: a save folder holds plain files, and a link could lead anywhere.
        if (std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::regular) {
            continue;
        }
        if (std::optional<std::string> content = engine::Files::ReadAll(file)) {
            files.emplace(name, std::move(*content));
        }
    }
    return files;
}

void SaveFileSet::WriteFolder(const std::filesystem::path& target, const Files& files) {
    // The suffix is appended to the name itself, which keeps the temporary folder beside the
    // target, so the rename stays within one parent folder.
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    RemoveAll(temporary);
    try {
        std::filesystem::create_directories(temporary);
        for (const auto& [name, content] : files) {
            if (!IsPlainName(name)) {
                throw std::invalid_argument(fmt::format("\"{}\" is no file name of a save", name));
            }
            engine::Files::WriteAtomically(temporary / name, content);
        }
        std::filesystem::rename(temporary, target);
    } catch (...) {
        RemoveAll(temporary);
        throw;
    }
}

void SaveFileSet::Replace(const Files& files) const {
    // An empty set would delete the whole save: no backup or import is ever that.
    if (files.empty()) {
        throw std::invalid_argument("an empty save replaces nothing");
    }
    // Every name is checked before anything on disk changes, so one bad name leaves both the save
    // and an earlier staging as they were.
    for (const auto& entry : files) {
        if (!IsSaveFileName(entry.first)) {
            throw std::invalid_argument(fmt::format("\"{}\" is no file the game saves", entry.first));
        }
    }
    // WriteFolder needs a target that does not exist, so an earlier staged save gives way here.
    RemoveAll(_staging);
    WriteFolder(_staging, files);
    ApplyStaged();
}

// Can be repeated from the start after an interruption, since it reads only the staging folder and
// leaves it intact. With "a" staged and "a" and "b" in the save, "a" is overwritten and then "b"
// is removed.
void SaveFileSet::ApplyStaged() const {
    const Files files = ReadFrom(_staging);
    std::filesystem::create_directories(_savesFolder);
    for (const auto& [name, content] : files) {
        engine::Files::WriteAtomically(_savesFolder / name, content);
    }
    for (const std::string& name : _names) {
        std::error_code error;
        const std::filesystem::path file = _savesFolder / name;
        // A removal that returns false without an error means the file was already gone, which is
        // the wanted result; only a real error throws.
        if (!files.contains(name) &&
            std::filesystem::symlink_status(file, error).type() == std::filesystem::file_type::regular &&
            !std::filesystem::remove(file, error) && error) {
            throw std::system_error(error, "cannot remove " + file.string());
        }
    }
}

bool SaveFileSet::FinishStaged(bool clear) const noexcept {
    try {
        std::error_code error;
        if (!std::filesystem::is_directory(_staging, error)) {
            return false;
        }
        ApplyStaged();
        if (clear) {
            RemoveAll(_staging);
        }
        return true;
    } catch (const std::exception& failure) {
        // The staging folder is cleared only after a successful pass, so after a failure here it
        // is still there for another call. The result is true because a staged save was found, not
        // because it was put in place.
        engine::Log::Exception(fmt::format("putting the save staged in {} in place", _staging.string()), failure);
        return true;
    }
}

}  // namespace gravetap::save
