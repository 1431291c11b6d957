// One row of a simulated run's samples: what the plot needs of the game's state at a moment.
#pragma once

namespace gravetap::app {

/// The milestone a row marks; rows between milestones carry None.
enum class SampleEvent { None, Hire, Upgrade, Wave10, BossWon, BossLost, Break, Night, End };

struct Sample {
    double timeSeconds = 0.0;  ///< simulated seconds since the run's start
    double wave = 0.0;
    double waveHealth = 0.0;
    double rosterDps = 0.0;   ///< every hired fighter, per second
    double tapDps = 0.0;      ///< the Hand at the run's tapping rate, per second
    double goldEarned = 0.0;  ///< since the run's start
    double nextPrice = 0.0;   ///< of the player's next pick; 0 when there is none
    double breaks = 0.0;      ///< barricade breaks so far
    SampleEvent event = SampleEvent::None;
};

}  // namespace gravetap::app
