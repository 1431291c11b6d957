// Up to which wave the milestone wave events are sent: every fifth wave, and every single wave.
#pragma once

#include "engine/config/ConfigReader.h"

namespace gravetap::config {

struct AnalyticsSettings {
    int FifthMaxWaveNumber = 0;    ///< last wave for which every fifth wave is reported
    int OrderedMaxWaveNumber = 0;  ///< last wave for which every wave is reported

    [[nodiscard]] static AnalyticsSettings Read(const engine::ConfigReader& reader);
};

}  // namespace gravetap::config
