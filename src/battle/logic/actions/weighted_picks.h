#pragma once
// Weighted random picks over candidate lists (the effects' summons, drops and removals) and the
// thinning of unit lists. Unlike the skill choice's `choose_weighted`, an entry is taken when its
// weight reaches the remaining share (at least, not strictly above).
#include "foundation/runtime/random.h"

#include <memory>
#include <numeric>
#include <span>
#include <vector>

namespace orvane::battle::unit {
class unit_t;
}

namespace orvane::battle::logic {

// A weight that is negative or no number counts as 0.
inline double usable_weight(double weight)
{
    return weight > 0.0 ? weight : 0.0;
}

template <class Value>
double usable_total(std::span<const weighted_entry_t<Value>> entries)
{
    return std::accumulate(entries.begin(), entries.end(), 0.0,
                           [](double sum, const weighted_entry_t<Value>& entry) { return sum + usable_weight(entry.weight); });
}

// u = one real of the generator (two outputs) times the total; the first entry whose weight is at
// least what is left of u, taking off the weights passed over; the last one when none is. Null
// for no entries, without a draw.
template <class Value>
const Value* pick_weighted(Xorshift::xorshift_t<32>& generator, std::span<const weighted_entry_t<Value>> entries,
                           double total)
{
    if (entries.empty())
        return nullptr;
    double remaining = canonical_double(generator) * total;
    for (const weighted_entry_t<Value>& entry : entries) {
        const double weight = usable_weight(entry.weight);
        if (weight >= remaining)
            return &entry.value;
        remaining -= weight;
    }
    return &entries.back().value;
}

// The same with the total of the entries' usable weights.
template <class Value>
const Value* pick_weighted_value(Xorshift::xorshift_t<32>& generator, std::span<const weighted_entry_t<Value>> entries)
{
    return pick_weighted(generator, entries, usable_total(entries));
}

// Drops the units that are gone or not standing (`unit_t::is_able`), keeping the order of the rest.
void keep_standing_units(std::vector<std::shared_ptr<unit::unit_t>>& units);

} // namespace orvane::battle::logic
