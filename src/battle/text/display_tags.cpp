#include "battle/text/display_tags.h"

namespace orvane::battle {

namespace {

// "<w" + one or more characters other than ">" + ">" becomes those characters.
std::u16string unwrap_w_tags(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == u'<' && at + 1 < text.size() && text[at + 1] == u'w') {
            const std::size_t close = text.find(u'>', at + 2);
            if (close != std::u16string_view::npos && close > at + 2) {
                out.append(text.substr(at + 2, close - at - 2));
                at = close + 1;
                continue;
            }
        }
        out.push_back(text[at++]);
    }
    return out;
}

bool is_short_tag_letter(char16_t c)
{
    return c == u'd' || c == u's' || c == u'w' || c == u'i';
}

// The length of a one-letter tag at `at` ("<d>", "<d1>" ...), 0 when none starts there.
std::size_t short_tag_length(std::u16string_view text, std::size_t at)
{
    if (text[at] != u'<' || at + 2 >= text.size() || !is_short_tag_letter(text[at + 1]))
        return 0;
    if (text[at + 2] == u'>')
        return 3;
    return at + 3 < text.size() && text[at + 3] == u'>' ? 4 : 0;
}

} // namespace

std::u16string reduce_display_tags(std::u16string_view text)
{
    const std::u16string unwrapped = unwrap_w_tags(text);
    std::u16string out;
    out.reserve(unwrapped.size());
    for (std::size_t at = 0; at < unwrapped.size();) {
        if (const std::size_t length = short_tag_length(unwrapped, at)) {
            at += length;
            continue;
        }
        out.push_back(unwrapped[at++]);
    }
    return out;
}

} // namespace orvane::battle
