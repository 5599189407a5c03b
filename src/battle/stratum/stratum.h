#pragma once
// The object of one dungeon floor: the generated map, its rooms and their exits, the passages
// between rooms and the waypoint graph over which routes are searched.
#include "battle/layout/rogue_map.h"
#include "battle/stratum/field_table.h"
#include "battle/stratum/grid.h"
#include "battle/stratum/grid_directions.h"
#include "battle/stratum/layout_driver.h"
#include "battle/stratum/room_queries.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace orvane::core {
class core_t;
class has_3d_t;
struct field_work_t;
} // namespace orvane::core

namespace orvane::stratum {

namespace implement_t {
class grid_line_t;
class raw_grid_pts_t;
class raw_grid_box_t;
class raw_grid_dir_t;
class grid_dir_t;
class grid_oblique_t;
class grid_enclosed_t;
struct overlay_caches_t;
} // namespace implement_t

// A passage between rooms A <= B, or a dead end from room A (B = -1), with its cells in
// walking order from first to last, and the same cells sorted.
struct passage_t {
    std::int32_t room_a = 0;
    std::int32_t room_b = 0;
    grid_no first = no_cell;
    grid_no last = no_cell;
    std::vector<grid_no> cells;
    std::vector<grid_no> sorted_cells;
};

// By room B, then room A, as unsigned values: dead ends come last.
struct passage_key_less {
    bool operator()(const std::pair<std::int32_t, std::int32_t>& a, const std::pair<std::int32_t, std::int32_t>& b) const
    {
        return std::pair(std::uint32_t(a.second), std::uint32_t(a.first))
            < std::pair(std::uint32_t(b.second), std::uint32_t(b.first));
    }
};
using passage_map_t = std::multimap<std::pair<std::int32_t, std::int32_t>, passage_t, passage_key_less>;

// A waypoint edge: its cost, and the sorted cells of the passage it runs through (none inside
// a room).
struct route_edge_t {
    std::int32_t cost = 0;
    const std::vector<grid_no>* cells = nullptr;
};
using route_graph_t = std::map<grid_no, std::map<grid_no, route_edge_t>>;

struct passage_stretch_t {
    bool found = false;
    bool reversed = false;
    std::vector<grid_no> stretch;
};

class stratum_t {
public:
    // Fills a new map with the layout function and derives rooms, passages and the graph;
    // throws what the layout throws (std::bad_function_call for an empty function).
    stratum_t(core::has_3d_t* layer, core::core_t* core, const layout_function_t& layout);
    ~stratum_t();
    stratum_t(const stratum_t&) = delete;
    stratum_t& operator=(const stratum_t&) = delete;

    floor_view_t view() const { return {map->cells, room_boxes, room_exits}; }

    // Waypoints from `from` to `to` avoiding passages through the given cells; empty when
    // there is no route.
    std::vector<grid_no> find_route(grid_no from, grid_no to, std::span<const grid_no> avoid) const;
    // The stretch of one passage strictly between two of its cells; `avoid` sorted.
    passage_stretch_t passage_between(grid_no a, grid_no b, std::span<const grid_no> avoid) const;

    // Sight marks: lit cells and the square of radius r around them explored; a room's area
    // explored; every mark cleared; every cell revealed, and the reveal taken back (the other
    // marks kept). Outside the floor nothing happens.
    void mark_lit(cell_pos cell, std::int32_t radius);
    void mark_lit_cells(std::span<const grid_no> cells);
    void mark_room_seen(std::int32_t room);
    void clear_marks();
    void reveal_map();
    void conceal_map();
    // Replaces the map's content by a saved layout image of this same floor; a damaged image,
    // or one of another floor, is refused with one log line and the floor stays as it is.
    bool restore_layout(std::span<const std::uint8_t> image);
    // The generator's dump, then the floor picture, to the log.
    void write_floor_dump();
    // Assembles the floor's 3D field from the tile models of the named field ("folder\base",
    // or a bare name for both parts) into the work, drawing variants from a copy of the seeds.
    // Copies the field row. False when the environment file was missing, a needed shape had no
    // model or a model did not load; the field keeps what was placed.
    bool build_floor_field(core::field_work_t& work, const Xorshift::xorshift128_t& seeds, std::int32_t variant_mode,
                           std::string_view field_name);
    // "grid        (w,h)", then per cell row eight blanks and one item a cell: '#' rock, 'X'
    // blocked, the room index, or a blank for a passage.
    std::vector<std::string> floor_picture() const;

    // Markings shown while the answer lives; an equal request meanwhile gets the same one. With
    // a core they are drawn through its containers.
    // The floor's grid, its edges built once.
    std::shared_ptr<implement_t::grid_line_t> shared_source();
    std::shared_ptr<implement_t::raw_grid_pts_t> cell_outlines(std::span<const cell_pos> cells, D3DCOLOR colour);
    std::shared_ptr<implement_t::raw_grid_box_t> cell_boxes(std::span<const cell_pos> cells);
    std::shared_ptr<implement_t::raw_grid_dir_t> cell_ray(cell_pos start, direction dir, D3DCOLOR colour);
    // The rays in one direction (0..7) from the area's side or corner.
    std::shared_ptr<implement_t::grid_dir_t> make_grid_dir(const cell_box& area, direction dir);
    // The four diagonal rays from the area's corners.
    std::shared_ptr<implement_t::grid_oblique_t> oblique_rays(const cell_box& area);
    // The frame around the area.
    std::shared_ptr<implement_t::grid_enclosed_t> make_grid_enclosed(const cell_box& area);

    std::unique_ptr<ROGUE::CRogueMap> map;
    fieldinf_t field_row{};
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t cell_count = 0;
    std::uint32_t room_count = 0;
    std::vector<cell_box> room_boxes;
    std::vector<std::vector<grid_no>> room_exits;
    passage_map_t passages;
    route_graph_t graph;
    std::int32_t current_room = -1;
    bool image_stale = true;
    std::vector<std::uint8_t> saved_image;
    core::has_3d_t* layer = nullptr;
    core::core_t* core = nullptr;
    std::unique_ptr<implement_t::overlay_caches_t> overlays;

private:
    void take_map_size();
    void find_rooms();
    void trace_passages();
    void build_graph();
    // Flags the rectangle's cells explored (bounds included, clipped to the floor).
    void mark_explored_rect(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    // Marks the image stale when a cell's flags differ from before.
    void note_change(std::uint32_t before, grid_no index);
};

// Adds a -> b, or replaces an existing edge by a cheaper one or by one inside a room.
void add_route_edge(route_graph_t& graph, grid_no a, grid_no b, route_edge_t edge);

} // namespace orvane::stratum
