// Save files are plain JSON objects, written atomically and read defensively: the game logs a bad
// file and goes on with whatever could be applied.
#include "game/save/Savable.h"

#include <fmt/format.h>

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
