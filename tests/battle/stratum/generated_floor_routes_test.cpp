#include "battle/stratum/floor_holder.h"
#include "stratum_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <tuple>

using namespace orvane;
using namespace orvane::stratum;

namespace {

// The route search and the passage trace written as plainly recursive as the rules state
// them, to hold the floor object's explicit-stack versions to the same order.
struct recursive_search_t {
    const route_graph_t& graph;
    std::map<grid_no, std::pair<std::int32_t, grid_no>> nodes; // cost, successor (-1 none)

    void relax(grid_no x)
    {
        const auto edges = graph.find(x);
        if (edges == graph.end())
            return;
        for (const auto& [y, edge] : edges->second) {
            auto& target = nodes.try_emplace(y, 0xFFFFFF, no_cell).first->second;
            if (nodes[x].first + edge.cost < target.first) {
                target = {nodes[x].first + edge.cost, x};
                relax(y);
            }
        }
    }
};

std::vector<grid_no> recursive_route(const stratum_t& floor, grid_no from, grid_no to)
{
    const floor_view_t view = floor.view();
    if (room_of(view, from) >= 0 && room_of(view, from) == room_of(view, to))
        return {from, to};
    route_graph_t graph = floor.graph;
    for (grid_no cell : {from, to}) {
        if (graph.contains(cell))
            continue;
        const std::int32_t room = room_of(view, cell);
        for (const auto& [rooms, p] : floor.passages) {
            const bool inside = std::binary_search(p.sorted_cells.begin(), p.sorted_cells.end(), cell);
            const bool at_first = room == -1 ? inside : p.room_a != p.room_b && room == p.room_a;
            const bool at_last = room == -1 ? inside : p.room_a != p.room_b && room == p.room_b;
            for (auto [counts, end] : {std::pair(at_first, p.first), std::pair(at_last, p.last)})
                if (counts) {
                    const cell_pos a = from_grid_no(cell), b = from_grid_no(end);
                    const std::int32_t cost = std::max(1, std::abs(a.x - b.x) + std::abs(a.y - b.y));
                    add_route_edge(graph, cell, end, {cost, nullptr});
                    add_route_edge(graph, end, cell, {cost, nullptr});
                }
        }
    }
    recursive_search_t search{graph, {}};
    std::set<grid_no> known{from, to};
    for (const auto& [node, edges] : graph) {
        search.nodes[node] = {0xFFFFFF, no_cell};
        known.insert(node);
    }
    search.nodes[from] = {0xFFFFFF, no_cell};
    search.nodes[to] = {0, no_cell};
    search.relax(to);
    std::vector<grid_no> route;
    for (grid_no at = from; known.contains(at);) {
        route.push_back(at);
        at = search.nodes[at].second;
        if (at == no_cell)
            break;
    }
    return !route.empty() && route.back() == to ? route : std::vector<grid_no>{};
}

// The passage trace: a plain recursive walk collecting (rooms, cells in walking order).
struct recursive_trace_t {
    const stratum_t& floor;
    std::int32_t room;
    std::set<std::pair<grid_no, grid_no>> steps;
    std::vector<grid_no> path;
    std::set<std::tuple<std::int32_t, std::int32_t, std::vector<grid_no>>>& found;

    void record(std::int32_t a, std::int32_t b, bool reverse)
    {
        std::vector<grid_no> cells = path;
        if (reverse)
            std::reverse(cells.begin(), cells.end());
        found.insert({a, b, cells});
    }

    void visit(grid_no cur, grid_no prev)
    {
        constexpr std::int32_t dx[] = {0, 1, 0, -1}, dy[] = {-1, 0, 1, 0};
        path.push_back(cur);
        const auto steps_on_entry = steps;
        bool anything = false;
        const cell_pos at = from_grid_no(cur);
        for (int side = 0; side < 4; ++side) {
            const grid_no n = to_grid_no({at.x + dx[side], at.y + dy[side]});
            if (prev != no_cell && n == prev)
                continue;
            const ROGUE::SCell& cell = cell_at(floor.view(), n);
            if (cell.room() >= 1) {
                if (cur != path.front()) {
                    const std::int32_t other = cell.room() - 1;
                    const cell_pos first = from_grid_no(path.front()), last = from_grid_no(path.back());
                    const bool reverse = room == other ? !(std::pair(first.y, first.x) < std::pair(last.y, last.x))
                                                       : room > other;
                    record(std::min(room, other), std::max(room, other), reverse);
                }
                anything = true;
            } else if (!cell.is_rock() && steps.insert({n, cur}).second) {
                visit(n, cur);
                anything = true;
            }
        }
        if (!anything)
            record(room, -1, false);
        steps = steps_on_entry;
        path.pop_back();
    }
};

} // namespace

TEST(GeneratedFloorRoutes, PassagesMatchTheRecursiveTrace)
{
    test::use_sample_tables();
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        floor_holder_t holder;
        ASSERT_TRUE(holder.create_floor({seed, 3, 5, 7 * seed}, nullptr, nullptr, 0, 10));
        const stratum_t& floor = *holder.floor();
        std::set<std::tuple<std::int32_t, std::int32_t, std::vector<grid_no>>> expected, actual;
        for (std::uint32_t room = 0; room < floor.room_count; ++room)
            for (grid_no exit : floor.room_exits[room]) {
                recursive_trace_t trace{floor, std::int32_t(room), {}, {}, expected};
                trace.visit(exit, no_cell);
            }
        for (const auto& [rooms, passage] : floor.passages)
            actual.insert({passage.room_a, passage.room_b, passage.cells});
        EXPECT_EQ(actual, expected) << "seed " << seed;
        EXPECT_FALSE(floor.passages.empty());
    }
}

TEST(GeneratedFloorRoutes, RoutesJoinEveryRoomAndMatchTheRecursiveSearch)
{
    test::use_sample_tables();
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        for (std::uint32_t key : {1u, 10u}) {
            floor_holder_t holder;
            const Xorshift::xorshift128_t seeds{seed, 0x85A308D3u, 0x13198A2Eu * seed, 0x03707344u};
            ASSERT_TRUE(holder.create_floor(seeds, nullptr, nullptr, 0, key));
            const stratum_t& floor = *holder.floor();
            SCOPED_TRACE("seed " + std::to_string(seed) + " key " + std::to_string(key));
            for (std::uint32_t a = 0; a < floor.room_count; ++a) {
                for (std::uint32_t b = 0; b < floor.room_count; ++b) {
                    if (a == b)
                        continue;
                    const cell_box from_box = floor.room_boxes[a], to_box = floor.room_boxes[b];
                    const grid_no from = to_grid_no({from_box.x0, from_box.y0});
                    const grid_no to = to_grid_no({to_box.x1 - 1, to_box.y1 - 1});
                    const std::vector<grid_no> route = floor.find_route(from, to, {});
                    ASSERT_GE(route.size(), 2u) << a << " -> " << b;
                    EXPECT_EQ(route.front(), from);
                    EXPECT_EQ(route.back(), to);
                    for (grid_no waypoint : route)
                        EXPECT_EQ(floor.map->cells[std::size_t(waypoint)].walkable(), 1);
                    EXPECT_EQ(route, recursive_route(floor, from, to)) << a << " -> " << b;
                }
            }
            // From passage cells too, where the search starts outside the graph.
            for (const auto& [rooms, passage] : floor.passages) {
                const grid_no middle = passage.cells[passage.cells.size() / 2];
                const grid_no to = to_grid_no({floor.room_boxes[0].x0, floor.room_boxes[0].y0});
                EXPECT_EQ(floor.find_route(middle, to, {}), recursive_route(floor, middle, to));
            }
        }
    }
}

TEST(GeneratedFloorRoutes, SavedLayoutRestoresOnAFloorRebuiltFromTheSameSeeds)
{
    test::use_sample_tables();
    const Xorshift::xorshift128_t seeds{11, 22, 33, 44};
    floor_holder_t played, resumed;
    ASSERT_TRUE(played.create_floor(seeds, nullptr, nullptr, 0, 5));
    stratum_t& floor = *played.floor();
    floor.mark_room_seen(0);
    floor.mark_lit(from_grid_no(floor.room_exits[0].front()), 2);
    std::vector<std::uint8_t> image;
    floor.map->Serialize(image);

    ASSERT_TRUE(resumed.create_floor(seeds, nullptr, nullptr, 0, 5));
    ASSERT_TRUE(resumed.floor()->restore_layout(image));
    const auto& before = floor.map->cells;
    const auto& after = resumed.floor()->map->cells;
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(std::memcmp(after.data(), before.data(), before.size() * sizeof(ROGUE::SCell)), 0);
    EXPECT_NE(after[std::size_t(floor.room_exits[0].front())].flags(), 0u);
}
