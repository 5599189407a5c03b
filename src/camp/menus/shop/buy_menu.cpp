#include "camp/menus/shop/buy_menu.h"

#include "battle/text/bt_text.h"
#include "camp/menus/items/item_order.h"
#include "camp/system/facilities.h"
#include "camp/viewers/money_viewer.h"
#include "data/items/item_prices.h"
#include "data/tables/config_documents.h"

#include <algorithm>
#include <cstdio>

namespace orvane::camp {

namespace {

constexpr std::int32_t money_cap_config = 9;
constexpr std::int32_t default_money_cap = 99999999;

constexpr text_id sale_title = 61;
constexpr text_id sale_caption = 192;
constexpr text_id quantity_format = 175;
constexpr text_id money_at_cap = 167;
constexpr text_id nothing_held = 171;
constexpr text_id sell_the_one = 248;

constexpr int quantity_text_size = 25;

// The orders of the packed item lists with the two value orders after the standard one.
const std::vector<text_id> sale_sort_modes{124, 130, 129, 127, 132, 133, 134, 135, 136, 137, 138,
                                           139, 140, 141, 142, 143, 144, 145, 146, 147, 148};

const data::item_list_t& inventory()
{
    return data::item_list_t::unpack(data::item_list_id::inventory);
}

// The slot of the id at or after `from`, else the last one before it; -1 for none.
std::int32_t next_slot_of(std::int32_t id, std::int32_t from)
{
    const std::vector<data::item_t>& slots = inventory().slots;
    for (std::size_t i = std::size_t(std::max(from, 0)); i < slots.size(); ++i)
        if (slots[i].id == id)
            return std::int32_t(i);
    for (std::size_t i = slots.size(); i-- > 0;)
        if (slots[i].id == id)
            return std::int32_t(i);
    return -1;
}

} // namespace

std::int32_t money_cap()
{
    return data::config_int(money_cap_config, default_money_cap);
}

string_t buy_menu_t::data_t::count_text() const
{
    char text[64];
    if (slot.is_equipment())
        std::snprintf(text, sizeof text, "%6d", price);
    else
        std::snprintf(text, sizeof text, "x%d %6d", slot.count(), price);
    return string_t(text);
}

result_id buy_menu_t::data_t::choose(itemlike_menu_t& menu, menu2::CMenu2Item* /*item*/,
                                     const inputter::state_t& input, bool /*alternative*/) const
{
    return open_quantity_menu<buy_menu_t>(menu, *this, input);
}

string_t buy_menu_t::plugin_t::title()
{
    return inventory_title(sale_title);
}

string_t buy_menu_t::plugin_t::caption()
{
    return battle::get_bt_text(0, sale_caption);
}

void buy_menu_t::plugin_t::fill(widget::menu::menu_t& target, itemlike_menu_t& /*menu*/)
{
    // Rows are made from a copy: a row may not outlive a change of the list.
    const std::vector<data::item_t> slots = inventory().slots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const data::item_t& slot = slots[i];
        const std::int32_t price = slot.row ? data::item_sale_price(*slot.row, &slot) : 0;
        add_item_row(target, std::make_shared<data_t>(*system, slot, price, std::int32_t(i)));
    }
}

std::vector<text_id> buy_menu_t::plugin_t::sort_modes() const
{
    return sale_sort_modes;
}

data::item_list_t* buy_menu_t::plugin_t::item_list()
{
    return &data::item_list_t::change(data::item_list_id::inventory);
}

void buy_menu_t::plugin_t::sort_by(text_id mode)
{
    io_t& io = *system->io_ptr;
    sort_items(data::item_list_t::change(data::item_list_id::inventory), mode, io.current_member(),
               io.get_base_params());
}

buy_menu_t::buy_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path,
                       const data_t& row)
    : trade_menu_t(std::move(self), system, parent_path, row), sale_row(static_cast<const data_t&>(trade_row))
{
    build();
}

std::int32_t buy_menu_t::held() const
{
    const data::item_t& slot = sale_row.slot;
    if (slot.is_equipment())
        return 1;
    std::int64_t held = 0;
    for (const data::item_t& other : inventory().slots)
        if (other.id == slot.id)
            held += other.count();
    return std::int32_t(std::min<std::int64_t>(held, max_quantity));
}

void buy_menu_t::build()
{
    const std::int32_t units = held();
    const std::int64_t price = sale_row.price;
    text_id message = nothing_held;
    text_id confirm = 0;
    std::int32_t most = 0;
    if (units >= 1) {
        const std::int64_t below_cap = std::int64_t(money_cap()) - money();
        most = price > 0 ? std::int32_t(std::clamp<std::int64_t>(below_cap / price, 0, units)) : 0;
        message = money_at_cap;
        if (most >= 1) {
            message = 0;
            if (most == 1 && sale_row.slot.is_equipment())
                confirm = sell_the_one;
        }
    }
    const int visible_rows = message == 0 && confirm != 0 ? 2 : 1;
    open_quantities(quantity_text_size, visible_rows, message, most, quantity_format, confirm);
}

void buy_menu_t::trade(std::int32_t quantity, const inputter::state_t& input)
{
    money_viewer_t* viewer = system->money_viewer.get();
    const std::int64_t price = sale_row.price;
    if (price < 1 || !viewer) {
        core::shell_port().play_sound("se003");
        return;
    }
    const std::shared_ptr<node_t> keep = shared_self();
    if (!live_slot(data::item_list_id::inventory, sale_row.slot_index, sale_row.slot)) {
        // Something changed the slot since the list was made.
        core::shell_port().play_sound("se003");
        close_and_rebuild_opener(result::close, input);
        return;
    }
    const std::int64_t cap = money_cap();
    const std::int64_t before = money();
    std::int64_t money = before;
    const std::int32_t id = sale_row.slot.id;
    const bool stackable = !sale_row.slot.is_equipment();
    std::int32_t index = sale_row.slot_index;
    std::int32_t remaining = quantity;
    if (money + price > cap) {
        core::shell_port().play_sound("se003");
        return;
    }
    while (true) {
        // Never past the cap, whatever the row offered.
        const std::int32_t wanted = std::int32_t(std::min<std::int64_t>(remaining, (cap - money) / price));
        const std::size_t slots_before = inventory().size();
        const std::int32_t removed = io->take_items(data::item_list_id::inventory, index, wanted).count;
        if (removed <= 0)
            break;
        remaining -= removed;
        money += removed * price;
        if (remaining <= 0 || inventory().size() == slots_before || !stackable)
            break;
        index = next_slot_of(id, index);
        if (index < 0 || money + price > cap)
            break;
    }
    if (money != before) {
        viewer->set_amount(std::int32_t(money));
        viewer->refresh();
    }
    if (remaining >= quantity) {
        core::shell_port().play_sound("se003");
        return;
    }
    if (shop_t* shop = dynamic_cast<shop_t*>(system->facility_ptr))
        shop->sold = true;
    core::shell_port().play_sound("se087");
    close_and_rebuild_opener(result::close, input);
}

} // namespace orvane::camp
