// The colours of the damage and zombie kinds (they share their names: Acid, Armor, Basic, Electro,
// Fire) in each palette, and the shape that marks each kind where colour alone must not tell them
// apart. Read from palette.json; every kind of every palette is checked on load.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <glm/vec3.hpp>
#include <string_view>

#include "game/save/DisplayOptions.h"
#include "game/shared/DamageType.h"

namespace gravetap::engine {
class ConfigReader;
}

namespace gravetap::ui {

/// A small shape drawn on a kind's icons; None draws nothing.
enum class KindMarker : std::uint8_t { None, Circle, Square, Triangle, Diamond, Cross };

struct KindLook {
    glm::vec3 colour{1.0F};
    KindMarker marker = KindMarker::None;
};

/// One palette: a look per kind, in the order of Kinds.
class KindPalette {
public:
    static constexpr std::array<std::string_view, 5> Kinds{"Acid", "Armor", "Basic", "Electro", "Fire"};

    /// The look of a kind by name, null for a name that is no kind.
    [[nodiscard]] const KindLook* Find(std::string_view kind) const noexcept;
    /// The look of a damage type, null for None.
    [[nodiscard]] const KindLook* Find(shared::DamageType type) const noexcept;
    [[nodiscard]] bool HasMarkers() const noexcept;

    std::array<KindLook, Kinds.size()> looks{};
};

class KindPalettes {
public:
    static constexpr const char* FileName = "palette.json";

    /// Throws ConfigError naming the file and the field: a palette or a kind missing, a colour or
    /// marker that is none, or a colour-blind-safe palette where two kinds share a marker or a kind
    /// has none.
    [[nodiscard]] static KindPalettes Load(const std::filesystem::path& configFolder);
    [[nodiscard]] static KindPalettes Read(const engine::ConfigReader& reader);

    [[nodiscard]] const KindPalette& Get(save::Palette palette) const noexcept;

private:
    std::array<KindPalette, 2> _palettes{};
};

}  // namespace gravetap::ui

template <>
struct gravetap::engine::EnumTraits<gravetap::ui::KindMarker> {
    using Type = gravetap::ui::KindMarker;
    static constexpr std::array Entries{
        EnumEntry<Type>{Type::None, "None"},         EnumEntry<Type>{Type::Circle, "Circle"},
        EnumEntry<Type>{Type::Square, "Square"},     EnumEntry<Type>{Type::Triangle, "Triangle"},
        EnumEntry<Type>{Type::Diamond, "Diamond"},   EnumEntry<Type>{Type::Cross, "Cross"},
    };
};
