// What the save and load menus read once a frame besides the page keys: the Delete key, and
// slots dragged with the mouse onto other slots (a copy or an exchange) or onto the bin.
#include "front/save_load/save_load_menu.h"

#include "data/saves/save_header.h"
#include "device/input/di_application.h"
#include "platform/dinput/dik.h"
#include "platform/dinput/input_devices.h"
#include "ui/menu2/cursor_glide.h"
#include "ui/menu2/grid_menu.h"

#include <cmath>

namespace orvane::front {
namespace {

// How far a press moves before it drags its slot.
constexpr float drag_distance = 16;

bool key_down(const DIApplication& input, std::uint8_t first, std::uint8_t second)
{
    return ((input.keys[first] | input.keys[second]) & 0x80) != 0;
}

// The operation a file operation returns to once a drag or the Delete key is done with it: the
// second step of a copy or move goes back to its first.
int first_step_of(int operation)
{
    switch (operation) {
    case 4: return 1;
    case 5: return 2;
    default: return operation;
    }
}

} // namespace

void save_load_menu_t::advance()
{
    read_page_keys();
    read_delete_key();
    follow_mouse();
}

void save_load_menu_t::read_delete_key()
{
    const DIApplication* input = DIApplication::current();
    if (!DIApplication::IsKeyTrigger(input, DIK_DELETE) || !in_front())
        return;
    menu2::CMenu2* grid = page_grid(current_page_);
    if (!dragging() && grid != nullptr && grid->IsActive()) {
        const int slot = slot_of(grid->GetCursor());
        const slot_view_t* view = slot_view(slot);
        if (view != nullptr && view->used && (slot < data::player_slot_count || slot == data::interrupt_save_slot)) {
            const int previous = first_step_of(operation_);
            operation_ = 3;
            source_slot_ = -1;
            prompt_.clear();
            confirm_operation(slot, previous);
            return;
        }
    }
    play("se003");
}

menu2::CMenu2* save_load_menu_t::grid_taking_mouse()
{
    menu2::CMenu2* grid = page_grid(current_page_);
    return grid != nullptr && grid->IsTakingInput() && in_front() ? grid : nullptr;
}

std::optional<menu2::GridT> save_load_menu_t::cell_under(menu2::CMenu2& grid, menu2::point_t pointer)
{
    const menu2::placement_t p = menu2::placement_t::layout();
    const float x = (pointer.x - p.offset_x) / p.scale_x;
    const float y = (pointer.y - p.offset_y) / p.scale_y;
    const std::optional<menu2::GridT> cell = grid.PickCell(x, y);
    if (!cell)
        return std::nullopt;
    const menu2::frect_t rect = grid.CellRect(cell->column, cell->row);
    if (x < rect.left || x >= rect.right || y < rect.top || y >= rect.bottom)
        return std::nullopt;
    return cell;
}

bool save_load_menu_t::inside_bin(menu2::point_t pointer) const
{
    return bin_image_ && pointer.x >= static_cast<float>(bin_rect_[0]) && pointer.x < static_cast<float>(bin_rect_[2]) &&
           pointer.y >= static_cast<float>(bin_rect_[1]) && pointer.y < static_cast<float>(bin_rect_[3]);
}

void save_load_menu_t::follow_mouse()
{
    const DIApplication* input = DIApplication::current();
    const platform::dinput::pointer_position_t at = platform::dinput::pointer_position();
    const menu2::point_t pointer{static_cast<float>(at.x), static_cast<float>(at.y)};
    if (input == nullptr || (input->mouse.rgbButtons[0] & 0x80) == 0) {
        pressed_ = press_moved_ = false;
        if (dragging())
            drop(pointer);
        return;
    }
    if (dragging()) {
        hold_drag(pointer);
        return;
    }
    menu2::CMenu2* grid = press_moved_ ? nullptr : grid_taking_mouse();
    const std::optional<menu2::GridT> cell = grid != nullptr ? cell_under(*grid, pointer) : std::nullopt;
    if (!cell)
        return;
    if (!pressed_) {
        pressed_ = true;
        press_point_ = pointer;
        press_cell_ = *cell;
        return;
    }
    if (std::hypot(pointer.x - press_point_.x, pointer.y - press_point_.y) < drag_distance)
        return;
    press_moved_ = true;
    const slot_view_t* view = slot_view(slot_of(*cell));
    // The interrupt save stays where it is.
    if (*cell == press_cell_ && view != nullptr && view->used && view->slot != data::interrupt_save_slot)
        start_drag(*grid, *cell);
}

void save_load_menu_t::start_drag(menu2::CMenu2& grid, const menu2::GridT& cell)
{
    const int slot = slot_of(cell);
    operation_before_drag_ = first_step_of(operation_);
    // Out of no operation a player's save moves and an automatic save is copied; otherwise the
    // drag does what the operation's second step does (a delete's drag moves).
    if (operation_ == 0)
        drag_operation_ = slot < data::player_slot_count ? 5 : 4;
    else
        drag_operation_ = operation_before_drag_ == 1 ? 4 : 5;
    const menu2::frect_t origin = menu2::placement_t::layout().apply(grid.CellRect(cell.column, cell.row));
    grab_offset_ = {origin.left - press_point_.x, origin.top - press_point_.y};
    dragged_slot_ = slot;
    set_operation(drag_operation_, false, slot);
    mode_menu_enabled_before_drag_ = mode_menu_->IsEnabled();
    mode_menu_->SetEnabled(false);
    operation_menu_->SetEnabled(false);
}

void save_load_menu_t::hold_drag(menu2::point_t pointer)
{
    const DIApplication& input = *DIApplication::current();
    int operation = drag_operation_;
    if (operation == 4 && key_down(input, DIK_LSHIFT, DIK_RSHIFT))
        operation = 5;
    else if (operation == 5 && key_down(input, DIK_LCONTROL, DIK_RCONTROL))
        operation = 4;
    if (operation != operation_)
        set_operation(operation, false, dragged_slot_);
    if (bin_image_ && dragged_slot_ < data::player_slot_count) {
        const bool over = inside_bin(pointer);
        if (over != over_bin_) {
            over_bin_ = over;
            menu2::SetPointerShape(over ? menu2::pointer_shape_t::drag_over_bin : menu2::pointer_shape_t::normal);
        }
    }
}

void save_load_menu_t::drop(menu2::point_t pointer)
{
    const int previous = operation_before_drag_;
    const int slot = dragged_slot_;
    dragged_slot_ = -1;
    // The mode menu gets back what it had, so "もどる" stays usable where modes cannot switch.
    mode_menu_->SetEnabled(mode_menu_enabled_before_drag_);
    operation_menu_->SetEnabled(true);
    if (over_bin_) {
        over_bin_ = false;
        menu2::SetPointerShape(menu2::pointer_shape_t::normal);
    }
    menu2::CMenu2* grid = grid_taking_mouse();
    const std::optional<menu2::GridT> cell = grid != nullptr ? cell_under(*grid, pointer) : std::nullopt;
    if (cell && slot_view(slot_of(*cell)) != nullptr) {
        source_slot_ = slot;
        confirm_operation(slot_of(*cell), previous);
        return;
    }
    if (inside_bin(pointer)) {
        if (slot < data::player_slot_count) {
            operation_ = 3;
            prompt_.clear();
            confirm_operation(slot, previous);
            return;
        }
        play("se003"); // the save code deletes no automatic save
    } else {
        play("se002");
    }
    if (previous != operation_)
        set_operation(previous);
}

} // namespace orvane::front
