#pragma once
// Arbitrates the show and hide requests on one actor: each request lasts as long as its watched
// object lives, the live request of the smallest priority (the newest among equals) decides,
// and the actor's alpha moves towards its answer. Made on the first request, kept in the
// actor's `fader`; it leaves the actor once no request is left and the actor is fully shown.
#include "core/advancer.h"
#include "interface/actors/visibility/fade_timing.h"

#include <cstdint>
#include <deque>
#include <memory>

namespace orvane::Interface {

class actor_t;

struct fade_entry_t {
    std::weak_ptr<void> watch;
    std::int32_t priority = 0;
    bool hide = false;
    // When the entry takes over, and when it lets go.
    fade_timing_t first;
    fade_timing_t second;
};

class fader_t : public advancer::node_t {
public:
    static constexpr double default_length = 0.25;
    static constexpr double plain_priority_length = 0.15;

    fader_t(std::weak_ptr<actor_t> actor, std::shared_ptr<double> level);
    fader_t(const fader_t&) = delete;
    fader_t& operator=(const fader_t&) = delete;

    void advance(const advancer::state_t& state) override;
    // One transition step of `dt` seconds; the fader may leave its actor inside.
    void step(double dt);
    void queue(fade_entry_t entry);
    // Whether the deciding request keeps the actor hidden (expired requests dropped first).
    bool hides();

    const std::deque<fade_entry_t>& entries() const { return entries_; }
    // Null once the fader has ended.
    const std::shared_ptr<double>& level() const { return level_; }
    const fade_timing_t& current_timing() const { return current_; }

private:
    const fade_entry_t* deciding();
    double running_length(const fade_entry_t* deciding) const;
    bool immediate(const fade_entry_t* deciding) const;
    void end();

    std::weak_ptr<actor_t> actor_;
    std::shared_ptr<double> level_;
    std::deque<fade_entry_t> entries_;
    fade_timing_t current_ = false;
};

// Queues the request on the actor's fader, making the fader on the first request.
void queue_fade(actor_t& actor, fade_entry_t entry);
// Whether the actor has a fader whose deciding request hides it.
bool is_hidden_by_fader(actor_t& actor);

} // namespace orvane::Interface
