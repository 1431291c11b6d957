// The game's persistent data folder: XDG data home on Linux unless the player names another.
#pragma once

#include <filesystem>
#include <string_view>

namespace gravetap::engine {

class PersistentStorage {
public:
    explicit PersistentStorage(std::filesystem::path root);

    /// $XDG_DATA_HOME/gravetap, else $HOME/.local/share/gravetap, else ./gravetap-data.
    [[nodiscard]] static std::filesystem::path DefaultRoot();

    [[nodiscard]] const std::filesystem::path& Root() const noexcept { return _root; }
    /// Root joined with `name`, created (with the root) when missing, each time it is asked for.
    /// Throws std::filesystem::filesystem_error when it cannot be created, std::invalid_argument for a
    /// name that leads outside the root (absolute, or with "..").
    [[nodiscard]] std::filesystem::path Folder(std::string_view name) const;

private:
    std::filesystem::path _root;
};

}  // namespace gravetap::engine
