#include "ui/menu2/grid_menu.h"

#include "ui/menu2/cursor_glide.h"

#include <algorithm>
#include <cmath>

namespace orvane::menu2 {

CMenu2::CMenu2(decide_t on_decide) : on_decide_(std::move(on_decide)), columns_(1), headers_(1) {}

CMenu2::~CMenu2() = default;

void CMenu2::SetPosition(float x, float y)
{
    if (position_ == point_t{x, y})
        return;
    position_ = {x, y};
    dirty_ |= dirty_layout;
}

void CMenu2::SetSize(float width, float height)
{
    if (size_ == point_t{width, height})
        return;
    size_ = {width, height};
    dirty_ |= dirty_layout;
}

void CMenu2::SetColumnCount(int count)
{
    const auto n = static_cast<std::size_t>(std::max(count, 1));
    columns_.resize(n);
    headers_.resize(n);
    building_ = std::min(building_, static_cast<int>(n) - 1);
    SetCursor(cursor_.column, cursor_.row);
    dirty_ |= dirty_layout | dirty_cursor_items;
}

void CMenu2::SetCellSize(float width, float height)
{
    if (cell_size_ == point_t{width, height})
        return;
    cell_size_ = {width, height};
    dirty_ |= dirty_layout;
}

void CMenu2::SetItemFontSize(int pixels)
{
    font_size_ = pixels;
    dirty_ |= dirty_cursor_items;
}

void CMenu2::SetSkinScale(float scale)
{
    skin_scale_ = scale;
    dirty_ |= dirty_layout;
}

void CMenu2::SetFrameAppearance(std::shared_ptr<CStandardFrameAppearance> frame)
{
    frame_ = std::move(frame);
    dirty_ |= dirty_layout;
}

void CMenu2::SetFrameMargins(float left, float top, float right, float bottom)
{
    const float margins[4] = {left, top, right, bottom};
    std::copy(margins, margins + 4, margins_);
    dirty_ |= dirty_layout;
}

void CMenu2::SetCursorAppearance(std::shared_ptr<CCursorAppearance> cursor)
{
    cursor_appearance_ = std::move(cursor);
    dirty_ |= dirty_cursor_items;
}

void CMenu2::SetVisible(bool visible) { visible_ = visible; }
void CMenu2::SetEnabled(bool enabled) { enabled_ = enabled; }

void CMenu2::ColumnBegin()
{
    // The first column of an empty grid is the one to build.
    if (!(columns_.size() == 1 && columns_[0].empty() && building_ == 0)) {
        columns_.emplace_back();
        headers_.emplace_back();
    }
    building_ = static_cast<int>(columns_.size()) - 1;
}

void CMenu2::ColumnEnd() { dirty_ |= dirty_layout | dirty_cursor_items; }

void CMenu2::SetCurrentColumn(int index)
{
    if (index >= 0 && index < ColumnCount())
        building_ = index;
}

int CMenu2::GetCurrentColumnSize() const { return static_cast<int>(columns_[building_].size()); }

CMenu2Item* CMenu2::GetColumnItem(int row) { return GetItem(building_, row); }

CMenu2Item& CMenu2::Append(CMenu2Item item)
{
    dirty_ |= dirty_layout | dirty_cursor_items;
    return columns_[building_].emplace_back(std::move(item));
}

CMenu2Item* CMenu2::GetItem(int column, int row)
{
    return const_cast<CMenu2Item*>(static_cast<const CMenu2&>(*this).GetItem(column, row));
}

const CMenu2Item* CMenu2::GetItem(int column, int row) const
{
    if (column < 0 || column >= ColumnCount() || row < 0 || row >= static_cast<int>(columns_[column].size()))
        return nullptr;
    return &columns_[column][row];
}

void CMenu2::SetHeader(int column, const CMenu2Item& item)
{
    if (column >= 0 && column < ColumnCount())
        headers_[column] = item;
}

const CMenu2Item* CMenu2::GetHeader(int column) const
{
    if (column < 0 || column >= ColumnCount() || !headers_[column])
        return nullptr;
    return &*headers_[column];
}

void CMenu2::ClearItems()
{
    for (auto& column : columns_)
        column.clear();
    for (auto& header : headers_)
        header.reset();
    building_ = 0;
    cursor_ = {};
    scroll_ = 0;
    dirty_ |= dirty_layout | dirty_cursor_items;
}

int CMenu2::RowCount() const
{
    std::size_t rows = 0;
    for (const auto& column : columns_)
        rows = std::max(rows, column.size());
    return static_cast<int>(rows);
}

bool CMenu2::enterable(int column, int row) const
{
    const CMenu2Item* item = GetItem(column, row);
    return item && item->selectable() && !(item->layout_flags & item_cursor_skips);
}

void CMenu2::SetCursor(int column, int row, bool animate)
{
    const GridT previous = cursor_;
    cursor_.column = std::clamp(column, 0, ColumnCount() - 1);
    const int rows = static_cast<int>(columns_[cursor_.column].size());
    cursor_.row = rows > 0 ? std::clamp(row, 0, rows - 1) : 0;
    cursor_changed(previous, animate);
}

void CMenu2::cursor_changed(GridT previous, bool glide)
{
    if (cursor_ == previous)
        return;
    dirty_ |= dirty_cursor_items;
    keep_cursor_in_view();
    if (on_cursor_moved)
        on_cursor_moved(*this, cursor_);
    if (glide)
        MoveMouseToCursor();
}

void CMenu2::MoveMouseToCursor()
{
    const frect_t cell = CellRect(cursor_.column, cursor_.row);
    RequestCursorGlide((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
}

void CMenu2::move_vertical(int step, int count, bool wrap)
{
    const auto& column = columns_[cursor_.column];
    const int rows = static_cast<int>(column.size());
    int row = cursor_.row;
    for (int moved = 0; moved < count; ++moved) {
        int candidate = row;
        bool found = false;
        for (int tries = 0; tries < rows && !found; ++tries) {
            candidate += step;
            if (candidate < 0 || candidate >= rows) {
                if (!wrap)
                    break;
                candidate = candidate < 0 ? rows - 1 : 0;
            }
            found = enterable(cursor_.column, candidate);
        }
        if (!found)
            break;
        row = candidate;
    }
    cursor_.row = row;
}

void CMenu2::move_horizontal(int step, bool wrap)
{
    const int count = ColumnCount();
    int column = cursor_.column;
    for (int tries = 0; tries < count; ++tries) {
        column += step;
        if (column < 0 || column >= count) {
            if (!wrap)
                return;
            column = column < 0 ? count - 1 : 0;
        }
        const int rows = static_cast<int>(columns_[column].size());
        const int row = std::min(cursor_.row, rows - 1);
        if (rows > 0 && enterable(column, row)) {
            cursor_ = {column, row};
            return;
        }
    }
}

void CMenu2::move_to_end(bool last)
{
    const int rows = static_cast<int>(columns_[cursor_.column].size());
    for (int i = 0; i < rows; ++i) {
        const int row = last ? rows - 1 - i : i;
        if (enterable(cursor_.column, row)) {
            cursor_.row = row;
            return;
        }
    }
}

void CMenu2::MoveUp(int rows, int flags)
{
    const GridT previous = cursor_;
    move_vertical(-1, rows, wrap_ && !(flags & move_no_wrap));
    cursor_changed(previous, true);
}

void CMenu2::MoveDown(int rows, int flags)
{
    const GridT previous = cursor_;
    move_vertical(1, rows, wrap_ && !(flags & move_no_wrap));
    cursor_changed(previous, true);
}

bool CMenu2::wheel(int step)
{
    const GridT before = cursor_;
    move_vertical(step, 1, false);
    if (cursor_ == before) {
        // At the end: rest there a moment before the wheel wraps round.
        if (!wrap_)
            return false;
        if (wheel_end_time_ < 0) {
            wheel_end_time_ = time_;
            return false;
        }
        if (time_ - wheel_end_time_ < wheel_end_pause)
            return false;
        move_vertical(step, 1, true);
        wheel_end_time_ = -1;
        return true;
    }
    // Arriving at an end starts the rest there.
    const GridT moved = cursor_;
    move_vertical(step, 1, false);
    const bool at_end = cursor_ == moved;
    cursor_ = moved;
    wheel_end_time_ = at_end ? time_ : -1;
    return true;
}

void CMenu2::decide(bool decided, bool fresh)
{
    const CMenu2Item* item = GetCursorItem();
    const GridT cell = cursor_;
    const GridT* reported = item ? &cell : nullptr;
    if (decided) {
        if (item && (!item->selectable() || (item->layout_flags & item_decide_selects_nothing)))
            reported = nullptr;
        if (reported && valueless_cancels_ && item->value.kind() == any::CAny::kind_empty)
            decided = false;
    } else if (item && (item->layout_flags & item_cancel_selects_nothing)) {
        reported = nullptr;
    }
    // The callbacks run from copies and stop once one of them has destroyed this menu.
    const std::weak_ptr<const bool> alive = alive_;
    if (const decide_t callback = on_decide_)
        callback(*this, decided, reported);
    if (alive.expired())
        return;
    if (const decided_t callback = on_decided)
        callback(*this, decided, reported, fresh);
}

bool CMenu2::Input(Input_ID id, bool no_wrap, bool keep_pointer, bool repeat)
{
    if (!IsTakingInput())
        return false;
    const int answer = on_input_filter ? on_input_filter(*this, id, no_wrap, keep_pointer, repeat)
                                       : DefaultInputFilter(*this, id, no_wrap, keep_pointer, repeat);
    if (answer == filter_swallowed)
        return true;
    if (answer != filter_default)
        id = static_cast<Input_ID>(answer);
    return handle(id, no_wrap, keep_pointer, repeat);
}

bool CMenu2::handle(Input_ID id, bool no_wrap, bool keep_pointer, bool repeat)
{
    if (id > 0 && id < 32 && (refused_inputs_ & (1u << id)))
        return false;
    const GridT previous = cursor_;
    const bool wrap = wrap_ && !no_wrap;
    switch (id) {
    case input_up:
    case input_down:
        move_vertical(id == input_up ? -1 : 1, 1, wrap);
        break;
    case input_left:
    case input_right:
        move_horizontal(id == input_left ? -1 : 1, wrap);
        break;
    case input_page_up:
    case input_page_up_alt:
    case input_page_down:
    case input_page_down_alt:
        move_vertical(id == input_page_up || id == input_page_up_alt ? -1 : 1, view_rows(), false);
        break;
    case input_first:
    case input_first_alt:
        move_to_end(false);
        break;
    case input_last:
    case input_last_alt:
        move_to_end(true);
        break;
    case input_wheel_up:
    case input_wheel_down:
        wheel(id == input_wheel_up ? -1 : 1);
        break;
    case input_decide:
        decide(true, !repeat);
        return true;
    case input_alternative_decide:
        if (choice_limit_ < input_alternative_decide)
            return false;
        decide(true, !repeat);
        return true;
    case input_cancel:
        decide(false, !repeat);
        return true;
    default:
        return false;
    }
    cursor_changed(previous, !keep_pointer);
    return true;
}

void CMenu2::QueueInput(Input_ID id, int column, int row) { queued_.push_back({id, {column, row}}); }

void CMenu2::OnPointer(float x, float y, bool clicked)
{
    if (!IsTakingInput())
        return;
    const std::optional<GridT> cell = PickCell(x, y);
    if (!cell || !enterable(cell->column, cell->row))
        return;
    const GridT previous = cursor_;
    cursor_ = *cell;
    cursor_changed(previous, false);
    if (clicked)
        decide(true, true);
}

bool CMenu2::IsActive() const { return IsTakingInput() && CWidgets::GetInstance().InputOwner() == this; }

void CMenu2::Advance(double elapsed)
{
    time_ += elapsed;
    while (!queued_.empty()) {
        const queued_input_t input = queued_.front();
        queued_.pop_front();
        SetCursor(input.cell.column, input.cell.row);
        decide(input.id != input_cancel, true);
    }
    const bool focused = IsActive();
    if (focused != focused_) {
        focused_ = focused;
        if (on_focus_changed)
            on_focus_changed(*this, focused);
    }
    if (on_update)
        on_update(*this, elapsed);
}

frect_t CMenu2::content_rect() const
{
    const float s = skin_scale_;
    const frect_t outer = OuterRect();
    return {outer.left + margins_[0] * s, outer.top + margins_[1] * s, outer.right - margins_[2] * s,
            outer.bottom - margins_[3] * s};
}

int CMenu2::view_rows() const
{
    if (size_.y <= 0 || cell_size_.y <= 0)
        return std::max(RowCount(), 1);
    return std::max(static_cast<int>(content_rect().height() / cell_size_.y), 1);
}

void CMenu2::keep_cursor_in_view()
{
    const int rows = view_rows();
    if (cursor_.row < scroll_)
        scroll_ = cursor_.row;
    else if (cursor_.row >= scroll_ + rows)
        scroll_ = cursor_.row - rows + 1;
    scroll_ = std::clamp(scroll_, 0, std::max(RowCount() - rows, 0));
}

void CMenu2::SetScroll(int first_row)
{
    scroll_ = first_row;
    dirty_ |= dirty_cursor_items;
}

void CMenu2::ApplyPendingChanges()
{
    if (!(dirty_ & (dirty_layout | dirty_cursor_items)))
        return;
    if (dirty_ & dirty_layout) {
        RoundPoint(position_, position_);
        // A menu without a size takes the size of its cells.
        if (size_.x <= 0 || size_.y <= 0) {
            const float s = skin_scale_;
            size_ = {static_cast<float>(ColumnCount()) * cell_size_.x + (margins_[0] + margins_[2]) * s,
                     static_cast<float>(RowCount()) * cell_size_.y + (margins_[1] + margins_[3]) * s};
        }
    }
    keep_cursor_in_view();
    dirty_ = 0;
}

CMenu2::layout_t CMenu2::GetLayout()
{
    ApplyPendingChanges();
    return {scroll_, view_rows()};
}

frect_t CMenu2::CellRect(int column, int row)
{
    ApplyPendingChanges();
    const frect_t content = content_rect();
    point_t offset{};
    if (const CMenu2Item* item = GetItem(column, row))
        offset = item->position();
    const float left = content.left + static_cast<float>(column) * cell_size_.x + offset.x;
    const float top = content.top + static_cast<float>(row - scroll_) * cell_size_.y + offset.y;
    return {left, top, left + cell_size_.x, top + cell_size_.y};
}

std::optional<GridT> CMenu2::PickCell(float x, float y)
{
    ApplyPendingChanges();
    const frect_t content = content_rect();
    if (x < content.left || y < content.top || cell_size_.x <= 0 || cell_size_.y <= 0)
        return std::nullopt;
    const int column = static_cast<int>((x - content.left) / cell_size_.x);
    const int visible = static_cast<int>((y - content.top) / cell_size_.y);
    if (visible >= view_rows())
        return std::nullopt;
    const int row = scroll_ + visible;
    if (!GetItem(column, row))
        return std::nullopt;
    return GridT{column, row};
}

} // namespace orvane::menu2
