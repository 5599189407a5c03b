#include "battle/layout/block_walk.h"
#include "battle/layout/layout_draws.h"
#include "battle/layout/rogue_map.h"

#include <algorithm>
#include <limits>
#include <set>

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

bool CRogueMap::has_undecided_side(const Block& block) const
{
    const auto undecided = [](const Block& b) {
        return std::find(b.side.begin(), b.side.end(), Block::side_undecided) != b.side.end();
    };
    if (block.kind == Block::kind_passage)
        return undecided(block);
    if (block.kind != Block::kind_room || block.room < 1 || block.room > std::int32_t(rooms.size()))
        return false;
    const Rect& rect = rooms[std::size_t(block.room) - 1];
    for (std::int32_t y = rect.y; y < rect.y + rect.height; ++y)
        for (std::int32_t x = rect.x; x < rect.x + rect.width; ++x)
            if (undecided(block_at(x, y)))
                return true;
    return false;
}

// The passage blocks and rooms with a side still to decide, by where a scan of the grid meets
// them (a room at its first block), and the dead ends among them.
struct CRogueMap::side_search_t {
    bool regions_apart = false;
    block_walk_t walk;
    std::set<std::int32_t> undecided, dead_ends;
};

std::int32_t CRogueMap::unit_start(std::int32_t index) const
{
    const Block& block = blocks[std::size_t(index)];
    if (block.kind != Block::kind_room || block.room < 1 || block.room > std::int32_t(rooms.size()))
        return index;
    const Rect& rect = rooms[std::size_t(block.room) - 1];
    return rect.y * width + rect.x;
}

void CRogueMap::note_sides(side_search_t& search, std::int32_t index) const
{
    const std::int32_t start = unit_start(index);
    const Block& block = blocks[std::size_t(start)];
    if (!has_undecided_side(block)) {
        search.undecided.erase(start);
        search.dead_ends.erase(start);
        return;
    }
    search.undecided.insert(start);
    if (is_dead_end(block))
        search.dead_ends.insert(start);
    else
        search.dead_ends.erase(start);
}

// Decides one side of the first dead end with a side to decide, else of the first block or room
// with one, in grid order; false when every side is decided.
bool CRogueMap::decide_next_side(side_search_t& search)
{
    if (search.undecided.empty())
        return false;
    const bool chosen_dead = !search.dead_ends.empty();
    const Block* chosen = &blocks[std::size_t(chosen_dead ? *search.dead_ends.begin() : *search.undecided.begin())];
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
    const Block& block = block_at(x, y);
    const int side = int(std::find(block.side.begin(), block.side.end(), Block::side_undecided) - block.side.begin());
    const std::int32_t nx = x + draws::side_steps[side][0], ny = y + draws::side_steps[side][1];
    const std::int32_t neighbour = ny * width + nx;
    decide_side(search, x, y, side, chosen_dead);
    note_sides(search, target);
    note_sides(search, neighbour);
    return true;
}

void CRogueMap::decide_side(side_search_t& search, std::int32_t x, std::int32_t y, int side, bool dead_end)
{
    Block& block = block_at(x, y);
    const int back = (side + 2) % 4;
    const std::int32_t nx = x + draws::side_steps[side][0], ny = y + draws::side_steps[side][1];
    Block& other = block_at(nx, ny);
    if (dead_end) {
        block.side[side] = other.kind;
        other.side[back] = Block::side_forced;
        return;
    }
    block.side[side] = Block::side_wall;
    other.side[back] = Block::side_wall;
    // A wall that would part the floor stays open. No decision changes how many regions there
    // are (a parting wall opens again), so the floor is apart from the start or the wall parts
    // it: the two blocks no longer reach each other.
    bool open = false;
    if (search.regions_apart
        || !search.walk.reaches(*this, y * width + x, ny * width + nx, std::numeric_limits<std::int32_t>::max())) {
        open = true;
    } else if (is_dead_end(block) || is_dead_end(other)) {
        const auto r = std::uint32_t(draws::rand());
        open = r % (2 * std::uint32_t(blocks.size())) != 0 || draws::rand() % 2 != 0;
    } else {
        open = draws::rand() % 2 != 0;
    }
    if (open)
        open_pair(x, y, side);
}

void CRogueMap::add_shortcuts(block_walk_t& walk)
{
    // Neighbours more than this many steps apart get a way through.
    const std::int32_t limit = std::max(width, height);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            const std::int32_t at = y * width + x;
            if (x <= width - 2 && !block_at(x, y).is_solid() && !block_at(x + 1, y).is_solid()
                && !walk.reaches(*this, at, at + 1, limit))
                open_pair(x, y, Block::east);
            if (y <= height - 2 && !block_at(x, y).is_solid() && !block_at(x, y + 1).is_solid()
                && !walk.reaches(*this, at, at + width, limit))
                open_pair(x, y, Block::south);
        }
    }
}

bool CRogueMap::SetPass()
{
    OpenDeadEnds();
    side_search_t search;
    search.regions_apart = CountRegions() >= 2;
    for (std::int32_t i = 0; i < std::int32_t(blocks.size()); ++i)
        if (unit_start(i) == i)
            note_sides(search, i);
    while (decide_next_side(search)) {
    }
    add_shortcuts(search.walk);
    // Also leaves each block's mark as its region's number, as the layout blob keeps them.
    if (CountRegions() != 1)
        return false;
    for (const Block& block : blocks)
        if (std::find(block.side.begin(), block.side.end(), Block::side_undecided) != block.side.end())
            return false;
    return true;
}

} // namespace ROGUE
