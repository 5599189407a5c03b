// The range table document: any bytes load what they can, and every loaded row answers its
// lookups and the offsets of every facing and selection without a fault.
#include "battle/logic/ranges/range_table.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvane::battle::logic;
    fill_range_table(std::vector<std::uint8_t>(data, data + size));
    for (const auto& [key, row] : rangeinf_t::table()) {
        if (rangeinf_t::key(row.volume, row.id) != key || !row.shape)
            std::abort();
        if (row.volume < 1)
            continue; // no footprint is that wide: no lookup finds it
        rangeinf_t* found = rangeinf_t::find({row.id, {}, false}, row.volume);
        if (!found) // the row itself, or the one its party redirect names
            std::abort();
        for (cell_selection selection : {whole_shape, line_cells}) {
            for (std::int32_t direction = 0; direction <= 8; ++direction)
                (void)rangeinf_t::sorted_offsets(found, selection, direction);
            (void)rangeinf_t::all_direction_offsets(found, selection);
        }
    }
    return 0;
}
