// The hand-written samples of a made-up hour of play beside the tests: a hire, bosses won and lost,
// a break, a stretch without a new wave and a night.
#pragma once

#include <filesystem>

#include "app/ShippedData.h"

namespace gravetap::tests {

inline std::filesystem::path BalanceSamplesFile() {
    return app::ShippedDataDir().parent_path() / "tests" / "app" / "BalanceSamples.csv";
}

}  // namespace gravetap::tests
