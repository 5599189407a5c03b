#include "front/toplevel/menu_placement.h"

#include "device/d3d/font/d3dfont.h"
#include "ui/menu2/appearance.h"
#include "ui/menu2/cursor_appearance.h"
#include "ui/menu2/font.h"
#include "ui/menu2/grid_menu.h"

#include <algorithm>
#include <cmath>

namespace orvane::front {

namespace {

constexpr float layout_width = 1280, layout_height = 720;
constexpr float frame_margin = 8; // the standard frame's, each side

// The widest item text of the first column in layout units, each in the font it is drawn with.
float widest_text(menu2::CMenu2& menu)
{
    const std::shared_ptr<D3DFont> menu_font = menu2::GetFont(menu.ItemFontSize());
    float widest = 0;
    for (int row = 0; row < menu.RowCount(); ++row) {
        const menu2::CMenu2Item* item = menu.GetItem(0, row);
        D3DFont* font = item && item->font ? item->font.get() : menu_font.get();
        if (!item || !font)
            continue;
        d3d::text_size_t size;
        font->MeasureText(&size, item->text.data(), item->text.data() + item->text.size(), item->format_flags, nullptr);
        widest = std::max(widest, static_cast<float>(size.cx));
    }
    return widest;
}

} // namespace

void place_widget(menu2::CMenu2& menu, float x, float y, float width, float height)
{
    const menu2::placement_t p = menu2::placement_t::layout();
    menu.SetPosition((x - p.offset_x) / p.scale_x, (y - p.offset_y) / p.scale_y);
    menu.SetSize(width / p.scale_x, height / p.scale_y);
}

void size_cells(menu2::CMenu2& menu, float width, float height)
{
    const menu2::placement_t p = menu2::placement_t::layout();
    menu.SetCellSize(width / p.scale_x, height / p.scale_y);
}

void snap_menu_items(menu2::CMenu2& menu)
{
    for (int column = 0; column < menu.ColumnCount(); ++column) {
        for (int row = 0; row < menu.RowCount(); ++row) {
            menu2::CMenu2Item* item = menu.GetItem(column, row);
            if (item != nullptr && item->current_display != item->target_display) {
                item->current_display = item->target_display;
                item->touch();
            }
        }
    }
}

void frame_and_centre(menu2::CMenu2& menu)
{
    const float font_size = static_cast<float>(menu.ItemFontSize());
    const float cell_width = std::round(widest_text(menu) + font_size);
    const float cell_height = std::round(font_size * 1.2f);
    const float width = cell_width + 2 * frame_margin;
    const float height = cell_height * static_cast<float>(menu.RowCount()) + 2 * frame_margin;
    menu.SetFrameAppearance(std::make_shared<menu2::CStandardFrameAppearance>());
    menu.SetFrameMargins(frame_margin, frame_margin, frame_margin, frame_margin);
    menu.SetCursorAppearance(std::make_shared<menu2::CStandardCursorAppearance>());
    menu.SetCellSize(cell_width, cell_height);
    menu.SetSize(width, height);
    menu.SetPosition(std::round((layout_width - width) / 2), std::round((layout_height - height) / 2));
}

} // namespace orvane::front
