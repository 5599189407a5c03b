#include "battle/turn/turn_fixture.h"

#include "battle/act/orders/life_orders.h"
#include "battle/act/playback/log.h"
#include "battle/act/orders/pick_up_orders.h"
#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "battle/text/bt_text.h"
#include "battle/turn/commands/cell_snapshot.h"
#include "battle/turn/commands/facing_search.h"
#include "battle/turn/moves/pick_up_orders.h"
#include "battle/unit/lower.h"
#include "data/tables/row_layouts.h"

#include <gtest/gtest.h>

#include <set>

using namespace orvane;
using namespace orvane::test;

namespace {

// Skills reach from the listed facings only; the pick-up answers what it is given.
class helper_rules_t : public battle::turn_rules_t {
public:
    bool can_use_skill(battle::unit::unit_t&, const info::skillinf_t&) override { return usable; }
    bool skill_reaches(battle::unit::unit_t&, battle::unit::unit_t&, const info::skillinf_t&,
                       std::int32_t facing) override
    {
        tried.push_back(facing);
        return reaching.count(facing) != 0;
    }
    battle::pick_up_result_t pick_up_items_under(battle::unit::unit_t&) override { return pick_up; }

    bool usable = true;
    std::set<std::int32_t> reaching;
    std::vector<std::int32_t> tried;
    battle::pick_up_result_t pick_up;
};

class TurnHelpers : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        build(party_and_two_foes(), party_legend());
        battle::install_turn_rules(&helpers);
    }
    void TearDown() override
    {
        battle::install_turn_rules(&rules);
        TurnTest::TearDown();
    }
    static void move_to(battle::unit::unit_t& unit, std::int32_t x, std::int32_t y)
    {
        unit.area = {x, y, x + 1, y + 1};
    }
    std::int32_t cell_of(std::int32_t x, std::int32_t y) const { return stratum::to_grid_no({x, y}); }

    helper_rules_t helpers;
};

TEST_F(TurnHelpers, MovesAreTheUnitsThatEndOnAnotherCellAndThePlacedOnes)
{
    battle::unit::unit_t& e = unit('e');
    battle::unit::unit_t& f = unit('f');
    const std::int32_t e_cell = cell_of(3, 2), f_cell = cell_of(6, 2);
    battle::logic::cell_snapshot_t snapshot = battle::logic::snapshot_cells(system().units);
    EXPECT_EQ(snapshot.entries.size(), 4u);

    move_to(e, 4, 2);
    move_to(f, 7, 2);
    move_to(f, 6, 2); // back where it was
    battle::logic::moves_t moves = battle::logic::collect_moves(snapshot);
    EXPECT_FALSE(moves.placed);
    ASSERT_EQ(moves.units.size(), 1u);
    EXPECT_EQ(moves.units.at(e.unit_id).old_cell, e_cell);
    EXPECT_EQ(moves.units.at(e.unit_id).unit.lock().get(), &e);
    // The snapshot took the new cell: nothing moved since.
    EXPECT_TRUE(battle::logic::collect_moves(snapshot).empty());

    // A placed unit enters with its current cell; one that also moved keeps its old cell.
    move_to(f, 7, 2);
    battle::placed_units().push_back(std::static_pointer_cast<battle::unit::unit_t>(f.shared_from_this()));
    battle::placed_units().push_back(std::static_pointer_cast<battle::unit::unit_t>(unit('c').shared_from_this()));
    battle::placed_units().push_back(std::weak_ptr<battle::unit::unit_t>());
    moves = battle::logic::collect_moves(snapshot);
    EXPECT_TRUE(moves.placed);
    ASSERT_EQ(moves.units.size(), 2u);
    EXPECT_EQ(moves.units.at(f.unit_id).old_cell, f_cell);
    EXPECT_EQ(moves.units.at(unit('c').unit_id).old_cell, cell_of(3, 1));
    EXPECT_TRUE(battle::placed_units().empty());
}

// Every way a box is assigned counts as a move to look for: whole boxes, another unit's box, a
// box swapped with another unit's.
TEST_F(TurnHelpers, AnyAssignedBoxIsLookedAt)
{
    battle::unit::unit_t& e = unit('e');
    battle::unit::unit_t& f = unit('f');
    battle::logic::cell_snapshot_t snapshot = battle::logic::snapshot_cells(system().units);
    e.area = f.area;
    EXPECT_EQ(battle::logic::collect_moves(snapshot).units.count(e.unit_id), 1u);
    EXPECT_TRUE(battle::logic::collect_moves(snapshot).empty());
    move_to(e, 3, 2);
    EXPECT_EQ(battle::logic::collect_moves(snapshot).units.count(e.unit_id), 1u);
    std::swap(e.area, f.area);
    const battle::logic::moves_t moves = battle::logic::collect_moves(snapshot);
    EXPECT_EQ(moves.units.count(e.unit_id), 1u);
    EXPECT_EQ(moves.units.count(f.unit_id), 1u);
}

TEST_F(TurnHelpers, TheSnapshotIsTakenAgainOnlyWhenTheUnitMapChanged)
{
    battle::logic::cell_snapshot_t snapshot = battle::logic::snapshot_cells(system().units);
    move_to(unit('e'), 4, 2);
    battle::placed_units().push_back(std::static_pointer_cast<battle::unit::unit_t>(unit('f').shared_from_this()));
    battle::logic::refresh_snapshot(snapshot, system().units);
    EXPECT_TRUE(battle::placed_units().empty());
    // Same map: the old cells stay and the move is still seen.
    EXPECT_EQ(battle::logic::collect_moves(snapshot).units.count(unit('e').unit_id), 1u);

    move_to(unit('e'), 5, 2);
    const auto f = unit('f').shared_from_this();
    system().units.erase(std::uint32_t(unit('f').unit_id));
    battle::logic::refresh_snapshot(snapshot, system().units);
    EXPECT_EQ(snapshot.entries.size(), 3u);
    EXPECT_TRUE(battle::logic::collect_moves(snapshot).empty()); // taken again at the new cells
    const std::uint32_t counter = system().units.change_counter();
    system().units[std::uint32_t(unit('f').unit_id)] = f;
    EXPECT_NE(system().units.change_counter(), counter);
    system().units[std::uint32_t(unit('f').unit_id)] = f; // no insertion
    system().units.erase(0x7FFFFFFF);                     // no erasure
    EXPECT_EQ(system().units.change_counter(), counter + 1);
}

TEST_F(TurnHelpers, TheFacingSearchTurnsUpToThreeEighthsEitherWay)
{
    const info::skillinf_t row{};
    struct case_t {
        const char* what;
        std::int32_t facing;
        std::set<std::int32_t> reaching;
        bool found;
        std::int32_t answer;
        std::vector<std::int32_t> tried;
    };
    const case_t cases[] = {
        {"the current facing", 2, {2, 3}, true, 2, {2}},
        {"plus one first", 2, {1, 3}, true, 3, {2, 3}},
        {"minus one before plus two", 2, {1, 4}, true, 1, {2, 3, 1}},
        {"7 plus 1 is 0", 7, {0}, true, 0, {7, 0}},
        {"0 minus 1 is 7", 0, {7}, true, 7, {0, 1, 7}},
        {"three eighths", 4, {1}, true, 1, {4, 5, 3, 6, 2, 7, 1}},
        {"straight behind", 2, {6}, false, 2, {2, 3, 1, 4, 0, 5, 7}},
    };
    battle::unit::unit_t& actor = unit('e');
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        actor.dir = c.facing;
        helpers.reaching = c.reaching;
        helpers.tried.clear();
        const battle::logic::facing_choice_t choice = battle::logic::find_facing(actor, unit('p'), &row, false);
        EXPECT_EQ(choice.row, c.found ? &row : nullptr);
        EXPECT_EQ(choice.facing, c.answer);
        EXPECT_EQ(helpers.tried, c.tried);
    }
}

TEST_F(TurnHelpers, TheFacingSearchRunsOnlyForLiveUnitsThatMayUseTheSkill)
{
    info::skillinf_t row{};
    battle::unit::unit_t& actor = unit('e');
    actor.dir = 2;
    helpers.reaching = {3};
    info::unitinf_t inert_race = *actor.race;
    inert_race.place_flags |= 0x02;
    struct case_t {
        const char* what;
        bool actor_alive, target_alive, inert, usable, force, with_row;
        bool found;
    };
    const case_t cases[] = {
        {"all well", true, true, false, true, false, true, true},
        {"actor below 1 HP", false, true, false, true, true, true, false},
        {"target below 1 HP", true, false, false, true, true, true, false},
        {"no row", true, true, false, true, true, false, false},
        {"durably inert", true, true, true, true, false, true, false},
        {"durably inert, forced", true, true, true, true, true, true, true},
        {"skill not usable", true, true, false, false, false, true, false},
        {"skill not usable, forced", true, true, false, false, true, true, true},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        actor.set_hp(c.actor_alive ? 50.0 : 0.5, false);
        unit('p').set_hp(c.target_alive ? 50.0 : 0.5, false);
        actor.race = c.inert ? &inert_race : actor.base_race;
        helpers.usable = c.usable;
        const auto choice = battle::logic::find_facing(actor, unit('p'), c.with_row ? &row : nullptr, c.force);
        EXPECT_EQ(choice.row != nullptr, c.found);
        EXPECT_EQ(choice.facing, c.found ? 3 : 2);
    }
    actor.race = actor.base_race;
    unit('p').set_hp(50.0, false);

    // A row that may aim at its user answers the current facing for the user itself.
    helpers.reaching.clear();
    helpers.usable = true;
    row.flags[84 - 80] = 0x10;
    EXPECT_EQ(battle::logic::find_facing(actor, actor, &row, false).row, &row);
    EXPECT_EQ(battle::logic::find_facing(actor, unit('p'), &row, false).row, nullptr);
}

TEST_F(TurnHelpers, EachPickedUpItemIsPoppedRemovedSoundedAndLogged)
{
    use_battle_texts({{15, "Picked up <item>."}, {143, "<item> lies here."}});
    legend_t legend = party_legend();
    legend.lowers['*'] = {.race = 600};
    system().units.clear();
    build({"#######", "#p**.c#", "#..*.e#", "#######"}, legend);
    std::vector<std::shared_ptr<battle::unit::lower_t>> items;
    for (const auto& [letter, lower] : floor.lowers)
        items.push_back(lower);
    ASSERT_EQ(items.size(), 3u);
    helpers.pick_up = {{items[2]}, {items[0], items[1]}, true};
    battle::order_list_t orders;
    EXPECT_TRUE(battle::logic::pick_up_at_player_cell(orders, unit('p')));
    ASSERT_EQ(orders.size(), 9u);
    const battle::unit::unit_t& p = unit('p');
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto& pop = dynamic_cast<const battle::act::pop_item_t&>(*orders[4 * i]);
        EXPECT_EQ(pop.unit, 0);
        EXPECT_FALSE(pop.side_chain);
        EXPECT_EQ(pop.item_id, dynamic_cast<const battle::unit::litem_t&>(*items[i]).item.id);
        EXPECT_EQ(pop.left, p.area.x0);
        EXPECT_EQ(pop.top, p.area.y0);
        EXPECT_EQ(pop.flag, 1);
        const auto& removal = dynamic_cast<const battle::act::del_unit_actor_t&>(*orders[4 * i + 1]);
        EXPECT_EQ(removal.unit, p.unit_id);
        EXPECT_FALSE(removal.side_chain);
        EXPECT_EQ(removal.serial, items[i]->unit_id);
        EXPECT_EQ(removal.delay, 0.0);
        const auto& sound = dynamic_cast<const battle::act::se_speak_t&>(*orders[4 * i + 2]);
        EXPECT_EQ(sound.unit, p.unit_id);
        EXPECT_EQ(sound.sound, "sb050");
        const auto& line = dynamic_cast<const battle::act::log_t&>(*orders[4 * i + 3]);
        EXPECT_EQ(std::string(line.message.view()).rfind("Picked up ", 0), 0u);
    }
    const auto& lying = dynamic_cast<const battle::act::log_t&>(*orders[8]);
    EXPECT_NE(std::string(lying.message.view()).find(" lies here."), std::string::npos);
    battle::reset_bt_text();
}

} // namespace
