#include "battle/turn/turn_fixture.h"

#include "battle/logic/commands/controllers.h"
#include "battle/turn/step/game_turn_rules.h"
#include "battle/system/world/system.h"
#include "battle/turn/step/pass_order.h"
#include "battle/unit/unit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr std::int32_t permanent_extra = 0x2C000030;
constexpr std::int32_t temporary_extra = 0x2C000032;
constexpr std::int32_t controller_mark = 0x2C000031; // kind 28: the mark lasts

class PassOrder : public TurnTest {
protected:
    void rebuild(const Strings& rows, const legend_t& legend)
    {
        system().units.clear();
        floor = {};
        build(rows, legend);
    }
    std::weak_ptr<battle::unit::unit_t> ref(char letter) const
    {
        return std::static_pointer_cast<battle::unit::unit_t>(unit(letter).shared_from_this());
    }
};

TEST_F(PassOrder, TheTargetListFilter)
{
    build(party_and_two_foes(), party_legend());
    info::unitinf_t inert = *unit('e').race;
    inert.place_flags |= 0x02;
    struct case_t {
        const char* what;
        std::uint32_t side;
        std::function<void(battle::unit::unit_t&)> setup;
        bool skip_command;
        bool in_acted;
        bool accepted;
    };
    const auto none = [](battle::unit::unit_t&) {};
    const auto acted = [](battle::unit::unit_t& u) { u.ai().turn_hold_1 = true; };
    const auto passed = [](battle::unit::unit_t& u) { u.ai().turn_hold_2 = true; };
    const auto done = [](battle::unit::unit_t& u) { u.ai().turn_hold_4 = true; };
    const auto negative_mark = [](battle::unit::unit_t& u) {
        u.add_passive(source_of(controller_mark), 1.0);
        u.ai().mark = -1;
    };
    const case_t cases[] = {
        {"a foe", 0x0100, none, false, false, true},
        {"an inert race", 0x0100, [&inert](battle::unit::unit_t& u) { u.race = &inert; }, false, false, false},
        {"acted, with a command", 0x0100, acted, false, false, true},
        {"acted, without a command", 0x0100, acted, true, false, false},
        {"passed, without a command", 0x0100, passed, true, false, false},
        {"acted, without a command, party bit 4", 0x0110, acted, true, false, true},
        {"done, a foe", 0x0100, done, false, false, false},
        {"done, no foe bits", 0x0000, done, false, false, true},
        {"done, the player's party bit", 0x0101, done, false, false, true},
        {"a negative mark", 0x0100, negative_mark, false, false, false},
        {"a negative mark, a companion", 0x0102, negative_mark, false, false, true},
        {"a negative mark, party bit 4", 0x0110, negative_mark, false, false, true},
        {"in the acted set", 0x0100, none, false, true, false},
    };
    battle::unit::unit_t& e = unit('e');
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        e.race = e.base_race;
        e.clear_stored_passives();
        e.ai().new_turn();
        e.ai().mark = 0;
        e.side_flags = c.side;
        c.setup(e);
        std::set<std::int32_t> acted_set{unit('p').unit_id};
        if (c.in_acted)
            acted_set.insert(e.unit_id);
        EXPECT_EQ(battle::may_act_in_pass(c.skip_command, acted_set, e), c.accepted);
    }
    e.race = e.base_race;
}

TEST_F(PassOrder, ExtraActionsSplitIntoTakingPartAndDeferred)
{
    build(party_and_two_foes(), party_legend());
    const auto shared = [this](char letter) { return ref(letter).lock(); };
    unit('e').add_passive(source_of(permanent_extra), 1.0);
    unit('f').add_passive(source_of(temporary_extra), 1.0);
    battle::unit_list_t deferred;
    EXPECT_TRUE(battle::split_extra_action(deferred, shared('e')));
    EXPECT_FALSE(battle::split_extra_action(deferred, shared('f')));
    EXPECT_FALSE(battle::split_extra_action(deferred, shared('c')));
    ASSERT_EQ(deferred.size(), 1u);
    EXPECT_EQ(deferred[0].lock(), shared('f'));
}

TEST_F(PassOrder, TheCompanionsOrder)
{
    const Strings rows{
        "#######",
        "#p.a.b#",
        "#######",
    };
    legend_t legend = party_legend();
    legend.units['a'] = {.race = 13, .side = 0x02, .valet = true};
    legend.units['b'] = {.race = 20, .side = 0x02, .valet = true};
    struct case_t {
        const char* what;
        std::function<void()> setup;
        bool a_before_b;
        bool b_before_a;
    };
    const auto orders = [this](std::int32_t a, bool a_flag, std::int32_t b, bool b_flag) {
        return [=, this] {
            auto& table = system().valet_orders;
            if (a != INT_MAX)
                table[unit('a').unit_id] = {a, a_flag};
            if (b != INT_MAX)
                table[unit('b').unit_id] = {b, b_flag};
        };
    };
    const case_t cases[] = {
        {"the smaller order", orders(2, false, 1, false), false, true},
        {"both flagged", orders(2, true, 1, true), false, true},
        {"the unflagged one", orders(1, true, 2, false), false, true},
        {"one not in the table", orders(5, false, INT_MAX, false), true, false},
        {"neither in the table", orders(INT_MAX, false, INT_MAX, false), false, false},
        {"one on the acting unit's cell",
         [this] {
             system().valet_orders[unit('a').unit_id] = {1, false};
             unit('b').area = unit('p').area;
         },
         false, true},
        {"one without party bit 1", [this] { unit('a').side_flags = 0x10; }, false, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        rebuild(rows, legend);
        system().valet_orders.clear();
        c.setup();
        battle::valet_pass_less less(system(), unit('p'));
        EXPECT_EQ(less(ref('a'), ref('b')), c.a_before_b);
        EXPECT_EQ(less(ref('b'), ref('a')), c.b_before_a);
    }
}

TEST_F(PassOrder, TheEnemiesOrder)
{
    struct case_t {
        const char* what;
        Strings rows;
        std::uint32_t a_side;
        std::uint32_t b_side;
        std::int32_t a_dir;
        std::int32_t b_dir;
        bool a_before_b;
        bool b_before_a;
    };
    const case_t cases[] = {
        {"foe bit 0 first", {"#######", "#p.b.a#", "#######"}, 0x0100, 0x0200, 4, 4, true, false},
        {"both with foe bit 0: the nearer", {"#######", "#p.b.a#", "#######"}, 0x0100, 0x0300, 4, 4, false, true},
        {"the nearer", {"#######", "#p.a.b#", "#######"}, 0x0100, 0x0100, 4, 4, true, false},
        {"equally near", {"#####", "#.a.#", "#.p.#", "#.b.#", "#####"}, 0x0100, 0x0100, 4, 4, false, false},
        // Touching in a corridor, both facing east: the one further east first, whatever the distance.
        {"a corridor, facing east", {"#########", "#p++ab++#", "#########"}, 0x0100, 0x0100, 2, 2, false, true},
        {"a corridor, facing west", {"#########", "#p++ab++#", "#########"}, 0x0100, 0x0100, 6, 6, true, false},
        {"a corridor, different facings", {"#########", "#p++ab++#", "#########"}, 0x0100, 0x0100, 2, 6, true, false},
        {"a corridor, facing diagonally", {"#########", "#p++ab++#", "#########"}, 0x0100, 0x0100, 1, 1, true, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        legend_t legend = party_legend();
        legend.units['a'] = {.race = 20, .side = c.a_side, .facing = c.a_dir};
        legend.units['b'] = {.race = 20, .side = c.b_side, .facing = c.b_dir};
        rebuild(c.rows, legend);
        battle::enemy_pass_less less(system(), unit('p'));
        EXPECT_EQ(less(ref('a'), ref('b')), c.a_before_b);
        EXPECT_EQ(less(ref('b'), ref('a')), c.b_before_a);
    }
}

// The keyed sort against the insertion sort over generated floors: enemies crowded around the
// acting unit and the companions in two rooms and the corridor between them, touching, stacked,
// one-cell and large, facing every way, with foe bit 0 set on some or all; under the scripted
// rules (no tracked answers) and the game's (the companions' walks).
TEST_F(PassOrder, TheKeyedSortGivesTheInsertionSortsOrder)
{
    const Strings rows{
        "##################",
        "#pcd.....#####...#",
        "#efghijkl+++++...#",
        "#mn......#####...#",
        "#A.B.....#####...#",
        "#........#####...#",
        "##################",
    };
    legend_t legend = party_legend();
    legend.units['d'] = {.race = 13, .side = 0x02, .valet = true};
    const std::string enemies = "efghijklmnAB";
    for (char letter : enemies)
        legend.units[letter] = {.race = letter < 'a' ? 190 : 20, .side = 0x0100};
    struct case_t {
        const char* what;
        bool game_rules;
        std::vector<std::uint32_t> sides; // drawn from for each enemy
        std::int32_t spread;              // the enemies stand within this many cells of a centre
    };
    const case_t cases[] = {
        {"foes, crowded", false, {0x0100}, 2},
        {"foes, crowded, game rules", true, {0x0100}, 2},
        {"foe bit 0 on some", true, {0x0100, 0x0200, 0x0300}, 3},
        {"foes and others", true, {0x0100, 0x0000, 0x0110}, 3},
        {"foe bit 0 on some, and others", true, {0x0100, 0x0200, 0x0000}, 3},
        {"spread out", true, {0x0100, 0x0200}, 8},
    };
    std::mt19937 random(122);
    const auto draw = [&random](std::int32_t low, std::int32_t high) {
        return std::uniform_int_distribution<std::int32_t>(low, high)(random);
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        rebuild(rows, legend);
        if (c.game_rules)
            battle::install_game_turn_rules();
        const auto place = [&](char letter, std::int32_t x, std::int32_t y) {
            battle::unit::unit_t& u = unit(letter);
            x = std::clamp(x, 1, std::int32_t(rows[0].size()) - 2);
            y = std::clamp(y, 1, std::int32_t(rows.size()) - 2);
            u.area = {x, y, x + u.race->size, y + u.race->size};
        };
        std::int32_t keyed = 0, fallen_back = 0;
        for (std::int32_t trial = 0; trial < 400; ++trial) {
            const std::int32_t cx = draw(1, 16), cy = draw(1, 5);
            for (char letter : std::string("pcd"))
                place(letter, cx + draw(-2, 2), cy + draw(-2, 2));
            std::vector<std::shared_ptr<battle::unit::unit_t>> list;
            for (char letter : enemies) {
                place(letter, cx + draw(-c.spread, c.spread), cy + draw(-c.spread, c.spread));
                battle::unit::unit_t& u = unit(letter);
                u.dir = draw(0, 7);
                u.side_flags = c.sides[std::size_t(draw(0, std::int32_t(c.sides.size()) - 1))];
                if (draw(0, 3) != 0)
                    list.push_back(ref(letter).lock());
            }
            std::ranges::shuffle(list, random);
            auto by_insertion = list, by_keys = list;
            battle::sort_pass_list(by_insertion, battle::enemy_pass_less(system(), unit('p')));
            if (battle::enemy_pass_less(system(), unit('p')).sort_by_keys(by_keys)) {
                ++keyed;
                EXPECT_EQ(by_keys, by_insertion) << "trial " << trial;
            } else {
                ++fallen_back;
                EXPECT_EQ(by_keys, list) << "left as it was, trial " << trial;
            }
        }
        // Both ways are taken in every case.
        EXPECT_GT(keyed, 10);
        EXPECT_GT(fallen_back, 10);
        battle::install_turn_rules(&rules);
    }
}

TEST_F(PassOrder, SmallerUnitsFirstAndExpiredUnitsLast)
{
    legend_t legend = party_legend();
    legend.units['a'] = {.race = 20, .side = 0x0100};
    legend.units['B'] = {.race = 190, .side = 0x0100};
    legend.units['D'] = {.race = 190, .side = 0x0100};
    build({"##########", "#p.a..B..#", "#........#", "#.D......#", "#........#", "##########"}, legend);
    battle::enemy_pass_less less(system(), unit('p'));
    EXPECT_TRUE(less(ref('a'), ref('B')));
    EXPECT_FALSE(less(ref('B'), ref('a')));
    // Two large units that do not touch compare equal.
    EXPECT_FALSE(less(ref('B'), ref('D')));
    EXPECT_FALSE(less(ref('D'), ref('B')));

    const std::weak_ptr<battle::unit::unit_t> expired;
    EXPECT_TRUE(less(ref('B'), expired));
    EXPECT_FALSE(less(expired, ref('a')));
    battle::valet_pass_less valets(system(), unit('p'));
    EXPECT_TRUE(valets(ref('a'), expired));
    EXPECT_FALSE(valets(expired, expired));
}

TEST_F(PassOrder, TheInsertionSortIsDefinedForAnyComparison)
{
    build(party_and_two_foes(), party_legend());
    const battle::unit_list_t list{ref('f'), ref('e'), ref('c'), ref('p')};
    battle::unit_list_t always = list;
    battle::sort_pass_list(always, [](const auto&, const auto&) { return true; });
    // Each new element moves to the front: the reverse order, on every run.
    EXPECT_EQ(always[0].lock(), ref('p').lock());
    EXPECT_EQ(always[3].lock(), ref('f').lock());
    battle::unit_list_t never = list;
    battle::sort_pass_list(never, [](const auto&, const auto&) { return false; });
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(never[i].lock(), list[i].lock());
    // Equal units keep their places.
    battle::unit_list_t by_side = list;
    battle::sort_pass_list(by_side, [](const auto& a, const auto& b) {
        return (a.lock()->side_flags & 0xFF) > (b.lock()->side_flags & 0xFF);
    });
    EXPECT_EQ(by_side[0].lock(), ref('c').lock());
    EXPECT_EQ(by_side[1].lock(), ref('p').lock());
    EXPECT_EQ(by_side[2].lock(), ref('f').lock());
    EXPECT_EQ(by_side[3].lock(), ref('e').lock());
}

} // namespace
