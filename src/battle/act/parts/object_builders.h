#pragma once
// What an action moves besides its units: the thrown object's flight, the scattered items and
// the pop-ups of unit kinds over the acting unit.
#include "battle/act/playback/reaction_records.h"
#include "battle/act/playback/timeline.h"

#include <cstdint>
#include <vector>

namespace orvane::battle::act {

// The thrown object is lifted at mark 2, flies to its flight cell, and lands there, breaks or
// vanishes; its log line comes with the flight's end.
void play_throw(const throw_t& record, presentation_t& presentation, timeline_t& timeline, const timing_t& timing,
                std::uint64_t log_key);
// Each item waits for its node, then flies from the origin to its cell, or stays and settles
// when the cell is the origin's.
void play_scatter(const scatter_list_t& scatter, presentation_t& presentation, timeline_t& timeline,
                  const timing_t& timing, std::uint64_t log_key);
// The kinds pop up over the acting unit half a second apart, from 0.2 s (0.35 s when late).
void play_kind_popups(const std::vector<std::int32_t>& kinds, presentation_t& presentation, timeline_t& timeline,
                      const cell_area_t& user_area, bool late);

} // namespace orvane::battle::act
