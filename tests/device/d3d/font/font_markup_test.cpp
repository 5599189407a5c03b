#include "device/d3d/font/font_markup.h"

#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane::d3d {
namespace {

std::string sjis(const char* utf8) { return platform::text::utf8_to_cp932(utf8); }

std::string strip(const std::string& text, std::uint32_t flags = 0)
{
    return strip_markup(text.data(), text.data() + text.size(), flags);
}

TEST(FontMarkup, SkipSignedNumberStopsAfterTheDigits)
{
    const struct {
        const char* text;
        std::ptrdiff_t stop;
        char answer;
    } cases[] = {{"[-12]", 4, ']'}, {"<+7:3>", 3, ':'}, {"{x}", 1, 'x'}, {"a", 1, 0}, {"", 0, 0}};
    for (const auto& c : cases) {
        const char* cursor = c.text;
        EXPECT_EQ(skip_signed_number(&cursor), c.answer) << c.text;
        EXPECT_EQ(cursor - c.text, c.stop) << c.text;
    }
}

TEST(FontMarkup, ColourTagsScaleTheirAlphaByTheBase)
{
    EXPECT_EQ(tag_colour(0x80FF0000, 0x80FFFFFF, 0), 0x40FF0000u);
    EXPECT_EQ(tag_colour(0xFF0000, 0x80FFFFFF, 0), 0x80FF0000u);
    EXPECT_EQ(tag_colour(0x80FF0000, 0x80FFFFFF, draw_flag_own_tag_alpha), 0x80FF0000u);
    EXPECT_EQ(tag_colour(0xFF0000, 0x80FFFFFF, draw_flag_own_tag_alpha), 0xFFFF0000u);
}

TEST(FontMarkup, IconTint)
{
    EXPECT_EQ(icon_tint(0x80123456, false), 0x80FFFFFFu);
    // Grey level: (max + min) / 2 of the three channels = (0x56 + 0x12) / 2 = 0x34.
    EXPECT_EQ(icon_tint(0x80123456, true), 0x80343434u);
}

TEST(FontMarkup, ItemsOfAWalk)
{
    const std::string text = "A[80FF0000]{1F}<90:50>\r\n" + sjis("漢") + "\\[<>";
    const char* at = text.data();
    const char* end = at + text.size();
    auto next = [&](std::uint32_t flags = draw_flag_angle_tags) {
        const markup_item_t item = read_markup_item(at, end, flags);
        at = item.next;
        return item;
    };
    auto item = next();
    EXPECT_EQ(item.kind, markup_item_t::character);
    EXPECT_EQ(item.value, 'A');
    item = next();
    EXPECT_EQ(item.kind, markup_item_t::colour);
    EXPECT_EQ(item.value, 0x80FF0000u);
    item = next();
    EXPECT_EQ(item.kind, markup_item_t::icon);
    EXPECT_EQ(item.value, 0x1Fu);
    item = next();
    EXPECT_EQ(item.kind, markup_item_t::angle);
    ASSERT_EQ(item.number_count, 2);
    EXPECT_EQ(item.numbers[0], 90);
    EXPECT_EQ(item.numbers[1], 50);
    EXPECT_EQ(next().kind, markup_item_t::line_break);
    item = next();
    EXPECT_EQ(item.kind, markup_item_t::character);
    EXPECT_TRUE(item.two_byte);
    EXPECT_EQ(item.value, 0xBF8Au); // "漢" is 8A BF, read lead byte low
    item = next();
    EXPECT_EQ(item.kind, markup_item_t::character);
    EXPECT_EQ(item.value, '[');
    item = next(0); // without the flag "<" is a character
    EXPECT_EQ(item.kind, markup_item_t::character);
    EXPECT_EQ(item.value, '<');
    EXPECT_EQ(next().kind, markup_item_t::character);
    EXPECT_EQ(at, end);
}

TEST(FontMarkup, EmptyTagsClear)
{
    const std::string text = "[]<>";
    auto colour = read_markup_item(text.data(), text.data() + 4, draw_flag_angle_tags);
    EXPECT_EQ(colour.kind, markup_item_t::colour);
    EXPECT_TRUE(colour.clear);
    auto angle = read_markup_item(colour.next, text.data() + 4, draw_flag_angle_tags);
    EXPECT_EQ(angle.kind, markup_item_t::angle);
    EXPECT_TRUE(angle.clear);
    EXPECT_EQ(angle.next, text.data() + 4);
}

TEST(FontMarkup, TagsCutOffAtTheEndOfTheRangeStayInside)
{
    const std::string text = "[FF";
    const auto item = read_markup_item(text.data(), text.data() + text.size(), 0);
    EXPECT_EQ(item.kind, markup_item_t::colour);
    EXPECT_EQ(item.value, 0xFFu);
    EXPECT_EQ(item.next, text.data() + text.size());
}

TEST(FontMarkup, StripMarkup)
{
    const struct {
        std::string text;
        std::uint32_t flags;
        std::string stripped;
    } cases[] = {
        {"[FF0000]red[] and {12}icon", 0, "red and icon"},
        {"<90:50>turned<>", draw_flag_angle_tags, "turned"},
        {"<90>kept", 0, "<90>kept"},
        {"a\\[b\\\\c", 0, "a[b\\c"},
        {std::string("x\0y\r\nz", 6), 0, "xy\r\nz"},
        {sjis("漢[FF]字"), 0, sjis("漢字")},
        {"[12zq", 0, "q"}, // a foreign character ends the tag and goes with it
    };
    for (const auto& c : cases)
        EXPECT_EQ(strip(c.text, c.flags), c.stripped) << c.text;
}

TEST(FontMarkup, VoicedMarks)
{
    const std::string marks = sjis("゛゜");
    EXPECT_TRUE(is_voiced_mark(static_cast<unsigned char>(marks[0]) | static_cast<unsigned char>(marks[1]) << 8));
    EXPECT_TRUE(is_voiced_mark(static_cast<unsigned char>(marks[2]) | static_cast<unsigned char>(marks[3]) << 8));
    EXPECT_FALSE(is_voiced_mark('A'));
}

} // namespace
} // namespace orvane::d3d
