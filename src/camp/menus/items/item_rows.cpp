#include "camp/menus/items/item_rows.h"

#include "battle/text/bt_text.h"
#include "camp/menus/items/item_order.h"
#include "camp/menus/lists/itemlike_menu.h"
#include "camp/viewers/balloon_viewer.h"
#include "data/items/item_prices.h"
#include "data/tables/config_documents.h"
#include "data/tables/lookups.h"
#include "platform/text/cp932.h"
#include "ui/widget/image_rows.h"

#include <algorithm>
#include <cstdio>

namespace orvane::camp {

namespace {

// Members' icons are the image rows of their ids in this family.
constexpr std::uint32_t wearer_image_family = 0x21100000;
constexpr std::uint32_t member_id_mask = 0xFFFFF;
constexpr std::int32_t default_level_cap = 99;
constexpr std::int32_t level_cap_config = 10;

// Skill rows of items: kind 14 raises the level of a worn item of its target kind by its amount.
constexpr std::int32_t skill_kind_level_raise = 14;

// The item-list orders the packed lists offer, in the order the sort menu lists them.
const std::vector<text_id> packed_sort_modes{124, 127, 132, 133, 134, 135, 136, 137, 138, 139,
                                             140, 141, 142, 143, 144, 145, 146, 147, 148};

std::string icon_tag(std::int32_t icon)
{
    char tag[16];
    std::snprintf(tag, sizeof tag, "{%02x}", static_cast<unsigned>(icon) & 0xFFu);
    return tag;
}

bool is_plain_goods(const data::item_t& slot)
{
    return slot.row && !slot.row->is_equipment() && slot.row->kind >= 6 && slot.row->kind <= 11;
}

const info::skillinf_t* own_skill_row(const data::item_t& slot)
{
    return info::find_skillinf_by_key(slot.id);
}

// The worn inventory item of the kind, of the member (none for member 0).
const data::item_t* worn_item_of_kind(std::int32_t member, std::int32_t kind)
{
    if (member == 0)
        return nullptr;
    for (const data::item_t& held : data::item_list_t::unpack(data::item_list_id::inventory).slots)
        if (held.is_equipment() && held.owner() == member && held.kind() == kind)
            return &held;
    return nullptr;
}

data::item_t unworn_at_level(data::item_t slot, std::int32_t level)
{
    slot.owner_or_count = 0;
    slot.level = level;
    return slot;
}

} // namespace

std::int32_t wearer_icon(const data::item_t& slot)
{
    if (!slot.is_equipment() || slot.owner() == 0)
        return 0;
    const std::uint32_t image = (std::uint32_t(slot.owner()) & member_id_mask) | wearer_image_family;
    const imageinf_t* row = image_table().find(image);
    return row ? row->icon() : 0;
}

std::string item_display_name(const data::item_t& slot, const data::name_format_t& format)
{
    if (!slot.row) {
        char id[16];
        std::snprintf(id, sizeof id, "%08X", static_cast<unsigned>(slot.id));
        return id;
    }
    return platform::text::utf16_to_cp932(slot.compose_name(format));
}

std::string item_row_name(const data::item_t& slot, const data::name_format_t& format)
{
    return icon_tag(wearer_icon(slot)) + item_display_name(slot, format);
}

std::string item_count_text(const data::item_t& slot)
{
    if (slot.is_equipment())
        return {};
    const std::int32_t count = slot.count();
    const bool stacks = slot.row && info::stack_limit(*slot.row) >= 2;
    if (count <= 1 && !stacks)
        return {};
    return "x" + std::to_string(count);
}

std::int32_t level_cap()
{
    return data::config_int(level_cap_config, default_level_cap);
}

string_t inventory_title(text_id text)
{
    // Built from the numbers: the text is data and never a format.
    const data::item_list_t& inventory = data::item_list_t::unpack(data::item_list_id::inventory);
    const std::string title = std::string(battle::get_bt_text(0, text).view()) + " " +
                              std::to_string(std::uint32_t(inventory.size())) + "/" +
                              std::to_string(std::uint32_t(inventory.limit));
    return string_t(title.c_str());
}

void hold(system_t& system, itemlike_data_t::holders_t& holders, handle_t handle)
{
    collect_menu_holders(system, holders, {std::const_pointer_cast<void>(std::move(handle)), false});
}

void show_level_raise_preview(system_t& system, const data::item_t& slot, itemlike_data_t::holders_t& holders)
{
    if (!system.status_viewer || !is_plain_goods(slot) || !slot.is_identified())
        return;
    const info::skillinf_t* skill = own_skill_row(slot);
    if (!skill || skill->effect_kind != skill_kind_level_raise)
        return;
    const level_raise_t raise = level_raise_of(*skill);
    if (raise.target_kind != 7 && raise.target_kind != 8)
        return;
    const data::item_t* worn = worn_item_of_kind(system.io_ptr->current_member(), raise.target_kind);
    if (!worn)
        return;
    const std::int32_t cap = level_cap();
    const std::int32_t raised = std::clamp(worn->level + raise.amount, -cap, cap);
    if (raised == worn->level)
        return;
    holders.push_back(system.status_viewer->show_equipment(unworn_at_level(*worn, raised), true, raised - worn->level));
}

void show_item_action_preview(system_t& system, std::int32_t action_skill, const data::item_t& slot,
                              itemlike_data_t::holders_t& holders)
{
    const info::skillinf_t* action = info::find_skillinf_by_key(action_skill);
    if (!action)
        return;
    const bool own_row = slot.id != 0 && !slot.is_equipment() && slot.is_identified();
    hold(system, holders, system.io_ptr->range_preview_with_arrow(action, own_row ? own_skill_row(slot) : nullptr));
}

level_raise_t level_raise_of(const info::skillinf_t& skill)
{
    const std::int32_t amount = skill.values[0] == info::unset_int ? 0 : skill.values[0];
    return {skill.param, amount};
}

row_key_t item_data_t::key() const
{
    return {std::uint32_t(slot.id), slot.is_equipment() ? std::uint32_t(slot.level) : 0u};
}

string_t item_data_t::name() const
{
    return string_t(item_row_name(slot).c_str());
}

string_t item_data_t::count_text() const
{
    return string_t(item_count_text(slot).c_str());
}

bool item_data_t::registerable() const
{
    return slot.id != 0 && slot.row && slot.row->kind >= 6 && slot.row->kind <= 10 && slot.is_identified();
}

void item_data_t::show_details(holders_t& holders, int mode) const
{
    if (slot.id != 0 && slot.is_identified()) {
        if (slot.kind() == 6)
            show_item_action_preview(*system, first_item_action_skill, slot, holders);
        else if (!slot.is_equipment())
            if (const info::skillinf_t* skill = own_skill_row(slot))
                hold(*system, holders, system->io_ptr->range_preview(skill));
        show_level_raise_preview(*system, slot, holders);
        if (!show_equipment_comparison(holders, mode))
            return;
    }
    if (system->balloon_viewer)
        holders.push_back(system->balloon_viewer->show_passives(slot, 0));
}

bool item_data_t::show_equipment_comparison(holders_t& holders, int mode) const
{
    const std::int32_t kind = slot.kind();
    if (!system->status_viewer || kind < 7 || kind > 9)
        return true;
    io_t& io = *system->io_ptr;
    const holding_t* holding = dynamic_cast<const holding_t*>(this);
    const bool held = holding && holding->list_id() == data::item_list_id::inventory;
    const data::item_t* held_slot =
        held ? data::item_list_t::unpack(data::item_list_id::inventory).at(std::size_t(holding->index())) : nullptr;
    if (mode == 3) {
        const std::int32_t member = io.current_member();
        mode = held_slot && held_slot->is_equipment() && member != 0 && held_slot->owner() == member ? 2 : 1;
    }
    detail_mode(mode);
    const std::int32_t cap = level_cap();
    if (mode < 0) {
        if (slot.level < cap) {
            const data::item_t raised = unworn_at_level(slot, slot.level - mode);
            if (data::equip_test(raised, io.current_member()) == 0)
                holders.push_back(system->status_viewer->show_equipment(raised, true, 0));
            if (system->balloon_viewer)
                holders.push_back(system->balloon_viewer->show_passives(slot, -mode));
            return false;
        }
        mode = 1;
    }
    if (mode == 1) {
        const bool may_equip =
            held ? io.can_equip(holding->index(), true) : data::equip_test(slot, io.current_member()) == 0;
        if (may_equip)
            holders.push_back(system->status_viewer->show_equipment(slot, true, 0));
    } else if (mode == 2 && held_slot) {
        holders.push_back(system->status_viewer->show_equipment(*held_slot, false, 0));
    }
    return true;
}

const data::item_t* live_slot(data::item_list_id list, std::int32_t index, const data::item_t& slot)
{
    if (index < 0)
        return nullptr;
    const data::item_t* live = data::item_list_t::unpack(list).at(std::size_t(index));
    if (!live || live->id != slot.id || live->flags != slot.flags || live->owner_or_count != slot.owner_or_count ||
        live->level != slot.level || live->appends != slot.appends)
        return nullptr;
    return live;
}

const data::item_t* belongings_item_data_t::live_slot() const
{
    return camp::live_slot(list, slot_index, slot);
}

std::vector<text_id> packed_itemlike_plugin_t::sort_modes() const
{
    return packed_sort_modes;
}

data::item_list_t* packed_itemlike_plugin_t::item_list()
{
    return &data::item_list_t::change(list);
}

void packed_itemlike_plugin_t::sort_by(text_id mode)
{
    io_t& io = *system->io_ptr;
    sort_items(data::item_list_t::change(list), mode, io.current_member(), io.get_base_params());
}

void packed_itemlike_plugin_t::fill(widget::menu::menu_t& target, itemlike_menu_t& /*menu*/)
{
    // Rows are made from a copy: a row may not outlive a change of the list.
    const std::vector<data::item_t> slots = data::item_list_t::unpack(list).slots;
    for (std::size_t i = 0; i < slots.size(); ++i)
        add_item_row(target, make_row(slots[i], std::int32_t(i)));
}

belongings_plugin_t::belongings_plugin_t(system_t& system)
    : packed_itemlike_plugin_t(system, data::item_list_id::inventory)
{
    system.io_ptr->refresh_identification();
}

} // namespace orvane::camp
