#include "battle/layout/layout_draws.h"
#include "battle/layout/rogue_map.h"

#include <algorithm>
#include <deque>
#include <limits>

namespace ROGUE {

void CRogueMap::SetWalls()
{
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            Block& block = block_at(x, y);
            if (block.is_solid()) {
                block.side.fill(Block::side_wall);
                continue;
            }
            for (int s = 0; s < 4; ++s) {
                const std::int32_t nx = x + draws::side_steps[s][0], ny = y + draws::side_steps[s][1];
                block.side[s] = Block::side_undecided;
                if (!inside(nx, ny) || block_at(nx, ny).is_solid())
                    block.side[s] = Block::side_wall;
                else if (block.kind == Block::kind_room && block_at(nx, ny).room == block.room)
                    block.side[s] = Block::side_room;
            }
        }
    }
}

std::int32_t CRogueMap::CountRoomSides(std::int32_t room, std::int32_t state) const
{
    if (room < 1 || room > std::int32_t(rooms.size()))
        return -1;
    const Rect& rect = rooms[std::size_t(room) - 1];
    std::int32_t count = 0;
    for (std::int32_t y = rect.y; y < rect.y + rect.height; ++y)
        for (std::int32_t x = rect.x; x < rect.x + rect.width; ++x)
            count += std::int32_t(std::count(block_at(x, y).side.begin(), block_at(x, y).side.end(), state));
    return count;
}

bool CRogueMap::IsDeadEndRoom(std::int32_t room) const
{
    const std::int32_t walls = CountRoomSides(room, Block::side_wall);
    if (walls < 0)
        return false;
    const Rect& rect = rooms[std::size_t(room) - 1];
    return walls + CountRoomSides(room, Block::side_forced) == 2 * (rect.width + rect.height) - 1;
}

bool CRogueMap::IsDeadEndBlock(const Block& block) const
{
    return std::count_if(block.side.begin(), block.side.end(), [](std::int32_t s) {
               return s == Block::side_wall || s == Block::side_forced;
           }) == 3;
}

bool CRogueMap::is_dead_end(const Block& block) const
{
    if (block.is_solid())
        return false;
    return block.kind == Block::kind_room ? IsDeadEndRoom(block.room) : IsDeadEndBlock(block);
}

bool CRogueMap::IsDeadEndAt(std::int32_t x, std::int32_t y) const
{
    return inside(x, y) && is_dead_end(block_at(x, y));
}

std::vector<CRogueMap::run_t> CRogueMap::FindPathsFrom(std::int32_t x, std::int32_t y, std::int32_t depth, bool strict)
{
    for (Block& block : blocks)
        block.mark = 0;
    std::vector<run_t> runs;
    FindPaths(x, y, depth, strict, {}, runs);
    return runs;
}

// At most two levels deep (the callers ask for depth 1 or 2), so plain recursion is safe.
void CRogueMap::FindPaths(std::int32_t x, std::int32_t y, std::int32_t depth, bool strict, run_t run,
                          std::vector<run_t>& runs)
{
    Block& block = block_at(x, y);
    if (block.mark != 0)
        return;
    --depth;
    block.mark = 1;
    for (int side : {Block::west, Block::east, Block::north, Block::south}) {
        const std::int32_t dx = draws::side_steps[side][0], dy = draws::side_steps[side][1];
        const std::int32_t nx = x + dx, ny = y + dy;
        if (!inside(nx, ny) || !block_at(nx, ny).is_solid())
            continue;
        run.push_back(ny * width + nx);
        if (depth != 0) {
            FindPaths(nx, ny, depth, strict, run, runs);
        } else {
            // The run must reach another dead end: straight on, then the two blocks beside.
            const bool accepted = !strict || IsDeadEndAt(nx + dx, ny + dy) || IsDeadEndAt(nx + dy, ny + dx)
                || IsDeadEndAt(nx - dy, ny - dx);
            if (accepted)
                runs.push_back(run);
        }
        run.pop_back();
    }
}

void CRogueMap::OpenDeadEnds()
{
    for (bool changed = true; changed;) {
        changed = false;
        SetWalls();
        for (std::int32_t i = 0; i < std::int32_t(blocks.size()) && !changed; ++i) {
            const std::int32_t x = i % width, y = i / width;
            if (!is_dead_end(blocks[std::size_t(i)]))
                continue;
            std::vector<run_t> runs = FindPathsFrom(x, y, 1, true);
            if (runs.empty())
                runs = FindPathsFrom(x, y, 2, true);
            if (runs.empty())
                runs = FindPathsFrom(x, y, 1, false);
            if (runs.empty())
                continue;
            for (std::int32_t index : runs[std::size_t(draws::rand()) % runs.size()])
                blocks[std::size_t(index)].kind = Block::kind_passage;
            changed = true;
        }
    }
}

void CRogueMap::open_pair(std::int32_t x, std::int32_t y, int side)
{
    Block& block = block_at(x, y);
    Block& other = block_at(x + draws::side_steps[side][0], y + draws::side_steps[side][1]);
    block.side[side] = other.kind;
    other.side[(side + 2) % 4] = block.kind;
}

bool CRogueMap::decide_next_side()
{
    const Block* chosen = nullptr;
    bool chosen_dead = false;
    std::int32_t rooms_met = 0;
    for (const Block& block : blocks) {
        bool qualifies = false, dead = false;
        if (block.kind == Block::kind_room) {
            if (block.room <= rooms_met)
                continue;
            rooms_met = block.room;
            qualifies = CountRoomSides(block.room, Block::side_undecided) > 0;
            dead = IsDeadEndRoom(block.room);
        } else if (block.kind == Block::kind_passage) {
            qualifies = std::count(block.side.begin(), block.side.end(), Block::side_undecided) > 0;
            dead = IsDeadEndBlock(block);
        }
        if (!qualifies)
            continue;
        if (!chosen)
            chosen = &block;
        if (dead) {
            chosen = &block;
            chosen_dead = true;
            break;
        }
    }
    if (!chosen)
        return false;

    std::int32_t target = std::int32_t(chosen - blocks.data());
    if (chosen->kind == Block::kind_room) {
        const Rect& rect = rooms[std::size_t(chosen->room) - 1];
        [&] {
            for (std::int32_t y = rect.y; y < rect.y + rect.height; ++y)
                for (std::int32_t x = rect.x; x < rect.x + rect.width; ++x) {
                    const auto& side = block_at(x, y).side;
                    if (std::find(side.begin(), side.end(), Block::side_undecided) != side.end()) {
                        target = y * width + x;
                        return;
                    }
                }
        }();
    }
    const std::int32_t x = target % width, y = target / width;
    Block& block = block_at(x, y);
    const int side = int(std::find(block.side.begin(), block.side.end(), Block::side_undecided) - block.side.begin());
    const int back = (side + 2) % 4;
    const std::int32_t nx = x + draws::side_steps[side][0], ny = y + draws::side_steps[side][1];
    Block& other = block_at(nx, ny);
    if (chosen_dead) {
        block.side[side] = other.kind;
        other.side[back] = Block::side_forced;
        return true;
    }
    block.side[side] = Block::side_wall;
    other.side[back] = Block::side_wall;
    bool open = false;
    if (CountRegions() >= 2) {
        open = true;
    } else if (is_dead_end(block) || is_dead_end(other)) {
        const auto r = std::uint32_t(draws::rand());
        open = r % (2 * std::uint32_t(blocks.size())) != 0 || draws::rand() % 2 != 0;
    } else {
        open = draws::rand() % 2 != 0;
    }
    if (open)
        open_pair(x, y, side);
    return true;
}

void CRogueMap::add_shortcuts()
{
    const std::int32_t limit = std::max(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            if (x <= width - 2 && !block_at(x, y).is_solid() && !block_at(x + 1, y).is_solid()
                && MeasureDistance(x, y, x + 1, y) > limit)
                open_pair(x, y, Block::east);
            if (y <= height - 2 && !block_at(x, y).is_solid() && !block_at(x, y + 1).is_solid()
                && MeasureDistance(x, y, x, y + 1) > limit)
                open_pair(x, y, Block::south);
        }
    }
}

bool CRogueMap::SetPass()
{
    OpenDeadEnds();
    while (decide_next_side()) {
    }
    add_shortcuts();
    if (CountRegions() != 1)
        return false;
    for (const Block& block : blocks)
        if (std::find(block.side.begin(), block.side.end(), Block::side_undecided) != block.side.end())
            return false;
    return true;
}

std::int32_t CRogueMap::MeasureDistance(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1)
{
    for (Block& block : blocks)
        block.mark = std::numeric_limits<std::int32_t>::max();
    SpreadDistance(x0, y0, 0);
    return block_at(x1, y1).mark;
}

// The marks end as the shortest step counts whatever order the spread takes, so a
// breadth-first walk replaces the recursion.
void CRogueMap::SpreadDistance(std::int32_t x, std::int32_t y, std::int32_t d)
{
    std::deque<std::array<std::int32_t, 3>> pending{{x, y, d}};
    while (!pending.empty()) {
        auto [cx, cy, cd] = pending.front();
        pending.pop_front();
        Block& block = block_at(cx, cy);
        if (block.is_solid() || cd >= block.mark)
            continue;
        block.mark = cd;
        for (int side : {Block::west, Block::east, Block::north, Block::south}) {
            const std::int32_t nx = cx + draws::side_steps[side][0], ny = cy + draws::side_steps[side][1];
            if (inside(nx, ny) && block.is_open(side))
                pending.push_back({nx, ny, cd + 1});
        }
    }
}

} // namespace ROGUE
