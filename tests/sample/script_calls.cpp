#include "sample/script_calls.h"

#include <cctype>
#include <vector>

namespace orvane::test {

namespace {

const std::set<std::string, std::less<>> keywords = {
    "and", "break", "do", "else", "elseif", "end", "false", "for", "function", "if", "in",
    "local", "nil", "not", "or", "repeat", "return", "then", "true", "until", "while"};

// Comments and strings become blanks, so only code is left to scan.
std::string code_only(std::string_view source)
{
    std::string code(source);
    auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to && i < code.size(); ++i)
            if (code[i] != '\n')
                code[i] = ' ';
    };
    // "[[" or "[==[": the length of the opening, or 0.
    auto long_bracket = [&](std::size_t i) -> std::size_t {
        if (i >= code.size() || code[i] != '[')
            return 0;
        std::size_t j = i + 1;
        while (j < code.size() && code[j] == '=')
            ++j;
        return j < code.size() && code[j] == '[' ? j - i + 1 : 0;
    };
    for (std::size_t i = 0; i < code.size();) {
        if (code.compare(i, 2, "--") == 0) {
            const std::size_t open = long_bracket(i + 2);
            const std::size_t end = open ? code.find("]" + std::string(open - 2, '=') + "]", i + 2 + open)
                                         : code.find('\n', i);
            const std::size_t stop = end == std::string::npos ? code.size() : end + (open ? open : 0);
            blank(i, stop);
            i = stop;
        } else if (const std::size_t open = long_bracket(i)) {
            const std::size_t end = code.find("]" + std::string(open - 2, '=') + "]", i + open);
            const std::size_t stop = end == std::string::npos ? code.size() : end + open;
            blank(i, stop);
            i = stop;
        } else if (code[i] == '"' || code[i] == '\'') {
            const char quote = code[i];
            std::size_t j = i + 1;
            while (j < code.size() && code[j] != quote && code[j] != '\n')
                j += code[j] == '\\' ? 2 : 1;
            // The quotes stay, so a call with a string argument is still seen as a call.
            blank(i + 1, j);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return code;
}

bool name_char(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

} // namespace

std::set<std::string> called_globals(std::string_view source)
{
    const std::string code = code_only(source);
    struct word_t {
        std::string text;
        std::size_t start;
        std::size_t end;
    };
    std::vector<word_t> words;
    for (std::size_t i = 0; i < code.size();) {
        if (name_char(code[i]) && !std::isdigit(static_cast<unsigned char>(code[i]))) {
            std::size_t j = i;
            while (j < code.size() && name_char(code[j]))
                ++j;
            words.push_back({code.substr(i, j - i), i, j});
            i = j;
        } else {
            ++i;
        }
    }
    auto next_symbol = [&](std::size_t at) {
        while (at < code.size() && std::isspace(static_cast<unsigned char>(code[at])))
            ++at;
        return at < code.size() ? code[at] : '\0';
    };
    auto previous_symbol = [&](std::size_t at) {
        while (at > 0 && std::isspace(static_cast<unsigned char>(code[at - 1])))
            --at;
        return at > 0 ? code[at - 1] : '\0';
    };
    std::set<std::string> defined, called;
    // Parameters and loop variables are names of the source's own.
    for (std::size_t w = 0; w < words.size(); ++w) {
        if (words[w].text == "function") {
            const std::size_t open = code.find('(', words[w].end);
            const std::size_t close = code.find(')', open);
            for (std::size_t v = w + 1; v < words.size() && words[v].start < close; ++v)
                if (words[v].start > open)
                    defined.insert(words[v].text);
        } else if (words[w].text == "for") {
            for (std::size_t v = w + 1; v < words.size() && words[v].text != "in" && next_symbol(words[v - 1].end) != '='; ++v)
                defined.insert(words[v].text);
        }
    }
    for (std::size_t w = 0; w < words.size(); ++w) {
        const word_t& word = words[w];
        if (keywords.count(word.text))
            continue;
        const std::string before = w > 0 ? words[w - 1].text : "";
        if ((before == "function" || before == "local") && previous_symbol(word.start) != '.') {
            defined.insert(word.text);
            continue;
        }
        const char previous = previous_symbol(word.start);
        if (previous == '.' || previous == ':')
            continue; // a field: its root name was looked at already
        // The root of a chain a.b:c(...) is called when the chain ends in a call.
        std::size_t end = word.end;
        std::size_t v = w;
        while (next_symbol(end) == '.' || next_symbol(end) == ':') {
            if (v + 1 >= words.size())
                break;
            end = words[++v].end;
        }
        const char next = next_symbol(end);
        if (next == '(' || next == '"' || next == '\'' || next == '{')
            called.insert(word.text);
    }
    for (const auto& name : defined)
        called.erase(name);
    return called;
}

} // namespace orvane::test
