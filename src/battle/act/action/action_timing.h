#pragma once
// The timing of an action's presentation: the motion values of the acting unit, the timing
// record with its marks, the flight of a thrown object, and the two process-wide counters that
// number warps and presentations.
#include "battle/act/playback/timeline.h"

#include <cstdint>

namespace orvane::battle::act {

class action_t;
struct throw_t;

// The presentation id of the throw's own look, which neither turns nor moves the acting unit.
inline constexpr std::int32_t bare_throw_id = 0x23000005;

// Numbers the warp commands of consecutive actions; back to 0 at an action without a warp.
extern std::int32_t warp_serial_counter;
// Numbers the actions that have a motion entry; never hands out 0.
extern std::int32_t presentation_serial_counter;

// The action's warp takes the next warp serial; without a warp the counter starts again.
void number_warp(action_t& action);
// The next presentation serial: after the largest int the lowest; 0 is skipped.
std::int32_t next_presentation_serial();

// The timing values of the acting unit's named motion: its actor's, else those of the puppet
// its kind's row names; all 0 when skipped, without a name, or without a row.
motion_values_t motion_timing(bool skip, const string_t& name, const presentation_t& presentation,
                              const action_t& action);

// The record before parts and throws: the marks straight from the motion.
timing_t base_timing(const motion_values_t& values);

// Seconds a thrown object flies: the distance beyond one cell to the power 2/3, times the speed
// factor, plus 0.17. A distance or speed that is no number flies the shortest time.
double flight_duration(float distance, float speed);

// The marks of a thrown object's hit move to its landing.
void move_marks_to_landing(timing_t& timing, const throw_t& record);

// Mark 5 strictly after mark 3, the hit at mark 5, and the return time after it.
void settle_hit(timing_t& timing, bool has_throw_motion);

} // namespace orvane::battle::act
