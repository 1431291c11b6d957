// A colour-blind-safe palette is only safe when every kind also has a shape of its own, so that is
// checked here rather than trusted to the data.
#include "game/ui/KindPalettes.h"

#include <fmt/format.h>

#include <string>

#include "engine/config/ConfigReader.h"
#include "engine/config/ConfigVectors.h"

namespace gravetap::ui {

namespace {

// Looks are filled in the order of Kinds, so looks[i] belongs to Kinds[i]; Find depends on that
// pairing.
KindPalette ReadPalette(const engine::ConfigReader& reader, bool needsMarkers) {
    KindPalette palette;
    for (std::size_t index = 0; index < KindPalette::Kinds.size(); ++index) {
        const std::string_view kind = KindPalette::Kinds[index];
        const engine::ConfigReader look = reader.Child(kind);
        KindLook& read = palette.looks[index];
        read.colour = engine::ReadColour(look, "colour");
        if (look.Has("marker")) {
            read.marker = look.ReadEnum<KindMarker>("marker");
        }
        if (needsMarkers && read.marker == KindMarker::None) {
            look.Fail("marker", "every kind of a colour-blind-safe palette needs a marker");
        }
        // Comparing with the earlier kinds alone covers each pair once: Fire, at index 4, is held
        // against the four before it. This runs for both palettes, but kinds without a marker
        // never clash.
        for (std::size_t before = 0; before < index; ++before) {
            if (read.marker != KindMarker::None && palette.looks[before].marker == read.marker) {
                look.Fail("marker", fmt::format("{} has the same marker", KindPalette::Kinds[before]));
            }
        }
        look.WarnUnreadKeys();
    }
    return palette;
}

}  // namespace

const KindLook* KindPalette::Find(std::string_view kind) const noexcept {
    for (std::size_t index = 0; index < Kinds.size(); ++index) {
        if (Kinds[index] == kind) {
            return &looks[index];
        }
    }
    return nullptr;
}

// The enum's name is the key, so a damage type must be spelled as in Kinds to be found.
const KindLook* KindPalette::Find(shared::DamageType type) const noexcept {
    return type == shared::DamageType::None ? nullptr : Find(engine::EnumName(type));
}

// The first kind answers for the palette: in the colour-blind-safe one, loading has made sure that
// no kind lacks a marker.
bool KindPalette::HasMarkers() const noexcept { return looks.front().marker != KindMarker::None; }

KindPalettes KindPalettes::Load(const std::filesystem::path& configFolder) {
    return Read(engine::ConfigReader::FromFile(configFolder / FileName));
}

KindPalettes KindPalettes::Read(const engine::ConfigReader& reader) {
    KindPalettes palettes;
    // The enum value is the array index here and in Get, so a new palette also needs a larger
    // array.
    for (const auto& entry : engine::EnumTraits<save::Palette>::Entries) {
        palettes._palettes[static_cast<std::size_t>(entry.value)] =
            ReadPalette(reader.Child(entry.name), entry.value == save::Palette::ColourBlindSafe);
    }
    reader.WarnUnreadKeys();
    return palettes;
}

const KindPalette& KindPalettes::Get(save::Palette palette) const noexcept {
    return _palettes[static_cast<std::size_t>(palette)];
}

}  // namespace gravetap::ui
