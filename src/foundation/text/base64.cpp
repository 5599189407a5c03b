#include "foundation/text/base64.h"

#include <cstdint>
#include <cstdio>

namespace orvane {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t line_length = 76;

} // namespace

std::string base64_encode(const void* data, std::size_t size, bool escape_for_url)
{
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::string text;
    text.reserve(size * 4 / 3 + size / 19 + 8);
    std::size_t digits = 0;
    auto put_digit = [&](unsigned index) {
        char digit = alphabet[index];
        if (escape_for_url && (digit == '+' || digit == '/')) {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02x", unsigned(digit));
            text += escaped;
        } else {
            text += digit;
        }
        ++digits;
        // The count includes escapes and earlier line breaks.
        if (text.size() % line_length == 0)
            text += "\r\n";
    };
    std::uint32_t bits = 0;
    int bit_count = 0;
    for (std::size_t i = 0; i < size; ++i) {
        bits = (bits << 8) | bytes[i];
        bit_count += 8;
        while (bit_count >= 6) {
            bit_count -= 6;
            put_digit((bits >> bit_count) & 0x3F);
        }
    }
    if (bit_count > 0)
        put_digit((bits << (6 - bit_count)) & 0x3F);
    while (digits % 4 != 0) {
        text += '=';
        ++digits;
    }
    return text;
}

} // namespace orvane
