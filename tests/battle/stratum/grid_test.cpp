#include "battle/stratum/box_geometry.h"
#include "battle/stratum/grid.h"
#include "battle/stratum/grid_directions.h"
#include "battle/stratum/grid_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace orvane::stratum;

namespace {

constexpr float nan_f = std::numeric_limits<float>::quiet_NaN();
constexpr std::int32_t unset = unset_coord;
constexpr float pi = std::numbers::pi_v<float>;

// NaN matches NaN.
void expect_same(float expected, float actual)
{
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << actual;
    else
        EXPECT_FLOAT_EQ(expected, actual);
}

class Grid : public ::testing::Test {
protected:
    void SetUp() override { set_grid_size(10, 8); }
    void TearDown() override { set_grid_size(0, 0); }
};

} // namespace

TEST_F(Grid, CellIndicesUseUnsignedRangeTests)
{
    struct case_t {
        cell_pos cell;
        grid_no index;
    };
    const case_t cases[] = {
        {{0, 0}, 0}, {{9, 7}, 79}, {{3, 2}, 23}, {{10, 0}, -1}, {{-1, 0}, -1}, {{0, 8}, -1}, {{0, -1}, -1},
        {{unset, 0}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(to_grid_no(c.cell), c.index) << c.cell.x << ", " << c.cell.y;

    EXPECT_EQ(from_grid_no(79), (cell_pos{9, 7}));
    EXPECT_EQ(from_grid_no(23), (cell_pos{3, 2}));
    EXPECT_EQ(from_grid_no(80), unset_cell_pos);
    EXPECT_EQ(from_grid_no(-1), unset_cell_pos);
    EXPECT_EQ(grid_cell_count, 80u);
}

TEST_F(Grid, BoxCentresAndPointRounding)
{
    struct centre_t {
        cell_box box;
        float x, y;
    };
    const centre_t centres[] = {
        {{2, 3, 5, 4}, 3, 3}, {{4, 6, 5, 7}, 4, 6}, {{0, 0, 2, 2}, 0.5f, 0.5f}, {unset_cell_box, nan_f, nan_f},
    };
    for (const auto& c : centres) {
        grid_point p = cell_center(c.box);
        expect_same(c.x, p.x);
        expect_same(c.y, p.y);
    }
    grid_point between = boxes_midpoint({0, 0, 1, 1}, {4, 2, 5, 3});
    EXPECT_FLOAT_EQ(between.x, 2.0f);
    EXPECT_FLOAT_EQ(between.y, 1.0f);

    struct rounding_t {
        grid_point point;
        cell_pos cell;
    };
    const rounding_t roundings[] = {
        {{2.5f, -0.5f}, {2, 0}},   {{nan_f, 1.2f}, {unset, 1}}, {{1.5f, -1.5f}, {2, -2}},
        {{0.49f, 2.51f}, {0, 3}},  {{3e9f, 0.0f}, {unset, 0}},
    };
    for (const auto& c : roundings)
        EXPECT_EQ(cell_of_point(c.point), c.cell) << c.point.x << ", " << c.point.y;
    EXPECT_EQ(grid_no_of_point({2.5f, 0.4f}), 2);
    EXPECT_EQ(grid_no_of_point({-0.6f, 0.0f}), -1);
    expect_same(nan_f, cell_to_point({unset, 4}).x);
}

TEST_F(Grid, WorldPositionsBothWays)
{
    struct case_t {
        std::uint32_t width, height;
        cell_pos cell;
        float x, z;
    };
    // x' = (x - width / 2) * 5, z' = ((height - 1 - y) - height / 2) * 5.
    const case_t cases[] = {
        {10, 8, {0, 0}, -25, 15}, {10, 8, {9, 7}, 20, -20}, {10, 8, {5, 3}, 0, 0}, {20, 10, {1, 1}, -45, 15},
    };
    for (const auto& c : cases) {
        set_grid_size(c.width, c.height);
        D3DXVECTOR3 world = cell_pos_to_world(c.cell);
        EXPECT_FLOAT_EQ(world.x, c.x);
        EXPECT_FLOAT_EQ(world.y, 0.0f);
        EXPECT_FLOAT_EQ(world.z, c.z);
        EXPECT_FLOAT_EQ(world_axis_to_grid(world.x, c.width, false), float(c.cell.x));
        EXPECT_FLOAT_EQ(world_axis_to_grid(world.z, c.height, true), float(c.cell.y));
        D3DXVECTOR3 by_index = grid_no_to_world(to_grid_no(c.cell));
        EXPECT_FLOAT_EQ(by_index.x, c.x);
        EXPECT_FLOAT_EQ(by_index.z, c.z);
    }
    set_grid_size(10, 8);
    D3DXVECTOR3 box = cell_to_world({2, 3, 5, 4}); // centre (3, 3)
    EXPECT_FLOAT_EQ(box.x, -10.0f);
    EXPECT_FLOAT_EQ(box.z, 0.0f);
    D3DXVECTOR3 outside = grid_no_to_world(80);
    expect_same(nan_f, outside.x);
    expect_same(nan_f, outside.z);
    EXPECT_FLOAT_EQ(point_to_world_at({0, 0}, 2.5f).y, 2.5f);
    EXPECT_FLOAT_EQ(point_to_world_at({0, 0}, nan_f).y, 0.0f);
    expect_same(nan_f, grid_axis_to_world(nan_f, 10, false));
    expect_same(nan_f, world_axis_to_grid(nan_f, 10, true));
}

TEST(GridDirections, StepsAnglesAndTurns)
{
    EXPECT_EQ(direction_vector(0), (cell_pos{0, -1}));
    EXPECT_EQ(direction_vector(3), (cell_pos{1, 1}));
    EXPECT_EQ(direction_vector(7), (cell_pos{-1, -1}));
    EXPECT_EQ(direction_vector(8), (cell_pos{0, 0}));
    EXPECT_EQ(direction_vector(-1), (cell_pos{0, 0}));
    D3DXVECTOR2 north_east = direction_unit_vector(1);
    EXPECT_FLOAT_EQ(north_east.x, 1.0f / std::sqrt(2.0f));
    EXPECT_FLOAT_EQ(north_east.y, -1.0f / std::sqrt(2.0f));
    EXPECT_EQ(direction_unit_vector(2), D3DXVECTOR2(1.0f, 0.0f));
    EXPECT_EQ(direction_unit_vector(9), D3DXVECTOR2(0.0f, 0.0f));

    struct angle_t {
        float angle;
        direction dir;
    };
    const angle_t angles[] = {
        {0, 0}, {pi / 2, 2}, {-pi / 4, 7}, {pi, 4}, {-pi / 2, 6}, {2 * pi - 0.01f, 0}, {5 * pi, 4}, {nan_f, -1},
    };
    for (const auto& c : angles)
        EXPECT_EQ(direction_of_angle(c.angle), c.dir) << c.angle;

    expect_same(nan_f, offset_angle({0, 0}));
    EXPECT_FLOAT_EQ(offset_angle({0, -1}), 0.0f);
    EXPECT_FLOAT_EQ(offset_angle({1, 0}), pi / 2);
    EXPECT_FLOAT_EQ(offset_angle({0, 1}), pi);
    // World north is +z.
    EXPECT_FLOAT_EQ(world_vector_angle({0, 0, 1}), 0.0f);
    EXPECT_FLOAT_EQ(world_vector_angle({1, 5, 0}), pi / 2);
    expect_same(nan_f, world_vector_angle({0, 1, 0}));
    EXPECT_FLOAT_EQ(vector_angle({0.5f, 0.0f}), pi / 2);
    expect_same(nan_f, vector_angle({0.0f, 0.0f}));
    EXPECT_TRUE(std::isnan(vector_angle({nan_f, 1.0f})));
    for (direction d = 0; d < 8; ++d)
        EXPECT_EQ(direction_of_angle(offset_angle(direction_vector(d))), d);

    struct turn_t {
        direction dir;
        std::int32_t eighths;
        direction turned;
    };
    const turn_t turns[] = {{0, -1, 7}, {7, 1, 0}, {8, 0, -1}, {-1, 0, -1}, {0, 9, 1}, {3, -17, 2}, {5, 0, 5}};
    for (const auto& c : turns)
        EXPECT_EQ(rotate_direction(c.dir, c.eighths), c.turned) << c.dir << " " << c.eighths;
}

TEST(GridDirections, CellOffsetsPointAlongTheirLines)
{
    const struct {
        cell_pos offset;
        direction expected;
    } cases[] = {
        {{0, 0}, no_direction}, {{3, -3}, 1},  {{-2, 0}, 6},   {{-4, -4}, 7}, {{0, -9}, 0},  {{5, 0}, 2},
        {{6, 6}, 3},            {{0, 1}, 4},   {{-7, 7}, 5},   {{10, -1}, 2}, {{1, -10}, 0}, {{-10, 3}, 6},
        {{2, -5}, 0},           {{5, -2}, 2},  {{-100000, 99999}, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(direction_of_offset(c.offset), c.expected) << c.offset.x << "," << c.offset.y;
    // Stepping along a diagonal lands on its far cell.
    const cell_pos step = direction_vector(direction_of_offset({3, -3}));
    EXPECT_EQ(step, (cell_pos{1, -1}));
}

TEST(BoxGeometry, AdjacencyTreatsSingleCellsApart)
{
    struct case_t {
        cell_box a, b;
        bool adjacent;
    };
    const case_t cases[] = {
        {cell_box::single({3, 3}), cell_box::single({4, 4}), true},
        {cell_box::single({3, 3}), cell_box::single({5, 3}), false},
        {cell_box::single({3, 3}), cell_box::single({3, 3}), true},
        {{2, 2, 4, 4}, cell_box::single({4, 1}), true},
        {cell_box::single({4, 1}), {2, 2, 4, 4}, true},
        {{2, 2, 4, 4}, cell_box::single({5, 3}), false},
        {{0, 0, 2, 2}, {2, 2, 4, 4}, true},   // corners touch
        {{0, 0, 2, 2}, {3, 0, 5, 2}, false},  // one column between
        {{0, 0, 3, 3}, {1, 1, 2, 3}, true},  // overlapping
    };
    for (const auto& c : cases)
        EXPECT_EQ(is_adjacent(c.a, c.b), c.adjacent)
            << c.a.x0 << "," << c.a.y0 << "," << c.a.x1 << "," << c.a.y1 << " / " << c.b.x0 << "," << c.b.y0;
}

TEST(BoxGeometry, DistancesMeasureCornerCells)
{
    struct case_t {
        cell_box a, b;
        std::int32_t distance;
    };
    const case_t cases[] = {
        {cell_box::single({1, 1}), cell_box::single({4, 5}), 7},
        {cell_box::single({0, 0}), {2, 2, 5, 5}, 4},
        {{2, 2, 5, 5}, cell_box::single({0, 0}), 4},
        {{0, 0, 2, 2}, {4, 0, 6, 2}, 3},
        {cell_box::single({3, 3}), {2, 2, 5, 5}, 2}, // inside, yet not a corner
        {cell_box::single({4, 4}), {2, 2, 5, 5}, 0},
        {unset_cell_box, cell_box::single({0, 0}), std::numeric_limits<std::int32_t>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(box_distance(c.a, c.b), c.distance) << c.a.x0 << "," << c.a.y0 << " / " << c.b.x0 << "," << c.b.y0;
    EXPECT_EQ(point_box_distance({3, 3}, {2, 2, 5, 5}), 2);
    EXPECT_EQ(point_box_distance({7, 2}, {2, 2, 5, 5}), 3);
}
