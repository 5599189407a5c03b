#pragma once
// Nodes that fade an alpha factor of an actor's puppet: concealment fades running at a fixed
// rate, and the timed alpha that dips to a target and comes back.
#include "core/advancer.h"
#include "core/suicider.h"

#include <memory>

namespace orvane::Interface {

// Moves its value by rate x elapsed game time towards its end (1 for a fade-in, 0 for a
// fade-out), sets the end there and removes itself, releasing the value.
class alpha_fade_t : public suicider::node_t, public suicider::has_on_suicide, public advancer::node_t {
public:
    static constexpr double default_rate = 2.0;

    alpha_fade_t(std::shared_ptr<double> value, double rate, bool fading_in);
    void advance(const advancer::state_t& state) override;
    void on_suicide(bool teardown) override;

    std::shared_ptr<double> value;
    double rate;

private:
    bool fading_in_;
};

class fadein_t : public alpha_fade_t {
public:
    explicit fadein_t(std::shared_ptr<double> value, double rate = default_rate)
        : alpha_fade_t(std::move(value), rate, true)
    {
    }
};

class fadeout_t : public alpha_fade_t {
public:
    explicit fadeout_t(std::shared_ptr<double> value, double rate = default_rate)
        : alpha_fade_t(std::move(value), rate, false)
    {
    }
};

// From opaque to the target alpha within the fade-in, held, and back to opaque within the
// fade-out that ends at the total; then the factor is released.
class alpha_timer_t : public suicider::node_t, public advancer::node_t {
public:
    alpha_timer_t(std::shared_ptr<double> factor, double target, double total, double fade_in, double fade_out);
    void advance(const advancer::state_t& state) override;

    std::shared_ptr<double> factor;

private:
    double start_ = 1.0;
    double target_;
    double elapsed_ = 0.0;
    double total_;
    double fade_in_;
    double fade_back_start_;
};

} // namespace orvane::Interface
