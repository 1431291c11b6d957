// The ease curves at their ends and their middle, and the shape that tells them apart.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/tween/Ease.h"

namespace gravetap::engine {
namespace {

struct EaseCase {
    Ease ease;
    float atQuarter;
    float atHalf;
    float atThreeQuarters;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the curve's name instead
// of raw bytes.
void PrintTo(const EaseCase& curve, std::ostream* out) {
    *out << EnumName(curve.ease);
}

class EaseCurve : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurve, StartsAtZeroEndsAtOneAndFollowsItsShape) {
    const EaseCase& curve = GetParam();
    EXPECT_NEAR(ApplyEase(curve.ease, 0.0F), 0.0F, 1e-6F);
    // The inner samples get a wider tolerance than the ends because the expected values are
    // rounded to seven decimals.
    EXPECT_NEAR(ApplyEase(curve.ease, 0.25F), curve.atQuarter, 1e-5F);
    EXPECT_NEAR(ApplyEase(curve.ease, 0.5F), curve.atHalf, 1e-5F);
    EXPECT_NEAR(ApplyEase(curve.ease, 0.75F), curve.atThreeQuarters, 1e-5F);
    EXPECT_NEAR(ApplyEase(curve.ease, 1.0F), 1.0F, 1e-6F);
}

// Back curves dip below 0 or overshoot 1 by about 8.8 % (10 % for the in-out halves).
INSTANTIATE_TEST_SUITE_P(Tween, EaseCurve,
                         testing::Values(EaseCase{Ease::Linear, 0.25F, 0.5F, 0.75F},
                                         EaseCase{Ease::InQuad, 0.0625F, 0.25F, 0.5625F},
                                         EaseCase{Ease::OutQuad, 0.4375F, 0.75F, 0.9375F},
                                         EaseCase{Ease::InOutQuad, 0.125F, 0.5F, 0.875F},
                                         EaseCase{Ease::InSine, 0.0761205F, 0.2928932F, 0.6173166F},
                                         EaseCase{Ease::OutSine, 0.3826834F, 0.7071068F, 0.9238795F},
                                         EaseCase{Ease::InOutSine, 0.1464466F, 0.5F, 0.8535534F},
                                         EaseCase{Ease::InBack, -0.0641366F, -0.0876975F, 0.1825903F},
                                         EaseCase{Ease::OutBack, 0.8174097F, 1.0876975F, 1.0641366F},
                                         EaseCase{Ease::InOutBack, -0.0996818F, 0.5F, 1.0996818F}),
                         [](const testing::TestParamInfo<EaseCase>& test) {
                             // The result becomes part of the test name, so it must be unique
                             // among the cases and a valid identifier part.
                             return EnumName(test.param.ease);
                         });

}  // namespace
}  // namespace gravetap::engine
