#pragma once
// The pushes of a presentation's command chains as a golden keeps them: "#2 after #1",
// "#1 into main", "? after #3" for a node that is none of the presentation's. Both the
// recording presentation's calls and the tracing presentation's pushes read this way, so the
// same orders give the same dump through either.
#include <cstddef>
#include <string>
#include <vector>

namespace orvane::test {

// The push lines of `lines` from `from` on, their nodes numbered again from #1 in the order
// the pushes first name them; other lines are left out.
std::string chain_dump(const std::vector<std::string>& lines, std::size_t from = 0);

} // namespace orvane::test
