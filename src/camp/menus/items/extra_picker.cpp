#include "camp/menus/items/extra_picker.h"

#include "data/items/item_appends.h"
#include "data/record/game_variables.h"
#include "data/record/record_caches.h"
#include "data/tables/lookups.h"

#include <algorithm>

namespace orvane::camp {

namespace {

constexpr std::int32_t level_raise_effect = 14;
constexpr std::int32_t modifiers_effect = 15;
constexpr std::int32_t modifiers_target_kind = 7;

std::int32_t effect_amount(const info::skillinf_t& effect)
{
    return level_raise_of(effect).amount;
}

// A trial of the generator on a copy of the slot; whatever it did to its variable is undone.
bool modifiers_would_take(const data::item_t& slot, std::int32_t amount)
{
    const std::int32_t kept = data::get_variable(modifier_generator_variable);
    data::item_t trial = slot;
    const bool taken = data::make_item_appends(trial, amount);
    if (data::get_variable(modifier_generator_variable) != kept)
        data::set_variable(modifier_generator_variable, kept);
    return taken;
}

} // namespace

extra_menu_t::data_t::data_t(system_t& system, const data::item_t& slot, std::int32_t index,
                             const picker_source_fields_t& source)
    : item_picker_row_t(system, slot, index, source),
      effect(info::find_skillinf_by_key(source.at_hand_item ? source.at_hand_item->id : source.source_id))
{
}

bool extra_menu_t::data_t::selectable() const
{
    if (!effect || !picker_target_in_inventory(slot_index) || slot.id == 0 || !slot.is_identified())
        return false;
    if (effect->effect_kind == level_raise_effect) {
        const level_raise_t raise = level_raise_of(*effect);
        return slot.kind() == raise.target_kind &&
               system->io_ptr->can_adjust_plus(data::item_list_id::inventory, slot_index, raise.amount);
    }
    if (effect->effect_kind == modifiers_effect)
        return slot.kind() == modifiers_target_kind && modifiers_would_take(slot, effect_amount(*effect));
    return false;
}

void extra_menu_t::data_t::detail_mode(int& mode) const
{
    if (!effect || effect->effect_kind != level_raise_effect || !slot.is_equipment() || !slot.is_identified())
        return;
    mode = compared_focus_mode;
    if (!selectable())
        return;
    const std::int32_t cap = level_cap();
    const std::int32_t gain = std::clamp(slot.level + effect_amount(*effect), -cap, cap) - slot.level;
    if (gain >= 1)
        mode = -gain;
}

result_id extra_menu_t::data_t::act(std::int32_t source_index, const inputter::state_t& input) const
{
    if (!effect || !live_slot())
        return refused;
    const items_before_action_t undo;
    const data::item_t before = slot;
    bool changed = false;
    if (effect->effect_kind == level_raise_effect)
        changed = system->io_ptr->adjust_plus(data::item_list_id::inventory, slot_index, effect_amount(*effect)).count > 0;
    else if (effect->effect_kind == modifiers_effect)
        changed = data::make_item_appends(
            data::item_list_t::change(data::item_list_id::inventory).slots[std::size_t(slot_index)],
            effect_amount(*effect));
    if (!changed)
        return refused;
    data::invalidate_player_caches();
    const data::item_t after = data::item_list_t::unpack(data::item_list_id::inventory).slots[std::size_t(slot_index)];
    return use_source_or_undo(undo, source_index, input, &before, &after);
}

} // namespace orvane::camp
