#pragma once
#include <string_view>

namespace orvane {

// Windows wildcard matching without regard to case: '?' matches one character, '*' any run
// of characters, the empty run included.
bool match_wildcard(std::u16string_view pattern, std::u16string_view name);

// How a find matches a name: as match_wildcard, but a name without a '.' is tested with one
// appended, so "*.*" finds it too.
bool match_find_pattern(std::u16string_view pattern, std::u16string_view name);

bool has_wildcard(std::u16string_view text);

} // namespace orvane
