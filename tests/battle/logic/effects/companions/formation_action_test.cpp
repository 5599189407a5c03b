#include "battle/act/action/action.h"
#include "battle/kit/stream_audit.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/effects/companions/formation_action.h"
#include "battle/logic/ranges/range_table.h"
#include "battle/logic/resolver/action_factory.h"
#include "battle/logic/action_test.h"
#include "battle/stratum/spiral_offsets.h"
#include "battle/system/world/system.h"
#include "battle/unit/hug.h"
#include "battle/unit/unit.h"
#include "battle/unit/valet_unit.h"
#include "data/record/run_records.h"
#include "documents/json_document.h"

#include <map>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;
namespace act = orvane::battle::act;
namespace logic = orvane::battle::logic;

namespace {

constexpr std::int32_t two_cells_ahead = 1; // north and north-east of the user
constexpr std::int32_t back_to_records = 0x220000FB;

// The player 'a' faces north at (4, 3); companions 'c', 'd' and 'e' rank in that order; 'b' is a
// foe, 'x' a unit a companion may hold.
class Formation : public ActionTest {
protected:
    void SetUp() override
    {
        ActionTest::SetUp();
        logic::reset_range_table();
        logic::fill_range_table(tools::document_from_json(R"({"1": {"1": [0, [0,-1, 1,-1]]}})", "btRange.json"));
    }
    void TearDown() override
    {
        logic::reset_range_table();
        ActionTest::TearDown();
    }

    void place(const std::vector<std::string>& rows)
    {
        legend_t legend;
        legend.units['a'] = {.race = 10, .side = 0x01, .facing = 0};
        legend.units['c'] = {.race = 2101, .side = 0x02, .facing = 4, .valet = true};
        legend.units['d'] = {.race = 2050, .side = 0x02, .facing = 4, .valet = true};
        legend.units['e'] = {.race = 2030, .side = 0x02, .facing = 4, .valet = true};
        legend.units['b'] = {.race = 2101, .side = 0x0100};
        legend.units['x'] = {.race = 2050, .side = 0x0100};
        build(rows, legend);
        std::int32_t order = 1;
        for (const char letter : {'c', 'd', 'e'})
            if (floor.units.count(letter) == 1) {
                system().valet_orders[floor.unit(letter).unit_id] = {order, false};
                system().chain.entries[{order, false}] = floor.shared_unit(letter);
                ++order;
            }
        skill_row.effect_kind = 55;
        skill_row.param = two_cells_ahead;
        skill_row.values[0] = 0;
    }

    // Plans the formation; the planned place of each companion letter, '-' where none.
    std::map<char, logic::repos_valet_t::place_t> plan(bool* planned = nullptr)
    {
        action = std::make_unique<logic::repos_valet_t>(context(), skill_row);
        logic::unit_states_t targets;
        const bool answer = action->global_before_compute(targets);
        if (planned)
            *planned = answer;
        std::map<char, logic::repos_valet_t::place_t> places;
        for (const char letter : {'c', 'd', 'e'})
            if (floor.units.count(letter) == 1)
                if (const auto found = action->placements.find(floor.unit(letter).unit_id);
                    found != action->placements.end())
                    places[letter] = found->second;
        return places;
    }

    stratum::cell_pos cell_of(const logic::repos_valet_t::place_t& place) const { return {place.x0, place.y0}; }
    stratum::cell_pos corner(char letter) const { return {floor.unit(letter).area.x0, floor.unit(letter).area.y0}; }

    std::int32_t member(char letter) const
    {
        return dynamic_cast<const battle::unit::valet_unit_t&>(floor.unit(letter)).member_id;
    }

    std::unique_ptr<logic::repos_valet_t> action;
};

const std::vector<std::string> room = {"#########", "#.......#", "#.......#", "#...a...#",
                                       "#.......#", "#c.d.e..#", "#########"};

TEST_F(Formation, TwoCellsMoveOnlyTheTwoHighestRankedCompanions)
{
    place(room);
    const auto boxes = std::vector{floor.unit('c').area, floor.unit('d').area, floor.unit('e').area};
    bool planned = false;
    std::map<char, logic::repos_valet_t::place_t> places;
    EXPECT_TRUE(streams_drawn_by([&] { places = plan(&planned); }).empty());
    EXPECT_TRUE(planned);
    EXPECT_EQ(cell_of(places.at('c')), (stratum::cell_pos{4, 2}));
    EXPECT_EQ(cell_of(places.at('d')), (stratum::cell_pos{5, 2}));
    EXPECT_EQ(places.at('c').facing, 0);
    EXPECT_EQ(cell_of(places.at('e')), corner('e')) << "not taking part: stays";
    // Planning moved nobody.
    EXPECT_EQ((std::vector{floor.unit('c').area, floor.unit('d').area, floor.unit('e').area}), boxes);

    // A target takes its place and is hit.
    const auto state = state_of('c');
    act::subject_t& subject = logic::find_or_add_subject(*order, floor.unit('c'));
    EXPECT_TRUE(action->run(subject, *state));
    EXPECT_EQ(corner('c'), (stratum::cell_pos{4, 2}));
    EXPECT_EQ(floor.unit('c').dir, 0);
    EXPECT_EQ(subject.hit_level, 2);
    EXPECT_EQ(subject.second_area, act::area_of(floor.unit('c').area));
}

TEST_F(Formation, WithoutAPlayerNothingIsPlanned)
{
    place(room);
    system().units.erase(std::uint32_t(floor.unit('a').unit_id));
    system().player_cache.reset();
    bool planned = true;
    EXPECT_TRUE(plan(&planned).empty());
    EXPECT_FALSE(planned);
}

TEST_F(Formation, ACompanionInAHugKeepsItsPlaceAndInALineLeadsTheOthers)
{
    // 'c' holds 'x' and stands right ahead of the player.
    place({"#########", "#x......#", "#...c...#", "#...a...#", "#.......#", "#..d.e..#", "#########"});
    battle::unit::begin_hug(floor.unit('x'), floor.unit('c'));
    auto places = plan();
    EXPECT_EQ(cell_of(places.at('c')), corner('c'));
    EXPECT_EQ(cell_of(places.at('d')), (stratum::cell_pos{5, 2}));

    skill_row.values[0] = 1; // a line: 'c' next to the player becomes the anchor
    places = plan();
    EXPECT_EQ(cell_of(places.at('c')), corner('c'));
    EXPECT_EQ(cell_of(places.at('d')), (stratum::cell_pos{4, 1}));
    EXPECT_EQ(places.at('d').facing, 0);
}

TEST_F(Formation, ALineTakesTheCellAheadFirstThenTheForwardDiagonals)
{
    place(room);
    skill_row.values[0] = 1;
    auto places = plan();
    EXPECT_EQ(cell_of(places.at('c')), (stratum::cell_pos{4, 2}));
    EXPECT_EQ(cell_of(places.at('d')), (stratum::cell_pos{4, 1}));

    // The cell ahead taken: the diagonals score 1 + 0.25625 against 1 + 1.025 for the sides; the
    // first of the tied diagonals (the one turned left) wins.
    TearDown();
    SetUp();
    place({"#########", "#.......#", "#...b...#", "#...a...#", "#.......#", "#c.d.e..#", "#########"});
    skill_row.values[0] = 1;
    places = plan();
    EXPECT_EQ(cell_of(places.at('c')), (stratum::cell_pos{3, 2}));
}

TEST_F(Formation, GoingBackUsesTheRecordsElseTheSpiralAroundThePlayer)
{
    place(room);
    const stratum::cell_pos recorded{7, 1};
    data::change_dungeon_record().valet_positions[member('e')] = {
        std::int32_t(stratum::to_grid_no(recorded)), 2};
    skill_row.param = back_to_records;
    const auto places = plan();
    EXPECT_EQ(cell_of(places.at('e')), recorded);
    EXPECT_EQ(places.at('e').facing, 2);
    const stratum::cell_pos player = corner('a');
    EXPECT_EQ(cell_of(places.at('c')), stratum::spiral_cell(player, 1, 0));
    EXPECT_EQ(cell_of(places.at('d')), stratum::spiral_cell(player, 2, 0));
    EXPECT_EQ(places.at('c').facing, 0);
}

TEST_F(Formation, TheRecordedPlacesAreReplacedUnlessKept)
{
    place(room);
    data::change_dungeon_record().valet_positions = {{1, {5, 3, 0}}};
    data::change_dungeon_record().valet_positions_kept = true;
    plan();
    EXPECT_EQ(data::dungeon_record().valet_positions.size(), 1u);
    EXPECT_TRUE(data::dungeon_record().valet_positions.contains(1));

    data::change_dungeon_record().valet_positions_kept = false;
    plan();
    const auto& positions = data::dungeon_record().valet_positions;
    EXPECT_FALSE(positions.contains(1));
    ASSERT_TRUE(positions.contains(member('d')));
    EXPECT_EQ(positions.at(member('d')).cell, std::int32_t(stratum::to_grid_no(corner('d'))));
    EXPECT_EQ(positions.at(member('d')).facing, 4);
}

TEST_F(Formation, APlanForAPreviewGivesTheEffectsPlacesAndRecordsNothing)
{
    place(room);
    const auto boxes = std::vector{floor.unit('c').area, floor.unit('d').area, floor.unit('e').area};
    const auto previewed = logic::plan_formation(system(), skill_row, floor.unit('a'), false);
    ASSERT_TRUE(previewed);
    EXPECT_TRUE(data::dungeon_record().valet_positions.empty());
    EXPECT_EQ((std::vector{floor.unit('c').area, floor.unit('d').area, floor.unit('e').area}), boxes);

    const auto places = plan();
    EXPECT_FALSE(data::dungeon_record().valet_positions.empty()) << "the effect records them";
    ASSERT_EQ(previewed->size(), places.size());
    for (const auto& [letter, place] : places) {
        SCOPED_TRACE(letter);
        const logic::repos_valet_t::place_t& seen = previewed->at(floor.unit(letter).unit_id);
        EXPECT_EQ(cell_of(seen), cell_of(place));
        EXPECT_EQ(seen.facing, place.facing);
    }

    skill_row.param = 0x7FFFFFF; // a range with no row: no cell to plan
    EXPECT_FALSE(logic::plan_formation(system(), skill_row, floor.unit('a'), false));
}

TEST_F(Formation, AfterwardsEveryCompanionIsStampedWithTheTurn)
{
    place(room);
    system().en_turns = 17;
    action = std::make_unique<logic::repos_valet_t>(context(), skill_row);
    logic::unit_states_t targets;
    action->global_after_compute(targets, 2);
    for (const char letter : {'c', 'd', 'e'})
        EXPECT_EQ(floor.unit(letter).controller().trail_reset_turn, 17) << letter;
    EXPECT_EQ(floor.unit('a').controller().trail_reset_turn, -1);
    EXPECT_TRUE(data::dungeon_record().valet_positions_used);
    EXPECT_NE(dynamic_cast<logic::repos_valet_t*>(logic::create_action(context(), skill_row).get()), nullptr);
}

} // namespace
