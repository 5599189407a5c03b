#include "interface/hud/log/log_text.h"

#include "platform/text/cp932.h"

#include <algorithm>

namespace orvane::Interface {

namespace {

// The byte length of the character at `at`: two for a lead byte with its trail, else one.
std::size_t character_length(std::string_view text, std::size_t at)
{
    const bool lead = platform::text::is_lead_byte(static_cast<unsigned char>(text[at]));
    return lead && at + 1 < text.size() ? 2 : 1;
}

bool is_log_space(std::string_view character)
{
    if (character.size() == 2)
        return character[0] == '\x81' && character[1] == '\x40';
    switch (character[0]) {
    case ' ':
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
        return true;
    default:
        return false;
    }
}

} // namespace

std::string_view trim_log_text(std::string_view text)
{
    std::size_t begin = text.size();
    std::size_t end = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = character_length(text, at);
        if (!is_log_space(text.substr(at, length))) {
            begin = std::min(begin, at);
            end = at + length;
        }
        at += length;
    }
    return begin < end ? text.substr(begin, end - begin) : std::string_view();
}

} // namespace orvane::Interface
