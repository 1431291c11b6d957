// What "zombies.json" holds, read and checked whole before the wave generator applies any of it:
// a damaged or hostile file is refused as one, a damaged zombie record is left out on its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "game/bignum/InfInt.h"
#include "game/config/WaveSetting.h"
#include "game/shared/ZombieType.h"

namespace gravetap::waves {

struct WaveSave {
    /// Saved wave numbers beyond this, either way, cannot come from play and are refused.
    static constexpr int MaxSavedWaveNumber = config::WaveSetting::MaxWaveNumber;
    /// Saved zombie counts and live records beyond this are refused: each record is a pooled object.
    static constexpr int MaxSavedZombies = config::WaveSetting::MaxZombiesPerWave;
    /// Additional types repeat each time an unlock wave is played again (after rewinds and nights).
    static constexpr int MaxSavedAddTypes = 1'000'000;

    /// Throws std::runtime_error naming the member that is missing, mistyped or out of range.
    [[nodiscard]] static WaveSave Read(const nlohmann::json& saved);
    /// The saved zombie records a wave can resume with, in saved order; each damaged one is logged
    /// under `file` and left out. Throws like Read when the list itself is damaged.
    [[nodiscard]] static std::vector<const nlohmann::json*> SoundZombies(const nlohmann::json& saved,
                                                                         const std::filesystem::path& file);

    std::int64_t now = 0;
    bignum::InfInt waveHP;
    bignum::InfInt decadeHP;
    bignum::InfInt hpPerZombie;
    int zombieCount = 0;
    int decadeCount = 0;
    int waveNumber = 0;
    shared::ZombieType mainType = shared::ZombieType::Unknown;
    std::vector<shared::ZombieType> otherMainTypes;
    std::vector<shared::ZombieType> otherAddTypes;
    bool lastBossAlive = false;
};

}  // namespace gravetap::waves
