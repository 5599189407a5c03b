#include "interface/actors/visibility/alpha_fades.h"

#include <algorithm>

namespace orvane::Interface {

namespace {

double between(double value, double a, double b)
{
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

// part / whole, 1 for an empty whole.
double share(double part, double whole)
{
    return whole == 0.0 ? 1.0 : part / whole;
}

} // namespace

alpha_fade_t::alpha_fade_t(std::shared_ptr<double> value, double rate, bool fading_in)
    : value(std::move(value)), rate(rate), fading_in_(fading_in)
{
}

void alpha_fade_t::advance(const advancer::state_t& state)
{
    // Removed, and still held by someone: it has nothing left to drive.
    if (!value || state.advance_dt <= 0.0)
        return;
    const double step = rate * state.advance_dt;
    if (fading_in_) {
        *value += step;
        if (*value < 1.0)
            return;
        *value = 1.0;
    } else {
        *value -= step;
        if (*value > 0.0)
            return;
        *value = 0.0;
    }
    suicide();
}

void alpha_fade_t::on_suicide(bool /*teardown*/)
{
    value.reset();
}

alpha_timer_t::alpha_timer_t(std::shared_ptr<double> factor, double target, double total, double fade_in,
                             double fade_out)
    : factor(std::move(factor)), target_(target), total_(total), fade_in_(fade_in), fade_back_start_(total - fade_out)
{
}

void alpha_timer_t::advance(const advancer::state_t& state)
{
    const double dt = state.advance_dt;
    if (!factor || dt <= 0.0)
        return;
    if (elapsed_ < fade_in_) {
        elapsed_ += dt;
        *factor = between(start_ + (target_ - start_) * share(elapsed_, fade_in_), start_, target_);
    } else if (elapsed_ < fade_back_start_) {
        elapsed_ += dt;
        *factor = target_;
    } else if (elapsed_ < total_) {
        elapsed_ += dt;
        *factor = between(target_ + (1.0 - target_) * share(elapsed_ - fade_back_start_, total_ - fade_back_start_),
                          target_, 1.0);
    } else {
        factor.reset();
        suicide();
    }
}

} // namespace orvane::Interface
