#include "device/d3d/font/font_markup.h"

#include "platform/text/cp932.h"
#include "platform/text/hex_digit.h"

#include <algorithm>
#include <cctype>

namespace orvane::d3d {
namespace {

using platform::text::hex_digit;

// The next character after `at`: two bytes for a lead byte with its trail.
const char* next_character(const char* at, const char* end)
{
    return is_two_byte_character(at, end) ? at + 2 : at + 1;
}

// Hexadecimal digits after the opening character up to the closing one, or up to any other
// character, which the tag swallows as well.
const char* read_hex_tag(const char* at, const char* end, char closing, std::uint32_t& value, bool& empty)
{
    const char* p = at + 1;
    value = 0;
    empty = p < end && *p == closing;
    while (p < end && *p != closing) {
        const int digit = hex_digit(*p);
        if (digit < 0)
            break;
        value = value << 4 | static_cast<std::uint32_t>(digit);
        ++p;
    }
    return p < end ? next_character(p, end) : end;
}

// A signed decimal number starting at p; p ends after it.
int read_number(const char*& p, const char* end)
{
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    long long value = 0;
    while (p < end && std::isdigit(static_cast<unsigned char>(*p))) {
        value = std::min<long long>(value * 10 + (*p++ - '0'), 1 << 30);
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace

markup_item_t read_markup_tag(const char* at, const char* end, std::uint32_t flags)
{
    markup_item_t item;
    const char c = *at;
    if (c == 0) {
        item.next = at + 1;
        return item;
    }
    if (c == '\n' || (c == '\r' && at + 1 < end && at[1] == '\n')) {
        item.kind = markup_item_t::line_break;
        item.next = at + (c == '\r' ? 2 : 1);
        return item;
    }
    if (c == '<' && (flags & draw_flag_angle_tags)) {
        item.kind = markup_item_t::angle;
        const char* p = at + 1;
        if (p < end && *p == '>') {
            item.clear = true;
            item.next = p + 1;
            return item;
        }
        item.numbers[item.number_count++] = read_number(p, end);
        if (p < end && *p == ':') {
            ++p;
            item.numbers[item.number_count++] = read_number(p, end);
            if (p < end && *p == ',') {
                ++p;
                item.numbers[item.number_count++] = read_number(p, end);
            }
        }
        item.next = p < end ? next_character(p, end) : end;
        return item;
    }
    if (c == '[' || c == '{') {
        item.kind = c == '[' ? markup_item_t::colour : markup_item_t::icon;
        item.next = read_hex_tag(at, end, c == '[' ? ']' : '}', item.value, item.clear);
        return item;
    }
    return read_character_item(c == '\\' && at + 1 < end ? at + 1 : at, end);
}

D3DCOLOR tag_colour(std::uint32_t value, D3DCOLOR base, std::uint32_t flags)
{
    if (value < 0x1000000)
        value |= 0xFF000000;
    if (!(flags & draw_flag_own_tag_alpha)) {
        const std::uint32_t alpha = (value >> 24) * (base >> 24) / 255;
        value = (value & 0xFFFFFF) | alpha << 24;
    }
    return value;
}

D3DCOLOR icon_tint(D3DCOLOR colour, bool grey)
{
    const D3DCOLOR alpha = colour & 0xFF000000;
    if (!grey)
        return alpha | 0xFFFFFF;
    const DWORD r = colour >> 16 & 0xFF, g = colour >> 8 & 0xFF, b = colour & 0xFF;
    const DWORD level = (std::max({r, g, b}) + std::min({r, g, b})) / 2;
    return alpha | level << 16 | level << 8 | level;
}

bool is_voiced_mark(std::uint32_t code)
{
    // "゛" is 0x814A and "゜" 0x814B in code page 932; codes keep the lead byte low.
    return code == 0x4A81 || code == 0x4B81;
}

std::string strip_markup(const char* begin, const char* end, std::uint32_t flags)
{
    std::string text;
    for (const char* at = begin; at < end;) {
        const markup_item_t item = read_markup_item(at, end, flags);
        if (item.kind == markup_item_t::line_break || item.kind == markup_item_t::character) {
            const char* first = item.kind == markup_item_t::character && *at == '\\' && item.next - at > 1 ? at + 1 : at;
            text.append(first, item.next);
        }
        at = item.next;
    }
    return text;
}

std::string cut_shown_characters(std::string_view text, std::size_t count, std::uint32_t flags)
{
    std::string cut;
    std::size_t shown = 0;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at < end;) {
        const markup_item_t item = read_markup_item(at, end, flags);
        const bool character = item.kind == markup_item_t::character;
        if (!character || shown < count)
            cut.append(at, item.next);
        shown += character ? 1 : 0;
        at = item.next;
    }
    return cut;
}

} // namespace orvane::d3d

char skip_signed_number(const char** cursor)
{
    const char* p = *cursor;
    if (*p != 0)
        p += orvane::platform::text::is_lead_byte(static_cast<unsigned char>(*p)) && p[1] != 0 ? 2 : 1;
    if (*p == '+' || *p == '-')
        ++p;
    while (std::isdigit(static_cast<unsigned char>(*p)))
        ++p;
    *cursor = p;
    return *p;
}
