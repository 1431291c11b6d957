// Save files are plain JSON objects, written atomically and read defensively: the game logs a bad
// file, keeps it out of the way of the next write and goes on with whatever could be applied.
#include "game/save/Savable.h"

#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/files/Files.h"
#include "engine/logging/Log.h"

namespace gravetap::save {

void Savable::SetDirty(bool forceSave) {
    if (forceSave) {
        DumpData();
    } else {
        _isDirty = true;
    }
}

void Savable::TryDump() noexcept {
    if (_isDirty) {
        _isDirty = false;
        DumpData();
    }
}

void Savable::DumpData() const noexcept {
    try {
        if (_isFileInTheWay) {
            engine::Log::Warn("save file {} is not written: the file there could not be read and is kept",
                              _saveFileName.string());
            return;
        }
        if (const std::optional<std::string> text = SaveText()) {
            engine::Files::WriteAtomically(_saveFileName, *text);
        }
    } catch (const std::exception& error) {
        LogFailure("writing", error);
    }
}

std::optional<std::string> Savable::SaveText() const {
    const nlohmann::json data = Serialize();
    if (data.is_null()) {
        return std::nullopt;
    }
    return data.dump();
}

void Savable::Deserialize() noexcept {
    RemoveLeftoverTemporaries();
    _isFileInTheWay = false;
    try {
        const std::optional<std::string> text = engine::Files::ReadAll(_saveFileName);
        if (!text) {
            return;
        }
        const nlohmann::json saved = nlohmann::json::parse(*text);
        if (!saved.is_object()) {
            throw std::runtime_error(
                fmt::format("the file holds a JSON {}, not an object", saved.type_name()));
        }
        OnDeserialize(saved);
    } catch (const std::exception& error) {
        LogFailure("reading", error);
        KeepDamagedFile();
    }
}

void Savable::RemoveLeftoverTemporaries() const noexcept {
    try {
        for (const std::filesystem::path& removed : engine::Files::RemoveLeftoverTemporaries(_saveFileName)) {
            engine::Log::Info("save file {}: removed {}, left over by an interrupted write",
                              _saveFileName.string(), removed.string());
        }
    } catch (const std::exception& error) {
        LogFailure("cleaning up beside", error);
    }
}

// A plain file (or a link to one) moves aside under a dated name; anything else is not ours to move:
// the special file or folder stays, and so does a file whose move failed, and neither is written over.
void Savable::KeepDamagedFile() noexcept {
    try {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(_saveFileName, error);
        if (std::filesystem::is_regular_file(status)) {
            const std::filesystem::path aside = engine::Files::MoveAside(
                _saveFileName, "damaged", KeptDamagedFiles, std::chrono::system_clock::now());
            engine::Log::Warn("save file {} could not be used; moved it aside to {}", _saveFileName.string(),
                              aside.string());
            return;
        }
        if (status.type() == std::filesystem::file_type::not_found) {
            return;
        }
        _isFileInTheWay = true;
        engine::Log::Warn("save file {} could not be used and is not a plain file; it is left in place and "
                          "not written over",
                          _saveFileName.string());
    } catch (const std::exception& failure) {
        _isFileInTheWay = true;
        LogFailure("keeping the damaged", failure);
    }
}

void Savable::LogFailure(std::string_view action, const std::exception& error) const noexcept {
    try {
        engine::Log::Exception(fmt::format("{} save file {}", action, _saveFileName.string()), error);
    } catch (...) {
        // Not even the log works; the game still goes on.
    }
}

}  // namespace gravetap::save
