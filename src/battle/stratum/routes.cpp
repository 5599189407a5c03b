#include "battle/stratum/stratum.h"

#include "battle/stratum/box_geometry.h"

#include <algorithm>
#include <map>
#include <set>

namespace orvane::stratum {

namespace routes_detail {

constexpr std::int32_t unreached = 0xFFFFFF;

bool contains(const std::vector<grid_no>& sorted, grid_no cell)
{
    return std::binary_search(sorted.begin(), sorted.end(), cell);
}

void drop_edges_through(route_graph_t& graph, grid_no cell)
{
    for (auto node = graph.begin(); node != graph.end();) {
        std::erase_if(node->second, [cell](const auto& edge) { return edge.second.cells && contains(*edge.second.cells, cell); });
        node = node->second.empty() ? graph.erase(node) : std::next(node);
    }
}

// A cell that is no waypoint yet is linked to the passage ends that serve it.
void connect(route_graph_t& graph, const passage_map_t& passages, const floor_view_t& floor, grid_no cell)
{
    if (graph.contains(cell))
        return;
    const std::int32_t room = room_of(floor, cell);
    for (const auto& [rooms, passage] : passages) {
        bool at_first = false, at_last = false;
        if (room == -1) {
            at_first = at_last = contains(passage.sorted_cells, cell);
        } else if (passage.room_a != passage.room_b) {
            at_first = room == passage.room_a;
            at_last = room == passage.room_b;
        }
        for (auto [counts, end] : {std::pair(at_first, passage.first), std::pair(at_last, passage.last)}) {
            if (!counts)
                continue;
            const std::int32_t cost = std::max(1, grid_distance(cell, end));
            add_route_edge(graph, cell, end, {cost, nullptr});
            add_route_edge(graph, end, cell, {cost, nullptr});
        }
    }
}

struct search_node_t {
    std::int32_t cost = unreached;
    grid_no successor = no_cell;
    bool has_successor = false;
};

// Lowers costs outward from `to`, depth first in ascending neighbour order; explicit frames
// replace the recursion and keep its order, so the successor of every cell is the one the
// recursive walk would choose.
void relax_from(const route_graph_t& graph, std::map<grid_no, search_node_t>& nodes, grid_no start)
{
    struct frame_t {
        grid_no node;
        std::map<grid_no, route_edge_t>::const_iterator next, end;
    };
    std::vector<frame_t> frames;
    auto enter = [&](grid_no node) {
        const auto edges = graph.find(node);
        if (edges == graph.end())
            frames.push_back({node, {}, {}});
        else
            frames.push_back({node, edges->second.begin(), edges->second.end()});
    };
    enter(start);
    while (!frames.empty()) {
        frame_t& frame = frames.back();
        if (frame.next == frame.end) {
            frames.pop_back();
            continue;
        }
        const auto [to, edge] = *frame.next++;
        const std::int32_t cost = nodes[frame.node].cost + edge.cost;
        search_node_t& target = nodes[to];
        if (cost < target.cost) {
            target.cost = cost;
            target.successor = frame.node;
            target.has_successor = true;
            enter(to);
        }
    }
}

} // namespace routes_detail

std::vector<grid_no> stratum_t::find_route(grid_no from, grid_no to, std::span<const grid_no> avoid) const
{
    using namespace routes_detail;
    const floor_view_t floor = view();
    const std::int32_t from_room = room_of(floor, from);
    if (from_room >= 0 && from_room == room_of(floor, to))
        return {from, to};

    route_graph_t search = graph;
    for (grid_no cell : avoid)
        drop_edges_through(search, cell);
    connect(search, passages, floor, from);
    connect(search, passages, floor, to);

    std::map<grid_no, search_node_t> nodes;
    for (const auto& [node, edges] : search)
        nodes[node];
    nodes[from];
    nodes[to].cost = 0;
    std::set<grid_no> known;
    for (const auto& [node, entry] : nodes)
        known.insert(node);
    relax_from(search, nodes, to);

    std::vector<grid_no> route;
    for (grid_no at = from;;) {
        if (!known.contains(at))
            break;
        route.push_back(at);
        const search_node_t& node = nodes[at];
        if (!node.has_successor)
            break;
        at = node.successor;
    }
    if (route.empty() || route.back() != to)
        return {};
    return route;
}

passage_stretch_t stratum_t::passage_between(grid_no a, grid_no b, std::span<const grid_no> avoid) const
{
    const floor_view_t floor = view();
    if (a == b || room_of(floor, a) >= 0 || room_of(floor, b) >= 0)
        return {};
    for (const auto& [rooms, passage] : passages) {
        if (!routes_detail::contains(passage.sorted_cells, a) || !routes_detail::contains(passage.sorted_cells, b))
            continue;
        const auto pa = std::find(passage.cells.begin(), passage.cells.end(), a) - passage.cells.begin();
        const auto pb = std::find(passage.cells.begin(), passage.cells.end(), b) - passage.cells.begin();
        const auto lo = std::min(pa, pb), hi = std::max(pa, pb);
        if (hi - lo <= 2)
            return {true, false, {}};
        std::vector<grid_no> stretch(passage.cells.begin() + lo + 1, passage.cells.begin() + hi - 1);
        const bool blocked = std::any_of(stretch.begin(), stretch.end(), [&](grid_no cell) {
            return std::binary_search(avoid.begin(), avoid.end(), cell);
        });
        if (!blocked)
            return {true, pb < pa, std::move(stretch)};
    }
    return {};
}

} // namespace orvane::stratum
