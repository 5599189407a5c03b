#include "battle/control/developer_floor_commands.h"

#include "battle/act/playback/play_context.h"
#include "battle/control/control_port.h"
#include "battle/control/pointer.h"
#include "battle/presentation/presentation.h"
#include "battle/stratum/stratum.h"
#include "battle/system/floors/floor_items.h"
#include "battle/system/population/initial_items.h"
#include "battle/system/population/initial_traps.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/turn/upkeep/removal_orders.h"
#include "battle/unit/player_unit.h"
#include "data/items/item_slot.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"
#include "foundation/log/logstream.h"

#include <span>

namespace orvane::battle {

namespace {

constexpr std::int32_t sweetfruit_row = 0x06000004;

void refresh_floor_display(system_t& system)
{
    presentation_t& ui = *system.interface;
    ui.container()->push(ui.refresh_floor_display());
}

stratum::cell_pos cell_of(stratum::grid_no cell, std::uint32_t width, std::uint32_t cell_count)
{
    if (cell < 0 || std::uint32_t(cell) >= cell_count || width == 0)
        return stratum::unset_cell_pos;
    return {std::int32_t(std::uint32_t(cell) % width), std::int32_t(std::uint32_t(cell) / width)};
}

} // namespace

bool drop_sweetfruit(system_t& system)
{
    const auto player = get_player_unit(system);
    const info::unitinf_t* row = player ? info::find_unitinf(sweetfruit_row) : nullptr;
    if (!row)
        return false;
    const dropped_item_t dropped =
        drop_item(system, {player->area.x0, player->area.y0}, drop_by_command, data::item_t(row), {});
    if (!dropped.item)
        return false;
    refresh_floor_display(system);
    return true;
}

void place_initial_items_again(system_t& system)
{
    add_initial_items(system, true);
    refresh_floor_display(system);
}

void place_initial_traps_again(system_t& system)
{
    add_initial_traps_from_floor(system, true, false);
    refresh_floor_display(system);
}

void log_route_to_player(system_t& system, const pointer_t& pointer)
{
    const auto player = get_player_unit(system);
    const stratum::stratum_t* floor = system.stratum_holder->floor();
    if (!player || !floor)
        return;
    const std::vector<stratum::grid_no> route =
        floor->find_route(stratum::to_grid_no(pointer.cell), stratum::to_grid_no({player->area.x0, player->area.y0}),
                          std::span<const stratum::grid_no>{});
    logstream& log = logstream::instance();
    for (const stratum::grid_no cell : route) {
        const stratum::cell_pos at = cell_of(cell, floor->width, floor->cell_count);
        log << '(' << at.x << ',' << at.y << "), ";
    }
    log << log_endl;
}

win_outcome win_floor(system_t& system)
{
    if (const data::latest_result_t exits = control_port().exit_result(system); exits.kind != -1) {
        data::latest_result_t& result = data::change_latest_result();
        result.kind = exits.kind;
        result.value = exits.value;
        result.word = (result.word & ~0xFFu) | (exits.word & 0xFFu);
    }
    if (data::unpack_latest_result().kind != -1)
        return win_outcome::result_set;
    const order_list_t orders = build_massacre(system);
    if (orders.empty())
        return win_outcome::refused;
    act::play_orders(system.interface.get(), orders);
    return win_outcome::massacre;
}

} // namespace orvane::battle
