#include "battle/stratum/stratum.h"

#include "battle/stratum/box_geometry.h"
#include "battle/stratum/overlay_cache.h"
#include "device/d3d/app/d3d_app.h"

#include <algorithm>

namespace orvane::stratum {

namespace stratum_detail {

// The radar's textures are released before a device reset and drawn again after a reset that
// brought the device back.
void map_reset_callback(int phase, int ok, void* user)
{
    auto* map = static_cast<ROGUE::CRogueMap*>(user);
    if (phase == 0)
        map->on_device_reset(false);
    else if (ok)
        map->on_device_reset(true);
}

} // namespace stratum_detail

stratum_t::stratum_t(core::has_3d_t* layer_link, core::core_t* core_link, const layout_function_t& layout)
    : map(std::make_unique<ROGUE::CRogueMap>()), layer(layer_link), core(core_link)
{
    if (D3DApp* app = D3D_GetApp())
        app->AddResetCallback(stratum_detail::map_reset_callback, map.get());
    try {
        layout(*map);
    } catch (...) {
        if (D3DApp* app = D3D_GetApp())
            app->RemoveResetCallback(stratum_detail::map_reset_callback, map.get());
        throw;
    }
    take_map_size();
    find_rooms();
    trace_passages();
    build_graph();
    // Without a device (tools, headless floors) there is no radar to draw.
    if (D3D_GetDevice())
        map->build_radar_map(0, true);
}

stratum_t::~stratum_t()
{
    if (D3DApp* app = D3D_GetApp())
        app->RemoveResetCallback(stratum_detail::map_reset_callback, map.get());
}

void stratum_t::take_map_size()
{
    set_grid_size(std::uint32_t(map->floor_width), std::uint32_t(map->floor_height));
    width = grid_width;
    height = grid_height;
    cell_count = grid_cell_count;
    room_count = std::uint32_t(map->rooms.size());
}

void stratum_t::find_rooms()
{
    room_boxes.assign(room_count, cell_box{0, 0, 0, 0});
    room_exits.assign(room_count, {});
    for (std::uint32_t i = 0; i < room_count; ++i) {
        std::int32_t x0, y0, x1, y1;
        if (map->GetRoomBounds(std::int32_t(i) + 1, x0, y0, x1, y1))
            room_boxes[i] = {x0, y0, x1 + 1, y1 + 1};
        std::vector<std::pair<std::int32_t, std::int32_t>> exits;
        map->GetRoomExits(std::int32_t(i) + 1, exits);
        for (auto [x, y] : exits)
            if (grid_no index = to_grid_no({x, y}); index != no_cell)
                room_exits[i].push_back(index);
        std::sort(room_exits[i].begin(), room_exits[i].end());
    }
}

void add_route_edge(route_graph_t& graph, grid_no a, grid_no b, route_edge_t edge)
{
    auto [at, inserted] = graph[a].try_emplace(b, edge);
    if (!inserted && (edge.cost < at->second.cost || (at->second.cells && !edge.cells)))
        at->second = edge;
}

void stratum_t::build_graph()
{
    for (const auto& [rooms, passage] : passages) {
        if (passage.room_a < 0 || passage.room_b < 0)
            continue;
        const route_edge_t edge{std::int32_t(passage.cells.size()), &passage.sorted_cells};
        add_route_edge(graph, passage.first, passage.last, edge);
        add_route_edge(graph, passage.last, passage.first, edge);
    }
    for (const auto& exits : room_exits)
        for (grid_no a : exits)
            for (grid_no b : exits)
                if (a != b)
                    add_route_edge(graph, a, b, {grid_distance(a, b), nullptr});
}

} // namespace orvane::stratum
