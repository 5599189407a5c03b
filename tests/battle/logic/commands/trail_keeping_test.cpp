#include "battle/kit/rule_test.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/trail_keeping.h"
#include "battle/logic/commands/unit_controllers.h"
#include "battle/logic/commands/advanced_state.h"
#include "battle/stratum/stratum.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/tables/tables.h"

using namespace orvane;
using namespace orvane::test;
using battle::logic::cell_trail_t;

namespace {

class TrailKeeping : public RuleTest {
protected:
    const stratum::floor_view_t floor_view() const { return system().stratum_holder->floor()->view(); }
};

// A room above a corridor; the corridor's top cell is the room's listed cell.
const std::vector<std::string> room_and_corridor{
    "#######",
    "#p..e.#",
    "#.....#",
    "###+###",
    "###c###",
    "###+###",
};

legend_t room_and_corridor_legend()
{
    legend_t legend;
    legend.units['p'] = {.race = 10, .side = 0x01};
    legend.units['e'] = {.race = 20, .side = 0x0100};
    legend.units['c'] = {.race = 20, .side = 0x02};
    return legend;
}

stratum::grid_no at(std::int32_t x, std::int32_t y)
{
    return stratum::to_grid_no({x, y});
}

TEST_F(TrailKeeping, AnEnemyEnteringARoomFromItsListedCellRemembersThatCellAndNothingOnTheWayOut)
{
    const fixture_floor_t floor = build_fixture_floor(system(), room_and_corridor, room_and_corridor_legend());
    const std::span<const stratum::grid_no> listed = stratum::cells_of_room(floor_view(), 0);
    ASSERT_TRUE(std::find(listed.begin(), listed.end(), at(3, 3)) != listed.end());
    battle::unit::unit_t& enemy = floor.unit('e');

    battle::logic::keep_trail(enemy, at(3, 3), at(3, 2), nullptr);
    EXPECT_EQ(enemy.ai().exit_memory, (cell_trail_t{at(3, 3)}));
    EXPECT_EQ(enemy.ai().trail, (cell_trail_t{at(3, 2), at(3, 3)}));
    EXPECT_TRUE(enemy.ai().moved);

    battle::logic::keep_trail(enemy, at(3, 2), at(3, 3), nullptr);
    EXPECT_EQ(enemy.ai().exit_memory, (cell_trail_t{at(3, 3)}));
    // From a corridor cell that is no listed cell of the room it enters: nothing.
    enemy.ai().exit_memory.clear();
    battle::logic::keep_trail(enemy, at(3, 4), at(3, 2), nullptr);
    EXPECT_TRUE(enemy.ai().exit_memory.empty());
}

TEST_F(TrailKeeping, TheTrailStartsAgainAtItsResetTurn)
{
    const fixture_floor_t floor = build_fixture_floor(system(), room_and_corridor, room_and_corridor_legend());
    battle::unit::unit_t& enemy = floor.unit('e');
    battle::unit::unit_t& player = floor.unit('p');
    system().en_turns = 12;
    system().pc_turns = 5;
    enemy.ai().trail = {at(1, 1), at(2, 1)};
    enemy.ai().trail_reset_turn = 12;
    battle::logic::keep_trail(enemy, at(3, 3), at(3, 2), nullptr);
    EXPECT_EQ(enemy.ai().trail, (cell_trail_t{at(3, 2)}));
    EXPECT_EQ(enemy.ai().trail_reset_turn, -1);
    EXPECT_EQ(enemy.ai().trail_reset_at, 12u);

    // The player's unit counts the player's turns.
    player.pc().trail = {at(1, 2)};
    player.pc().trail_reset_turn = 12;
    battle::logic::keep_trail(player, at(1, 1), at(2, 1), nullptr);
    EXPECT_EQ(player.pc().trail, (cell_trail_t{at(2, 1), at(1, 1), at(1, 2)}));
    EXPECT_EQ(player.pc().trail_reset_turn, 12);
}

TEST_F(TrailKeeping, ThePlayerRemembersTheListedCellOntoWhichItLeftARoom)
{
    const fixture_floor_t floor = build_fixture_floor(system(), room_and_corridor, room_and_corridor_legend());
    battle::logic::pc_t& pc = floor.unit('p').pc();
    battle::logic::keep_trail(floor.unit('p'), at(3, 2), at(3, 3), nullptr);
    EXPECT_EQ(pc.left_room_cell, std::uint32_t(at(3, 3)));
    // Further along the corridor, and inside the room: no change.
    battle::logic::keep_trail(floor.unit('p'), at(3, 3), at(3, 4), nullptr);
    battle::logic::keep_trail(floor.unit('p'), at(1, 1), at(2, 2), nullptr);
    EXPECT_EQ(pc.left_room_cell, std::uint32_t(at(3, 3)));
}

TEST_F(TrailKeeping, ACompanionNotesTheCellOfTheUnitAheadOfIt)
{
    const fixture_floor_t floor = build_fixture_floor(system(), room_and_corridor, room_and_corridor_legend());
    battle::unit::unit_t& companion = floor.unit('c');
    battle::unit::unit_t& player = floor.unit('p');
    battle::logic::keep_trail(companion, at(3, 5), at(3, 4), &player);
    EXPECT_EQ(companion.ai().value_a, std::uint32_t(at(1, 1)));
    // No unit ahead: kept; a unit ahead off the floor: none.
    battle::logic::keep_trail(companion, at(3, 4), at(3, 5), nullptr);
    EXPECT_EQ(companion.ai().value_a, std::uint32_t(at(1, 1)));
    player.area = {-1, 0, 0, 1};
    battle::logic::keep_trail(companion, at(3, 5), at(3, 4), &player);
    EXPECT_EQ(companion.ai().value_a, 0xFFFFFFFFu);
    // An enemy never notes it.
    battle::logic::keep_trail(floor.unit('e'), at(3, 3), at(3, 2), &player);
    EXPECT_EQ(floor.unit('e').ai().value_a, 0u);
}

TEST_F(TrailKeeping, ReversingTheMemoryKeepsWhatWasNotRemembered)
{
    const fixture_floor_t floor = build_fixture_floor(system(), room_and_corridor, room_and_corridor_legend());
    battle::logic::ai_t& memory = floor.unit('e').ai();
    memory.trail = {at(1, 0), -1, at(0, 1)};
    memory.exit_memory = {at(3, 3)};
    memory.destination = 9;
    // At the floor's corner: neighbours in direction order, -1 off the floor, unless remembered.
    battle::logic::reverse_memory(memory, {0, 0}, floor_view());
    EXPECT_EQ(memory.trail, (cell_trail_t{at(1, 1)}));
    std::vector<stratum::grid_no> listed;
    for (std::int32_t room = 0; room < std::int32_t(floor_view().room_boxes.size()); ++room)
        for (const stratum::grid_no cell : stratum::cells_of_room(floor_view(), room))
            if (cell != at(3, 3))
                listed.push_back(cell);
    EXPECT_EQ(std::vector<stratum::grid_no>(memory.exit_memory.begin(), memory.exit_memory.end()), listed);
    EXPECT_EQ(memory.destination, 0xFFFFFFFFu);

    battle::logic::pc_t& pc = floor.unit('p').pc();
    pc.trail = {at(2, 1)};
    battle::logic::reverse_memory(pc, {2, 2}, floor_view());
    EXPECT_EQ(pc.trail, (cell_trail_t{at(3, 1), at(3, 2), at(3, 3), at(2, 3), at(1, 3), at(1, 2), at(1, 1)}));
}

TEST_F(TrailKeeping, OnlyEnemiesLearnThatThePlayerWasMoved)
{
    const fixture_floor_t floor = build_fixture_floor(system(), room_and_corridor, room_and_corridor_legend());
    battle::logic::set_enemy_ai_flag(system());
    EXPECT_TRUE(floor.unit('e').ai().player_relocated);
    EXPECT_FALSE(floor.unit('p').ai_controller);
}

TEST_F(TrailKeeping, TheMorphRowIsDrawnAmongTheExistingRowsItsPassivesName)
{
    const fixture_floor_t floor = build_fixture_floor(system(), room_and_corridor, room_and_corridor_legend());
    battle::unit::unit_t& enemy = floor.unit('e');
    const std::uint64_t seed = enemy.seeds.value();

    const battle::logic::morph_t none = battle::logic::collect_passive_ids(enemy);
    EXPECT_EQ(none.state.value(), seed);
    EXPECT_EQ(none.unit_id, 0);

    // Rows 11-45 of the unit table: 13, 20, 30 and 40.
    enemy.add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{0x2C000090}), 1.0);
    const battle::logic::morph_t drawn = battle::logic::collect_passive_ids(enemy);
    const Xorshift::xorshift_t<64> state = advanced_state(seed, 1);
    const std::int32_t named[] = {13, 20, 30, 40};
    EXPECT_EQ(drawn.state.words, state.words);
    EXPECT_EQ(drawn.unit_id, named[state.words[0] % 4]);
    EXPECT_EQ(enemy.seeds.value(), seed); // the unit's own seed does not move
}

TEST_F(TrailKeeping, ARowNamingEveryIdDrawsAmongTheTableWithoutWalkingTheRange)
{
    const fixture_floor_t floor = build_fixture_floor(system(), room_and_corridor, room_and_corridor_legend());
    battle::unit::unit_t& enemy = floor.unit('e');
    enemy.add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{0x2C000091}), 1.0);
    const battle::logic::morph_t drawn = battle::logic::collect_passive_ids(enemy);
    const std::span<const info::unitinf_t> rows = info::unit_table().rows();
    const Xorshift::xorshift_t<64> state = advanced_state(enemy.seeds.value(), 1);
    EXPECT_EQ(drawn.unit_id, rows[state.words[0] % rows.size()].id);
}

} // namespace
