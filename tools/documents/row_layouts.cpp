#include "documents/row_layouts.h"

namespace orvane::tools {

std::span<const fld_layout_t> row_layouts()
{
    // The data tables' row types arrive with the game data; their layouts are listed here.
    return {};
}

const fld_layout_t* find_row_layout(std::string_view data_name)
{
    for (const fld_layout_t& layout : row_layouts())
        if (layout.data_name == data_name)
            return &layout;
    return nullptr;
}

} // namespace orvane::tools
