// Scales of the effects played on zombies, and one authored radius the game no longer reads.
// Bosses get their own scale so that an effect covers the bigger body.
#pragma once

namespace gravetap::config {

struct ZombieMiscSettings {
    float spawnOverlapSphereRadius = 0.0F;  ///< metres; kept for the data's sake, nothing reads it
    float zombieFxScale = 1.0F;      ///< uniform local scale of an effect on an ordinary zombie, above 0
    float zombieFxBossScale = 1.0F;  ///< the same on a boss, above 0
};

}  // namespace gravetap::config
