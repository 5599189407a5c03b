// What the save and load menus do with decisions, cancels, cursor moves and keys: the page tabs,
// the side menus, the slot grids, and the page keys 1-0 and minus.
#include "front/save_load/save_load_menu.h"

#include "core/ports.h"
#include "device/input/di_application.h"
#include "platform/dinput/dik.h"
#include "ui/menu2/grid_menu.h"

namespace orvane::front {
namespace {

// Keys 1, 2, ..., 9, 0 and minus have consecutive codes and select tabs 0-10.
constexpr std::uint8_t first_page_key = 0x02;
constexpr int page_key_count = 11;

const menu2::CMenu2Item* decided_item(const menu2::CMenu2& menu, const menu2::GridT* cell)
{
    return cell != nullptr ? menu.GetItem(cell->column, cell->row) : nullptr;
}

} // namespace

void save_load_menu_t::play(const char* sound) { core::shell_port().play_sound(sound); }

void save_load_menu_t::cancel()
{
    if (dragging()) {
        play("se003");
        return;
    }
    play("se002");
    switch (operation_) {
    case 0: decide_slot(-1); break;
    case 4: set_operation(1); break;
    case 5: set_operation(2); break;
    default: set_operation(0); break;
    }
}

void save_load_menu_t::on_decide(menu2::CMenu2& menu, bool decided, const menu2::GridT* cell)
{
    if (!decided) {
        cancel();
        return;
    }
    if (cell == nullptr || cell->column >= menu.ColumnCount()) {
        play("se003");
        return;
    }
    play("se001");
    turn_to_page(cell->column);
    menu2::CWidgets::GetInstance().Resort(menu);
}

void save_load_menu_t::on_mode_decide(const menu2::CMenu2& menu, bool decided, const menu2::GridT* cell)
{
    const menu2::CMenu2Item* item = decided ? decided_item(menu, cell) : nullptr;
    if (!decided || (item != nullptr && item->id == save_load_back_id)) {
        cancel();
        return;
    }
    if (item == nullptr) {
        play("se003");
        return;
    }
    if (item->id != config_.mode) {
        switch_mode(item->id);
        return;
    }
    if (operation_ != 0) {
        play("se001");
        set_operation(0);
        return;
    }
    play("se003");
}

void save_load_menu_t::on_operation_decide(const menu2::CMenu2& menu, bool decided, const menu2::GridT* cell)
{
    if (!decided) {
        cancel();
        return;
    }
    const menu2::CMenu2Item* item = decided_item(menu, cell);
    if (item == nullptr) {
        play("se003");
        return;
    }
    const int before = operation_;
    set_operation(item->id == operation_ ? 0 : item->id);
    play(operation_ != before ? "se001" : "se003");
}

void save_load_menu_t::on_slot_decide(int page, bool decided, const menu2::GridT* cell)
{
    if (!decided) {
        cancel();
        return;
    }
    if (cell == nullptr) {
        play("se003");
        return;
    }
    const int slot = page * 10 + cell->column * config_.rows + cell->row;
    if (operation_ == 0)
        decide_slot(slot);
    else
        confirm_operation(slot, -1);
}

void save_load_menu_t::on_tab_cursor(const menu2::GridT& cell)
{
    if (cell.column != current_page_ && !dragging())
        show_page(cell.column);
}

menu2::CMenu2& save_load_menu_t::turn_to_page(int page)
{
    const menu2::GridT cursor = show_page(current_page_).GetCursor();
    menu2::CMenu2& grid = show_page(page);
    grid.SetCursor(cursor.column, cursor.row);
    return grid;
}

void save_load_menu_t::focus(menu2::CMenu2& widget, bool keep_pointer)
{
    menu2::CWidgets::GetInstance().Resort(widget);
    if (!keep_pointer)
        widget.MoveMouseToCursor();
}

int save_load_menu_t::filter_input(menu2::Input_ID id, bool no_wrap, bool keep_pointer)
{
    const int last = config_.page_count - 1;
    int page = current_page_;
    bool wraps = !no_wrap;
    switch (id) {
    case menu2::input_page_up:
    case menu2::input_page_up_alt: --page; break;
    case menu2::input_page_down:
    case menu2::input_page_down_alt: ++page; break;
    case menu2::input_wheel_up: --page; wraps = false; break;
    case menu2::input_wheel_down: ++page; wraps = false; break;
    case menu2::input_first:
    case menu2::input_first_alt: page = 0; break;
    case menu2::input_last:
    case menu2::input_last_alt: page = last; break;
    case menu2::input_focus_previous:
        focus(*mode_menu_, keep_pointer);
        return menu2::filter_swallowed;
    case menu2::input_focus_next:
        focus(*operation_menu_, keep_pointer);
        return menu2::filter_swallowed;
    default: return menu2::filter_default;
    }
    if (page < 0 || page > last) {
        if (!wraps)
            return menu2::filter_swallowed;
        page = page < 0 ? last : 0;
    }
    if (page != current_page_)
        focus(turn_to_page(page), keep_pointer);
    return menu2::filter_swallowed;
}

int save_load_menu_t::filter_mode_input(menu2::Input_ID id, bool no_wrap, bool keep_pointer)
{
    if (id == menu2::input_focus_previous) {
        focus(*operation_menu_, keep_pointer);
        return menu2::filter_swallowed;
    }
    if (id == menu2::input_focus_next) {
        focus(show_page(current_page_), keep_pointer);
        return menu2::filter_swallowed;
    }
    return filter_input(id, no_wrap, keep_pointer);
}

int save_load_menu_t::filter_operation_input(menu2::Input_ID id, bool no_wrap, bool keep_pointer)
{
    if (id == menu2::input_focus_next) {
        focus(*mode_menu_, keep_pointer);
        return menu2::filter_swallowed;
    }
    if (id == menu2::input_focus_previous) {
        focus(show_page(current_page_), keep_pointer);
        return menu2::filter_swallowed;
    }
    return filter_input(id, no_wrap, keep_pointer);
}

int save_load_menu_t::filter_tab_input(menu2::Input_ID id, bool no_wrap, bool keep_pointer)
{
    switch (id) {
    case menu2::input_up:
    case menu2::input_down: {
        if (no_wrap)
            return menu2::filter_swallowed;
        menu2::CMenu2& grid = show_page(current_page_);
        grid.SetCursor(grid.GetCursor().column, id == menu2::input_up ? config_.rows - 1 : 0);
        focus(grid, keep_pointer);
        return menu2::filter_swallowed;
    }
    case menu2::input_left:
    case menu2::input_right: {
        int page = current_page_ + (id == menu2::input_left ? -1 : 1);
        if (page < 0 || page >= config_.page_count) {
            if (no_wrap)
                return menu2::filter_swallowed;
            page = page < 0 ? config_.page_count - 1 : 0;
        }
        turn_to_page(page);
        menu_->SetCursor(page, 0, !keep_pointer);
        focus(*menu_, true);
        return menu2::filter_swallowed;
    }
    default: return filter_input(id, no_wrap, keep_pointer);
    }
}

int save_load_menu_t::filter_slot_input(const menu2::CMenu2& grid, menu2::Input_ID id, bool no_wrap, bool keep_pointer)
{
    const menu2::GridT cursor = grid.GetCursor();
    const int last_column = config_.columns - 1;
    if ((id == menu2::input_up && cursor.row == 0) || (id == menu2::input_down && cursor.row == config_.rows - 1)) {
        if (!no_wrap) {
            menu_->SetCursor(current_page_, 0);
            focus(*menu_, keep_pointer);
        }
        return menu2::filter_swallowed;
    }
    const bool leaving_left = id == menu2::input_left && cursor.column == 0;
    const bool leaving_right = id == menu2::input_right && cursor.column == last_column;
    if (!leaving_left && !leaving_right)
        return filter_input(id, no_wrap, keep_pointer);
    int page = current_page_ + (leaving_left ? -1 : 1);
    if (page < 0 || page >= config_.page_count) {
        if (no_wrap)
            return menu2::filter_swallowed;
        page = page < 0 ? config_.page_count - 1 : 0;
    }
    menu2::CMenu2& next = show_page(page);
    next.SetCursor(leaving_left ? last_column : 0, cursor.row);
    focus(next, keep_pointer);
    return menu2::filter_swallowed;
}

bool save_load_menu_t::in_front() const
{
    const toplevel_menu_list_t& open = open_toplevel_menus();
    return menu_->IsVisible() && menu_->IsEnabled() && !open.empty() && open.front().get() == this;
}

void save_load_menu_t::read_page_keys()
{
    const DIApplication* keyboard = DIApplication::current();
    // Not behind a question or notice opened over the menu: the keys would turn pages under it.
    if (!in_front())
        return;
    for (int tab = 0; tab < page_key_count; ++tab) {
        if (!DIApplication::IsKeyTrigger(keyboard, first_page_key + tab) || tab >= config_.page_count)
            continue;
        menu2::CMenu2& grid = tab != current_page_ ? turn_to_page(tab) : show_page(current_page_);
        menu2::CWidgets::GetInstance().Resort(grid);
        play("se001");
    }
}

} // namespace orvane::front
