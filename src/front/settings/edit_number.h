#pragma once
// Reading the number a settings page's edit field holds.
#include <charconv>
#include <optional>
#include <string_view>

namespace orvane::front {

// The number the text holds when it holds nothing else (no blanks, no sign for an unsigned type).
template <class Number>
std::optional<Number> edit_number(std::string_view text)
{
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end)
        return std::nullopt;
    return value;
}

} // namespace orvane::front
