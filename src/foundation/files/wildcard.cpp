#include "foundation/files/wildcard.h"

#include "platform/text/upper_case.h"

#include <string>

namespace orvane {

bool match_wildcard(std::u16string_view pattern, std::u16string_view name)
{
    using platform::text::to_upper;
    // Greedy matching with one remembered star: linear in practice, never exponential.
    std::size_t p = 0, n = 0, star = std::u16string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || to_upper(pattern[p]) == to_upper(name[n]))) {
            ++p;
            ++n;
        } else if (star != std::u16string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

bool match_find_pattern(std::u16string_view pattern, std::u16string_view name)
{
    if (name.find(u'.') != std::u16string_view::npos)
        return match_wildcard(pattern, name);
    return match_wildcard(pattern, std::u16string(name) + u'.');
}

bool has_wildcard(std::u16string_view text)
{
    return text.find_first_of(u"*?") != std::u16string_view::npos;
}

} // namespace orvane
