// What each kind of tween drives: world and local positions, one coordinate, rotations the short and
// the long way, turning to face a point, uniform and per-axis scale, opacity and fill amount.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/loop/GameTime.h"
#include "engine/math/Rotation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/IAlphaTarget.h"
#include "engine/tween/IFillTarget.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"

namespace gravetap::engine {
namespace {

// Builds tweens on a scene object or on small fakes, advances a TweenEngine by hand and compares
// the result with worked numbers. The fixture owns the scene, the engine and one object; PlayFor
// wraps a tween in a fresh sequence and takes one frame, and later Step calls carry that same
// sequence on. Linear easing is used where a halfway value is checked by simple proportion. The
// two fakes keep their value in a public field, so a test can set the start and read the result
// directly.
class FakeAlphaTarget final : public IAlphaTarget {
public:
    [[nodiscard]] float Alpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
    float alpha = 1.0F;
};

class FakeFillTarget final : public IFillTarget {
public:
    [[nodiscard]] float FillAmount() const override { return amount; }
    void SetFillAmount(float value) override { amount = value; }
    // Starts full, so a fill to 0 has a known way to go without any setup.
    float amount = 1.0F;
};

void ExpectVectorNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4F);
    EXPECT_NEAR(actual.y, expected.y, 1e-4F);
    EXPECT_NEAR(actual.z, expected.z, 1e-4F);
}

// The dot product of two unit quaternions is the cosine of half the angle between them, so 1 means
// no difference. The tolerance of 1e-5 lets through about half a degree. Comparing this way also
// avoids Euler angles, where different triples can name one rotation.
void ExpectRotationNear(const glm::quat& actual, const glm::vec3& expectedDegrees) {
    // q and -q are the same rotation.
    EXPECT_NEAR(std::abs(glm::dot(actual, EulerToQuaternion(expectedDegrees))), 1.0F, 1e-5F);
}

class TweenKinds : public testing::Test {
protected:
    Scene scene;
    TweenEngine engine;
    // Initialised from scene, so scene has to stay declared above it: members are built in
    // declaration order.
    Transform& transform = scene.CreateObject("Tweened").GetTransform();

    /// Plays a one-tween sequence and steps it to `seconds`.
    void PlayFor(const Tween& tween, double seconds) {
        // The sequence is not kept here; the engine holds it, which is why a later Step moves it
        // further.
        engine.CreateSequence().Append(tween).Play();
        Step(seconds);
    }
    // One single frame, however long. Both deltas get the same length, so time scale plays no part
    // in these tests.
    void Step(double seconds) {
        GameTime time;
        time.deltaTime = static_cast<float>(seconds);
        time.unscaledDeltaTime = time.deltaTime;
        engine.FrameStep(time);
    }
};

// ---- position -----------------------------------------------------------------------------------

TEST_F(TweenKinds, MoveGoesToAWorldPositionUnderAMovedParent) {
    Transform& parent = scene.CreateObject("Parent").GetTransform();
    parent.SetPosition({10.0F, 0.0F, 0.0F});
    transform.SetParent(&parent, false);

    // Passing false to SetParent keeps the local position, so the object starts at world x 10.
    // Halfway to (12, 4, 0) is (11, 2, 0); a tween that mixed up local and world space would miss
    // both this and the local end of (2, 4, 0).
    PlayFor(Tween::Move(transform, {12.0F, 4.0F, 0.0F}, 1.0F, Ease::Linear), 0.5);
    ExpectVectorNear(transform.Position(), {11.0F, 2.0F, 0.0F});
    Step(0.5);
    ExpectVectorNear(transform.LocalPosition(), {2.0F, 4.0F, 0.0F});
}

TEST_F(TweenKinds, MoveLocalGoesToAPositionInTheParent) {
    Transform& parent = scene.CreateObject("Parent").GetTransform();
    parent.SetPosition({10.0F, 0.0F, 0.0F});
    transform.SetParent(&parent, false);

    // The target is local: 2 inside a parent at 10 ends at world x 12.
    PlayFor(Tween::MoveLocal(transform, {2.0F, 0.0F, 0.0F}, 1.0F, Ease::Linear), 1.0);
    ExpectVectorNear(transform.Position(), {12.0F, 0.0F, 0.0F});
}

TEST_F(TweenKinds, MoveYLeavesTheOtherCoordinatesToWhoeverElseMovesThem) {
    transform.SetPosition({1.0F, 2.0F, 3.0F});
    PlayFor(Tween::MoveY(transform, -1.0F, 1.0F, Ease::Linear), 0.5);
    // Writes new x and z in mid-tween but hands back the y the tween has reached. A tween that
    // stored the whole start vector would pull x and z back to 1 and 3 on the next frame. For y,
    // three quarters of the way from 2 to -1 is 2 - 2.25 = -0.25.
    transform.SetPosition({5.0F, transform.Position().y, 6.0F});
    Step(0.25);
    ExpectVectorNear(transform.Position(), {5.0F, -0.25F, 6.0F});
}

TEST_F(TweenKinds, EaseShapesTheWayThere) {
    // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, and 0.75 of 4 is 3, where linear easing
    // would give 2.
    PlayFor(Tween::Move(transform, {4.0F, 0.0F, 0.0F}, 1.0F, Ease::OutQuad), 0.5);
    EXPECT_NEAR(transform.Position().x, 3.0F, 1e-4F);
}

// ---- rotation -----------------------------------------------------------------------------------

TEST_F(TweenKinds, RotateToEulerAnglesTurnsTheShortWay) {
    // From no turn to a yaw of 270 degrees is a quarter turn backwards, not three quarters forwards.
    PlayFor(Tween::RotateEuler(transform, {0.0F, 270.0F, 0.0F}, 1.0F, Ease::Linear), 0.5);
    // Half of the 90 degrees backwards is -45, which reads back as 315.
    EXPECT_NEAR(transform.EulerAngles().y, 315.0F, 1e-2F);
    Step(0.5);
    EXPECT_NEAR(transform.EulerAngles().y, 270.0F, 1e-2F);
}

TEST_F(TweenKinds, RotateKeepsTheYawItWasBuiltWith) {
    // A body lying on its side is stood up (pitch 0) keeping the yaw and roll it had.
    transform.SetEulerAngles({80.0F, 30.0F, 10.0F});
    // Read before the tween is built, since the yaw and roll become part of its fixed target.
    const glm::vec3 angles = transform.EulerAngles();
    PlayFor(Tween::RotateEuler(transform, {0.0F, angles.y, angles.z}, 0.35F), 0.35);
    ExpectRotationNear(transform.Rotation(), {0.0F, 30.0F, 10.0F});
}

TEST_F(TweenKinds, RotateLocalTurnsRelativeToTheParent) {
    Transform& parent = scene.CreateObject("Parent").GetTransform();
    parent.SetEulerAngles({0.0F, 90.0F, 0.0F});
    transform.SetParent(&parent, false);

    // Both turns are about y, so they add up: 90 from the parent and 45 local give a world yaw of
    // 135.
    PlayFor(Tween::RotateLocalEuler(transform, {0.0F, 45.0F, 0.0F}, 1.0F, Ease::Linear), 1.0);
    EXPECT_NEAR(transform.LocalEulerAngles().y, 45.0F, 1e-2F);
    EXPECT_NEAR(transform.EulerAngles().y, 135.0F, 1e-2F);
}

TEST_F(TweenKinds, RotateLocalByAddsToTheCurrentRotationAboutItsOwnAxis) {
    // The night splash's moon: from a roll of 25 degrees, 75 degrees back.
    transform.SetLocalEulerAngles({0.0F, 0.0F, 25.0F});
    // The angle is an offset, not a target. Half of -75 from 25 is -12.5, read back as 347.5; the
    // full turn ends at -50, read back as 310.
    PlayFor(Tween::RotateLocalBy(transform, {0.0F, 0.0F, -75.0F}, 2.0F, Ease::Linear), 1.0);
    EXPECT_NEAR(transform.LocalEulerAngles().z, 347.5F, 1e-2F);
    Step(1.0);
    EXPECT_NEAR(transform.LocalEulerAngles().z, 310.0F, 1e-2F);
}

TEST_F(TweenKinds, RotateLocalByTurnsBeyondHalfATurn) {
    // Tells turning by an angle from blending between two rotations: half of 270 is 135, while a
    // blend would take the short way and stand at 315.
    PlayFor(Tween::RotateLocalBy(transform, {0.0F, 270.0F, 0.0F}, 1.0F, Ease::Linear), 0.5);
    EXPECT_NEAR(transform.LocalEulerAngles().y, 135.0F, 1e-2F);
}

TEST_F(TweenKinds, LookAtEndsFacingThePointAndTurnsSmoothlyOnTheWay) {
    transform.SetPosition({1.0F, 0.0F, 1.0F});
    const glm::vec3 point{6.0F, 0.0F, 1.0F};  // a quarter turn to the right of +z
    // The object faces +z at first and the point lies along +x from it, so halfway the forward
    // vector is the diagonal between the two.
    PlayFor(Tween::LookAt(transform, point, 1.0F, Ease::Linear), 0.5);
    ExpectVectorNear(transform.Forward(), glm::normalize(glm::vec3{1.0F, 0.0F, 1.0F}));
    Step(0.5);
    ExpectVectorNear(transform.Forward(), {1.0F, 0.0F, 0.0F});
    ExpectVectorNear(transform.Up(), {0.0F, 1.0F, 0.0F});
}

TEST_F(TweenKinds, LookAtAimsFromWhereTheObjectIsWhenTheTurnStarts) {
    // A zombie gets up somewhere else, then turns to the target.
    engine.CreateSequence()
        .Append(Tween::Move(transform, {0.0F, 0.0F, 10.0F}, 0.5F))
        .Append(Tween::LookAt(transform, {0.0F, 0.0F, 0.0F}, 0.7F))
        .Play();
    // The first frame stops inside the move, the second passes the end of both tweens at 1.2 s.
    // Had the aim been taken at build time, object and point would both have been at the origin,
    // with no direction to turn to; from (0, 0, 10) the way back is -z.
    Step(0.25);
    Step(1.0);
    ExpectVectorNear(transform.Forward(), {0.0F, 0.0F, -1.0F});
}

TEST_F(TweenKinds, LookAtItsOwnPositionKeepsTheRotation) {
    transform.SetEulerAngles({0.0F, 40.0F, 0.0F});
    // A point at the object's own position gives a zero direction, which cannot be normalised; the
    // rotation has to stay as it was.
    PlayFor(Tween::LookAt(transform, transform.Position(), 0.5F), 0.5);
    EXPECT_NEAR(transform.EulerAngles().y, 40.0F, 1e-2F);
}

// ---- scale --------------------------------------------------------------------------------------

TEST_F(TweenKinds, UniformAndVectorScale) {
    PlayFor(Tween::Scale(transform, 3.0F, 1.0F, Ease::Linear), 0.5);
    ExpectVectorNear(transform.LocalScale(), {2.0F, 2.0F, 2.0F});
    // The uniform tween is only half done and ends in this same frame, so the expected value also
    // needs the sequence played later to write last.
    PlayFor(Tween::Scale(transform, glm::vec3{1.0F, 2.0F, 4.0F}, 1.0F, Ease::Linear), 1.0);
    ExpectVectorNear(transform.LocalScale(), {1.0F, 2.0F, 4.0F});
}

TEST_F(TweenKinds, PerAxisScaleSquashesAndStretchesWithoutTouchingTheOtherAxes) {
    // The medal counter's bounce: tall and thin, short and wide, back to round.
    transform.SetLocalScale({1.0F, 1.0F, 0.5F});
    engine.CreateSequence()
        .Append(Tween::ScaleY(transform, 1.2F, 0.1F))
        .Join(Tween::ScaleX(transform, 0.8F, 0.1F))
        .Append(Tween::ScaleY(transform, 0.8F, 0.1F))
        .Join(Tween::ScaleX(transform, 1.2F, 0.1F))
        .Append(Tween::Scale(transform, 1.0F, 0.1F))
        .Play();
    Step(0.1);
    ExpectVectorNear(transform.LocalScale(), {0.8F, 1.2F, 0.5F});
    Step(0.1);
    ExpectVectorNear(transform.LocalScale(), {1.2F, 0.8F, 0.5F});
    Step(0.1);
    ExpectVectorNear(transform.LocalScale(), {1.0F, 1.0F, 1.0F});
}

// ---- interface and other values -----------------------------------------------------------------

TEST_F(TweenKinds, FadeAndFillStartFromTheTargetsCurrentValues) {
    FakeAlphaTarget group;
    group.alpha = 0.2F;
    FakeFillTarget bar;
    engine.CreateSequence()
        .Append(Tween::Fade(group, 1.0F, 1.0F, Ease::Linear))
        .Join(Tween::Fill(bar, 0.0F, 2.0F, Ease::Linear))
        .Play();
    // The fade goes from 0.2 to 1 in one second, so half of it is 0.2 + 0.4 = 0.6. The fill goes
    // from 1 to 0 in two seconds, so a quarter of it is 0.75.
    Step(0.5);
    EXPECT_NEAR(group.alpha, 0.6F, 1e-5F);
    EXPECT_NEAR(bar.amount, 0.75F, 1e-5F);
    // Passes both ends at once: the shorter fade has to hold its end value while the fill
    // finishes.
    Step(2.0);
    EXPECT_FLOAT_EQ(group.alpha, 1.0F);
    EXPECT_FLOAT_EQ(bar.amount, 0.0F);
}

#if !defined(NDEBUG) && GTEST_HAS_DEATH_TEST
// Built only where assert is active, as the step would not end the process otherwise. The
// threadsafe style runs the test again in a fresh child process, so the death leaves this one
// untouched.
TEST_F(TweenKinds, StepThatReachesADestroyedObjectAssertsInDebugBuilds) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SceneObject& doomed = scene.CreateObject("Doomed");
    engine.CreateSequence().Append(Tween::Scale(doomed.GetTransform(), 2.0F, 1.0F)).Play();
    // Lets the tween start on a living object, so the failing frame is one in mid-tween.
    Step(0.25);
    scene.Destroy(doomed);
    EXPECT_DEATH(Step(0.25), "kill its sequences");
}
#endif

}  // namespace
}  // namespace gravetap::engine
