// Putting equipment on and taking it off from the camp over the floor: putting on ends with the
// player's still turn, taking off with a line.
#include "battle/camp_io/floor_io.h"

#include "battle/act/playback/log.h"
#include "battle/logic/commands/inventory_slots.h"
#include "battle/camp_io/item_lines.h"
#include "battle/system/world/system.h"
#include "battle/text/text_message.h"

namespace orvane::battle {

namespace {

constexpr std::int32_t put_on_text = 156;
constexpr std::int32_t taken_off_text = 157;

} // namespace

camp::result_id io_t::equip_item(std::int32_t index, const input_t& input)
{
    if (!floor_live())
        return data::io_t::equip_item(index, input);
    if (!inventory_slot_at(index))
        return camp::refused;
    const std::int32_t before = equip_bonus_message();
    const std::int32_t mode = data::make_equip_callback(*this, index);
    return finish_equipping(*inventory_slot_at(index), before, mode, input);
}

camp::result_id io_t::finish_equipping(const data::item_t& slot, std::int32_t bonus_before, std::int32_t mode,
                                       const input_t& input)
{
    presentation_t& ui = *system_->interface;
    const command_chain_ptr chain = ui.container()->push(ui.log_ex(act::log_sequence, item_line(put_on_text, {&slot}), {}));
    const std::int32_t after = equip_bonus_message();
    if (after != 0 && after != bonus_before)
        chain->push(ui.log_ex(act::log_sequence, narrow_text(get_bt_text_plain(after)), {}));
    return finish_item_operation(chain, mode, input, slot.id);
}

camp::result_id io_t::unequip_item(std::int32_t index)
{
    if (!floor_live())
        return data::io_t::unequip_item(index);
    const data::item_t* held = inventory_slot_at(index);
    if (!held)
        return camp::refused;
    if (held->is_worn())
        changed_inventory().unequip(changed_inventory().slots[std::size_t(index)]);
    refresh_hp_gauge();
    presentation_t& ui = *system_->interface;
    ui.container()->push(ui.log_ex(act::log_sequence, item_line(taken_off_text, {inventory_slot_at(index)}), {}));
    return camp::done_without_turn;
}

} // namespace orvane::battle
