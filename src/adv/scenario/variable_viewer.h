#pragma once
// The developers' variable viewer: the named script variables that "_variable.esc" lists, each
// with its value in decimal and hexadecimal and its comment, in a window that stays open beside
// the running game and shows the values of every frame.
#include "platform/win/dialog.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvane::adv {

struct listed_variable_t {
    std::string name;
    std::string comment;
};

// The variables of a "_variable.esc" text (code page 932). Lines end at carriage returns, line
// feeds and tabs; nothing counts before the line "グローバル変数インデックス". After it a line
// starting with an identifier names a variable, its comment after the first '/' (the slashes
// and the blanks after them dropped); lines starting with '/' are comments; "end" ends the list.
std::vector<listed_variable_t> ReadVariableList(std::string_view text);

// The viewer's window ("Value List"): one row per variable with its number, name, value and
// comment, the values read as the window is drawn.
platform::win::dialog_t VariableViewerDialog(std::vector<listed_variable_t> variables);

// In windowed mode, with the viewer closed: when the characters typed into the main window end
// with "checkvar" (any letter case) they are cleared and the viewer opens.
void OpenVariableViewerOnCommand();

} // namespace orvane::adv
