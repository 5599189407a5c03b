#include "camp/menus/items/target_pickers.h"

#include "battle/text/bt_text.h"
#include "camp/menus/items/extra_picker.h"
#include "camp/menus/skills/skill_pickers.h"
#include "camp/menus/items/transfer_picker.h"
#include "core/ports.h"
#include "data/record/game_variables.h"
#include "data/record/record_caches.h"

#include <algorithm>

namespace orvane::camp {

namespace {

constexpr std::int32_t picker_name_group = 1;
constexpr float picker_child_shift = 68.0f;
constexpr std::int32_t appraise_use_kind = 1;
constexpr std::int32_t extra_use_kind = 3, extra_level_use_kind = 4;
constexpr std::int32_t transfer_use_kind = 6;
constexpr std::int32_t first_food_kind = 6, last_food_kind = 10;

picker_source_fields_t source_fields(const picker_source_t& opened_for)
{
    picker_source_fields_t fields;
    if (opened_for.at_hand) {
        fields.at_hand_item = opened_for.item;
    } else if (opened_for.item) {
        fields.source_id = opened_for.item->id;
        fields.source_hint = std::max(opened_for.inventory_index, 0);
    }
    return fields;
}

} // namespace

bool picker_target_in_inventory(std::int32_t index)
{
    return index >= 0 && std::size_t(index) < data::item_list_t::unpack(data::item_list_id::inventory).slots.size();
}

std::optional<std::int32_t> find_source(const picker_source_fields_t& source)
{
    if (source.at_hand_item)
        return -1;
    if (source.source_id == 0)
        return std::nullopt;
    const std::vector<data::item_t>& slots = data::item_list_t::unpack(data::item_list_id::inventory).slots;
    for (std::size_t i = std::size_t(std::max(source.source_hint, 0)); i < slots.size(); ++i)
        if (slots[i].id == source.source_id)
            return std::int32_t(i);
    for (std::size_t i = 0; i < slots.size(); ++i)
        if (slots[i].id == source.source_id)
            return std::int32_t(i);
    return std::nullopt;
}

item_picker_plugin_t::item_picker_plugin_t(system_t& system, const picker_source_t& opened_for)
    : belongings_plugin_t(system),
      source(source_fields(opened_for)),
      at_hand(opened_for.at_hand)
{
}

string_t item_picker_plugin_t::title()
{
    const std::int32_t id = source.at_hand_item ? source.at_hand_item->id : source.source_id;
    return battle::get_bt_text(picker_name_group, id);
}

float item_picker_plugin_t::sub_menu_x(float left, float width, float offset)
{
    return at_hand ? left + width + offset : left + picker_child_shift;
}

result_id item_picker_row_t::choose(itemlike_menu_t& /*menu*/, menu2::CMenu2Item* /*item*/,
                                    const inputter::state_t& input, bool /*alternative*/) const
{
    result_id result = refused;
    if (picker_target_in_inventory(slot_index))
        if (const std::optional<std::int32_t> source_index = find_source(source))
            result = act(*source_index, input);
    core::shell_port().play_sound(result == refused ? "se003" : "se001");
    return result;
}

result_id item_picker_row_t::use_source(std::int32_t source_index, const inputter::state_t& input,
                                        const data::item_t* before, const data::item_t* after) const
{
    if (source.at_hand_item)
        return system->io_ptr->use_underfoot_item(*source.at_hand_item, input, before, after);
    return system->io_ptr->use_inventory_item(source_index, input, before, after);
}

result_id item_picker_row_t::use_source_or_undo(const items_before_action_t& undo, std::int32_t source_index,
                                                const inputter::state_t& input, const data::item_t* before,
                                                const data::item_t* after) const
{
    const result_id result = use_source(source_index, input, before, after);
    if (result == refused)
        undo.restore();
    return result;
}

items_before_action_t::items_before_action_t()
    : inventory_(data::item_list_t::unpack(data::item_list_id::inventory)),
      storage_(data::item_list_t::unpack(data::item_list_id::storage)),
      variable_23_(data::get_variable(modifier_generator_variable))
{
}

void items_before_action_t::restore() const
{
    data::item_list_t::change(data::item_list_id::inventory) = inventory_;
    data::item_list_t::change(data::item_list_id::storage) = storage_;
    if (data::get_variable(modifier_generator_variable) != variable_23_)
        data::set_variable(modifier_generator_variable, variable_23_);
    data::invalidate_player_caches();
}

result_id appraise_menu_t::data_t::act(std::int32_t source_index, const inputter::state_t& input) const
{
    data::item_t& target = data::item_list_t::change(data::item_list_id::inventory).slots[std::size_t(slot_index)];
    system->io_ptr->mark_item_known(&target);
    const data::item_t appraised = target;
    return use_source(source_index, input, nullptr, &appraised);
}

food2sweets_menu_t::plugin_t::plugin_t(system_t& system, std::uint32_t skill_id, const info::skillinf_t* skill)
    : item_picker_plugin_t(system, picker_source_t{}), source_skill(skill)
{
    source.source_id = std::int32_t(skill_id);
}

bool food2sweets_menu_t::data_t::selectable() const
{
    const std::int32_t kind = slot.kind();
    return slot.row && kind >= first_food_kind && kind <= last_food_kind && slot.row->is_21000060();
}

result_id food2sweets_menu_t::data_t::choose(itemlike_menu_t& /*menu*/, menu2::CMenu2Item* /*item*/,
                                             const inputter::state_t& input, bool /*alternative*/) const
{
    result_id result = refused;
    if (source_skill && picker_target_in_inventory(slot_index))
        result = system->io_ptr->use_item_at(source_skill, slot_index, input);
    core::shell_port().play_sound(result == refused ? "se003" : "se001");
    return result;
}

void install_item_pickers()
{
    item_picker_maker() = [](system_t& system, std::int32_t use_kind,
                             const picker_source_t& opened_for) -> std::unique_ptr<itemlike_plugin_t> {
        if (use_kind == appraise_use_kind)
            return std::make_unique<appraise_menu_t::plugin_t>(system, opened_for);
        if (use_kind == extra_use_kind || use_kind == extra_level_use_kind)
            return std::make_unique<extra_menu_t::plugin_t>(system, opened_for);
        if (use_kind == transfer_use_kind)
            return std::make_unique<transfer_menu_t::plugin_t>(system, opened_for);
        return nullptr;
    };
    sweets_picker_maker() = [](system_t& system, std::uint32_t skill_id, const info::skillinf_t* skill) {
        return std::make_unique<food2sweets_menu_t::plugin_t>(system, skill_id, skill);
    };
}

} // namespace orvane::camp
