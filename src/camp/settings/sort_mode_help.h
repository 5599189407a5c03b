#pragma once
// The balloon text of a sorting row, cut from the sorting help: the mode's own line and, for
// every mode but the one that only offers the command, the note on the Shift key.
#include <cstdint>
#include <string>

namespace orvane::camp {

// UTF-8, with the balloon's line break ("/") and the indent glyph ("{00}") in place of the
// help's line ends; empty for a mode the help has no line of.
std::string sort_mode_help_body(std::uint32_t mode);

} // namespace orvane::camp
