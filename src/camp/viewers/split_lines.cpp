#include "camp/viewers/split_lines.h"

#include "foundation/text/string_cast.h"

#include <regex>
#include <string>

namespace orvane::camp {

namespace {

// Built once, on first use; the initialisation of a local static is safe against a concurrent
// first use.
const std::wregex& separators()
{
    static const std::wregex expression(L"\r\n|[\r\n/]");
    return expression;
}

string_t narrow(const std::wstring& text, std::size_t begin, std::size_t end)
{
    return narrow_wstring(std::wstring_view(text).substr(begin, end - begin));
}

} // namespace

std::vector<text_line_t> split_lines(const string_t& text)
{
    std::vector<text_line_t> lines;
    if (text.empty())
        return lines;
    const std::wstring wide = widen_to_wstring(text);
    std::size_t start = 0;
    bool matched = false;
    for (auto match = std::wsregex_iterator(wide.begin(), wide.end(), separators()); match != std::wsregex_iterator();
         ++match) {
        matched = true;
        const std::size_t at = std::size_t(match->position());
        const bool lone_line_feed = match->length() == 1 && wide[at] == L'\n';
        lines.emplace_back(narrow(wide, start, at), lone_line_feed ? line_step_short : line_step_full);
        start = at + std::size_t(match->length());
        if (start >= wide.size())
            return lines;
    }
    if (!matched)
        lines.emplace_back(text, line_step_full);
    else
        lines.emplace_back(narrow(wide, start, wide.size()), line_step_full);
    return lines;
}

} // namespace orvane::camp
