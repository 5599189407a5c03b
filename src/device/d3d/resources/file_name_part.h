#pragma once
#include <string_view>

namespace orvane::d3d {

// What follows the last folder separator of a code page 932 path ('\\' or '/'); a trail byte
// that happens to be 0x5C is not taken for a separator.
std::string_view file_name_part(std::string_view path);

} // namespace orvane::d3d
