// A look belongs to the damage kind whose name it contains (FireDamage to Fire), so adding a kind
// and its look needs no table of its own; the first material of a kind in a font wins.
#include "game/ui/FontsConfigAsset.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <set>
#include <stdexcept>
#include <utility>

#include "engine/config/ConfigReader.h"
#include "engine/config/ConfigVectors.h"
#include "engine/logging/Log.h"

namespace gravetap::ui {

namespace {

using engine::ConfigReader;
using shared::DamageType;

// The position of an entry in these lists is its slot in the lookup arrays, so those arrays follow
// the order of the enum entries and not the enum values.
constexpr auto& LookEntries = engine::EnumTraits<FontMaterialType>::Entries;
constexpr auto& KindEntries = engine::EnumTraits<DamageType>::Entries;

// Takes exactly two numbers: [3] fails with "found 1 numbers", and a text in second place is
// reported under the key with [1] appended. The size is checked first because the loop indexes
// both elements directly.
glm::vec2 ReadOffset(const ConfigReader& reader, std::string_view key) {
    const std::size_t size = reader.ArraySize(key);
    if (size != 2) {
        reader.Fail(key, fmt::format("expected [x, y], found {} numbers", size));
    }
    const nlohmann::json& raw = reader.Raw(key);
    glm::vec2 offset{0.0F};
    for (std::size_t i = 0; i < 2; ++i) {
        if (!raw[i].is_number()) {
            reader.Fail(fmt::format("{}[{}]", key, i), "expected a number");
        }
        offset[static_cast<glm::length_t>(i)] = raw[i].get<float>();
    }
    return offset;
}

TextMaterial ReadMaterial(const ConfigReader& reader) {
    TextMaterial material;
    material.name = reader.ReadString("name");
    if (material.name.empty()) {
        reader.Fail("name", "a material name must not be empty");
    }
    material.colour = engine::ReadColour(reader, "colour");
    material.outlineWidth = reader.ReadFloatAtLeast("outlineWidth", 0.0F);
    material.outlineColour = engine::ReadColour(reader, "outlineColour");
    material.shadowOffset = ReadOffset(reader, "shadowOffset");
    material.shadowColour = engine::ReadColour(reader, "shadowColour");
    // Has to follow the reads above, since a key counts as unread until it has been asked for.
    reader.WarnUnreadKeys();
    return material;
}

}  // namespace

FontsConfigAsset FontsConfigAsset::Load(const std::filesystem::path& configFolder) {
    return Read(ConfigReader::FromFile(configFolder / FileName));
}

// Checks for duplicates while reading, where the failure can still name the field, and builds the
// tables once the whole list is in place.
FontsConfigAsset FontsConfigAsset::Read(const ConfigReader& reader) {
    FontsConfigAsset asset;
    std::set<std::string, std::less<>> fonts;
    std::set<std::string, std::less<>> names;
    const std::size_t fontCount = reader.ArraySize("_fontsArray");
    if (fontCount == 0) {
        reader.Fail("_fontsArray", "needs at least one font");
    }
    for (std::size_t f = 0; f < fontCount; ++f) {
        const ConfigReader fontReader = reader.Item("_fontsArray", f);
        FontSettings settings;
        settings.font = fontReader.ReadString("font");
        if (!fonts.insert(settings.font).second) {
            fontReader.Fail("font", fmt::format("\"{}\" is listed already", settings.font));
        }
        // Starts afresh for each font, so two fonts may both have a material for the same look,
        // while `fonts` and `names` span the whole file.
        std::set<FontMaterialType> looks;
        const std::size_t count = fontReader.ArraySize("materials");
        for (std::size_t m = 0; m < count; ++m) {
            const ConfigReader item = fontReader.Item("materials", m);
            MaterialSettings entry;
            entry.materialType = item.ReadEnum<FontMaterialType>("materialType");
            if (!looks.insert(entry.materialType).second) {
                item.Fail("materialType",
                          fmt::format("{} has a material in this font already", engine::EnumName(entry.materialType)));
            }
            const ConfigReader materialReader = item.Child("material");
            entry.material = ReadMaterial(materialReader);
            // Labels find a material by name alone, without its font, so a name may not return
            // even in another font.
            if (!names.insert(entry.material.name).second) {
                materialReader.Fail("name", fmt::format("\"{}\" names another material already", entry.material.name));
            }
            item.WarnUnreadKeys();
            settings.materials.push_back(std::move(entry));
        }
        fontReader.WarnUnreadKeys();
        asset._fontsArray.push_back(std::move(settings));
    }
    reader.WarnUnreadKeys();
    // Runs after the last push_back, because the name table keeps addresses inside the vectors and
    // a growing vector would move its elements.
    asset.Init();
    // Moving the asset out hands over the vectors' storage, so the addresses taken by Init stay
    // valid; a copy would still point into the old asset.
    return asset;
}

// Slot of a kind in the per-kind arrays; a value that is not listed shares the first slot.
std::size_t FontsConfigAsset::KindSlot(DamageType kind) noexcept {
    for (std::size_t i = 0; i < KindCount; ++i) {
        if (KindEntries[i].value == kind) {
            return i;
        }
    }
    return 0;  // None
}

std::size_t FontsConfigAsset::LookSlot(FontMaterialType look) noexcept {
    for (std::size_t i = 0; i < LookCount; ++i) {
        if (LookEntries[i].value == look) {
            return i;
        }
    }
    return 0;  // Unknown
}

// Rebuilds every table from _fontsArray, so it can run again after fonts are added. It first
// assigns looks to kinds, which depends on the enum names alone, then indexes each font's
// materials by look, by kind and by name.
void FontsConfigAsset::Init() {
    engine::Log::Info("FontsConfigAsset Init");
    std::array<bool, LookCount> mapped{};
    _damageTypesDictionary.fill(DamageType::None);
    for (const auto& kind : KindEntries) {
        for (std::size_t look = 0; look < LookCount; ++look) {
            // `mapped` makes the first match final: a look whose name contains two kinds' names
            // goes to the kind listed earlier. Looks that match no kind keep None from the fill
            // above.
            if (!mapped[look] && LookEntries[look].name.find(kind.name) != std::string_view::npos) {
                _damageTypesDictionary[look] = kind.value;
                mapped[look] = true;
            }
        }
    }
    _fontsDictionary.clear();
    _materialsByName.clear();
    for (std::size_t f = 0; f < _fontsArray.size(); ++f) {
        const FontSettings& settings = _fontsArray[f];
        FontTables tables;
        // Stored as an index, so a lookup goes back through the font list instead of holding a
        // pointer to the font.
        tables.font = f;
        tables.byLook.fill(NoEntry);
        tables.byKind.fill(NoEntry);
        tables.lookOfKind.fill(FontMaterialType::Unknown);
        for (std::size_t m = 0; m < settings.materials.size(); ++m) {
            const MaterialSettings& entry = settings.materials[m];
            const std::size_t look = LookSlot(entry.materialType);
            // Read has refused this already, but fonts added through AddFontSettings arrive here
            // unchecked.
            if (tables.byLook[look] != NoEntry) {
                throw std::invalid_argument(fmt::format("FontsConfigAsset: font {} has two materials for {}",
                                                        settings.font, engine::EnumName(entry.materialType)));
            }
            tables.byLook[look] = static_cast<int>(m);
            // With FireDamage as the font's third material, byLook for that look becomes 2 and, if
            // Fire has no entry yet, so does byKind for Fire. A later look that also contains Fire
            // gets its own byLook entry but leaves byKind at 2. Looks of no kind compete for the
            // None slot in the same way.
            const std::size_t kind = KindSlot(_damageTypesDictionary[look]);
            if (tables.byKind[kind] == NoEntry) {
                tables.byKind[kind] = static_cast<int>(m);
                tables.lookOfKind[kind] = entry.materialType;
            }
            // emplace keeps the first material of a repeated name. The pointer leads into
            // _fontsArray, so it holds only until that list changes and Init must run again.
            _materialsByName.emplace(entry.material.name, &entry.material);
        }
        // For a font listed twice the later entry replaces the tables of the earlier one, the
        // opposite of the rule for material names.
        _fontsDictionary.insert_or_assign(settings.font, tables);
    }
}

const FontsConfigAsset::FontTables* FontsConfigAsset::Tables(std::string_view font) const noexcept {
    // The map's transparent comparison takes the string_view as it is, without building a string
    // for each lookup.
    const auto found = _fontsDictionary.find(font);
    return found == _fontsDictionary.end() ? nullptr : &found->second;
}

const TextMaterial& FontsConfigAsset::GetMaterial(std::string_view font, FontMaterialType look) const {
    const FontTables* tables = Tables(font);
    if (tables == nullptr) {
        throw std::invalid_argument(fmt::format("FontsConfigAsset GetMaterial: no font {}", font));
    }
    const int index = tables->byLook[LookSlot(look)];
    if (index == NoEntry) {
        throw std::invalid_argument(
            fmt::format("FontsConfigAsset GetMaterial: font {} has no {}", font, engine::EnumName(look)));
    }
    // The two indexes lead from the tables to the font and then to its material. The reference
    // points into the asset and does not outlive a change to the font list.
    return _fontsArray[tables->font].materials[static_cast<std::size_t>(index)].material;
}

FontMaterialType FontsConfigAsset::GetMaterialType(std::string_view font, DamageType kind) const noexcept {
    const FontTables* tables = Tables(font);
    // An unknown font and a kind without a material get the same answer. BasicDamage is returned
    // without checking that the font has a material for it, so passing it on to GetMaterial can
    // still throw.
    if (tables == nullptr || tables->byKind[KindSlot(kind)] == NoEntry) {
        return FontMaterialType::BasicDamage;
    }
    return tables->lookOfKind[KindSlot(kind)];
}

// Does not depend on a font, since the assignment of looks to kinds is shared by them all.
DamageType FontsConfigAsset::GetDamageType(FontMaterialType look) const noexcept {
    return _damageTypesDictionary[LookSlot(look)];
}

const TextMaterial* FontsConfigAsset::FindMaterial(std::string_view name) const noexcept {
    const auto found = _materialsByName.find(name);
    return found == _materialsByName.end() ? nullptr : found->second;
}

// The tables go together with the fonts, as their indexes and pointers mean nothing without the
// list. The look-to-kind table stays, being derived from enum names only.
void FontsConfigAsset::Clear() noexcept {
    _fontsArray.clear();
    _fontsDictionary.clear();
    _materialsByName.clear();
}

}  // namespace gravetap::ui
