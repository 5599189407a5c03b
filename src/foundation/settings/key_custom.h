#pragma once
#include "platform/registry/key_watch.h"

#include <array>
#include <cstdint>

namespace orvane {

// The player's key bindings, `KeyCustom` under "custom": up to twelve 32-bit key codes. The
// first successful read is kept for the rest of the run; until one succeeds, calls answer the
// built-in binding the caller passes, and read again once the settings changed since the last
// try (callers ask every frame).
class key_custom_t {
public:
    static constexpr int entry_count = 12;

    std::uint32_t get(int index, std::uint32_t built_in);
    // The key configuration menu puts its new bindings here so they take effect at once.
    void replace(const std::array<std::uint32_t, entry_count>& entries);
    // Back to not read (a fresh start).
    void forget();

private:
    bool loaded_ = false;
    std::array<std::uint32_t, entry_count> entries_{};
    platform::registry::key_watch_t settings_at_last_try_;
};

extern key_custom_t key_custom;

inline std::uint32_t get_key_custom(int index, std::uint32_t built_in)
{
    return key_custom.get(index, built_in);
}

} // namespace orvane
