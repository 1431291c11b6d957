// Typed reads of authored JSON: every failure becomes a ConfigError naming the file and the field's
// path, so a broken data file stops the start with a message that says where to look.
#include "engine/config/ConfigReader.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "engine/files/Files.h"
#include "engine/logging/Log.h"

namespace gravetap::engine {

namespace {

using Json = nlohmann::json;

std::string Describe(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a fractional number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        default:
            return "a binary value";
    }
}

std::string Expected(std::string_view what, const Json& found) {
    return fmt::format("expected {}, found {}", what, Describe(found));
}

/// The integer when the JSON integer fits the type.
template <typename Integer>
std::optional<Integer> IntegerWithin(const Json& value) {
    // The library stores a non-negative integer it parses as unsigned and a negative one as
    // signed, so each needs its own test. 3000000000 read as int comes in here, exceeds 2147483647
    // and yields nothing; comparing before the cast keeps it from wrapping.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<Integer>::max())) {
            return static_cast<Integer>(number);
        }
        return std::nullopt;
    }
    const auto number = value.get<std::int64_t>();
    if (number >= std::numeric_limits<Integer>::min() && number <= std::numeric_limits<Integer>::max()) {
        return static_cast<Integer>(number);
    }
    return std::nullopt;
}

// An optional minus and then at least one digit, with no limit on length: "-12" and "007" pass;
// "", "-", "+5" and "1.5" do not.
bool IsWholeDecimal(std::string_view text) noexcept {
    if (!text.empty() && text.front() == '-') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

/// The parser's own words without its "[json.exception.parse_error.101] " prefix.
std::string ParserMessage(const nlohmann::json::parse_error& error) {
    std::string_view message = error.what();
    if (const auto end = message.find("] "); message.starts_with('[') && end != std::string_view::npos) {
        message.remove_prefix(end + 2);
    }
    return std::string(message);
}

}  // namespace

// `object` must point into `document`, whose shared ownership keeps it alive for child readers
// too. The set of read keys is new for this reader and sits behind a pointer, so that the const
// read methods can add to it.
ConfigReader::ConfigReader(std::shared_ptr<const nlohmann::json> document, const nlohmann::json* object,
                           std::shared_ptr<const std::string> fileName, std::string path)
    : _document(std::move(document)),
      _object(object),
      _fileName(std::move(fileName)),
      _path(std::move(path)),
      _readKeys(std::make_shared<std::set<std::string, std::less<>>>()) {}

ConfigReader ConfigReader::FromFile(const std::filesystem::path& file, std::string displayName) {
    if (displayName.empty()) {
        displayName = file.string();
    }
    std::optional<std::string> text;
    try {
        text = Files::ReadAll(file);
    } catch (const std::system_error& error) {
        throw ConfigError(displayName, "", std::string("cannot read the file: ") + error.what());
    }
    // No text is reported as a missing file, apart from the read errors caught above. Both leave
    // the field empty, since the trouble is with the file as a whole.
    if (!text) {
        throw ConfigError(displayName, "", "file not found");
    }
    return FromText(*text, std::move(displayName));
}

ConfigReader ConfigReader::FromText(std::string_view text, std::string fileName) {
    auto document = std::make_shared<Json>();
    try {
        *document = Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw ConfigError(std::move(fileName), "", "invalid JSON: " + ParserMessage(error));
    }
    if (!document->is_object()) {
        throw ConfigError(std::move(fileName), "", Expected("an object at the top", *document));
    }
    // Taken before the shared pointer is moved, since the order in which the arguments below are
    // evaluated is not fixed. The move leaves the JSON itself in place, so the pointer stays
    // valid.
    const Json* top = document.get();
    return ConfigReader(std::move(document), top, std::make_shared<const std::string>(std::move(fileName)),
                        "");
}

// Asking does not count as reading: a key that is only tested here is still reported by
// WarnUnreadKeys. A key whose value is null counts as present.
bool ConfigReader::Has(std::string_view key) const {
    return _object->find(key) != _object->end();
}

// The typed reads go through here, which is how a key gets marked as read. The mark is set before
// the caller checks the type, and the reference points into the shared document.
const nlohmann::json& ConfigReader::Member(std::string_view key) const {
    const auto found = _object->find(key);
    if (found == _object->end()) {
        Fail(key, "missing field");
    }
    _readKeys->emplace(key);
    return *found;
}

int ConfigReader::ReadInt(std::string_view key) const {
    const Json& value = Member(key);
    if (!value.is_number_integer()) {
        Fail(key, Expected("an integer", value));
    }
    if (const auto number = IntegerWithin<int>(value)) {
        return *number;
    }
    // The number is printed from the JSON, because there is no int that could hold it. Fail
    // throws, so no return value is needed.
    Fail(key, fmt::format("integer {} is out of range", value.dump()));
}

std::int64_t ConfigReader::ReadInt64(std::string_view key) const {
    const Json& value = Member(key);
    if (!value.is_number_integer()) {
        Fail(key, Expected("an integer", value));
    }
    // Only an unsigned value can fail here, from 9223372036854775808 up.
    if (const auto number = IntegerWithin<std::int64_t>(value)) {
        return *number;
    }
    Fail(key, fmt::format("integer {} is out of range", value.dump()));
}

double ConfigReader::ReadDouble(std::string_view key) const {
    const Json& value = Member(key);
    if (!value.is_number()) {
        Fail(key, Expected("a number", value));
    }
    return value.get<double>();
}

float ConfigReader::ReadFloat(std::string_view key) const {
    const double number = ReadDouble(key);
    // Checked while still a double, because narrowing a value outside float's range is undefined
    // in C++. 1e39 is refused, as the largest float is about 3.4e38.
    if (std::abs(number) > static_cast<double>(std::numeric_limits<float>::max())) {
        Fail(key, fmt::format("number {} is out of range", number));
    }
    return static_cast<float>(number);
}

bool ConfigReader::ReadBool(std::string_view key) const {
    const Json& value = Member(key);
    if (!value.is_boolean()) {
        Fail(key, Expected("a boolean", value));
    }
    return value.get<bool>();
}

std::string ConfigReader::ReadString(std::string_view key) const {
    const Json& value = Member(key);
    if (!value.is_string()) {
        Fail(key, Expected("a string", value));
    }
    return value.get<std::string>();
}

// The number stays text, so one too long for the integer types keeps all its digits.
std::string ConfigReader::ReadDecimalText(std::string_view key) const {
    std::string text = ReadString(key);
    if (!IsWholeDecimal(text)) {
        Fail(key, "expected a whole decimal number, found \"" + text + "\"");
    }
    return text;
}

int ConfigReader::ReadIntAtLeast(std::string_view key, int minimum) const {
    const int number = ReadInt(key);
    if (number < minimum) {
        Fail(key, fmt::format("must be at least {}, found {}", minimum, number));
    }
    return number;
}

int ConfigReader::ReadIntInRange(std::string_view key, int minimum, int maximum) const {
    const int number = ReadInt(key);
    if (number < minimum || number > maximum) {
        Fail(key, fmt::format("must be between {} and {}, found {}", minimum, maximum, number));
    }
    return number;
}

float ConfigReader::ReadFloatAtLeast(std::string_view key, float minimum) const {
    const float number = ReadFloat(key);
    if (number < minimum) {
        Fail(key, fmt::format("must be at least {}, found {}", minimum, number));
    }
    return number;
}

float ConfigReader::ReadFloatInRange(std::string_view key, float minimum, float maximum) const {
    const float number = ReadFloat(key);
    // Compared after narrowing to float, so an authored 0.1 meets a minimum of 0.1F; as a double
    // it would be slightly smaller and be refused.
    if (number < minimum || number > maximum) {
        Fail(key, fmt::format("must be between {} and {}, found {}", minimum, maximum, number));
    }
    return number;
}

std::string ConfigReader::ReadNonNegativeDecimalText(std::string_view key) const {
    std::string text = ReadDecimalText(key);
    // The text is already known to be a whole number, so the leading minus alone decides; "-0" is
    // refused as well.
    if (text.starts_with('-')) {
        Fail(key, "must not be negative, found \"" + text + "\"");
    }
    return text;
}

// The new reader shares the document and file name but starts with no keys read, so two readers of
// the same object track their keys apart.
ConfigReader ConfigReader::ObjectReader(const nlohmann::json& value, std::string path) const {
    return ConfigReader(_document, &value, _fileName, std::move(path));
}

ConfigReader ConfigReader::Child(std::string_view key) const {
    const Json& value = Member(key);
    if (!value.is_object()) {
        Fail(key, Expected("an object", value));
    }
    return ObjectReader(value, FieldPath(key));
}

std::size_t ConfigReader::ArraySize(std::string_view key) const {
    const Json& value = Member(key);
    if (!value.is_array()) {
        Fail(key, Expected("an array", value));
    }
    return value.size();
}

ConfigReader ConfigReader::Item(std::string_view key, std::size_t index) const {
    // ArraySize also proves that the value is an array. The index check must come before the
    // subscript, which does no bounds check of its own on a const JSON array.
    const std::size_t size = ArraySize(key);
    if (index >= size) {
        Fail(key, fmt::format("no item at index {}, the array has {}", index, size));
    }
    const Json& item = Member(key)[index];
    std::string itemPath = ItemPath(key, index);
    if (!item.is_object()) {
        // Thrown directly, since Fail would name the array and not the item.
        throw ConfigError(*_fileName, std::move(itemPath), Expected("an object", item));
    }
    return ObjectReader(item, std::move(itemPath));
}

// One item of another type fails the whole list; an empty array gives an empty list.
std::vector<std::string> ConfigReader::ReadStringList(std::string_view key) const {
    const std::size_t size = ArraySize(key);
    const Json& array = Member(key);
    std::vector<std::string> texts;
    texts.reserve(size);
    for (std::size_t index = 0; index < size; ++index) {
        const Json& item = array[index];
        if (!item.is_string()) {
            throw ConfigError(*_fileName, ItemPath(key, index), Expected("a string", item));
        }
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

// Marks the key as read whatever its type. Unknown fields inside the value bring no warning from
// this reader, which tracks only its own object's keys.
const nlohmann::json& ConfigReader::Raw(std::string_view key) const {
    return Member(key);
}

// Call it after the reads, or fields still to be read are reported. It looks at this object's own
// keys only, so a child reader needs its own call.
void ConfigReader::WarnUnreadKeys() const {
    for (const auto& [key, value] : _object->items()) {
        if (!_readKeys->contains(key)) {
            Log::Warn("{}: {}: unknown field, ignored", *_fileName, FieldPath(key));
        }
    }
}

std::string ConfigReader::ItemPath(std::string_view key, std::size_t index) const {
    return fmt::format("{}[{}]", FieldPath(key), index);
}

// Inside the object at "waves[2]" the key "delay" becomes "waves[2].delay"; at the top the path is
// empty and the key stands alone, without a leading dot.
std::string ConfigReader::FieldPath(std::string_view key) const {
    if (_path.empty()) {
        return std::string(key);
    }
    return _path + "." + std::string(key);
}

void ConfigReader::Fail(std::string_view key, const std::string& problem) const {
    throw ConfigError(*_fileName, FieldPath(key), problem);
}

}  // namespace gravetap::engine
