// Typed, path-aware reads of an authored JSON configuration object. Every field is required: a
// missing or wrongly typed one, or an unknown enumeration name, throws ConfigError naming the file
// and the field's dotted path.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/config/ConfigError.h"
#include "engine/enums/EnumNames.h"

namespace gravetap::engine {

class ConfigReader {
public:
    /// Reads and parses the file; its top level must be an object. `displayName` is how errors name
    /// the file (e.g. "data/config/game.json"); it defaults to the path as given.
    [[nodiscard]] static ConfigReader FromFile(const std::filesystem::path& file,
                                               std::string displayName = {});
    /// An in-memory document (tests, embedded defaults); `fileName` is how errors name it.
    [[nodiscard]] static ConfigReader FromText(std::string_view text, std::string fileName);

    [[nodiscard]] bool Has(std::string_view key) const;

    /// A JSON integer that fits the type; a fractional number is the wrong type.
    [[nodiscard]] int ReadInt(std::string_view key) const;
    [[nodiscard]] std::int64_t ReadInt64(std::string_view key) const;
    /// Any JSON number that fits the type.
    [[nodiscard]] float ReadFloat(std::string_view key) const;
    [[nodiscard]] double ReadDouble(std::string_view key) const;
    [[nodiscard]] bool ReadBool(std::string_view key) const;
    [[nodiscard]] std::string ReadString(std::string_view key) const;
    /// A string holding a whole decimal number ("-" allowed, digits only), for big amounts.
    [[nodiscard]] std::string ReadDecimalText(std::string_view key) const;

    // Reads that also refuse values the game cannot run with (a zero divisor, a negative duration).
    [[nodiscard]] int ReadIntAtLeast(std::string_view key, int minimum) const;
    /// Both bounds allowed: a count that sizes memory needs a ceiling as well as a floor.
    [[nodiscard]] int ReadIntInRange(std::string_view key, int minimum, int maximum) const;
    [[nodiscard]] float ReadFloatAtLeast(std::string_view key, float minimum) const;
    /// Both bounds allowed, e.g. a probability in [0, 1].
    [[nodiscard]] float ReadFloatInRange(std::string_view key, float minimum, float maximum) const;
    /// ReadDecimalText without the "-": amounts of currency.
    [[nodiscard]] std::string ReadNonNegativeDecimalText(std::string_view key) const;

    /// A string naming a value (for flags, names joined by commas); case must match.
    template <NamedEnum E>
    [[nodiscard]] E ReadEnum(std::string_view key) const {
        const std::string text = ReadString(key);
        if (const auto value = ParseEnumName<E>(text, false)) {
            return *value;
        }
        Fail(key, "unknown name \"" + text + "\"");
    }

    /// The nested object under `key`.
    [[nodiscard]] ConfigReader Child(std::string_view key) const;
    /// Number of items in the array under `key`.
    [[nodiscard]] std::size_t ArraySize(std::string_view key) const;
    /// The object at `index` of the array under `key`.
    [[nodiscard]] ConfigReader Item(std::string_view key, std::size_t index) const;
    /// The strings of the array under `key`; a wrong item is named key[index].
    [[nodiscard]] std::vector<std::string> ReadStringList(std::string_view key) const;
    /// The JSON value under `key` as it stands, for shapes the typed reads do not cover.
    [[nodiscard]] const nlohmann::json& Raw(std::string_view key) const;

    /// Logs a warning, naming file and path, for every key of this object that no read has asked
    /// for: a misspelt field in an authored file must not pass silently. Call it once a record has
    /// read all its fields.
    void WarnUnreadKeys() const;

    [[nodiscard]] const std::string& FileName() const noexcept { return *_fileName; }
    /// Dotted path of this object inside the file; empty at the top.
    [[nodiscard]] const std::string& Path() const noexcept { return _path; }
    /// The dotted path a key of this object has.
    [[nodiscard]] std::string FieldPath(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view key, const std::string& problem) const;

private:
    ConfigReader(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* object,
                 std::shared_ptr<const std::string> fileName, std::string path);

    /// The member, marked as read; a missing one fails.
    [[nodiscard]] const nlohmann::json& Member(std::string_view key) const;
    [[nodiscard]] ConfigReader ObjectReader(const nlohmann::json& value, std::string path) const;
    [[nodiscard]] std::string ItemPath(std::string_view key, std::size_t index) const;

    std::shared_ptr<const nlohmann::json> _document;
    const nlohmann::json* _object;
    std::shared_ptr<const std::string> _fileName;
    std::string _path;
    /// Keys asked for so far; shared by copies of this reader, so reads through any copy count.
    std::shared_ptr<std::set<std::string, std::less<>>> _readKeys;
};

}  // namespace gravetap::engine
