#include "data/tables/row_layouts.h"
#include "foundation/text/mb_text.h"

#include <cstring>

namespace orvane::info {

std::string_view fieldinf_t::name_text() const
{
    return {name, strnlen(name, sizeof name)};
}

bool fieldinf_t::fld_less::operator()(const fieldinf_t& a, const fieldinf_t& b) const
{
    return a.name_text() < b.name_text();
}

bool fieldinf_t::fld_less::operator()(const fieldinf_t& row, std::string_view key) const
{
    return row.name_text() < key;
}

bool fieldinf_t::fld_less::operator()(std::string_view key, const fieldinf_t& row) const
{
    return key < row.name_text();
}

void fieldinf_t::presort_t::operator()(std::span<fieldinf_t> rows) const
{
    for (fieldinf_t& row : rows) {
        if (row.terrain == special_terrain) {
            std::memset(row.name, 0, sizeof row.name);
            row.name[0] = ':';
        } else {
            mb_to_upper(row.name, row.name_text().size());
        }
    }
}

} // namespace orvane::info
