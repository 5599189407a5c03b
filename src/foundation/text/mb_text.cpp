#include "foundation/text/mb_text.h"

#include "platform/text/cp932.h"

namespace orvane {

namespace {

using platform::text::is_lead_byte;

// Full-width A-Z and a-z.
constexpr unsigned wide_upper_first = 0x8260, wide_upper_last = 0x8279;
constexpr unsigned wide_lower_first = 0x8281, wide_lower_last = 0x829A;
constexpr unsigned wide_case_distance = wide_lower_first - wide_upper_first;

// Reads one unit at `i` and advances past it.
unsigned next_unit(std::string_view text, std::size_t& i)
{
    unsigned byte = static_cast<unsigned char>(text[i++]);
    if (is_lead_byte(byte) && i < text.size())
        return (byte << 8) | static_cast<unsigned char>(text[i++]);
    return byte;
}

template <typename Map>
void map_units(char* text, std::size_t length, Map map)
{
    for (std::size_t i = 0; i < length; ++i) {
        unsigned byte = static_cast<unsigned char>(text[i]);
        if (is_lead_byte(byte) && i + 1 < length) {
            unsigned unit = map((byte << 8) | static_cast<unsigned char>(text[i + 1]));
            text[i] = char(unit >> 8);
            text[++i] = char(unit & 0xFF);
        } else {
            text[i] = char(map(byte));
        }
    }
}

} // namespace

int mb_compare(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        unsigned x = next_unit(a, i);
        unsigned y = next_unit(b, j);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (i < a.size())
        return 1;
    return j < b.size() ? -1 : 0;
}

void mb_to_upper(char* text, std::size_t length)
{
    map_units(text, length, [](unsigned unit) {
        if (unit >= 'a' && unit <= 'z')
            return unit - ('a' - 'A');
        if (unit >= wide_lower_first && unit <= wide_lower_last)
            return unit - wide_case_distance;
        return unit;
    });
}

void mb_to_lower(char* text, std::size_t length)
{
    map_units(text, length, [](unsigned unit) {
        if (unit >= 'A' && unit <= 'Z')
            return unit + ('a' - 'A');
        if (unit >= wide_upper_first && unit <= wide_upper_last)
            return unit + wide_case_distance;
        return unit;
    });
}

std::string_view mb_prefix(std::string_view text, std::size_t max_bytes)
{
    std::size_t end = 0;
    for (std::size_t i = 0; i < text.size();) {
        next_unit(text, i);
        if (i > max_bytes)
            break;
        end = i;
    }
    return text.substr(0, end);
}

} // namespace orvane
