#pragma once
// A message handed to the backlog as free text, turned into at most three clean display lines:
// colour tags and markup characters go, the text is split at its line breaks, and a message of
// more lines is condensed around its longest line.
#include <string>
#include <vector>

namespace orvane::adv {

// Appends the display lines of a code page 932 text; an empty or null text gives one empty line.
void MakeBacklogLines(const char* text, std::vector<std::string>& lines);

// One line piece as a join shows it: blanks and bracket groups at the start are skipped (the
// content of the last leading group stays in front, in brackets), blanks and groups at the end
// are dropped.
std::wstring NormaliseBacklogLine(const std::wstring& line);

} // namespace orvane::adv
