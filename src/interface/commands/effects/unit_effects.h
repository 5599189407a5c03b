#pragma once
// The unit effect command: a btSingly row's effects on units, placed and sized when the command
// is made and played when the driver starts it.
#include "battle/stratum/grid.h"
#include "interface/actors/effects/singly_rows.h"

#include <cstdint>
#include <memory>

namespace orvane::Interface {

class callback_t;
class implement_t;

// Unit i has the id `i * id_stride` bytes after `unit_ids` (0 when it is null) and the box
// `i * box_stride` bytes after `boxes`; `source` is the box the effect comes from. A command that
// does nothing without units, boxes or the row.
std::shared_ptr<callback_t> play_unit_effects(implement_t& presentation, std::int32_t singly_row,
                                              const stratum::cell_box* source, std::uint32_t count,
                                              const std::int32_t* unit_ids, int id_stride,
                                              const stratum::cell_box* boxes, int box_stride,
                                              const volume_function_t& volume_of);

} // namespace orvane::Interface
