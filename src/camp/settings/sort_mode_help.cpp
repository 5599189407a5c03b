#include "camp/settings/sort_mode_help.h"

#include "foundation/settings/sort_mode_texts.h"

#include <regex>
#include <string_view>
#include <vector>

namespace orvane::camp {

namespace {

// Compiled once and kept: the help of a sorting row is cut on every cursor move.
const std::regex& mode_line_pattern()
{
    static const std::regex pattern("\t+([^\t\r\n]+)");
    return pattern;
}

const std::regex& last_line_pattern()
{
    static const std::regex pattern("([^\t\r\n].+)\\s*$");
    return pattern;
}

const std::regex& line_break_pattern()
{
    static const std::regex pattern("[\r\n]+");
    return pattern;
}

// The mode that only offers the command has no note: the note is about the command appearing.
constexpr std::uint32_t offered_mode = 2;

} // namespace

std::string sort_mode_help_body(std::uint32_t mode)
{
    // The patterns look only at tabs and line ends, which never occur inside a UTF-8 character.
    const std::string help = sort_mode_help;
    std::vector<std::string> mode_lines;
    for (auto match = std::sregex_iterator(help.begin(), help.end(), mode_line_pattern());
         match != std::sregex_iterator(); ++match)
        mode_lines.push_back((*match)[1].str());
    std::string body = mode < mode_lines.size() ? "{00}" + mode_lines[mode] : std::string();
    if (mode != offered_mode) {
        std::smatch last;
        if (std::regex_search(help, last, last_line_pattern())) {
            if (!body.empty())
                body += "\n";
            body += last[1].str();
        }
    }
    return std::regex_replace(body, line_break_pattern(), "/{00}");
}

} // namespace orvane::camp
