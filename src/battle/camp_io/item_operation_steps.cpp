// The steps the camp's item operations share: the equipment bonus line, the end of an
// equipment change and the HP gauge.
#include "battle/camp_io/floor_io.h"

#include "battle/control/main.h"
#include "battle/system/system.h"
#include "battle/turn/marker_refresh.h"
#include "battle/unit/player_unit.h"

namespace orvane::battle {

std::int32_t io_t::equip_bonus_message()
{
    // The equipment passives that name a bonus line are not read yet: no line.
    return 0;
}

camp::result_id io_t::finish_item_operation(const command_chain_ptr& /*node*/, std::int32_t /*mode*/,
                                            const input_t& input, std::int32_t /*item_id*/)
{
    const auto unit = player();
    if (!unit)
        return camp::turn_started;
    order_list_t orders;
    main_->drive_still_turn(orders, *unit, unit->check_pc_mark(), input, -1);
    return camp::turn_started;
}

void io_t::refresh_hp_gauge()
{
    if (!floor_live())
        return;
    if (const auto unit = player())
        act::update_markers(*unit);
    const camp::hp_t hp = get_hp();
    presentation_t& ui = *system_->interface;
    ui.container()->push(ui.set_pc_hp(hp.current, hp.maximum));
}

} // namespace orvane::battle
