#include "camp/viewers/split_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvane::camp {
namespace {

using lines_t = std::vector<std::pair<std::string, std::int32_t>>;

// The expected lines, cut by hand the way the expression "\r\n|[\r\n/]" matches: CR LF as one
// separator, then a lone CR, LF or slash; a lone LF steps 1, everything else 4.
lines_t expected_lines(const std::string& text)
{
    lines_t lines;
    if (text.empty())
        return lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        if (text.compare(i, 2, "\r\n") == 0)
            length = 2;
        else if (text[i] == '\r' || text[i] == '\n' || text[i] == '/')
            length = 1;
        if (length == 0) {
            ++i;
            continue;
        }
        lines.emplace_back(text.substr(start, i - start), length == 1 && text[i] == '\n' ? 1 : 4);
        i += length;
        start = i;
        if (start >= text.size())
            return lines;
    }
    lines.emplace_back(text.substr(start), 4);
    return lines;
}

lines_t split(const std::string& text)
{
    lines_t lines;
    for (const auto& [line, kind] : split_lines(string_t(std::string_view(text))))
        lines.emplace_back(std::string(line.view()), kind);
    return lines;
}

TEST(SplitLines, EverySeparatorAndTheirCombinationsCutAsTheExpressionMatches)
{
    const std::vector<std::string> texts = {
        "",           "plain",     "A/B",       "A\nB",          "A\r\nB",      "A\rB",       "/A",
        "A/",         "A\n",       "A\r\n",     "A/\nB",         "A\r\r\nB",    "A\n\rB",     "A\n\nB",
        "A//B",       "/",         "\r\n",      "A/B\r\nC\nD\rE", "\x82\xa0/\x82\xa2",
    };
    for (const std::string& text : texts)
        EXPECT_EQ(split(text), expected_lines(text)) << '"' << text << '"';
}

TEST(SplitLines, TheDocumentedConsequencesHold)
{
    EXPECT_EQ(split("A/B"), (lines_t{{"A", 4}, {"B", 4}}));
    EXPECT_EQ(split("A\nB"), (lines_t{{"A", 1}, {"B", 4}}));
    EXPECT_EQ(split("/A"), (lines_t{{"", 4}, {"A", 4}}));
    EXPECT_EQ(split("A/\nB"), (lines_t{{"A", 4}, {"", 1}, {"B", 4}}));
    EXPECT_EQ(split("A/"), (lines_t{{"A", 4}}));
    EXPECT_TRUE(split("").empty());
}

TEST(SplitLines, ATextWithoutSeparatorsIsKeptAsItIs)
{
    const string_t text("one line");
    const auto lines = split_lines(text);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first.chars(), text.chars()); // the same block, not a copy
    EXPECT_EQ(lines[0].second, 4);
}

} // namespace
} // namespace orvane::camp
