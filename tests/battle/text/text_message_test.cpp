#include "battle/text/display_tags.h"
#include "battle/text/text_message.h"
#include "bt_text_fixture.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::battle;

namespace {

using TextMessage = test::BtTextTest;

std::wstring to_wide(std::u16string_view text)
{
    return std::wstring(text.begin(), text.end());
}

// The reductions as the regular expressions state them.
std::u16string reduced_by_regex(std::u16string_view text)
{
    static const std::wregex w_tag(L"<w([^>]+)>");
    static const std::wregex short_tag(L"<[dswi][^>]?>");
    const std::wstring once = std::regex_replace(to_wide(text), w_tag, L"$1");
    const std::wstring twice = std::regex_replace(once, short_tag, L"");
    return std::u16string(twice.begin(), twice.end());
}

TEST(DisplayTags, ReductionsMatchTheExpressions)
{
    const std::vector<std::pair<std::u16string, std::u16string>> cases = {
        {u"A<wBC>D", u"ABCD"},
        {u"<d>x<s>y<w>z<i>", u"xyz"},
        {u"a<d1>b<s9>c", u"abc"},
        {u"a<d12>b", u"a<d12>b"},
        {u"<x>", u"<x>"},
        {u"<D>", u"<D>"},
        {u"<wlong text here>!", u"long text here!"},
        {u"<w<d>>", u""},
        {u"<w>x>", u"x>"},
        {u"<w", u"<w"},
        {u"<d", u"<d"},
        {u"<d1", u"<d1"},
        {u"a<d\n>b", u"ab"},
        {u"<<d>>", u"<>"},
        {u"<w\u30ad\u30c4\u30cd>", u"\u30ad\u30c4\u30cd"},
        {u"<wa>b<wc>", u"abc"},
        {u"", u""},
    };
    for (const auto& [text, expected] : cases) {
        const std::string shown = platform::text::utf16_to_utf8(text);
        EXPECT_EQ(reduce_display_tags(text), expected) << shown;
        EXPECT_EQ(reduce_display_tags(text), reduced_by_regex(text)) << shown;
    }
}

struct fill_case_t {
    const char* what;
    std::u16string text;
    std::function<void(text_message_t&)> fill;
    std::u16string expected;
};

TEST_F(TextMessage, Fills)
{
    write_document(R"({"1": {"5": "Fox", "10": "Ayla", "20": "Bram", "30": "Cole",
                             "16777219": "Snare", "33554433": "Herb", "134217729": "Charm",
                             "268435457": "Slash", "301989889": "Rally",
                             "150994945": "Nine", "285212673": "Eleven"}})");
    const std::vector<fill_case_t> cases = {
        {"every occurrence at once", u"<unit> and <unit>", [](auto& m) { unit_tag_by_name(m, 5, nullptr); }, u"Fox and Fox"},
        {"a null colour inserts the bare value", u"<str>!", [](auto& m) { make_text_tag(m, tag_str, u"v", nullptr); }, u"v!"},
        {"a colour wraps the value", u"<str>", [](auto& m) { make_text_tag(m, tag_str, u"v", u"[123456]"); }, u"[123456]v[]"},
        {"a null value is empty", u"(<str>)", [](auto& m) { make_text_tag(m, tag_str, {}, nullptr); }, u"()"},
        {"kind 8 changes nothing", u"<unit>", [](auto& m) { make_text_tag(m, 8, u"v", nullptr); }, u"<unit>"},
        {"a dollar stays", u"<str>", [](auto& m) { make_text_tag(m, tag_str, u"a$1$&b", nullptr); }, u"a$1$&b"},
        {"inserted text is not filled again", u"<str>", [](auto& m) { make_text_tag(m, tag_str, u"<str>", nullptr); }, u"<str>"},
        {"items go to <item>, then <item2>", u"<item>+<item2>",
         [](auto& m) {
             make_text_tag(m, tag_item, u"A", colour_item);
             make_text_tag(m, tag_item, u"B", nullptr);
             make_text_tag(m, tag_item, u"C", nullptr);
         },
         u"[ffff40]A[]+B"},
        {"kind 3 always <item2>", u"<item>+<item2>", [](auto& m) { make_text_tag(m, tag_item2, u"B", nullptr); }, u"<item>+B"},
        {"number", u"<num> HP", [](auto& m) { number_tag(m, -5); }, u"-5 HP"},
        {"null colour code", u"a<col>b", [](auto& m) { colour_tag(m, nullptr); }, u"ab"},
        {"colour code", u"<col>b", [](auto& m) { colour_tag(m, colour_hostile); }, u"[ff8000]b"},
        {"party names", u"<unit>", [](auto& m) { unit_kind_tag(m, 20); }, u"[80ffff]Bram[]"},
        {"other units", u"<unit>", [](auto& m) { unit_kind_tag(m, 5); }, u"[ff8000]Fox[]"},
        {"id of a unit", u"<unit>", [](auto& m) { id_tag(m, 30); }, u"[80ffff]Cole[]"},
        {"id of a trap", u"<trap>", [](auto& m) { id_tag(m, 0x01000003); }, u"[40ff40]Snare[]"},
        {"ids of items", u"<item>,<item2>",
         [](auto& m) {
             id_tag(m, 0x02000001);
             id_tag(m, 0x08000001);
         },
         u"[ffff40]Herb[],[ffff40]Charm[]"},
        {"ids of skills", u"<skill>", [](auto& m) { id_tag(m, 0x10000001); }, u"[ff80ff]Slash[]"},
        {"ids of skills 0x12", u"<skill>", [](auto& m) { id_tag(m, 0x12000001); }, u"[ff80ff]Rally[]"},
        {"top byte 0x09 changes nothing", u"<item><skill><unit>", [](auto& m) { id_tag(m, 0x09000001); }, u"<item><skill><unit>"},
        {"top byte 0x11 changes nothing", u"<item><skill><unit>", [](auto& m) { id_tag(m, 0x11000001); }, u"<item><skill><unit>"},
        {"skill by name id", u"<skill>", [](auto& m) { skill_tag(m, 0x10000001); }, u"[ff80ff]Slash[]"},
        {"engine string", u"<str>", [](auto& m) { str_tag(m, string_t("Moss")); }, u"Moss"},
        {"a missing name is empty", u"<unit>", [](auto& m) { unit_tag_by_name(m, 77, nullptr); }, u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        text_message_t message{c.text, 0};
        c.fill(message);
        EXPECT_EQ(platform::text::utf16_to_utf8(message.text), platform::text::utf16_to_utf8(c.expected));
    }
}

TEST_F(TextMessage, TemplatesLoseTheirDisplayTags)
{
    write_document(R"({"1": {"5": "\u72d0"},
                       "2": {"1": ["<d1><unit> strikes <wfor <num>> points!<s>", "<unit> misses."], "2": "plain"}})");
    text_message_t message = get_bt_text_plain(1);
    EXPECT_EQ(message.text, u"<unit> strikes for <num> points!");
    EXPECT_EQ(message.item_count, 0);
    number_tag(unit_kind_tag(message, 5), 12);
    EXPECT_EQ(message.text, u"[ff8000]\u72d0[] strikes for 12 points!");
    // Code page 932 both ways.
    EXPECT_EQ(narrow_text(message).view(), "[ff8000]\x8c\xcf[] strikes for 12 points!");
    EXPECT_EQ(get_bt_text_plain(1, 1).text, u"<unit> misses.");
    EXPECT_EQ(get_bt_text_plain(2, 0).text, u"plain");
    EXPECT_EQ(get_bt_text_plain(2, 1).text, u"");
}

TEST_F(TextMessage, AMissingDocumentGivesEmptyMessages)
{
    text_message_t message = get_bt_text_plain(1);
    number_tag(unit_kind_tag(message, 5), 12);
    EXPECT_EQ(message.text, u"");
    EXPECT_EQ(narrow_text(message).view(), "");
}

} // namespace
