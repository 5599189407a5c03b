#include "foundation/text/code_page.h"

#include "platform/text/code_page.h"
#include "platform/text/cp932.h"

#include <cstring>
#include <string_view>

namespace orvane {

namespace {

constexpr std::uint32_t japanese_code_page = 932;
constexpr std::uint32_t mac_japanese_code_page = 10001;

std::size_t measured(const char16_t* text, int length)
{
    return length >= 0 ? std::size_t(length) : std::char_traits<char16_t>::length(text);
}

bool is_control(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

bool is_control_space(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x85;
}

} // namespace

std::uint32_t resolve_code_page(std::uint32_t code_page)
{
    switch (code_page) {
    case CP_ACP:
    case CP_OEMCP:
    case CP_THREAD_ACP:
        return japanese_code_page;
    case CP_MACCP:
        return mac_japanese_code_page;
    default:
        return code_page;
    }
}

std::u16string convert_to_wide(std::uint32_t code_page, const char* text, int length)
{
    if (!text)
        return {};
    std::string_view narrow(text, length >= 0 ? std::size_t(length) : std::strlen(text));
    if (narrow.empty())
        return {};
    code_page = resolve_code_page(code_page);
    if (code_page == japanese_code_page)
        return platform::text::cp932_to_utf16(narrow);
    return platform::text::code_page_to_utf16(code_page, narrow).value_or(std::u16string());
}

std::string convert_to_narrow(std::uint32_t code_page, const char16_t* text, int length)
{
    if (!text)
        return {};
    std::u16string_view wide(text, measured(text, length));
    if (wide.empty())
        return {};
    code_page = resolve_code_page(code_page);
    if (code_page == japanese_code_page)
        return platform::text::utf16_to_cp932(wide);
    return platform::text::utf16_to_code_page(code_page, wide).value_or(std::string());
}

std::u16string normalize_control_whitespace(const char16_t* text, int length)
{
    if (!text)
        return {};
    std::u16string_view in(text, measured(text, length));
    std::u16string out;
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        char16_t c = in[i];
        if (!is_control(c)) {
            out += c;
        } else if (is_control_space(c)) {
            out += u' ';
            if (c == u'\r' && i + 1 < in.size() && in[i + 1] == u'\n')
                ++i;
        }
    }
    return out;
}

} // namespace orvane
