#pragma once
// Walks over the block grid through the sides blocks leave open, from both ends at once, each
// ending as soon as the two meet or one end has nowhere left to go. The grid's sides are open or
// walled in pairs, so a walk from either end follows the same ways. The scratch stays between
// walks, so a walk costs only the blocks it visits, not the grid.
#include <cstdint>
#include <vector>

namespace ROGUE {

class CRogueMap;

class block_walk_t {
public:
    // Whether block `to` is reached from block `from` (indices) in at most `limit` steps;
    // solid blocks are never entered.
    bool reaches(const CRogueMap& map, std::int32_t from, std::int32_t to, std::int32_t limit);

private:
    // Whether one more step from the smaller end meets the other; advances that end.
    bool step(const CRogueMap& map, int end);

    // Each block holds 2 × walk + end of the walk and end that last reached it.
    std::vector<std::uint32_t> reached_;
    std::uint32_t walk_ = 0;
    std::vector<std::int32_t> front_[2], next_;
};

} // namespace ROGUE
