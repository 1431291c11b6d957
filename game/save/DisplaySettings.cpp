// A setting that is already in force is not written again, so toggling from automation or a button
// twice costs one write.
#include "game/save/DisplaySettings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

#include "game/bignum/InfInt.h"
#include "game/save/SaveJson.h"

namespace gravetap::save {

namespace {

/// A named choice; an absent member is the default, an unknown name an error of the file.
template <typename E>
E ReadChoice(const nlohmann::json& saved, std::string_view key, E fallback) {
    const std::string name = SaveJson::ReadString(saved, key);
    if (name.empty()) {
        return fallback;
    }
    const std::optional<E> value = engine::ParseEnumName<E>(name, false);
    if (!value) {
        // The exception leaves OnDeserialize and ends in Savable::Deserialize, which logs it and
        // moves the file aside, so one unknown name costs the player every saved choice, not just
        // this one.
        throw std::runtime_error(fmt::format("member \"{}\" holds the unknown choice \"{}\"", key, name));
    }
    return *value;
}

}  // namespace

DisplaySettings::DisplaySettings(const engine::PersistentStorage& storage, shared::Signals& signals)
    : SavableCollection(storage, FileName), _signals(signals) {}

DisplaySettings::~DisplaySettings() { bignum::InfInt::SetDisplayNotation(bignum::Notation::Short); }

void DisplaySettings::Initialize() {
    // Deserialize catches its own failures, so Apply runs whether or not a file could be used, and
    // the notation is put in force even on a first start.
    Deserialize();
    Apply();
}

float DisplaySettings::TextScale() const noexcept {
    // A label of size 20 becomes 25 at Large and 30 at Largest.
    switch (_textSize) {
        case TextSize::Large:
            return 1.25F;
        case TextSize::Largest:
            return 1.5F;
        case TextSize::Normal:
            break;
    }
    return 1.0F;
}

template <typename T>
void DisplaySettings::Change(T& setting, T value) {
    if (value != setting) {
        // The member is set before Save, since Save serializes the members and then announces
        // them.
        setting = value;
        Save();
    }
}

void DisplaySettings::SetNotation(bignum::Notation notation) { Change(_notation, notation); }

void DisplaySettings::SetTextSize(TextSize size) { Change(_textSize, size); }

void DisplaySettings::SetPalette(Palette palette) { Change(_palette, palette); }

void DisplaySettings::SetFlashingReduced(bool reduced) { Change(_reduceFlashing, reduced); }

void DisplaySettings::Apply() {
    bignum::InfInt::SetDisplayNotation(_notation);
    _signals.Get<shared::DisplayChangedSignal>().Fire();
}

void DisplaySettings::Save() {
    // Forcing the save writes at once and leaves the dirty flag alone. A failed write is logged,
    // not thrown, so Apply still follows and the choice holds for this session.
    SetDirty(true);
    Apply();
}

nlohmann::json DisplaySettings::Serialize() const {
    // Choices are stored by their EnumTraits names, so enumerators may be reordered freely, but
    // renaming an entry makes older files unreadable.
    return nlohmann::json{{"notation", engine::EnumName(_notation)},
                          {"textSize", engine::EnumName(_textSize)},
                          {"palette", engine::EnumName(_palette)},
                          {"reduceFlashing", _reduceFlashing}};
}

void DisplaySettings::OnDeserialize(const nlohmann::json& saved) {
    // The fallbacks repeat the field initialisers in the header; change both together, or a file
    // without the key and a missing file would give different settings.
    const bignum::Notation notation = ReadChoice(saved, "notation", bignum::Notation::Short);
    const TextSize textSize = ReadChoice(saved, "textSize", TextSize::Normal);
    const Palette palette = ReadChoice(saved, "palette", Palette::Standard);
    const bool reduceFlashing = SaveJson::ReadBool(saved, "reduceFlashing");
    _notation = notation;
    _textSize = textSize;
    _palette = palette;
    _reduceFlashing = reduceFlashing;
}

}  // namespace gravetap::save
