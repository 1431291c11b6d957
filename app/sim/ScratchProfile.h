// The folder a headless run plays in (the built-in player, the wave table): fresh under the system's temporary folder, or a
// copy of a player's data folder, so that no run ever changes a player's saves. Removed at the end.
#pragma once

#include <filesystem>
#include <optional>

namespace gravetap::app {

class ScratchProfile {
public:
    /// Throws std::runtime_error naming the folder when it cannot be made or `copyOf` cannot be read.
    explicit ScratchProfile(const std::optional<std::filesystem::path>& copyOf);
    ScratchProfile(const ScratchProfile&) = delete;
    ScratchProfile& operator=(const ScratchProfile&) = delete;
    ~ScratchProfile();

    [[nodiscard]] const std::filesystem::path& Path() const noexcept { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace gravetap::app
