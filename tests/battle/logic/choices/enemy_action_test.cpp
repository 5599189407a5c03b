// How enemies and bogeys decide in a pass: the skill phase and who is engaged, awareness and the
// chase timer, the patrol round the room, blind steps, the passage's coin and the bogey's
// refusals.
#include "battle/logic/placement_rows.h"
#include "battle/logic/range_fixture.h"
#include "battle/kit/golden.h"
#include "battle/kit/order_dump.h"
#include "battle/kit/passive_giving.h"
#include "battle/kit/stream_audit.h"
#include "battle/logic/choices/action_selection.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/choices/enemy_patrol.h"
#include "battle/logic/commands/turn_command.h"
#include "battle/system/world/system.h"
#include "battle/unit/enemy_unit.h"
#include "battle/unit/factories.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/object_init.h"
#include "data/tables/lookups.h"
#include "data/tables/row_layouts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

using battle::logic::selection_pass_t;
using generator_t = Xorshift::xorshift_t<64>;

constexpr std::int32_t striker = 2092; // one sure strike at the cell ahead
constexpr std::int32_t lets_go = 0x2C0000F0;            // kind 52, first parameter 0
constexpr std::int32_t lets_go_with_loot = 0x2C0000F1;  // kind 52, first parameter 1
constexpr std::int32_t blind_passive = 0x2C0000B3;      // kind 29

class EnemyAction : public RangeTest {
protected:
    void SetUp() override
    {
        RangeTest::SetUp();
        use_ranges(R"({"1": {"1": [0, [0,-1], [1,-1]]}})");
        legend.units['p'] = {.race = plain_foe, .side = 0x001};
        legend.units['e'] = {.race = striker, .side = 0x100, .facing = 0, .seed = 0x1234567};
    }
    void draw(const std::vector<std::string>& map) { floor = build_fixture_floor(system(), map, legend); }
    battle::unit::unit_t& enemy() { return floor.unit('e'); }
    battle::unit::unit_t& player() { return floor.unit('p'); }
    stratum::cell_pos cell() { return {enemy().area.x0, enemy().area.y0}; }
    std::int32_t select(const selection_pass_t& pass = {}, battle::unit::unit_t* acting = nullptr)
    {
        return battle::logic::select_action(orders, nullptr, enemy(), acting ? acting : &player(), pass);
    }

    legend_t legend;
    fixture_floor_t floor;
    battle::logic::order_list_t orders;
};

// Two rooms joined by a passage: the enemy in the left one, the player far off in the right.
const std::vector<std::string> two_rooms = {
    "###############",
    "#.....#########",
    "#..e..+++++#..#",
    "#.....#####+..#",
    "#.....#####+.p#",
    "###############",
};

TEST_F(EnemyAction, AnEngagedEnemyStrikesFirstAndTheCallIsCounted)
{
    draw({"#####", "#.p.#", "#.e.#", "#...#", "#####"});
    EXPECT_GT(select(), 0);
    EXPECT_LT(player().get_hp(), player().get_max_hp());
    EXPECT_EQ(system().ai_call_count, 1u);
}

TEST_F(EnemyAction, WhoLetsGoOfTheFightStepsInsteadOfStriking)
{
    struct case_t {
        const char* name;
        std::int32_t passive;
        std::int32_t money;
        bool carries;
        bool elite_alive = false;
        bool engaged = true;
    };
    const case_t cases[] = {
        {"no kind-52 entry", 0, 0, true, false, true},
        {"first parameter 0", lets_go, 0, false, false, false},
        {"first parameter 1 with nothing on it", lets_go_with_loot, 0, false, false, true},
        {"first parameter 1 with money", lets_go_with_loot, 5, false, false, false},
        {"first parameter 1 with a debt counted as none", lets_go_with_loot, -3, false, false, true},
        {"first parameter 1 carrying an item", lets_go_with_loot, 0, true, false, false},
        {"first parameter 0 while an elite lives", lets_go, 0, false, true, true},
    };
    for (const case_t& c : cases) {
        system().units.clear();
        orders.clear();
        draw({"#######", "#.....#", "#..p..#", "#..e..#", "#.....#", "#######"});
        player().set_hp(player().get_max_hp(), false); // the party record keeps it
        if (c.passive)
            give_passive(enemy(), c.passive);
        auto& state = dynamic_cast<battle::unit::enemy_unit_t&>(enemy()).change_state();
        state.carried.clear();
        if (c.carries)
            state.carried.emplace_back().id = potion;
        state.stored_set = c.money != 0;
        state.stored_amount = c.money;
        system().active_stack.clear();
        if (c.elite_alive)
            system().active_stack.push_back(floor.shared_unit('e'));
        const double hp = player().get_hp();
        const std::int32_t result = select();
        if (c.engaged) {
            EXPECT_GT(result, 0) << c.name;
        } else {
            EXPECT_EQ(result, -1) << c.name;
            EXPECT_EQ(player().get_hp(), hp) << c.name;
        }
    }
}

TEST_F(EnemyAction, AnEnemyThatLetsGoStrikesOnlyWhenItCannotStep)
{
    draw({"####", "#p##", "#e##", "####"});
    give_passive(enemy(), lets_go);
    EXPECT_GT(select(), 0) << "the late skill phase";
    player().set_hp(player().get_max_hp(), false);
    orders.clear();
    EXPECT_EQ(select({.allowance = 1}), 0) << "without steps the late phase never comes";
}

TEST_F(EnemyAction, AnEnemyOutOfReachOfThePlayerCountsItsAlarmDown)
{
    for (const stratum::cell_pos at : {stratum::cell_pos{3, 2}, stratum::cell_pos{6, 2}}) { // in the room, on its exit
        system().units.clear();
        draw(two_rooms);
        enemy().area = stratum::cell_box::single(at);
        battle::logic::ai_t& ai = enemy().ai();
        ai.counter_a = 2;
        ai.player_relocated = true;
        ai.trail = {stratum::to_grid_no({3, 2})};
        select();
        EXPECT_EQ(ai.counter_a, 1) << at.x;
        EXPECT_EQ(ai.counter_d, 0) << at.x;
        EXPECT_FALSE(ai.player_relocated) << at.x;
    }
}

TEST_F(EnemyAction, AnEnemyThatSeesThePlayerInItsRoomChasesIt)
{
    draw({"#########", "#e......#", "#.......#", "#......p#", "#########"});
    battle::logic::ai_t& ai = enemy().ai();
    EXPECT_EQ(select(), -1);
    EXPECT_EQ(ai.counter_a, 2);
    EXPECT_EQ(ai.counter_d, 15);
    EXPECT_EQ(cell(), (stratum::cell_pos{2, 2}));
}

TEST_F(EnemyAction, APatrolGoalStaysInsideTheRoomsBox)
{
    struct case_t {
        stratum::cell_box room;
        stratum::cell_pos own;
        std::int32_t sense;
        stratum::cell_box quadrant; // where the goal must fall
    };
    // Near the north-west corner, the goal is the quadrant a quarter turn on: clockwise (north-east)
    // for a positive sense, against it (south-west) for a negative one.
    const case_t cases[] = {
        {{1, 1, 9, 7}, {1, 1}, 1, {5, 1, 9, 4}},
        {{1, 1, 9, 7}, {1, 1}, -1, {1, 4, 5, 7}},
        // In a room of two by two the jitter reaches past the border and is clamped back.
        {{1, 1, 3, 3}, {1, 1}, 1, {1, 1, 3, 3}},
        {{1, 1, 3, 3}, {2, 2}, -1, {1, 1, 3, 3}},
    };
    for (const case_t& c : cases)
        for (std::uint64_t seed = 1; seed <= 24; ++seed) {
            generator_t random(seed);
            const stratum::cell_pos goal = battle::logic::patrol_goal(c.room, c.own, c.sense, random);
            EXPECT_TRUE(goal.x >= c.quadrant.x0 && goal.x < c.quadrant.x1 && goal.y >= c.quadrant.y0
                        && goal.y < c.quadrant.y1)
                << c.sense << " seed " << seed << ": " << goal.x << "," << goal.y;
        }
}

TEST_F(EnemyAction, APatrolOfOneStepEndsAndForgetsTheExits)
{
    draw(two_rooms);
    battle::logic::ai_t& ai = enemy().ai();
    ai.counter_e = -1;
    ai.counter_c = 7;
    ai.trail = {stratum::to_grid_no(cell())}; // one cell: no new length
    ai.exit_memory = {stratum::to_grid_no({6, 2})};
    EXPECT_EQ(select(), -1);
    EXPECT_EQ(ai.counter_e, 0);
    EXPECT_EQ(ai.counter_c, 1) << "ended, then one room phase";
    EXPECT_EQ(ai.destination, battle::logic::no_cell_index);
    EXPECT_TRUE(ai.exit_memory.empty());
}

TEST_F(EnemyAction, AShortPatrolRowDrawsALengthOfOne)
{
    draw(two_rooms);
    info::unitinf_t row = *enemy().race;
    row.flags72 |= 0x01;
    enemy().race = &row;
    battle::logic::ai_t& ai = enemy().ai();
    ai.trail.clear();
    EXPECT_EQ(select(), -1);
    EXPECT_EQ(ai.counter_e, 0) << "one step, then the patrol ended";
    EXPECT_EQ(ai.destination, battle::logic::no_cell_index);
    enemy().race = enemy().base_race;
}

TEST_F(EnemyAction, ABlindEnemyInAPassageTriesOnlyItsFacing)
{
    draw({"#######", "#e++++#", "#######"});
    give_passive(enemy(), blind_passive);
    enemy().dir = 0; // the wall
    EXPECT_EQ(battle::logic::select_action(orders, nullptr, enemy(), nullptr, {}), 0);
    EXPECT_EQ(cell(), (stratum::cell_pos{1, 1}));
    enemy().dir = 2;
    EXPECT_EQ(battle::logic::select_action(orders, nullptr, enemy(), nullptr, {}), -1);
    EXPECT_EQ(cell(), (stratum::cell_pos{2, 1}));
}

TEST_F(EnemyAction, ABlindEnemyInARoomTriesItsFacingFirstThenItsOwnDraws)
{
    draw({"#####", "#...#", "#.e.#", "#...#", "#####"});
    give_passive(enemy(), blind_passive);
    enemy().dir = 4;
    EXPECT_EQ(battle::logic::select_action(orders, nullptr, enemy(), nullptr, {}), -1);
    EXPECT_EQ(cell(), (stratum::cell_pos{2, 3}));
    std::set<std::pair<std::int32_t, std::int32_t>> reached;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        std::vector<stratum::cell_pos> cells;
        for (int run = 0; run < 2; ++run) {
            enemy().area = stratum::cell_box::single({2, 1});
            enemy().dir = 0; // the wall
            enemy().ai().random_0 = generator_t(seed);
            EXPECT_EQ(battle::logic::select_action(orders, nullptr, enemy(), nullptr, {}), -1);
            cells.push_back(cell());
        }
        EXPECT_EQ(cells[0], cells[1]) << seed;
        reached.insert({cells[0].x, cells[0].y});
    }
    EXPECT_GT(reached.size(), 1u);
}

TEST_F(EnemyAction, AnEngagedEnemyInAPassageWithoutATrailFollowsACoin)
{
    std::set<bool> seen;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        system().units.clear();
        draw({"###########", "#++++e++++p", "###########"});
        enemy().ai().trail.clear();
        enemy().ai().random_0 = generator_t(0x9E3779B97F4A7C15ull * seed);
        generator_t copy(0x9E3779B97F4A7C15ull * seed);
        const bool toward = random_chance(copy, 0.5);
        seen.insert(toward);
        EXPECT_TRUE(streams_drawn_by([&] { EXPECT_EQ(select(), -1) << seed; }).empty()) << "only the unit's own";
        EXPECT_EQ(cell().x, toward ? 6 : 4) << seed;
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(EnemyAction, FiveSeededTurnsReplay)
{
    // The player, two enemies and a companion; the golden holds every call's result, the unit's
    // cell and `random_0` afterwards, and each turn's orders.
    legend.units['e'].seed = 0;
    legend.units['f'] = {.race = striker, .side = 0x100, .facing = 6, .seed = 0xBEEF};
    legend.units['c'] = {.race = plain_foe, .side = 0x002, .valet = true};
    draw({"############", "#........###", "#.p..c...###", "#........++#", "#......e.#+#", "####+#####f#",
          "#...+.....+#", "############"});
    player().set_hp(player().get_max_hp(), false);
    floor.unit('e').ai().random_0 = generator_t(0x5EED0010);
    floor.unit('f').ai().random_0 = generator_t(0x5EED0020);
    floor.unit('c').ai().random_0 = generator_t(0x5EED0030);
    std::string text;
    for (int turn = 1; turn <= 5; ++turn) {
        orders.clear();
        for (const char letter : {'e', 'f', 'c'}) {
            battle::unit::unit_t& unit = floor.unit(letter);
            const std::int32_t result = battle::logic::select_action(orders, nullptr, unit, &player(), {});
            text += "turn " + std::to_string(turn) + " " + letter + " result " + std::to_string(result) + " at "
                    + std::to_string(unit.area.x0) + "," + std::to_string(unit.area.y0) + " random_0 "
                    + std::to_string(unit.ai().random_0.value()) + "\n";
        }
        text += dump_orders(orders);
    }
    text += "calls " + std::to_string(system().ai_call_count) + "\n";
    expect_golden(std::string(ORVANE_RULE_GOLDENS) + "/enemy_action.txt", text);
}

class BogeyAction : public EnemyAction {
protected:
    void SetUp() override
    {
        EnemyAction::SetUp();
        draw({"#####", "#.p.#", "#...#", "#####"});
        const battle::unit::seed_source_t source{1, 2, 3, 4};
        bogey = std::make_shared<battle::unit::bogey_unit_t>(battle::unit::make_unit_init(
            &system(), *system().serial_counter, *info::find_unitinf(striker), 2, 2, 0, 0x100, source));
        system().units[std::uint32_t(bogey->unit_id)] = bogey;
    }
    std::int32_t act(const selection_pass_t& pass, const battle::turn_command_t* record = nullptr)
    {
        return battle::logic::select_action(orders, record, *bogey, &player(), pass);
    }
    std::shared_ptr<battle::unit::bogey_unit_t> bogey;
};

TEST_F(BogeyAction, ABogeyStrikesThePlayerAndKeepsTheCaptureStamps)
{
    EXPECT_GT(act({}), 0);
    const auto [own, races] = battle::logic::capture_stamps();
    EXPECT_EQ(bogey->ai().capture_mark_1, own);
    EXPECT_EQ(bogey->ai().capture_mark_2, races);
}

TEST_F(BogeyAction, ABogeyRefusesWhenTheBattleFollowsAnotherUnitInTheSpecialPassOrAfterTheBarredFamily)
{
    system().lead_override = bogey;
    EXPECT_EQ(act({}), 0) << "following another unit";
    system().lead_override.reset();
    EXPECT_EQ(act({.allowance = 3}), 0);
    EXPECT_EQ(act({.may_use_skills = false}), 0);
    battle::turn_command_t barred(static_cast<const info::skillinf_t*>(nullptr), 0, std::weak_ptr<battle::unit::object_t>{}, 0);
    barred.id = 0x14000001;
    EXPECT_EQ(act({}, &barred), 0);
    bogey->ai().turn_hold_3 = true;
    EXPECT_EQ(act({.pass_kind = 2}), 0);
    EXPECT_TRUE(orders.empty());
    EXPECT_EQ(system().ai_call_count, 5u);
}

TEST_F(BogeyAction, AUnitOfNoDecidingClassDoesNothingButIsCounted)
{
    EXPECT_EQ(battle::logic::select_action(orders, nullptr, player(), nullptr, {}), 0);
    EXPECT_EQ(system().ai_call_count, 1u);
}

} // namespace
} // namespace orvane::test
