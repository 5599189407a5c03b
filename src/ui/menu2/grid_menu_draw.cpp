#include "ui/menu2/font.h"
#include "ui/menu2/grid_menu.h"

#include <algorithm>

namespace orvane::menu2 {
namespace {

constexpr float text_padding = 4;
constexpr float scroll_bar_width = 4;
constexpr D3DCOLOR scroll_track_colour = 0x40FFFFFF;
constexpr D3DCOLOR scroll_thumb_colour = 0xC0FFFFFF;

} // namespace

void DrawItemText(D3DFont& font, const CMenu2Item& item, const frect_t& cell, D3DCOLOR colour)
{
    const char* begin = item.text.data();
    const char* end = begin + item.text.size();
    d3d::text_size_t size;
    font.MeasureText(&size, begin, end, item.format_flags, nullptr);
    const float x = item.layout_flags & item_standard_button
                        ? cell.left + (cell.width() - static_cast<float>(size.cx)) / 2
                        : cell.left + text_padding;
    const float y = cell.top + (cell.height() - static_cast<float>(size.cy)) / 2;
    const POINT shadow_offset[] = {{1, 1}};
    const POINT no_offset[] = {{0, 0}};
    D3DCOLOR current = 0;
    font.Draw(RoundFloat(x), RoundFloat(y), shadow_offset, 1, begin, end, 1, 1, item.format_flags, item.shadow,
              nullptr, &current, nullptr);
    font.Draw(RoundFloat(x), RoundFloat(y), no_offset, 1, begin, end, 1, 1, item.format_flags, colour, nullptr,
              &current, nullptr);
}

void CMenu2::Draw()
{
    IDirect3DDevice9* device = draw_device();
    if (!visible_ || !device)
        return;
    ApplyPendingChanges();
    state_scope_t scope(device);
    scope.begin_2d(true);
    const placement_t placement = placement_t::layout();
    const frect_t outer = placement.apply(OuterRect());
    if (frame_) {
        frame_->SetOuterRect(outer);
        frame_->LayoutAndDraw(scope, outer);
    }
    if (on_background_draw)
        on_background_draw(*this, scope, outer);
    draw_items(scope);
    if (cursor_appearance_ && GetCursorItem()) {
        const frect_t cell = placement.apply(CellRect(cursor_.column, cursor_.row));
        cursor_appearance_->SetSize(cell.width(), cell.height());
        cursor_appearance_->SetTarget(cell.left, cell.top);
        cursor_appearance_->LayoutAndDraw(scope, cell);
    }
    if (RowCount() > view_rows())
        draw_scroll_bar(scope);
}

void CMenu2::draw_items(state_scope_t& scope)
{
    const placement_t placement = placement_t::layout();
    const std::shared_ptr<D3DFont> menu_font = GetFont(static_cast<int>(static_cast<float>(font_size_) * placement.scale_y));
    const int last = std::min(scroll_ + view_rows(), RowCount());
    for (int column = 0; column < ColumnCount(); ++column) {
        for (int row = scroll_; row < last; ++row) {
            const CMenu2Item* item = GetItem(column, row);
            if (!item)
                continue;
            const GridT cell{column, row};
            const frect_t rect = placement.apply(CellRect(column, row));
            if (on_item_draw && on_item_draw(*this, scope, *item, cell, rect))
                continue;
            D3DFont* font = item->font ? item->font.get() : menu_font.get();
            if (font && !item->text.empty())
                DrawItemText(*font, *item, rect, cell == cursor_ ? item->selected_colour : item->colour);
        }
    }
}

void CMenu2::draw_scroll_bar(state_scope_t& scope)
{
    const placement_t placement = placement_t::layout();
    const frect_t content = placement.apply(content_rect());
    const float rows = static_cast<float>(RowCount());
    const float left = RoundFloat(content.right - scroll_bar_width);
    const float top = RoundFloat(content.top);
    const float height = content.height();
    const frect_t track{left, top, left + scroll_bar_width, RoundFloat(content.bottom)};
    const float thumb_top = RoundFloat(top + height * static_cast<float>(scroll_) / rows);
    const float thumb_bottom = RoundFloat(top + height * static_cast<float>(scroll_ + view_rows()) / rows);
    fill_rect(scope, track, scroll_track_colour);
    fill_rect(scope, {left, thumb_top, left + scroll_bar_width, thumb_bottom}, scroll_thumb_colour);
}

} // namespace orvane::menu2
