#include "front/menu_placement.h"

#include "ui/menu2/grid_menu.h"

namespace orvane::front {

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

} // namespace orvane::front
