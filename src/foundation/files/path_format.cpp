#include "foundation/files/path_format.h"

#include "platform/text/cp932.h"

namespace orvane {

namespace {

std::string text_of(const path_arg& arg, char)
{
    if (arg.type == path_arg::kind::wide)
        return platform::text::utf16_to_cp932(arg.wide);
    return std::string(arg.type == path_arg::kind::narrow ? arg.narrow : std::string_view());
}

std::u16string text_of(const path_arg& arg, char16_t)
{
    if (arg.type == path_arg::kind::narrow)
        return platform::text::cp932_to_utf16(arg.narrow);
    return std::u16string(arg.type == path_arg::kind::wide ? arg.wide : std::u16string_view());
}

template <typename Char>
std::basic_string<Char> number_text(std::int64_t value, Char conversion)
{
    std::basic_string<Char> digits;
    bool negative = false;
    std::uint64_t magnitude;
    unsigned base = 10;
    const char* symbols = "0123456789abcdef";
    if (conversion == 'd' || conversion == 'i') {
        negative = value < 0;
        magnitude = negative ? std::uint64_t(0) - std::uint64_t(value) : std::uint64_t(value);
    } else {
        // Like wsprintf, %u and %x see the argument as an unsigned 32-bit number.
        magnitude = std::uint32_t(value);
        if (conversion == 'x' || conversion == 'X')
            base = 16;
        if (conversion == 'X')
            symbols = "0123456789ABCDEF";
    }
    do {
        digits.insert(digits.begin(), Char(symbols[magnitude % base]));
        magnitude /= base;
    } while (magnitude);
    if (negative)
        digits.insert(digits.begin(), Char('-'));
    return digits;
}

template <typename Char>
void format(std::basic_string<Char>& out, std::basic_string_view<Char> pattern,
            std::span<const path_arg> args, std::size_t limit)
{
    std::basic_string<Char> result;
    std::size_t next_arg = 0;
    auto take = [&]() -> const path_arg* { return next_arg < args.size() ? &args[next_arg++] : nullptr; };
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            result += pattern[i];
            continue;
        }
        ++i;
        bool left = false, zero = false;
        for (; i < pattern.size() && (pattern[i] == '-' || pattern[i] == '0'); ++i)
            (pattern[i] == '-' ? left : zero) = true;
        std::size_t width = 0;
        for (; i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9'; ++i)
            width = std::min<std::size_t>(width * 10 + std::size_t(pattern[i] - '0'), limit);
        while (i < pattern.size() && (pattern[i] == 'h' || pattern[i] == 'l'))
            ++i;
        if (i == pattern.size())
            break;
        Char conversion = pattern[i];
        std::basic_string<Char> field;
        bool numeric = false;
        const path_arg* arg = nullptr;
        switch (conversion) {
        case '%':
            field = Char('%');
            break;
        case 's':
            if ((arg = take()) && arg->type != path_arg::kind::number)
                field = text_of(*arg, Char());
            break;
        case 'c':
            if ((arg = take()) && arg->type == path_arg::kind::number)
                field = Char(arg->number);
            break;
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
            numeric = true;
            if ((arg = take()) && arg->type == path_arg::kind::number)
                field = number_text(arg->number, conversion);
            break;
        default:
            field = conversion;
            break;
        }
        if (field.size() < width) {
            std::size_t pad = width - field.size();
            if (left)
                field.append(pad, Char(' '));
            else if (zero && numeric && !field.empty() && field[0] == '-')
                field.insert(1, pad, Char('0'));
            else
                field.insert(0, pad, Char(zero && numeric ? '0' : ' '));
        }
        result += field;
        if (result.size() >= limit)
            break;
    }
    out.append(result, 0, std::min(result.size(), limit));
}

} // namespace

void format_path_pattern(std::string& out, std::string_view pattern, std::span<const path_arg> args,
                         std::size_t limit)
{
    format<char>(out, pattern, args, limit);
}

void format_path_pattern(std::u16string& out, std::u16string_view pattern,
                         std::span<const path_arg> args, std::size_t limit)
{
    format<char16_t>(out, pattern, args, limit);
}

} // namespace orvane
