// A motion played at once on a unit: the action that shows it has the unit acting on itself
// alone and hit, without a skill row, warp or targets, and leaves the live unit as it was.
#include "battle/act/orders/motion_now.h"
#include "battle/kit/fixture_floor.h"
#include "battle/kit/recording_presentation.h"
#include "battle/kit/rule_test.h"
#include "battle/unit/unit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::battle::act;

namespace {

class MotionNow : public test::RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        test::legend_t legend;
        legend.units['p'] = {.race = 10, .side = 0x01, .facing = 3};
        legend.units['e'] = {.race = 20, .side = 0x0100, .facing = 6, .hp = 3.0};
        floor = test::build_fixture_floor(system(), {"######", "#.p..#", "#..e.#", "######"}, legend);
    }

    test::fixture_floor_t floor;
};

TEST_F(MotionNow, TheUnitActsOnItselfAloneAndIsHit)
{
    constexpr std::int32_t motion = 0x23010004;
    for (const char symbol : {'p', 'e'}) {
        const battle::unit::unit_t& unit = floor.unit(symbol);
        const std::unique_ptr<action_t> action = make_motion_action(unit, motion);
        EXPECT_EQ(action->user_id, unit.unit_id) << symbol;
        EXPECT_EQ(action->user.serial, unit.unit_id);
        EXPECT_EQ(action->user.direction, unit.dir);
        EXPECT_EQ(action->user_box, area_of(unit.area));
        ASSERT_EQ(action->subjects.size(), 1u);
        EXPECT_EQ(action->subjects.front().serial, unit.unit_id);
        EXPECT_EQ(action->subjects.front().hit_level, 2);
        EXPECT_TRUE(action->subjects.front().is_hit());
        EXPECT_EQ(action->presentation_id, motion);
        EXPECT_EQ(action->result_level, 2);
        // Reaction voices at the strike and at the close, no bonus blow.
        EXPECT_EQ(action->option_bits, 0x03);
        EXPECT_EQ(action->own_row.id, 0);
        EXPECT_EQ(action->presentation_row, nullptr);
        EXPECT_EQ(action->warp, nullptr);
        EXPECT_EQ(action->throw_record, nullptr);
        EXPECT_TRUE(action->target_cells.empty());
        EXPECT_TRUE(action->suborders.empty());
        EXPECT_EQ(action->camera_enabled, 1);
    }
}

TEST_F(MotionNow, PlayingItChangesNothingOnTheFloor)
{
    std::vector<std::string> calls;
    test::recording_presentation_t presentation{calls};
    battle::unit::unit_t& unit = floor.unit('e');
    const stratum::cell_box area = unit.area;
    const double hp = unit.get_hp();
    play_motion_now(presentation, 0x23010004, unit);
    EXPECT_EQ(unit.area, area);
    EXPECT_EQ(unit.dir, 6);
    EXPECT_EQ(unit.get_hp(), hp);
}

} // namespace
