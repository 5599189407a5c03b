#include "camp/menus/shop/sell_menu.h"

#include "battle/text/bt_text.h"
#include "battle/text/template_fill.h"
#include "camp/system/facilities.h"
#include "camp/system/message_boxes.h"
#include "camp/viewers/money_viewer.h"
#include "data/items/item_prices.h"
#include "data/items/item_storage.h"
#include "data/record/game_variables.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstddef>
#include <cstring>
#include <string>

namespace orvane::camp {

namespace {

constexpr std::int32_t unlock_use = 5;
constexpr std::int32_t expansion_use = 7;
constexpr std::int32_t expansion_kind = 11;
constexpr int first_expansion_bit = 12;
constexpr std::uint32_t expansion_bits = 0x7FFFF000; // bits 12-30

// Titles and captions by currency: money, then the exchange's currencies.
constexpr text_id money_title = 60;
constexpr text_id exchange_title = 68;
constexpr text_id money_caption = 190;
constexpr text_id exchange_caption = 191;
// The quantity format and the refusal for too little to pay with, by currency.
constexpr text_id money_quantity_format = 174;
constexpr text_id exchange_quantity_format = 177;
constexpr text_id money_too_little = 168;
constexpr text_id exchange_too_little = 169;
constexpr text_id no_room = 170;
constexpr text_id storage_expanded = 258;

constexpr int quantity_text_size = 20;

bool other_currency(std::int32_t kind)
{
    return kind == 1 || kind == 2;
}

std::int32_t unlocks()
{
    return data::get_variable(data::var_unlocks);
}

bool owned(const info::unitinf_t* row)
{
    return row && (unlocks() & row->unlock_mask()) != 0;
}

// The expansion good's unlock bit is the next expansion's.
void set_unlock_mask(info::unitinf_t& row, std::int32_t mask)
{
    std::memcpy(reinterpret_cast<char*>(&row) + offsetof(info::unitinf_t, coefficients), &mask, sizeof mask);
}

std::int32_t next_expansion_mask()
{
    const std::int32_t index = data::next_expansion_index();
    return index < 0 ? 0 : std::int32_t(1u << (first_expansion_bit + index));
}

void show_storage_notice(system_t& system)
{
    const std::int32_t capacity = data::item_list_t::unpack(data::item_list_id::storage).limit;
    const std::string text = battle::fill_text_template(battle::get_bt_text(0, storage_expanded).view(),
                                                        std::array<battle::template_arg_t, 1>{capacity});
    message_box_port().notice(system, string_t(text.c_str()), {}, 0.0f);
}

shop_t* shop_of(system_t& system)
{
    return dynamic_cast<shop_t*>(system.facility_ptr);
}

} // namespace

held_counts_t count_held_items()
{
    held_counts_t counts;
    for (const data::item_t& slot : data::item_list_t::unpack(data::item_list_id::inventory).slots)
        counts[slot.id] += slot.is_equipment() ? 1 : slot.count();
    return counts;
}

goods_kind_t goods_kind(const info::unitinf_t* row)
{
    if (!row || !row->is_kind_6_10_11())
        return goods_kind_t::plain;
    if (row->use_kind() == unlock_use)
        return goods_kind_t::unlock;
    return row->use_kind() == expansion_use ? goods_kind_t::expansion : goods_kind_t::plain;
}

string_t sell_menu_t::data_t::count_text_with(const held_counts_t* counts) const
{
    std::uint32_t held = 0;
    switch (goods_kind(slot.row)) {
    case goods_kind_t::unlock:
        held = owned(slot.row) ? 1 : 0;
        break;
    case goods_kind_t::expansion:
        held = std::uint32_t(std::popcount(std::uint32_t(unlocks()) & expansion_bits));
        break;
    case goods_kind_t::plain: {
        const held_counts_t fresh = counts ? held_counts_t{} : count_held_items();
        const held_counts_t& source = counts ? *counts : fresh;
        const auto found = source.find(slot.id);
        held = found == source.end() ? 0 : std::uint32_t(found->second);
        break;
    }
    }
    char text[64];
    std::snprintf(text, sizeof text, "    %u %6d", held, -price);
    return string_t(text);
}

result_id sell_menu_t::data_t::choose(itemlike_menu_t& menu, menu2::CMenu2Item* /*item*/,
                                      const inputter::state_t& input, bool /*alternative*/) const
{
    return open_quantity_menu<sell_menu_t>(menu, *this, input);
}

sell_menu_t::plugin_t::plugin_t(system_t& system, std::int32_t currency_kind)
    : system(&system), currency_kind(currency_kind)
{
    if (const shop_t* shop = shop_of(system))
        this->currency_kind = shop->currency_kind;
}

string_t sell_menu_t::plugin_t::title()
{
    return inventory_title(other_currency(currency_kind) ? exchange_title : money_title);
}

string_t sell_menu_t::plugin_t::caption()
{
    return battle::get_bt_text(0, other_currency(currency_kind) ? exchange_caption : money_caption);
}

void sell_menu_t::plugin_t::fill(widget::menu::menu_t& target, itemlike_menu_t& /*menu*/)
{
    shop_t* shop = shop_of(*system);
    if (!shop)
        return;
    const held_counts_t counts = count_held_items();
    const auto add = [&](const info::unitinf_t* good, std::int32_t price) {
        add_item_row(target, std::make_shared<data_ex>(*system, data::item_t(good, 2), price, counts));
    };
    if (currency_kind == 0) {
        const std::int32_t index = data::next_expansion_index();
        if (shop->expansion_row)
            set_unlock_mask(*shop->expansion_row, next_expansion_mask());
        for (const info::unitinf_t* good : shop->goods) {
            const bool expansion = good->kind == expansion_kind && good->use_kind() == expansion_use;
            // No index left (-1) counts as past every limit.
            if (expansion && std::uint32_t(index) >= shop->expansion_limit)
                continue;
            add(good, -data::item_price(*good, nullptr));
        }
    } else if (other_currency(currency_kind)) {
        for (const info::unitinf_t* good : shop->goods)
            add(good, -(good->price_word >> 21));
    }
}

sell_menu_t::sell_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path,
                         const data_t& row)
    : trade_menu_t(std::move(self), system, parent_path, row)
{
    build();
}

std::int32_t sell_menu_t::room() const
{
    const data::item_t& good = trade_row.slot;
    if (goods_kind(good.row) != goods_kind_t::plain)
        return owned(good.row) ? 0 : 1;
    const data::item_list_t& inventory = data::item_list_t::unpack(data::item_list_id::inventory);
    const std::int64_t free = inventory.limit < 0 ? max_quantity
                                                  : std::max<std::int64_t>(inventory.limit - std::int64_t(inventory.size()), 0);
    if (!good.row || !good.row->is_kind_6_10_11())
        return std::int32_t(std::min<std::int64_t>(free, max_quantity));
    const std::int32_t limit = info::stack_limit(*good.row);
    std::int64_t room = free * limit;
    // Units that join the stacks a bought unit would join.
    for (const data::item_t& held : inventory.slots)
        if (data::item_t::same_as(held, good) && held.owner_or_count < limit)
            room += limit - held.owner_or_count;
    return std::int32_t(std::min<std::int64_t>(room, max_quantity));
}

void sell_menu_t::build()
{
    const std::int32_t currency = system->money_viewer ? system->money_viewer->currency : 0;
    const bool money_currency = currency == 0;
    const std::int32_t space = room();
    text_id message = 0;
    std::int32_t most = 0;
    if (space < 1) {
        message = no_room;
    } else {
        const std::int64_t unit = -std::int64_t(trade_row.price);
        most = unit > 0 ? std::int32_t(std::min<std::int64_t>(std::max(money(), 0) / unit, space)) : 0;
        if (most < 1)
            message = money_currency ? money_too_little : exchange_too_little;
    }
    open_quantities(quantity_text_size, 1, message, most,
                    money_currency ? money_quantity_format : exchange_quantity_format, 0);
}

bool sell_menu_t::buy_once_only_good(goods_kind_t kind, std::int32_t& money, result_id& code)
{
    const std::int32_t now = unlocks() | trade_row.slot.row->unlock_mask();
    data::set_variable(data::var_unlocks, now);
    money -= std::max(0, -trade_row.price);
    code = result::close;
    if (kind != goods_kind_t::expansion)
        return false;
    data::expand_storage(now);
    return true;
}

void sell_menu_t::trade(std::int32_t quantity, const inputter::state_t& input)
{
    money_viewer_t* viewer = system->money_viewer.get();
    if (!viewer) {
        core::shell_port().play_sound("se003");
        return;
    }
    const std::int32_t unit = std::max(0, -trade_row.price);
    const std::int32_t before = money();
    std::int32_t money = before;
    result_id code = refused;
    const goods_kind_t kind = goods_kind(trade_row.slot.row);
    bool expanded = false;
    for (std::int32_t bought = 0; bought < quantity && money >= unit;) {
        if (kind != goods_kind_t::plain) {
            // Bought one at a time, and never twice.
            if (!owned(trade_row.slot.row))
                expanded = buy_once_only_good(kind, money, code);
            break;
        }
        if (!io->can_add_item(trade_row.slot))
            break;
        const result_id added = io->add_item(trade_row.slot);
        code = std::max(code, added);
        if (added == refused)
            break;
        money -= unit;
        ++bought;
    }
    if (money != before) {
        viewer->set_amount(money);
        viewer->refresh();
        if (shop_t* shop = shop_of(*system))
            shop->bought = true;
    }
    core::shell_port().play_sound(code != refused ? "se087" : "se003");
    system_t& camp = *system;
    close_and_rebuild_opener(code, input);
    // After the list is built again, so that the notice is above it and takes the input.
    if (expanded)
        show_storage_notice(camp);
}

} // namespace orvane::camp
