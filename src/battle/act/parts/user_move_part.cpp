#include "battle/act/action/action.h"
#include "battle/act/parts/action_parts.h"
#include "battle/act/playback/play_context.h"
#include "battle/act/playback/timing_positions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::battle::act {

namespace {

constexpr const char* approach_motion = "READY";
// Seconds of approach per unit of distance between the boxes' centres.
constexpr double approach_rate = 0.5 / 5.0;

} // namespace

user_move_t::user_move_t(part_values_t& values)
    : end_mark(values.next_int(1)), offset(values.next_double(0.0)), flag(values.next_bool(false))
{
}

void user_move_t::prepare(play_context_t& /*context*/, action_t& action, double /*t*/, timing_t& timing)
{
    const std::array<float, 2> from = area_centre(action.user.first_area);
    const std::array<float, 2> to = area_centre(action.user.second_area);
    const double distance = std::sqrt(double(to[0] - from[0]) * (to[0] - from[0]) +
                                      double(to[1] - from[1]) * (to[1] - from[1]));
    if (!(distance > 0))
        return;
    const double duration = distance * approach_rate;
    pos(timing, 11) = duration;
    pos(timing, 6) = pos(timing, 1);
    for (const std::size_t n : {1, 2, 3, 4, 9})
        pos(timing, n) += duration;
    timing.delay = std::make_shared<timing_t::delay_t>(
        timing_t::delay_t{duration, pos(timing, 9) - duration, string_t(approach_motion)});
}

void user_move_t::play(const part_nodes_t& nodes, play_context_t& context, action_t& action, double t,
                       timing_t& timing, bool has_throw_motion)
{
    if (has_throw_motion)
        return;
    double end = end_mark == 0   ? 0.0
                 : end_mark == 1 ? pos(timing, 1)
                 : end_mark == 2 ? pos(timing, 2)
                 : end_mark == 3 ? pos(timing, 7)
                 : end_mark == 4 ? pos(timing, 3)
                                 : pos(timing, 9);
    end = std::min(end + offset, pos(timing, 9));
    const double duration = std::max(0.0, end - t);
    presentation_t& presentation = *context.presentation;
    const user_t& user = action.user;
    const bool player = is_player_flags(user.flags);
    const command_chain_ptr start = player ? nodes.actor->push(presentation.regard(user.serial)) : nodes.actor;
    for (const auto& [unit, view] : action.moving_views)
        start->push(presentation.move2(view.serial, view.second_area, -1, duration, false));
    const presentation_command_ptr moved =
        start->push(presentation.move2(user.serial, user.second_area, -1, duration, flag));
    if (player)
        moved->push(presentation.end_regard())
            ->push(presentation.focus_camera_sphere(user.serial, area_centre(user.second_area),
                                                    std::numeric_limits<float>::quiet_NaN()));
}

} // namespace orvane::battle::act
