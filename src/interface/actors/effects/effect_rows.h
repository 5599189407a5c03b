#pragma once
// The effect rows ("btEffect"), sorted by id, and the times of a row's phases. A file whose
// recorded row count runs past its data is refused whole, as the actor rows are.
#include "battle/stratum/grid.h"
#include "data/tables/row_layouts.h"
#include "data/tables/tables.h"
#include "foundation/fld/fld_format.h"

#include <array>
#include <cstdint>
#include <span>

namespace orvane::Interface {

using effectinf_t = info::effectinf_t;

// The rows of a table image of btEffect rows; (null, 0), after one log line naming `name`, when
// the header does not fit the image or counts more rows than the image holds.
fld_check_t check_effect_rows(std::span<const std::uint8_t> image, const char* name);

class effect_rows_table_t : public fld_t<effectinf_t, info::fld_less> {
public:
    effect_rows_table_t() : fld_t("btEffect") {}

protected:
    void load() override;
};

effect_rows_table_t& effect_rows();
// The row of `id`, or null.
const effectinf_t* find_effectinf(std::int32_t id);

// The row's travel time per cell and its three phase times; with its distance flag the travel
// time per cell times the cells from the box's centre to the point is added to each (the first
// becomes that product). Zeros without a row.
std::array<double, 4> effect_row_timing(std::int32_t row_id, const stratum::cell_box& source,
                                        const stratum::grid_point& target);

} // namespace orvane::Interface
