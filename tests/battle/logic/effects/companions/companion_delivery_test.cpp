#include "battle/act/suborders/actor_change_suborders.h"
#include "battle/logic/effects/companions/companion_rows.h"
#include "battle/act/playback/log.h"
#include "battle/act/suborders/timed_suborders.h"
#include "battle/kit/passive_giving.h"
#include "battle/kit/rule_test.h"
#include "battle/logic/effects/companions/companion_delivery.h"
#include "battle/logic/rules/game_rules.h"
#include "battle/logic/outcomes/outcome_seams.h"
#include "battle/system/party/party_members.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/unit/hug.h"
#include "battle/unit/unit.h"
#include "battle/unit/valet_unit.h"
#include "data/party/valets.h"
#include "data/record/record_sections.h"

#include <string>
#include <typeinfo>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {


// 'p' is the player, 'c' a companion, 'e' an enemy.
class CompanionDelivery : public RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        logic::install_game_rules();
        battle::bt_text_table().needs_load = false;
        auto& texts = battle::bt_text_table().groups[battle::bt_text_message_group].texts;
        texts[289] = "left <unit>";
        texts[290] = "fled <unit>";
        texts[300] = "answers <unit>";
        legend.units['p'] = {.race = 10, .side = 0x01};
        legend.units['c'] = {.race = plain_kind, .side = 0x02, .valet = true};
        legend.units['e'] = {.race = 20, .side = 0x0100};
        draw({"#########", "#p.c.e..#", "#.......#", "#########"});
    }
    void draw(const std::vector<std::string>& rows)
    {
        floor = build_fixture_floor(system(), rows, legend);
        battle::add_member(system(), std::dynamic_pointer_cast<battle::unit::valet_unit_t>(floor.shared_unit('c')));
    }
    void TearDown() override
    {
        battle::reset_bt_text();
        logic::outcome_seams() = {};
        RuleTest::TearDown();
    }

    template <class Order>
    static const Order* as(const std::shared_ptr<act::order_t>& order)
    {
        return dynamic_cast<const Order*>(order.get());
    }
    std::string log_of(std::size_t index) const
    {
        const auto* line = as<act::log_t>(orders.at(index));
        return line ? std::string(line->message.c_str()) : std::string();
    }
    bool on_floor(const battle::unit::unit_t& unit) const
    {
        return system().units.find(std::uint32_t(unit.unit_id)) != system().units.end();
    }
    // The index of the first order of the type, or the list's size.
    template <class Order>
    std::size_t first(std::size_t from = 0) const
    {
        for (std::size_t i = from; i < orders.size(); ++i)
            if (as<Order>(orders[i]))
                return i;
        return orders.size();
    }

    legend_t legend;
    fixture_floor_t floor;
    logic::order_list_t orders;
};

TEST_F(CompanionDelivery, AnArrivalStartsWithItsDiscardOrPlaysAfterItsChain)
{
    const auto arrived = logic::deliver_companion(system(), orders, {summoned_kind, 7, std::nullopt, 0, nullptr});
    ASSERT_TRUE(arrived);
    ASSERT_EQ(orders.size(), 4u);
    EXPECT_TRUE(as<act::discard_t>(orders[0]));
    ASSERT_TRUE(as<act::singly_od>(orders[1]));
    EXPECT_TRUE(as<act::add_valet_cockpit_t>(orders[2]));
    EXPECT_EQ(as<act::add_valet_cockpit_t>(orders[2])->cockpit.unit, arrived->unit_id);
    EXPECT_TRUE(log_of(3).starts_with("answers"));

    // With a chain: the arrival comes right after the chain's order, its discard at the end.
    orders.clear();
    const auto chain = std::shared_ptr<act::order_t>(act::make_log(string_t("chain")));
    const auto later = std::shared_ptr<act::order_t>(act::make_log(string_t("later")));
    orders = {chain, later};
    ASSERT_TRUE(logic::deliver_companion(system(), orders, {plain_kind, 0, std::nullopt, 0, chain}) == nullptr)
        << "the companion stands on the floor already";
    EXPECT_EQ(orders.size(), 2u) << "a failed delivery appends nothing";
    ASSERT_TRUE(logic::deliver_companion(system(), orders, {family_a, 0, std::nullopt, 0, chain}));
    ASSERT_EQ(orders.size(), 6u);
    EXPECT_EQ(orders[0], chain);
    EXPECT_TRUE(as<act::singly_od>(orders[1]));
    EXPECT_TRUE(as<act::add_valet_cockpit_t>(orders[2]));
    EXPECT_TRUE(log_of(3).starts_with("answers"));
    EXPECT_EQ(orders[4], later);
    EXPECT_TRUE(as<act::discard_t>(orders[5]));
}

TEST_F(CompanionDelivery, ARequestFieldsItsFirstDeliverableCandidateOnly)
{
    data::delivery_request_t request;
    request.skill_id = 0x10000300;
    // No row, and a summoned kind the party never registered: neither comes; the plain kind
    // stands on the floor; the party's 2211 is the one that can come.
    request.candidates = {9999, summoned_kind, plain_kind};
    data::get_or_add_valet(2211);
    const auto arrived = logic::deliver_valet(system(), orders, request, nullptr);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->race->id, 2211);
    EXPECT_TRUE(arrived->has_passive_id(delivery_mark));
    EXPECT_EQ(data::find_valet(summoned_kind), nullptr) << "an unregistered summoned kind is not added";
    EXPECT_EQ(std::ranges::count_if(orders, [](const auto& order) { return as<act::add_valet_cockpit_t>(order); }), 1);

    // Once it stands, nothing more can come.
    orders.clear();
    EXPECT_FALSE(logic::deliver_valet(system(), orders, request, nullptr));
    EXPECT_TRUE(orders.empty());
}

TEST_F(CompanionDelivery, ALeavingCompanionLosesTheDeliveryMarkOnlyWithKind134)
{
    battle::unit::unit_t& companion = floor.unit('c');
    give_passive(companion, delivery_mark);
    logic::remove_delivery_mark(companion);
    EXPECT_TRUE(companion.has_passive_id(delivery_mark));
    give_passive(companion, summon_condition);
    logic::remove_delivery_mark(companion);
    EXPECT_FALSE(companion.has_passive_id(delivery_mark));

    EXPECT_TRUE(logic::announce_darkness(companion, orders));
    EXPECT_FALSE(on_floor(companion));
    EXPECT_LT(companion.get_hp(), 1.0);
    const std::size_t line = first<act::log_t>();
    ASSERT_LT(line, orders.size());
    EXPECT_TRUE(log_of(line).starts_with("left"));
    EXPECT_LT(first<act::singly_od>(line), orders.size());
}

TEST_F(CompanionDelivery, AnEnemyLeavesWithItsOwnLine)
{
    battle::unit::unit_t& enemy = floor.unit('e');
    EXPECT_TRUE(logic::announce_darkness_alt(enemy, orders));
    EXPECT_FALSE(on_floor(enemy));
    EXPECT_TRUE(log_of(first<act::log_t>()).starts_with("fled"));
    // The outcome reports send units away through the installed departures.
    EXPECT_TRUE(logic::outcome_seams().announce_darkness);
    EXPECT_TRUE(logic::outcome_seams().announce_darkness_alt);
}

TEST_F(CompanionDelivery, UnitsSentAwayLetGoOfTheirHugs)
{
    battle::unit::unit_t& companion = floor.unit('c');
    battle::unit::unit_t& enemy = floor.unit('e');
    battle::unit::begin_hug(companion, enemy);
    give_passive(companion, 0x24000007);
    logic::send_units_away({nullptr, floor.shared_unit('c')}, orders);
    EXPECT_FALSE(companion.has_passive_id(0x24000007));
    EXPECT_FALSE(on_floor(companion));
    EXPECT_TRUE(on_floor(enemy));
}

} // namespace
