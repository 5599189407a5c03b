#pragma once
#include <optional>
#include <string>

namespace orvane::app {

// A data file of the category (disk first, then the archives) that may be absent: its absence
// is not logged. None when it is missing or unreadable.
std::optional<std::string> read_optional_data_file(int category, const char* name);

} // namespace orvane::app
