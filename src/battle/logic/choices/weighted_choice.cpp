#include "battle/logic/choices/weighted_choice.h"

#include "core/chance.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace orvane::battle::logic {

namespace {

double total_weight(const std::vector<choice_entry_t>& entries)
{
    double total = 0.0;
    for (const choice_entry_t& entry : entries)
        total += entry.weight;
    return total;
}

// The entry that u in [0, total') falls on, with total' the next double above the total so that
// the last entry can be reached by the largest draw.
const choice_entry_t& draw_entry(const std::vector<choice_entry_t>& entries, Xorshift::xorshift_t<64>& draws)
{
    double u = canonical_double(draws) * std::nextafter(total_weight(entries), std::numeric_limits<double>::infinity());
    for (const choice_entry_t& entry : entries) {
        if (entry.weight > u)
            return entry;
        u -= entry.weight;
    }
    return entries.back();
}

// How long ago, in picks, any value other than `value` was last picked; INT_MAX for none.
std::int32_t picks_since_other(const choice_memory_t& memory, std::uint8_t value)
{
    std::int32_t least = INT_MAX;
    for (const auto& [other, at] : memory.picked_at)
        if (other != value)
            least = std::min(least, memory.picks - at);
    return least;
}

} // namespace

std::uint8_t remember_choice(choice_memory_t& memory, std::uint8_t value)
{
    memory.picked_at[value] = ++memory.picks;
    if (value == memory.last) {
        ++memory.repeats;
    } else {
        memory.last = value;
        memory.repeats = 1;
    }
    return value;
}

std::uint8_t choose_weighted(choice_memory_t& memory, Xorshift::xorshift_t<64>& generator,
                             std::vector<choice_entry_t>& entries, std::uint8_t fallback)
{
    std::erase_if(entries, [](const choice_entry_t& entry) { return !(entry.weight > 0.0); });
    if (entries.empty())
        return fallback;
    if (entries.size() == 1)
        return remember_choice(memory, entries.front().value);

    Xorshift::xorshift_t<64> draws = generator;
    generator.discard(1);
    std::ranges::stable_sort(entries, [](const choice_entry_t& a, const choice_entry_t& b) {
        return a.weight != b.weight ? a.weight > b.weight : a.value > b.value;
    });
    const choice_entry_t picked = draw_entry(entries, draws);
    const std::uint8_t value = picked.value;
    double share = picked.weight / total_weight(entries);

    if (memory.repeats == 0)
        return remember_choice(memory, value);
    if (share < 0.5) {
        if (value != memory.last || !remap_chance(share, memory.repeats))
            return remember_choice(memory, value);
        // An unlikely value came again too often: draw among the others.
        std::erase_if(entries, [&](const choice_entry_t& entry) { return entry.value == value; });
        if (entries.empty())
            return remember_choice(memory, value);
        return remember_choice(memory, draw_entry(entries, draws).value);
    }
    if (share == 0.5 || value == memory.last)
        return remember_choice(memory, value);
    // A likely value that differs from the last one: keep the last while the band says so.
    if (remap_chance(share, picks_since_other(memory, value)))
        return remember_choice(memory, memory.last);
    return remember_choice(memory, value);
}

} // namespace orvane::battle::logic
