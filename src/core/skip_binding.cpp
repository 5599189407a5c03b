#include "core/skip_binding.h"

#include "core/ports.h"
#include "foundation/settings/modifier_keys.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace orvane::core {

namespace {

constexpr std::uint8_t left_ctrl = 29;
constexpr std::uint8_t right_ctrl = 157;
constexpr int second_pad_button = 1;

std::vector<std::pair<std::uint32_t, const skip_binding_t*>> registry;

// Pad buttons count only while no trigger is held on an XInput pad.
bool pad_button_held(int index)
{
    const input_port_t& input = input_port();
    return index >= 0 && index < 128 && input.pad_button_down(index) && input.pad_input_state() == 0;
}

bool ctrl_or_second_button_held()
{
    const input_port_t& input = input_port();
    return input.key_down(left_ctrl) || input.key_down(right_ctrl) || pad_button_held(second_pad_button);
}

} // namespace

std::uint32_t register_skip_binding(const skip_binding_t* binding)
{
    std::uint32_t id = registry.empty() ? 1 : registry.back().first + 1;
    registry.emplace_back(id, binding);
    return id;
}

bool remove_skip_binding(std::uint32_t id)
{
    auto found = std::lower_bound(registry.begin(), registry.end(), id,
                                  [](const auto& entry, std::uint32_t wanted) { return entry.first < wanted; });
    if (found == registry.end() || found->first != id)
        return false;
    registry.erase(found);
    return true;
}

bool is_fast_forward_held()
{
    if (registry.empty() || registry.back().second == nullptr)
        return ctrl_or_second_button_held();
    const skip_binding_t& binding = *registry.back().second;
    const input_port_t& input = input_port();
    if (binding.key != 0) {
        std::uint32_t twin = twin_modifier_key(binding.key);
        if (input.key_down(binding.key) || (twin != 0 && input.key_down(std::uint8_t(twin))))
            return true;
    }
    return binding.pad_button != 0 && pad_button_held(binding.pad_button - 1);
}

bool is_skip_requested()
{
    return ctrl_or_second_button_held() || shell_port().scenario_skipping();
}

} // namespace orvane::core
