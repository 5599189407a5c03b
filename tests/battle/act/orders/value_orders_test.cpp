#include "battle/act/action/pop_amount.h"
#include "battle/act/orders/value_orders.h"
#include "battle/act/orders/vital_orders.h"
#include "battle/act/playback_fixture.h"

#include <algorithm>
#include <cmath>
#include <limits>

using namespace orvane;
using namespace orvane::battle::act;
using Strings = std::vector<std::string>;
using orvane::test::command_name;

namespace {

struct pop_case_t {
    double before, after, maximum, change;
    bool changed;
};

// The rule as stated, on whole numbers that fit.
std::int32_t expected_amount(const pop_case_t& c)
{
    const auto b = std::int32_t(c.before), a = std::int32_t(c.after), m = std::int32_t(c.maximum);
    const auto change = std::int32_t(c.change);
    if (c.changed && c.change < 0)
        return std::min(change, -b);
    if (c.changed && c.change > 0)
        return std::max(change, m - b);
    if (c.change < 0)
        return a > 0 ? a - b : std::min(change, -b);
    if (c.change > 0)
        return a < m ? a - b : std::max(change, m - b);
    return a - b;
}

hp_values_t record_of(const pop_case_t& c)
{
    hp_values_t record(c.before, c.after, c.maximum, c.change, 0);
    record.changed = c.changed;
    return record;
}

TEST(PopAmount, DamageHealingAndUnchangedRecordsFollowTheRuleWithAndWithoutTheChangedFlag)
{
    const pop_case_t cases[] = {
        {20, 0, 100, -30, false},   {20, 10, 100, -10, true},  {20, 10, 100, -10, false}, {20, 0, 100, -5, true},
        {95, 100, 100, -0.5, false}, {95, 100, 100, 30, false}, {95, 98, 100, 3, false},   {95, 98, 100, 3, true},
        {50, 50, 100, 0, false},    {50, 50, 100, 0, true},    {50, 40, 100, 0, false},   {40.7, 12.2, 80.9, -28.5, false},
    };
    for (const pop_case_t& c : cases)
        EXPECT_EQ(pop_amount(record_of(c)), expected_amount(c))
            << c.before << ' ' << c.after << ' ' << c.maximum << ' ' << c.change << ' ' << c.changed;
    EXPECT_EQ(pop_amount(record_of({20, 0, 100, -30, false})), -30);
    EXPECT_EQ(pop_amount(record_of({20, 10, 100, -10, true})), -20);
    EXPECT_EQ(pop_amount(record_of({95, 100, 100, 30, false})), 30);
    EXPECT_EQ(pop_amount(record_of({95, 98, 100, 3, false})), 3);
}

TEST(PopAmount, AnUnsetStartCountsAsZeroAndHugeValuesAreClampedToTheIntRange)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    hp_values_t unset;
    unset.after = 15;
    unset.maximum = 20;
    EXPECT_TRUE(std::isnan(unset.before));
    EXPECT_EQ(pop_amount(unset), 15);
    EXPECT_EQ(pop_amount(record_of({nan, nan, nan, nan, true})), 0);
    EXPECT_EQ(pop_amount(record_of({10, 0, 10, -1e300, false})), lowest);
    EXPECT_EQ(pop_amount(record_of({-1e300, 5, 1e300, 1e300, true})), highest);
    EXPECT_EQ(pop_amount(record_of({3e9, -3e9, 10, 0, false})), lowest);
    EXPECT_EQ(pop_amount(record_of({lowest, 0, 10, -1, true})), -1);
}

class ValueOrders : public orvane::test::Playback {
protected:
    void SetUp() override
    {
        chain = presentation.wait(0);
        calls.clear();
    }

    battle::command_chain_ptr chain;
};

TEST_F(ValueOrders, AnHpChangeMovesTheGaugeFooterAndNumberTogetherAfterItsDelayAndAnswersTheChain)
{
    change_hp_t order;
    order.serial = 5;
    order.old_hp = 20;
    order.new_hp = 0;
    order.max_hp = 40;
    order.change = -30;
    order.pinch = 1;
    order.area = {1, 2, 2, 3};
    order.pop_up = 1;
    order.is_player = 1;
    order.is_valet = 1;
    EXPECT_EQ(order.apply(presentation, chain), chain);
    order.is_player = 0;
    order.delay = 0.5;
    EXPECT_EQ(order.apply(presentation, chain), chain);
    EXPECT_EQ(calls, (Strings{"#2 set_pc_hp 0 40", "#2 after #1", "#3 footer_hp 5 0 40 1", "#3 after #1",
                              "#4 pop_number_at (1,2,2,3) 5 -30 1", "#4 after #1", "#5 wait 0.5", "#5 after #1",
                              "#6 set_valet_hp 5 0 40", "#6 after #5", "#7 footer_hp 5 0 40 1", "#7 after #5",
                              "#8 pop_number_at (1,2,2,3) 5 -30 1", "#8 after #5"}));
}

TEST_F(ValueOrders, AnHpChangeShowsNoNumberOfZeroWhileAPopUpShowsItInItsZeroStyle)
{
    change_hp_t order;
    order.serial = 5;
    order.old_hp = order.new_hp = 30;
    order.max_hp = 40;
    order.pop_up = 1;
    order.apply(presentation, chain);
    pop_hp_t pop;
    pop.serial = 5;
    pop.area = {1, 2, 2, 3};
    pop.damage = true;
    EXPECT_EQ(pop.apply(presentation, chain), chain);
    pop.delay = 0.25;
    pop.damage = false;
    EXPECT_EQ(pop.apply(presentation, chain), chain);
    EXPECT_EQ(calls, (Strings{"#2 footer_hp 5 30 40 0", "#2 after #1", "#3 pop_number_at (1,2,2,3) 5 0 1",
                              "#3 after #1", "#4 wait 0.25", "#4 after #1", "#5 pop_number_at (1,2,2,3) 5 0 0",
                              "#5 after #4"}));
}

TEST_F(ValueOrders, GaugesAndTheFlashFollowTheChainAndAValetsTurnShowsNothing)
{
    change_tp_t tp;
    tp.serial = 5;
    tp.value = 40;
    tp.maximum = 100;
    tp.flag = 1;
    change_dp_t dp;
    dp.dp = 12;
    flash_unit_t flash;
    flash.serial = 6;
    change_valet_turn_t turn;
    turn.values = {7, 0, 1, 2};
    for (toppable_t* order : std::initializer_list<toppable_t*>{&tp, &dp, &flash, &turn})
        EXPECT_EQ(order->apply(presentation, chain), chain);
    EXPECT_EQ(calls, (Strings{"#2 set_pc_tp 5 40 100 1", "#2 after #1", "#3 set_dp_gauge 12", "#3 after #1",
                              "#4 flash_unit 25 6", "#4 after #1"}));
}

class LevelChange : public ValueOrders {
protected:
    void SetUp() override
    {
        ValueOrders::SetUp();
        order.serial = 9;
        order.level = 4;
        order.hp = 30;
        order.max_hp = 50;
        order.levels_gained = 1;
        order.area = {3, 3, 4, 4};
        order.with_sound = 1;
    }

    change_lv_t order;
};

TEST_F(LevelChange, APartyMembersPanelAndGaugeChangeBeforeTheWordAndTheFooter)
{
    order.is_player = 1;
    EXPECT_EQ(command_name(order.apply(presentation, chain)), "#3");
    order.is_player = 0;
    order.is_valet = 1;
    order.levels_gained = 0;
    EXPECT_EQ(command_name(order.apply(presentation, chain)), "#7");
    EXPECT_EQ(calls, (Strings{"#2 set_pc_level 4", "#2 after #1", "#3 set_pc_hp 30 50", "#3 after #2",
                              "#4 pop_word_se_at (3,3,4,4) 9 1", "#4 after #3", "#5 footer_hp 9 30 50 0", "#5 after #3",
                              "#6 set_valet_level 9 4", "#6 after #1", "#7 set_valet_hp 9 30 50", "#7 after #6",
                              "#8 footer_hp 9 30 50 0", "#8 after #7"}));
}

TEST_F(LevelChange, AnotherUnitIsShownByTheCameraWithTheEffectAndTheFocusUnitRegardedAgain)
{
    order.focus_unit = 1;
    EXPECT_EQ(command_name(order.apply(presentation, chain)), "#7");
    EXPECT_EQ(calls, (Strings{"#2 end_regard", "#2 after #1", "#3 focus_camera 0 (3,3,4,4) nan", "#3 after #2",
                              "#4 wait 0.5", "#4 after #3", "#5 footer_hp 9 30 50 0", "#5 after #4",
                              "#6 play_unit_effects_default 81 (3,3,4,4) 9 (3,3,4,4)", "#6 after #4", "#7 wait 0.75",
                              "#7 after #6", "#8 regard 1", "#8 after #7"}));
}

TEST_F(LevelChange, FocusMinusOneKeepsTheCameraAndFocusZeroShowsOnlyTheFooter)
{
    order.focus_unit = -1;
    const auto tail = order.apply(presentation, chain);
    EXPECT_EQ(command_name(tail), "#7");
    EXPECT_EQ(calls.back(), "#7 after #6");
    calls.clear();
    order.focus_unit = 0;
    EXPECT_EQ(order.apply(presentation, chain), chain);
    EXPECT_EQ(calls, (Strings{"#8 footer_hp 9 30 50 0", "#8 after #1"}));
}

} // namespace
