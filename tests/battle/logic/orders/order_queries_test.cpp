#include "battle/kit/rule_test.h"
#include "battle/kit/stream_audit.h"
#include "battle/act/playback/reaction_records.h"
#include "battle/logic/orders/order_records.h"
#include "battle/stratum/box_geometry.h"
#include "battle/stratum/grid_directions.h"
#include "battle/stratum/room_queries.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"
#include "battle/unit/unit_ref.h"
#include "foundation/runtime/random.h"

#include <cmath>
#include <limits>

using namespace orvane;
using namespace orvane::test;
using battle::act::party_change_t;

namespace {

class OrderQueries : public RuleTest {};

TEST_F(OrderQueries, OpenCellsArePassagesOnTheFloorAndNothingWrapsToAnotherRow)
{
    const std::vector<std::string> rows{
        "#####",
        "+.u.+",
        "#####",
    };
    legend_t legend;
    legend.units['u'] = {.race = 20, .side = 0x0100};
    build_fixture_floor(system(), rows, legend);
    const stratum::floor_view_t floor = system().stratum_holder->floor()->view();
    struct case_t {
        stratum::cell_pos cell;
        bool open;
    };
    const case_t cases[] = {
        {{0, 1}, true},   // a passage
        {{4, 1}, true},   // a passage
        {{1, 1}, false},  // a room cell
        {{2, 1}, false},  // a room cell with a unit on it
        {{0, 0}, false},  // rock
        {{5, 0}, false},  // off the floor: not the passage at (0, 1)
        {{-1, 2}, false}, // off the floor: not the passage at (4, 1)
        {{0, 3}, false},
        {{std::int32_t(0x80000000u), std::int32_t(0x80000000u)}, false},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(stratum::cell_is_open(floor, c.cell), c.open) << c.cell.x << "," << c.cell.y;
}

TEST_F(OrderQueries, BoxesOverlapOnlyWhenTheyShareACell)
{
    struct case_t {
        const char* name;
        stratum::cell_box a, b;
        bool overlap;
    };
    const case_t cases[] = {
        {"the same cell", {2, 2, 3, 3}, {2, 2, 3, 3}, true},
        {"a cell inside a larger box", {2, 2, 3, 3}, {1, 1, 4, 4}, true},
        {"touching along an edge", {2, 2, 4, 4}, {4, 2, 6, 4}, false},
        {"touching along the other edge", {2, 2, 4, 4}, {2, 4, 4, 6}, false},
        {"touching at a corner", {2, 2, 4, 4}, {4, 4, 5, 5}, false},
        {"one column shared", {2, 2, 4, 4}, {3, 0, 5, 3}, true},
    };
    for (const case_t& c : cases) {
        EXPECT_EQ(stratum::area_overlaps(c.a, c.b), c.overlap) << c.name;
        EXPECT_EQ(stratum::area_overlaps(c.b, c.a), c.overlap) << c.name;
    }
}

TEST_F(OrderQueries, UnsignedDrawsTakeTheirBoundsInEitherOrderFromTheProgramWideGenerator)
{
    std::uint32_t drawn = 0;
    EXPECT_EQ(streams_drawn_by([&] { drawn = random_between_u32(5, 5); }), stream_steps_t{});
    EXPECT_EQ(drawn, 5u);

    const Xorshift::xorshift128_t before = program_random();
    const stream_steps_t reversed = streams_drawn_by([&] { drawn = random_between_u32(9, 2); });
    EXPECT_EQ(reversed.size(), 1u);
    EXPECT_TRUE(reversed.contains("program"));
    EXPECT_GE(drawn, 2u);
    EXPECT_LE(drawn, 9u);
    program_random() = before;
    EXPECT_EQ(random_between_u32(2, 9), drawn);

    // Bounds above the signed range stay unsigned.
    for (int i = 0; i < 20; ++i) {
        const std::uint32_t high = random_between_u32(0xFFFFFFF0u, 0x80000000u);
        EXPECT_GE(high, 0x80000000u);
        EXPECT_LE(high, 0xFFFFFFF0u);
    }

    Xorshift::xorshift128_t copy = program_random();
    EXPECT_EQ(streams_drawn_by([&] { drawn = random_between_u32(0xFFFFFFFFu, 0); }), (stream_steps_t{{"program", 1}}));
    EXPECT_EQ(drawn, copy.next()); // the whole range is one draw
}

TEST_F(OrderQueries, DirectionsOfVectorsRoundToTheNearestEighth)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct case_t {
        float a, b;
        stratum::direction expected;
    };
    const case_t cases[] = {
        {0, 0, -1}, {0, -1, 0},  {1, 0, 2},    {0, 1, 4},        {-1, 0, 6},      {1, 1, 3}, {-1, -1, 7},
        {1, -1, 1}, {-1, 1, 5},  {nan, 1, -1}, {0.0f, -0.0f, -1}, {2.0f, 0.1f, 2},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(stratum::direction_of({c.a, c.b}), c.expected) << c.a << "," << c.b;
}

TEST_F(OrderQueries, SmallRecordsKeepTheirValuesInTheirOrder)
{
    party_change_t changes;
    for (const auto& slot : changes.slots) {
        EXPECT_TRUE(std::isnan(slot.from));
        EXPECT_TRUE(std::isnan(slot.to));
        EXPECT_EQ(slot.total, 0);
    }
    changes.record(party_change_t::satiety, 50, 40, 100, -10);
    changes.record(party_change_t::satiety, 40, 45, 120, 5);
    const party_change_t::slot_t& satiety = changes.slots[party_change_t::satiety];
    EXPECT_EQ(satiety.from, 50); // the first change's start stays
    EXPECT_EQ(satiety.to, 45);
    EXPECT_EQ(satiety.max, 120);
    EXPECT_EQ(satiety.total, -5);
    EXPECT_TRUE(std::isnan(changes.slots[party_change_t::sp].from));

    EXPECT_EQ(battle::logic::three_flags_t(false, false).bits, 0x01);
    EXPECT_EQ(battle::logic::three_flags_t(true, false).bits, 0x03);
    EXPECT_EQ(battle::logic::three_flags_t(false, true).bits, 0x05);

    const std::vector<std::string> rows{"#####", "#u.v#", "#####"};
    legend_t legend;
    legend.units['u'] = {.race = 20, .side = 0x0100, .hp = 0.5};
    legend.units['v'] = {.race = 20, .side = 0x0100};
    const fixture_floor_t floor = build_fixture_floor(system(), rows, legend);
    battle::unit::unit_t& down = floor.unit('u');
    const battle::unit::unit_ref_t reference(down, 1, 318, 3);
    EXPECT_EQ(reference.values, (std::array<std::int32_t, 3>{3, 1, 318}));
    EXPECT_EQ(reference.unit_id, down.unit_id);
    EXPECT_EQ(reference.lock().get(), &down);

    EXPECT_FALSE(down.is_alive());
    EXPECT_EQ(down.pinch_flag(), 1);
    const battle::unit::unit_t& standing = floor.unit('v');
    EXPECT_TRUE(standing.is_alive());
    EXPECT_EQ(standing.pinch_flag(), 0);
    EXPECT_EQ(standing.sight_range(), standing.sight_radius().radius);
}

} // namespace
