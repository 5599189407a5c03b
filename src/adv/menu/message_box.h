#pragma once
// The scenario's message box: a scenario menu showing a text, one row a line, closed by the
// player (or shown only, without input).
#include <string>
#include <string_view>

namespace orvane::adv {

class CMenu;

// Shows the text with its top at `y`; a box that asks for input is modal. Null when the box
// was refused.
CMenu* ShowMessageBox(std::string_view text, bool wants_input, int y);

// The text as the backlog keeps it: every "{...}" group removed; an opening brace without a
// closing one drops the rest.
std::string without_brace_groups(std::string_view text);

} // namespace orvane::adv
