#pragma once
#include <ostream>
#include <span>
#include <string_view>

namespace orvane::tools {

// write-cursors <source.txt> <mainCursor.dat>: the cursor records from their text source.
// Returns 0 done, 1 failed (the reason on `errors`), 2 wrong arguments (the usage on `errors`).
int write_cursors_command(std::span<const std::string_view> args, std::ostream& errors);

} // namespace orvane::tools
