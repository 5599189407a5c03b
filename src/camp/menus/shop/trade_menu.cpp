#include "camp/menus/shop/trade_menu.h"

#include "battle/text/bt_text.h"
#include "camp/viewers/balloon_viewer.h"
#include "battle/text/template_fill.h"
#include "camp/viewers/money_viewer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace orvane::camp {

namespace {

constexpr int page_rows = 10;
constexpr std::uint32_t message_row_flags = 2;

std::int32_t clamped(std::int64_t value)
{
    return std::int32_t(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
}

} // namespace

// The quantities run down the list, so left pages towards the smaller ones and right towards
// the larger; the page keys move as far.
bool page_quantities(const inputter::state_t&, menu2::CMenu2& grid, menu2::Input_ID& id, bool&, bool&)
{
    switch (id) {
    case menu2::input_left:
    case menu2::input_page_down:
    case menu2::input_page_down_alt:
        grid.MoveDown(page_rows, menu2::CMenu2::move_no_wrap);
        break;
    case menu2::input_right:
    case menu2::input_page_up:
    case menu2::input_page_up_alt:
        grid.MoveUp(page_rows, menu2::CMenu2::move_no_wrap);
        break;
    default:
        return false;
    }
    id = static_cast<menu2::Input_ID>(menu2::filter_swallowed);
    return true;
}

void trade_menu_t::data_t::preview_money(holders_t& holders, std::int64_t change) const
{
    if (system->money_viewer)
        holders.push_back(system->money_viewer->preview_change(clamped(change)));
}

void trade_menu_t::data_t::show_details(holders_t& holders, int mode) const
{
    if (price != 0)
        preview_money(holders, price);
    item_data_t::show_details(holders, mode);
}

void trade_menu_t::data_t::show_quantity_details(holders_t& holders, std::int32_t quantity) const
{
    preview_money(holders, std::int64_t(quantity) * price);
    item_data_t::show_details(holders, focus_mode());
}

void trade_menu_t::plugin_t::adjust_position(list_position_t& position)
{
    position = centred_list_position(list_width());
}

trade_menu_t::trade_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path,
                           const data_t& row)
    : itemlike_submenu_t(std::move(self), system, parent_path, row),
      trade_row(static_cast<const data_t&>(*this->row)),
      base_position(position_beside_row(0, 1))
{
}

std::int32_t trade_menu_t::money() const
{
    return system->money_viewer ? get_currency_amount(*system->money_viewer) : 0;
}

void trade_menu_t::open_quantities(int text_size, int visible_rows, text_id message, std::int32_t most,
                                   text_id format_id, text_id single_id)
{
    quantity_rows_filled = false;
    const list_position_t position = message != 0 ? list_position_t{} : base_position;
    open_list(text_size, position, visible_rows, -1, 0, {[&](widget::menu::menu_t& target) {
                  if (message != 0) {
                      target.add_flagged_row(std::string(battle::get_bt_text(0, message).view()), any::CAny(),
                                             message_row_flags);
                      target.grid().SetValuelessDecisionCancels(true);
                      return;
                  }
                  add_quantity_rows(target, most, format_id, single_id);
                  target.on_key = page_quantities;
                  quantity_rows_filled = true;
              }});
}

void trade_menu_t::choose(menu2::CMenu2Item* /*item*/, const any::CAny& value, const inputter::state_t& input,
                          bool /*alternative*/)
{
    const std::shared_ptr<node_t> keep = shared_self();
    if (value.kind() == any::CAny::kind_bool) {
        if (value.boolean()) {
            core::shell_port().play_sound("se002");
            apply_result(result::close, input);
        }
        return;
    }
    if (value.kind() == any::CAny::kind_int && value.integer() >= 1) {
        trade(clamped(value.integer()), input);
        return;
    }
    apply_result(result::close, input);
}

void trade_menu_t::on_cursor(const any::CAny* value, holders_t& shown)
{
    if (!value)
        return;
    if (show_close_row(*system, *value, shown))
        return;
    if (value->kind() == any::CAny::kind_int && system->money_viewer)
        trade_row.show_quantity_details(shown, clamped(std::max<std::int64_t>(value->integer(), 1)));
}

bool show_close_row(system_t& system, const any::CAny& value, menu_node_t::holders_t& shown)
{
    if (value.kind() != any::CAny::kind_bool)
        return false;
    if (system.money_viewer)
        shown.push_back(system.money_viewer->preview_change(0));
    if (value.boolean() && system.balloon_viewer)
        shown.push_back(system.balloon_viewer->show_text(row_value::close));
    return true;
}

void add_quantity_rows(widget::menu::menu_t& list, std::int32_t most, text_id format_id, text_id single_id)
{
    if (most == 1 && single_id != 0) {
        list.add_text_row(0, std::string(battle::get_bt_text(0, single_id).view()), any::CAny(std::int64_t{1}),
                          row_white, 0);
    } else {
        const std::string_view format = battle::get_bt_text(0, format_id).view();
        for (std::int32_t quantity = most; quantity >= 1; --quantity)
            list.add_text_row(0, battle::fill_text_template(format, std::array<battle::template_arg_t, 1>{quantity}),
                              any::CAny(std::int64_t{quantity}), row_white, 0);
    }
    list.add_text_row(0, std::string(battle::get_bt_text(0, row_value::close).view()), any::CAny(true), row_white, 0);
    list.set_initial_row(most - 1);
    list.set_row(most - 1);
}

} // namespace orvane::camp
