#pragma once
// Laying a page's texts out into the current window: name plate, line breaking with the
// Japanese line-start rules, indentation, colour, ruby and global-word tags, the reveal
// schedule and the page's auto-mode wait.
#include "device/d3d/font/d3dfont.h"

#include <functional>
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

// Draws one glyph where the caller wants it.
using screen_glyph_drawer_t = std::function<void(int x, int y, D3DFont* font, D3DCOLOR colour, const std::string& glyph)>;

// Where `DrawTextLines` lays a text out: the font and its descriptor height, the columns a
// display line holds, the first line's start and the step down to the next one. An indented
// text takes the window's paragraph rules and breaks at line feeds; a plate stays one line.
struct text_lines_t {
    D3DFont* font = nullptr;
    int fontHeight = 0;
    int columns = 28;
    int x = 0;
    int y = 0;
    int lineStep = 0;
    bool indented = true;
};

// A text laid out as the window lays out its lines, every glyph drawn at once through `draw`
// (ruby readings are left out); `colour` starts as the text's colour, "[]" goes back to it,
// and it ends as the colour in force at the end. Answers the display lines used.
int DrawTextLines(std::string_view text, const screen_glyph_drawer_t& draw, const text_lines_t& where, D3DCOLOR& colour);

// Byte length of a text after global-word expansion and with ruby readings dropped.
int converted_text_length(std::string_view text);

} // namespace orvane::adv
