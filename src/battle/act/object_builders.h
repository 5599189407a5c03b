#pragma once
// What an action moves besides its units: the thrown object's flight, the scattered items and
// the pop-ups of unit kinds over the acting unit.
#include "battle/act/reaction_records.h"
#include "battle/act/timeline.h"

#include <cstdint>
#include <vector>

namespace orvane::battle::act {

// The builders' commands come with the moved-object presentation; until then they push
// nothing.
void play_throw(const throw_t& record, presentation_t& presentation, timeline_t& timeline, const timing_t& timing,
                std::uint64_t log_key);
void play_scatter(const scatter_list_t& scatter, presentation_t& presentation, timeline_t& timeline,
                  const timing_t& timing, std::uint64_t log_key);
void play_kind_popups(const std::vector<std::int32_t>& kinds, presentation_t& presentation, timeline_t& timeline,
                      const cell_area_t& user_area, bool late);

} // namespace orvane::battle::act
