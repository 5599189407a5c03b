#pragma once
#include <string>

namespace orvane {

// Hands out a C string that outlives the caller's temporary: the text moves into the next of
// 32 process-wide slots and stays valid until 32 further calls. Used where text goes to scripts.
const char* keep_c_str(std::string&& text);

} // namespace orvane
