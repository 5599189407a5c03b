// Placement of new things: the candidate cells, the spot among them and the facing.
#include "battle/kit/rule_test.h"
#include "battle/logic/commands/rules_port.h"
#include "battle/system/population/placement.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "data/tables/row_layouts.h"

#include <algorithm>
#include <functional>
#include <set>

using namespace orvane;
using battle::candidate_options_t;
using stratum::cell_pos;
using stratum::grid_no;

namespace {

// A free-spot test of the test's choosing that remembers what it was asked.
struct fake_rules_t : battle::logic::rules_port_t {
    bool is_free_spot(cell_pos position, const battle::logic::placement_request_t& request) override
    {
        asked.push_back(stratum::to_grid_no(position));
        requests.push_back(request);
        return accepts(position);
    }
    std::function<bool(cell_pos)> accepts = [](cell_pos) { return true; };
    std::vector<grid_no> asked;
    std::vector<battle::logic::placement_request_t> requests;
};

class Placement : public test::RuleTest {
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

    test::fixture_floor_t floor(const std::vector<std::string>& rows)
    {
        system().units.clear();
        system().player_cache.reset();
        test::legend_t legend;
        legend.units['p'] = {.race = 10, .side = battle::unit::side_player};
        legend.units['e'] = {.race = 20, .side = 0x0100};
        return test::build_fixture_floor(system(), rows, legend);
    }

    std::vector<grid_no> candidates(const candidate_options_t& options)
    {
        return battle::candidate_cells(system(), options);
    }

    static candidate_options_t rooms(std::int32_t radius = 0, bool exclude_player_room = false)
    {
        candidate_options_t options;
        options.radius = radius;
        options.exclude_player_room = exclude_player_room;
        options.rooms_only = true;
        return options;
    }

    static candidate_options_t corridors()
    {
        candidate_options_t options;
        options.corridors_only = true;
        return options;
    }

    static std::set<grid_no> as_set(const std::vector<grid_no>& cells) { return {cells.begin(), cells.end()}; }

    // Cells of row 1 of the floor from x0 to x1 (inclusive), counted once the floor is built.
    struct run_t {
        std::int32_t x0, x1;
    };
    static std::set<grid_no> cells_of(std::initializer_list<run_t> runs)
    {
        std::set<grid_no> cells;
        for (const run_t& run : runs)
            for (std::int32_t x = run.x0; x <= run.x1; ++x)
                cells.insert(stratum::to_grid_no({x, 1}));
        return cells;
    }

    static info::unitinf_t row(std::int32_t kind, std::uint8_t place_flags = 0, std::uint8_t spawn_flags = 0)
    {
        info::unitinf_t row{};
        row.id = 4242;
        row.kind = kind;
        row.size = 1;
        row.place_flags = place_flags;
        row.spawn_flags = spawn_flags;
        return row;
    }

    fake_rules_t rules;
};

TEST_F(Placement, TenCellsAreEnoughNineAreNot)
{
    const std::string wall = "############";
    floor({wall, "#..........#", wall});
    EXPECT_EQ(as_set(candidates(rooms())), cells_of({{1, 10}}));
    EXPECT_EQ(candidates(candidate_options_t{}).size(), 10u);
    EXPECT_TRUE(candidates(corridors()).empty());
    floor({wall, "#.........##", wall});
    EXPECT_TRUE(candidates(rooms()).empty());
}

TEST_F(Placement, RoomExitsKeepTheirThreeByThreeBlockFree)
{
    // The exits are the corridor cells just outside rooms 1 and 2.
    floor({"################", "#......+.......#", "#......#.......#", "#......#.......#", "################"});
    const std::set<grid_no> cells = as_set(candidates(rooms()));
    for (const cell_pos near_exit : {cell_pos{6, 1}, cell_pos{6, 2}, cell_pos{8, 1}, cell_pos{8, 2}})
        EXPECT_FALSE(cells.contains(stratum::to_grid_no(near_exit))) << near_exit.x << "," << near_exit.y;
    EXPECT_TRUE(cells.contains(stratum::to_grid_no({5, 1})));
    EXPECT_TRUE(cells.contains(stratum::to_grid_no({6, 3})));
    // The corridor cell is an exit itself.
    EXPECT_TRUE(candidates(corridors()).empty());
}

TEST_F(Placement, TheMarginAroundThePlayerShrinksUntilTenCellsRemain)
{
    struct case_t {
        const char* what;
        std::string room;
        std::int32_t radius;
        std::vector<run_t> expected;
    };
    const case_t cases[] = {
        {"radius 3 shrinks to 1", "#p...........#", 3, {{3, 12}}},
        {"radius 1 as asked", "#p...........#", 1, {{3, 12}}},
        {"no margin keeps the player's cell", "#p...........#", 0, {{1, 12}}},
        {"the player's own cell as the last margin", "#p..........##", 3, {{2, 11}}},
        {"even no margin leaves nine", "#p.........###", 3, {}},
        {"no player, no margin", "#............#", 3, {{1, 12}}},
    };
    for (const case_t& c : cases) {
        const std::string wall(c.room.size(), '#');
        floor({wall, c.room, wall});
        std::set<grid_no> expected;
        for (const run_t& run : c.expected)
            expected.merge(cells_of({run}));
        EXPECT_EQ(as_set(candidates(rooms(c.radius))), expected) << c.what;
    }
}

TEST_F(Placement, ThePlayersRoomIsLeftOutOnlyWithTwoRooms)
{
    const std::string wall = "#########################";
    struct case_t {
        const char* what;
        std::string cells;
        run_t expected;
    };
    const case_t cases[] = {
        {"the player's room", "#...........#p..........#", {1, 11}},
        {"room 0 without a player", "#...........#...........#", {13, 23}},
        {"one room keeps everything", "#.......................#", {1, 23}},
    };
    for (const case_t& c : cases) {
        floor({wall, c.cells, wall});
        EXPECT_EQ(as_set(candidates(rooms(0, true))), cells_of({c.expected})) << c.what;
    }
    floor({wall, "#...........#p..........#", wall});
    EXPECT_EQ(as_set(candidates(rooms(0, false))), cells_of({{1, 11}, {13, 23}}));
}

TEST_F(Placement, OccupiedCellsComeFirstAndTheGeneratorIsOnlyCopied)
{
    const std::string wall = "##############";
    floor({wall, "#e....e.....e#", "#............#", wall});
    const battle::battle_generator_t before = system().rng_locate;
    const std::vector<grid_no> first = candidates(rooms());
    const std::vector<grid_no> second = candidates(rooms());
    EXPECT_EQ(first, second);
    EXPECT_EQ(system().rng_locate.words, before.words);
    ASSERT_EQ(first.size(), 24u);
    const std::set<grid_no> occupied = {stratum::to_grid_no({1, 1}), stratum::to_grid_no({6, 1}),
                                        stratum::to_grid_no({12, 1})};
    EXPECT_EQ(std::set<grid_no>(first.begin(), first.begin() + 3), occupied);

    // Another generator state, another order of the same cells.
    system().rng_locate.next();
    const std::vector<grid_no> moved = candidates(rooms());
    EXPECT_NE(moved, first);
    EXPECT_EQ(as_set(moved), as_set(first));
}

TEST_F(Placement, ChooseSpotWalksFromTheBackAndFillsTheDirection)
{
    const std::string wall = "##############";
    floor({wall, "#e...........#", wall});
    const std::vector<grid_no> cells = candidates(rooms());
    const info::unitinf_t unit = row(1);

    // A missing direction comes from rng_locate, also when nothing fits.
    battle::battle_generator_t locate = system().rng_locate;
    const std::int32_t drawn = std::int32_t(uniform_below(locate, 8));
    rules.accepts = [](cell_pos) { return false; };
    cell_pos position = stratum::unset_cell_pos;
    std::int32_t direction = 8;
    EXPECT_FALSE(battle::choose_spot(system(), unit, position, direction, cells, 0.0));
    EXPECT_EQ(direction, drawn);
    EXPECT_EQ(position, stratum::unset_cell_pos);
    EXPECT_EQ(rules.asked, std::vector<grid_no>(cells.rbegin(), cells.rend()));

    // The occupied cell is taken only when the test accepts it, after every free one.
    const cell_pos occupied{1, 1};
    rules.accepts = [&](cell_pos at) { return at == occupied; };
    direction = 2;
    EXPECT_TRUE(battle::choose_spot(system(), unit, position, direction, cells, 0.0));
    EXPECT_EQ(position, occupied);
    EXPECT_EQ(direction, 2);

    // A given position is kept without a test.
    rules.asked.clear();
    position = {4, 1};
    EXPECT_TRUE(battle::choose_spot(system(), unit, position, direction, cells, 0.0));
    EXPECT_EQ(position, (cell_pos{4, 1}));
    EXPECT_TRUE(rules.asked.empty());
}

TEST_F(Placement, TheRequestKeepsOffExitsForTrapsAndMarkedRows)
{
    const std::string wall = "##############";
    floor({wall, "#............#", wall});
    const std::vector<grid_no> cells = candidates(rooms());
    struct case_t {
        info::unitinf_t row;
        bool keep_off;
    };
    const case_t cases[] = {{row(1), false}, {row(1, 0x02), true}, {row(3), true}, {row(5), true},
                            {row(6), false}, {row(12), false}};
    for (const case_t& c : cases) {
        rules.requests.clear();
        cell_pos position = stratum::unset_cell_pos;
        std::int32_t direction = 0;
        ASSERT_TRUE(battle::choose_spot(system(), c.row, position, direction, cells, 0.0));
        ASSERT_EQ(rules.requests.size(), 1u);
        // Copies: the packed row's members cannot be bound to references.
        const auto kind = c.row.kind, id = c.row.id;
        EXPECT_EQ(rules.requests[0].keep_off_exits, c.keep_off) << kind;
        EXPECT_EQ(rules.requests[0].kind, kind);
        EXPECT_EQ(rules.requests[0].id, id);
        EXPECT_EQ(rules.requests[0].system, &system());
    }
}

TEST_F(Placement, TheRoomSpreadPrefersTheEmptiestRoom)
{
    // Rooms 1-3 (reading order) hold 2, 1 and 0 units; room 4 holds 1.
    const std::string wall = "##########################################";
    const std::vector<std::string> three = {wall, "#ee.......#e.........#..........#e.......#", wall};
    floor(three);
    const std::vector<grid_no> cells = candidates(rooms());
    const info::unitinf_t unit = row(1);
    const auto spot = [&](double chance) {
        cell_pos position = stratum::unset_cell_pos;
        std::int32_t direction = 0;
        EXPECT_TRUE(battle::choose_spot(system(), unit, position, direction, cells, chance));
        return position;
    };
    const auto room_of = [&](cell_pos at) {
        return stratum::room_at(system().stratum_holder->floor()->view(), at).first;
    };
    const battle::battle_generator_t reloc = system().rng_reloc;
    EXPECT_EQ(room_of(spot(1.0)), 2);
    // No spread: the last candidate, whichever room it lies in.
    EXPECT_EQ(spot(0.0), stratum::from_grid_no(cells.back()));
    EXPECT_EQ(system().rng_reloc.words, reloc.words); // certain and impossible chances draw nothing
    // A chance between draws once per attempt.
    spot(0.5);
    battle::battle_generator_t expected = reloc;
    random_chance(expected, 0.5);
    EXPECT_EQ(system().rng_reloc.words, expected.words);

    // The free-spot test still decides inside the emptiest room.
    rules.accepts = [&](cell_pos at) { return room_of(at) != 2; };
    EXPECT_NE(room_of(spot(1.0)), 2);

    // Two rooms never spread.
    rules.accepts = [](cell_pos) { return true; };
    const std::string two_rooms = "#ee.......#..........#";
    floor({std::string(two_rooms.size(), '#'), two_rooms, std::string(two_rooms.size(), '#')});
    const std::vector<grid_no> two = candidates(rooms());
    cell_pos position = stratum::unset_cell_pos;
    std::int32_t direction = 0;
    ASSERT_TRUE(battle::choose_spot(system(), unit, position, direction, two, 1.0));
    EXPECT_EQ(position, stratum::from_grid_no(two.back()));
}

TEST_F(Placement, ChoosePositionFacesSidewaysForMarkedRows)
{
    const std::string wall = "##############";
    floor({wall, "#............#", wall});
    const info::unitinf_t sideways = row(1, 0, 0x01);
    for (int i = 0; i < 16; ++i) {
        battle::battle_generator_t expected = system().rng_locate;
        const std::uint32_t low = expected.next();
        cell_pos position{3, 1};
        std::int32_t direction = -1;
        EXPECT_TRUE(battle::choose_position(system(), sideways, position, direction, 0, false, 0.0));
        EXPECT_EQ(direction, (low & 1) == 0 ? 3 : 5);
        EXPECT_EQ(system().rng_locate.words, expected.words);
        EXPECT_EQ(position, (cell_pos{3, 1}));
    }
    // Other rows draw one of eight; a given direction stays.
    battle::battle_generator_t expected = system().rng_locate;
    const std::int32_t drawn = std::int32_t(uniform_below(expected, 8));
    cell_pos position = stratum::unset_cell_pos;
    std::int32_t direction = 8;
    EXPECT_TRUE(battle::choose_position(system(), row(1), position, direction, 0, false, 0.0));
    EXPECT_EQ(direction, drawn);
    EXPECT_NE(position, stratum::unset_cell_pos);
    direction = 6;
    position = stratum::unset_cell_pos;
    EXPECT_TRUE(battle::choose_position(system(), sideways, position, direction, 0, false, 0.0));
    EXPECT_EQ(direction, 6);
}

TEST_F(Placement, SameGeneratorStatesPlaceTheSame)
{
    const std::string wall = "##############";
    floor({wall, "#.....e......#", "#............#", "#............#", wall});
    const info::unitinf_t unit = row(1);
    rules.accepts = [&](cell_pos at) { return at != cell_pos{6, 1}; };
    const battle::battle_generator_t locate = system().rng_locate;
    const battle::battle_generator_t reloc = system().rng_reloc;
    std::vector<std::pair<cell_pos, std::int32_t>> placed[2];
    for (auto& run : placed) {
        system().rng_locate = locate;
        system().rng_reloc = reloc;
        for (int i = 0; i < 4; ++i) {
            cell_pos position = stratum::unset_cell_pos;
            std::int32_t direction = 8;
            ASSERT_TRUE(battle::choose_position(system(), unit, position, direction, 2, false, 0.5));
            run.emplace_back(position, direction);
        }
    }
    EXPECT_EQ(placed[0], placed[1]);
}

TEST_F(Placement, TheFreeCellSearchTakesRoomCellsOutsideTheBoxWithoutAMargin)
{
    const std::string wall = "##############";
    floor({wall, "#p...........#", wall});
    EXPECT_EQ(as_set(battle::free_cells_in_area(system(), std::nullopt)), cells_of({{1, 12}}));
    EXPECT_EQ(as_set(battle::free_cells_in_area(system(), stratum::cell_box{1, 1, 3, 2})), cells_of({{3, 12}}));
    EXPECT_TRUE(battle::free_cells_in_area(system(), stratum::cell_box{0, 0, 4, 3}).empty());
}

TEST_F(Placement, PickFreeCellOverwritesTheCellAndNeverSpreads)
{
    // Three rooms would let choose_spot spread; this search never draws for it.
    const std::string three = "#e.........#..........#..........#";
    const std::string wall(three.size(), '#');
    floor({wall, three, wall});
    const std::vector<grid_no> cells = battle::free_cells_in_area(system(), std::nullopt);
    const battle::battle_generator_t reloc = system().rng_reloc;
    cell_pos cell{4, 1};
    std::int32_t direction = 2;
    ASSERT_TRUE(battle::pick_free_cell(system(), row(1), cell, direction, cells));
    EXPECT_EQ(cell, stratum::from_grid_no(cells.back()));
    EXPECT_EQ(direction, 2);
    EXPECT_EQ(system().rng_reloc.words, reloc.words);

    rules.accepts = [](cell_pos) { return false; };
    EXPECT_FALSE(battle::pick_free_cell(system(), row(1), cell, direction, cells));
    EXPECT_EQ(cell, stratum::unset_cell_pos);
}

} // namespace
