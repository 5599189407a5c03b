#include "platform/text/code_page.h"

#include "platform/text/iconv_convert.h"

#include <cstdio>

namespace orvane::platform::text {

namespace {

// iconv's name for a Windows code page; most are "CP<number>".
std::string charset_name(std::uint32_t code_page)
{
    switch (code_page) {
    case 65001: return "UTF-8";
    case 1200: return "UTF-16LE";
    case 1201: return "UTF-16BE";
    case 20127: return "ASCII";
    case 10001: return "SHIFT_JIS"; // the Mac Japanese code page
    case 20932:
    case 51932: return "EUC-JP";
    case 50220:
    case 50221:
    case 50222: return "ISO-2022-JP";
    case 54936: return "GB18030";
    default: break;
    }
    if (code_page >= 28591 && code_page <= 28606)
        return "ISO-8859-" + std::to_string(code_page - 28590);
    return "CP" + std::to_string(code_page);
}

} // namespace

std::optional<std::u16string> code_page_to_utf16(std::uint32_t code_page, std::string_view narrow)
{
    std::string charset = charset_name(code_page);
    return iconv_convert<std::u16string>("UTF-16LE", charset.c_str(), narrow.data(), narrow.size(), 1,
                                         std::u16string(1, u'\uFFFD'), code_page == 932);
}

std::optional<std::string> utf16_to_code_page(std::uint32_t code_page, std::u16string_view wide)
{
    std::string charset = charset_name(code_page);
    return iconv_convert<std::string>(charset.c_str(), "UTF-16LE", reinterpret_cast<const char*>(wide.data()),
                                      wide.size() * 2, 2, std::string(1, '?'), false);
}

} // namespace orvane::platform::text
