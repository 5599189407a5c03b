#include "battle/kit/rule_test.h"
#include "battle/logic/controllers.h"
#include "battle/unit/unit.h"
#include "data/run_records.h"

using namespace orvane;
using namespace orvane::test;
using battle::logic::cell_trail_t;

namespace {

class Controllers : public RuleTest {};

const std::vector<std::string> one_room{
    "#######",
    "#p.e.c#",
    "#######",
};

constexpr std::uint64_t enemy_seed = 0x1234567800ABCDEFull;

legend_t one_room_legend()
{
    legend_t legend;
    legend.units['p'] = {.race = 10, .side = 0x01};
    legend.units['e'] = {.race = 20, .side = 0x0100, .seed = enemy_seed};
    legend.units['c'] = {.race = 20, .side = 0x02, .seed = enemy_seed};
    return legend;
}

Xorshift::xorshift_t<64> advanced(std::uint64_t seed, std::uint64_t steps)
{
    Xorshift::xorshift_t<64> state(seed);
    state.discard(steps);
    return state;
}

TEST(RecordTrail, KeepsEachCellOnceMostRecentFirst)
{
    struct case_t {
        const char* what;
        cell_trail_t before;
        std::int32_t cell;
        cell_trail_t after;
    };
    const case_t cases[] = {
        {"an empty trail takes any cell", {}, 5, {5}},
        {"an empty trail takes even a break", {}, -1, {-1}},
        {"the front cell again", {5, 4}, 5, {5, 4}},
        {"a break on a trail", {5, 4}, -1, {5, 4}},
        {"an older cell moves to the front", {5, 4, 3}, 3, {3, 5, 4}},
        {"a ninth distinct cell pushes the oldest out", {8, 7, 6, 5, 4, 3, 2, 1}, 9, {9, 8, 7, 6, 5, 4, 3, 2}},
        {"a break marker at the front goes before a new cell", {-1, 5, 4}, 6, {6, 5, 4}},
        {"a break marker further back stays", {5, -1, 4}, 6, {6, 5, -1, 4}},
    };
    for (const case_t& c : cases) {
        cell_trail_t trail = c.before;
        battle::logic::record_trail(trail, c.cell, battle::logic::trail_length);
        EXPECT_EQ(trail, c.after) << c.what;
    }
}

TEST_F(Controllers, AnAiStartsFromTheUnitsSeedAdvancedZeroToThreeSteps)
{
    const fixture_floor_t floor = build_fixture_floor(system(), one_room, one_room_legend());
    const battle::logic::ai_t& memory = floor.unit('e').ai();
    EXPECT_EQ(memory.random_0.words, advanced(enemy_seed, 0).words);
    EXPECT_EQ(memory.random_1.words, advanced(enemy_seed, 1).words);
    EXPECT_EQ(memory.random_2.words, advanced(enemy_seed, 2).words);
    EXPECT_EQ(memory.random_3.words, advanced(enemy_seed, 3).words);
    EXPECT_FALSE(memory.spare_random);
    EXPECT_EQ(memory.destination, 0xFFFFFFFFu);
    EXPECT_EQ(memory.trail_reset_at, 0xFFFF8000u);
    EXPECT_EQ(memory.trail_reset_turn, -1);
    EXPECT_EQ(memory.capture_mark_1, 0);
    EXPECT_EQ(memory.capture_mark_2, 0);
}

TEST_F(Controllers, ACompanionsCaptureMarksStartOneBehindTheCaptureRecord)
{
    data::change_capture_record().own.stamp = 7;
    data::change_capture_record().races_stamp = 3;
    const fixture_floor_t floor = build_fixture_floor(system(), one_room, one_room_legend());
    EXPECT_EQ(floor.unit('c').ai().capture_mark_1, 6);
    EXPECT_EQ(floor.unit('c').ai().capture_mark_2, 2);
    EXPECT_EQ(floor.unit('e').ai().capture_mark_1, 0);
}

TEST_F(Controllers, EachUnitGetsTheControllerOfItsClassOnce)
{
    const fixture_floor_t floor = build_fixture_floor(system(), one_room, one_room_legend());
    battle::unit::unit_t& player = floor.unit('p');
    battle::unit::unit_t& enemy = floor.unit('e');
    EXPECT_EQ(&player.controller(), static_cast<battle::logic::log_t*>(&player.pc()));
    EXPECT_EQ(&enemy.controller(), static_cast<battle::logic::log_t*>(&enemy.ai()));
    EXPECT_EQ(&enemy.ai(), &enemy.ai());
    EXPECT_FALSE(player.log_controller);
    EXPECT_FALSE(enemy.log_controller);
}

TEST_F(Controllers, ANewTurnClearsTheTurnFlagsAndKeepsTheRest)
{
    const fixture_floor_t floor = build_fixture_floor(system(), one_room, one_room_legend());
    battle::logic::ai_t& memory = floor.unit('e').ai();
    memory.moved = memory.step_flag = true;
    memory.turn_hold_1 = memory.turn_hold_2 = memory.turn_hold_3 = memory.turn_hold_4 = true;
    memory.hug_begun = memory.player_relocated = true;
    battle::logic::log_t& as_base = memory;
    as_base.new_turn();
    EXPECT_FALSE(memory.moved);
    EXPECT_FALSE(memory.turn_hold_1 || memory.turn_hold_2 || memory.turn_hold_3 || memory.turn_hold_4);
    EXPECT_FALSE(memory.hug_begun);
    EXPECT_TRUE(memory.step_flag);
    EXPECT_TRUE(memory.player_relocated);

    battle::logic::pc_t& player = floor.unit('p').pc();
    player.moved = player.alternate_turn = true;
    player.new_turn();
    EXPECT_FALSE(player.moved);
    EXPECT_TRUE(player.alternate_turn);
}

} // namespace
