#pragma once
// Laying a page's texts out into the current window: name plate, line breaking with the
// Japanese line-start rules, indentation, colour, ruby and global-word tags, the reveal
// schedule and the page's auto-mode wait.
#include <string>
#include <string_view>

namespace orvane::adv {

// One pending text of the current window; false (with a warning in the log) when a line could
// not be laid out.
bool LayOutText(std::string_view text);
// Every pending text of the current window in order; the list is emptied.
bool FlushPendingTexts();

// The characters a line may not begin with, and those that open a bracket (the indentation
// rule), in code page 932.
bool is_line_start_forbidden(std::string_view character);
bool is_opening_character(std::string_view character);

// Byte length of a text after global-word expansion and with ruby readings dropped.
int converted_text_length(std::string_view text);

} // namespace orvane::adv
