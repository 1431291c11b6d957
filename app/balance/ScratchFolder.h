// A fresh folder under the system's temporary directory for a run that must not touch the player's
// saves; removed with everything in it when the object goes.
#pragma once

#include <filesystem>

namespace gravetap::app {

class ScratchFolder {
public:
    /// Throws std::filesystem::filesystem_error when no folder can be made.
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    [[nodiscard]] const std::filesystem::path& Path() const noexcept { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace gravetap::app
