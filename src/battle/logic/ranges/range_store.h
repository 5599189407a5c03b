#pragma once
// The range table's storage, shared by its loader and its lookups.
#include "battle/logic/ranges/range_table.h"

#include <set>
#include <tuple>

namespace orvane::battle::logic {

struct range_store_t {
    rangeinf_t::table_t rows;
    std::set<std::int32_t> volumes; // of the rows, so a lookup tries only volumes that exist
    bool needs_load = true;
    // The faults of range uses logged since the table was filled: {what, id, width}.
    std::set<std::tuple<std::int32_t, std::int32_t, std::int32_t>> reported_faults;
};

range_store_t& range_store();

} // namespace orvane::battle::logic
