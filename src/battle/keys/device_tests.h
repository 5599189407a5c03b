#pragma once
// Keys, mouse buttons and pad buttons tested on the latest poll and the poll before, as the
// floor controller and the key configuration read them. A right-hand modifier counts as its
// left-hand twin and the other way round.
#include "battle/keys/key_config.h"

#include <cstdint>

namespace orvane::battle {

bool key_down(std::uint32_t code);
bool key_pressed(std::uint32_t code);
bool key_released(std::uint32_t code);
bool mouse_button_pressed(int index);
bool mouse_button_released(int index);
// By button index (number - 1); outside 0..127 never down.
bool pad_button_down(int index);
bool pad_button_pressed(int index);
bool pad_button_released(int index);

// `code` of a device kind: a key code (0 never down) or a pad button number (1 and up).
bool code_down(int kind, int code);
bool code_released(int kind, int code);

bool binding_key_down(const data::KEYCFG::overlapable_t& binding);
bool binding_key_pressed(const data::KEYCFG::overlapable_t& binding);
bool binding_pad_down(const data::KEYCFG::overlapable_t& binding);
bool binding_pad_pressed(const data::KEYCFG::overlapable_t& binding);
bool binding_pressed(const data::KEYCFG::overlapable_t& binding, int kind);

// Every shared key or button still down counts as used, so that a key held through a turn
// cannot act when the controller becomes ready; the others go idle unless already used.
// `keyboard` off counts every key as up, and the pad with it.
void mark_held_keys(data::KEYCFG& config, bool keyboard);

} // namespace orvane::battle
