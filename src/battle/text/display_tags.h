#pragma once
#include <string>
#include <string_view>

namespace orvane::battle {

// Removes the display tags of a battle-log template: "<w" + text + ">" keeps its text, and
// "<d", "<s", "<w" or "<i" with at most one further character before ">" goes entirely. The
// first pass runs over the whole text before the second.
std::u16string reduce_display_tags(std::u16string_view text);

} // namespace orvane::battle
