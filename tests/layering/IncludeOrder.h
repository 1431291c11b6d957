// Reads the folder order of the source tree and checks every #include line against it, so that the
// layers and the folders inside them stay a stack.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace gravetap::tests {

/// The layers bottom first, and each layer's folders bottom first.
struct FolderOrder {
    std::vector<std::string> layers;
    std::map<std::string, std::vector<std::string>> folders;

    /// Reads the `[section]` lists; `#` starts a comment. Throws with the line on a malformed file.
    [[nodiscard]] static FolderOrder Read(const std::filesystem::path& file);
};

/// One line that breaks the order, as "path:line: what".
[[nodiscard]] std::vector<std::string> FindIncludeOrderViolations(const std::filesystem::path& root,
                                                                  const FolderOrder& order);

}  // namespace gravetap::tests
