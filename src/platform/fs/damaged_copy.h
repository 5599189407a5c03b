#pragma once
// A damaged file the program stops using is kept as found beside itself, so the player's data
// is never lost to a fallback.
#include <filesystem>
#include <string_view>

namespace orvane::platform::fs {

// Writes `text` (the file's bytes as found) to "<file>.damaged", or "<file>.damaged.N" when an
// earlier copy of other bytes holds that name; a copy of the same bytes is used again. Returns the
// copy's path, empty when no copy can be written.
std::filesystem::path keep_damaged_copy(const std::filesystem::path& file, std::string_view text);

} // namespace orvane::platform::fs
