// The report of conditions a defeated unit's passives gave another unit: a heading, a line per
// condition (held before or new), then the unit's condition display, as orders or suborders.
#include "battle/act/action/action.h"
#include "battle/act/suborders/actor_suborders.h"
#include "battle/act/orders/life_orders.h"
#include "battle/act/playback/log.h"
#include "battle/kit/fixture_floor.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/attack/condition_giving.h"
#include "battle/logic/attack/condition_rules.h"
#include "battle/logic/conditions/condition_change_reports.h"
#include "battle/logic/outcomes/outcome_seams.h"
#include "battle/text/bt_text.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

using namespace battle::logic;
namespace act = battle::act;

constexpr std::int32_t poison = 0x24000001; // messages 38 (held) and 39 (new)
constexpr std::int32_t sleep = 0x24000002;  // messages 41 and 42

class ConditionChangeReports : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        legend_t legend;
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['e'] = {.race = 2050, .side = 0x0100};
        floor = build_fixture_floor(system(), {"#####", "#pe.#", "#####"}, legend);
        action = std::make_unique<act::action_t>(act::user_t(floor.unit('p'), false, false), info::skillinf_t{},
                                                 nullptr, 0, nullptr);
        auto& texts = battle::bt_text_table().groups[battle::bt_text_message_group].texts;
        battle::bt_text_table().needs_load = false;
        texts[condition_change_text] = "report";
        texts[38] = "poison again";
        texts[39] = "poison new";
        texts[41] = "sleep again";
        texts[42] = "sleep new";
        unmessaged.id = 0x24000030;

        // The target held poison before the defeat gave it poison again and sleep.
        battle::unit::unit_t& target = floor.unit('p');
        add_condition_to_unit(target, floor.unit('e'), *condition_row(poison), 0, 3, 0);
        before = target.passive_values();
        add_condition_to_unit(target, floor.unit('e'), *condition_row(sleep), 0, 3, 0);
        install_condition_change_reports();
    }
    void TearDown() override
    {
        outcome_seams() = {};
        battle::reset_bt_text();
        RuleTest::TearDown();
    }
    condition_rows_t rows() const { return {condition_row(poison), &unmessaged, condition_row(sleep)}; }

    fixture_floor_t floor;
    std::unique_ptr<act::action_t> action;
    info::conditioninf_t unmessaged{};
    std::vector<std::int32_t> before;
};

// The line holds the text's words (its name tag aside).
bool has_words(const std::string& line, const std::string& words)
{
    return line.find(words) != std::string::npos;
}

TEST_F(ConditionChangeReports, SuborderFormHeadsTheLinesAndEndsWithTheConditionDisplay)
{
    battle::unit::unit_t& target = floor.unit('p');
    outcome_seams().show_condition_change(*action, floor.unit('e'), target, rows(), before, target.passive_values());
    ASSERT_EQ(action->suborders.size(), 4u);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* line = dynamic_cast<const act::show_log_t<8>*>(action->suborders[i].get());
        ASSERT_NE(line, nullptr) << i;
        lines.emplace_back(line->message.c_str());
    }
    EXPECT_TRUE(has_words(lines[0], "report"));
    EXPECT_TRUE(has_words(lines[1], "poison again")) << "poison was held before";
    EXPECT_TRUE(has_words(lines[2], "sleep new"));
    const auto* display = dynamic_cast<const act::actor_condition_so*>(action->suborders[3].get());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->unit, target.unit_id);
    EXPECT_EQ(display->condition_ids, target.sorted_condition_ids());
}

TEST_F(ConditionChangeReports, OrderFormIsLogLinesInTheUnitsMainChainThenItsConditionOrder)
{
    battle::unit::unit_t& target = floor.unit('p');
    order_list_t orders;
    outcome_seams().push_condition_change(orders, floor.unit('e'), target, rows(), before, target.passive_values());
    ASSERT_EQ(orders.size(), 4u);
    const std::vector<std::string> expected{"report", "poison again", "sleep new"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto* line = dynamic_cast<const act::log_t*>(orders[i].get());
        ASSERT_NE(line, nullptr) << i;
        EXPECT_TRUE(has_words(line->message.c_str(), expected[i])) << line->message.c_str();
        EXPECT_EQ(line->unit, target.unit_id);
        EXPECT_FALSE(line->side_chain);
        EXPECT_EQ(line->sequence, act::log_sequence);
        EXPECT_EQ(line->delay, 0.0);
    }
    const auto* display = dynamic_cast<const act::actor_condition_t*>(orders[3].get());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->serial, target.unit_id);
    EXPECT_EQ(display->condition_ids, target.sorted_condition_ids());
}

TEST_F(ConditionChangeReports, AConditionIsNewUnlessAmongTheValuesBeforeAndOneWithoutAMessageHasNoLine)
{
    battle::unit::unit_t& target = floor.unit('p');
    const std::vector<string_t> fresh = log_conditions(target, rows(), {});
    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_TRUE(has_words(fresh[0].c_str(), "poison new"));
    EXPECT_TRUE(has_words(fresh[1].c_str(), "sleep new"));
    const std::vector<string_t> held = log_conditions(target, rows(), {poison, sleep});
    ASSERT_EQ(held.size(), 2u);
    EXPECT_TRUE(has_words(held[0].c_str(), "poison again"));
    EXPECT_TRUE(has_words(held[1].c_str(), "sleep again"));
    EXPECT_TRUE(log_conditions(target, {&unmessaged}, before).empty());
}

} // namespace
} // namespace orvane::test
