#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace orvane {

// One argument of a path pattern: a number or a text of either width (narrow text is code
// page 932). Arguments are typed, so a pattern that asks for the wrong kind formats nothing
// rather than reading memory it was not given.
struct path_arg {
    enum class kind { number, narrow, wide };

    template <typename T>
        requires std::is_integral_v<T>
    path_arg(T value) : type(kind::number), number(std::int64_t(value)) {}
    path_arg(const char* text) : type(kind::narrow), narrow(text ? text : "") {}
    path_arg(const std::string& text) : type(kind::narrow), narrow(text) {}
    path_arg(std::string_view text) : type(kind::narrow), narrow(text) {}
    path_arg(const char16_t* text) : type(kind::wide), wide(text ? text : u"") {}
    path_arg(const std::u16string& text) : type(kind::wide), wide(text) {}
    path_arg(std::u16string_view text) : type(kind::wide), wide(text) {}

    kind type;
    std::int64_t number = 0;
    std::string_view narrow;
    std::u16string_view wide;
};

// wsprintf-style formatting of a path pattern: %s, %c, %d, %i, %u, %x, %X and %% with the
// flags '-' and '0', a width and the size letters h, l, ll (which change nothing here).
// Appends at most `limit` characters to `out`.
void format_path_pattern(std::string& out, std::string_view pattern, std::span<const path_arg> args,
                         std::size_t limit);
void format_path_pattern(std::u16string& out, std::u16string_view pattern,
                         std::span<const path_arg> args, std::size_t limit);

} // namespace orvane
