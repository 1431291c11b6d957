// Random: bounds of every draw, both ends of the float ranges, fair spreads and seeded
// repeatability.
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace gravetap::engine {
namespace {

// The tests draw from Random in loops and check bounds, coverage, spread and repeatability. All
// but the last fix their seeds, so even the statistical checks come out the same on each run; the
// last compares two generators made without a seed. Whole-number ranges leave out their upper end
// while Value and the float range include theirs, hence the strict comparisons for one kind and
// the inclusive ones for the other.
TEST(Random, WholeNumbersCoverTheHalfOpenRangeAndNothingElse) {
    Random random(7);
    const struct {
        int min;
        int max;
    } ranges[] = {{0, 1}, {0, 7}, {-3, 4}, {10, 12}, {-100, -90}};
    for (const auto& [min, max] : ranges) {
        // One slot for each possible value: for {-3, 4} there are seven, with -3 counted in slot 0
        // and 3 in slot 6.
        std::vector<int> hits(static_cast<std::size_t>(max - min), 0);
        for (int i = 0; i < 2'000; ++i) {
            // Rows that start at 0 use the one-argument overload, so the one table covers both.
            const int draw = min == 0 ? random.Range(max) : random.Range(min, max);
            // These must be ASSERTs: the draw becomes an index below, and one out of range would
            // write outside the vector.
            ASSERT_GE(draw, min);
            ASSERT_LT(draw, max);
            ++hits[static_cast<std::size_t>(draw - min)];
        }
        for (std::size_t offset = 0; offset < hits.size(); ++offset) {
            EXPECT_GT(hits[offset], 0)
                << min + static_cast<int>(offset) << " never drawn from [" << min << ", " << max << ")";
        }
    }
}

TEST(Random, EmptyRangesGiveTheirLowerEnd) {
    Random random(7);
    EXPECT_EQ(random.Range(0), 0);
    EXPECT_EQ(random.Range(-5), 0);
    EXPECT_EQ(random.Range(INT_MIN), 0);
    EXPECT_EQ(random.Range(4, 4), 4);
    // Reversed bounds count as empty too: the first argument comes back, not the smaller one.
    EXPECT_EQ(random.Range(9, 2), 9);
}

TEST(Random, TheWidestWholeRangeDoesNotOverflow) {
    Random random(11);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 1'000; ++i) {
        // The width of this range is 2^32 - 1, which does not fit in an int.
        const int draw = random.Range(INT_MIN, INT_MAX);
        // Only the upper bound is worth checking, since no int lies below INT_MIN.
        ASSERT_LT(draw, INT_MAX);
        negative = negative || draw < 0;
        positive = positive || draw > 0;
        const int upper = random.Range(INT_MAX);
        ASSERT_GE(upper, 0);
        ASSERT_LT(upper, INT_MAX);
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

TEST(Random, DrawsAreSpreadEvenly) {
    Random random(2024);
    constexpr int draws = 100'000;
    constexpr int perBucket = draws / 10;
    std::array<int, 10> wholes{};
    std::array<int, 10> fractions{};
    double sum = 0.0;
    for (int i = 0; i < draws; ++i) {
        ++wholes[static_cast<std::size_t>(random.Range(10))];
        const float value = random.Value();
        sum += value;
        // 0.37 falls in tenth 3. A value of exactly 1 would give index 10, so it is counted in the
        // last tenth.
        ++fractions[std::min<std::size_t>(static_cast<std::size_t>(value * 10.0f), 9)];
    }
    // Each bucket expects 10 000; 600 is more than six standard deviations.
    for (std::size_t bucket = 0; bucket < 10; ++bucket) {
        EXPECT_NEAR(wholes[bucket], perBucket, 600) << "Range(10) == " << bucket;
        EXPECT_NEAR(fractions[bucket], perBucket, 600) << "Value() in tenth " << bucket;
    }
    // The mean of 100 000 even draws has a standard error of about 0.0009, so this allows more
    // than five of them.
    EXPECT_NEAR(sum / draws, 0.5, 0.005);
}

// Each end of Value() comes up once in 2^24 + 1 draws, too rarely to wait for in a test; these seeds
// were found by a search and reach an end early.
constexpr std::uint64_t SeedReachingZero = 36'761;  // at draw 145
constexpr std::uint64_t SeedReachingOne = 44'802;   // at draw 61
// Must stay above both draw numbers noted above. A change to how Random turns a seed into values
// calls for new seeds.
constexpr int DrawsToSearch = 200;

TEST(Random, ValueReachesBothZeroAndOne) {
    const auto reaches = [&](std::uint64_t seed, float end) {
        Random random(seed);
        for (int i = 0; i < DrawsToSearch; ++i) {
            const float value = random.Value();
            EXPECT_GE(value, 0.0f);
            EXPECT_LE(value, 1.0f);
            // The comparison is exact on purpose, as a value merely close to the end does not
            // count.
            if (value == end) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(reaches(SeedReachingZero, 0.0f));
    EXPECT_TRUE(reaches(SeedReachingOne, 1.0f));
}

TEST(Random, FloatRangeReachesBothEndsExactly) {
    // Ends where min + (max - min) * 1 misses max in single precision.
    constexpr float min = -1.1f;
    constexpr float max = 3.3f;
    // The seeds were chosen for Value(), so they serve here only while the float Range takes its
    // draws from the generator in the same way.
    const auto reaches = [&](std::uint64_t seed, float end) {
        Random random(seed);
        for (int i = 0; i < DrawsToSearch; ++i) {
            const float value = random.Range(min, max);
            EXPECT_GE(value, min);
            EXPECT_LE(value, max);
            if (value == end) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(reaches(SeedReachingZero, min));
    EXPECT_TRUE(reaches(SeedReachingOne, max));

    Random random(5);
    for (int i = 0; i < 1'000; ++i) {
        const float value = random.Range(-2.0f, 8.5f);
        ASSERT_GE(value, -2.0f);
        ASSERT_LE(value, 8.5f);
    }
    EXPECT_EQ(random.Range(1.25f, 1.25f), 1.25f);
}

TEST(Random, TheSameSeedRepeatsTheSameDraws) {
    Random first(123);
    Random second(123);
    Random other(124);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        // Kept in a variable because it is compared twice; drawing again would put first out of
        // step with second.
        const int draw = first.Range(1'000'000);
        ASSERT_EQ(draw, second.Range(1'000'000));
        ASSERT_EQ(first.Range(-5, 5), second.Range(-5, 5));
        ASSERT_EQ(first.Value(), second.Value());
        ASSERT_EQ(first.Range(0.5f, 2.0f), second.Range(0.5f, 2.0f));
        differences += draw != other.Range(1'000'000) ? 1 : 0;
        // The results are dropped, but other has to make the same calls as first, so that both are
        // at the same point when the next round compares them.
        static_cast<void>(other.Range(-5, 5));
        static_cast<void>(other.Value());
        static_cast<void>(other.Range(0.5f, 2.0f));
    }
    EXPECT_GT(differences, 90);
}

TEST(Random, SystemSeededGeneratorsDiffer) {
    Random first;
    Random second;
    int same = 0;
    for (int i = 0; i < 20; ++i) {
        // Single coincidences are tolerated; only twenty equal pairs in a row fail the test.
        same += first.Range(INT_MAX) == second.Range(INT_MAX) ? 1 : 0;
    }
    EXPECT_LT(same, 20);
}

}  // namespace
}  // namespace gravetap::engine
