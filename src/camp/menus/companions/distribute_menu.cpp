#include "camp/menus/companions/distribute_menu.h"

#include "battle/text/bt_text.h"
#include "camp/menus/companions/member_confirm.h"
#include "camp/system/change_effect.h"
#include "camp/system/message_boxes.h"
#include "camp/viewers/balloon_texts.h"
#include "camp/viewers/balloon_viewer.h"
#include "camp/viewers/dynamic_money_viewer.h"
#include "camp/viewers/growth_balloons.h"
#include "camp/viewers/valet_status.h"
#include "camp/menus/companions/valet_rows.h"
#include "core/ports.h"
#include "data/party/progression.h"
#include "data/party/valets.h"
#include "data/record/game_variables.h"
#include "data/tables/config_documents.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace orvane::camp {

namespace {

constexpr int grid_text_size = 25;
constexpr int grid_columns = 9;
constexpr int grid_slot_rows = 3;
constexpr int confirm_grid_row = 3, back_grid_row = 4;
// Nine cells of 30 layout pixels, in a frame of 12 on each side.
constexpr float grid_cell_width = 30.0f;
constexpr int grid_list_width = 9 * 30 + 2 * 12;
constexpr int plan_step = 5;
constexpr std::int32_t every_slot = 4;

constexpr text_id slot_labels[grid_slot_rows] = {281, 282, 283};
constexpr text_id raise_text = 23, lower_text = 24, confirm_text = 75, back_text = 58;
constexpr text_id commit_question = 223, too_little_money = 168;
// The notice of refusal state 1 to 5.
constexpr text_id first_refusal_notice = 230;

constexpr std::uint32_t label_flags = 0x18, blank_flags = 0x20018, command_flags = 0x10000, value_flags = 0x20000;
constexpr D3DCOLOR header_colour = 0xFF00FFFF;
constexpr D3DCOLOR raise_colour = 0xFF6AB5FF, raise_shadow = 0xFF355A7F;
constexpr D3DCOLOR lower_colour = 0xFFFF796A, lower_shadow = 0xFF7F3C35;
constexpr D3DCOLOR plain_shadow = 0xFF7F7F7F;
constexpr D3DCOLOR refused_colour = 0xFF808080, confirm_colour = 0xFFFFFF00;

std::string grid_text(text_id id)
{
    return std::string(battle::get_bt_text(0, id).view());
}

bool raise_column(int column)
{
    return column >= 3 && column <= 5;
}

bool lower_column(int column)
{
    return column >= 6 && column <= 8;
}

menu2::CMenu2Item grid_cell(std::uint32_t flags, std::string text, D3DCOLOR colour, D3DCOLOR shadow,
                       const distribute_menu_t::datum_t* datum)
{
    menu2::CMenu2Item item = menu2::make_item_data(flags, std::move(text), colour,
                                                   datum ? any::CAny::hold(*datum) : any::CAny());
    item.shadow = shadow;
    return item;
}

// The middle cell of the raise or lower command names it; the other two are blank.
std::string command_text(int column)
{
    if (column == 4)
        return grid_text(raise_text);
    if (column == 7)
        return grid_text(lower_text);
    return {};
}

std::int64_t plan_sum(const std::array<std::int32_t, 4>& slots)
{
    return std::int64_t(slots[1]) + slots[2] + slots[3];
}

} // namespace

distribute_menu_t::distribute_menu_t(const std::shared_ptr<distribute_menu_t>& self, system_t& system,
                                     const node_path_t& parent_path, std::int32_t valet)
    : menu_node_t(std::weak_ptr<distribute_menu_t>(self), system, parent_path), valet(valet)
{
    system.advancers.add(std::shared_ptr<advancer::node_t>(self));
    build();
}

void distribute_menu_t::build()
{
    open_list(grid_text_size, {}, -1, grid_list_width, 0, {[this](widget::menu::menu_t& list) { fill(list); }});
}

void distribute_menu_t::fill(widget::menu::menu_t& list)
{
    menu2::CMenu2& grid = list.grid();
    grid.ClearItems();
    grid.SetChoiceInputLimit(menu2::input_alternative_decide);
    grid.SetColumnCount(grid_columns);
    list.set_one_time_placement(false);
    list.set_row_text(table_text(1, valet), std::string(), header_colour);
    cursor = std::make_shared<CCursorAppearance>(grid);
    grid.SetCursorAppearance(cursor);
    for (int column = 0; column < grid_columns; ++column) {
        grid.SetCurrentColumn(column);
        for (int row = 0; row < grid_slot_rows; ++row) {
            if (column == 1) {
                grid.Append(grid_cell(label_flags, grid_text(slot_labels[row]), 0xFFFFFFFF, plain_shadow, nullptr));
            } else if (raise_column(column)) {
                const datum_t datum{raise, row, 0};
                grid.Append(grid_cell(command_flags, command_text(column), raise_colour, raise_shadow, &datum));
            } else if (lower_column(column)) {
                const datum_t datum{lower, row, 0};
                const std::uint32_t flags = command_flags | (column == 6 ? value_flags : 0);
                grid.Append(grid_cell(flags, command_text(column), lower_colour, lower_shadow, &datum));
            } else {
                grid.Append(grid_cell(blank_flags, {}, 0xFFFFFFFF, plain_shadow, nullptr));
            }
        }
        for (const auto& [kind, text] : {std::pair{confirm, confirm_text}, std::pair{back, back_text}}) {
            const datum_t datum{kind, -1, possible};
            grid.Append(grid_cell(command_flags | (column == 6 ? value_flags : 0), column == 4 ? grid_text(text) : "",
                                  0xFFFFFFFF, plain_shadow, &datum));
        }
    }
    // Every decision and cursor move goes through the grid's callbacks below.
    list.on_decide = nullptr;
    list.on_cancel = nullptr;
    list.on_cursor_moved = nullptr;
    // Commands keep their own meaning: no page mapping of left and right.
    list.on_key = [](const inputter::state_t&, menu2::CMenu2&, menu2::Input_ID&, bool&, bool&) { return true; };
    list.on_layout = [](widget::menu::menu_t& laid_out) {
        menu2::CMenu2& cells = laid_out.grid();
        cells.SetCellSize(grid_cell_width, cells.CellSize().y);
    };
    const std::weak_ptr<camp::node_t> alive = weak_self();
    grid.on_decided = [this, alive](menu2::CMenu2&, bool decided, const menu2::GridT* at, bool fresh) {
        if (!alive.expired())
            on_decided(decided, at, fresh);
    };
    grid.on_input_filter = [this, alive](menu2::CMenu2&, menu2::Input_ID id, bool, bool, bool repeat) {
        return alive.expired() ? menu2::filter_default : filter(id, repeat);
    };
    grid.on_cursor_moved = [this, alive, moved = std::move(grid.on_cursor_moved)](menu2::CMenu2& menu,
                                                                                  const menu2::GridT& at) {
        if (moved)
            moved(menu, at);
        if (!alive.expired())
            preview_cell(&at);
    };
    list.on_layout(list);
    first_refresh = true;
    refresh(true);
}

distribute_menu_t::datum_t distribute_menu_t::datum_at(int column, int row)
{
    const menu2::CMenu2Item* item = list ? list->grid().GetItem(column, row) : nullptr;
    const datum_t* datum = item ? any::any_cast<datum_t>(item->value) : nullptr;
    return datum ? *datum : datum_t{0, -1, 0};
}

bool distribute_menu_t::on_slot_row() const
{
    return list && list->grid().GetCursor().row < grid_slot_rows;
}

std::int32_t distribute_menu_t::cost_of(const std::array<std::int32_t, 4>& planned) const
{
    const data::valet_record_t& record = data::valet_record(valet);
    std::int64_t cost = 0;
    for (int slot = 1; slot <= 3; ++slot)
        if (planned[std::size_t(slot)] != 0)
            cost += data::youkon_cost(record, slot, record.youkon[std::size_t(slot)] + planned[std::size_t(slot)]);
    return std::int32_t(std::min<std::int64_t>(cost, INT32_MAX));
}

void distribute_menu_t::refresh(bool with_preview)
{
    if (!list)
        return;
    status_handles.clear();
    if (system->balloon_viewer)
        status_handles.push_back(format_valet_status(*system->balloon_viewer, valet, valet_status_kind::youkon));
    const bool known = data::find_valet(valet) != nullptr;
    const std::int64_t pool = data::get_variable(data::var_youkon);
    const std::int64_t planned = plan_sum(plan);
    const std::int64_t total = data::valet_youkon(valet, every_slot) + planned;
    const std::int64_t cap = known ? data::config_int(180, 50) : 0;
    list->set_row_text(table_text(1, valet), std::to_string(total) + " / " + std::to_string(cap), header_colour);

    menu2::CMenu2& grid = list->grid();
    // 2: the pool could pay for the step, so the cap is what blocks it; 1: the pool is short.
    const bool pool_covers = planned + plan_step <= pool;
    const std::int32_t raise_state = total + plan_step <= cap && pool_covers ? possible : pool_covers ? 2 : 1;
    int first_raisable = -1, first_lowerable = -1;
    for (int row = 0; row < grid_slot_rows; ++row) {
        const std::int32_t current = data::valet_youkon(valet, row + 1);
        const std::int32_t planned_here = plan[std::size_t(row + 1)];
        const std::int32_t lower_state = planned_here >= plan_step ? possible : current >= 1 ? 3 : 4;
        for (int column = 3; column < grid_columns; ++column) {
            const bool raising = raise_column(column);
            const std::int32_t state = raising ? raise_state : lower_state;
            menu2::CMenu2Item* item = grid.GetItem(column, row);
            item->value = any::CAny::hold(datum_t{raising ? raise : lower, row, state});
            const D3DCOLOR colour = raising ? raise_colour : lower_colour;
            menu2::item_data_set_color(*item, state != possible ? refused_colour : colour);
            if (column == 6) {
                item->text = std::to_string(std::int64_t(planned_here) + current) + "  ";
                item->colour = item->selected_colour = 0xFFFFFFFF;
                item->shadow = plain_shadow;
            }
            item->touch();
        }
        if (first_raisable < 0 && raise_state == possible)
            first_raisable = row;
        if (first_lowerable < 0 && lower_state == possible)
            first_lowerable = row;
    }
    const std::int32_t confirm_state = planned > 0 ? possible : 5;
    for (int column = 0; column < grid_columns; ++column) {
        menu2::CMenu2Item* item = grid.GetItem(column, confirm_grid_row);
        item->value = any::CAny::hold(datum_t{confirm, -1, confirm_state});
        item->colour = item->selected_colour = confirm_state == possible ? confirm_colour : refused_colour;
        item->touch();
    }
    if (first_refresh) {
        first_refresh = false;
        if (first_raisable >= 0)
            grid.SetCursor(4, first_raisable);
        else if (first_lowerable >= 0)
            grid.SetCursor(7, first_lowerable);
        else
            grid.SetCursor(8, back_grid_row);
    }
    if (with_preview) {
        const menu2::GridT at = grid.GetCursor();
        preview_cell(&at);
    }
}

void distribute_menu_t::show_preview(const std::array<std::int32_t, 4>& planned, std::int32_t slot,
                                     std::int32_t step_size)
{
    holders_t shown;
    if (auto* youkon_panel = dynamic_cast<dynamic_youkon_viewer_t*>(system->money_viewer.get())) {
        shown.push_back(youkon_panel->modify(std::int32_t(-plan_sum(planned))));
    } else if (system->money_viewer) {
        shown.push_back(system->money_viewer->preview_change(-cost_of(planned)));
    }
    if (system->balloon_viewer)
        shown.push_back(
            format_valet_status_with_youkon(*system->balloon_viewer, valet, planned.data(), slot, step_size));
    if (slot != 0)
        shown.push_back(show_youkon_balloon(valet, slot, planned.data(), step_size));
    preview_handles = std::move(shown);
}

void distribute_menu_t::preview_cell(const menu2::GridT* at)
{
    if (!list || !at)
        return;
    const datum_t datum = datum_at(at->column, at->row);
    if (datum.kind == back) {
        holders_t shown;
        if (auto* youkon_panel = dynamic_cast<dynamic_youkon_viewer_t*>(system->money_viewer.get()))
            shown.push_back(youkon_panel->modify(0));
        else if (system->money_viewer)
            shown.push_back(system->money_viewer->preview_change(0));
        if (system->balloon_viewer)
            shown.push_back(system->balloon_viewer->show_text(back_text));
        preview_handles = std::move(shown);
    } else if (datum.kind == confirm) {
        show_preview(plan, every_slot, 0);
    } else if (datum.kind == raise || datum.kind == lower) {
        const std::int32_t slot = datum.row + 1;
        if (datum.state == possible) {
            const std::int32_t step_size = datum.kind == raise ? plan_step : -plan_step;
            std::array<std::int32_t, 4> planned = plan;
            planned[std::size_t(slot)] += step_size;
            show_preview(planned, slot, step_size);
        } else {
            show_preview(plan, slot, 0);
        }
    }
    const bool plain = at->row >= confirm_grid_row;
    if (cursor && cursor->plain != plain) {
        cursor->plain = plain;
        cursor->Reset();
        list->grid().ApplyPendingChanges();
    }
}

void distribute_menu_t::queue_cell(const menu2::GridT& at, bool fresh)
{
    const datum_t datum = datum_at(at.column, at.row);
    events.push_back({datum.kind, datum.row, datum.state, fresh});
}

void distribute_menu_t::on_decided(bool decided, const menu2::GridT* at, bool fresh)
{
    if (!decided) {
        events.push_back({back, -1, possible, fresh});
        return;
    }
    if (!at || datum_at(at->column, at->row).kind == 0) {
        core::shell_port().play_sound("se003");
        return;
    }
    queue_cell(*at, fresh);
}

void distribute_menu_t::step_to_limit(std::int32_t kind)
{
    const int row = list->grid().GetCursor().row;
    const int column = kind == raise ? 4 : 7;
    while (datum_at(column, row).state == possible) {
        plan[std::size_t(row + 1)] += kind == raise ? plan_step : -plan_step;
        refresh(false);
    }
    const menu2::GridT at = list->grid().GetCursor();
    preview_cell(&at);
    core::shell_port().play_sound("se004");
    list->grid().SetCursor(kind == raise ? 5 : 6, row);
}

int distribute_menu_t::filter(menu2::Input_ID id, bool repeat)
{
    if (!list)
        return menu2::filter_default;
    menu2::CMenu2& grid = list->grid();
    const menu2::GridT at = grid.GetCursor();
    // On the confirm and back rows the cursor stands under the raise or the lower command.
    const auto snap_column = [&] { grid.SetCursor(at.column <= 5 ? 4 : 7, at.row); };
    switch (id) {
    case menu2::input_up:
        if (at.row == confirm_grid_row)
            snap_column();
        return menu2::filter_default;
    case menu2::input_down:
        if (!repeat && at.row == grid.RowCount() - 1)
            snap_column();
        return menu2::filter_default;
    case menu2::input_left:
    case menu2::input_right: {
        if (!on_slot_row())
            return menu2::filter_swallowed;
        const bool left = id == menu2::input_left;
        if (!(left ? raise_column(at.column) : lower_column(at.column))) {
            grid.SetCursor(left ? 5 : 6, at.row);
            return id;
        }
        if (datum_at(at.column, at.row).kind == 0)
            return menu2::input_alternative_decide;
        queue_cell(at, !repeat);
        return menu2::filter_swallowed;
    }
    case menu2::input_page_up:
    case menu2::input_page_up_alt:
        snap_column();
        return menu2::input_first;
    case menu2::input_page_down:
    case menu2::input_page_down_alt:
        return menu2::input_last;
    case menu2::input_first:
    case menu2::input_first_alt:
    case menu2::input_last:
    case menu2::input_last_alt: {
        if (!on_slot_row() || repeat)
            return menu2::filter_swallowed;
        const bool raising = id == menu2::input_first || id == menu2::input_first_alt;
        step_to_limit(raising ? raise : lower);
        return raising ? menu2::input_left : menu2::input_right;
    }
    case menu2::input_alternative_decide:
        if (!on_slot_row() || datum_at(at.column, at.row).kind == 0)
            return menu2::filter_default;
        queue_cell(at, !repeat);
        return menu2::filter_swallowed;
    case menu2::input_wheel_up:
    case menu2::input_wheel_down: {
        const bool raising = id == menu2::input_wheel_up;
        if (on_slot_row() && datum_at(raising ? 4 : 7, at.row).state == possible) {
            plan[std::size_t(at.row + 1)] += raising ? plan_step : -plan_step;
            refresh(true);
            core::shell_port().play_sound("se004");
        }
        return menu2::filter_swallowed;
    }
    default:
        return menu2::filter_default;
    }
}

void distribute_menu_t::refuse(std::int32_t state)
{
    core::shell_port().play_sound("se003");
    if (state >= 1 && state <= 5)
        box = message_box_port().notice(*system, battle::get_bt_text(0, first_refusal_notice + state - 1), {}, 0.0f);
}

void distribute_menu_t::advance(const advancer::state_t& state)
{
    if (!state.fresh_input || events.empty())
        return;
    const std::shared_ptr<camp::node_t> keep = shared_self();
    bool performed = false, command_seen = false, repeat_seen = false;
    std::int32_t remembered = possible;
    while (!events.empty() && !performed) {
        const event_t event = events.front();
        events.pop_front();
        const bool slot_event = event.kind == lower || event.kind == raise;
        if (event.state != possible) {
            if (remembered == possible)
                remembered = event.state;
            command_seen = command_seen || !slot_event;
            repeat_seen = repeat_seen || (slot_event && !event.fresh);
            continue;
        }
        performed = true;
        if (slot_event) {
            plan[std::size_t(event.row + 1)] += event.kind == raise ? plan_step : -plan_step;
            refresh(true);
            core::shell_port().play_sound("se004");
        } else if (event.kind == confirm) {
            const std::int32_t money = data::get_variable(data::var_money);
            const std::int32_t cost = cost_of(plan);
            if (money < cost) {
                core::shell_port().play_sound("se003");
                box = message_box_port().notice(*system, battle::get_bt_text(0, too_little_money), {}, 0.0f);
            } else {
                confirm_for_member(*this, valet, commit_question,
                                   [self = weak_self(), cost, money] {
                                       if (auto menu = std::dynamic_pointer_cast<distribute_menu_t>(self.lock()))
                                           menu->commit(cost, money);
                                   },
                                   true);
            }
        } else if (event.kind == back) {
            events.clear();
            cancel(state, true);
            return;
        } else {
            performed = false;
        }
    }
    if (performed) {
        events.clear();
        state.fresh_input = false;
        return;
    }
    if (command_seen || !repeat_seen)
        refuse(remembered);
}

void distribute_menu_t::commit(std::int32_t cost, std::int32_t money)
{
    play_change_effect(*system);
    for (int slot = 1; slot <= 3; ++slot)
        if (plan[std::size_t(slot)] != 0)
            data::add_valet_youkon(valet, slot, plan[std::size_t(slot)]);
    data::share_valet_youkon(valet);
    const std::int64_t planned = plan_sum(plan);
    if (planned != 0) {
        const std::int64_t pool = std::int64_t(data::get_variable(data::var_youkon)) - planned;
        data::set_youkon(std::int32_t(std::clamp<std::int64_t>(pool, 0, INT32_MAX)));
    }
    data::set_variable(data::var_money, std::int32_t(std::max<std::int64_t>(std::int64_t(money) - cost, 0)));
    plan = {};
}

void distribute_menu_t::CCursorAppearance::Layout()
{
    CStandardCursorAppearance::Layout();
    const int column = grid_->GetCursor().column;
    int middle = 0;
    if (raise_column(column))
        middle = 4;
    else if (lower_column(column))
        middle = 7;
    if (plain || middle == 0)
        return;
    // Two cells wide, centred on the command's middle cell.
    const float w = std::floor(Size().x + 0.5f);
    const float k = float(middle - column);
    corners[0].x = corners[3].x = std::nearbyint(k * w - 0.5f - w / 2);
    corners[1].x = corners[2].x = std::nearbyint(w - 0.5f + k * w + w / 2);
}

void distribute_menu_t::CCursorAppearance::Draw(menu2::state_scope_t& scope, const menu2::frect_t& rect)
{
    const menu2::GridT at = grid_->GetCursor();
    if (at != last_cell) {
        last_cell = at;
        Layout();
    }
    CStandardCursorAppearance::Draw(scope, rect);
}

} // namespace orvane::camp
