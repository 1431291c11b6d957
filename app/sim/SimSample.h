// One reading of the played game for the progress table and the CSV, and the milestones found
// between two readings.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace gravetap::app {

struct SimSample {
    double timeSeconds = 0.0;  ///< simulated seconds since the start
    int wave = 0;
    double waveHealth = 0.0;
    double rosterDps = 0.0;  ///< hired defenders, the tankist and the tank
    double tapDps = 0.0;     ///< the Hand at the sim's tapping rate
    double gold = 0.0;
    double goldEarned = 0.0;
    double nextPrice = 0.0;  ///< of the strategy's next pick; 0 when none
    int hired = 0;           ///< defenders
    int upgrades = 0;        ///< level-ups and shop offers bought
    int offersBought = 0;    ///< shop offers alone
    int nights = 0;
    double medals = 0.0;
    double gasoline = 0.0;
    bool boss = false;  ///< a boss walks the field
    int breaks = 0;
    int bossesWon = 0;
};

enum class SimEvent { None, Hire, Upgrade, Wave10, BossWon, BossLost, Break, Night, End };

/// The CSV's name of the event; empty for None.
[[nodiscard]] std::string_view EventName(SimEvent event) noexcept;

/// The milestones from one reading to the next, in the order they are told. A tenth wave counts
/// once per cycle of nights: waves played again after a break are no milestone.
class MilestoneWatch {
public:
    static constexpr int WavePeriod = 10;

    [[nodiscard]] std::span<const SimEvent> Between(const SimSample& before, const SimSample& now);

private:
    static constexpr int MostEvents = 8;
    std::array<SimEvent, MostEvents> _events{};
    int _highestWave = 0;
};

}  // namespace gravetap::app
