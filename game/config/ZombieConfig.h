// Everything about zombies that is not a wave-size number: looks and speed per type, custom waves,
// the resisted damage share, physics constants and effect scales. Read once from zombies.json.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/config/ConfigReader.h"
#include "game/config/CustomWaveSettings.h"
#include "game/config/ZombieMiscSettings.h"
#include "game/config/ZombiePhysicsSettings.h"
#include "game/config/ZombieSettings.h"
#include "game/shared/ZombieType.h"

namespace gravetap::config {

class ZombieConfig {
public:
    static constexpr const char* FileName = "zombies.json";

    int zombieResistDamagePercent =
        100;  ///< percent (0..100) of a hit a zombie takes from a type it does not match
    ZombieMiscSettings miscSettings;
    ZombiePhysicsSettings physics;

    /// Reads the file; throws engine::ConfigError naming the file and the field.
    [[nodiscard]] static ZombieConfig Load(const std::filesystem::path& file);
    [[nodiscard]] static ZombieConfig Read(const engine::ConfigReader& reader);

    /// The first entry for the pair, in authored order; null when there is none.
    [[nodiscard]] const ZombieSettings* GetZombieSettings(shared::ZombieType type,
                                                          bool isBoss) const noexcept;
    [[nodiscard]] bool IsCustomWave(int waveNumber) const noexcept;
    /// The first entry for the wave, in authored order; null when there is none.
    [[nodiscard]] const CustomWaveSettings* GetCustomWaveSettings(int waveNumber) const noexcept;

    [[nodiscard]] const std::vector<ZombieSettings>& AllZombieSettings() const noexcept {
        return _zombieSettings;
    }
    [[nodiscard]] const std::vector<CustomWaveSettings>& AllCustomWaveSettings() const noexcept {
        return _customWaveSettings;
    }

    // Authoring helpers (tools and tests build wave plans with them).
    void ClearCustomWaves() noexcept { _customWaveSettings.clear(); }
    void AddCustomWave(const CustomWaveSettings& settings) { _customWaveSettings.push_back(settings); }

private:
    std::vector<ZombieSettings> _zombieSettings;
    std::vector<CustomWaveSettings> _customWaveSettings;
};

}  // namespace gravetap::config
