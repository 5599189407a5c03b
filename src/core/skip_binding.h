#pragma once
#include <cstdint>

namespace orvane::core {

// The key and pad button that fast-forward instead of Ctrl while registered.
struct skip_binding_t {
    std::uint8_t key = 0;        // DirectInput code, 0 = none
    std::int8_t pad_button = 0;  // 1-based, 0 = none
};

// The newest registration decides. Ids ascend; removal is by id.
std::uint32_t register_skip_binding(const skip_binding_t* binding);
bool remove_skip_binding(std::uint32_t id);

// The player holds the fast-forward input: the registered binding (its key, the key's other-hand
// twin, or its pad button), else either Ctrl key or the second pad button.
bool is_fast_forward_held();
// Either Ctrl key or the second pad button, or the scenario skipping on top.
bool is_skip_requested();

} // namespace orvane::core
