#include "battle/system/party/player_lookup.h"

#include "battle/logic/rules/round_start.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"

namespace orvane::battle {

std::shared_ptr<unit::player_unit_t> get_player_unit(system_t& system)
{
    if (std::shared_ptr<unit::player_unit_t> cached = system.player_cache.lock())
        return cached;
    std::shared_ptr<unit::player_unit_t> found;
    for (const auto& [serial, object] : system.units) {
        const auto* unit = dynamic_cast<const unit::unit_t*>(object.get());
        if (unit && (unit->side_flags & unit::side_player)) {
            found = std::dynamic_pointer_cast<unit::player_unit_t>(object);
            break;
        }
    }
    system.player_cache = found;
    return found;
}

std::uint32_t player_serial(system_t& system)
{
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system);
    return player ? std::uint32_t(player->unit_id) : 0;
}

void system_t::begin_player_round()
{
    logic::begin_round(get_player_unit(*this).get());
}

} // namespace orvane::battle
