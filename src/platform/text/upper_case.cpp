#include "platform/text/upper_case.h"

namespace orvane::platform::text {

char16_t to_upper(char16_t c)
{
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') ? char16_t(c - 0x20) : c;
    if (c >= 0xFF41 && c <= 0xFF5A) // full-width a-z
        return char16_t(c - 0x20);
    if (c >= 0x03B1 && c <= 0x03C9 && c != 0x03C2) // Greek, final sigma has no capital here
        return char16_t(c - 0x20);
    if (c >= 0x0430 && c <= 0x044F) // Cyrillic а-я
        return char16_t(c - 0x20);
    if (c >= 0x0450 && c <= 0x045F) // Cyrillic ѐ-џ (ё among them)
        return char16_t(c - 0x50);
    return c;
}

std::u16string to_upper(std::u16string_view text)
{
    std::u16string upper(text);
    for (auto& c : upper)
        c = to_upper(c);
    return upper;
}

} // namespace orvane::platform::text
