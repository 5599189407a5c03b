#pragma once
#include <set>
#include <string>
#include <string_view>

namespace orvane::test {

// The global functions a Lua source calls: names standing before "(" (or before a string or
// table argument) that the source does not define itself, with method and field calls taken
// by their root name ("coroutine" for coroutine.yield). Comments and strings are skipped.
std::set<std::string> called_globals(std::string_view source);

} // namespace orvane::test
