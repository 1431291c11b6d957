// Mersenne-twister randomness with its own range reductions, so that a seed gives the same draws
// with every standard library (the library's distributions are free to differ).
#include "engine/random/Random.h"

#include <array>
#include <cmath>
#include <limits>

namespace gravetap::engine {

namespace {

// Value() draws a whole number in [0, ValueSteps] and divides by ValueSteps: both 0 and 1 come out,
// and every result is exact in a float.
constexpr std::uint64_t ValueSteps = std::uint64_t{1} << 24;

std::mt19937_64 SeededFromSystem() {
    std::random_device device;
    std::array<std::random_device::result_type, 8> words{};
    for (auto& word : words) {
        word = device();
    }
    std::seed_seq sequence(words.begin(), words.end());
    return std::mt19937_64(sequence);
}

// Uniform in [0, count) by rejection, so that no value is favoured; count > 0.
std::uint64_t Below(std::mt19937_64& engine, std::uint64_t count) {
    // 2^64 mod count: draws under it would make the low values one step more likely.
    const std::uint64_t rejected = (0 - count) % count;
    while (true) {
        const std::uint64_t draw = engine();
        if (draw >= rejected) {
            return draw % count;
        }
    }
}

}  // namespace

Random::Random() : _engine(SeededFromSystem()) {}

Random::Random(std::uint64_t seed) : _engine(seed) {}

int Random::Range(int n) {
    return Range(0, n);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const auto count = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(_engine, count)));
}

float Random::Value() {
    return static_cast<float>(Below(_engine, ValueSteps + 1)) / static_cast<float>(ValueSteps);
}

float Random::Range(float min, float max) {
    // lerp gives exactly min at 0 and exactly max at 1, where min + (max - min) * t may miss max.
    return std::lerp(min, max, Value());
}

}  // namespace gravetap::engine
