// The muzzle flashes are authored once by name and shared by the weapons that use them; every animal
// must have its looks, since the roster puts all eight on the battlefield, while the tank forces'
// are needed only by a map that places them.
#include "game/combat/DefenderLooks.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/config/ConfigVectors.h"
#include "game/world/SceneReferences.h"

namespace gravetap::combat {

namespace {

using engine::ConfigReader;
using FlashLooks = std::map<std::string, std::vector<engine::ParticleLook>, std::less<>>;

DefenderPartLook ReadPart(const ConfigReader& reader) {
    DefenderPartLook part;
    part.name = reader.ReadString("name");
    // The name becomes the name of the part's scene object.
    if (part.name.empty()) {
        reader.Fail("name", "must not be empty");
    }
    part.shape = reader.ReadEnum<DefenderPartShape>("shape");
    if (part.shape == DefenderPartShape::Capsule) {
        part.radius = reader.ReadFloatAtLeast("radius", 0.001F);
        // The height includes both caps, so it cannot be less than twice the radius, which
        // therefore has to be read first. A radius of 0.2 needs a height of at least 0.4, at which
        // the capsule is a sphere.
        part.height = reader.ReadFloatAtLeast("height", 2.0F * part.radius);
    } else {
        part.size = engine::ReadPositiveVector3(reader, "size");
    }
    part.position = engine::ReadVector3(reader, "position");
    // Optional: a part without the key keeps the zero rotation.
    if (reader.Has("rotation")) {
        part.rotation = engine::ReadVector3(reader, "rotation");
    }
    part.colour = engine::ReadColour(reader, "colour");
    // Has to follow the last read, or keys still to be read would count as unread. A key of the
    // other shape, such as "size" on a capsule, is never asked for and so is left over here.
    reader.WarnUnreadKeys();
    return part;
}

std::vector<DefenderPartLook> ReadParts(const ConfigReader& reader, std::string_view key) {
    const std::size_t count = reader.ArraySize(key);
    // A list that is present must hold something. Leaving a model out is done by omitting its key
    // where that is allowed, not by an empty array.
    if (count == 0) {
        reader.Fail(key, "needs at least one part");
    }
    std::vector<DefenderPartLook> parts;
    parts.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        parts.push_back(ReadPart(reader.Item(key, index)));
    }
    return parts;
}

MuzzleLook ReadMuzzle(const ConfigReader& reader, const FlashLooks& flashes) {
    MuzzleLook muzzle;
    const std::string flash = reader.ReadString("flash");
    const auto found = flashes.find(flash);
    // Fail throws, so `found` can be dereferenced below.
    if (found == flashes.end()) {
        reader.Fail("flash", fmt::format("no muzzle flash \"{}\" in muzzleFlashes", flash));
    }
    // Copied, because several weapons may name the same flash and the map lives only as long as
    // DefenderLooks::Read runs.
    muzzle.particles = found->second;
    muzzle.position = engine::ReadVector3(reader, "position");
    reader.WarnUnreadKeys();
    return muzzle;
}

WeaponLook ReadWeapon(const ConfigReader& reader, const FlashLooks& flashes) {
    WeaponLook weapon;
    weapon.position = engine::ReadVector3(reader, "position");
    weapon.parts = ReadParts(reader, "parts");
    // Without the key the optional stays empty, and DefenderBody then gives the weapon a null
    // muzzle.
    if (reader.Has("muzzle")) {
        weapon.muzzle = ReadMuzzle(reader.Child("muzzle"), flashes);
    }
    reader.WarnUnreadKeys();
    return weapon;
}

// The place in the array is the weapon index, so reordering the entries changes which model
// belongs to which weapon.
std::vector<WeaponLook> ReadWeapons(const ConfigReader& reader, std::string_view key,
                                    const FlashLooks& flashes) {
    const std::size_t count = reader.ArraySize(key);
    if (count == 0) {
        reader.Fail(key, "needs a model per weapon index");
    }
    std::vector<WeaponLook> weapons;
    weapons.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        weapons.push_back(ReadWeapon(reader.Item(key, index), flashes));
    }
    return weapons;
}

DefenderLook ReadDefender(const ConfigReader& reader, const FlashLooks& flashes) {
    DefenderLook look;
    look.character = reader.ReadEnum<shared::Character>("character");
    // Character has values beyond the fighters that can have looks, so a name that reads as a
    // valid enum value may still be refused here.
    if (!world::IsAnimalDefender(look.character) && !world::IsTankForce(look.character)) {
        reader.Fail("character",
                    fmt::format("must be one of the eight animals, the tankist or the tank, found \"{}\"",
                                engine::EnumName(look.character)));
    }
    look.shadowWidth = reader.ReadFloatAtLeast("shadowWidth", 0.01F);
    look.body = ReadParts(reader, "body");
    look.weapons = ReadWeapons(reader, "weapons", flashes);
    // A missing key leaves the list empty, which means one weapon in hand and skips the size
    // check. With the key, three weapons and two second models fail.
    if (reader.Has("secondWeapons")) {
        look.secondWeapons = ReadWeapons(reader, "secondWeapons", flashes);
        if (look.secondWeapons.size() != look.weapons.size()) {
            // The second hand's models are indexed like the first hand's.
            reader.Fail("secondWeapons", fmt::format("needs one model per weapon ({}), found {}",
                                                     look.weapons.size(), look.secondWeapons.size()));
        }
    }
    if (reader.Has("hatch")) {
        if (look.character != shared::Character::Tank) {
            reader.Fail("hatch", "only the tank has a hatch");
        }
        // ReadParts refuses an empty array, so an empty `hatch` in the look can only mean that the
        // key was missing.
        look.hatch = ReadParts(reader, "hatch");
    }
    reader.WarnUnreadKeys();
    return look;
}

FlashLooks ReadFlashes(const ConfigReader& reader) {
    const ConfigReader flashes = reader.Child("muzzleFlashes");
    FlashLooks looks;
    // The raw JSON serves only to list the flash names, which are free to choose. The values are
    // read through `flashes`, so that they get the reader's checks and its errors name the field.
    for (const auto& [name, value] : reader.Raw("muzzleFlashes").items()) {
        static_cast<void>(value);
        const std::size_t count = flashes.ArraySize(name);
        if (count == 0) {
            flashes.Fail(name, "needs at least one particle system");
        }
        // Creates the entry for this name; the reference stays good while the loop fills it, since
        // no other entry is added meanwhile.
        std::vector<engine::ParticleLook>& particles = looks[name];
        for (std::size_t index = 0; index < count; ++index) {
            particles.push_back(engine::ParticleLook::Read(flashes.Item(name, index)));
        }
    }
    return looks;
}

}  // namespace

DefenderLooks DefenderLooks::Load(const std::filesystem::path& configFolder) {
    return Read(engine::ConfigReader::FromFile(configFolder / FileName));
}

// Reads in an order the checks depend on: the flashes first, then the defenders that refer to them
// by name, then the test for missing animals. Any failure throws, so a caller never gets a partly
// filled set.
DefenderLooks DefenderLooks::Read(const engine::ConfigReader& reader) {
    DefenderLooks looks;
    looks._shadowColour = engine::ReadColour(reader, "shadowColour");
    const FlashLooks flashes = ReadFlashes(reader);
    const std::size_t count = reader.ArraySize("defenders");
    looks._defenders.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        const ConfigReader item = reader.Item("defenders", index);
        DefenderLook look = ReadDefender(item, flashes);
        // Checked before the new look is added, so Find sees only earlier entries. If entries 2
        // and 5 name the same character, the error is reported at entry 5.
        if (looks.Find(look.character) != nullptr) {
            item.Fail("character", fmt::format("{} has looks twice", engine::EnumName(look.character)));
        }
        looks._defenders.push_back(std::move(look));
    }
    // Waits until all entries are in, as the file may list the fighters in any order. Only the
    // characters in DefenderOrder are required.
    for (const shared::Character character : world::DefenderOrder) {
        if (looks.Find(character) == nullptr) {
            reader.Fail("defenders", fmt::format("no looks for {}", engine::EnumName(character)));
        }
    }
    reader.WarnUnreadKeys();
    return looks;
}

// A linear search, also used by Read on the half-built list. The pointer leads into `_defenders`,
// so it must not be kept longer than this object.
const DefenderLook* DefenderLooks::Find(shared::Character character) const noexcept {
    const auto found =
        std::find_if(_defenders.begin(), _defenders.end(),
                     [character](const DefenderLook& look) { return look.character == character; });
    return found == _defenders.end() ? nullptr : &*found;
}

}  // namespace gravetap::combat
