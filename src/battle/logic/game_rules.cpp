#include "battle/logic/game_rules.h"

#include "battle/logic/break_roll.h"
#include "battle/logic/cell_searches.h"
#include "battle/logic/damage_stages.h"
#include "battle/logic/free_spots.h"
#include "battle/logic/item_use.h"
#include "battle/logic/resolver_seams.h"
#include "battle/logic/rules_port.h"
#include "battle/stratum/spiral_offsets.h"

namespace orvane::battle::logic {

namespace {

std::optional<stratum::cell_pos> preferred_cell(std::optional<stratum::grid_point> reference)
{
    if (!reference)
        return std::nullopt;
    return stratum::cell_of_point(*reference);
}

class game_rules_t : public rules_port_t {
public:
    bool is_free_spot(stratum::cell_pos position, const placement_request_t& request) override
    {
        return logic::is_free_spot(position, request);
    }
    stratum::cell_pos direction_offset(std::int32_t index, std::int32_t direction) override
    {
        return stratum::direction_offset(index, direction);
    }
    cell_search_t find_adjacent_cell(stratum::cell_pos origin, std::int32_t direction,
                                     const placement_request_t& request, std::int32_t start_index,
                                     std::optional<stratum::grid_point> reference) override
    {
        return logic::find_adjacent_cell(origin, direction, request, start_index, preferred_cell(reference));
    }
    // With a reference point the nearest search, whose first ring goes by king's steps to it.
    cell_search_t find_spiral_cell(stratum::cell_pos origin, std::int32_t direction,
                                   const placement_request_t& request,
                                   std::optional<stratum::grid_point> reference) override
    {
        return find_nearest_adjacent_cell(origin, direction, request, preferred_cell(reference));
    }
    std::optional<double> attack_damage(unit::object_t& attacker, unit::unit_t& target,
                                        const info::skillinf_t& row) override
    {
        return compute_attack(attacker, target, row);
    }
};

} // namespace

void install_game_rules()
{
    static game_rules_t rules;
    install_rules_port(&rules);
    resolver_seams().item_use_hook = item_use_hook;
    resolver_seams().break_count = break_count;
}

} // namespace orvane::battle::logic
