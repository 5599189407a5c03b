#pragma once
// Animation command texts of sprite files compiled into the words the sprite player steps
// through: "s" frame time, "p" pattern (frames, ranges, event letters, "(sound)"), "m" move.
#include "scene/sprite_format/sprite_format.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::scene {

// One animation's command text compiled (the words only, without the block's size word, name
// or end word); the frame count and total time it lists.
struct compiled_anime_t {
    std::vector<std::uint16_t> words;
    std::int32_t total_ms = 0;
    std::int32_t frames = 0;
    // Where a byte that is no command (or a frame, sound name or "(" the format cannot hold)
    // stopped the text, its words dropped; npos when the text was read whole.
    std::size_t stopped_at = std::string_view::npos;
};
// `add_sound` answers the sound's index, or -1 to leave the item out.
compiled_anime_t compile_sprite_anime(std::string_view text, bool spx,
                                      const std::function<int(const std::string& sound)>& add_sound);

// The text of a label as the labels keep it: ASCII letters upper-cased.
std::string sprite_label_key(std::string_view label);

} // namespace orvane::scene
