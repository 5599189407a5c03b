#include "battle/control/floor_item_pick_up.h"

#include "battle/system/world/system.h"
#include "battle/turn/moves/floor_item_taking.h"
#include "battle/unit/lower.h"
#include "core/ports.h"

namespace orvane::battle {

namespace {

constexpr std::int32_t picked_up_text = 15;
constexpr char pick_up_sound[] = "sb050";

} // namespace

follow_up_result_t pick_up_floor_item(unit::litem_t& item, unit::unit_t& player, lowers_lines_t& messages)
{
    follow_up_result_t result;
    result.value = take_into_inventory(item, player);
    if (result.value < 0)
        return result;
    system_t& system = *item.system;
    presentation_t& ui = *system.interface;
    const command_chain_ptr container = ui.container();
    container->push(ui.remove_actor(item.unit_id))->push(ui.callback([] {
        core::shell_port().play_sound(pick_up_sound);
    }));
    system.lowers.erase_by_serial(item.unit_id);
    messages = object_lines(picked_up_text, item, false);
    result.chain = container;
    return result;
}

} // namespace orvane::battle
