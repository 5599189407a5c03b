// The end of a death the turn flow recorded: nothing without a record or when the turn flow
// overturns it; else the unit lets go and is hidden, as fallen or with its defeat settled.
#include "battle/act/suborders/discard_orders.h"
#include "battle/act/orders/life_orders.h"
#include "battle/kit/config_fixture.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/outcomes/death_finish.h"
#include "battle/turn/step/turn_rules.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/unit.h"
#include "data/party/valets.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

using namespace battle::logic;
namespace act = battle::act;

constexpr std::int32_t foe_race = 2030;

// Answers the confirmation as told and notes what it was asked.
class confirming_rules_t : public battle::turn_rules_t {
public:
    bool confirm_unit_death(battle::unit::unit_t& unit, const death_record_t& record) override
    {
        asked.push_back({unit.unit_id, record.cause, record.mode});
        return answer;
    }
    bool answer = true;
    std::vector<std::array<std::int32_t, 3>> asked;
};

// 'p' the player, 'e' a foe hidden from view.
class DeathFinish : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        write_config_entries({});
        legend_t legend;
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['e'] = {.race = foe_race, .side = 0x0100};
        floor = build_fixture_floor(system(), {"######", "#p.e.#", "######"}, legend);
        auto& foe = dynamic_cast<battle::unit::npc_unit_t&>(floor.unit('e'));
        foe.hide_token = std::make_shared<int>(0);
        foe.ai().hidden = true;
        battle::install_turn_rules(&rules);
    }
    void TearDown() override
    {
        battle::install_turn_rules(nullptr);
        restore_fixture_config();
        RuleTest::TearDown();
    }
    battle::unit::unit_t& foe() const { return floor.unit('e'); }

    // The kinds of the orders, the hiding order with its subject and removal mode.
    std::vector<std::string> kinds() const
    {
        std::vector<std::string> seen;
        for (const auto& order : orders) {
            if (const auto* hide = dynamic_cast<const act::dead_to_hide_t*>(order.get())) {
                EXPECT_EQ(hide->serial, foe().unit_id);
                seen.push_back("hide subject " + std::to_string(hide->unit == foe().unit_id) + " mode " +
                               std::to_string(hide->removal_mode));
            } else if (dynamic_cast<const act::show_t*>(order.get())) {
                seen.push_back("show");
            } else if (dynamic_cast<const act::discard_t*>(order.get())) {
                seen.push_back("discard");
            } else {
                seen.push_back("other");
            }
        }
        return seen;
    }

    fixture_floor_t floor;
    confirming_rules_t rules;
    order_list_t orders;
};

TEST_F(DeathFinish, WithoutARecordOrWhenTheTurnFlowOverturnsItNothingHappens)
{
    finish_unit_death(foe(), nullptr, orders);
    finish_unit_defeat(foe(), nullptr, orders);
    EXPECT_TRUE(rules.asked.empty()) << "no record, no question";
    rules.answer = false;
    const death_record_t record{.cause = 0, .mode = 2};
    finish_unit_death(foe(), &record, orders);
    finish_unit_defeat(foe(), &record, orders);
    EXPECT_EQ(rules.asked.size(), 2u);
    EXPECT_TRUE(orders.empty());
    EXPECT_NE(dynamic_cast<battle::unit::npc_unit_t&>(foe()).hide_token, nullptr) << "still hidden";
    EXPECT_FALSE(data::defeated_races().contains(foe_race));
}

TEST_F(DeathFinish, AFallenUnitIsShownLetGoAndHiddenWithTheRecordsMode)
{
    const death_record_t record{.cause = 0, .mode = 3};
    finish_unit_death(foe(), &record, orders);
    ASSERT_EQ(rules.asked.size(), 1u);
    EXPECT_EQ(rules.asked[0], (std::array<std::int32_t, 3>{foe().unit_id, 0, 3}));
    EXPECT_EQ(kinds(), (std::vector<std::string>{"show", "discard", "discard", "hide subject 1 mode 3"}));
    EXPECT_FALSE(data::defeated_races().contains(foe_race)) << "no defeat is settled";
}

TEST_F(DeathFinish, ADefeatIsSettledWithTheRecordsCauseAndHiddenInTheSubjectForm)
{
    struct case_t {
        std::int32_t cause;
        bool recorded; // cause 6 skips the defeat's records
    };
    for (const case_t c : {case_t{0, true}, case_t{6, false}}) {
        SCOPED_TRACE(c.cause);
        TearDown();
        SetUp();
        const death_record_t record{.cause = c.cause, .mode = 1};
        finish_unit_defeat(foe(), &record, orders);
        const std::vector<std::string> seen = kinds();
        ASSERT_GE(seen.size(), 4u);
        EXPECT_EQ(seen.front(), "show") << "let go before the settlement";
        EXPECT_EQ(seen.back(), "hide subject 1 mode 1");
        EXPECT_EQ(data::defeated_races().contains(foe_race), c.recorded);
    }
}

} // namespace
} // namespace orvane::test
