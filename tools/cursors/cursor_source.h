#pragma once
#include "app/cursor/cursor_table.h"

#include <string_view>
#include <vector>

namespace orvane::tools {

// The cursor records from their text source, one tab-separated line each:
//   cursor <display name> <image name> <frame width> <frame height>
//   mode <mode 0-15> <hot-spot x> <hot-spot y> <frame count> <frame duration ms>
// A mode line belongs to the cursor above it. Names are UTF-8 and stored as code page 932;
// blank lines and lines starting with '#' are skipped. A fault is reported with its line.
std::vector<app::cursor_entry_t> cursors_from_text(std::string_view text, std::string_view path);

} // namespace orvane::tools
