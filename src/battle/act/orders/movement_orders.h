#pragma once
// A unit running to the cell it stepped to, and a unit standing still for its turn, running on
// the spot for a moment. The player's step sets the pace of the other units' steps of the turn.
#include "battle/act/playback/order.h"

#include <array>
#include <cstdint>

namespace orvane::battle::act {

// Seconds per cell of distance of one step (a diagonal step is sqrt(2) cells long). `step_time`
// is the unit kind's own step duration in seconds, NaN for the default pace; `pace_kind` 1 and
// 2 shorten the default step. The player's step sets `move_pace`; the others follow it and end
// a hair before the player's.
double run_speed(double step_time, bool diagonal, bool is_player, std::int32_t pace_kind);

class move_t : public busiable_t {
public:
    move_t(std::int32_t unit, std::array<std::int32_t, 2> cell, std::int32_t direction, double step_time,
           bool is_player, bool is_valet, bool track, std::int32_t pace_kind, std::int32_t regard_unit)
        : unit(unit), cell(cell), direction(direction), step_time(step_time), is_player(is_player),
          is_valet(is_valet), track(track), pace_kind(pace_kind), regard_unit(regard_unit)
    {
    }

    void play(play_context_t& context) override;

    std::int32_t unit;
    std::array<std::int32_t, 2> cell; // the top-left cell after the step
    std::int32_t direction;           // the facing after the step
    double step_time;                 // seconds; NaN: the default pace
    bool is_player;
    bool is_valet;
    bool track;            // the step is watched by the core's tracked-node queue while it runs
    std::int32_t pace_kind; // 0 plain, 1 and 2 faster
    std::int32_t regard_unit; // the camera regards it before the step; 0 none
};

class still_t : public busiable_t {
public:
    still_t(std::int32_t unit, std::int32_t direction) : unit(unit), direction(direction) {}

    void play(play_context_t& context) override;

    std::int32_t unit;
    std::int32_t direction; // -1 keeps the facing
};

// How long a unit runs on the spot for a standstill, from the length of its "RUN2" motion.
double still_pose_seconds(double run_length);

} // namespace orvane::battle::act
