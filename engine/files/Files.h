// Whole-file reads and crash-safe writes, and the care of what they leave behind: damaged files set
// aside under a dated name, temporaries of an interrupted write.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gravetap::engine::Files {

/// Replaces the file's content with `text` through a temporary file in the same folder, flushed
/// to disk and renamed over the target: readers see the old content or the new, never a part.
/// Throws std::system_error on any failure; the old file is then untouched and no temporary stays.
void WriteAtomically(const std::filesystem::path& file, std::string_view text);

/// The most ReadAll takes in: anything larger is no file of ours.
inline constexpr std::size_t ReadLimit = std::size_t{16} * 1024 * 1024;

/// The whole content, or nothing when the file does not exist. Throws std::system_error when the
/// file exists but cannot be read, is no plain file (a folder, a FIFO, a device: opened without
/// waiting and never read) or holds more than ReadLimit bytes.
[[nodiscard]] std::optional<std::string> ReadAll(const std::filesystem::path& file);

/// Renames `file` to "<name>.<label>-<UTC time, 20261231T011500Z>" in its folder ("-1", "-2"... added
/// when that name is taken), then removes the oldest such copies beyond the newest `keep`. Returns
/// the new path. Throws std::system_error when the rename fails; the file then stays where it was.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view label, std::size_t keep,
                                std::chrono::system_clock::time_point now);

/// Removes the temporaries that an interrupted WriteAtomically of `file` left beside it, those whose
/// writing process is gone, and returns their paths; a temporary that cannot be removed is logged.
std::vector<std::filesystem::path> RemoveLeftoverTemporaries(const std::filesystem::path& file);

}  // namespace gravetap::engine::Files
