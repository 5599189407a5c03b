#include "data/items/item_slot.h"
#include "data/rules/stat_blocks.h"
#include "data/tables/lookups.h"

#include <cmath>

namespace orvane::data {

std::array<double, 4> item_t::stat_breakdown(const std::array<double, 4>& member) const
{
    stat_block_t parts{};
    const std::int32_t parameter = equipment_parameter(kind());
    if (parameter < 0 || !is_identified())
        return parts;
    if (is_equipment())
        parts[0] = level;
    for (const info::passiveinf_t& bonus_row : info::passive_rows(id)) {
        if (bonus_row.kind != kind_parameter_bonus || bonus_row.param != parameter)
            continue;
        const parameter_bonus_t part = parameter_bonus_of(bonus_row);
        parts[1] += part.flat;
        parts[2] += part.rate;
    }
    parts[3] = parts[2] * member[std::size_t(parameter)];
    // Damaged rows or statistics (infinite or no number) count 0: the callers truncate the
    // parts to integers.
    for (double& part : parts)
        if (!std::isfinite(part))
            part = 0.0;
    return parts;
}

} // namespace orvane::data
