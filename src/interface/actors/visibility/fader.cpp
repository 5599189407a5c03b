#include "interface/actors/visibility/fader.h"

#include "core/core.h"
#include "interface/actors/actor/actor.h"

#include <algorithm>
#include <limits>

namespace orvane::Interface {

fader_t::fader_t(std::weak_ptr<actor_t> actor, std::shared_ptr<double> level)
    : actor_(std::move(actor)), level_(std::move(level))
{
}

void fader_t::advance(const advancer::state_t& state)
{
    if (state.advance_dt > 0.0)
        step(state.advance_dt);
}

const fade_entry_t* fader_t::deciding()
{
    while (!entries_.empty() && entries_.front().watch.expired())
        entries_.pop_front();
    return entries_.empty() ? nullptr : &entries_.front();
}

bool fader_t::hides()
{
    const fade_entry_t* entry = deciding();
    return entry && entry->hide;
}

double fader_t::running_length(const fade_entry_t* entry) const
{
    const double fallback = !entry || entry->priority < 0 ? default_length : plain_priority_length;
    if (entry)
        if (const std::optional<double> own = transition_length(entry->first))
            return *own;
    return transition_length(current_).value_or(fallback);
}

bool fader_t::immediate(const fade_entry_t* entry) const
{
    return (entry && is_immediate(entry->first)) || is_immediate(current_);
}

void fader_t::step(double dt)
{
    if (!level_)
        return;
    const fade_entry_t* entry = deciding();
    double& level = *level_;
    // The deciding entry's release timing takes over once its transition is done, so the timing
    // of the entry that let go sets the whole transition that follows.
    if (entry && entry->hide) {
        if (level > 0.0)
            level = immediate(entry) ? 0.0 : std::max(0.0, level - dt / running_length(entry));
        if (level <= 0.0)
            current_ = entry->second;
    } else if (level < 1.0) {
        level = immediate(entry) ? 1.0 : std::min(1.0, level + dt / running_length(entry));
        if (entry && level >= 1.0)
            current_ = entry->second;
    } else if (entry) {
        current_ = entry->second;
    } else {
        end();
    }
}

void fader_t::end()
{
    level_.reset();
    const std::shared_ptr<actor_t> actor = actor_.lock();
    if (actor && actor->fader.get() == this)
        actor->fader.reset(); // destroys this fader unless its caller holds it
}

void fader_t::queue(fade_entry_t entry)
{
    const bool at_once = is_immediate(entry.first);
    entries_.push_front(std::move(entry));
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const fade_entry_t& a, const fade_entry_t& b) { return a.priority < b.priority; });
    while (!entries_.empty() && entries_.back().watch.expired())
        entries_.pop_back();
    // The change shows in the frame that asked for it.
    if (at_once)
        step(std::numeric_limits<double>::epsilon());
}

void queue_fade(actor_t& actor, fade_entry_t entry)
{
    if (!actor.fader) {
        actor.fader = std::make_shared<fader_t>(actor.weak_self(), actor.add_alpha_factor(1.0));
        actor.presentation->node_core().advancers.add(actor.fader);
    }
    // The fader may end itself inside and leave the actor.
    const std::shared_ptr<fader_t> fader = actor.fader;
    fader->queue(std::move(entry));
}

bool is_hidden_by_fader(actor_t& actor)
{
    return actor.fader && actor.fader->hides();
}

} // namespace orvane::Interface
