// The waves a player meets, one row each, made by the game's own wave generator: its health, its
// zombies and their types, the authored event of the wave and the parts it grants.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "game/bignum/InfInt.h"

namespace gravetap::root {
class GameInstaller;
}

namespace gravetap::app {

enum class WaveKind { Ordinary, Boss, Custom };

struct WaveRow {
    int wave = 0;
    WaveKind kind = WaveKind::Ordinary;
    bignum::InfInt health;  ///< the wave's total health (and the gold its hits pay)
    int zombies = 0;
    std::string zombieTypes;  ///< "Basic 9; Fire 2": each type and its count, most first
    std::string bossType;     ///< the boss's type, empty on other waves
    std::string event;        ///< the authored custom wave: its event and type, or empty
    std::string reward;       ///< parts granted when the wave starts ("10 PandaHelmet"), or empty
};

class WaveTable {
public:
    static constexpr int MaxWaves = 10000;

    /// Starts `count` waves (1..MaxWaves) one after another on the game's generator, each on an empty
    /// field, as the cheats' "next wave" does; the game must be a fresh profile. Throws
    /// std::runtime_error when the generator refuses a wave.
    [[nodiscard]] static WaveTable Generate(root::GameInstaller& game, int count);

    [[nodiscard]] const std::vector<WaveRow>& Rows() const noexcept { return _rows; }
    /// Percent of a hit a zombie takes from a damage type it does not match.
    [[nodiscard]] int UnmatchedDamagePercent() const noexcept { return _unmatchedDamagePercent; }

    /// Aligned columns, health in the game's short form.
    void WriteText(std::ostream& out) const;
    /// A header row, then one row per wave; health in full digits.
    void WriteCsv(std::ostream& out) const;

private:
    std::vector<WaveRow> _rows;
    int _unmatchedDamagePercent = 100;
};

[[nodiscard]] const char* WaveKindName(WaveKind kind) noexcept;

}  // namespace gravetap::app
