#include "battle/layout/layout_draws.h"
#include "battle/layout/rogue_map.h"

#include <algorithm>
#include <limits>

namespace ROGUE {

namespace set_tip_detail {

// The starts and sizes in cells of the block columns or rows.
struct spans_t {
    std::vector<std::int32_t> start, size;
    std::int32_t total = 0;
};

spans_t draw_spans(std::int32_t count, std::int32_t size_min, std::int32_t size_max)
{
    spans_t spans;
    for (std::int32_t i = 0; i < count; ++i) {
        spans.start.push_back(spans.total);
        spans.size.push_back(draws::uniform_between(size_min, size_max));
        spans.total += spans.size.back() + 1;
    }
    return spans;
}

// A point at least two cells inside a block of n >= 7 cells.
std::int32_t pick(std::int32_t n)
{
    return draws::uniform(2, n - 3);
}

std::int32_t clamp(std::int32_t v, std::int32_t lo, std::int32_t hi)
{
    const std::int32_t capped = std::min(v, hi);
    return capped < lo ? lo : capped;
}

// A doorway coordinate inside block span i and inside the room's edge [lo, hi] where it can.
std::int32_t door(const spans_t& spans, std::int32_t i, std::int32_t lo, std::int32_t hi)
{
    const std::int32_t start = spans.start[std::size_t(i)], size = spans.size[std::size_t(i)];
    const std::int32_t v = start + draws::uniform(0, size - 1);
    return clamp(clamp(v, lo, hi), start + 1, start + size - 1);
}

// Two edges drawn in the first and last span until they are at least `least` cells apart.
std::pair<std::int32_t, std::int32_t> room_edges(const spans_t& spans, std::int32_t first, std::int32_t last,
                                                 std::int32_t least)
{
    for (;;) {
        const std::int32_t lo = spans.start[std::size_t(first)] + pick(spans.size[std::size_t(first)]);
        const std::int32_t hi = spans.start[std::size_t(last)] + pick(spans.size[std::size_t(last)]);
        if (hi - lo + 1 >= least)
            return {lo, hi};
    }
}

void clamp_tip_sizes(std::int32_t& block_w_min, std::int32_t& block_h_min, std::int32_t& block_w_max,
                     std::int32_t& block_h_max, std::int32_t& room_w_min, std::int32_t& room_h_min)
{
    block_w_min = std::max(7, block_w_min);
    block_h_min = std::max(7, block_h_min);
    block_w_max = std::max(block_w_max, block_w_min);
    block_h_max = std::max(block_h_max, block_h_min);
    room_w_min = std::min(std::max(3, room_w_min), block_w_max - 4);
    room_h_min = std::min(std::max(3, room_h_min), block_h_max - 4);
}

} // namespace set_tip_detail

bool tip_sizes_usable(std::int32_t block_w_min, std::int32_t block_h_min, std::int32_t block_w_max,
                      std::int32_t block_h_max, std::int32_t room_w_min, std::int32_t room_h_min)
{
    set_tip_detail::clamp_tip_sizes(block_w_min, block_h_min, block_w_max, block_h_max, room_w_min, room_h_min);
    return room_w_min <= block_w_min - 4 && room_h_min <= block_h_min - 4;
}

bool CRogueMap::SetTip(std::int32_t block_w_min, std::int32_t block_h_min, std::int32_t block_w_max,
                       std::int32_t block_h_max, std::int32_t room_w_min, std::int32_t room_h_min)
{
    using namespace set_tip_detail;
    if (std::int64_t(width) * height <= 0 || blocks.size() != std::size_t(width) * std::size_t(height))
        return false;
    if (!tip_sizes_usable(block_w_min, block_h_min, block_w_max, block_h_max, room_w_min, room_h_min))
        return false;
    clamp_tip_sizes(block_w_min, block_h_min, block_w_max, block_h_max, room_w_min, room_h_min);

    const spans_t columns = draw_spans(width, block_w_min, block_w_max);
    const spans_t rows = draw_spans(height, block_h_min, block_h_max);
    floor_width = columns.total;
    floor_height = rows.total;
    cells.assign(std::size_t(floor_width) * std::size_t(floor_height), Cell{});
    cell_rooms = rooms;

    std::int32_t rooms_done = 0;
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            Block& block = block_at(x, y);
            if (block.kind == Block::kind_passage) {
                const std::int32_t py = rows.start[std::size_t(y)] + pick(rows.size[std::size_t(y)]);
                const std::int32_t px = columns.start[std::size_t(x)] + pick(columns.size[std::size_t(x)]);
                block.point.fill({px, py});
                continue;
            }
            if (block.kind != Block::kind_room || block.room <= rooms_done)
                continue;
            rooms_done = block.room;
            const Rect& rect = rooms[std::size_t(block.room) - 1];
            const std::int32_t c0 = rect.x, c1 = rect.x + rect.width - 1, r0 = rect.y, r1 = rect.y + rect.height - 1;
            const auto [left, right] = room_edges(columns, c0, c1, room_w_min);
            const auto [top, bottom] = room_edges(rows, r0, r1, room_h_min);
            cell_rooms[std::size_t(block.room) - 1] = {left, top, right - left + 1, bottom - top + 1};
            for (std::int32_t c = c0; c <= c1; ++c)
                block_at(c, r0).point[Block::north] = {door(columns, c, left + 1, right - 1), top - 1};
            for (std::int32_t c = c0; c <= c1; ++c)
                block_at(c, r1).point[Block::south] = {door(columns, c, left + 1, right - 1), bottom + 1};
            for (std::int32_t r = r0; r <= r1; ++r)
                block_at(c0, r).point[Block::west] = {left - 1, door(rows, r, top + 1, bottom - 1)};
            for (std::int32_t r = r0; r <= r1; ++r)
                block_at(c1, r).point[Block::east] = {right + 1, door(rows, r, top + 1, bottom - 1)};
        }
    }

    rooms_done = 0;
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            const std::int32_t i = y * width + x;
            const Block& block = block_at(x, y);
            if (block.kind == Block::kind_room && block.room > rooms_done) {
                rooms_done = block.room;
                const Rect& area = cell_rooms[std::size_t(block.room) - 1];
                FillRect(area.x, area.y, area.x + area.width - 1, area.y + area.height - 1,
                         Cell(i, Cell::kind_room, block.room, 1));
            }
            const Cell from(i, Cell::kind_passage, -1, 1);
            if (block.is_open(Block::east) && !(block.kind == Block::kind_room && block_at(x + 1, y).room == block.room)) {
                const std::int32_t gap = columns.start[std::size_t(x)] + columns.size[std::size_t(x)];
                const auto mine = block.point[Block::east], theirs = block_at(x + 1, y).point[Block::west];
                FillRect(mine[0], mine[1], gap, mine[1], from);
                FillRect(theirs[0], theirs[1], gap, theirs[1], Cell(i + 1, Cell::kind_passage, -1, 1));
                FillRect(gap, mine[1], gap, theirs[1], from);
            }
            if (block.is_open(Block::south) && !(block.kind == Block::kind_room && block_at(x, y + 1).room == block.room)) {
                const std::int32_t gap = rows.start[std::size_t(y)] + rows.size[std::size_t(y)];
                const auto mine = block.point[Block::south], theirs = block_at(x, y + 1).point[Block::north];
                FillRect(mine[0], mine[1], mine[0], gap, from);
                FillRect(theirs[0], theirs[1], theirs[0], gap, Cell(i + width, Cell::kind_passage, -1, 1));
                FillRect(mine[0], gap, theirs[0], gap, from);
            }
        }
    }
    return true;
}

void CRogueMap::FillRect(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1, const Cell& cell)
{
    const std::int32_t left = std::max(std::min(x0, x1), 0), right = std::min(std::max(x0, x1), floor_width - 1);
    const std::int32_t top = std::max(std::min(y0, y1), 0), bottom = std::min(std::max(y0, y1), floor_height - 1);
    for (std::int32_t y = top; y <= bottom; ++y)
        for (std::int32_t x = left; x <= right; ++x)
            cells[std::size_t(y) * std::size_t(floor_width) + std::size_t(x)] = cell;
}

bool CRogueMap::GetRoomBounds(std::int32_t room, std::int32_t& x0, std::int32_t& y0, std::int32_t& x1,
                              std::int32_t& y1) const
{
    x0 = y0 = std::numeric_limits<std::int32_t>::max();
    x1 = y1 = -1;
    for (std::int32_t y = 0; y < floor_height; ++y)
        for (std::int32_t x = 0; x < floor_width; ++x)
            if (cells[std::size_t(y) * std::size_t(floor_width) + std::size_t(x)].room() == room) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    return x1 >= 0;
}

bool CRogueMap::GetRoomExits(std::int32_t room, std::vector<std::pair<std::int32_t, std::int32_t>>& exits) const
{
    if (room < 1 || room > std::int32_t(rooms.size()))
        return !exits.empty();
    const Rect& rect = rooms[std::size_t(room) - 1];
    const std::int32_t c0 = rect.x, c1 = rect.x + rect.width - 1, r0 = rect.y, r1 = rect.y + rect.height - 1;
    auto add = [&](const Block& block, int side) {
        const std::int32_t state = block.side[side];
        if (state == Block::side_passage || state == Block::side_room || state == Block::side_forced)
            exits.emplace_back(block.point[side][0], block.point[side][1]);
    };
    for (std::int32_t c = c0; c <= c1; ++c) {
        add(block_at(c, r0), Block::north);
        add(block_at(c, r1), Block::south);
    }
    for (std::int32_t r = r0; r <= r1; ++r) {
        add(block_at(c0, r), Block::west);
        add(block_at(c1, r), Block::east);
    }
    return !exits.empty();
}

} // namespace ROGUE
