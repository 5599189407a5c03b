#include "battle/keys/device_tests.h"

#include "core/ports.h"
#include "foundation/settings/modifier_keys.h"

namespace orvane::battle {

namespace {

constexpr std::uint32_t key_codes = 256;
constexpr int pad_buttons = 128;

// The key or its twin satisfies `test`; codes from 256 on never do.
template <typename Test>
bool key_or_twin(std::uint32_t code, Test test)
{
    if (code >= key_codes)
        return false;
    if (test(std::uint8_t(code)))
        return true;
    const std::uint32_t twin = twin_modifier_key(code);
    return twin != 0 && test(std::uint8_t(twin));
}

bool in_pad_range(int index) { return index >= 0 && index < pad_buttons; }

// Pad numbers are signed bytes: 0 and negative ones are no button.
int pad_index(int number) { return std::int8_t(number) > 0 ? std::int8_t(number) - 1 : -1; }

} // namespace

bool key_down(std::uint32_t code)
{
    return code != 0 && key_or_twin(code, [](std::uint8_t k) { return core::input_port().key_down(k); });
}

bool key_pressed(std::uint32_t code)
{
    const auto& input = core::input_port();
    return code != 0 && key_or_twin(code, [&](std::uint8_t k) { return input.key_down(k) && !input.key_was_down(k); });
}

bool key_released(std::uint32_t code)
{
    const auto& input = core::input_port();
    return code != 0 && key_or_twin(code, [&](std::uint8_t k) { return !input.key_down(k) && input.key_was_down(k); });
}

bool mouse_button_pressed(int index)
{
    const auto& input = core::input_port();
    return input.mouse_button_down(index) && !input.mouse_button_was_down(index);
}

bool mouse_button_released(int index)
{
    const auto& input = core::input_port();
    return !input.mouse_button_down(index) && input.mouse_button_was_down(index);
}

bool pad_button_down(int index) { return in_pad_range(index) && core::input_port().pad_button_down(index); }

bool pad_button_pressed(int index)
{
    return pad_button_down(index) && !core::input_port().pad_button_was_down(index);
}

bool pad_button_released(int index)
{
    return in_pad_range(index) && !core::input_port().pad_button_down(index) && core::input_port().pad_button_was_down(index);
}

bool code_down(int kind, int code)
{
    if (kind == data::KEYCFG::keyboard_kind)
        return code > 0 && key_down(std::uint32_t(code));
    if (kind == data::KEYCFG::pad_kind)
        return pad_button_down(pad_index(code));
    return false;
}

bool code_released(int kind, int code)
{
    if (kind == data::KEYCFG::keyboard_kind)
        return code > 0 && key_released(std::uint32_t(code));
    if (kind == data::KEYCFG::pad_kind)
        return pad_button_released(pad_index(code));
    return false;
}

bool binding_key_down(const data::KEYCFG::overlapable_t& binding) { return key_down(binding.key); }
bool binding_key_pressed(const data::KEYCFG::overlapable_t& binding) { return key_pressed(binding.key); }
bool binding_pad_down(const data::KEYCFG::overlapable_t& binding) { return pad_button_down(pad_index(binding.pad)); }
bool binding_pad_pressed(const data::KEYCFG::overlapable_t& binding) { return pad_button_pressed(pad_index(binding.pad)); }

bool binding_pressed(const data::KEYCFG::overlapable_t& binding, int kind)
{
    if (kind == data::KEYCFG::keyboard_kind)
        return binding_key_pressed(binding);
    if (kind == data::KEYCFG::pad_kind)
        return binding_pad_pressed(binding);
    return false;
}

void mark_held_keys(data::KEYCFG& config, bool keyboard)
{
    const data::KEYCFG::enable_t enable(keyboard);
    config.for_each_binding([&](data::KEYCFG::overlapable_t& binding, int, int) {
        binding.refresh_consumed(data::KEYCFG::keyboard_kind, enable.keyboard);
        binding.refresh_consumed(data::KEYCFG::pad_kind, enable.pad);
        return false;
    });
}

} // namespace orvane::battle
