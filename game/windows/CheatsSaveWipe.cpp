/*
 * Walks one folder without descending into it, removes the entries that pass a type test and a
 * name test, and counts those that went.
 */
#include "game/windows/CheatsSaveWipe.h"

#include <string>
#include <system_error>

#include "engine/logging/Log.h"
#include "game/services/CheatManager.h"

namespace gravetap::windows::CheatsSaveWipe {

int DeleteSaves(const std::filesystem::path& savesFolder) {
    std::error_code error;
    // A missing folder fails this test too, so it is logged and gives 0.
    if (std::filesystem::symlink_status(savesFolder, error).type() != std::filesystem::file_type::directory) {
        engine::Log::Error("Reset progress: {} is not a folder of its own; nothing deleted", savesFolder.string());
        return 0;
    }
    int deleted = 0;
    for (const auto& entry : std::filesystem::directory_iterator(savesFolder, error)) {
        // The name is matched as a substring, so a copy of the cheat settings with a prefix or
        // suffix is also kept.
        const std::string name = entry.path().filename().string();
        // symlink_status: a link counts as a link, whatever it points at.
        if (entry.symlink_status(error).type() != std::filesystem::file_type::regular ||
            name.find(services::CheatManager::FileName) != std::string::npos) {
            continue;
        }
        // remove returns false without an error when the file has already gone; that is neither
        // counted nor logged.
        if (std::filesystem::remove(entry.path(), error)) {
            ++deleted;
        } else if (error) {
            engine::Log::Error("Reset progress: cannot delete {}: {}", entry.path().string(), error.message());
        }
    }
    if (error) {
        engine::Log::Error("Reset progress: cannot read {}: {}", savesFolder.string(), error.message());
    }
    return deleted;
}

}  // namespace gravetap::windows::CheatsSaveWipe
