#pragma once
// Fills a text template of the table with its arguments. The table is loose data that may
// override the archives, so a template is never handed to printf: only the conversions the
// caller expects, in its order, are filled; anything else stays literal text.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace orvane::battle {

// A "%s" takes a text, a "%d" a number.
using template_arg_t = std::variant<std::string_view, std::int32_t>;

// "%%" becomes "%"; a "%s" or "%d" that matches the next unused argument's kind takes it; every
// other "%" sequence (another conversion, flags, a width, one more than given, a kind out of
// turn) is kept as it stands and consumes nothing.
std::string fill_text_template(std::string_view format, std::span<const template_arg_t> args);

} // namespace orvane::battle
