#include "battle/stratum/room_table.h"

#include "data/tables/tables.h"

#include <algorithm>

namespace orvane::stratum {

const roominf_t* find_room_row_at_least(const roominf_t* first, const roominf_t* last, std::uint32_t key)
{
    return std::lower_bound(first, last, key, roominf_t::fld_less{});
}

std::optional<roominf_t> pick_room_params(std::uint32_t key, Xorshift::xorshift128_t& state)
{
    auto rows = info::room_table().rows();
    const roominf_t* first = rows.data();
    const roominf_t* end = first + rows.size();
    const roominf_t* levels_end = find_room_row_at_least(first, end, first_exact_room_key);
    if (key >= first_exact_room_key) {
        const roominf_t* found = find_room_row_at_least(levels_end, end, key);
        return found != end && found->key == key ? std::optional(*found) : std::nullopt;
    }
    const roominf_t* found = find_room_row_at_least(first, levels_end, key);
    if (found == levels_end)
        return first == levels_end ? std::nullopt : std::optional(*(levels_end - 1));
    if (found->key != key)
        return *found;
    const roominf_t* same_end = std::upper_bound(found, levels_end, key, roominf_t::fld_less{});
    return found[uniform_below(state, std::uint32_t(same_end - found))];
}

} // namespace orvane::stratum
