#include "foundation/text/bounded_format.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

// Wide formatting over 16-bit characters. The C library's wide functions use 32-bit wchar_t and
// give %s the narrow meaning, so strings and characters are placed here and only numbers go
// through snprintf.
namespace orvane {

namespace {

enum class length_t { none, hh, h, l, ll, L, i64, size, intmax, ptrdiff };

struct spec_t {
    std::string flags;
    int width = 0;      // negative: left-justified
    int precision = -1; // negative: none given
    length_t length = length_t::none;
    bool narrow_text = false; // h, or the capital S / C
};

bool is_flag(char16_t c)
{
    return c == u'-' || c == u'+' || c == u' ' || c == u'0' || c == u'#';
}

// Reads digits or '*' (taken from the arguments); `absent` when neither is there.
int read_count(const char16_t*& p, va_list& arguments, int absent)
{
    if (*p == u'*') {
        ++p;
        return va_arg(arguments, int);
    }
    if (*p < u'0' || *p > u'9')
        return absent;
    int count = 0;
    while (*p >= u'0' && *p <= u'9' && count < 100000)
        count = count * 10 + int(*p++ - u'0');
    return count;
}

length_t read_length(const char16_t*& p, bool& narrow_text)
{
    auto starts = [&](const char16_t* text) {
        std::u16string_view view(text);
        return std::u16string_view(p).substr(0, view.size()) == view;
    };
    if (starts(u"hh"))
        return p += 2, length_t::hh;
    if (starts(u"I64"))
        return p += 3, length_t::i64;
    if (starts(u"I32"))
        return p += 3, length_t::none;
    if (starts(u"ll"))
        return p += 2, length_t::ll;
    switch (*p) {
    case u'h': ++p; narrow_text = true; return length_t::h;
    case u'l': ++p; return length_t::l;
    case u'w': ++p; return length_t::none;
    case u'L': ++p; return length_t::L;
    case u'I':
    case u'z': ++p; return length_t::size;
    case u'j': ++p; return length_t::intmax;
    case u't': ++p; return length_t::ptrdiff;
    default: return length_t::none;
    }
}

void pad_and_append(std::u16string& out, const std::u16string& text, const spec_t& spec)
{
    std::size_t width = spec.width < 0 ? std::size_t(-std::int64_t(spec.width)) : std::size_t(spec.width);
    std::size_t fill = width > text.size() ? width - text.size() : 0;
    bool left = spec.flags.find('-') != std::string::npos || spec.width < 0;
    if (!left)
        out.append(fill, u' ');
    out += text;
    if (left)
        out.append(fill, u' ');
}

void append_text(std::u16string& out, const spec_t& spec, va_list& arguments)
{
    std::u16string text;
    std::size_t limit = spec.precision >= 0 ? std::size_t(spec.precision) : std::u16string::npos;
    if (spec.narrow_text) {
        const char* narrow = va_arg(arguments, const char*);
        for (const char* c = narrow ? narrow : "(null)"; *c && text.size() < limit; ++c)
            text += char16_t(static_cast<unsigned char>(*c));
    } else {
        const char16_t* wide = va_arg(arguments, const char16_t*);
        for (const char16_t* c = wide ? wide : u"(null)"; *c && text.size() < limit; ++c)
            text += *c;
    }
    pad_and_append(out, text, spec);
}

void append_char(std::u16string& out, const spec_t& spec, va_list& arguments)
{
    int value = va_arg(arguments, int);
    char16_t c = spec.narrow_text ? char16_t(static_cast<unsigned char>(value)) : char16_t(value);
    pad_and_append(out, std::u16string(1, c), spec);
}

// `format` takes the width and the precision as '*' arguments; a negative precision counts as none.
template <class T>
bool append_number(std::u16string& out, const std::string& format, const spec_t& spec, T value)
{
    int needed = std::snprintf(nullptr, 0, format.c_str(), spec.width, spec.precision, value);
    if (needed < 0)
        return false;
    std::string text(std::size_t(needed) + 1, '\0');
    std::snprintf(text.data(), text.size(), format.c_str(), spec.width, spec.precision, value);
    text.resize(std::size_t(needed));
    for (char c : text)
        out += char16_t(static_cast<unsigned char>(c));
    return true;
}

bool append_integer(std::u16string& out, const spec_t& spec, char conversion, va_list& arguments)
{
    bool is_signed = conversion == 'd' || conversion == 'i';
    std::string format = "%" + spec.flags + "*.*ll" + conversion;
    long long value;
    switch (spec.length) {
    case length_t::hh: value = is_signed ? (long long)(signed char)va_arg(arguments, int) : (unsigned char)va_arg(arguments, int); break;
    case length_t::h: value = is_signed ? (long long)(short)va_arg(arguments, int) : (unsigned short)va_arg(arguments, int); break;
    case length_t::l: value = is_signed ? va_arg(arguments, long) : (long long)va_arg(arguments, unsigned long); break;
    case length_t::ll:
    case length_t::i64: value = va_arg(arguments, long long); break;
    case length_t::size: value = (long long)va_arg(arguments, std::size_t); break;
    case length_t::intmax: value = (long long)va_arg(arguments, std::intmax_t); break;
    case length_t::ptrdiff: value = va_arg(arguments, std::ptrdiff_t); break;
    default: value = is_signed ? va_arg(arguments, int) : (long long)va_arg(arguments, unsigned); break;
    }
    return append_number(out, format, spec, value);
}

} // namespace

std::optional<std::u16string> vformat_wide_string(const char16_t* format, va_list arguments_in)
{
    va_list arguments;
    va_copy(arguments, arguments_in);
    std::u16string out;
    bool ok = true;
    for (const char16_t* p = format; *p && ok; ++p) {
        if (*p != u'%') {
            out += *p;
            continue;
        }
        ++p;
        if (*p == u'%') {
            out += u'%';
            continue;
        }
        spec_t spec;
        while (is_flag(*p))
            spec.flags += char(*p++);
        spec.width = read_count(p, arguments, 0);
        if (*p == u'.') {
            ++p;
            spec.precision = read_count(p, arguments, 0); // "." alone means precision 0
        }
        spec.length = read_length(p, spec.narrow_text);
        char16_t conversion = *p;
        if (conversion == u'S' || conversion == u'C')
            spec.narrow_text = spec.length != length_t::l;
        switch (conversion) {
        case u's':
        case u'S': append_text(out, spec, arguments); break;
        case u'c':
        case u'C': append_char(out, spec, arguments); break;
        case u'd':
        case u'i':
        case u'u':
        case u'o':
        case u'x':
        case u'X': ok = append_integer(out, spec, char(conversion), arguments); break;
        case u'e':
        case u'E':
        case u'f':
        case u'F':
        case u'g':
        case u'G':
        case u'a':
        case u'A': {
            std::string number_format = "%" + spec.flags + "*.*" + (spec.length == length_t::L ? "L" : "") + char(conversion);
            ok = spec.length == length_t::L ? append_number(out, number_format, spec, va_arg(arguments, long double))
                                            : append_number(out, number_format, spec, va_arg(arguments, double));
            break;
        }
        case u'p': ok = append_number(out, "%*.*p", spec, va_arg(arguments, void*)); break;
        default: ok = false; // %n, or a format we do not know
        }
        if (!*p)
            break;
    }
    va_end(arguments);
    if (!ok)
        return std::nullopt;
    return out;
}

int vformat_wide(char16_t* buffer, std::size_t size, const char16_t* format, va_list arguments)
{
    if (size == 0)
        return -1;
    const std::optional<std::u16string> out = vformat_wide_string(format, arguments);
    if (!out || out->size() >= size) {
        buffer[0] = u'\0';
        return -1;
    }
    out->copy(buffer, out->size());
    buffer[out->size()] = u'\0';
    return int(out->size());
}

} // namespace orvane
