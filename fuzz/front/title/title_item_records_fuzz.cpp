// The title's item-definition file: any bytes give whole records whose grids stay within the
// cells a record may walk, every cell the layout gives lies on the grid, and laying the items
// out (at twice the size, off the letterbox) and linking the keyboard cursor's targets between
// them stay within 32 bits.
#include "core/view_rect.h"
#include "front/title/cursor_navigation.h"
#include "front/title/title_flags.h"
#include "front/title/title_items.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto& flags = orvane::front::title_flags();
    flags = {};
    flags.names = {"cg01", "*locked", "ev01"};
    flags.bits = {1, 0, 0};
    for (const auto& record : orvane::front::read_title_item_defs({data, size}, "fuzz")) {
        for (const int page : {-1, 0, 2}) {
            const auto cells = orvane::front::title_cells(record, page);
            if (cells.size() > std::size_t(orvane::front::title_cells_per_record))
                std::abort();
            for (const auto& cell : cells)
                if (cell.column < 0 || cell.row < 0 || cell.column >= std::max(record.columns, record.rows) ||
                    cell.row >= std::max(record.columns, record.rows))
                    std::abort();
        }
    }
    orvane::core::view_scale() = 2.0;
    orvane::core::view_rect() = {40, 0, 2600, 1440};
    orvane::front::title_items_t items;
    orvane::front::add_title_items_from(items, {data, size}, {}, "fuzz");
    orvane::front::CCursor cursor;
    for (const auto& item : items)
        cursor.add_target(item->rect, 0);
    cursor.link_neighbours();
    return 0;
}
