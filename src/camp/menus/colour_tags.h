#pragma once
// Item names as the name orders compare them: without their colour tags.
#include <string>
#include <string_view>

namespace orvane::camp {

// The text without every "[" + hexadecimal digits + "]" (an empty "[]" included), matched left
// to right as a regular expression would.
std::u16string strip_colour_tags(std::u16string_view text);

} // namespace orvane::camp
