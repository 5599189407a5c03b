#include "battle/camp_io/preview_ranges.h"

#include "battle/logic/effects/companions/formation_action.h"
#include "battle/logic/ranges/skill_targets.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"

#include <algorithm>
#include <utility>
#include "foundation/types/installed_part.h"

namespace orvane::battle {

namespace {

port_slot<preview_range_port_t>& preview_range_slot()
{
    static port_slot<preview_range_port_t> slot;
    return slot;
}

preview_range_t from_rules(logic::range_targets_t targets)
{
    return {std::move(targets.hits), std::move(targets.reach), false};
}

} // namespace

preview_range_t preview_range_port_t::compute(const logic::range_use_t& use)
{
    return from_rules(logic::compute_range_targets(use));
}

preview_range_t preview_range_port_t::in_sight(const info::skillinf_t& row, unit::unit_t& user, std::int32_t direction)
{
    return from_rules(logic::in_sight(row, user, direction));
}

logic::cell_list_t preview_range_port_t::valet_placement_cells(const info::skillinf_t& row, unit::unit_t& user)
{
    logic::cell_list_t cells;
    if (!user.system)
        return cells;
    const auto placements = logic::plan_formation(*user.system, row, user, false);
    if (!placements)
        return cells;
    for (const auto& [id, place] : *placements) {
        const auto found = user.system->units.find(std::uint32_t(id));
        const auto* unit =
            found != user.system->units.end() ? dynamic_cast<const unit::unit_t*>(found->second.get()) : nullptr;
        const std::int32_t size = unit ? unit->size : 1;
        for (std::int32_t y = place.y0; y < place.y0 + size; ++y)
            for (std::int32_t x = place.x0; x < place.x0 + size; ++x)
                cells.push_back({x, y});
    }
    std::ranges::sort(cells, [](stratum::cell_pos a, stratum::cell_pos b) {
        return std::pair{a.y, a.x} < std::pair{b.y, b.x};
    });
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    return cells;
}

preview_range_port_t& preview_range_port()
{
    return preview_range_slot().get();
}

void install_preview_range_port(preview_range_port_t* port)
{
    preview_range_slot().install(port);
}

} // namespace orvane::battle
