#pragma once
// The candidate step of the reward items: one pass over the dropped-item tables that offers
// items, each by its drop chance at the reward depth, to the eight reward slots (three for the
// party's equipment, then other equipment, accessories and three kinds of goods).
#include "data/items/item_slot.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <span>

namespace orvane::info {
struct unitinf_t;
}

namespace orvane::battle {

class system_t;

// Equal items are kept once; equipment before other items of the same id and flags.
struct reward_slot_order {
    bool operator()(const data::item_slot_t& a, const data::item_slot_t& b) const;
};

struct reward_slot_t {
    std::set<data::item_slot_t, reward_slot_order> items;
    bool below_target = true;
    std::int32_t target = 0;
};

inline constexpr std::size_t reward_slot_count = 8;

// One pass: the difficulty's dropped-item rows that take part in the maze-like mode, then the
// current mode's rows of ids not seen among them. Each offer draws its chance from `rng_item`.
// `characters`: the unit rows of the party's characters, whose equipment fills slots 0-2.
void reward_candidates(system_t& system, bool exclude_marked, std::span<const info::unitinf_t* const> characters,
                       std::array<reward_slot_t, reward_slot_count>& slots);

} // namespace orvane::battle
