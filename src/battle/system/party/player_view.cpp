#include "battle/system/party/player_view.h"

#include "battle/logic/commands/controllers.h"
#include "battle/logic/orders/sight_batch.h"
#include "battle/logic/ranges/sight_updates.h"
#include "battle/logic/steps/floor_cells.h"
#include "battle/system/population/actors.h"
#include "battle/system/party/player_lookup.h"
#include "battle/system/world/system.h"
#include "battle/unit/player_unit.h"

#include <memory>
#include <utility>
#include <vector>

namespace orvane::battle {

void refresh_player_view(system_t& system, command_chain_ptr node, std::int32_t mode)
{
    if (mode != setup_new || !node)
        return;
    const std::shared_ptr<unit::player_unit_t> player = get_player_unit(system);
    if (!player)
        return;
    logic::pc_t& pc = player->pc();
    logic::sight_recorder_t seen = logic::player_sight_recorder();
    const unit::sight_t sight = player->sight_radius();
    const std::int32_t room = logic::unit_room(*player);
    if (!sight.unlimited && room != -1)
        logic::update_sight(seen, system, *player, sight.radius, pc.one_shot_ids, room);
    else
        logic::update_sight_all(seen, system, *player, sight.radius);

    presentation_t& shown = *system.interface;
    // A hidden object keeps its own hide handle: its actor stays hidden, at once, while the
    // handle lives, and shows again when the handle is given back.
    for (const logic::sight_recorder_t::hidden_t& hidden : seen.hidden)
        node = node->push(shown.hide(hidden.id, fade_request_t{hidden.handle, true, false, -1}));
    // The handles of the objects shown again go together, when the command runs.
    if (!seen.shown.empty())
        node = node->push(shown.release(
            std::make_shared<std::vector<std::shared_ptr<void>>>(std::move(seen.shown))));
    if (logic::marked_set_changed(pc, seen.seen_ids))
        node->push(shown.marker(std::vector<std::uint32_t>(seen.seen_ids.begin(), seen.seen_ids.end())));
}

} // namespace orvane::battle
