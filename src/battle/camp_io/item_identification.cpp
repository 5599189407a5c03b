// Items the party comes to know from the camp over the floor: one marked known, and the whole
// inventory for a player whose passive reveals it.
#include "battle/camp_io/floor_io.h"

#include "battle/turn/moves/item_seen.h"
#include "battle/unit/player_unit.h"
#include "data/items/item_list.h"
#include "data/tables/lookups.h"

#include <algorithm>

namespace orvane::battle {

namespace {

constexpr std::int32_t reveals_inventory_kind = 143;

} // namespace

bool io_t::item_reveals_inventory(std::int32_t item_id)
{
    const auto rows = info::passive_rows(item_id);
    return std::ranges::any_of(rows, [](const info::passiveinf_t& row) { return row.kind == reveals_inventory_kind; });
}

void io_t::mark_item_known(data::item_t* slot)
{
    if (!floor_live()) {
        data::io_t::mark_item_known(slot);
        return;
    }
    if (!slot || slot->id == 0)
        return;
    slot->set_identified(true);
    logic::mark_item_seen(slot->id);
}

void io_t::identify_by_passive143(const unit::unit_t& unit)
{
    if (!unit.has_passive_kind(reveals_inventory_kind))
        return;
    const auto& slots = data::item_list_t::unpack(data::item_list_id::inventory).slots;
    // The scan stops at the first slot that is unknown or empty: only an unknown one goes on.
    const auto first = std::ranges::find_if(slots, [](const data::item_t& slot) {
        return slot.id == 0 || !slot.is_identified();
    });
    if (first == slots.end() || first->is_identified())
        return;
    std::vector<std::int32_t> unknown;
    for (const data::item_t& slot : slots)
        if (slot.id != 0 && !slot.is_identified())
            unknown.push_back(slot.id);
    for (const std::int32_t id : unknown)
        logic::mark_item_seen(id);
}

void io_t::refresh_identification()
{
    if (!floor_live()) {
        data::io_t::refresh_identification();
        return;
    }
    if (const auto unit = player())
        identify_by_passive143(*unit);
}

} // namespace orvane::battle
