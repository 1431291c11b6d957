// How the eight animal defenders and the tank boost's two fighters look: per fighter the low-poly
// body parts in its own colours, one weapon model per weapon index (and, for a defender holding two,
// the second hand's), the muzzle flash at each weapon's mouth, the width of its shadow and the
// tank's hatch. Read once from defenders.json.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/config/ConfigReader.h"
#include "engine/enums/EnumNames.h"
#include "engine/render/ParticleLook.h"
#include "game/shared/Character.h"

namespace gravetap::combat {

enum class DefenderPartShape : std::int32_t { Box = 0, Capsule = 1 };

/// One solid of a body or a weapon model, placed relative to what carries it.
struct DefenderPartLook {
    std::string name;
    DefenderPartShape shape = DefenderPartShape::Box;
    glm::vec3 size{1.0F};  ///< box: edge lengths, metres
    float radius = 0.5F;   ///< capsule: metres
    float height = 2.0F;   ///< capsule: total height, caps included
    glm::vec3 position{0.0F};
    glm::vec3 rotation{0.0F};  ///< Euler degrees
    glm::vec3 colour{1.0F};
};

struct MuzzleLook {
    glm::vec3 position{0.0F};  ///< the weapon's mouth, relative to the weapon model
    std::vector<engine::ParticleLook> particles;
};

struct WeaponLook {
    glm::vec3 position{0.0F};  ///< in the hands, relative to the body
    std::vector<DefenderPartLook> parts;
    std::optional<MuzzleLook> muzzle;  ///< none for a weapon that does not flash (a bat)
};

struct DefenderLook {
    shared::Character character = shared::Character::Panda;
    std::vector<DefenderPartLook> body;
    std::vector<WeaponLook> weapons;        ///< in weapon-index order
    std::vector<WeaponLook> secondWeapons;  ///< empty, or one per weapon index for a two-handed defender
    std::vector<DefenderPartLook> hatch;    ///< the tank's hatch lid, shown while shut; empty for the others
    float shadowWidth = 1.0F;               ///< metres across
};

class DefenderLooks {
public:
    static constexpr const char* FileName = "defenders.json";

    /// Reads configFolder/defenders.json; throws engine::ConfigError naming the file and the field.
    [[nodiscard]] static DefenderLooks Load(const std::filesystem::path& configFolder);
    [[nodiscard]] static DefenderLooks Read(const engine::ConfigReader& reader);

    /// Null for a character without looks (the tankist and the tank may have none).
    [[nodiscard]] const DefenderLook* Find(shared::Character character) const noexcept;
    [[nodiscard]] const std::vector<DefenderLook>& All() const noexcept { return _defenders; }
    [[nodiscard]] const glm::vec3& ShadowColour() const noexcept { return _shadowColour; }

private:
    std::vector<DefenderLook> _defenders;
    glm::vec3 _shadowColour{0.0F};
};

}  // namespace gravetap::combat

template <>
struct gravetap::engine::EnumTraits<gravetap::combat::DefenderPartShape> {
    using Type = gravetap::combat::DefenderPartShape;
    static constexpr std::array Entries{EnumEntry<Type>{Type::Box, "Box"},
                                        EnumEntry<Type>{Type::Capsule, "Capsule"}};
};
