#pragma once
// A unit's character sprite as the screens outside the field and the pop-ups show it.
#include "scene/sprite/sprite.h"

#include <cstdint>
#include <memory>

namespace orvane::Interface {

// "unit\ch<number>" (three digits at least) standing: its "STAND_1", else "RUN_1", else
// "BASIC_1" playing (none when it has none of them), linearly filtered for scaled drawing. Null
// when the sprite does not load.
std::unique_ptr<scene::ISprite> load_unit_sprite(std::int32_t number);

// An opacity scaled to 0-255 as an alpha byte: truncated, 0 below 0 (and for NaN), 255 above.
std::uint32_t clamped_alpha_byte(double value);
// Replaces the top byte of the sprite's colour word.
void set_alpha_byte(scene::ISprite& sprite, std::uint32_t alpha);

} // namespace orvane::Interface
