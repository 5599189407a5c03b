#include "battle/stratum/field_table.h"

#include "data/tables/tables.h"
#include "foundation/text/mb_text.h"

#include <array>
#include <cmath>

namespace orvane::stratum {

fieldinf_t default_field_info()
{
    // The empty name sorts first, so the default row, when there is one, is the first row.
    auto rows = info::field_table().rows();
    if (!rows.empty() && rows.front().name_text().empty())
        return rows.front();
    return fieldinf_t{};
}

fieldinf_t find_field_info(std::string_view key)
{
    // No stored name is longer than its 16 bytes less the NUL.
    if (key.empty() || key.size() >= sizeof(fieldinf_t::name))
        return default_field_info();
    std::array<char, sizeof(fieldinf_t::name)> upper{};
    key.copy(upper.data(), key.size());
    mb_to_upper(upper.data(), key.size());
    const fieldinf_t* found = info::field_table().find(std::string_view(upper.data(), key.size()));
    if (!found)
        return default_field_info();
    fieldinf_t row = *found;
    if (std::isnan(row.value))
        row.value = default_field_info().value;
    return row;
}

} // namespace orvane::stratum
