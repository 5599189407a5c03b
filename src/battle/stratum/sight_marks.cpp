#include "battle/stratum/stratum.h"

#include "foundation/log/logstream.h"

#include <algorithm>

namespace orvane::stratum {

// Every change of the flags redraws the radar's open map (the map does nothing without one).

void stratum_t::mark_explored_rect(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    map->mark_explored(x0, y0, x1, y1);
}

void stratum_t::note_change(std::uint32_t before, grid_no index)
{
    if (!image_stale && map->cells[std::size_t(index)].flags() != before)
        image_stale = true;
}

void stratum_t::mark_lit(cell_pos at, std::int32_t radius)
{
    const grid_no index = to_grid_no(at);
    if (index == no_cell || std::uint32_t(index) >= map->cells.size())
        return;
    ROGUE::SCell& cell = map->cells[std::size_t(index)];
    const std::uint32_t before = cell.flags();
    cell.set_flags(before | ROGUE::SCell::flag_lit);
    const std::int64_t x = at.x, y = at.y;
    mark_explored_rect(std::int32_t(std::max<std::int64_t>(x - radius, INT32_MIN)),
                       std::int32_t(std::max<std::int64_t>(y - radius, INT32_MIN)),
                       std::int32_t(std::min<std::int64_t>(x + radius, INT32_MAX)),
                       std::int32_t(std::min<std::int64_t>(y + radius, INT32_MAX)));
    note_change(before, index);
}

void stratum_t::mark_lit_cells(std::span<const grid_no> cells)
{
    if (cells.empty())
        return;
    if (cells.size() == 1) {
        mark_lit(from_grid_no(cells.front()), 0);
        return;
    }
    for (grid_no index : cells) {
        if (std::uint32_t(index) >= map->cells.size())
            continue;
        ROGUE::SCell& cell = map->cells[std::size_t(index)];
        const std::uint32_t before = cell.flags();
        cell.set_flags(before | ROGUE::SCell::flag_lit | ROGUE::SCell::flag_explored);
        note_change(before, index);
    }
    map->update_radar_cells(cells);
}

void stratum_t::mark_room_seen(std::int32_t room)
{
    if (room == current_room)
        return;
    current_room = room;
    std::int32_t x0, y0, x1, y1;
    if (room == -1 || !map->GetRoomBounds(room + 1, x0, y0, x1, y1))
        return;
    const cell_box box = room_box(view(), room);
    std::vector<std::uint32_t> before;
    for (std::int32_t y = box.y0; y < box.y1; ++y)
        for (std::int32_t x = box.x0; x < box.x1; ++x)
            before.push_back(map->cells[std::size_t(to_grid_no({x, y}))].flags());
    mark_explored_rect(x0, y0, x1, y1);
    auto was = before.begin();
    for (std::int32_t y = box.y0; y < box.y1; ++y)
        for (std::int32_t x = box.x0; x < box.x1; ++x)
            note_change(*was++, to_grid_no({x, y}));
}

void stratum_t::clear_marks()
{
    for (ROGUE::SCell& cell : map->cells)
        cell.set_flags(0);
    saved_image.clear();
    image_stale = true;
    current_room = -1;
    map->update_radar_map();
}

void stratum_t::reveal_map()
{
    for (ROGUE::SCell& cell : map->cells) {
        const std::uint32_t before = cell.flags();
        cell.set_flags(before | ROGUE::SCell::flag_revealed);
        // A saved image without the reveal would lose it.
        if (cell.flags() != before)
            image_stale = true;
    }
    map->update_radar_map();
}

void stratum_t::conceal_map()
{
    for (ROGUE::SCell& cell : map->cells) {
        const std::uint32_t before = cell.flags();
        cell.set_flags(before & ~ROGUE::SCell::flag_revealed);
        if (cell.flags() != before)
            image_stale = true;
    }
    map->update_radar_map();
}

std::vector<std::string> stratum_t::floor_picture() const
{
    std::vector<std::string> lines{"grid        (" + std::to_string(width) + "," + std::to_string(height) + ")"};
    for (std::uint32_t y = 0; y < height; ++y) {
        std::string row(8, ' ');
        for (std::uint32_t x = 0; x < width; ++x) {
            const ROGUE::SCell& cell = map->cells[std::size_t(y) * width + x];
            if (cell.is_rock())
                row += '#';
            else if (!cell.walkable())
                row += 'X';
            else if (cell.room_index() >= 0)
                row += std::to_string(cell.room_index());
            else
                row += ' ';
        }
        lines.push_back(std::move(row));
    }
    return lines;
}

void stratum_t::write_floor_dump()
{
    map->dump_floor_map();
    for (const std::string& line : floor_picture())
        logstream::instance() << line << log_endl;
}

} // namespace orvane::stratum
