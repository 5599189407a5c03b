#pragma once
#include <string>
#include <string_view>

namespace orvane::tools {

// A script file (".scb") from a Lua source whose labels are written as
//     label "top" (function() ... end)
// The result is Lua text that defines, for the script's identifier (made from its file name as
// the host makes it), the three functions the host calls: "_<id>_jump_" enters a label,
// "_<id>_loop_" runs the entered label as a coroutine until it yields or ends, "_<id>_exist_"
// tells whether a label exists. Inside a label, coroutine.yield() waits for the next frame;
// returning or yielding a code "c" (call), "e" (execute), "j" (jump) or "r" (return) with a
// script name and a label hands that to the host; a label that ends without a code returns.
// The text is made code page 932 (script_text.h). Lines keep their numbers, so script errors
// point into the source. A Lua syntax error is
// reported as "path(line): error: message" and thrown.
std::string compile_script(std::string_view source, std::string_view script_name, std::string_view path);

} // namespace orvane::tools
