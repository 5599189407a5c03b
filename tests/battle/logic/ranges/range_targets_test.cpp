#include "battle/logic/range_fixture.h"

#include "battle/kit/golden.h"
#include "battle/logic/ranges/range_targets.h"
#include "battle/logic/ranges/skill_targets.h"
#include "battle/system/world/system.h"
#include "battle/unit/hug.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"
#include "data/tables/row_layouts.h"
#include "foundation/runtime/random.h"

#include <sstream>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

using battle::logic::cell_list_t;
using battle::logic::range_targets_t;
using battle::logic::range_use_t;
using battle::logic::random_source_t;
namespace range_id = battle::logic::range_id;
using battle::unit::unit_t;
using stratum::cell_box;
using stratum::cell_pos;

constexpr std::int32_t skill_id = 0x13990002;
constexpr std::uint8_t foes = 0x20;      // side rule 2
constexpr std::uint8_t every_unit = 0x30; // side rule 3

// 1 a cell ahead; 2 a projectile line of four (open cells); 3 a run to the wall; 4 a projectile
// over the two front diagonals; 5 the 3x3 square; 6 the three cells behind (south); 7 two cells
// ahead; 8 a farthest-cell line of three; 73 and 74 the extra cells of kind 59.
constexpr std::string_view ranges = R"({
  "1": {"1": [0, [0,-1], [1,-1]]},
  "2": {"1": [768, [0,-1, 0,-2, 0,-3, 0,-4], [1,-1, 2,-2, 3,-3, 4,-4]]},
  "3": {"1": [16384, [0,-1, 0,-2, 0,-3, 0,-4, 0,-5, 0,-6], [1,-1, 2,-2, 3,-3, 4,-4, 5,-5, 6,-6]]},
  "4": {"1": [768, [-1,-1, 1,-1]]},
  "5": {"1": [0, [-1,-1, 0,-1, 1,-1, -1,0, 0,0, 1,0, -1,1, 0,1, 1,1]]},
  "6": {"1": [0, [-1,1, 0,1, 1,1]]},
  "7": {"1": [0, [0,-1, 0,-2], [1,-1, 2,-2]]},
  "8": {"1": [8192, [0,-1, 0,-2, 0,-3], [1,-1, 2,-2, 3,-3]]},
  "73": {"1": [0, [0,-2]]},
  "74": {"1": [0, [2,0]]}
})";

info::skillinf_t skill_reaching(std::int32_t reach, std::uint8_t target_byte = foes)
{
    info::skillinf_t skill{};
    skill.id = skill_id;
    skill.reach_range = reach;
    skill.target_byte = target_byte;
    skill.shape_byte = 0x04; // whole shapes, whoever uses it
    return skill;
}

class RangeTargets : public RangeTest {
protected:
    void SetUp() override
    {
        RangeTest::SetUp();
        use_ranges(ranges);
    }

    // A fresh floor: the units of the one before leave the unit map and the party's list, and
    // the player's stored passives (kept in the party record) go.
    const fixture_floor_t& build(const std::vector<std::string>& map)
    {
        system().units.clear();
        system().chain.entries.clear();
        floor_ = build_fixture_floor(system(), map, legend);
        unit('u').clear_stored_passives();
        return floor_;
    }
    unit_t& unit(char letter) const { return floor_.unit(letter); }
    void track(char letter, std::int32_t order) { system().chain.entries[{order, false}] = floor_.shared_unit(letter); }

    range_targets_t compute(const info::skillinf_t& skill, std::int32_t area, std::int32_t direction,
                            bool keep_empty_area = false, bool any_unit = false)
    {
        return battle::logic::compute_range_targets(
            {.skill = skill, .user = unit('u'), .direction = direction, .random = random_source_t(area),
             .keep_empty_area = keep_empty_area, .any_unit = any_unit});
    }

    // "box: units" for each hit, units by letter.
    std::string hits_text(const range_targets_t& result) const
    {
        std::string text;
        for (const auto& hit : result.hits) {
            if (!text.empty())
                text += "; ";
            text += std::to_string(hit.box.x0) + "," + std::to_string(hit.box.y0) + "-" + std::to_string(hit.box.x1)
                + "," + std::to_string(hit.box.y1) + ":" + letters_of(floor_, hit.units);
        }
        return text;
    }
    std::string letters(const battle::logic::shared_units_t& units) const { return letters_of(floor_, units); }

    legend_t legend = [] {
        legend_t made;
        made.units['u'] = {.race = 20, .side = 0x01, .facing = 0};
        made.units['c'] = {.race = 20, .side = 0x02};
        made.units['d'] = {.race = 20, .side = 0x02};
        made.units['e'] = {.race = 20, .side = 0x100};
        made.units['g'] = {.race = 20, .side = 0x100};
        made.units['s'] = {.race = 1011, .side = 0x100}; // inert by kind
        made.units['w'] = {.race = 190, .side = 0x100};  // two cells wide
        return made;
    }();
    fixture_floor_t floor_;
};

const std::vector<std::string> open_floor = {"##########", "#........#", "#........#", "#...u....#",
                                              "#........#", "#........#", "##########"};

TEST_F(RangeTargets, SpecialReachesAreRulesNotShapes)
{
    build({"##########", "#....c...#", "#........#", "#...u....#", "#........#", "#.d......#", "##########"});
    track('d', 10);
    track('c', 20);
    unit('d').set_hp(0.0, false);
    data::change_dungeon_record().reach_cells = {stratum::to_grid_no({3, 2}), -5, 99999, stratum::to_grid_no({1, 1})};
    const std::string unset = "-2147483648,-2147483648";
    const struct {
        std::int32_t reach;
        std::size_t size;
        std::string first;
        std::string expected; // the whole reach when given
    } cases[] = {
        {range_id::whole_floor, 40, "1,1", ""},
        {range_id::floor_but_user, 39, "1,1", ""},
        {range_id::tracked_units, 2, "", "5,1 2,5"},
        {range_id::player_and_tracked, 3, "", "5,1 4,3 2,5"},
        {range_id::recorded_cells, 4, "", unset + " " + unset + " 1,1 3,2"},
        {range_id::living_tracked, 1, "", "5,1"},
    };
    for (const auto& c : cases) {
        const range_targets_t result = compute(skill_reaching(c.reach), range_id::whole_floor, 3);
        EXPECT_TRUE(result.direction_free) << c.reach;
        ASSERT_EQ(result.reach.size(), c.size) << c.reach;
        if (!c.expected.empty())
            EXPECT_EQ(cells_text(result.reach), c.expected) << c.reach;
        else
            EXPECT_EQ(cells_text({result.reach.front()}), c.first) << c.reach;
        ASSERT_EQ(result.hits.size(), 1u) << c.reach;
        EXPECT_EQ(result.hits.front().cells, result.reach) << c.reach;
    }
    // The whole floor but the user: the user's cell is the one left out.
    const range_targets_t result = compute(skill_reaching(range_id::floor_but_user), range_id::whole_floor, 0);
    EXPECT_EQ(std::ranges::count(result.reach, cell_pos{4, 3}), 0);
}

TEST_F(RangeTargets, AreasTurnTheReachIntoTargets)
{
    build({"##########", "#........#", "#...e....#", "#..gu....#", "#....c...#", "#........#", "##########"});
    track('c', 10);
    const info::skillinf_t square = skill_reaching(5, every_unit);
    const struct {
        const char* name;
        std::int32_t area;
        std::uint8_t filter;
        std::string hits;
    } cases[] = {
        {"each unit (area 0)", 0, 0, "4,2-5,3:e; 3,3-4,4:g; 4,3-5,4:u; 5,4-6,5:c"},
        {"each unit", range_id::each_unit, 0, "4,2-5,3:e; 3,3-4,4:g; 4,3-5,4:u; 5,4-6,5:c"},
        {"all in one", range_id::whole_floor, 0, "4,3-5,4:eguc"},
        {"around the tracked units", range_id::around_tracked, 0, "4,3-5,4:uc"},
        {"around the tracked units, the player's side only", range_id::around_tracked, 0x02, "4,3-5,4:u"},
        {"a range around each reach cell holding a unit", 5, 0,
         "4,2-5,3:egu; 3,3-4,4:egu; 4,3-5,4:eguc; 5,4-6,5:uc"},
    };
    for (const auto& c : cases) {
        info::skillinf_t skill = square;
        skill.filter_byte = c.filter;
        std::string hits = hits_text(compute(skill, c.area, 0));
        EXPECT_EQ(hits, c.hits) << c.name;
    }
}

TEST_F(RangeTargets, ARandomCellComesFromACopyOfTheSource)
{
    build(open_floor);
    const info::skillinf_t skill = skill_reaching(range_id::whole_floor);
    random_source_t source(range_id::random_cell);
    source.seed = 0x123456789ABCDEFull;
    const range_use_t use{.skill = skill, .user = unit('u'), .direction = 0, .random = source};
    const range_targets_t first = battle::logic::compute_range_targets(use);
    const range_targets_t second = battle::logic::compute_range_targets(use);
    EXPECT_EQ(use.random.seed, 0x123456789ABCDEFull);
    ASSERT_EQ(first.reach.size(), 1u);
    EXPECT_EQ(first.reach, second.reach);
    // The cell the rules give: the copy advanced by four draws, then one index below 40.
    Xorshift::xorshift_t<64> copy(source.seed);
    copy.discard(4);
    const std::uint32_t k = uniform_below(copy, 40);
    const cell_pos expected{std::int32_t(1 + k % 8), std::int32_t(1 + k / 8)};
    EXPECT_EQ(first.reach.front(), expected);
    ASSERT_EQ(first.hits.size(), 1u);
    EXPECT_EQ(first.hits.front().box, cell_box::single(expected));
}

TEST_F(RangeTargets, ARandomOccupiedCellPrefersUnitsThatAreNotInert)
{
    build({"##########", "#........#", "#.s......#", "#...u....#", "#......e.#", "#........#", "##########"});
    const info::skillinf_t skill = skill_reaching(range_id::floor_but_user, every_unit);
    EXPECT_EQ(hits_text(compute(skill, range_id::random_occupied, 0)), "7,4-8,5:e");
    unit('e').set_hp(0.0, false);
    EXPECT_EQ(hits_text(compute(skill, range_id::random_occupied, 0)), "2,2-3,3:s");
}

TEST_F(RangeTargets, ProjectilesAimAtTheNearestUnitOrTheFarthestCell)
{
    build(open_floor);
    // No unit: the farthest open cell of the line, kept as an empty area.
    range_targets_t result = compute(skill_reaching(2), range_id::each_unit, 0, true);
    EXPECT_TRUE(result.projectile);
    EXPECT_EQ(cells_text(result.reach), "4,1 4,2");
    EXPECT_EQ(hits_text(result), "4,1-5,2:");

    // Two units at the same distance: the first of the unit list is the target.
    build({"##########", "#........#", "#..e.g...#", "#...u....#", "#........#", "#........#", "##########"});
    result = compute(skill_reaching(4), range_id::around_target, 0);
    EXPECT_EQ(hits_text(result), "3,2-4,3:e");
    result = compute(skill_reaching(4), range_id::each_unit, 0);
    EXPECT_EQ(hits_text(result), "3,2-4,3:e; 5,2-6,3:g");
}

TEST_F(RangeTargets, AOneCellUserAimsAtTheFirstCellOfAWideUnitOnItsLine)
{
    build({"##########", "#........#", "#..w.....#", "#........#", "#........#", "#.u......#", "##########"});
    // The walk north-east from (2,5) meets the unit at (4,3); its nearest cell would be (3,3).
    const range_targets_t result = compute(skill_reaching(2), range_id::around_target, 1);
    EXPECT_EQ(hits_text(result), "4,3-5,4:w");
}

TEST_F(RangeTargets, RunToWallAndFarthestCellFixTheTarget)
{
    build({"##########", "#........#", "#...u....#", "#........#", "#........#", "#........#", "##########"});
    range_targets_t result = compute(skill_reaching(3), range_id::each_unit, 0, true);
    EXPECT_TRUE(result.run_to_wall);
    EXPECT_EQ(cells_text(result.reach), "4,1");
    EXPECT_EQ(hits_text(result), "4,1-5,2:");
    // Facing east the run goes to the wall at x = 9.
    result = compute(skill_reaching(3), range_id::each_unit, 2, true);
    EXPECT_EQ(cells_text(result.reach), "8,2");

    result = compute(skill_reaching(8), 5, 4, true);
    EXPECT_FALSE(result.run_to_wall);
    EXPECT_EQ(cells_text(result.reach), "4,3 4,4 4,5");
    // The square around the farthest cell, kept although empty.
    EXPECT_EQ(hits_text(result), "4,5-5,6:");
    EXPECT_EQ(result.hits.front().cells.size(), 9u);
}

TEST_F(RangeTargets, AroundTheChosenCellOnlyItsUnitsCount)
{
    build({"##########", "#...g....#", "#...e....#", "#...u....#", "#........#", "#........#", "##########"});
    EXPECT_EQ(hits_text(compute(skill_reaching(7), range_id::around_target, 0)), "4,2-5,3:e");
    EXPECT_EQ(hits_text(compute(skill_reaching(7), range_id::each_unit, 0)), "4,1-5,2:g; 4,2-5,3:e");
}

TEST_F(RangeTargets, EmptyAreasAreKeptOnlyWhenAsked)
{
    build(open_floor);
    range_targets_t result = compute(skill_reaching(5), range_id::each_unit, 0, true);
    ASSERT_EQ(result.hits.size(), 1u);
    EXPECT_EQ(result.hits.front().box, unit('u').area);
    EXPECT_EQ(cells_text(result.hits.front().cells), "4,3");
    EXPECT_TRUE(result.hits.front().units.empty());
    EXPECT_TRUE(compute(skill_reaching(5), range_id::each_unit, 0, false).hits.empty());
    // A range area needs a unit on its cell, unless empty areas are kept.
    build({"##########", "#........#", "#....e...#", "#...u....#", "#........#", "#........#", "##########"});
    EXPECT_EQ(hits_text(compute(skill_reaching(1), 5, 0)), "");
    EXPECT_EQ(hits_text(compute(skill_reaching(1), 5, 0, true)), "4,2-5,3:e");
}

TEST_F(RangeTargets, AHolderAndTheUnitItHoldsAreOneTarget)
{
    legend.units['h'] = {.race = 20, .side = 0x100};
    legend.units['v'] = {.race = 20, .side = 0x100};
    legend.units['t'] = {.race = 20, .side = 0x100};
    build({"##########", "#........#", "#...hv...#", "#...u..t.#", "#........#", "#........#", "##########"});
    unit_t& holder = unit('h');
    unit_t& held = unit('v');
    battle::unit::begin_hug(held, holder);
    held.area = holder.area;
    const range_targets_t result = compute(skill_reaching(range_id::floor_but_user), range_id::each_unit, 0);
    EXPECT_EQ(hits_text(result), "4,2-5,3:hv; 7,3-8,4:t");
}

TEST_F(RangeTargets, TheFrontRuleWorksTheCellsInTheFacingFirst)
{
    build({"##########", "#........#", "#........#", "#...u....#", "#...eg...#", "#........#", "##########"});
    unit('u').add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{0x2C0000A0}), 1.0);
    const info::skillinf_t skill = skill_reaching(6);
    // Facing north no cell behind is in front: all are worked.
    unit('u').dir = 0;
    EXPECT_EQ(hits_text(compute(skill, range_id::each_unit, 0, true, true)), "4,4-5,5:e; 5,4-6,5:g");
    // Facing south only the cell straight behind.
    unit('u').dir = 4;
    EXPECT_EQ(hits_text(compute(skill, range_id::each_unit, 0, true, true)), "4,4-5,5:e");
    // Without both switches there is no front rule.
    EXPECT_EQ(hits_text(compute(skill, range_id::each_unit, 0, true, false)), "4,4-5,5:e; 5,4-6,5:g");
}

TEST_F(RangeTargets, PassivesChangeTheAreaAndAddCells)
{
    build({"##########", "#...e....#", "#........#", "#...u.g..#", "#........#", "#........#", "##########"});
    // Kind 104 bound to the skill: the square around the cell ahead, which needs a unit on it.
    unit('u').add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{0x2C000E00}), 1.0);
    EXPECT_EQ(hits_text(compute(skill_reaching(1), range_id::each_unit, 0, true)), "4,2-5,3:e");
    // Kind 59 for a skill on every cell: the cell two ahead joins the area.
    build({"##########", "#...e....#", "#........#", "#...u.g..#", "#........#", "#........#", "##########"});
    unit('u').add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{0x2C000E01}), 1.0);
    unit('u').add_passive(std::make_shared<const data::passive_source_t>(data::passive_source_t{0x2C000E02}), 1.0);
    const range_targets_t result = compute(skill_reaching(1, foes | 0x80), range_id::each_unit, 0, true);
    EXPECT_EQ(hits_text(result), "4,2-5,3:e");
    ASSERT_EQ(result.hits.size(), 1u);
    // Range 74 (two east, where g stands) is not there: item 5000 is not worn.
    EXPECT_EQ(cells_text(result.hits.front().cells), "4,1");
}

TEST_F(RangeTargets, BadIdsAndAUserOffTheFloorReachNothingAndAreLoggedOnce)
{
    build(open_floor);
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(compute(skill_reaching(99), range_id::each_unit, 0).reach.empty());
        EXPECT_TRUE(compute(skill_reaching(1), 98, 0).hits.empty());
    }
    EXPECT_EQ(compute(skill_reaching(99), range_id::each_unit, 0, true).hits.size(), 1u) << "an empty area is kept";
    unit('u').area = {40, 3, 41, 4};
    EXPECT_TRUE(compute(skill_reaching(1), range_id::each_unit, 0, true).hits.empty());
    const std::string log = range_log();
    EXPECT_EQ(std::ranges::count(log, '\n'), 3) << log;
    EXPECT_NE(log.find("battle\\btRange(99/1): error:"), std::string::npos) << log;
    EXPECT_NE(log.find("battle\\btRange(98): error:"), std::string::npos) << log;
    EXPECT_NE(log.find("off the floor"), std::string::npos) << log;
}

// The reach as its size and ends when it is long.
std::string reach_text(const cell_list_t& cells)
{
    if (cells.size() <= 8)
        return cells_text(cells);
    return std::to_string(cells.size()) + " cells " + cells_text({cells.front()}) + " .. " + cells_text({cells.back()});
}

TEST_F(RangeTargets, SeededAnswersForEverySpecialIdAndFacing)
{
    legend.units['u'].seed = 0x1234567890ABCDEFull;
    build({"############", "#....c.....#", "#..e....w..#", "#....u.....#", "#.s....g...#", "#..d.......#",
           "############"});
    track('c', 10);
    track('d', 20);
    data::change_dungeon_record().reach_cells = {stratum::to_grid_no({3, 2}), stratum::to_grid_no({7, 4}), 500};
    const std::int32_t reaches[] = {range_id::whole_floor,    range_id::floor_but_user, range_id::tracked_units,
                                    range_id::player_and_tracked, range_id::recorded_cells, range_id::living_tracked,
                                    2, 7};
    const std::int32_t areas[] = {0, range_id::whole_floor, range_id::each_unit, range_id::around_target,
                                  range_id::random_cell, range_id::random_occupied, range_id::around_tracked, 5};
    std::ostringstream out;
    for (std::int32_t reach : reaches)
        for (std::int32_t area : areas)
            for (std::int32_t direction = 0; direction < 8; ++direction) {
                const bool keep = direction % 2 == 1;
                const info::skillinf_t skill = skill_reaching(reach, every_unit);
                const range_targets_t result = battle::logic::compute_range_targets(
                    {.skill = skill, .user = unit('u'), .direction = direction,
                     .random = random_source_t::from_unit(area, unit('u')), .keep_empty_area = keep});
                out << std::hex << "reach " << reach << " area " << area << std::dec << " facing " << direction
                    << (keep ? " keep" : "") << ": " << reach_text(result.reach) << (result.projectile ? " P" : "")
                    << (result.run_to_wall ? " W" : "") << (result.direction_free ? " F" : "") << "\n";
                for (const auto& hit : result.hits)
                    out << "  " << hit.box.x0 << "," << hit.box.y0 << "-" << hit.box.x1 << "," << hit.box.y1
                        << " cells " << reach_text(hit.cells) << " units " << letters(hit.units) << "\n";
            }
    expect_golden(std::string(ORVANE_RULE_GOLDENS) + "/range_targets.txt", out.str());
}

TEST(KeepCellsInDirection, PartitionsTheFacingFirstHalvesAwayFromZero)
{
    // Seen from (0, 0) the cells lie in the sectors 3, 0, 6, 0, 1 and none.
    cell_list_t cells = {{1, 1}, {0, -1}, {-1, 0}, {0, -3}, {1, -1}, {0, 0}};
    EXPECT_EQ(battle::logic::keep_cells_in_direction(cells, {0.0f, 0.0f}, 0), 2u);
    EXPECT_EQ(cells_text({cells[0], cells[1]}), "0,-3 0,-1");
    // No cell faces west-south-west: the count is 0 and nothing moves.
    cells = {{1, 1}, {0, -1}};
    EXPECT_EQ(battle::logic::keep_cells_in_direction(cells, {0.0f, 0.0f}, 5), 0u);
    EXPECT_EQ(cells_text(cells), "1,1 0,-1");
}

TEST_F(RangeTargets, InSightSeesARandomAreaAsTheWholeReach)
{
    build(open_floor);
    info::skillinf_t skill = skill_reaching(range_id::whole_floor);
    skill.area_range = range_id::random_cell;
    // The skill in use draws one cell of the reach; what the unit sees is the whole of it.
    const range_targets_t used = battle::logic::skill_targets(skill, unit('u'), 0, false, false,
                                                              random_source_t(range_id::random_cell));
    EXPECT_EQ(used.reach.size(), 1u);
    const range_targets_t seen = battle::logic::in_sight(skill, unit('u'), 0);
    ASSERT_EQ(seen.hits.size(), 1u);
    EXPECT_EQ(seen.hits.front().cells.size(), 40u);
    EXPECT_EQ(seen.reach.size(), 40u);
}

} // namespace
} // namespace orvane::test
