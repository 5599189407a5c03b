#pragma once
// The balloons beside the companion lists: a companion's youriki ranks with the passives each
// brings and its threshold, and its youkon lines by count for one slot or all three, marking what
// a pending change would bring or take.
#include "camp/viewers/balloon_table.h"

#include <cstdint>
#include <memory>

namespace orvane::camp {

// The youriki table of the companion; `change` previews a rank change.
void add_youriki_rows(balloon_table_t& table, std::int32_t valet, std::int32_t change);
// The youkon table: slot 1 to 3 alone, any other value all three. `changes` (null for none)
// holds the slots' pending changes at 1 to 3; `change`'s sign marks the one-slot table.
void add_youkon_rows(balloon_table_t& table, std::int32_t valet, std::int32_t slot, const std::int32_t* changes,
                     std::int32_t change);

// Centred on (192, 432); empty for a companion the game record does not hold.
std::shared_ptr<void> show_youriki_balloon(std::int32_t valet, std::int32_t change);
// Centred on (192, 396).
std::shared_ptr<void> show_youkon_balloon(std::int32_t valet, std::int32_t slot, const std::int32_t* changes,
                                          std::int32_t change);

} // namespace orvane::camp
