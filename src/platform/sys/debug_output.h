#pragma once
#include <string_view>

namespace orvane::platform::sys {

// Where Windows had the debugger output: standard error, unless switched off (tests that
// provoke many failures keep their output readable that way).
void debug_output(std::string_view text);
void set_debug_output_enabled(bool enabled);

} // namespace orvane::platform::sys
