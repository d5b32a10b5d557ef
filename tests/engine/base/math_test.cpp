/*
 * Pins the edge cases of the math types: exact landings, half turns, degenerate and infinite
 * input, and conversions there and back. Much of this is what callers rely on without checking,
 * such as a zero vector from normalizing zero. These tests need no game fixture and can run in any
 * order.
 */
#include "support/game_test.hpp"

namespace engine {
namespace {

TEST(Maths, MovesLandExactlyAndAnglesTakeTheShortWay) {
    // An infinite step must return the target itself; adding a scaled difference could miss it or
    // give NaN.
    EXPECT_EQ(Math::MoveTowards(0.1f, 0.7f, Math::Infinity), 0.7f);
    EXPECT_EQ(Vector2::MoveTowards({1, 1}, {4, 5}, Math::Infinity), Vector2(4, 5));
    // The short way from 170 to -150 is +40. A step of 30 gives 200, not wrapped to -160, while a
    // step of 40 arrives and returns the target as it was written, not 210.
    EXPECT_EQ(Math::MoveTowardsAngle(170, -150, 30), 200);
    EXPECT_EQ(Math::MoveTowardsAngle(170, -150, 40), -150);
    // Both ways round are equally long here, and the positive one is chosen.
    EXPECT_EQ(Math::DeltaAngle(0, -180), 180);
    EXPECT_EQ(Math::Repeat(-0.25f, 1), 0.75f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::Right, Vector2::Down), -90);
}

TEST(Maths, DegenerateInputGivesPlainResults) {
    EXPECT_EQ(Vector2().Normalized(), Vector2::Zero);
    EXPECT_EQ(Math::InverseLerp(2, 2, 5), 0);
    // Halves go to the even neighbour, so 2.5 gives 2, not 3.
    EXPECT_EQ(Math::RoundToInt(2.5f), 2);
    // Converting a float that is out of range to int is undefined in C++, so the helper has to
    // limit it first, and NaN becomes 0.
    EXPECT_EQ(Math::ToInt(Math::MaxFloat), INT32_MAX);
    EXPECT_EQ(Math::CeilToInt(std::nanf("")), 0);
    // A scale of 0 in x leaves the matrix without an inverse, and the result maps points to zero
    // instead of to infinities.
    EXPECT_EQ(Matrix4x4::TRS({}, {}, {0, 1, 1}).Inverse().MultiplyPoint({1, 1}), Vector3::Zero);
}

TEST(Maths, SmoothDampSettlesWithoutOvershoot) {
    float value = 0, velocity = 50;
    // No time has passed, so the value must stay and velocity must not be spoilt by a division by
    // zero.
    EXPECT_EQ(Math::SmoothDamp(value, 1, velocity, 0.3f, Math::Infinity, 0), 0);
    for (int i = 0; i < 100; ++i) {
        value = Math::SmoothDamp(value, 1, velocity, 0.3f, Math::Infinity, 0.02f);
        // At a velocity of 50 a plain step of 0.02 s would already cover the whole distance of 1,
        // so the limit at the target is put to work at once.
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 1e-3);
}

TEST(Maths, RotationsSurviveEveryForm) {
    for (const Vector3 angles : {Vector3(0, 0, 270), Vector3(0, 180, 0), Vector3(30, 200, 45), Vector3(0, 180, 10)}) {
        const Quaternion rotation = Quaternion::Euler(angles);
        EXPECT_LT(Vector3::Distance(rotation.EulerAngles(), angles), 1e-3) << ToText(angles);
        const Matrix4x4 matrix = Matrix4x4::TRS({1, 2, 3}, rotation, {2, 2, 2});
        EXPECT_LT(Quaternion::Angle(matrix.Rotation(), rotation), 0.01f) << ToText(angles);
        // Up is scaled by 2, turned and moved by the matrix, so the inverse must lead that point
        // back to Up.
        EXPECT_EQ(matrix.Inverse().MultiplyPoint(Vector3(1, 2, 3) + rotation * Vector3::Up * 2), Vector3::Up);
    }
    // Opposite vectors leave the axis open, as their cross product is zero. The turn must be about
    // z, which keeps it in the 2D plane.
    EXPECT_EQ(Quaternion::FromTo(Vector3::Right, Vector3::Left).EulerAngles(), Vector3(0, 0, 180));
    // From 350 to 70 is 80 degrees across zero; a quarter of it is 20, and 350 + 20 wraps to 10.
    EXPECT_NEAR(Quaternion::Slerp(Quaternion::AroundZ(350), Quaternion::AroundZ(70), 0.25f).EulerAngles().z, 10, 1e-3);
}

TEST(Maths, CurvesHoldTheirEnds) {
    EXPECT_EQ(Curve().Evaluate(1), 0);
    // Smooth easing is 3t² - 2t³, at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Curve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Curve::Linear(1, 2, 3, 6).Evaluate(1.5f), 3);
    EXPECT_EQ(Curve::Linear(1, 2, 3, 6).Evaluate(-4), 2);
    EXPECT_EQ(Curve::Linear(1, 2, 3, 6).Evaluate(Math::Infinity), 6);
}

TEST(Maths, RandomDrawsCoverTheirRangeAndReplay) {
    const Random::State state = Random::GetState();
    const std::string guid = Random::Guid();
    Random::SetState(state);
    EXPECT_EQ(Random::Guid(), guid);

    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(Random::Range(-1, 2));
    // The upper bound of an int range is left out, except that an empty range such as 3 to 3
    // returns its start.
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(3, 3), 3);
}

TEST(Maths, ColoursParseAndConvert) {
    // The alpha 33 is hexadecimal, 51 of 255, which is 0.2.
    EXPECT_EQ(Color::Parse("#FF000033"), Color(1, 0, 0, 0.2f));
    EXPECT_FALSE(Color::Parse("#12345G"));
    EXPECT_EQ(Color::FromHsv(0.6f, 0.5f, 0.8f).ToHsv(), Vector3(0.6f, 0.5f, 0.8f));
}

}  // namespace
}  // namespace engine
