#pragma once
// Cuts a help text into its lines at CR LF, a lone CR, a lone LF or a slash.
#include "foundation/text/rc_string.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace orvane::camp {

// How far the next line starts below a line, in quarter lines: a lone LF only a quarter line,
// every other separator (and the last line) a whole line.
inline constexpr std::int32_t line_step_short = 1;
inline constexpr std::int32_t line_step_full = 4;

using text_line_t = std::pair<string_t, std::int32_t>;

// The lines with the step after each. A null text gives none; a text without separators gives
// itself; a trailing separator adds no empty line.
std::vector<text_line_t> split_lines(const string_t& text);

} // namespace orvane::camp
