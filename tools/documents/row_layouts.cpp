#include "documents/row_layouts.h"

#include "data/row_layouts.h"

namespace orvane::tools {

std::span<const fld_layout_t> row_layouts()
{
    return info::row_layouts();
}

const fld_layout_t* find_row_layout(std::string_view data_name)
{
    for (const fld_layout_t& layout : row_layouts())
        if (layout.data_name == data_name)
            return &layout;
    return nullptr;
}

} // namespace orvane::tools
