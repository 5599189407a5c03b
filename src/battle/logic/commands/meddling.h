#pragma once
// Who may aim at units that meddle in fights not their own. The code that looks for targets
// holds a record of its policy while it looks; the target tests read the newest live one, so
// records nest like scopes and a released one gives way to the one made before it.
#include "battle/stratum/grid.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace orvane::battle::logic {

namespace IS_MEDDLING_UNIT {
enum TREATMENT : std::int32_t {
    never_target = 0,
    on_path_cells = 1, // only while its footprint covers one of the record's cells
    like_any_unit = 3,
};
} // namespace IS_MEDDLING_UNIT

// The treatment and, for treatment 1, the cells in the order given.
using meddling_record_t = std::pair<IS_MEDDLING_UNIT::TREATMENT, std::deque<stratum::grid_no>>;

// A treatment-3 record; while one is current, that same record again.
std::shared_ptr<meddling_record_t> acquire_cell_path();
// A new treatment-1 record holding a copy of the cells.
std::shared_ptr<meddling_record_t> push_cell_path(const std::deque<stratum::grid_no>& cells);
// The newest live record, else a treatment-0 one without cells. Borrowed: use it at once.
const meddling_record_t& current_meddling_record();
// The live records' pool forgets every entry, as in a new process.
void reset_meddling_records();

// Cell indices of the current floor, sorted; 0xFFFFFFFF for a cell off the floor (negative
// coordinates included). Duplicates stay.
std::vector<std::uint32_t> cells_to_grid_numbers(std::span<const stratum::cell_pos> cells);

} // namespace orvane::battle::logic
