#include "foundation/runtime/directions.h"
#include "foundation/types/signal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace orvane;

namespace {

void expect_near(const D3DXVECTOR3& actual, const D3DXVECTOR3& expected, float tolerance = 1e-5f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

D3DXVECTOR3 turned(const D3DXVECTOR3& v, const D3DXMATRIX& m)
{
    D3DXVECTOR3 out;
    D3DXVec3TransformNormal(&out, &v, &m);
    return out;
}

D3DXVECTOR3 unit(float x, float y, float z)
{
    D3DXVECTOR3 v(x, y, z), out;
    return *D3DXVec3Normalize(&out, &v);
}

} // namespace

TEST(AxisAngleBetween, CrossProductAxisAndAngleWithTheParallelFallbacks)
{
    struct case_t {
        const char* name;
        D3DXVECTOR3 from, to;
        D3DXVECTOR3 axis;
        float angle;
    };
    const float pi = 3.14159265f;
    const case_t cases[] = {
        {"a quarter turn", {0, 1, 0}, {1, 0, 0}, {0, 0, -1}, pi / 2},
        {"an eighth", {0, 1, 0}, unit(1, 1, 0), {0, 0, -std::sqrt(0.5f)}, pi / 4},
        // Apart: pi minus the angle of the sine.
        {"three eighths", {0, 1, 0}, unit(1, -1, 0), {0, 0, -std::sqrt(0.5f)}, 3 * pi / 4},
        // Parallel: an axis across +Y's fallback, no turn; opposite: a half turn.
        {"the same", {1, 0, 0}, {1, 0, 0}, {0, 0, -1}, 0},
        {"opposite", {1, 0, 0}, {-1, 0, 0}, {0, 0, -1}, pi},
        {"along +Y itself", {0, 1, 0}, {0, 1, 0}, {-1, 0, 0}, 0},
    };
    for (const case_t& c : cases) {
        D3DXVECTOR3 axis;
        float angle = -1;
        axis_angle_between(c.from, c.to, axis, angle);
        SCOPED_TRACE(c.name);
        expect_near(axis, c.axis);
        EXPECT_NEAR(angle, c.angle, 1e-5f);
        if (c.angle > 0 && c.angle < pi) {
            D3DXMATRIX rotation;
            D3DXMatrixRotationAxis(&rotation, &axis, angle);
            expect_near(turned(c.from, rotation), c.to);
        }
    }
}

TEST(RotationBetween, EqualPairsGiveTheIdentity)
{
    D3DXVECTOR3 a = unit(1, 2, 3), b = unit(-1, 0, 2);
    D3DXMATRIX m, identity;
    rotation_between(&m, &a, &b, &a, &b);
    EXPECT_EQ(m, *D3DXMatrixIdentity(&identity));
}

TEST(RotationBetween, TurnsBothSourceDirectionsOntoTheirTargets)
{
    D3DXVECTOR3 from_first = unit(0, 0, 1), from_second = unit(0, 1, 0);
    D3DXVECTOR3 to_first = unit(1, 0, 0), to_second = unit(0, 0, -1);
    D3DXMATRIX m;
    rotation_between(&m, &from_first, &from_second, &to_first, &to_second);
    // Angles come from asin of the cross product's length, coarse near a quarter turn.
    expect_near(turned(from_first, m), to_first, 1e-3f);
    expect_near(turned(from_second, m), to_second, 1e-3f);
}

TEST(RotationBetween, OppositeTargetIsAHalfTurnAboutTheFallbackAxis)
{
    D3DXVECTOR3 source(1, 0, 0), target(-1, 0, 0), second(0, 0, 1);
    D3DXMATRIX m;
    rotation_between(&m, &source, &second, &target, &second);
    expect_near(turned(source, m), target);
    // The half turn is about (0, 1, 0) x source = (0, 0, -1): +Y goes to -Y. The second step then
    // brings the turned second direction back without touching the first.
    expect_near(turned({0, 0, 1}, m), {0, 0, 1});
}

TEST(Orthonormalize, RemovesTheNormalComponentWithFallbacks)
{
    D3DXVECTOR3 out, n(1, 0, 0), v(3, 4, 0);
    expect_near(*orthonormalize(&out, &n, &v), {0, 1, 0});
    D3DXVECTOR3 parallel(2, 0, 0);
    expect_near(*orthonormalize(&out, &n, &parallel), {0, 1, 0});
    D3DXVECTOR3 up(0, 1, 0), along(0, -5, 0);
    expect_near(*orthonormalize(&out, &up, &along), {0, 0, 1});
}

TEST(OrbitPoint, TiltsThenTurnsAPointAlongZ)
{
    expect_near(orbit_point(0, 0, 5), {0, 0, 5});
    expect_near(orbit_point(1.5707964f, 0, 5), {5, 0, 0});
    // Pitch about X takes +Z towards -Y in the left-handed rotation.
    expect_near(orbit_point(0, 1.5707964f, 2), {0, -2, 0});
    expect_near(orbit_point(0.5f, 0.3f, 0), {0, 0, 0});
}

namespace {

struct listener_t {
    std::string name;
};

} // namespace

TEST(Signal, OnlyTheOutermostEmissionRemovesExpiredListeners)
{
    signal_t<listener_t> signal;
    auto a = std::make_shared<listener_t>(listener_t{"a"});
    auto b = std::make_shared<listener_t>(listener_t{"b"});
    signal.connect(a);
    signal.connect(b);
    std::string heard;
    std::size_t size_in_nested = 0;
    signal.emit([&](listener_t& listener) {
        heard += listener.name;
        if (listener.name == "a") {
            b.reset();
            signal.emit([&](listener_t& inner) { heard += "(" + inner.name + ")"; });
            size_in_nested = signal.size();
        }
    });
    EXPECT_EQ(heard, "a(a)");
    EXPECT_EQ(size_in_nested, 2u);
    EXPECT_EQ(signal.size(), 1u);
}

TEST(Signal, ListenerAddedDuringAnEmissionHearsTheRestOfIt)
{
    signal_t<listener_t> signal;
    auto a = std::make_shared<listener_t>(listener_t{"a"});
    auto late = std::make_shared<listener_t>(listener_t{"late"});
    signal.connect(a);
    std::string heard;
    signal.emit([&](listener_t& listener) {
        heard += listener.name + " ";
        if (listener.name == "a")
            signal.connect(late);
    });
    EXPECT_EQ(heard, "a late ");
}
