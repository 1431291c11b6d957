// Every field is read before any setting moves, so a wrong one changes nothing.
#include "app/drive/DisplayOrders.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "app/drive/CommandError.h"
#include "app/drive/CommandFields.h"
#include "app/drive/DisplayReport.h"
#include "game/save/DisplaySettings.h"

namespace gravetap::app {

namespace {

template <typename E>
std::string NameList() {
    std::string names;
    for (const auto& entry : engine::EnumTraits<E>::Entries) {
        names += names.empty() ? "" : ", ";
        names += entry.name;
    }
    return names;
}

/// The choice named by the field, nothing when the field is absent.
template <typename E>
std::optional<E> ChoiceField(const nlohmann::ordered_json& command, const char* key) {
    if (!command.contains(key)) {
        return std::nullopt;
    }
    const std::string name = StringField(command, key);
    const std::optional<E> value = engine::ParseEnumName<E>(name, false);
    // A number would parse as a value's index; only the names are choices.
    if (!value || name != engine::EnumName(*value)) {
        throw CommandError(fmt::format("\"{}\" is one of {}", key, NameList<E>()));
    }
    return value;
}

}  // namespace

nlohmann::ordered_json DisplayOrders::Set(const nlohmann::ordered_json& command) {
    const auto notation = ChoiceField<bignum::Notation>(command, "notation");
    const auto textSize = ChoiceField<save::TextSize>(command, "textSize");
    const auto palette = ChoiceField<save::Palette>(command, "palette");
    const std::optional<bool> reduceFlashing = OptionalBoolField(command, "reduceFlashing");
    if (!notation && !textSize && !palette && !reduceFlashing) {
        throw CommandError("give \"notation\", \"textSize\", \"palette\" or \"reduceFlashing\"");
    }
    if (notation) {
        _display.SetNotation(*notation);
    }
    if (textSize) {
        _display.SetTextSize(*textSize);
    }
    if (palette) {
        _display.SetPalette(*palette);
    }
    if (reduceFlashing) {
        _display.SetFlashingReduced(*reduceFlashing);
    }
    return nlohmann::ordered_json{{"display", DescribeDisplay(_display)}};
}

}  // namespace gravetap::app
