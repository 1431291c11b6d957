// Every member is checked before anything is applied: half a wave's numbers would describe a wave
// that never existed.
#include "game/waves/WaveSave.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/logging/Log.h"
#include "game/save/SaveJson.h"
#include "game/shared/Helper.h"

namespace gravetap::waves {

using bignum::InfInt;
using shared::ZombieType;

namespace {

/// The real zombie types: the most the list of main types not in use can hold.
constexpr std::size_t ZombieTypeCount = 5;

[[noreturn]] void Refuse(std::string_view key, std::string_view problem) {
    throw std::runtime_error(fmt::format("member \"{}\" {}", key, problem));
}

/// A type name matched ignoring case. A name that is no real type is refused: no zombie of it could
/// spawn, and the spawner would wait for it for ever.
ZombieType ParseZombieType(const nlohmann::json& value, std::string_view key) {
    if (!value.is_string()) {
        Refuse(key, fmt::format("holds a {}, expected a zombie type name", value.type_name()));
    }
    const auto& name = value.get_ref<const std::string&>();
    const ZombieType type = shared::Helper::ParseEnum(name, ZombieType::Unknown, true);
    if (type == ZombieType::Unknown) {
        Refuse(key, fmt::format("names no zombie type: \"{}\"", name));
    }
    return type;
}

/// An absent or null member is an empty list; otherwise an array of at most `maxSize` items.
const nlohmann::json& ReadArray(const nlohmann::json& saved, std::string_view key, std::size_t maxSize) {
    static const nlohmann::json empty = nlohmann::json::array();
    const auto member = saved.find(key);
    if (member == saved.end() || member->is_null()) {
        return empty;
    }
    if (!member->is_array()) {
        Refuse(key, fmt::format("holds a {}, expected an array", member->type_name()));
    }
    if (member->size() > maxSize) {
        Refuse(key, fmt::format("holds {} items, more than {}", member->size(), maxSize));
    }
    return *member;
}

std::vector<ZombieType> ReadTypeList(const nlohmann::json& saved, std::string_view key, std::size_t maxSize) {
    std::vector<ZombieType> types;
    for (const nlohmann::json& item : ReadArray(saved, key, maxSize)) {
        types.push_back(ParseZombieType(item, key));
    }
    return types;
}

/// A live record must be alive and no healthier than at its start.
void CheckSavedZombie(const nlohmann::json& zombie, InfInt& health, InfInt& healthMax) {
    if (!zombie.is_object()) {
        Refuse("zombies", fmt::format("holds a {} among its records, expected objects", zombie.type_name()));
    }
    ParseZombieType(zombie.contains("type") ? zombie.at("type") : nlohmann::json(), "zombies[].type");
    static_cast<void>(save::SaveJson::ReadBool(zombie, "isBoss"));
    save::SaveJson::ReadInfInt(zombie, "health", health);
    save::SaveJson::ReadInfInt(zombie, "healthMax", healthMax);
    if (health <= InfInt::Zero || health > healthMax) {
        Refuse("zombies", fmt::format("holds a record with health {} of {}", health.ToFullString(),
                                      healthMax.ToFullString()));
    }
}

}  // namespace

WaveSave WaveSave::Read(const nlohmann::json& saved) {
    WaveSave state;
    state.now = save::SaveJson::ReadTime(saved, "now").ToUnixMilliseconds();
    save::SaveJson::ReadNonNegativeInfInt(saved, "waveHP", state.waveHP);
    save::SaveJson::ReadNonNegativeInfInt(saved, "decadeHP", state.decadeHP);
    save::SaveJson::ReadNonNegativeInfInt(saved, "hpPerZombie", state.hpPerZombie);
    state.zombieCount = save::SaveJson::ReadIntInRange(saved, "zombieCount", 1, MaxSavedZombies);
    state.decadeCount = save::SaveJson::ReadIntInRange(saved, "decadeCount", 1, MaxSavedZombies);
    state.waveNumber = save::SaveJson::ReadIntInRange(saved, "waveNumber", -MaxSavedWaveNumber, MaxSavedWaveNumber);
    state.mainType =
        ParseZombieType(saved.contains("mainType") ? saved.at("mainType") : nlohmann::json(), "mainType");
    state.otherMainTypes = ReadTypeList(saved, "otherMainTypes", ZombieTypeCount);
    state.otherAddTypes = ReadTypeList(saved, "otherAddTypes", MaxSavedAddTypes);
    state.lastBossAlive = save::SaveJson::ReadBool(saved, "lastBossAlive");
    return state;
}

std::vector<const nlohmann::json*> WaveSave::SoundZombies(const nlohmann::json& saved,
                                                          const std::filesystem::path& file) {
    const nlohmann::json& savedZombies = ReadArray(saved, "zombies", MaxSavedZombies);
    // A damaged record costs only that zombie, never the player's wave.
    std::vector<const nlohmann::json*> sound;
    sound.reserve(savedZombies.size());
    InfInt health;
    InfInt healthMax;
    for (std::size_t index = 0; index < savedZombies.size(); ++index) {
        try {
            CheckSavedZombie(savedZombies[index], health, healthMax);
            sound.push_back(&savedZombies[index]);
        } catch (const std::exception& error) {
            engine::Log::Error("{}: zombies[{}] dropped: {}", file.string(), index, error.what());
        }
    }
    return sound;
}

}  // namespace gravetap::waves
