// The actor's timed looks: concealment, timed alpha, hovering and timed scaling.
#include "interface/actors/actor/actor.h"
#include "interface/actors/visibility/alpha_fades.h"
#include "interface/actors/actor/node_start.h"
#include "interface/actors/actor/weak_list.h"

#include <cmath>

namespace orvane::Interface {

namespace {

double duration_or_zero(double seconds)
{
    return std::isnan(seconds) ? 0.0 : seconds;
}

void remove_fade(const std::weak_ptr<alpha_fade_t>& fade)
{
    if (const std::shared_ptr<alpha_fade_t> running = fade.lock())
        running->suicide();
}

// Moves the actor's base scale from the scale its puppet showed at the start to the target.
class scaler_t : public advancer::node_t, public suicider::node_t {
public:
    scaler_t(std::weak_ptr<actor_t> actor, float start, float target, double duration)
        : actor_(std::move(actor)), start_(start), target_(target), duration_(duration)
    {
    }

    void advance(const advancer::state_t& state) override
    {
        const std::shared_ptr<actor_t> actor = actor_.lock();
        if (!actor) {
            suicide();
            return;
        }
        if (state.advance_dt <= 0.0)
            return;
        elapsed_ += state.advance_dt;
        if (elapsed_ < duration_) {
            actor->set_base_scale(start_ + (target_ - start_) * float(elapsed_ / duration_));
            return;
        }
        actor->set_base_scale(target_);
        suicide();
    }

private:
    std::weak_ptr<actor_t> actor_;
    float start_;
    float target_;
    double elapsed_ = 0.0;
    double duration_;
};

} // namespace

class actor_t::floating_t : public advancer::node_t {
public:
    explicit floating_t(std::weak_ptr<actor_t> actor) : actor_(std::move(actor)) {}

    void advance(const advancer::state_t& state) override
    {
        const std::shared_ptr<actor_t> actor = actor_.lock();
        if (!actor || state.advance_dt <= 0.0)
            return;
        phase += state.advance_dt;
        actor->placement_offset.y = float(1.0 - std::cos(phase) + 0.1);
        actor->update_position();
    }

    double phase = 0.0;

private:
    std::weak_ptr<actor_t> actor_;
};

void actor_t::ignite(bool reveal, bool immediate)
{
    if (immediate)
        marker.reset(*presentation);
    if (reveal) {
        if (!concealment)
            return;
        // A conceal fade still running would fight the reveal over the same factor.
        remove_fade(conceal_fade);
        if (immediate) {
            concealment.reset();
            return;
        }
        auto fade = std::make_shared<fadein_t>(std::move(concealment));
        conceal_fade = fade;
        start_node(presentation->node_core(), fade);
        return;
    }
    if (!concealable)
        return;
    if (immediate) {
        concealment = add_alpha_factor(0.0);
    } else {
        if (!concealment)
            concealment = add_alpha_factor(1.0);
        remove_fade(conceal_fade);
        auto fade = std::make_shared<fadeout_t>(concealment);
        conceal_fade = fade;
        start_node(presentation->node_core(), fade);
    }
    drop_expired_back(marker.holds);
    marker.holds.push_back(concealment);
    marker.update(*presentation);
}

void actor_t::time_alpha(double target, double total, double fade_in, double fade_out)
{
    start_node(presentation->node_core(),
               std::make_shared<alpha_timer_t>(add_alpha_factor(1.0), target, duration_or_zero(total),
                                               duration_or_zero(fade_in), duration_or_zero(fade_out)));
}

void actor_t::set_floating(bool on)
{
    if (!on) {
        floater.reset();
        return;
    }
    // A rebuilt puppet keeps hovering in step.
    if (floater)
        return;
    floater = std::make_shared<floating_t>(weak_self());
    presentation->node_core().advancers.add(floater);
}

void actor_t::set_base_scale(float value)
{
    if (value == base_scale)
        return;
    base_scale = value;
    apply_scale();
}

void actor_t::scale(float target, double duration)
{
    duration = duration_or_zero(duration);
    if (duration <= 0.0) {
        set_base_scale(target);
        return;
    }
    start_node(presentation->node_core(), std::make_shared<scaler_t>(weak_self(), scale()[1], target, duration));
}

} // namespace orvane::Interface
