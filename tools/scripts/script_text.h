#pragma once
#include <string>
#include <string_view>

namespace orvane::tools {

// A UTF-8 script source in code page 932, the program's text for the scripts' lines, names and
// file names. Characters beyond ASCII stand in strings and comments only; in a quoted string a
// second byte 0x5C ('\') would start an escape, so there it is written "\092". Lines keep their
// numbers. A character the code page cannot hold is reported as "path(line): error: ..." and
// thrown.
std::string script_text_cp932(std::string_view source, std::string_view path);

} // namespace orvane::tools
