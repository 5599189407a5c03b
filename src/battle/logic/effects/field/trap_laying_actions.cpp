#include "battle/logic/effects/field/trap_laying_actions.h"

#include "battle/logic/commands/controllers.h"
#include "battle/logic/commands/rule_vocabulary.h"
#include "battle/logic/orders/effect_lines.h"
#include "battle/logic/orders/suborder_appenders.h"
#include "battle/logic/steps/floor_cells.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/population/spawning.h"
#include "battle/system/world/system.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/player_unit.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"
#include "data/tables/row_read.h"
#include "foundation/log/logstream.h"
#include "foundation/runtime/numeric.h"
#include "foundation/runtime/random.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace orvane::battle::logic {

namespace {

constexpr std::int32_t rings = 4;
constexpr std::size_t message_offset = 0x22;
constexpr std::size_t counts_offset = 0x24;
constexpr std::size_t chances_offset = 0x34;

using trap_kinds_t = std::vector<weighted_entry_t<const info::unitinf_t*>>;

// The configured kinds up to the first id of 0; an id without a row is named once and left out.
trap_kinds_t configured_trap_kinds()
{
    trap_kinds_t kinds;
    for (std::int32_t k = 0;; ++k) {
        const std::int32_t id = config::trap_kind_id(k).read();
        if (id == 0)
            return kinds;
        if (const info::unitinf_t* row = info::find_unitinf(id))
            kinds.push_back({config::trap_kind_weight(k).read(), row});
        else
            logstream::instance() << "battle\\btLogic: error: trap kind " << k << " names unit " << id
                                  << ", which has no row; it is not laid" << log_endl;
    }
}

// The ring of the cell: the first ring from its own distance out that has a count; -1 for none.
std::int32_t ring_of(const stratum::cell_box& box, stratum::cell_pos cell, const std::array<std::int32_t, rings>& counts)
{
    for (std::int32_t ring = 0; ring < rings; ++ring)
        if (counts[std::size_t(ring)] > 0 && cell.x >= box.x0 - 1 - ring && cell.x < box.x1 + 1 + ring &&
            cell.y >= box.y0 - 1 - ring && cell.y < box.y1 + 1 + ring)
            return ring;
    return -1;
}

constexpr std::size_t ignited_share_offset = 0x34;
constexpr std::size_t table_state_share_offset = 0x38;
constexpr std::uint8_t no_table_state_traps = 0x01; // floor row flags
constexpr double default_area_ratio = 0.25;

// A batch size from a rounded share; one that is no number or not above 0 makes none.
std::size_t batch_size(double rounded)
{
    return rounded > 0.0 ? std::size_t(std::min(rounded, 2147483647.0)) : 0;
}

// The floor-wide batches draw from a copy of the battle's bomb generator, which moves on by one
// step per use.
battle_generator_t take_floor_stream(system_t& system)
{
    battle_generator_t copy = system.rng_bomb;
    system.rng_bomb.discard(1);
    return copy;
}

// Lays the trap at the cell taken from the back of the list.
void lay_last(system_t& system, std::vector<stratum::grid_no>& cells, const info::unitinf_t* row, std::int32_t ignite,
              const command_chain_ptr& token)
{
    const stratum::cell_pos cell = stratum::from_grid_no(cells.back());
    cells.pop_back();
    spawn_floor_object(system, row, cell, 0, ignite, token, true);
}

// Lays traps through `lay`, which ties the new traps' actors to the token it is handed; the
// order's discard keeps the token, so that the actors wait for the order. A message (set and not
// 0) names the unit that laid them.
template <typename Lay>
void log_trap_added(act::action_t& order, const unit::unit_t& layer, std::int32_t text, Lay&& lay)
{
    auto token = std::make_shared<command_chain_t>();
    lay(token);
    push_discard_object<4>(order, std::move(token));
    if (is_set(text) && text != 0)
        push_show_log<5>(order, name_line(text, layer));
}

} // namespace

room_cells_t free_room_cells(system_t& system, battle_generator_t& random)
{
    room_cells_t result;
    const floor_cells_t cells(system);
    stratum::grid_no player_cell = -1;
    if (const auto player = get_player_unit(system))
        if (player->area.x0 >= 0 && player->area.y0 >= 0 && std::uint32_t(player->area.x0) < stratum::grid_width &&
            std::uint32_t(player->area.y0) < stratum::grid_height)
            player_cell = stratum::to_grid_no({player->area.x0, player->area.y0});
    for (const stratum::cell_box& room : cells.view().room_boxes)
        for (std::int32_t y = room.y0; y < room.y1; ++y)
            for (std::int32_t x = room.x0; x < room.x1; ++x) {
                if (!cells.open({x, y}))
                    continue;
                ++result.floor_cells;
                const stratum::grid_no index = stratum::to_grid_no({x, y});
                if (index != player_cell && system.lowers.objects_at(index).empty())
                    result.free.push_back(index);
            }
    shuffle_forward(random, std::span(result.free));
    return result;
}

bool add_trap_t::global_before_compute(unit_states_t& /*targets*/)
{
    auto* npc = dynamic_cast<unit::npc_unit_t*>(actor->unit.get());
    if (!npc)
        return true;
    Xorshift::xorshift_t<64> random = npc->ai().random_2;
    std::array<std::int32_t, rings> counts{};
    std::array<float, rings> chances{};
    for (std::size_t ring = 0; ring < rings; ++ring) {
        counts[ring] = std::max<std::int32_t>(0, std::int8_t(rd_u8(row, counts_offset + ring)));
        chances[ring] = rd_f32(row, chances_offset + 4 * ring);
    }

    const stratum::cell_box box = npc->area;
    const floor_cells_t cells(*system);
    std::array<std::vector<stratum::cell_pos>, rings> candidates;
    for (std::int32_t y = box.y0 - rings; y < box.y1 + rings; ++y)
        for (std::int32_t x = box.x0 - rings; x < box.x1 + rings; ++x) {
            const stratum::cell_pos cell{x, y};
            if (x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1)
                continue;
            const std::int32_t ring = ring_of(box, cell, counts);
            if (ring >= 0 && cells.open(cell) && system->lowers.objects_at(stratum::to_grid_no(cell)).empty())
                candidates[std::size_t(ring)].push_back(cell);
        }
    for (std::size_t ring = 0; ring < rings; ++ring) {
        auto& list = candidates[ring];
        if (list.empty())
            continue;
        // A chance that is no number keeps no cell.
        if (!(chances[ring] >= 1.0f))
            std::erase_if(list, [&](const stratum::cell_pos&) { return !random_chance(random, chances[ring]); });
        if (std::size_t(counts[ring]) < list.size()) {
            shuffle_forward(random, std::span(list));
            list.resize(std::size_t(counts[ring]));
        }
    }

    const trap_kinds_t kinds = configured_trap_kinds();
    if (kinds.empty())
        return true;
    double total = 0.0;
    for (const auto& kind : kinds)
        total += kind.weight;
    log_trap_added(*order, *npc, rd_i16(row, message_offset), [&](const command_chain_ptr& token) {
        for (const auto& list : candidates)
            for (const stratum::cell_pos cell : list)
                spawn_floor_object(*system, random_weighted_index(random, std::span(kinds), total), cell, 0, 0,
                                   token, false);
    });
    return true;
}

bool add_trap_fr_t::global_before_compute(unit_states_t& /*targets*/)
{
    auto* npc = dynamic_cast<unit::npc_unit_t*>(actor->unit.get());
    const info::unitinf_t* trap = npc ? info::find_unitinf(row->param) : nullptr;
    if (!trap)
        return true;
    battle_generator_t random = take_floor_stream(*system);
    room_cells_t cells = free_room_cells(*system, random);
    const bool table_state_refused = system->floor_info && system->floor_info->floor_row &&
                                     (system->floor_info->floor_row->floor_flags & no_table_state_traps);
    const float table_state_share = table_state_refused ? 0.0f : rd_f32(row, table_state_share_offset);
    const float ignited_share = rd_f32(row, ignited_share_offset);
    const float count = float(cells.floor_cells);
    log_trap_added(*order, *npc, row->values[0], [&](const command_chain_ptr& token) {
        for (std::size_t n = batch_size(round_half_even(count * table_state_share)); n > 0 && !cells.free.empty(); --n)
            lay_last(*system, cells.free, trap, 0, token);
        for (std::size_t n = batch_size(round_half_even(count * ignited_share)); n > 0 && !cells.free.empty(); --n)
            lay_last(*system, cells.free, trap, 1, token);
    });
    return true;
}

bool add_trap_ex_t::global_before_compute(unit_states_t& /*targets*/)
{
    auto* npc = dynamic_cast<unit::npc_unit_t*>(actor->unit.get());
    if (unit::is_player(*actor->unit) || !npc)
        return false;
    const std::uint32_t use = npc->ai().add_trap_count++;
    const ovd::value_t& node = data::param_node(std::int32_t(std::uint32_t(row->id) & data::param_id_mask));
    trap_kinds_t kinds;
    double total = 0.0;
    for (const data::deliverable_t& entry : data::deliverable_weights(node, use).entries)
        if (const info::unitinf_t* kind = info::find_unitinf(entry.unit_id)) {
            kinds.push_back({entry.weight, kind});
            total += entry.weight;
        }
    if (kinds.empty())
        return false;
    battle_generator_t random = take_floor_stream(*system);
    const double ratio = data::param_real(node, "area-ratio", default_area_ratio);
    std::vector<stratum::grid_no> cells = free_room_cells(*system, random).free;
    const std::size_t share = batch_size(round_half_even(double(cells.size()) * ratio));
    if (share <= cells.size())
        cells.resize(share);
    if (cells.empty())
        return false;
    log_trap_added(*order, *npc, 0, [&](const command_chain_ptr& token) {
        while (!cells.empty())
            lay_last(*system, cells,
                     random_weighted_index(random, std::span<const weighted_entry_t<const info::unitinf_t*>>(kinds),
                                           total),
                     0, token);
    });
    return true;
}

} // namespace orvane::battle::logic
