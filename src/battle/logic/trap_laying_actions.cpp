#include "battle/logic/trap_laying_actions.h"

#include "battle/logic/controllers.h"
#include "battle/logic/effect_lines.h"
#include "battle/logic/floor_cells.h"
#include "battle/logic/rule_vocabulary.h"
#include "battle/logic/suborder_appenders.h"
#include "battle/system/spawning.h"
#include "battle/system/system.h"
#include "battle/unit/npc_units.h"
#include "data/lookups.h"
#include "data/row_read.h"
#include "foundation/logstream.h"
#include "foundation/random.h"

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

} // namespace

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
    auto token = std::make_shared<command_chain_t>();
    for (const auto& list : candidates)
        for (const stratum::cell_pos cell : list)
            spawn_floor_object(*system, random_weighted_index(random, std::span(kinds), total), cell, 0, 0, token,
                               false);
    push_discard_object<4>(*order, std::move(token));
    if (const std::int16_t text = rd_i16(row, message_offset); text != 0)
        push_show_log<5>(*order, name_line(text, *npc));
    return true;
}

} // namespace orvane::battle::logic
