// The save mechanism both savable bases share: one JSON file, a dirty flag, and reading and writing
// that log every failure under the file's path, so that one bad file never stops the game.
#pragma once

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
    void DumpData() const noexcept;
    /// Applies the file's JSON object through OnDeserialize. A missing file (a first start) reads
    /// nothing. A failure while reading, parsing or applying is logged and ends the loading there:
    /// what was applied before it stays, the rest keeps its defaults.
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
    void LogFailure(std::string_view action, const std::exception& error) const noexcept;

    std::filesystem::path _saveFileName;
    bool _isDirty = false;
};

}  // namespace gravetap::save
