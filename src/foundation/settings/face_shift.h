#pragma once
#include <string_view>

namespace orvane {

// The vertical shift of a font face as a fraction of the font height (the font descriptors'
// baseline shift). With `read_settings`, a 4-byte float stored under the face's name (code page
// 932) in the maker-wide "v1_font" key wins, unless it is NaN; otherwise the built-in table
// answers, and a face not in it gets 0.
float reg_read_font_real(std::string_view face, bool read_settings);

} // namespace orvane
