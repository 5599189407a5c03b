#include "battle/kit/hand_floor.h"
#include "battle/stratum/grid_world.h"
#include "battle/stratum/overlay_geometry.h"
#include "battle/stratum/stratum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <tuple>

using namespace orvane;
using namespace orvane::stratum;

namespace {

// A 7 × 6 floor: room 1 of 3 × 2 cells, a passage east from its corner, rock elsewhere.
class OverlayGeometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::draw_hand_floor(map, {"#######", "#111###", "#111+++", "#######", "#######", "#######"}, {{}});
        set_grid_size(7, 6);
    }
    void TearDown() override { set_grid_size(0, 0); }
    floor_view_t floor() const { return {map.cells, {}, {}}; }

    ROGUE::CRogueMap map;
};

using edge_t = std::tuple<float, float, float, float>;

// Edges as (x0, z0, x1, z1), in either direction.
std::multiset<edge_t> edge_set(const std::vector<D3DXVECTOR3>& vertices)
{
    std::multiset<edge_t> edges;
    for (std::size_t i = 0; i + 1 < vertices.size(); i += 2) {
        edge_t a{vertices[i].x, vertices[i].z, vertices[i + 1].x, vertices[i + 1].z};
        edge_t b{vertices[i + 1].x, vertices[i + 1].z, vertices[i].x, vertices[i].z};
        edges.insert(std::min(a, b));
    }
    return edges;
}

TEST_F(OverlayGeometry, the_grid_draws_every_edge_of_walkable_cells_once)
{
    const std::vector<D3DXVECTOR3> vertices = grid_edges(floor());
    // 9 walkable cells: edges shared inside the room and along the passage counted once.
    const std::multiset<edge_t> edges = edge_set(vertices);
    EXPECT_EQ(std::set<edge_t>(edges.begin(), edges.end()).size(), edges.size()) << "no edge twice";
    // Room 3 × 2: 3·3 horizontal + 4·2 vertical = 17; passage of 3 beyond it: 3·2 + 3 = 9.
    EXPECT_EQ(edges.size(), 26u);
    for (const D3DXVECTOR3& v : vertices)
        EXPECT_FLOAT_EQ(v.y, 0.2f);
}

TEST_F(OverlayGeometry, a_single_walkable_cell_gives_its_four_edges_and_none_gives_one_invisible_edge)
{
    ROGUE::CRogueMap lone;
    test::draw_hand_floor(lone, {"#####", "#####", "#####", "###1#", "#####"}, {{}});
    set_grid_size(5, 5);
    const std::vector<D3DXVECTOR3> vertices = grid_edges({lone.cells, {}, {}});
    ASSERT_EQ(vertices.size(), 8u);
    const D3DXVECTOR3 c = cell_pos_to_world({3, 3});
    const std::multiset<edge_t> want{
        std::min(edge_t{c.x + 2.5f, c.z - 2.5f, c.x + 2.5f, c.z + 2.5f}, edge_t{c.x + 2.5f, c.z + 2.5f, c.x + 2.5f, c.z - 2.5f}),
        edge_t{c.x - 2.5f, c.z - 2.5f, c.x + 2.5f, c.z - 2.5f},
        edge_t{c.x - 2.5f, c.z - 2.5f, c.x - 2.5f, c.z + 2.5f},
        edge_t{c.x - 2.5f, c.z + 2.5f, c.x + 2.5f, c.z + 2.5f}};
    EXPECT_EQ(edge_set(vertices), want);

    ROGUE::CRogueMap rock;
    test::draw_hand_floor(rock, {"1##", "###"}, {{}});
    set_grid_size(3, 2);
    const std::vector<D3DXVECTOR3> none = grid_edges({rock.cells, {}, {}});
    ASSERT_EQ(none.size(), 2u) << "cell (0, 0) lies before the first inner cell";
    EXPECT_TRUE(std::isnan(none[0].x) && std::isnan(none[1].z));
}

TEST_F(OverlayGeometry, outlines_and_squares_sit_two_units_around_the_centre)
{
    const cell_pos cells[] = {{2, 1}, {unset_coord, 1}};
    const std::vector<D3DXVECTOR3> outline = cell_outline_vertices(cells);
    ASSERT_EQ(outline.size(), 10u);
    const D3DXVECTOR3 c = cell_pos_to_world({2, 1});
    EXPECT_FLOAT_EQ(outline[0].x, c.x - 2);
    EXPECT_FLOAT_EQ(outline[0].z, c.z + 2);
    EXPECT_FLOAT_EQ(outline[2].x, c.x + 2);
    EXPECT_FLOAT_EQ(outline[2].z, c.z - 2);
    EXPECT_EQ(outline[4].x, outline[0].x) << "closed";
    EXPECT_FLOAT_EQ(outline[0].y, 0.2f);
    EXPECT_TRUE(std::isnan(outline[5].x)) << "an unset coordinate is invisible";

    const std::vector<D3DXVECTOR3> squares = cell_square_vertices(cells);
    ASSERT_EQ(squares.size(), 8u);
    EXPECT_FLOAT_EQ(squares[0].y, 0.175f);
    EXPECT_EQ(cell_square_vertices({}).size(), 4u);
    EXPECT_TRUE(std::isnan(cell_outline_vertices({})[0].x));
}

TEST_F(OverlayGeometry, rays_run_over_walkable_cells_until_the_first_that_is_not)
{
    struct case_t {
        cell_pos start;
        direction dir;
        std::vector<cell_pos> cells;
    };
    const case_t cases[] = {
        {{1, 2}, 2, {{2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}},
        {{1, 1}, 3, {{2, 2}}},
        {{1, 1}, 0, {}},                 // rock at once
        {{3, 1}, 2, {}},                 // rock at once
        {{6, 2}, 2, {}},                 // the floor's edge
        {{1, 1}, 8, {}},                 // no direction
        {{INT_MAX, 2}, 2, {}},           // no overflow
        {{unset_coord, 2}, 6, {}},
    };
    for (const case_t& c : cases) {
        const std::vector<cell_pos> got = ray_cells(floor(), c.start, c.dir);
        ASSERT_EQ(got.size(), c.cells.size()) << c.start.x << "," << c.start.y << " dir " << c.dir;
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(got[i].x == c.cells[i].x && got[i].y == c.cells[i].y) << i;
    }
}

TEST(OverlayRays, an_area_sends_rays_from_the_side_or_corner_it_faces)
{
    const cell_box area{2, 3, 4, 5}; // 2 × 2 cells
    struct case_t {
        direction dir;
        std::vector<std::pair<int, int>> starts;
    };
    const case_t cases[] = {
        {0, {{2, 3}, {3, 3}}}, {1, {{3, 3}}}, {2, {{3, 3}, {3, 4}}}, {3, {{3, 4}}}, {4, {{2, 4}, {3, 4}}},
        {5, {{2, 4}}},         {6, {{2, 3}, {2, 4}}}, {7, {{2, 3}}}, {-1, {}}, {8, {}},
    };
    for (const case_t& c : cases) {
        std::vector<std::pair<int, int>> got;
        for (cell_pos s : ray_starts(area, c.dir))
            got.emplace_back(s.x, s.y);
        EXPECT_EQ(got, c.starts) << "dir " << c.dir;
    }
    const auto oblique = oblique_rays(area);
    ASSERT_EQ(oblique.size(), 4u);
    EXPECT_EQ(oblique[0].second, 1);
    EXPECT_EQ(std::pair(oblique[1].first.x, oblique[1].first.y), std::pair(3, 4));
    EXPECT_EQ(std::pair(oblique[3].first.x, oblique[3].first.y), std::pair(2, 3));
}

} // namespace
