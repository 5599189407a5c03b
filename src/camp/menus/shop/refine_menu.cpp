#include "camp/menus/shop/refine_menu.h"

#include "battle/text/bt_text.h"
#include "battle/text/template_fill.h"
#include "camp/system/facilities.h"
#include "camp/system/solid_flash.h"
#include "camp/system/viewers.h"
#include "camp/viewers/balloon_viewer.h"
#include "camp/viewers/money_viewer.h"
#include "core/ports.h"
#include "data/party/progression.h"
#include "foundation/types/pre_shared.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace orvane::camp {

namespace {

constexpr std::int32_t refine_kind = 7;

constexpr text_id refine_title = 59;
constexpr text_id refine_nothing_held = 171;
constexpr text_id refine_wrong_kind = 242;
constexpr text_id refine_at_top = 172;
constexpr text_id refine_unaffordable = 168;
constexpr text_id refine_step_format = 176;

constexpr int refine_text_size = 20;
// The steps show a page of rows at a time, the page the page keys move; a message stands alone.
constexpr int refine_page_rows = 10;
constexpr std::uint32_t refine_message_flags = 2;

std::int32_t refine_payment(std::int64_t sum)
{
    return std::int32_t(-std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

// The item `levels` higher, worn by nobody.
data::item_t refined_copy(const data::item_t& slot, std::int32_t levels)
{
    data::item_t raised = slot;
    raised.owner_or_count = 0;
    raised.level = std::int32_t(std::min<std::int64_t>(std::int64_t(slot.level) + levels, level_cap()));
    return raised;
}

std::int32_t refine_money(const system_t& system)
{
    return system.money_viewer ? get_currency_amount(*system.money_viewer) : 0;
}

void play_refine_sound(const char* sound)
{
    core::shell_port().play_sound(sound);
}

} // namespace

bool compute_refine_options(const data::item_t& slot, refine_options_t& options, std::int64_t money,
                            bool force_first)
{
    return compute_refine_options(slot, options, money, force_first, data::refine_costs());
}

bool compute_refine_options(const data::item_t& slot, refine_options_t& options, std::int64_t money,
                            bool force_first, const std::vector<std::int32_t>& cost)
{
    options.clear();
    if (!slot.row || cost.size() < 2)
        return false;
    const std::int32_t highest = std::int32_t(cost.size()) - 1;
    const std::int32_t level = slot.is_equipment() ? slot.level : 0;
    if (std::int64_t(level) + 1 > highest)
        return false;
    std::int32_t steps = 1;
    std::int64_t sum = 0;
    bool force = force_first;
    bool affordable = true;
    if (slot.is_equipment() && level < 0) {
        // Each level of the climb to 0 is priced as the first level.
        const std::int64_t climb_price = cost[0] != 0 ? cost[0] : cost[1];
        for (std::int32_t reached = level; reached < 0; ++reached) {
            sum += climb_price;
            if (!force && money < sum) {
                affordable = false;
                break;
            }
            options[steps++] = refine_payment(sum);
            force = false;
        }
    }
    for (std::int32_t next = std::max(level + 1, 1); affordable && next <= highest; ++next) {
        sum += cost[std::size_t(next)];
        if (!force && money < sum)
            break;
        options[steps++] = refine_payment(sum);
        force = false;
    }
    return true;
}

bool refine_menu_t::data_t::refinable() const
{
    return slot.kind() == refine_kind &&
           system->io_ptr->can_adjust_plus(data::item_list_id::inventory, slot_index, 1);
}

D3DCOLOR refine_menu_t::data_t::color(bool selectable) const
{
    return selectable && refinable() ? row_white : row_grey;
}

void refine_menu_t::data_t::show_details(holders_t& holders, int mode) const
{
    if (!system->status_viewer || !refinable()) {
        item_data_t::show_details(holders, mode);
        return;
    }
    holders.push_back(system->status_viewer->show_equipment(refined_copy(slot, 1), true, 0));
    // The first step's price shows even when the money does not cover it.
    refine_options_t options;
    compute_refine_options(slot, options, refine_money(*system), true);
    if (!options.empty() && system->money_viewer)
        holders.push_back(system->money_viewer->preview_change(options.begin()->second));
    item_data_t::show_details(holders, -1);
}

result_id refine_menu_t::data_t::choose(itemlike_menu_t& menu, menu2::CMenu2Item* /*item*/,
                                        const inputter::state_t& input, bool /*alternative*/) const
{
    return open_quantity_menu<refine_menu_t>(menu, *this, input, refine_rows_filled);
}

string_t refine_menu_t::plugin_t::title()
{
    return inventory_title(refine_title);
}

std::unique_ptr<itemlike_data_t> refine_menu_t::plugin_t::make_row(const data::item_t& slot, std::int32_t index)
{
    return std::make_unique<data_t>(*belongings_plugin_t::system, slot, index);
}

refine_menu_t::refine_menu_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path,
                             const data_t& row)
    : itemlike_submenu_t(std::move(self), system, parent_path, row),
      item_row(static_cast<const data_t&>(*this->row)),
      base_position(position_beside_row(0, 1))
{
    if (system.balloon_viewer)
        passives_handle = system.balloon_viewer->show_passives(item_row.slot, 0);
    build();
}

void refine_menu_t::build()
{
    refine_rows_filled = false;
    options.clear();
    const data::item_t& slot = item_row.slot;
    const std::int32_t money = refine_money(*system);
    text_id message = 0;
    bool priced = false;
    if (!slot.row)
        message = refine_nothing_held;
    else if (slot.kind() != refine_kind)
        message = refine_wrong_kind;
    else if (!compute_refine_options(slot, options, money, false))
        message = refine_at_top;
    else if (options.empty()) {
        message = refine_unaffordable;
        priced = true;
    }
    const list_position_t position = message != 0 ? list_position_t{} : base_position;
    open_list(refine_text_size, position, message != 0 ? 1 : refine_page_rows, -1, 0, {[&](widget::menu::menu_t& target) {
                  if (message != 0) {
                      // The first step's price stays there for the cursor's preview.
                      if (priced)
                          compute_refine_options(slot, options, money, true);
                      target.add_flagged_row(std::string(battle::get_bt_text(0, message).view()), any::CAny(),
                                             refine_message_flags);
                      target.grid().SetValuelessDecisionCancels(true);
                      return;
                  }
                  const std::string_view format = battle::get_bt_text(0, refine_step_format).view();
                  for (const auto& [steps, total] : options)
                      target.add_text_row(
                          0, battle::fill_text_template(format, std::array<battle::template_arg_t, 1>{steps}),
                          any::CAny(std::int64_t{steps}), row_white, 0);
                  target.add_text_row(0, std::string(battle::get_bt_text(0, row_value::close).view()),
                                      any::CAny(true), row_white, 0);
                  // The cursor starts on the most steps the money buys.
                  const int most = int(options.size()) - 1;
                  target.set_initial_row(most);
                  target.set_row(most);
                  target.on_key = page_quantities;
                  refine_rows_filled = true;
              }});
}

void refine_menu_t::on_cursor(const any::CAny* value, holders_t& shown)
{
    if (!value)
        return;
    if (show_close_row(*system, *value, shown))
        return;
    const std::int64_t steps = value->kind() == any::CAny::kind_int ? value->integer() : 1;
    if (steps < 0 || !system->money_viewer)
        return;
    show_step(std::int32_t(std::min<std::int64_t>(steps, std::numeric_limits<std::int32_t>::max())), shown);
}

void refine_menu_t::show_step(std::int32_t steps, holders_t& shown) const
{
    const auto option = options.find(steps);
    if (option == options.end()) {
        item_row.on_focus(shown);
        return;
    }
    shown.push_back(system->money_viewer->preview_change(option->second));
    const data::item_t& slot = item_row.slot;
    if (slot.kind() != refine_kind || !system->status_viewer || steps == 0) {
        item_row.item_data_t::show_details(shown, compared_focus_mode);
        return;
    }
    if (!io->can_equip(item_row.slot_index, false))
        return;
    shown.push_back(system->status_viewer->show_equipment(refined_copy(slot, steps), true, 0));
    if (system->balloon_viewer)
        shown.push_back(system->balloon_viewer->show_passives(slot, steps));
}

void refine_menu_t::choose(menu2::CMenu2Item* /*item*/, const any::CAny& value, const inputter::state_t& input,
                           bool /*alternative*/)
{
    const std::shared_ptr<node_t> keep = shared_self();
    if (value.kind() == any::CAny::kind_bool) {
        if (value.boolean()) {
            play_refine_sound("se002");
            apply_result(result::close, input);
        }
        return;
    }
    if (value.kind() != any::CAny::kind_int || value.integer() < 1) {
        apply_result(result::close, input);
        return;
    }
    refine(std::int32_t(std::min<std::int64_t>(value.integer(), std::numeric_limits<std::int32_t>::max())), input);
}

void refine_menu_t::refine(std::int32_t steps, const inputter::state_t& input)
{
    money_viewer_t* viewer = system->money_viewer.get();
    if (!viewer) {
        play_refine_sound("se003");
        return;
    }
    if (!item_row.live_slot()) {
        // Something changed the slot since the list was made.
        play_refine_sound("se003");
        close_and_rebuild_opener(result::close, input);
        return;
    }
    const std::int64_t money = get_currency_amount(*viewer);
    const auto chosen = options.find(steps);
    if (chosen == options.end() || money + chosen->second < 0) {
        // The money no longer covers the steps: the menu shows again what it does cover.
        play_refine_sound("se003");
        rebuild();
        return;
    }
    const count_result_t done = io->adjust_plus(data::item_list_id::inventory, item_row.slot_index, steps);
    // Only the levels actually added are paid for.
    const auto paid = options.find(done.count);
    if (paid != options.end()) {
        viewer->set_amount(std::int32_t(money + paid->second));
        viewer->refresh();
        if (refinery_t* refinery = dynamic_cast<refinery_t*>(system->facility_ptr))
            refinery->refined = true;
    }
    if (done.result == refused) {
        play_refine_sound("se003");
        apply_result(refused, input);
        return;
    }
    pre_shared::make_pre_shared<solid_flash_t>(*system);
    play_refine_sound("ef014");
    play_refine_sound("ef228");
    close_and_rebuild_opener(done.result, input);
}

} // namespace orvane::camp
