#pragma once
// What the engine cores ask of the input devices, answered from DIApplication: polls between
// sub-steps, key and pad reads, each core's derived input values and the cursor keeper.
#include "core/ports.h"

#include <cstdint>

namespace orvane::input {

// 0 without an XInput pad; else bit 0 while the left trigger is pressed, bit 1 the right.
int pad_input_state();

class core_input_port_t final : public core::input_port_t {
public:
    void poll() override;
    std::uint32_t poll_count() const override;
    void refresh_devices() override;
    bool key_down(std::uint8_t dik) const override;
    bool key_was_down(std::uint8_t dik) const override;
    bool pad_button_down(int index) const override;
    bool pad_button_was_down(int index) const override;
    bool mouse_button_down(int index) const override;
    bool mouse_button_was_down(int index) const override;
    bool pad_button_pressed(int index) const override;
    int pad_input_state() const override { return input::pad_input_state(); }
    std::shared_ptr<input_info::input_inf_t> make_input_info() override;
    void update_input_info(input_info::input_inf_t& info) override;
    void register_core(const std::weak_ptr<core::core_t>& core) override;
    void bring_core_to_top(core::core_t& core) override;
    void update_cursor(const inputter::state_t& state) override;

    // The WheelEnable setting.
    bool wheel_enable = true;
    // The clock the key and stick repeats follow, in seconds.
    double (*clock)() = nullptr;
};

// Installs the one port of the process (start-up); uninstall_core_input_port puts the
// headless default back.
core_input_port_t& install_core_input_port();
void uninstall_core_input_port();

} // namespace orvane::input
