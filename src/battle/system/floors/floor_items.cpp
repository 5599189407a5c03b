#include "battle/system/floors/floor_items.h"

#include "battle/system/population/actors.h"
#include "battle/system/world/system.h"
#include "battle/unit/factories.h"
#include "data/record/run_records.h"

#include <algorithm>

namespace orvane::battle {

namespace {

constexpr std::int32_t warp_sub_kind = 2;
constexpr std::uint8_t known_state = 2;
constexpr std::int32_t final_marks[] = {std::int32_t(0x80000003u), std::int32_t(0x80000005u),
                                        std::int32_t(0x80000007u)};

std::uint32_t identification_state(const data::item_t& item)
{
    return (item.flags & data::item_identification_bits) >> 3;
}

bool carries_identification(std::int32_t reason, const data::item_t& item)
{
    if (reason == drop_put_down || reason < drop_by_command || reason > drop_by_rules_last)
        return false;
    return reason != drop_by_rules_last || identification_state(item) == 0;
}

// An item whose kind the run has come to know lies on the floor identified.
void carry_identification(data::item_t& item)
{
    if (item.id == 0)
        return;
    const std::uint32_t state = identification_state(item);
    const bool known_by_row = item.row && item.row->identified_by_default();
    if (state != 1 && !(state == 0 && !known_by_row))
        return;
    const data::item_mark_t mark = data::dungeon_record().item_mark(item.id);
    if (mark.state == known_state && mark.value != 0)
        item.flags = (item.flags & ~data::item_unidentified) | data::item_identified;
}

std::vector<std::int32_t> sorted(std::vector<std::int32_t> cells)
{
    std::sort(cells.begin(), cells.end());
    return cells;
}

} // namespace

dropped_item_t drop_item(system_t& system, stratum::cell_pos position, std::int32_t reason, data::item_t item,
                         command_chain_ptr link)
{
    if (!item.row || !item.row->is_item())
        return {};
    if (carries_identification(reason, item))
        carry_identification(item);
    const unit::object_init_t init =
        unit::make_object_init(&system, *system.serial_counter, *item.row, position.x, position.y);
    std::shared_ptr<unit::litem_t> object = unit::make_item(init, item);
    system.lowers.add(object);
    command_chain_ptr node = make_item_actor(system, *object);
    if (link) {
        node = node->push(system.interface->hide({object->unit_id}, false, false, link));
        node = node->push(system.interface->link_to_actor(object->unit_id, link));
    }
    return {object, node};
}

const std::vector<std::int32_t>& blocking_unit_cells(system_t& system)
{
    if (!system.blocking_cells_cache) {
        std::vector<std::int32_t> cells;
        for (const auto& [serial, object] : system.units)
            if (const auto* unit = dynamic_cast<const unit::unit_t*>(object.get()); unit && unit->race->is_inert())
                if (const stratum::grid_no cell = stratum::to_grid_no({unit->area.x0, unit->area.y0});
                    cell != stratum::no_cell)
                    cells.push_back(cell);
        system.blocking_cells_cache = std::make_unique<std::vector<std::int32_t>>(sorted(std::move(cells)));
    }
    return *system.blocking_cells_cache;
}

const std::vector<std::int32_t>& marked_object_cells(system_t& system)
{
    if (!system.marked_cells_cache) {
        std::vector<std::int32_t> cells;
        for (const lower_map_t::entry_t& entry : system.lowers.entries)
            if (entry.lower->race->id == marked_object_id)
                if (const stratum::grid_no cell = stratum::to_grid_no({entry.lower->x, entry.lower->z});
                    cell != stratum::no_cell)
                    cells.push_back(cell);
        system.marked_cells_cache = std::make_unique<std::vector<std::int32_t>>(sorted(std::move(cells)));
    }
    return *system.marked_cells_cache;
}

bool box_has_marked_object(system_t& system, const stratum::cell_box& box)
{
    const std::vector<std::int32_t>& cells = marked_object_cells(system);
    if (box.is_single())
        return std::binary_search(cells.begin(), cells.end(), stratum::to_grid_no({box.x0, box.y0}));
    for (std::int64_t y = box.y0; y < box.y1; ++y)
        for (std::int64_t x = box.x0; x < box.x1; ++x) {
            const stratum::grid_no cell = stratum::to_grid_no({std::int32_t(x), std::int32_t(y)});
            if (cell == stratum::no_cell)
                continue;
            const auto found = std::lower_bound(cells.begin(), cells.end(), cell);
            if (found != cells.end() && *found == cell)
                return true;
        }
    return false;
}

warp_mark_t find_warp_mark(system_t& system, warp_mark_t start)
{
    warp_mark_t result = std::move(start);
    for (const lower_map_t::entry_t& entry : system.lowers.entries) {
        const auto trap = std::dynamic_pointer_cast<unit::ltrap_t>(entry.lower);
        if (!trap || trap->race->sub_kind != warp_sub_kind)
            continue;
        const std::int32_t marker = trap->trap_no;
        if (std::find(std::begin(final_marks), std::end(final_marks), marker) != std::end(final_marks))
            return {trap, warp_mode, marker, result.value, result.flag};
        const bool takes = marker == warp_mark_middle || (marker == warp_mark_low && result.marker != warp_mark_middle);
        if (takes) {
            result.trap = trap;
            result.mode = warp_mode;
            result.marker = marker;
        }
    }
    return result;
}

std::shared_ptr<unit::ltrap_t> find_anchor_object(system_t& system)
{
    return first_warp_mark(system).trap;
}

} // namespace orvane::battle
