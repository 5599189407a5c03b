#include "battle/logic/range_fixture.h"

#include "battle/kit/passive_giving.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/meddling.h"
#include "battle/logic/ranges/target_tests.h"
#include "battle/logic/ranges/unit_searches.h"
#include "battle/system/world/system.h"
#include "battle/unit/hug.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

#include <string>
#include <vector>

namespace orvane::test {
namespace {

using battle::logic::cell_list_t;
using battle::unit::unit_t;
using stratum::cell_pos;

constexpr std::int32_t stop_race = 1011; // its kind is inert
constexpr std::int32_t meddling_passive = 0x2C000031; // kind 28

info::skillinf_t skill_for(std::int32_t selector, std::uint8_t more_target_bits = 0)
{
    info::skillinf_t skill{};
    skill.id = 0x13990001;
    skill.target_byte = std::uint8_t(selector << 4 | more_target_bits);
    return skill;
}

// Every cell of the map's rectangle, sorted.
cell_list_t every_cell(std::int32_t width, std::int32_t height)
{
    cell_list_t cells;
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            cells.push_back({x, y});
    return cells;
}

class TargetTests : public RangeTest {};

TEST_F(TargetTests, SideRulesTellAlliesFoesAndInertUnitsApart)
{
    legend_t legend;
    legend.units['p'] = {.race = 20, .side = 0x01};
    legend.units['a'] = {.race = 20, .side = 0x02};
    legend.units['f'] = {.race = 20, .side = 0x100};
    legend.units['i'] = {.race = stop_race, .side = 0x02};
    legend.units['j'] = {.race = stop_race, .side = 0x100};
    legend.units['n'] = {.race = 20, .side = 0x100};
    const fixture_floor_t floor = build_fixture_floor(system(), {"########", "#pafijn#", "########"}, legend);
    // Inert by its operation only: its kind is not.
    give_passive(floor.unit('n'), battle::unit::inert_passive_id);
    ASSERT_TRUE(floor.unit('n').is_inert());
    // Expected answers for the candidates a, f, i, j, n, as '1' and '0'.
    const struct {
        std::int32_t rule;
        const char* answers;
    } cases[] = {{0, "00000"}, {1, "10000"}, {2, "01111"}, {3, "11111"}, {4, "10110"},
                 {5, "01001"}, {6, "11001"}, {7, "00110"}, {8, "01000"}, {9, "00000"}};
    for (const auto& c : cases) {
        std::string answers;
        for (char letter : std::string("afijn"))
            answers += battle::logic::can_target_side(floor.unit('p'), floor.unit(letter), c.rule) ? '1' : '0';
        EXPECT_EQ(answers, c.answers) << "rule " << c.rule;
    }
}

TEST_F(TargetTests, AMeddlingUnitIsATargetOnlyAsTheCurrentRecordAllows)
{
    legend_t legend;
    legend.units['p'] = {.race = 20, .side = 0x01};
    legend.units['m'] = {.race = 20, .side = 0x100};
    const fixture_floor_t floor = build_fixture_floor(system(), {"#####", "#p.m#", "#####"}, legend);
    unit_t& player = floor.unit('p');
    unit_t& meddler = floor.unit('m');
    give_passive(meddler, meddling_passive);
    meddler.controller().mark = 1;
    ASSERT_TRUE(battle::logic::is_meddling(meddler));

    EXPECT_FALSE(battle::logic::can_target_side(player, meddler, 2)) << "no live record";
    {
        const auto any = battle::logic::acquire_cell_path();
        EXPECT_TRUE(battle::logic::can_target_side(player, meddler, 2));
        EXPECT_FALSE(battle::logic::can_target_side(player, meddler, 1)) << "the side rule still holds";
        {
            const auto elsewhere = battle::logic::push_cell_path({stratum::to_grid_no({2, 1}), -1, 999999});
            EXPECT_FALSE(battle::logic::can_target_side(player, meddler, 2));
        }
        const auto on_path = battle::logic::push_cell_path({stratum::to_grid_no({2, 1}), stratum::to_grid_no({3, 1})});
        EXPECT_TRUE(battle::logic::can_target_side(player, meddler, 2));
    }
    EXPECT_FALSE(battle::logic::can_target_side(player, meddler, 2)) << "the records were released";

    // Without its kind-28 passive the mark goes, and the unit is an ordinary foe.
    meddler.remove_passive(meddling_passive);
    EXPECT_FALSE(battle::logic::is_meddling(meddler));
    EXPECT_TRUE(battle::logic::can_target_side(player, meddler, 2));
    // The player's unit never meddles.
    give_passive(player, meddling_passive);
    player.controller().mark = 1;
    EXPECT_FALSE(battle::logic::is_meddling(player));
}

TEST_F(TargetTests, FromACorridorOnlyUnitsInLineAreHit)
{
    legend_t legend;
    legend.units['u'] = {.race = 20, .side = 0x01};
    legend.units['b'] = {.race = 20, .side = 0x100};
    const struct {
        const char* name;
        std::vector<std::string> map;
        bool corridor_lines;
        bool hit;
    } cases[] = {
        {"two columns and one row away", {"######", "#u+###", "#++b.#", "#...##", "######"}, true, false},
        {"the same without corridor lines", {"######", "#u+###", "#++b.#", "#...##", "######"}, false, true},
        {"exactly diagonal, the cell between open", {"######", "#u+###", "#++..#", "#..b.#", "######"}, true, true},
        {"exactly diagonal, a wall between", {"######", "#u+###", "#+#..#", "#..b.#", "######"}, true, false},
        {"touching diagonally", {"######", "#u+###", "#+b..#", "#....#", "######"}, true, true},
        {"in the user's column", {"######", "#u+###", "#+#..#", "#b...#", "######"}, true, true},
        // From a room the test is made from the candidate in its corridor.
        {"a candidate in a corridor, off line", {"#######", "#u..###", "#...###", "###+++#", "#####b#", "#######"},
         true, false},
        {"a candidate in a corridor, diagonal", {"######", "#u..##", "#...##", "###+##", "###+b#", "######"}, true,
         true},
        {"a candidate in a corridor, a wall on the diagonal",
         {"######", "#u..##", "#.#.##", "###+##", "###+b#", "######"},
         true,
         false},
        {"neither in a corridor", {"######", "#u...#", "#....#", "#..b.#", "######"}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fixture_floor_t floor = build_fixture_floor(system(), c.map, legend);
        const cell_list_t cells = every_cell(std::int32_t(c.map[0].size()), std::int32_t(c.map.size()));
        EXPECT_EQ(battle::logic::footprint_hit(floor.unit('b').area, floor.unit('u'), c.corridor_lines, cells), c.hit);
        // A cell list without the candidate's cells never hits.
        const cell_list_t none = {{1, 1}};
        EXPECT_FALSE(battle::logic::footprint_hit(floor.unit('b').area, floor.unit('u'), false, none));
    }
}

TEST_F(TargetTests, UnitsOnCellsFollowTheSkillsRuleAndTheSwitches)
{
    legend_t legend;
    legend.units['u'] = {.race = 20, .side = 0x01};
    legend.units['a'] = {.race = 20, .side = 0x02};
    legend.units['f'] = {.race = 20, .side = 0x100};
    legend.units['d'] = {.race = 20, .side = 0x100, .hp = 0.0};
    const fixture_floor_t floor = build_fixture_floor(system(), {"######", "#uafd#", "######"}, legend);
    const cell_list_t cells = every_cell(6, 3);
    const auto names = [&](const battle::logic::shared_units_t& units) { return letters_of(floor, units); };
    const struct {
        const char* name;
        std::int32_t selector;
        bool any_unit;
        bool every_side;
        const char* found;
    } cases[] = {
        {"foes", 2, false, false, "f"},
        {"allies, the user among them", 1, false, false, "ua"},
        {"every side", 1, false, true, "uaf"},
        {"any unit with a skill for foes never finds its user", 2, true, false, "af"},
        {"any unit with a skill for allies", 1, true, false, "uaf"},
        {"a skill for nobody stays so", 0, true, true, ""},
    };
    for (const auto& c : cases) {
        const info::skillinf_t skill = skill_for(c.selector);
        const battle::logic::target_context_t context{floor.unit('u'), skill, c.any_unit, false};
        EXPECT_EQ(names(battle::logic::units_on_cells(context, cells, c.every_side)), c.found) << c.name;
    }
    // Cells in any order find the same units; cells beside every unit find none.
    const info::skillinf_t skill = skill_for(3);
    const battle::logic::target_context_t context{floor.unit('u'), skill, false, false};
    EXPECT_EQ(names(battle::logic::units_on_cells(context, cell_list_t{{3, 1}, {1, 1}}, false)), "uf");
    EXPECT_EQ(names(battle::logic::units_on_cells(context, cell_list_t{{1, 0}, {2, 2}, {0, 1}}, false)), "");
}

TEST_F(TargetTests, SearchesTakeTheFirstUnitOfTheListNotTheNearest)
{
    legend_t legend;
    legend.units['u'] = {.race = 20, .side = 0x01};
    legend.units['f'] = {.race = 20, .side = 0x100};
    legend.units['n'] = {.race = 20, .side = 0x100};
    // The far foe comes first in the unit list (reading order).
    const fixture_floor_t floor = build_fixture_floor(system(), {"#######", "#....f#", "#u.n..#", "#######"}, legend);
    unit_t& user = floor.unit('u');
    const cell_list_t cells = every_cell(7, 4);
    EXPECT_EQ(battle::logic::find_target_unit(user, 2, false, cells, std::nullopt, false), floor.shared_unit('f'));
    // A margin keeps only units near the user: a negative one counts as 0 (the footprint itself).
    const struct {
        std::optional<std::int32_t> margin;
        std::int32_t rule;
        char found; // '-' none
    } cases[] = {{2, 2, 'n'}, {1, 2, '-'}, {0, 2, '-'}, {-3, 2, '-'}, {-3, 3, 'u'}, {4, 2, 'f'}};
    for (const auto& c : cases) {
        const auto found = battle::logic::find_target_unit(user, c.rule, false, cells, c.margin, false);
        EXPECT_EQ(found, c.found == '-' ? nullptr : floor.shared_unit(c.found))
            << "margin " << c.margin.value_or(99) << " rule " << c.rule;
    }
}

TEST_F(TargetTests, TheBasicReachFindsFoesOnlyAndAPartnerBoxStandsForItsHolder)
{
    legend_t legend;
    legend.units['u'] = {.race = 20, .side = 0x01};
    legend.units['a'] = {.race = 20, .side = 0x02};
    legend.units['i'] = {.race = stop_race, .side = 0x100};
    legend.units['f'] = {.race = 20, .side = 0x100};
    legend.units['h'] = {.race = 20, .side = 0x100};
    const fixture_floor_t floor = build_fixture_floor(system(), {"#######", "#.ai..#", "#.uf.h#", "#######"}, legend);
    unit_t& user = floor.unit('u');
    // The basic attack reaches the eight cells around the user.
    use_ranges(R"({")" + std::to_string(user.basic_attack().range_id)
               + R"(": {"1": [0, [-1,-1, 0,-1, 1,-1, -1,0, 1,0, -1,1, 0,1, 1,1]]}})");
    EXPECT_EQ(battle::logic::find_foe_in_basic_reach(user), floor.shared_unit('f'));
    EXPECT_TRUE(battle::logic::basic_skill_reaches_foe(user, floor.unit('i'))) << "rule 2 takes inert units";
    EXPECT_FALSE(battle::logic::basic_skill_reaches_foe(user, floor.unit('a')));
    EXPECT_FALSE(battle::logic::basic_skill_reaches_foe(user, floor.unit('h'))) << "out of reach";
    floor.unit('f').set_hp(0.0, false);
    EXPECT_EQ(battle::logic::find_foe_in_basic_reach(user), floor.shared_unit('f')) << "searches ask no hit points";
    floor.unit('f').area = {4, 2, 5, 3};
    EXPECT_EQ(battle::logic::find_foe_in_basic_reach(user), nullptr) << "neither the ally nor the inert unit";

    // h holds f; with the partner box, the position of f finds h, provided h's own footprint is in
    // the cells.
    battle::unit::begin_hug(floor.unit('f'), floor.unit('h'));
    const cell_pos at_held{4, 2};
    const cell_list_t cells = every_cell(7, 4);
    EXPECT_EQ(battle::logic::find_unit_at(user, at_held, cells, std::nullopt, true), floor.shared_unit('f'));
    floor.unit('f').set_hp(1.0, false);
    const cell_list_t only_h = {{5, 2}};
    EXPECT_EQ(battle::logic::find_unit_at(user, at_held, only_h, std::nullopt, true), floor.shared_unit('h'));
    EXPECT_EQ(battle::logic::find_unit_at(user, at_held, only_h, std::nullopt, false), nullptr);
    EXPECT_EQ(battle::logic::find_unit_at(user, at_held, only_h, 0, true), nullptr) << "h is not near the user";
}

TEST_F(TargetTests, MovementChecksTakeTheFirstUnitOfTheMap)
{
    legend_t legend;
    legend.units['u'] = {.race = 20, .side = 0x01};
    legend.units['f'] = {.race = 20, .side = 0x100};
    legend.units['g'] = {.race = 20, .side = 0x100};
    const fixture_floor_t floor = build_fixture_floor(system(), {"#######", "#f....#", "#..u.g#", "#######"}, legend);
    const auto foe = [](unit_t& unit) { return (unit.side_flags & battle::unit::side_foe_bits) != 0; };
    EXPECT_EQ(battle::logic::first_unit_passing(system(), foe), floor.shared_unit('f'));
    const stratum::cell_box box = floor.unit('u').area;
    EXPECT_EQ(battle::logic::first_unit_in_reach(system(), box, 2, foe), floor.shared_unit('f'));
    EXPECT_EQ(battle::logic::first_unit_in_reach(system(), box, 1, foe), nullptr);
    EXPECT_EQ(battle::logic::first_unit_in_reach(system(), box, -5, foe), nullptr);
}

} // namespace
} // namespace orvane::test
