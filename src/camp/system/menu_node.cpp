#include "camp/system/menu_node.h"

#include "app/process/process.h"
#include "battle/keys/key_config.h"
#include "battle/system/party/active_player.h"
#include "core/ports.h"
#include "core/tracemode.h"

#include <cmath>
#include <iterator>

namespace orvane::camp {

namespace {

constexpr draw::priority_id list_priority = 0x7FFFFF81;
constexpr float list_depth = 1.0f;
constexpr const char* list_icons = "battle\\bt_icons16";
constexpr int default_text_size = 25;
// The key pair that shows the next party member.
constexpr std::size_t next_member_pair = 13;
// The party switch of the camp's key.
constexpr std::int32_t camp_switch_mode = 3;

std::vector<std::weak_ptr<menu_node_t>>& focus_order()
{
    static std::vector<std::weak_ptr<menu_node_t>> order;
    return order;
}

std::shared_ptr<menu_node_t> as_menu(const std::shared_ptr<node_t>& node)
{
    return std::dynamic_pointer_cast<menu_node_t>(node);
}

bool is_command_menu_entry(const std::weak_ptr<node_t>& entry)
{
    const std::shared_ptr<menu_node_t> menu = as_menu(entry.lock());
    return menu && menu->is_command_menu();
}

void close_entry(const std::weak_ptr<node_t>& entry)
{
    if (const std::shared_ptr<node_t> node = entry.lock())
        node->suicide();
}

float as_widget_coordinate(std::int32_t value)
{
    return value == widget::menu::widget_choice ? widget::menu::unset : static_cast<float>(value);
}

// The row a list's row setting names: the cursor row for cursor_row (none in an empty list),
// counted from the end when negative.
std::int32_t resolve_row(widget::menu::menu_t& list, std::int32_t setting)
{
    if (setting == widget::menu::cursor_row)
        return list.row_count() > 0 ? list.grid().GetCursor().row : widget::menu::cursor_row;
    return setting < 0 ? list.row_count() + setting : setting;
}

std::int32_t rounded(float value)
{
    return static_cast<std::int32_t>(std::lround(value));
}

} // namespace

menu_node_t::menu_node_t(std::weak_ptr<node_t> self, system_t& system, const node_path_t& parent_path)
    : node_t(std::move(self), system, parent_path)
{
}

menu_node_t::~menu_node_t()
{
    release_holders();
}

void menu_node_t::attach(bool first)
{
    if (list) {
        system->draws.add(list);
        system->inputters.add(list);
    }
    node_t::attach(first);
}

void menu_node_t::rebuild()
{
    if (list) {
        anchor = list_anchor_of(list.get());
        if (anchor.row == widget::menu::cursor_row)
            list.reset();
    }
    build();
}

void menu_node_t::refresh()
{
    if (list && list->on_cursor_moved)
        list->on_cursor_moved(*list, list->grid().GetCursor().row);
}

void menu_node_t::on_list_update(const list_update_t& update)
{
    if (!can_switch_player() || !update.accepts_input)
        return;
    const data::KEYCFG::enable_t devices(!input_info::check_key_mapping(*system));
    if (!data::KEYCFG::pair_triggered(data::key_config().pairs[next_member_pair], devices).triggered)
        return;
    if (battle::next_active_player(camp_switch_mode).ok)
        core::shell_port().play_sound("se001");
}

void menu_node_t::cancel(const inputter::state_t& input, bool /*fresh*/)
{
    core::shell_port().play_sound("se002");
    input.fresh_input = false;
    suicide();
}

void menu_node_t::on_suicide(bool /*teardown*/)
{
    release_holders();
    list.reset();
}

void menu_node_t::release_holders()
{
    if (holders.empty())
        return;
    std::move(holders.begin(), holders.end(), std::back_inserter(system->graveyard));
    holders.clear();
}

bool menu_node_t::apply_result(result_id code, const inputter::state_t& input)
{
    if (code < result::nothing || code > result::close_all)
        return false;
    input.fresh_input = false;
    switch (code) {
    case result::rebuild:
        rebuild();
        break;
    case result::close:
    case result::close_too: {
        // The nearest live node of the path is this node itself, so 3 ends as 2.
        const std::shared_ptr<node_t> keep = shared_self();
        suicide();
        break;
    }
    case result::close_to_first_level:
    case result::close_to_command_menu:
        close_towards_command_menu(code == result::close_to_first_level);
        break;
    case result::close_all:
        close_all();
        break;
    default:
        break;
    }
    return true;
}

void menu_node_t::close_towards_command_menu(bool keep_first_level)
{
    const std::shared_ptr<node_t> keep = shared_self();
    suicide();
    while (!path.empty()) {
        const std::weak_ptr<node_t> entry = path.back();
        path.pop_back();
        if (is_command_menu_entry(entry))
            return;
        if (keep_first_level && !path.empty() && is_command_menu_entry(path.back()))
            return;
        close_entry(entry);
    }
}

void menu_node_t::close_all()
{
    if (closing_depth != 0)
        return;
    ++closing_depth;
    const std::shared_ptr<node_t> keep = shared_self();
    suicide();
    const node_path_t entries = path;
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const std::shared_ptr<node_t> node = entry->lock();
        if (!node)
            continue;
        if (const std::shared_ptr<menu_node_t> menu = as_menu(node))
            menu->close_all();
        else
            node->suicide();
    }
    --closing_depth;
}

std::shared_ptr<widget::menu::menu_t> menu_node_t::open_list(int text_size, list_position_t position,
                                                            int visible_rows, int width, int style,
                                                            const list_setup& setup)
{
    if (listen_switch) {
        listen_switch = false;
        if (const std::shared_ptr<node_t> self = shared_self())
            system->switch_listeners.push_back(
                std::shared_ptr<battle::player_observer_t>(self, static_cast<on_switch_player_t*>(this)));
    }
    const list_anchor place = std::exchange(anchor, list_anchor{});
    const std::uint32_t given = (position.x != widget::menu::widget_choice ? 1u : 0u) |
                                (position.y != widget::menu::widget_choice ? 2u : 0u);
    list = std::make_shared<menu_t>(text_size, as_widget_coordinate(position.x), as_widget_coordinate(position.y),
                                    visible_rows, static_cast<float>(width), style, given);
    list->set_priority(list_priority, list_depth);
    list->show();
    list->set_icon_image(list_icons);
    focus_menu(*this);
    install_callbacks(*list);
    if (setup.fill)
        setup.fill(*list);
    if (!std::isnan(place.position) && place.position >= 0) {
        list->set_initial_row(place.row);
        list->set_scroll(place.position);
    }
    attach(!attached);
    attached = true;
    on_list_opened(list);
    std::shared_ptr<menu_t> opened = list;
    if (opened && opened->on_cursor_moved)
        opened->on_cursor_moved(*opened, opened->grid().GetCursor().row);
    return opened;
}

std::shared_ptr<widget::menu::menu_t> menu_node_t::open_list_default(const list_setup& setup)
{
    return open_list(default_text_size, {}, -1, -1, 0, setup);
}

// The callbacks reach the node only while it lives: a choice may close the node while its list
// still serves the input in progress.
void menu_node_t::install_callbacks(menu_t& target)
{
    const std::weak_ptr<node_t> alive = weak_self();
    menu2::CMenu2& grid = target.grid();
    grid.on_focus_changed = [this, alive](menu2::CMenu2&, bool gained) {
        if (alive.expired())
            return;
        if (gained)
            focus_menu(*this);
        else
            release_holders();
    };
    grid.on_update = [this, alive, widget_update = std::move(grid.on_update)](menu2::CMenu2& grid, double dt) {
        if (widget_update)
            widget_update(grid, dt);
        if (!alive.expired())
            on_list_updated(grid, dt);
    };
    grid.on_input_filter = [this, alive, widget_filter = std::move(grid.on_input_filter)](
                               menu2::CMenu2& grid, menu2::Input_ID id, bool no_wrap, bool keep_pointer, bool repeat) {
        const int replaced = alive.expired() ? 0 : filter_input(id, no_wrap, keep_pointer);
        if (replaced != 0)
            return replaced;
        return widget_filter ? widget_filter(grid, id, no_wrap, keep_pointer, repeat)
                             : menu2::CMenu2::DefaultInputFilter(grid, id, no_wrap, keep_pointer, repeat);
    };
    target.on_decide = [this, alive, &grid](const inputter::state_t& input, menu2::CMenu2Item* item,
                                            const any::CAny* value, bool fresh) {
        if (alive.expired())
            return true;
        if (value)
            choose(item, *value, input, fresh);
        else if (grid.ValuelessDecisionCancels())
            cancel(input, fresh);
        return true;
    };
    target.on_cancel = [this, alive](const inputter::state_t& input, menu2::CMenu2Item*, const any::CAny*, bool fresh) {
        if (!alive.expired())
            cancel(input, fresh);
        return true;
    };
    target.on_cursor_moved = [this, alive](menu_t& moved, int) {
        if (!alive.expired())
            on_cursor_moved(moved);
    };
}

void menu_node_t::on_cursor_moved(menu_t& moved)
{
    menu2::CMenu2& grid = moved.grid();
    const menu2::GridT cursor = grid.GetCursor();
    const int last_column = grid.ColumnCount() - 1;
    if (last_column > 0 && cursor.column != last_column) {
        // Moving the cursor calls back here for the last column.
        grid.SetCursor(last_column, cursor.row);
        return;
    }
    release_holders();
    on_cursor(moved.row_data(cursor.row), holders);
}

void menu_node_t::on_list_updated(menu2::CMenu2& grid, double dt)
{
    if (!list)
        return;
    const core::shell_port_t& shell = core::shell_port();
    CProcess* const camp = camp_holder().body;
    list_update_t update;
    update.dt = dt;
    update.window_active = shell.main_window_active();
    update.on_top = camp != nullptr && CProcess::Top() == camp;
    const bool held = camp != nullptr && camp->update_enabled == 0;
    const bool paused = !update.window_active && shell.pause_inactive();
    update.live = !held && !paused && !shell.modal_menu_open();
    if (update.live) {
        update.live_dt = dt;
        update.accepts_input = update.on_top;
    }
    if (!grid.IsVisible() || !grid.IsEnabled() || !grid.IsActive())
        update.accepts_input = false;
    on_list_update(update);
}

void menu_node_t::rebuild_opener()
{
    if (path.size() < 2)
        return;
    if (const std::shared_ptr<node_t> opener = path[path.size() - 2].lock(); opener && opener->owner)
        opener->rebuild();
}

list_position_t menu_node_t::default_sub_menu_position()
{
    widget::menu::menu_t* const opener = find_top_list(*this);
    if (!opener)
        return {};
    const menu2::frect_t rect = opener->outer_rect();
    constexpr std::int32_t sub_menu_top = 133;
    return {rounded(sub_menu_x(rect.left, rect.width(), -7.0f)), sub_menu_top};
}

list_position_t menu_node_t::position_beside_row(int dx, int rows_down)
{
    widget::menu::menu_t* const opener = find_top_list(*this);
    if (!opener)
        return {};
    const menu2::frect_t outer = opener->outer_rect();
    menu2::CMenu2& grid = opener->grid();
    const int row_in_view = grid.GetCursor().row - grid.GetLayout().first_row;
    // Rows start at the grid's top, below the list's frame and title.
    const float y = static_cast<float>(row_in_view + rows_down) * opener->row_pitch() + grid.OuterRect().top;
    const float x = outer.left + outer.width() - 7.0f + static_cast<float>(dx);
    return {rounded(x), rounded(y)};
}

const any::CAny* menu_node_t::current_row_value() const
{
    if (!list)
        return nullptr;
    return list->row_data(resolve_row(*list, list->initial_row()));
}

widget::menu::menu_t* find_top_list(const node_t& node)
{
    for (auto entry = node.path.rbegin(); entry != node.path.rend(); ++entry) {
        const std::shared_ptr<menu_node_t> menu = as_menu(entry->lock());
        if (menu && menu->list)
            return menu->list.get();
    }
    return nullptr;
}

list_anchor list_anchor_of(widget::menu::menu_t* list)
{
    if (!list)
        return {widget::menu::unset, -1};
    list_anchor place;
    place.row = resolve_row(*list, list->initial_row());
    place.position = list->scroll_setting();
    if (std::isnan(place.position))
        place.position = static_cast<float>(list->grid().GetLayout().first_row);
    return place;
}

void focus_menu(menu_node_t& node)
{
    auto& order = focus_order();
    if (!order.empty() && order.back().lock().get() == &node)
        return;
    std::erase_if(order, [&node](const std::weak_ptr<menu_node_t>& entry) {
        const std::shared_ptr<menu_node_t> live = entry.lock();
        return !live || live.get() == &node;
    });
    if (const std::shared_ptr<menu_node_t> self = as_menu(node.shared_self()))
        order.push_back(self);
}

void refresh_focused_menu()
{
    auto& order = focus_order();
    while (!order.empty()) {
        if (const std::shared_ptr<menu_node_t> menu = order.back().lock()) {
            menu->refresh();
            return;
        }
        order.pop_back();
    }
}

} // namespace orvane::camp
