#pragma once
#include <cstdint>

// DirectInput key codes of the modifier keys that exist once on each hand.
namespace orvane {

// Stores a right-hand modifier as its left-hand twin (Shift, Ctrl, Alt, Windows key).
constexpr std::uint32_t normalize_modifier_key(std::uint32_t key)
{
    switch (key) {
    case 54: return 42;
    case 157: return 29;
    case 184: return 56;
    case 220: return 219;
    default: return key;
    }
}

// The other-hand key of a modifier (low byte of the argument); 0 for any other key.
constexpr std::uint32_t twin_modifier_key(std::uint32_t key)
{
    switch (key & 0xFF) {
    case 29: return 157;
    case 157: return 29;
    case 42: return 54;
    case 54: return 42;
    case 56: return 184;
    case 184: return 56;
    case 219: return 220;
    case 220: return 219;
    default: return 0;
    }
}

} // namespace orvane
