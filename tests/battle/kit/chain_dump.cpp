#include "battle/kit/chain_dump.h"

#include <map>
#include <regex>

namespace orvane::test {

std::string chain_dump(const std::vector<std::string>& lines, std::size_t from)
{
    static const std::regex push_line(R"(^(#\d+|\?) (after|into) (#\d+|\?|main|second)$)");
    std::map<std::string, std::string> renamed;
    const auto rename = [&](const std::string& name) {
        if (name.front() != '#')
            return name;
        const auto [entry, added] = renamed.try_emplace(name, "");
        if (added)
            entry->second = '#' + std::to_string(renamed.size());
        return entry->second;
    };
    std::string dump;
    for (std::size_t index = from; index < lines.size(); ++index) {
        std::smatch parts;
        if (!std::regex_match(lines[index], parts, push_line))
            continue;
        const std::string pushed = rename(parts[1]);
        dump += pushed + ' ' + parts[2].str() + ' ' + rename(parts[3]) + '\n';
    }
    return dump;
}

} // namespace orvane::test
