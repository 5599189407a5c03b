#include "battle/act/action/action.h"
#include "battle/act/parts/move_parts.h"
#include "battle/act/playback/play_context.h"

#include <cmath>
#include <limits>

namespace orvane::battle::act {

namespace {

constexpr std::int32_t unset_coordinate = std::numeric_limits<std::int32_t>::min();

float coordinate(std::int32_t value)
{
    return value == unset_coordinate ? std::numeric_limits<float>::quiet_NaN() : float(value);
}

} // namespace

recipro_t::recipro_t(part_values_t& values)
    : target_mode(values.next_int(0)), go(values.next_double(0.0)), stay(values.next_double(0.0)),
      back(values.next_double(0.0)), offset_x(values.next_float(0.0f)), offset_y(values.next_float(0.0f))
{
}

void recipro_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double /*t*/,
                     timing_t& /*timing*/, bool has_throw_motion)
{
    if (has_throw_motion)
        return;
    const user_t& user = action.user;
    std::array<float, 2> point = target_mode == at_target
                                     ? area_centre(action.target_box)
                                     : std::array<float, 2>{coordinate(user.second_area[0]), coordinate(user.second_area[1])};
    if (!std::isnan(offset_x))
        point[0] += offset_x;
    if (!std::isnan(offset_y))
        point[1] += offset_y;
    nodes.actor->push(context.presentation->recipro(user.serial, user.second_area, point, go, stay, back));
}

} // namespace orvane::battle::act
