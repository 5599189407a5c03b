#include "interface/hud/boxes/click_wait.h"

#include "core/core.h"
#include "core/ports.h"
#include "platform/dinput/dik.h"

namespace orvane::Interface {

bool key_newly_pressed(std::uint8_t dik)
{
    const core::input_port_t& input = core::input_port();
    return input.key_down(dik) && !input.key_was_down(dik);
}

bool mouse_newly_pressed(int button)
{
    const core::input_port_t& input = core::input_port();
    return input.mouse_button_down(button) && !input.mouse_button_was_down(button);
}

bool pad_newly_pressed(int button)
{
    const core::input_port_t& input = core::input_port();
    return input.pad_input_state() == 0 && input.pad_button_down(button) && !input.pad_button_was_down(button);
}

click_wait_t::click_wait_t(std::weak_ptr<click_wait_t> self, core::core_t& core, std::function<void()> on_end,
                           keep_waiting_t keep_waiting, double time_left)
    : enable_pre_shared_from_this(self), core(core), on_end(std::move(on_end)), keep_waiting(std::move(keep_waiting)),
      time_left(time_left)
{
    inputter::node_t::priority = input_key;
    advancer::node_t::priority = 0;
    const std::shared_ptr<click_wait_t> kept(self);
    core.advancers.add(kept);
    core.inputters.add(kept);
    suicider::own(core.owned_nodes, kept);
}

click_wait_t::~click_wait_t() = default;

bool click_wait_t::decide_pressed() const
{
    return key_newly_pressed(DIK_RETURN) || key_newly_pressed(DIK_NUMPADENTER) || mouse_newly_pressed(0) ||
           pad_newly_pressed(0) || pad_newly_pressed(3);
}

bool click_wait_t::cancel_pressed() const
{
    return key_newly_pressed(DIK_ESCAPE) || key_newly_pressed(DIK_BACK) || key_newly_pressed(DIK_SPACE) ||
           mouse_newly_pressed(1) || pad_newly_pressed(1) || pad_newly_pressed(2);
}

void click_wait_t::on_suicide(bool quiet)
{
    if (quiet || !on_end)
        return;
    // The continuation may drop the last other holder: the wait lives to the end of the frame.
    core.graveyard.push_back(shared_self());
    on_end();
}

void click_wait_t::end_by_input(const inputter::state_t& state, const char* sound)
{
    core.cancel_fresh_input();
    state.fresh_input = false;
    core::shell_port().play_sound(sound);
    core.graveyard.push_back(shared_self());
    suicide();
}

void click_wait_t::on_input(const inputter::state_t& state)
{
    if (keep_waiting && !keep_waiting(state)) {
        on_end = nullptr;
        suicide();
        return;
    }
    if (!state.fresh_input)
        return;
    if (decide_pressed())
        end_by_input(state, "se001");
    else if (cancel_pressed())
        end_by_input(state, "se002");
}

void click_wait_t::advance(const advancer::state_t& state)
{
    if (state.running)
        time_left -= state.dt;
    if (state.advancing && time_left <= 0)
        suicide();
}

} // namespace orvane::Interface
