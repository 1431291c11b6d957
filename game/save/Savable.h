// The save mechanism both savable bases share: one JSON file, a dirty flag, and reading and writing
// that log every failure under the file's path, so that one bad file never stops the game and is
// never written over.
#pragma once

#include <cstddef>
#include <exception>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/save/ISavableCollection.h"

namespace gravetap::save {

class Savable : public ISavableCollection {
public:
    Savable(const Savable&) = delete;
    Savable& operator=(const Savable&) = delete;
    ~Savable() override = default;

    /// Marks the state as changed; with `forceSave` writes it now instead (the flag is left as it is).
    void SetDirty(bool forceSave);
    /// Writes the file if the state changed since the last write, clearing the flag first: a failed
    /// write is logged and tried again only after the next change.
    void TryDump() noexcept override;
    /// Replaces the whole file with SaveText(), through a temporary file so that an interrupted write
    /// keeps the previous save; a null Serialize() writes nothing. A failure is logged, never thrown.
    /// Nothing is written while a file that could not be used stands in the way (see Deserialize).
    void DumpData() const noexcept;
    /// Removes the temporaries an interrupted write left, then applies the file's JSON object through
    /// OnDeserialize. A missing file (a first start) reads nothing. A failure while reading, parsing
    /// or applying is logged and ends the loading there: what was applied before it stays, the rest
    /// keeps its defaults, and the file, not used whole, is kept: a plain file is moved aside as
    /// "<name>.damaged-<UTC time>" (the newest few kept), anything else (a folder, a FIFO, a device,
    /// a file that cannot be moved) stays where it is and this savable writes nothing until it loads
    /// again. An owner that drops bad entries and applies the rest does not throw: its file stays.
    void Deserialize() noexcept;

    [[nodiscard]] bool IsDirty() const noexcept { return _isDirty; }
    [[nodiscard]] const std::filesystem::path& SaveFilePath() const noexcept { return _saveFileName; }

    [[nodiscard]] virtual nlohmann::json Serialize() const = 0;

protected:
    Savable() = default;

    /// Takes the JSON object read from the file; may throw, which ends the loading there.
    virtual void OnDeserialize(const nlohmann::json& saved) = 0;
    /// The file's text: Serialize() dumped, nothing when it is null. A savable whose file must keep
    /// its keys in the order written overrides it (nlohmann::json sorts them).
    [[nodiscard]] virtual std::optional<std::string> SaveText() const;

    /// Services fix their path when constructed, scene objects when the scene creates them.
    void SetSaveFilePath(std::filesystem::path path) noexcept { _saveFileName = std::move(path); }
    void ClearDirty() noexcept { _isDirty = false; }

private:
    /// Copies of damaged files kept per save file.
    static constexpr std::size_t KeptDamagedFiles = 3;

    void LogFailure(std::string_view action, const std::exception& error) const noexcept;
    void RemoveLeftoverTemporaries() const noexcept;
    void KeepDamagedFile() noexcept;

    std::filesystem::path _saveFileName;
    bool _isDirty = false;
    /// Set while the file at the path could not be used and could not be moved aside.
    bool _isFileInTheWay = false;
};

}  // namespace gravetap::save
