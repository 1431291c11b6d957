// The text looks of every font: which material (colour, outline, shadow) a label of that font gets
// for a named look, and which look colours a damage number of each damage kind.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/DamageType.h"
#include "game/ui/FontMaterialType.h"

namespace gravetap::engine {
class ConfigReader;
}

namespace gravetap::ui {

/// How a label's glyphs are drawn. Labels name it by `name`, unique over all fonts.
struct TextMaterial {
    std::string name;
    glm::vec3 colour{1.0F};
    float outlineWidth = 0.0F;  ///< canvas units around every glyph; 0: none
    glm::vec3 outlineColour{0.0F};
    glm::vec2 shadowOffset{0.0F};  ///< canvas units, +y down; (0, 0): none
    glm::vec3 shadowColour{0.0F};
};

struct MaterialSettings {
    FontMaterialType materialType = FontMaterialType::Unknown;
    TextMaterial material;
};

struct FontSettings {
    std::string font;  ///< a bundled font's name ("DejaVuSans-Bold")
    std::vector<MaterialSettings> materials;
};

class FontsConfigAsset {
public:
    static constexpr const char* FileName = "fonts.json";

    FontsConfigAsset() = default;
    // The name table points into the font list.
    FontsConfigAsset(const FontsConfigAsset&) = delete;
    FontsConfigAsset& operator=(const FontsConfigAsset&) = delete;
    FontsConfigAsset(FontsConfigAsset&&) noexcept = default;
    FontsConfigAsset& operator=(FontsConfigAsset&&) noexcept = default;
    ~FontsConfigAsset() = default;

    /// Reads configFolder/fonts.json and runs Init; a look listed twice in a font, or a material
    /// name used twice, throws engine::ConfigError naming the file and the field.
    [[nodiscard]] static FontsConfigAsset Load(const std::filesystem::path& configFolder);
    [[nodiscard]] static FontsConfigAsset Read(const engine::ConfigReader& reader);

    /// Builds the lookup tables from the authored fonts; a look twice in one font throws
    /// std::invalid_argument.
    void Init();
    /// The font's material for the look; a font or look without one throws std::invalid_argument.
    [[nodiscard]] const TextMaterial& GetMaterial(std::string_view font, FontMaterialType look) const;
    /// The font's look for a damage kind; BasicDamage when the font has none for it.
    [[nodiscard]] FontMaterialType GetMaterialType(std::string_view font, shared::DamageType kind) const noexcept;
    /// The damage kind a look stands for; None for looks of no kind.
    [[nodiscard]] shared::DamageType GetDamageType(FontMaterialType look) const noexcept;
    /// The material labels name `name`, or null (the renderer then draws plain text).
    [[nodiscard]] const TextMaterial* FindMaterial(std::string_view name) const noexcept;

    [[nodiscard]] const std::vector<FontSettings>& Fonts() const noexcept { return _fontsArray; }
    void Clear() noexcept;
    /// Call Init afterwards.
    void AddFontSettings(const FontSettings& settings) { _fontsArray.push_back(settings); }

private:
    static constexpr std::size_t LookCount = engine::EnumTraits<FontMaterialType>::Entries.size();
    static constexpr std::size_t KindCount = engine::EnumTraits<shared::DamageType>::Entries.size();
    static constexpr int NoEntry = -1;

    /// Indexes into the font's materials, per look and per damage kind (by enumeration order).
    struct FontTables {
        std::size_t font = 0;
        std::array<int, LookCount> byLook{};
        std::array<int, KindCount> byKind{};
        std::array<FontMaterialType, KindCount> lookOfKind{};
    };

    [[nodiscard]] static std::size_t KindSlot(shared::DamageType kind) noexcept;
    [[nodiscard]] static std::size_t LookSlot(FontMaterialType look) noexcept;
    [[nodiscard]] const FontTables* Tables(std::string_view font) const noexcept;

    std::vector<FontSettings> _fontsArray;
    std::array<shared::DamageType, LookCount> _damageTypesDictionary{};
    std::map<std::string, FontTables, std::less<>> _fontsDictionary;
    std::map<std::string, const TextMaterial*, std::less<>> _materialsByName;
};

}  // namespace gravetap::ui
