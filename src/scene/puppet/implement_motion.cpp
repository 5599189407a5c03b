// Playing a motion: its timeline of events and parts against the motion clock, and its end.
#include "scene/puppet/implement.h"
#include "scene/puppet/timing.h"

#include <cfloat>
#include <cmath>

namespace orvane::puppet {

namespace {

double number_or_zero(double value) { return std::isnan(value) ? 0.0 : value; }

} // namespace

anime_inf_t& implement_t::find_anime(const string_t& name, anime_kind_t kind)
{
    return puppet::find_anime(*store_, category_, *entry_, name, kind, *holder_);
}

double implement_t::motion_length(const string_t& name)
{
    return find_anime(name, anime_kind_t::play).timing.length;
}

void implement_t::install_motion(const anime_inf_t& motion, double minimum_time)
{
    auto state = std::make_shared<playing_t>();
    state->next_part = motion.timeline.begin();
    state->parts_end = motion.timeline.end();
    state->next_event = motion.events.begin();
    state->events_end = motion.events.end();
    state->end = std::max(number_or_zero(motion.timing.length), number_or_zero(minimum_time));
    state->clock = motion.timeline.empty() ? 0.0 : next_up(std::max(motion.timeline.begin()->first, 0.0));
    playing_ = std::move(state);
}

implement_t::play_result_t implement_t::play(const string_t& name, bool /*flag*/, double minimum_time)
{
    anime_inf_t& motion = find_anime(name, anime_kind_t::play);
    install_motion(motion, minimum_time);
    playing_->returns_to_passive = true;
    // Cleared before the motion begins, so that its end chooses the passive afresh also when it
    // ends (or fails) inside this call.
    current_passive_.reset();
    const bool started = begin_motion(motion);
    if (!started)
        restore_passive(false);
    return {started, &motion.timing};
}

bool implement_t::begin_motion(const anime_inf_t& motion)
{
    motion_pull = motion.pull;
    settle_base_pull();
    if (plays_returning()) {
        after_pose_.reset();
        if (!motion.after_pose.view().empty())
            after_pose_.reset(new timed_passive_t{add_passive(motion.after_pose, nullptr, 0, false)});
    }
    const playing_t* outer = std::exchange(beginning_, playing_.get());
    const bool started = advance_motion(0);
    beginning_ = outer;
    return started;
}

bool implement_t::advance_motion(double dt)
{
    // Alive until this call returns, even when the end rule replaces it.
    const std::shared_ptr<playing_t> state = playing_;
    state->clock += dt;
    while (state->next_event != state->events_end && state->next_event->first <= state->clock) {
        event_t& event = *state->next_event->second;
        ++state->next_event;
        event.fire(owner, *this);
        if (playing_ != state)
            return false; // the handler started something else
    }
    bool started = false;
    while (state->next_part != state->parts_end) {
        if (state->next_part->first > state->clock)
            return started;
        const anime_part_t& part = state->next_part->second;
        ++state->next_part;
        if ((part.flags & anime_inf_t::end_marker) == 0 && apply_part(*this, &part))
            started = true;
        if (state->next_part == state->parts_end)
            state->finished = true;
        else
            state->finished = std::next(state->next_part) == state->parts_end && state->next_part->first >= DBL_MAX;
        state->random_phase = false;
    }
    if (state->clock < state->end)
        return started;
    // A restart that would end again inside the call that began it waits for the next step,
    // so a resting motion that takes no time restarts once a step instead of without bound.
    if (state.get() == beginning_ && !state->returns_to_passive && state->restart)
        return started;
    apply_part(*this, nullptr);
    return started;
}

} // namespace orvane::puppet
