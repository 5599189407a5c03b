#include "data/items/item_slot.h"

#include "data/tables/lookups.h"

#include <algorithm>

namespace orvane::data {

item_t::item_t(const info::unitinf_t* item_row, int mode) : row(item_row)
{
    if (!row)
        return;
    id = row->id;
    if (row->is_equipment())
        flags = item_equipment;
    else
        owner_or_count = 1;
    if (id != 0 && mode == 1)
        flags |= item_unidentified;
    else if (id != 0 && mode >= 2)
        flags = (flags & item_equipment) | item_identified;
}

bool item_t::is_identified() const
{
    if (flags & item_identified)
        return true;
    if (flags & item_unidentified)
        return false;
    return !row || row->identified_by_default();
}

void item_t::set_identified(bool identified)
{
    flags = (flags & ~item_identification_bits) | (identified ? item_identified : item_unidentified);
}

int item_t::append_slots() const
{
    if (!is_equipment())
        return 0;
    return row && row->two_appends() ? 2 : 1;
}

int item_t::append_count() const
{
    const int slots = append_slots();
    return int(std::count_if(appends.begin(), appends.begin() + slots, [](std::int32_t a) { return a > 0; }));
}

bool item_t::has_append(std::int32_t append) const
{
    const int slots = append_slots();
    return append > 0 && std::find(appends.begin(), appends.begin() + slots, append) != appends.begin() + slots;
}

bool item_t::add_append(std::int32_t append)
{
    if (append <= 0 || has_append(append))
        return false;
    const int slots = append_slots();
    for (int i = 0; i < slots; ++i) {
        if (appends[std::size_t(i)] <= 0) {
            appends[std::size_t(i)] = append;
            return true;
        }
    }
    return false;
}

bool item_t::same_as(const item_t& a, const item_t& b)
{
    if (a.id != b.id || a.flags != b.flags)
        return false;
    if (!a.is_identified())
        return true;
    return a.appends == b.appends;
}

void item_t::fields_read()
{
    row = id != 0 ? info::find_unitinf(id) : nullptr;
}

} // namespace orvane::data
