#include "adv/backlog/backlog_lines.h"

#include "device/d3d/font/font_markup.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <regex>

namespace orvane::adv {

namespace {

// The blanks of the backlog: the full-width space, the space, tab, CR and LF.
const std::wstring& blank_set()
{
    static const std::wstring blanks = L"\u3000 \t\r\n";
    return blanks;
}

const wchar_t join_separator[] = L" []"; // an empty tag, which the text shows as a space

// Compiled once, on first use.
struct backlog_patterns_t {
    std::wregex colourTag{LR"(\{[\da-fA-F]*\})"};
    std::wregex lineBreak{LR"([\r\n])"};
    std::wregex lineBreakRun{LR"(\r\n?)"};
    std::wregex linePiece{LR"([^\n]+)"};
    std::wregex markup{LR"(^&\-?\w|[*@+!])"};
    std::wregex blankLine{L"[\\s" + blank_set() + L"]+"};
    std::wregex trim{L"^[\\s" + blank_set() + L"]*(.+?)[\\s" + blank_set() + L"]*$"};
};

const backlog_patterns_t& patterns()
{
    static const backlog_patterns_t compiled;
    return compiled;
}

// Code page 932 maps into the basic plane only, so its UTF-16 units are whole code points.
std::wstring widen(std::string_view narrow)
{
    const std::u16string wide = platform::text::cp932_to_utf16(narrow);
    return std::wstring(wide.begin(), wide.end());
}

std::string narrow(const std::wstring& wide)
{
    std::u16string units;
    units.reserve(wide.size());
    for (const wchar_t c : wide)
        units.push_back(c > 0xFFFF ? u'?' : char16_t(c));
    return platform::text::utf16_to_cp932(units);
}

std::string visible_text(const std::wstring& line)
{
    const std::string bytes = narrow(line);
    return d3d::strip_markup(bytes.data(), bytes.data() + bytes.size(), 0);
}

bool is_blank(const std::wstring& line)
{
    const std::string visible = visible_text(line);
    return visible.empty() || std::regex_match(widen(visible), patterns().blankLine);
}

// Markup characters go, again and again while the line gets shorter.
void remove_markup(std::wstring& line)
{
    for (;;) {
        std::wstring shorter = std::regex_replace(line, patterns().markup, L"");
        if (shorter.size() >= line.size())
            return;
        line = std::move(shorter);
    }
}

std::wstring joined(std::vector<std::wstring>::const_iterator first, std::vector<std::wstring>::const_iterator last)
{
    std::wstring out = NormaliseBacklogLine(*first);
    for (auto line = std::next(first); line != last; ++line)
        out += join_separator + NormaliseBacklogLine(*line);
    return out;
}

// Two or three lines around the longest: the first of the longest when it opens the message,
// else the last of the longest when it closes it, else the first of the longest in the middle.
std::vector<std::wstring> condensed(const std::vector<std::wstring>& lines)
{
    std::vector<std::size_t> lengths;
    for (const std::wstring& line : lines)
        lengths.push_back(visible_text(line).size());
    const auto longest = std::max_element(lengths.begin(), lengths.end());
    const std::size_t first = std::size_t(longest - lengths.begin());
    const std::size_t last = lengths.size() - 1 - std::size_t(std::max_element(lengths.rbegin(), lengths.rend()) - lengths.rbegin());
    const auto at = [&](std::size_t i) { return lines.begin() + std::ptrdiff_t(i); };
    if (first == 0)
        return {lines.front(), joined(at(1), lines.end())};
    if (last == lines.size() - 1)
        return {joined(lines.begin(), at(last)), lines.back()};
    return {joined(lines.begin(), at(first)), lines[first], joined(at(first + 1), lines.end())};
}

std::wstring trimmed(const std::wstring& line)
{
    try {
        std::wsmatch match;
        if (std::regex_match(line, match, patterns().trim))
            return match[1].str();
    } catch (const std::exception&) {
    }
    return line;
}

} // namespace

std::wstring NormaliseBacklogLine(const std::wstring& line)
{
    try {
        const auto blank = [](wchar_t c) { return blank_set().find(c) != std::wstring::npos; };
        std::size_t begin = 0;
        std::optional<std::wstring> group;
        while (begin < line.size()) {
            if (blank(line[begin])) {
                ++begin;
                continue;
            }
            const std::size_t close = line[begin] == L'[' ? line.find(L']', begin + 1) : std::wstring::npos;
            if (close == std::wstring::npos)
                break;
            group = line.substr(begin + 1, close - begin - 1);
            begin = close + 1;
        }
        std::size_t end = line.size();
        while (end > begin) {
            if (blank(line[end - 1])) {
                --end;
                continue;
            }
            const std::size_t open = line[end - 1] == L']' && end >= 2 ? line.rfind(L'[', end - 2) : std::wstring::npos;
            if (open == std::wstring::npos || open < begin)
                break;
            end = open;
        }
        const std::wstring rest = line.substr(begin, end - begin);
        return group ? L"[" + *group + L"]" + rest : rest;
    } catch (const std::exception&) {
        return trimmed(line);
    }
}

void MakeBacklogLines(const char* text, std::vector<std::string>& lines)
{
    if (!text || !*text) {
        lines.emplace_back();
        return;
    }
    const backlog_patterns_t& p = patterns();
    std::wstring wide = std::regex_replace(widen(text), p.colourTag, L"");
    std::vector<std::wstring> pieces;
    if (std::regex_search(wide, p.lineBreak)) {
        wide = std::regex_replace(wide, p.lineBreakRun, L"\n");
        for (std::wsregex_iterator piece(wide.begin(), wide.end(), p.linePiece), end; piece != end; ++piece)
            pieces.push_back(piece->str());
    } else {
        pieces.push_back(std::move(wide));
    }
    std::for_each(pieces.begin(), pieces.end(), remove_markup);
    if (pieces.size() > 3)
        std::erase_if(pieces, is_blank);
    if (pieces.size() > 3)
        pieces = condensed(pieces);
    for (const std::wstring& piece : pieces)
        lines.push_back(narrow(piece));
}

} // namespace orvane::adv
