#include "adv/backlog/backlog_lines.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvane;

namespace {

using strings = std::vector<std::string>;

strings lines_of(const char* text)
{
    strings lines;
    adv::MakeBacklogLines(text, lines);
    return lines;
}

std::string sjis(const char* utf8) { return platform::text::utf8_to_cp932(utf8); }

TEST(BacklogLines, TagsMarkupAndLineBreaksGo)
{
    struct case_t {
        std::string text;
        strings lines;
    };
    const case_t cases[] = {
        {"", {""}},
        {"a{ff00ff}b{}c{xyz}", {"abc{xyz}"}},
        {"one\r\n\r\ntwo", {"one", "two"}},
        {"one\rtwo\nthree", {"one", "two", "three"}},
        {"Hey! *big* @x+y", {"Hey big xy"}},
        {"&-a&bword a&c", {"word a&c"}},
        {"&_x", {"x"}},
        {sjis("&あ語"), {sjis("&あ語")}},
        {sjis("こんにちは！"), {sjis("こんにちは！")}},
        {sjis("a\n　\nb"), {"a", sjis("　"), "b"}}, // three lines: a blank one stays
    };
    for (const case_t& c : cases)
        EXPECT_EQ(lines_of(c.text.c_str()), c.lines) << c.text;
    EXPECT_EQ(lines_of(nullptr), strings{""});
}

TEST(BacklogLines, MoreThanThreeLinesLoseTheirBlankOnesThenCondenseAroundTheLongest)
{
    struct case_t {
        const char* text;
        strings lines;
        const char* why;
    };
    const case_t cases[] = {
        {"a\n \nb\n\t\nc", {"a", "b", "c"}, "two blank lines dropped, not condensed"},
        {"a\n[]{}\nb\n \nc", {"a", "b", "c"}, "a line of markup only is blank"},
        {"aa\nbb\nccccc\ndd\nee", {"aa []bb", "ccccc", "dd []ee"}, "the longest in the middle"},
        {"aaaaa\nb\nc\nd", {"aaaaa", "b []c []d"}, "the longest first"},
        {"a\nb\nc\ndddd", {"a []b []c", "dddd"}, "the longest last"},
        {"aaaa\nb\nc\ndddd", {"aaaa", "b []c []dddd"}, "first and last equally long: the first rule"},
        {"a\nbb\nbb\nc", {"a", "bb", "bb []c"}, "the first of the longest"},
        {"x\n[Aoi] hi [y]\na much longer line here\nz", {"x [][Aoi]hi", "a much longer line here", "z"},
         "joined pieces are normalised"},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(lines_of(c.text), c.lines) << c.why;
}

TEST(BacklogLines, ANormalisedPieceKeepsItsLastLeadingGroupAndDropsTrailingOnes)
{
    struct case_t {
        std::wstring piece, normalised;
    };
    const case_t cases[] = {
        {L"\u3000[Aoi]\u3000hello\u3000", L"[Aoi]hello"},
        {L"\u3000[Aoi]\u3000hello\u3000[x]", L"[Aoi]hello"},
        {L" [a] [b] x ", L"[b]x"},
        {L"[open x", L"[open x"},
        {L"x] [y", L"x] [y"},
        {L"\t\r\n", L""},
        {L"[only]", L"[only]"},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(adv::NormaliseBacklogLine(c.piece), c.normalised);
}

} // namespace
