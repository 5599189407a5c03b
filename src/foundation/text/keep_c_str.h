#pragma once
#include <string>

namespace orvane {

// A C string that outlives the caller's temporary: it stays valid for the next 31 calls (the
// texts rotate through 32 slots).
const char* keep_c_str(std::string&& text);

} // namespace orvane
