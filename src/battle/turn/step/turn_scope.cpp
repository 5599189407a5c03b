#include "battle/turn/step/turn_scope.h"

#include "battle/act/playback/order.h"
#include "battle/logic/commands/controllers.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"

namespace orvane::battle {

void clear_player_command(system_t& system)
{
    if (const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system)) {
        logic::pc_t& controller = player->pc();
        controller.command_id = 0;
        controller.command_row = nullptr;
    }
}

turn_scope_t::turn_scope_t(system_t& system, order_list_t& orders) : system(&system), orders(&orders)
{
    const std::size_t wanted = system.units.size() * 120 / 100;
    if (orders.capacity() < wanted)
        orders.reserve(wanted);
    clear_player_command(system);
}

void turn_scope_t::close()
{
    if (count_player_turn)
        ++system->pc_turns;
    if (count_enemy_turn) {
        ++system->en_turns;
        clear_player_command(*system);
    }
    orders->push_back(std::make_shared<act::turnend_t>(count_player_turn, count_enemy_turn));
}

} // namespace orvane::battle
