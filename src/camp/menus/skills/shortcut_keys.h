#pragma once
// Which of the ten shortcut keys went down this frame: the key configuration's ten shortcut
// bindings, or with a pad trigger held the pad's face and shoulder buttons.
#include "core/inputter.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace orvane::camp {

inline constexpr int shortcut_slot_count = 10;

// The slot index 0-9 of the shortcut key pressed this frame, or -1.
int shortcut_key_index();

// The number a slot shows: 1 to 9, then 0, as the keys read.
int shortcut_slot_number(int index);

// The input node through which a camp menu sees every input step while it lives (the camp's
// input container holds it weakly, so the menu owns it).
class step_listener_t : public inputter::node_t {
public:
    explicit step_listener_t(std::function<void(const inputter::state_t&)> on_step) : on_step(std::move(on_step)) {}
    void on_input(const inputter::state_t& state) override { on_step(state); }

    std::function<void(const inputter::state_t&)> on_step;
};

} // namespace orvane::camp
