#include "battle/act/action/apply_in_volume.h"

namespace orvane::battle::act {

presentation_command_ptr apply_in_volume(presentation_t& presentation, std::int32_t parameter, const pre_unit_t& view,
                                         const std::set<std::int32_t>& cells)
{
    return presentation.range_volume(parameter, view.first_area, {cells.begin(), cells.end()});
}

} // namespace orvane::battle::act
