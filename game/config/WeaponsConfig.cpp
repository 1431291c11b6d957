// Reads a fighter's weapon list.
#include "game/config/WeaponsConfig.h"

namespace gravetap::config {

// Appends the weapons in authored order, so element 0 becomes weapon 0; an element that
// WeaponData::Read refuses ends the whole read, with no partial list returned.
WeaponsConfig WeaponsConfig::Read(const engine::ConfigReader& reader, std::string_view key) {
    const std::size_t count = reader.ArraySize(key);
    if (count == 0) {
        reader.Fail(key, "must hold at least one weapon");
    }
    WeaponsConfig config;
    config._weaponsData.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        config.Add(WeaponData::Read(reader.Item(key, i)));
    }
    return config;
}

}  // namespace gravetap::config
