// Mersenne-twister randomness: seeded from the system in play, from a number in tests and simulations.
#pragma once

#include <cstdint>
#include <random>

#include "engine/random/IRandom.h"

namespace gravetap::engine {

class Random final : public IRandom {
public:
    /// Seeds from std::random_device.
    Random();
    explicit Random(std::uint64_t seed);

    [[nodiscard]] int Range(int n) override;
    [[nodiscard]] int Range(int min, int max) override;
    [[nodiscard]] float Value() override;
    [[nodiscard]] float Range(float min, float max) override;

private:
    std::mt19937_64 _engine;
};

}  // namespace gravetap::engine
