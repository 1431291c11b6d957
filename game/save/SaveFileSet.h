// The player's save as one set of files: read from a folder, written into a new one, and put in
// place of the current save through a staged copy, so that a crash half-way is finished at the
// next start instead of leaving half of one save and half of another.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace gravetap::save {

class SaveFileSet {
public:
    /// File name to content.
    using Files = std::map<std::string, std::string>;

    /// `names`: every file the game saves; `staging`: a folder of its own beside the saves.
    SaveFileSet(std::filesystem::path savesFolder, std::filesystem::path staging, std::vector<std::string> names);

    [[nodiscard]] bool IsSaveFileName(std::string_view name) const;
    /// One plain component that stays in its folder: no separator, no "..", no drive.
    [[nodiscard]] static bool IsPlainName(std::string_view name) noexcept;
    [[nodiscard]] const std::filesystem::path& SavesFolder() const noexcept { return _savesFolder; }

    /// The save files present in `folder`: plain files of the known names, never a link, a folder
    /// or a copy set aside. Throws std::system_error when one of them cannot be read.
    [[nodiscard]] Files ReadFrom(const std::filesystem::path& folder) const;
    [[nodiscard]] Files Read() const { return ReadFrom(_savesFolder); }

    /// Writes `files` into `target`, which must not exist, through a temporary folder beside it that
    /// is renamed into place when complete. Throws on any failure, leaving neither folder.
    static void WriteFolder(const std::filesystem::path& target, const Files& files);

    /// Stages `files`, then puts them in place of the save: every known file not among them goes.
    /// The staged copy stays until FinishStaged(true), so that it can be put back again. Throws
    /// for an empty set or a name that is no save file and when the staging fails (the save is
    /// then untouched), or when a file cannot be put in place.
    void Replace(const Files& files) const;
    /// Puts a staged save in place again (after writes that came too late), and with `clear`
    /// removes it. Returns whether there was one. Never throws; failures are logged.
    bool FinishStaged(bool clear) const noexcept;

private:
    void ApplyStaged() const;

    std::filesystem::path _savesFolder;
    std::filesystem::path _staging;
    std::vector<std::string> _names;
};

}  // namespace gravetap::save
