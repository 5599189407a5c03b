#pragma once
// Item names without their colour tags (as the name orders compare them) or icon tags.
#include <string>
#include <string_view>

namespace orvane::camp {

// The text without every "[" + hexadecimal digits + "]" (an empty "[]" included), matched left
// to right as a regular expression would.
std::u16string strip_colour_tags(std::u16string_view text);
// The same for every "{" + hexadecimal digits + "}".
std::u16string strip_icon_tags(std::u16string_view text);

} // namespace orvane::camp
