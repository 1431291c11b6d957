// Reads the wave growth; refuses values that would divide by zero or make a wave without zombies.
#include "game/config/WaveSetting.h"

#include <fmt/format.h>

namespace gravetap::config {

// Fills the settings one key at a time, giving most fields a lower bound and some an upper one as
// they are read. The single rule that spans two fields, the order of the zombie counts, waits
// until both are known. The returned settings therefore satisfy the bounds set here.
WaveSetting WaveSetting::Read(const engine::ConfigReader& reader) {
    WaveSetting settings;
    settings.startWave = reader.ReadIntInRange("startWave", 0, MaxWaveNumber);
    settings.firstWaveHP = reader.ReadIntAtLeast("firstWaveHP", 1);
    settings.firstBossHP = reader.ReadIntAtLeast("firstBossHP", 1);
    settings.firstBossWaveNumber = reader.ReadIntAtLeast("firstBossWaveNumber", 1);
    settings.waveMultiplier = reader.ReadFloatAtLeast("waveMultiplier", 0.0F);
    settings.bossPeriod = reader.ReadIntAtLeast("bossPeriod", 1);
    settings.bossHPMultiplier = reader.ReadIntAtLeast("bossHPMultiplier", 1);
    settings.startZombieCount = reader.ReadIntInRange("startZombieCount", 1, MaxZombiesPerWave);
    settings.zombieCountStep = reader.ReadIntInRange("zombieCountStep", 0, MaxZombiesPerWave);
    settings.maxZombieCount = reader.ReadIntInRange("maxZombieCount", 1, MaxZombiesPerWave);
    // Each count has already passed its own range, so only their order is left: a start of 20 with
    // a maximum of 10 is refused, while 20 with 20 is accepted.
    if (settings.maxZombieCount < settings.startZombieCount) {
        reader.Fail("maxZombieCount", fmt::format("must not be less than startZombieCount ({}), found {}",
                                                  settings.startZombieCount, settings.maxZombieCount));
    }
    settings.extraZombiePercent = reader.ReadFloatInRange("extraZombiePercent", 0.0F, 1.0F);
    settings.zombiesToStartNewWave = reader.ReadIntAtLeast("zombiesToStartNewWave", 0);
    // Reading the key keeps WarnUnreadKeys from reporting it.
    settings.barricadesBrakeWaveCorrection = reader.ReadInt("barricadesBrakeWaveCorrection");
    settings.extraWavePeriod = reader.ReadIntAtLeast("extraWavePeriod", 1);
    // Either sign is accepted. With a period of 5 and an offset of 2, wave 3 gives (3 + 2) % 5 =
    // 0.
    settings.extraWaveFirstOffset = reader.ReadInt("extraWaveFirstOffset");
    reader.WarnUnreadKeys();
    return settings;
}

}  // namespace gravetap::config
