#include "battle/act/orders/movement_orders.h"

#include "battle/act/playback/play_context.h"
#include "battle/stratum/grid_directions.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace orvane::battle::act {

namespace {

constexpr double default_step_seconds = 0.25;
constexpr double pace_kind_1_factor = 0.49;
constexpr double pace_kind_2_factor = 0.3233333333333333;
// A follower's step ends a hair before the player's.
constexpr double follower_factor = 0.9999;

// The running motion and the standstill's timing.
constexpr std::int32_t run_motion = 10;
constexpr char run_length_motion[] = "RUN2";
constexpr double still_start_seconds = 0.275;
constexpr double short_pose_limit = 0.375;
constexpr double long_pose_limit = 0.75;

} // namespace

double run_speed(double step_time, bool diagonal, bool is_player, std::int32_t pace_kind)
{
    double speed;
    if (!std::isnan(step_time)) {
        speed = diagonal ? step_time / std::numbers::sqrt2 : step_time;
    } else {
        const bool pace_differs = move_pace != 0 && (move_pace > 0) != diagonal;
        if (!is_player && pace_differs)
            speed = diagonal ? default_step_seconds / std::numbers::sqrt2 : default_step_seconds * std::numbers::sqrt2;
        else
            speed = default_step_seconds;
        if (pace_kind == 1)
            speed *= pace_kind_1_factor;
        else if (pace_kind == 2)
            speed *= pace_kind_2_factor;
    }
    if (is_player)
        move_pace = diagonal ? 1 : -1;
    else
        speed *= follower_factor;
    return speed;
}

void move_t::play(play_context_t& context)
{
    presentation_t& presentation = *context.presentation;
    command_chain_ptr chain = context.begin_move(unit);
    const double speed = run_speed(step_time, stratum::is_diagonal(direction), is_player, pace_kind);
    std::shared_ptr<int> token;
    if (track) {
        token = std::make_shared<int>(0);
        chain = chain->push(presentation.track(token));
    }
    if (regard_unit != 0)
        chain = chain->push(presentation.regard(regard_unit));
    chain = chain->push(presentation.set_direction(unit, direction));
    chain = chain->push(presentation.run(unit, cell, speed));
    if (track)
        chain->push(presentation.release(std::move(token)));
}

double still_pose_seconds(double run_length)
{
    if (run_length <= short_pose_limit)
        return run_length;
    if (run_length < long_pose_limit)
        return short_pose_limit;
    return run_length / 2;
}

void still_t::play(play_context_t& context)
{
    presentation_t& presentation = *context.presentation;
    auto pose = std::make_shared<int>(0);
    auto start = std::make_shared<int>(0);
    const double run_length = presentation.motion_length(unit, run_length_motion);
    command_chain_ptr chain = context.begin_move(unit);
    if (direction != -1)
        chain = chain->push(presentation.set_direction(unit, direction));
    chain->push(presentation.release(start));
    chain->push(presentation.hold_pose(unit, run_motion, pose));
    chain->push(presentation.wait(still_start_seconds));
    // The pose ends in the second container, the pose's seconds after the chain reached here.
    presentation.container()
        ->push(presentation.wait_watch(start))
        ->push(presentation.wait(still_pose_seconds(run_length)))
        ->push(presentation.release(std::move(pose)));
}

} // namespace orvane::battle::act
