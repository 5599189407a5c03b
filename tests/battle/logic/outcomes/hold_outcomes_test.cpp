// A unit's hold ending as it leaves play: the held unit is put down, the rest of the change is
// told, the hold's own end line is not.
#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/orders/life_orders.h"
#include "battle/kit/fixture_floor.h"
#include "battle/kit/passive_giving.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/outcomes/hold_outcomes.h"
#include "battle/text/bt_text.h"
#include "battle/unit/hug.h"
#include "battle/unit/unit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace orvane::test {
namespace {

using namespace battle::logic;
namespace act = battle::act;

constexpr std::int32_t hold = 0x24000007, kept_condition = 0x24000008;
constexpr std::int32_t hold_end_text = 200;

// 'p' the player; 'h' holds 'e'.
class HoldOutcomes : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        battle::bt_text_table_t& texts = battle::bt_text_table();
        texts.needs_load = false;
        texts.groups[battle::bt_text_message_group].texts[hold_end_text] = "let go <unit>";
        legend_t legend;
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['h'] = {.race = 2050, .side = 0x0100};
        legend.units['e'] = {.race = 2050, .side = 0x0100};
        floor = build_fixture_floor(system(), {"######", "#phe.#", "######"}, legend);
        battle::unit::begin_hug(held(), holder());
        give_passive(holder(), hold);
        give_passive(holder(), kept_condition);
        action = std::make_unique<act::action_t>(act::user_t(floor.unit('p'), false, false), info::skillinf_t{},
                                                 nullptr, 0, nullptr);
    }
    void TearDown() override
    {
        battle::reset_bt_text();
        RuleTest::TearDown();
    }
    battle::unit::unit_t& holder() const { return floor.unit('h'); }
    battle::unit::unit_t& held() const { return floor.unit('e'); }

    void expect_hold_ended() const
    {
        EXPECT_FALSE(holder().has_passive_id(hold));
        EXPECT_TRUE(holder().has_passive_id(kept_condition)) << "only the hold comes off";
        EXPECT_FALSE(holder().hug.in_hug());
        EXPECT_FALSE(held().hug.in_hug());
    }

    fixture_floor_t floor;
    order_list_t orders;
    std::unique_ptr<act::action_t> action;
};

TEST_F(HoldOutcomes, TheOrderFormPutsTheHeldUnitDownWithoutTheHoldsEndLine)
{
    apply_passive_outcome(orders, holder(), &floor.unit('p'));
    expect_hold_ended();
    ASSERT_EQ(orders.size(), 1u) << "no log line of the hold's end";
    const auto* put_down = dynamic_cast<const act::end_hug_t*>(orders.front().get());
    ASSERT_NE(put_down, nullptr);
    EXPECT_EQ(put_down->serial, held().unit_id);

    // Once the hold is off, a second call changes and tells nothing.
    apply_passive_outcome(orders, holder(), nullptr);
    EXPECT_EQ(orders.size(), 1u);
}

TEST_F(HoldOutcomes, TheSuborderFormPutsTheHeldUnitDownWithoutTheHoldsEndLine)
{
    apply_passive_outcome_so(*action, holder());
    expect_hold_ended();
    ASSERT_EQ(action->suborders.size(), 1u) << "no log line of the hold's end";
    const auto* put_down = dynamic_cast<const act::end_hug_so*>(action->suborders.front().get());
    ASSERT_NE(put_down, nullptr);
    EXPECT_EQ(put_down->unit, held().unit_id);
}

TEST_F(HoldOutcomes, AUnitThatHoldsNobodyIsLeftAsItIs)
{
    battle::unit::unit_t& other = held();
    give_passive(other, kept_condition);
    apply_passive_outcome(orders, other, nullptr);
    apply_passive_outcome_so(*action, other);
    EXPECT_TRUE(orders.empty());
    EXPECT_TRUE(action->suborders.empty());
    EXPECT_TRUE(other.has_passive_id(kept_condition));
    EXPECT_TRUE(holder().hug.in_hug()) << "a held unit's partner keeps its hold";
}

} // namespace
} // namespace orvane::test
