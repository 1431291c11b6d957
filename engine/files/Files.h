// Whole-file reads and crash-safe writes.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace gravetap::engine::Files {

/// Replaces the file's content with `text` through a temporary file in the same folder, flushed
/// to disk and renamed over the target: readers see the old content or the new, never a part.
/// Throws std::system_error on any failure; the old file is then untouched and no temporary stays.
void WriteAtomically(const std::filesystem::path& file, std::string_view text);

/// The whole content, or nothing when the file does not exist. Throws std::system_error when the
/// file exists but cannot be read.
[[nodiscard]] std::optional<std::string> ReadAll(const std::filesystem::path& file);

}  // namespace gravetap::engine::Files
