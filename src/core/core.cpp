#include "core/core.h"

#include "core/has_3d.h"
#include "core/ports.h"
#include "core/skip_binding.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

namespace orvane::core {

namespace {

constexpr double boost_step_seconds = 1.0 / 59;
constexpr double input_hold_seconds = 0.25;
constexpr std::uint32_t wm_activate = 0x0006;
constexpr std::uint32_t settings_changed_message = 1046;
constexpr int system_menu_pad_button = 9;
constexpr int teardown_passes = 10;

// Clears the maker's frame in progress however the frame ends.
struct current_state_scope {
    core_t::state_maker_t& maker;
    current_state_scope(core_t::state_maker_t& maker, inputter::state_t& state) : maker(maker) { maker.current_state = &state; }
    ~current_state_scope() { maker.current_state = nullptr; }
};

template <class T>
void release_all(std::vector<T>& objects)
{
    // Objects released here may add new entries; those wait for the next release.
    std::vector<T> doomed;
    doomed.swap(objects);
    doomed.clear();
}

} // namespace

core_t::core_t(std::weak_ptr<core_t> self, has_3d_t* layer3d, has_adv_t* adventure)
    : enable_pre_shared_from_this(std::move(self)),
      layer3d(layer3d),
      adventure(adventure),
      state_maker(state_maker_t::obtain()),
      input_info(input_port().make_input_info()),
      debug_overlay(std::make_shared<tracemode::implement_t>(draws)),
      debug(debug_overlay.get()),
      vsync_off(shell_port().vsync_off())
{
    inputters.add(debug_overlay);
    draw_port().add_core_nodes(*this);
    shell_port().add_toplevel_hook(&core_t::on_toplevel_menu, this);
    if (!weak_self().expired())
        input_port().register_core(weak_self());
}

core_t::~core_t()
{
    shell_port().remove_toplevel_hook(&core_t::on_toplevel_menu, this);
    release_nodes();
}

void core_t::release_nodes()
{
    release_held_objects();
    // Objects released in one pass may register new nodes or holds; later passes release those.
    for (int pass = 0; pass < teardown_passes; ++pass) {
        life_tokens.tokens.clear();
        life_tokens.compact_at = 8;
        advancers.clear();
        inputters.clear();
        draws.clear();
        release_held_objects();
    }
}

void core_t::release_held_objects()
{
    release_all(graveyard);
    release_all(timed_holds);
    release_all(kept_until_teardown);
    suicider::flush(owned_nodes);
}

void core_t::on_activate()
{
    if (layer3d)
        attach_owner_to_core(*layer3d, *this);
    input_port().refresh_devices();
}

void core_t::on_deactivate()
{
    active = false;
}

void core_t::advance_frame(CProcess* body, bool held, double elapsed)
{
    current_body = body;
    if (graveyard_armed)
        release_all(graveyard); // no draw pass ran since the previous advance
    else
        graveyard_armed = true;
    age_timed_holds(elapsed);

    inputter::state_t state;
    state_maker->make(state, body, held, *this, elapsed);
    current_state_scope scope(*state_maker, state);
    fast_forwarded = state.fast_forwarded;

    if (adventure && state.advancing) {
        hold_adventure_token();
        finish_adventure();
        if (adventure->has_queued_calls() && adventure->run_queued_calls()) {
            state.advancing = false;
            state.held = false;
        }
    }
    if (!state_maker->freeze.expired()) {
        state.fresh_input = false;
        state.advancing = false;
        state.held = false;
        state.running = false;
    }
    if (state.advancing && state.advance_dt > 0 && !booster.expired())
        run_boosted(body, state);
    else
        run_plain(body, state);
}

void core_t::age_timed_holds(double elapsed)
{
    std::vector<std::shared_ptr<void>> released;
    for (std::size_t index = 0; index < timed_holds.size();) {
        timed_hold_t& hold = timed_holds[index];
        if (std::isnan(hold.remaining)) {
            released.push_back(std::move(hold.object));
            timed_holds.erase(timed_holds.begin() + std::ptrdiff_t(index));
            continue;
        }
        hold.remaining -= elapsed;
        if (!(hold.remaining > 0))
            hold.remaining = NAN; // released in the next frame
        ++index;
    }
}

void core_t::run_boosted(CProcess* body, inputter::state_t& state)
{
    if (state_maker->min_boost_steps == 0)
        state_maker->min_boost_steps = vsync_off ? 1 : 2;
    double steps = std::ceil(state.dt / boost_step_seconds);
    if (!(steps >= state_maker->min_boost_steps))
        steps = state_maker->min_boost_steps;
    state.dt /= steps;
    state.advance_dt /= steps;
    if (step(body, state))
        return;
    step_again = true;
    for (double remaining = steps - 1; remaining > 0; --remaining) {
        poll_between_steps();
        if (step(body, state))
            return;
    }
    if (run_zero_time_steps(body, state))
        return;
    // Input that arrived during the last step still reaches the input nodes this frame.
    poll_between_steps();
    {
        suicider::walk_scope walking(owned_nodes);
        update_input();
        inputters.dispatch(state);
    }
    if (adventure)
        adventure_after_step(body, state);
}

void core_t::run_plain(CProcess* body, inputter::state_t& state)
{
    if (step(body, state))
        return;
    if (!booster.expired())
        step_again = true;
    else if (!step_again)
        return;
    run_zero_time_steps(body, state);
}

// Steps without game time while a node asks for one; true when a started script ends the frame.
bool core_t::run_zero_time_steps(CProcess* body, inputter::state_t& state)
{
    state.dt = DBL_MIN;
    state.advance_dt = DBL_MIN;
    while (step_again) {
        poll_between_steps();
        if (step(body, state))
            return true;
    }
    return false;
}

bool core_t::step(CProcess* body, inputter::state_t& state)
{
    step_again = false;
    {
        suicider::walk_scope walking(owned_nodes);
        update_input();
        inputters.dispatch(state);
        advancers.sort_if_needed();
        advancers.for_each([&](advancer::node_t& node) { node.advance(state); });
        input_port().update_cursor(state);
    }
    return adventure && adventure_after_step(body, state);
}

void core_t::poll_between_steps()
{
    input_port_t& input = input_port();
    input.poll();
    if (input.pad_button_pressed(system_menu_pad_button))
        shell_port().post_system_menu_command();
}

void core_t::update_input()
{
    if (input_info)
        input_port().update_input_info(*input_info);
}

void core_t::hold_adventure_token()
{
    if (!adventure->has_queued_calls() || adventure->token)
        return;
    adventure->token = std::make_shared<int>(1);
    life_tokens.tokens.push_back(adventure->token);
}

void core_t::finish_adventure()
{
    if (!adventure->finish)
        return;
    std::function<void()> finish = std::move(adventure->finish);
    adventure->finish = nullptr;
    finish();
}

bool core_t::adventure_after_step(CProcess* body, inputter::state_t& state)
{
    if (!state.advancing)
        return false;
    hold_adventure_token();
    finish_adventure();
    return adventure->has_queued_calls() && shell_port().is_top(body) && adventure->run_queued_calls();
}

bool core_t::draw_frame(CProcess* body)
{
    {
        suicider::walk_scope walking(owned_nodes);
        draw_port().draw_pass(*this, body);
    }

    if (adventure) {
        if (adventure->has_queued_calls()) {
            hold_adventure_token();
        } else if (adventure->token && shell_port().is_top(body)) {
            adventure->token.reset();
            cancel_fresh_input();
        }
    }
    release_all(graveyard);
    graveyard_armed = false;

    auto& tokens = life_tokens.tokens;
    if (life_tokens.compact_at < std::int32_t(tokens.size())) {
        std::erase_if(tokens, [](const std::weak_ptr<int>& token) { return token.expired(); });
        life_tokens.compact_at = std::int32_t(tokens.size()) + 32;
    } else {
        while (!tokens.empty() && tokens.back().expired())
            tokens.pop_back();
    }
    return !tokens.empty();
}

int core_t::on_message(const void* window, std::uint32_t message, std::uintptr_t wparam, std::intptr_t)
{
    if (message == wm_activate && shell_port().is_main_window(window)) {
        state_maker->foreground = wparam != 0;
        if (wparam != 0)
            state_maker->input_hold = input_hold_seconds;
        else
            state_maker->suppress_input = true;
    } else if (message == settings_changed_message) {
        std::erase_if(settings_listeners, [](const settings_listener_t& entry) { return entry.token.expired(); });
        {
            // A listener may end another listener's node: that one is skipped, and a node ended
            // here lives until the walk is over. Listeners added meanwhile hear the next change.
            suicider::walk_scope walking(owned_nodes);
            std::size_t count = settings_listeners.size();
            for (std::size_t index = 0; index < count && index < settings_listeners.size(); ++index) {
                if (settings_listeners[index].token.expired())
                    continue;
                std::function<void()> callback = settings_listeners[index].callback;
                callback();
            }
        }
        shell_port().refresh_sound_volumes();
    }
    return 1;
}

void core_t::on_toplevel_menu(bool opened, void* user)
{
    auto* core = static_cast<core_t*>(user);
    if (core == nullptr)
        return;
    if (opened)
        core->state_maker->suppress_input = true;
    else
        core->state_maker->input_hold = input_hold_seconds;
}

void core_t::boost(double seconds)
{
    std::shared_ptr<advance_booster_t> running = booster.lock();
    if (running && running->owner == &owned_nodes) {
        if (seconds > 0)
            running->remaining = std::max(running->remaining, seconds);
        return;
    }
    auto fresh = std::make_shared<advance_booster_t>(*this, seconds);
    fresh->self = fresh;
    booster = fresh;
    advancers.add(fresh);
    suicider::own(owned_nodes, fresh);
}

std::shared_ptr<int> core_t::add_settings_listener(std::function<void()> listener)
{
    auto token = std::make_shared<int>(0);
    while (!settings_listeners.empty() && settings_listeners.back().token.expired())
        settings_listeners.pop_back();
    if (listener)
        settings_listeners.push_back({token, std::move(listener)});
    return token;
}

void core_t::cancel_fresh_input()
{
    if (state_maker->foreground) {
        state_maker->suppress_input = true;
        state_maker->input_hold = input_hold_seconds;
    }
    if (state_maker->current_state)
        state_maker->current_state->fresh_input = false;
}

void core_t::advance_booster_t::advance(const advancer::state_t& state)
{
    if (!state.running)
        return;
    remaining -= state.advance_dt;
    if (remaining > 0)
        return;
    // Stays alive for the core's booster test until the graveyard is released.
    core.graveyard.push_back(self.lock());
    suicide();
}

std::shared_ptr<core_t::state_maker_t> core_t::state_maker_t::obtain()
{
    static std::weak_ptr<state_maker_t> living;
    if (auto maker = living.lock())
        return maker;
    auto maker = std::make_shared<state_maker_t>();
    maker->foreground = shell_port().main_window_foreground();
    living = maker;
    return maker;
}

void core_t::state_maker_t::make(inputter::state_t& state, CProcess* body, bool held, core_t& core, double& elapsed)
{
    const shell_port_t& shell = shell_port();
    bool on_top = shell.is_top(body);
    bool fast = false;
    if (skip_next && elapsed > 0) {
        skip_next = false;
        elapsed = 0;
    } else {
        bool forward_held = is_fast_forward_held();
        if ((forward_held || speed != 1.0) && on_top) {
            if (forward_held) {
                double factor = core.fast_forward_factor();
                if (factor > 1.0 && !is_fast_forward_blocked()) {
                    elapsed *= factor;
                    fast = true;
                }
            }
            if (speed != 1.0)
                elapsed *= speed;
        }
    }
    if (fast != fast_forward_active) {
        fast_forward_active = fast;
        core.on_fast_forward(fast);
    }

    std::uint32_t poll_count = input_port().poll_count();
    bool hold = input_hold > 0;
    bool same_poll = poll_count == last_poll;

    state.dt = elapsed;
    state.window_active = shell.main_window_active() && !suppress_input;
    state.on_top = on_top;
    state.held = held;
    state.fast_forwarded = fast;
    state.running = (body == nullptr || shell.update_enabled(body)) && (state.window_active || !shell.pause_inactive()) &&
                    !shell.modal_menu_open();
    state.advancing = state.running && !held && on_top;
    state.advance_dt = state.running && !held ? state.dt : 0;
    state.inputters = &core.inputters;
    state.input_info = core.input_info.get();
    state.fresh_input = state.advancing && state.window_active && !(hold || same_poll) && !held;
    state.receiver.reset();

    last_poll = poll_count;
    suppress_input = false;
    if (input_hold > 0)
        input_hold -= elapsed;
}

bool core_t::state_maker_t::is_fast_forward_blocked()
{
    while (!ff_blockers.empty() && ff_blockers.front().expired())
        ff_blockers.pop_front();
    return !ff_blockers.empty();
}

void core_t::state_maker_t::push_fast_forward_blocker(std::weak_ptr<void> blocker)
{
    if (blocker.expired())
        return;
    while (!ff_blockers.empty() && ff_blockers.front().expired())
        ff_blockers.pop_front();
    while (!ff_blockers.empty() && ff_blockers.back().expired())
        ff_blockers.pop_back();
    ff_blockers.push_back(std::move(blocker));
}

namespace stepping {

core_t::core_t(std::weak_ptr<core::core_t> self, has_3d_t* layer3d, has_adv_t* adventure)
    : core::core_t(std::move(self), layer3d, adventure), start_token(std::make_shared<int>(1))
{
    life_tokens.tokens.push_back(start_token);
}

void core_t::start()
{
    start_token.reset();
    input_port().bring_core_to_top(*this);
    input_port().refresh_devices();
    state_maker->skip_next = true;
}

} // namespace stepping

} // namespace orvane::core
