#include "front/http/url_codec.h"

#include "platform/text/cp932.h"
#include "platform/text/hex_digit.h"

namespace orvane::front {
namespace {

constexpr std::string_view reserved = ";/?:@&=+,$#%<>\"";

void append_escape(std::string& out, unsigned char byte)
{
    constexpr char digits[] = "0123456789ABCDEF";
    out += '%';
    out += digits[byte >> 4];
    out += digits[byte & 15];
}

} // namespace

std::string url_encode(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 3);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (platform::text::is_lead_byte(byte) && i + 1 < text.size() && text[i + 1] != '\0') {
            append_escape(out, byte);
            append_escape(out, static_cast<unsigned char>(text[++i]));
        } else if (byte >= 0x21 && byte < 0x80 && reserved.find(static_cast<char>(byte)) == std::string_view::npos) {
            out += static_cast<char>(byte);
        } else {
            append_escape(out, byte);
        }
    }
    return out;
}

std::string url_decode(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size())
            break;
        const int high = platform::text::hex_digit(text[i + 1]);
        const int low = platform::text::hex_digit(text[i + 2]);
        if (high < 0 || low < 0) {
            out += '%';
            continue;
        }
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return out;
}

} // namespace orvane::front
