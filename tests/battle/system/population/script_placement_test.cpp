// The scripts' placement of one unit or floor object, and of a copy of the selected item.
#include "battle/kit/rule_test.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/system/floors/floor_change.h"
#include "battle/system/population/script_placement.h"
#include "battle/system/world/system.h"
#include "battle/unit/lower.h"
#include "battle/unit/unit.h"
#include "battle/system/battle_fixture.h"
#include "data/items/item_selection.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

#include <cstdint>
#include <memory>

using namespace orvane;

namespace {

constexpr std::int32_t unset_script_coord = std::int32_t(0x80000000u);
constexpr std::int32_t placed_foe = 2050;
constexpr std::int32_t holding_trap = 2012; // sub-kind 2
constexpr std::int32_t plain_trap = 2010;

// Every cell is a free spot: the placement's own choices are under test.
struct free_everywhere_t : battle::logic::rules_port_t {
    bool is_free_spot(stratum::cell_pos, const battle::logic::placement_request_t&) override { return true; }
};

class ScriptPlacement : public test::RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        battle::logic::install_rules_port(&rules);
    }
    void TearDown() override
    {
        battle::logic::install_rules_port(nullptr);
        RuleTest::TearDown();
    }

    // The player in a room of one column; a room of 7 by 3 cells two columns away.
    void build_floor(std::uint32_t floor_type)
    {
        floor = test::build_fixture_floor(system(), {"###########", "#p#.......#", "#.#.......#", "#.#.......#", "###########"},
                                          {{{'p', {.race = 10, .side = 0x01}}}, {}});
        system().floor_info->floor_word = battle::with_floor_type(system().floor_info->floor_word, floor_type);
    }

    std::shared_ptr<battle::unit::object_t> object(std::int32_t id) const
    {
        const auto found = system().units.find(std::uint32_t(id));
        if (found != system().units.end())
            return found->second;
        for (const auto& entry : system().lowers.entries)
            if (entry.lower->unit_id == id)
                return entry.lower;
        return nullptr;
    }

    free_everywhere_t rules;
    test::fixture_floor_t floor;
};

TEST_F(ScriptPlacement, AGivenPositionIsUsedAsItStandsWithTheEliteAndMutantSwitches)
{
    build_floor(battle::normal_floor);
    const std::int32_t first = battle::add_any_unit(placed_foe, 3, 0, 4, 5, 1);
    ASSERT_NE(first, 0);
    const auto& unit = dynamic_cast<const battle::unit::unit_t&>(*object(first));
    EXPECT_EQ(unit.area.x0, 5);
    EXPECT_EQ(unit.area.y0, 2);
    EXPECT_EQ(unit.side_flags & 0xFF00, 0x0200u) << "elite";
    // The occupied cell is taken all the same.
    const std::int32_t second = battle::add_any_unit(placed_foe, 3, 0, 4, 5, 2);
    ASSERT_NE(second, 0);
    const auto& mutant = dynamic_cast<const battle::unit::unit_t&>(*object(second));
    EXPECT_EQ(mutant.area.x0, 5);
    EXPECT_EQ(mutant.side_flags & 0xFF00, 0x0C00u) << "mutant";
    // Unset coordinates: a cell of a room chosen by the rules.
    const std::int32_t third = battle::add_any_unit(placed_foe, unset_script_coord, unset_script_coord, 9, 5, 0);
    ASSERT_NE(third, 0);
    const auto& placed = dynamic_cast<const battle::unit::unit_t&>(*object(third));
    EXPECT_GE(placed.area.x0, 1);
    EXPECT_LE(placed.area.x0, 9);
}

TEST_F(ScriptPlacement, RefusedIdsAndKindsMakeNothing)
{
    build_floor(battle::normal_floor);
    const std::int32_t serial = *system().serial_counter;
    const std::size_t units = system().units.size();
    EXPECT_EQ(battle::add_any_unit(2070, 3, 0, 4, 1, 0), 0) << "kind 2";
    EXPECT_EQ(battle::add_any_unit(987654, 3, 0, 4, 1, 0), 0) << "no row";
    EXPECT_EQ(*system().serial_counter, serial);
    EXPECT_EQ(system().units.size(), units);
}

TEST_F(ScriptPlacement, TrapsLowerTheirRadiusUntilAPlaceIsFound)
{
    // Radius 6 leaves fewer cells of the far room than a candidate list needs; on a monster floor
    // the radius comes down until one is found, still away from the player.
    build_floor(battle::monster_floor);
    const std::int32_t trap = battle::add_any_unit(holding_trap, unset_script_coord, unset_script_coord, 4, 0, 0);
    ASSERT_NE(trap, 0);
    EXPECT_GE(object(trap)->place().x0, 5);
    // Any other floor tries radius 0 only: never the player's room.
    for (int i = 0; i < 8; ++i) {
        build_floor(battle::normal_floor);
        const std::int32_t placed = battle::add_any_unit(holding_trap, unset_script_coord, unset_script_coord, 4, 0, 0);
        ASSERT_NE(placed, 0);
        EXPECT_GE(object(placed)->place().x0, 3);
    }
    // A trap of another sub-kind keeps a margin of 6 around the player, lowered until a place
    // is found: here 5 leaves just enough cells of the player's own room.
    floor = test::build_fixture_floor(system(), {"#############", "#p..........#", "#...........#", "#############"},
                                      {{{'p', {.race = 10, .side = 0x01}}}, {}});
    const std::int32_t plain = battle::add_any_unit(plain_trap, unset_script_coord, unset_script_coord, 4, 0, 0);
    ASSERT_NE(plain, 0);
    EXPECT_GE(object(plain)->place().x0, 6);
}

TEST_F(ScriptPlacement, SelectedItemCopiesGetTheRunsIdentification)
{
    build_floor(battle::normal_floor);
    data::change_dungeon_record().item_marks[601] = {2, 1};
    data::change_dungeon_record().item_marks[600] = {2, 1};
    struct case_t {
        const char* name;
        std::int32_t id;
        std::uint32_t flags;
        std::uint32_t expected;
    };
    const case_t cases[] = {
        {"unidentified by its row", 601, 0, data::item_identified},
        {"marked unidentified", 601, data::item_unidentified, data::item_identified},
        {"identified by its row", 600, 0, 0},
        {"already identified", 601, data::item_identified, data::item_identified},
    };
    std::int32_t last_id = 0;
    for (const case_t& c : cases) {
        data::item_t item(info::find_unitinf(c.id));
        item.flags = c.flags;
        data::select_free_item(item);
        const std::int32_t next = *system().serial_counter;
        ASSERT_TRUE(battle::add_select_item(3, 0)) << c.name;
        const auto dropped = std::dynamic_pointer_cast<battle::unit::litem_t>(object((next & 0xFFFFFF) | 0x20000000));
        ASSERT_NE(dropped, nullptr) << c.name;
        EXPECT_EQ(dropped->item.flags & data::item_identification_bits, c.expected) << c.name;
        EXPECT_EQ(dropped->place().x0, 5) << c.name;
        EXPECT_EQ(data::selected_slot()->flags, c.flags) << "the selection stays";
        if (last_id) {
            EXPECT_EQ(dropped->unit_id, last_id + 1) << "one serial per item";
        }
        last_id = dropped->unit_id;
    }
    // A mark that is not known leaves the copy as it was.
    data::change_dungeon_record().item_marks[601] = {2, 0};
    data::select_free_item(data::item_t(info::find_unitinf(601)));
    const std::int32_t next = *system().serial_counter;
    ASSERT_TRUE(battle::add_select_item(3, 0));
    const auto dropped = std::dynamic_pointer_cast<battle::unit::litem_t>(object((next & 0xFFFFFF) | 0x20000000));
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->item.flags & data::item_identification_bits, 0u);
    data::unselect();
    EXPECT_FALSE(battle::add_select_item(3, 0)) << "nothing selected";
}

using ScriptPlacementWithoutDungeon = test::BattleTest;

TEST_F(ScriptPlacementWithoutDungeon, NothingIsMade)
{
    data::select_free_item(data::item_t(info::find_unitinf(601)));
    EXPECT_EQ(battle::add_any_unit(placed_foe, 3, 0, 4, 1, 0), 0);
    EXPECT_FALSE(battle::add_select_item(3, 0));
    data::unselect();
}

} // namespace
