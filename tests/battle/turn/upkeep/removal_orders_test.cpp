#include "battle/turn/turn_fixture.h"

#include "battle/act/orders/life_orders.h"
#include "battle/system/world/system.h"
#include "battle/turn/upkeep/removal_orders.h"
#include "battle/unit/lower.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;
using Lines = std::vector<std::string>;

namespace {

class RemovalOrders : public TurnTest {
protected:
    // Traps a-d; those named in `kind_4` are made of kind 4.
    std::vector<std::int32_t> traps(const std::string& kind_4)
    {
        legend_t legend = party_legend();
        for (const char letter : std::string("abcd"))
            legend.lowers[letter] = {.race = -100};
        build({"#########", "#p.abcd.#", "#.......#", "#########"}, legend);
        std::vector<std::int32_t> ids;
        for (auto& [letter, lower] : floor.lowers) {
            if (kind_4.find(letter) != std::string::npos)
                make_kind_4(*lower);
            ids.push_back(lower->unit_id);
        }
        return ids;
    }

    // The trap's row made of kind 4.
    void make_kind_4(battle::unit::lower_t& lower)
    {
        kind_4_row = *lower.base_race;
        kind_4_row.kind = 4;
        lower.race = &kind_4_row;
    }

    info::unitinf_t kind_4_row{};
};

TEST_F(RemovalOrders, KindFourObjectsLeaveTheIndexInOrder)
{
    struct case_t {
        const char* what;
        std::string kind_4;
        std::int32_t counter_before;
        std::vector<std::size_t> removed; // by letter position
        std::int32_t counter_after;
    };
    const case_t cases[] = {
        {"none", "", 7, {}, 7},
        {"two adjacent entries", "bc", 7, {1, 2}, 8},
        {"the first and the last", "ad", 7, {0, 3}, 8},
        {"a counter at -1", "a", -1, {0}, 1},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        system().lowers = {};
        const std::vector<std::int32_t> ids = traps(c.kind_4);
        system().lowers.change_counter = c.counter_before;
        std::vector<std::int32_t> expected;
        for (const std::size_t i : c.removed)
            expected.push_back(ids[i]);
        battle::order_list_t orders;
        battle::act::emit_del_unit_actors(system(), orders);
        EXPECT_EQ(system().lowers.change_counter, c.counter_after);
        EXPECT_EQ(system().lowers.entries.size(), 4 - c.removed.size());
        ASSERT_EQ(orders.size(), expected.size());
        for (std::size_t i = 0; i < orders.size(); ++i) {
            const auto* removal = dynamic_cast<const battle::act::del_unit_actor_t*>(orders[i].get());
            ASSERT_NE(removal, nullptr);
            EXPECT_EQ(removal->serial, expected[i]);
            EXPECT_EQ(removal->unit, 0);
            EXPECT_TRUE(removal->side_chain);
            EXPECT_EQ(removal->delay, 0.0);
        }
        system().units.clear();
    }
}

TEST_F(RemovalOrders, TheMassacreRemovesTheEnemiesWithFoeBit2Last)
{
    legend_t legend = party_legend();
    legend.units['g'] = {.race = 20, .side = 0x0300};
    legend.lowers['a'] = {.race = -100};
    build({"#########", "#p.cg.a.#", "#..e..f.#", "#########"}, legend);
    make_kind_4(*floor.lowers.find('a')->second);
    const std::int32_t lower = floor.lowers.find('a')->second->unit_id;
    const std::vector<std::int32_t> enemies{unit('g').unit_id, unit('e').unit_id, unit('f').unit_id};

    const battle::order_list_t orders = battle::build_massacre(system());

    EXPECT_EQ(rules.calls, (Lines{
                               "discard_npc e acting=-",
                               "dead_to_hide e player=p kind=6",
                               "discard_npc f acting=-",
                               "dead_to_hide f player=p kind=6",
                               "discard_npc g acting=-",
                               "dead_to_hide g player=p kind=0",
                           }));
    ASSERT_EQ(orders.size(), 4u);
    EXPECT_EQ(dynamic_cast<const battle::act::del_unit_actor_t&>(*orders[0]).serial, lower);
    const std::vector<std::int32_t> order_of_death{enemies[1], enemies[2], enemies[0]};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& death = dynamic_cast<const battle::act::dead_anime_t&>(*orders[i + 1]);
        EXPECT_EQ(death.serial, order_of_death[i]);
        EXPECT_EQ(death.unit, 0);
        EXPECT_FALSE(death.side_chain);
        EXPECT_FALSE(death.continue_chain);
    }
    EXPECT_EQ(system().units.size(), 2u); // the player and the companion

    rules.calls.clear();
    EXPECT_TRUE(battle::build_massacre(system()).empty());
    EXPECT_TRUE(rules.calls.empty());
}

} // namespace
