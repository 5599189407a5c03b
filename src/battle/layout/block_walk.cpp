#include "battle/layout/block_walk.h"

#include "battle/layout/layout_draws.h"
#include "battle/layout/rogue_map.h"

namespace ROGUE {

bool block_walk_t::reaches(const CRogueMap& map, std::int32_t from, std::int32_t to, std::int32_t limit)
{
    const auto& blocks = map.blocks;
    if (blocks[std::size_t(from)].is_solid() || blocks[std::size_t(to)].is_solid())
        return false;
    if (from == to)
        return limit >= 0;
    if (reached_.size() != blocks.size() || walk_ >= 0x7FFFFFFFu) {
        reached_.assign(blocks.size(), 0);
        walk_ = 0;
    }
    ++walk_;
    reached_[std::size_t(from)] = 2 * walk_;
    reached_[std::size_t(to)] = 2 * walk_ + 1;
    front_[0].assign(1, from);
    front_[1].assign(1, to);
    // Steps taken from both ends so far; a meeting on the next step makes a way one longer.
    for (std::int32_t steps = 0; steps < limit && !front_[0].empty() && !front_[1].empty(); ++steps) {
        if (step(map, front_[0].size() <= front_[1].size() ? 0 : 1))
            return true;
    }
    return false;
}

bool block_walk_t::step(const CRogueMap& map, int end)
{
    const std::uint32_t mine = 2 * walk_ + std::uint32_t(end), theirs = mine ^ 1u;
    next_.clear();
    for (const std::int32_t at : front_[end]) {
        const std::int32_t x = at % map.width, y = at / map.width;
        const Block& block = map.blocks[std::size_t(at)];
        for (int side : {Block::west, Block::east, Block::north, Block::south}) {
            const std::int32_t nx = x + draws::side_steps[side][0], ny = y + draws::side_steps[side][1];
            if (nx < 0 || ny < 0 || nx >= map.width || ny >= map.height || !block.is_open(side))
                continue;
            const std::int32_t index = ny * map.width + nx;
            std::uint32_t& reached = reached_[std::size_t(index)];
            if (reached == theirs)
                return true;
            if (reached == mine || map.blocks[std::size_t(index)].is_solid())
                continue;
            reached = mine;
            next_.push_back(index);
        }
    }
    front_[end].swap(next_);
    return false;
}

} // namespace ROGUE
