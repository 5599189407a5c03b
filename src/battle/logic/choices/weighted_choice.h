#pragma once
// A weighted random choice among a few values that remembers earlier picks, so that a unit
// neither repeats an unlikely choice too often nor switches away from a likely one too readily.
#include "foundation/runtime/random.h"

#include <cstdint>
#include <map>
#include <vector>

namespace orvane::battle::logic {

struct choice_memory_t {
    std::uint8_t last = 0;
    std::int32_t repeats = 0; // picks in a row that gave `last`
    std::int32_t picks = 0;
    std::map<std::uint8_t, std::int32_t> picked_at; // value -> the pick count it was last picked at
};

// The skill choice's memory of its use-or-skip draws, kept in the unit's controller.
struct draw_record_t : choice_memory_t {};

struct choice_entry_t {
    double weight = 0.0;
    std::uint8_t value = 0;
};

std::uint8_t remember_choice(choice_memory_t& memory, std::uint8_t value);

// Drops the entries without a positive weight (none left: the fallback, nothing remembered).
// With two or more the generator advances exactly one step, whatever is drawn; the draws
// themselves come from a copy of it.
std::uint8_t choose_weighted(choice_memory_t& memory, Xorshift::xorshift_t<64>& generator,
                             std::vector<choice_entry_t>& entries, std::uint8_t fallback);

} // namespace orvane::battle::logic
