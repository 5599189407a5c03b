#include "battle/turn/moves/marker_refresh.h"

#include "battle/act/playback/play_context.h"
#include "battle/logic/commands/controllers.h"
#include "battle/logic/orders/order_makers.h"
#include "battle/stratum/grid.h"
#include "battle/system/world/system.h"
#include "battle/turn/moves/on_object_state.h"
#include "battle/turn/moves/player_steps.h"
#include "battle/turn/moves/sight_orders.h"
#include "battle/unit/party_caches.h"
#include "battle/unit/unit.h"
#include "data/record/run_records.h"

namespace orvane::battle::act {

namespace {

constexpr std::size_t party_mark_word = 1; // the party's source word among the floor's four

} // namespace

order_list_t marker_orders(unit::unit_t& player)
{
    system_t& system = *player.system;
    order_list_t orders;
    logic::notify_on_object_change(player, player.controller(),
                                   [&](bool on) { emit_change_aura(orders, player, on ? 1 : 0, false); });
    const std::int32_t cell = stratum::to_grid_no({player.area.x0, player.area.y0});
    logic::on_player_moved(orders, player, cell, cell, false, true);
    world_state_t& world = system.world;
    const std::uint32_t mask = unit::party_kind16_mask(player);
    if (mask != world.flag_words[party_mark_word]) {
        world.flag_words[party_mark_word] = mask;
        const std::uint32_t before = world.combined;
        world.merge_flag_words();
        if (world.combined != before)
            append_owned_order(orders, logic::make_upd_marker(&player, nullptr, world.combined,
                                                              data::dungeon_record().marker & 1));
    }
    return orders;
}

void update_markers(unit::unit_t& player)
{
    const order_list_t orders = marker_orders(player);
    if (!orders.empty())
        play_orders(player.system->interface.get(), orders);
}

} // namespace orvane::battle::act
