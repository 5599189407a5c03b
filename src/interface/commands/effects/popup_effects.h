#pragma once
// Pop-ups drawn by the effect engine over a unit: a word (with or without its sound), a damage
// or healing number, and a btSingly row's effect flashed on the unit's actor. Each is a command
// that plays when the driver starts it, with the effect overlay switch on for the play.
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>
#include <memory>

namespace orvane::Interface {

class callback_t;
class implement_t;
class interface_t;

inline constexpr std::int32_t word_popup_effect = 687;
inline constexpr std::int32_t word_se_popup_effect = 688;
inline constexpr std::int32_t positive_number_effect = 691;
inline constexpr std::int32_t negative_number_effect = 692;
inline constexpr const char* word_popup_sound = "se076";

struct word_popup_t {
    D3DXVECTOR3 position;
};

struct word_se_popup_t {
    D3DXVECTOR3 position;
    bool with_sound = false;
};

struct number_popup_t {
    D3DXVECTOR3 position;
    double value = 0.0;
    bool zero_is_negative = false;
};

// The number effect and the number it shows: the negative effect below 0, the positive above,
// 0 by `zero_is_negative`; the integer part without its sign. A value that is not finite shows 0,
// one past the 32-bit range the largest 32-bit number.
struct shown_number_t {
    std::int32_t effect;
    std::int32_t number;
};
shown_number_t shown_number(double value, bool zero_is_negative);

std::shared_ptr<callback_t> pop_word(implement_t& presentation, const word_popup_t& popup);
std::shared_ptr<callback_t> pop_word_se(implement_t& presentation, const word_se_popup_t& popup);
std::shared_ptr<callback_t> pop_number(implement_t& presentation, const number_popup_t& popup);
// The row's effect at the unit's actor (the origin without one) raised by the row's height, at
// the row's size; nothing without the row.
std::shared_ptr<callback_t> flash_unit(interface_t& facade, std::int32_t singly_row, std::int32_t unit);

} // namespace orvane::Interface
