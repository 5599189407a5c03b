#pragma once
// The one-effect-per-unit rows ("btSingly"), sorted by id, and where a row's effects go on each
// unit: above its box's centre (by the row's height, the unit's height or a random spot beside
// it facing its source) and how large (by the row's size or the unit's width).
#include "battle/stratum/grid.h"
#include "data/tables/row_layouts.h"
#include "data/tables/tables.h"
#include "foundation/fld/fld_format.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace orvane::Interface {

using singlyinf_t = info::singlyinf_t;

// The rows of a table image of btSingly rows; (null, 0), after one log line naming `name`, when
// the header does not fit the image or counts more rows than the image holds.
fld_check_t check_singly_rows(std::span<const std::uint8_t> image, const char* name);

class singly_rows_table_t : public fld_t<singlyinf_t, info::fld_less> {
public:
    singly_rows_table_t() : fld_t("btSingly") {}

protected:
    void load() override;
};

singly_rows_table_t& singly_rows();
// The row of `id`, or null.
const singlyinf_t* find_singlyinf(std::int32_t id);

// How large a unit looks.
struct rs_volume_t {
    float width = 2.5f;
    float height = 7.5f;
};
inline constexpr rs_volume_t default_volume{};

// Fills the unit's volume and answers true, or answers false when it knows none.
using volume_function_t = std::function<bool(rs_volume_t&, std::int32_t unit)>;

// The unit's volume by the function: the default without a function or an answer, the default's
// component in place of a NaN one.
rs_volume_t volume_of_unit(const volume_function_t& volume_of, std::int32_t unit);

// Where one effect plays and at what scale.
struct unit_effect_spot_t {
    D3DXVECTOR3 position;
    float size;
};

// The units of a request: unit i's id `i * id_stride` bytes after `unit_ids` (every id 0 when it
// is null), its box `i * box_stride` bytes after `boxes`; read unaligned.
struct unit_effect_units_t {
    std::uint32_t count = 0;
    const std::int32_t* unit_ids = nullptr;
    int id_stride = 4;
    const stratum::cell_box* boxes = nullptr;
    int box_stride = 16;

    std::int32_t unit(std::uint32_t index) const;
    stratum::cell_box box(std::uint32_t index) const;
};

// The row's spots on the units, in their order; `source` chooses the side an automatically
// placed effect shows on (null: the unit's own box). Cells with absent coordinates give NaN positions.
std::vector<unit_effect_spot_t> unit_effect_spots(const singlyinf_t& row, const stratum::cell_box* source,
                                                  const unit_effect_units_t& units,
                                                  const volume_function_t& volume_of);
// Whether the row scales its effects (by its size or the unit's width).
bool singly_row_sized(const singlyinf_t& row);

// The automatic placement's generator starts again from the seed (tests); otherwise it is seeded
// once from the program's seed source.
void reset_unit_effect_random(std::uint32_t seed);

} // namespace orvane::Interface
