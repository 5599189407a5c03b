#pragma once
#include "core/advancer.h"
#include "core/draw_node.h"
#include "core/has_adv.h"
#include "core/inputter.h"
#include "core/suicider.h"
#include "core/tracemode.h"
#include "foundation/types/pre_shared.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

class CProcess;

namespace orvane::core {

class has_3d_t;

// The runtime of one game mode: owns the node containers every part of the mode registers with,
// cuts frames into steps, applies fast-forward, and keeps the mode alive while life tokens live.
// Made by make_pre_shared, so the constructor already has its own weak pointer.
class core_t : public pre_shared::enable_pre_shared_from_this<core_t> {
public:
    class state_maker_t;
    class advance_booster_t;

    struct life_tokens_t {
        std::int32_t compact_at = 8;
        std::vector<std::weak_ptr<int>> tokens;
    };
    struct timed_hold_t {
        double remaining;
        std::shared_ptr<void> object;
    };
    struct settings_listener_t {
        std::weak_ptr<int> token;
        std::function<void()> callback;
    };

    core_t(std::weak_ptr<core_t> self, has_3d_t* layer3d, has_adv_t* adventure);
    core_t(const core_t&) = delete;
    core_t& operator=(const core_t&) = delete;
    ~core_t() override;

    virtual void on_activate();
    virtual void on_deactivate();
    virtual void on_fast_forward(bool /*started*/) {}
    // The time factor while fast-forward is held; 1.0 or less switches fast-forward off.
    virtual double fast_forward_factor() const { return 5.0; }

    void advance_frame(CProcess* body, bool held, double elapsed);
    // The draw pass and the end-of-frame work; false once the mode is over.
    bool draw_frame(CProcess* body);
    int on_message(const void* window, std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam);

    // Keeps the core sub-stepping for at least `seconds` of game time.
    void boost(double seconds);
    // The listener is called on every settings change while the caller keeps the token.
    std::shared_ptr<int> add_settings_listener(std::function<void()> listener);
    // Ignores input for a moment, and for the rest of the frame in progress.
    void cancel_fresh_input();

    has_3d_t* layer3d;
    has_adv_t* adventure;
    CProcess* current_body = nullptr;
    std::shared_ptr<state_maker_t> state_maker;
    life_tokens_t life_tokens;
    suicider::owned_nodes_t owned_nodes;
    draw::container_t draws;
    advancer::container_t advancers;
    inputter::container_t inputters;
    std::shared_ptr<input_info::input_inf_t> input_info;
    // The developer overlay: an input node of this core, and the handle modules use.
    std::shared_ptr<tracemode::implement_t> debug_overlay;
    tracemode::debug_t debug;
    std::weak_ptr<advance_booster_t> booster;
    bool vsync_off;
    std::vector<settings_listener_t> settings_listeners;
    bool fast_forwarded = false;
    bool graveyard_armed = false;
    bool active = true;
    // Set by an advance node that wants another zero-time step in the same frame.
    bool step_again = false;
    bool draw_below = false;
    // Released at the next safe point (the end of a draw pass).
    std::vector<std::shared_ptr<void>> graveyard;
    std::vector<timed_hold_t> timed_holds;
    std::vector<std::shared_ptr<void>> kept_until_teardown;

protected:
    // The teardown of every node and held object. A mode whose nodes read its own members calls
    // it first in its destructor, before those members go; the core's destructor runs it again.
    void release_nodes();

private:
    static void on_toplevel_menu(bool opened, void* user);

    void age_timed_holds(double elapsed);
    void run_boosted(CProcess* body, inputter::state_t& state);
    void run_plain(CProcess* body, inputter::state_t& state);
    bool run_zero_time_steps(CProcess* body, inputter::state_t& state);
    bool step(CProcess* body, inputter::state_t& state);
    void poll_between_steps();
    void update_input();
    void hold_adventure_token();
    void finish_adventure();
    bool adventure_after_step(CProcess* body, inputter::state_t& state);
    void release_held_objects();
};

// One per process, shared by the living cores: the timing and input facts that outlast a mode.
class core_t::state_maker_t {
public:
    // The living maker, or a new one.
    static std::shared_ptr<state_maker_t> obtain();

    // Fills the frame state; scales `elapsed` in place by fast-forward and speed.
    void make(inputter::state_t& state, CProcess* body, bool held, core_t& core, double& elapsed);
    bool is_fast_forward_blocked();
    // Fast-forward is not applied while a blocker lives.
    void push_fast_forward_blocker(std::weak_ptr<void> blocker);

    double speed = 1.0;
    bool skip_next = true; // the next frame runs with zero elapsed time
    bool suppress_input = false;
    bool foreground = false;
    bool fast_forward_active = false;
    double input_hold = 0;
    std::uint32_t last_poll = 0;
    std::weak_ptr<void> freeze;
    std::deque<std::weak_ptr<void>> ff_blockers;
    inputter::state_t* current_state = nullptr;
    // Sub-steps of a boosted frame at least; fixed at the first boosted frame.
    int min_boost_steps = 0;
};

// Keeps its core sub-stepping until its game time runs out.
class core_t::advance_booster_t : public advancer::node_t, public suicider::node_t {
public:
    advance_booster_t(core_t& core, double remaining) : core(core), remaining(remaining) {}
    void advance(const advancer::state_t& state) override;

    core_t& core;
    double remaining;
    std::weak_ptr<advance_booster_t> self;
};

namespace stepping {

// A core that stays alive, stopped, until the scripts start it.
class core_t : public core::core_t {
public:
    core_t(std::weak_ptr<core::core_t> self, has_3d_t* layer3d, has_adv_t* adventure);

    virtual void start();
    virtual void stop() {}

    std::shared_ptr<int> start_token;
};

} // namespace stepping

} // namespace orvane::core
