#include "documents/row_layouts.h"

#include "data/tables/row_layouts.h"
#include "device/sound/voice_layout.h"

#include <vector>

namespace orvane::tools {

std::span<const fld_layout_t> row_layouts()
{
    // The game data rows, and the sound layer's voice rows, which the data library does not know.
    static const std::vector<fld_layout_t> layouts = [] {
        std::vector<fld_layout_t> all(info::row_layouts().begin(), info::row_layouts().end());
        all.push_back(sound::voice_row_layout());
        return all;
    }();
    return layouts;
}

const fld_layout_t* find_row_layout(std::string_view data_name)
{
    for (const fld_layout_t& layout : row_layouts())
        if (layout.data_name == data_name)
            return &layout;
    return nullptr;
}

} // namespace orvane::tools
