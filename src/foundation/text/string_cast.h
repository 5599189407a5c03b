#pragma once
#include "foundation/text/rc_string.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// Conversion between the program's narrow text (code page 932) and its 16-bit wide text.
// Counts are signed 32-bit as the system's converters take them: a count above
// std::numeric_limits<int>::max() is refused with std::length_error.
template <typename To, typename From>
struct string_cast_t;

// Wide -> engine string.
template <>
struct string_cast_t<char, char16_t> {
    struct work_t {
        work_t(const char16_t* source, std::ptrdiff_t count);

        // Bytes written, or 0 when the destination is too small or the source cannot be
        // converted; with size 0 the bytes needed.
        int convert(char* destination, std::ptrdiff_t size) const;
        // Null for an empty source or a failed conversion.
        string_t result() const;

        const char16_t* source;
        std::int32_t count;
    };

    static string_t cast(std::u16string_view text) { return work_t(text.data(), std::ptrdiff_t(text.size())).result(); }
};

// Narrow -> wide string.
template <>
struct string_cast_t<char16_t, char> {
    struct work_t {
        work_t(const char* source, std::ptrdiff_t count);

        // Characters written, or 0 as above; with size 0 the characters needed.
        int convert(char16_t* destination, std::ptrdiff_t size) const;
        std::u16string result() const;

        const char* source;
        std::int32_t count;
    };

    static std::u16string cast(std::string_view text) { return work_t(text.data(), std::ptrdiff_t(text.size())).result(); }
};

// An engine string as wide text; the empty string gives an empty result.
std::u16string widen(const string_t& text);

// The same as the standard library's wide string (for its regular expressions), and such a
// string back as engine text.
std::wstring widen_to_wstring(const string_t& text);
string_t narrow_wstring(std::wstring_view text);

} // namespace orvane
