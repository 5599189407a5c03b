// Movable drawers: the home position, jumps, glides that turn from where they are, and the
// removal at the end of a vanishing glide.
#include "facade_fixture.h"

#include "interface/hud/cockpit/drawers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace orvane;
using namespace orvane::test;

namespace {

using drawer_t = Interface::movable_widgets_drawer_t;

class Drawers : public FacadeTest {
protected:
    std::shared_ptr<drawer_t> make(float x, float y)
    {
        return pre_shared::make_pre_shared<drawer_t>(*mode, D3DXVECTOR2(x, y));
    }
    static void expect_at(const drawer_t& drawer, float x, float y)
    {
        EXPECT_EQ(drawer.transform->_41, x);
        EXPECT_EQ(drawer.transform->_42, y);
    }
    // One axis of a glide step by the rule.
    static double glided(double from, double to, double seconds)
    {
        const double d = to - from;
        return from + std::copysign(std::min(std::fabs(d), std::sqrt(std::fabs(d)) * seconds * 50.0), d);
    }
};

TEST_F(Drawers, ADrawerStandsAtItsHomeAndIsKeptByTheCore)
{
    std::weak_ptr<drawer_t> weak = make(100, 50);
    ASSERT_FALSE(weak.expired());
    expect_at(*weak.lock(), 100, 50);
    EXPECT_EQ(static_cast<const draw::node_t&>(*weak.lock()).priority(), 0x7fff800d);
    EXPECT_NE(weak.lock()->owner, nullptr);
    const auto origin = make(0, 0);
    EXPECT_EQ(origin->transform, graphic::identity_matrix());
}

TEST_F(Drawers, AMoveHomeIsIgnoredUnlessItVanishes)
{
    std::weak_ptr<drawer_t> weak = make(100, 50);
    weak.lock()->move({100, 50}, false, false);
    EXPECT_EQ(weak.lock()->motion, nullptr);
    weak.lock()->move({100, 50}, false, true);
    ASSERT_NE(weak.lock()->motion, nullptr);
    advancer::state_t still;
    still.dt = 0.1;
    weak.lock()->advance(still);
    EXPECT_FALSE(weak.expired());
    step(0.1);
    EXPECT_TRUE(weak.expired());
}

TEST_F(Drawers, AJumpPlacesAtOnceAndEndsARunningGlide)
{
    const auto drawer = make(100, 50);
    drawer->move({300, 50}, false, false);
    drawer->move({20, 30}, true, false);
    EXPECT_EQ(drawer->motion, nullptr);
    expect_at(*drawer, 20, 30);
    std::weak_ptr<drawer_t> weak = drawer;
    drawer->move({40, 30}, true, true);
    expect_at(*drawer, 40, 30);
    step(0.1);
    EXPECT_EQ(drawer->owner, nullptr); // removed, though the test still holds it
}

TEST_F(Drawers, AGlideMovesEachAxisByTheRuleAndTurnsFromWhereItIs)
{
    const auto drawer = make(100, 50);
    drawer->move({200, 50}, false, false);
    EXPECT_EQ(drawer->position.x, 200.0f);
    double x = 100.0;
    double y = 50.0;
    step(0.1);
    x = glided(x, 200.0, 0.1);
    EXPECT_DOUBLE_EQ(drawer->motion->from_x, x);
    expect_at(*drawer, float(x), 50.0f);

    // A step too small to change the pixel keeps the transform.
    const graphic::matrix_ptr kept = drawer->transform;
    step(0.0001);
    x = glided(x, 200.0, 0.0001);
    ASSERT_EQ(int(x), int(kept->_41));
    EXPECT_DOUBLE_EQ(drawer->motion->from_x, x);
    EXPECT_EQ(drawer->transform, kept);

    drawer->move({100, 150}, false, false);
    EXPECT_DOUBLE_EQ(drawer->motion->from_x, x); // not back from the old home
    step(0.1);
    x = glided(x, 100.0, 0.1);
    y = glided(y, 150.0, 0.1);
    EXPECT_DOUBLE_EQ(drawer->motion->from_x, x);
    EXPECT_DOUBLE_EQ(drawer->motion->from_y, y);
    for (int frame = 0; frame < 200 && drawer->motion; ++frame)
        step(0.1);
    EXPECT_EQ(drawer->motion, nullptr);
    expect_at(*drawer, 100, 150);
    EXPECT_NE(drawer->owner, nullptr);
}

TEST_F(Drawers, NothingGlidesWhileGameTimeStands)
{
    const auto drawer = make(100, 50);
    drawer->move({200, 50}, false, false);
    advancer::state_t still;
    still.dt = 0.1;
    still.advance_dt = 0.1;
    drawer->advance(still);
    EXPECT_EQ(drawer->motion->from_x, 100.0);
    expect_at(*drawer, 100, 50);
}

} // namespace
