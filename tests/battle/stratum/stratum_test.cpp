#include "battle/kit/hand_floor.h"
#include "battle/stratum/floor_holder.h"
#include "stratum_fixture.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::stratum;
using ROGUE::Block;

namespace {

// Room 1 (index 0) left, room 2 right, room 3 at the bottom right; a passage joins rooms 1 and
// 2, a short one rooms 2 and 3, a dead end leaves room 1 to the south, and room 2's east exit
// is a one-cell niche.
const std::vector<std::string> three_rooms{
    "##############",
    "#111+++++222##",
    "#111#####222+#",
    "#111#####222##",
    "##+#######+###",
    "##+#######+###",
    "##+++##3333333",
    "#######3333333",
};

constexpr grid_no at(std::int32_t x, std::int32_t y)
{
    return x + y * 14;
}

layout_function_t three_rooms_layout()
{
    return [](ROGUE::CRogueMap& map) {
        test::draw_hand_floor(map, three_rooms,
                              {{{Block::east, 4, 1}, {Block::south, 2, 4}},
                               {{Block::west, 8, 1}, {Block::south, 10, 4}, {Block::east, 12, 2}},
                               {{Block::north, 10, 5}}});
    };
}

class Stratum : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(holder.create(nullptr, nullptr, three_rooms_layout())); }
    void TearDown() override { set_grid_size(0, 0); }

    stratum_t& floor() { return *holder.floor(); }
    floor_holder_t holder;
};

std::vector<grid_no> cells_of(std::initializer_list<std::pair<std::int32_t, std::int32_t>> cells)
{
    std::vector<grid_no> out;
    for (auto [x, y] : cells)
        out.push_back(at(x, y));
    return out;
}

} // namespace

TEST_F(Stratum, RoomsExitsAndSizes)
{
    EXPECT_EQ(grid_width, 14u);
    EXPECT_EQ(grid_height, 8u);
    EXPECT_EQ(floor().cell_count, 112u);
    EXPECT_EQ(floor().room_count, 3u);
    EXPECT_EQ(floor().room_boxes, (std::vector<cell_box>{{1, 1, 4, 4}, {9, 1, 12, 4}, {7, 6, 14, 8}}));
    EXPECT_EQ(floor().room_exits[1], (std::vector<grid_no>{at(8, 1), at(12, 2), at(10, 4)}));
    EXPECT_EQ(room_of(floor().view(), at(12, 7)), 2);
    EXPECT_EQ(holder.views()[2], holder.floor());
}

TEST_F(Stratum, PassagesInKeyOrderWithoutDuplicates)
{
    struct expected_t {
        std::int32_t a, b;
        std::vector<grid_no> cells;
    };
    // Traced from both ends, each passage counts once; dead ends come last. The niche east of
    // room 2 touches its room at once and records nothing.
    const expected_t expected[] = {
        {0, 1, cells_of({{4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}})},
        {1, 2, cells_of({{10, 4}, {10, 5}})},
        {0, -1, cells_of({{2, 4}, {2, 5}, {2, 6}, {3, 6}, {4, 6}})},
    };
    ASSERT_EQ(floor().passages.size(), std::size(expected));
    auto passage = floor().passages.begin();
    for (const auto& e : expected) {
        EXPECT_EQ(passage->second.room_a, e.a);
        EXPECT_EQ(passage->second.room_b, e.b);
        EXPECT_EQ(passage->second.cells, e.cells);
        EXPECT_EQ(passage->second.first, e.cells.front());
        EXPECT_EQ(passage->second.last, e.cells.back());
        ++passage;
    }
}

TEST_F(Stratum, GraphEdges)
{
    const route_graph_t& graph = floor().graph;
    // Room 2's three exits are joined pairwise: six edges, each at its city-block distance.
    for (grid_no a : floor().room_exits[1])
        EXPECT_EQ(graph.at(a).size(), a == at(12, 2) ? 2u : 3u) << a;
    EXPECT_EQ(graph.at(at(8, 1)).at(at(12, 2)).cost, 5);
    EXPECT_EQ(graph.at(at(8, 1)).at(at(12, 2)).cells, nullptr);
    // A passage edge costs its cell count and carries its cells.
    EXPECT_EQ(graph.at(at(4, 1)).at(at(8, 1)).cost, 5);
    EXPECT_NE(graph.at(at(4, 1)).at(at(8, 1)).cells, nullptr);
    // Room 3's single exit joins the graph only through its passage.
    EXPECT_EQ(graph.at(at(10, 5)).size(), 1u);
    EXPECT_FALSE(graph.contains(at(4, 6)));

    route_graph_t edges;
    add_route_edge(edges, 1, 2, {9, nullptr});
    add_route_edge(edges, 1, 2, {3, &floor().room_exits[0]});
    EXPECT_EQ(edges[1][2].cost, 3);
    add_route_edge(edges, 1, 2, {7, nullptr}); // inside a room wins over a passage
    EXPECT_EQ(edges[1][2].cost, 7);
    add_route_edge(edges, 1, 2, {8, nullptr});
    EXPECT_EQ(edges[1][2].cost, 7);
}

TEST_F(Stratum, Routes)
{
    struct case_t {
        const char* what;
        grid_no from, to;
        std::vector<grid_no> avoid;
        std::vector<grid_no> route;
    };
    const case_t cases[] = {
        {"one room", at(1, 1), at(3, 3), {at(2, 2)}, {at(1, 1), at(3, 3)}},
        {"rooms 1 to 3", at(1, 1), at(12, 7), {},
         {at(1, 1), at(4, 1), at(8, 1), at(10, 4), at(10, 5), at(12, 7)}},
        {"the passage avoided", at(1, 1), at(12, 7), {at(6, 1)}, {}},
        {"in-room edges stay", at(4, 1), at(2, 4), {at(6, 1)}, {at(4, 1), at(2, 4)}},
        {"to a passage cell", at(1, 1), at(6, 1), {}, {at(1, 1), at(4, 1), at(6, 1)}},
        {"into the dead end", at(12, 7), at(3, 6), {},
         {at(12, 7), at(10, 5), at(10, 4), at(8, 1), at(4, 1), at(2, 4), at(3, 6)}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(floor().find_route(c.from, c.to, c.avoid), c.route) << c.what;
}

TEST_F(Stratum, PassageStretches)
{
    struct case_t {
        grid_no a, b;
        std::vector<grid_no> avoid;
        bool found, reversed;
        std::vector<grid_no> stretch;
    };
    const case_t cases[] = {
        {at(4, 1), at(8, 1), {}, true, false, {at(5, 1), at(6, 1)}},
        {at(8, 1), at(4, 1), {}, true, true, {at(5, 1), at(6, 1)}},
        {at(5, 1), at(7, 1), {}, true, false, {}},
        {at(4, 1), at(8, 1), {at(6, 1)}, false, false, {}},
        {at(4, 1), at(4, 1), {}, false, false, {}},
        {at(1, 1), at(4, 1), {}, false, false, {}},
        {at(4, 1), at(10, 4), {}, false, false, {}},
    };
    for (const auto& c : cases) {
        passage_stretch_t result = floor().passage_between(c.a, c.b, c.avoid);
        EXPECT_EQ(result.found, c.found) << c.a << " " << c.b;
        EXPECT_EQ(result.reversed, c.reversed) << c.a << " " << c.b;
        EXPECT_EQ(result.stretch, c.stretch) << c.a << " " << c.b;
    }
}

TEST(FloorHolder, CreateKeepsTheFirstFloorAndRefusesFailures)
{
    test::use_stratum_tables();
    floor_holder_t holder;
    EXPECT_FALSE(holder.create(nullptr, nullptr, layout_function_t{}));
    EXPECT_EQ(holder.floor(), nullptr);
    const Xorshift::xorshift128_t seeds{1, 2, 3, 4};
    EXPECT_FALSE(holder.create_floor(seeds, nullptr, nullptr, 0, 2002)); // the split fails
    EXPECT_EQ(holder.floor(), nullptr);

    floor_size_t size;
    ASSERT_TRUE(holder.create_floor(seeds, nullptr, nullptr, 1, 2000, &size));
    stratum_t* first = holder.floor();
    EXPECT_FALSE(holder.create(nullptr, nullptr, three_rooms_layout()));
    EXPECT_EQ(holder.floor(), first);
    // A plain room: no exits, no passages, an empty graph, and routes inside the room.
    EXPECT_TRUE(first->passages.empty());
    EXPECT_TRUE(first->graph.empty());
    EXPECT_EQ(first->find_route(to_grid_no({2, 2}), to_grid_no({8, 6}), {}),
              (std::vector<grid_no>{to_grid_no({2, 2}), to_grid_no({8, 6})}));
    holder.release();
    EXPECT_EQ(holder.floor(), nullptr);
    EXPECT_EQ(holder.views()[0], nullptr);
}
