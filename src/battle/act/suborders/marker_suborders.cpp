#include "battle/act/suborders/marker_suborders.h"

#include "battle/act/playback/timeline.h"

#include <algorithm>
#include <cmath>

namespace orvane::battle::act {

namespace {

constexpr std::int32_t impact_mark = 5;
constexpr double hide_lead = 0.1;

// The node that finishes just before the mark's (at the next double towards 0), so that what it
// starts runs before everything placed at the mark; a mark of 0 shares its node.
presentation_command_ptr just_before(timeline_t& timeline, const timing_t& timing, std::int32_t mark)
{
    return wait_at(timeline.scene, std::nextafter(timing.mark(mark), 0.0));
}

} // namespace

void touch_ladar_so::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    just_before(timeline, timing, impact_mark)->push(presentation.touch_radar(cells));
}

void update_marker_t::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    command_chain_ptr node = std::isnan(delay)
                                 ? wait_at(timeline.scene, timing.mark(first_strike_mark))
                                 : wait_at(timeline.scene, timing.mark(end_mark))->push(presentation.wait(delay));
    if (set_mask)
        node = node->push(presentation.set_marker_mask(visibility));
    node->push(presentation.update_radar(0, detection));
}

void reset_marker_t::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    command_chain_ptr node = wait_at(timeline.scene, timing.mark(first_strike_mark));
    if (set_mask)
        node = node->push(presentation.set_marker_mask(visibility));
    node->push(presentation.refresh_markers(std::vector<std::uint32_t>(units.begin(), units.end())));
}

void update_detect_so::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    just_before(timeline, timing, first_strike_mark)->push(presentation.set_marker_mask(visibility));
}

void hide_marker_t::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    if (watched.expired())
        return;
    wait_at(timeline.scene, std::max(0.0, timing.mark(first_strike_mark) - hide_lead))
        ->push(presentation.hide_marker(unit, watched));
}

void marker_so::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    const std::vector<std::uint32_t> units(marked.begin(), marked.end());
    wait_at(timeline.scene, timing.mark(early ? first_strike_mark : hit_mark))->push(presentation.marker(units));
}

void marker_blind_so::play(presentation_t& presentation, timeline_t& timeline, timing_t& timing)
{
    wait_at(timeline.scene, timing.mark(hit_mark))->push(presentation.marker_blind(first_level));
}

} // namespace orvane::battle::act
