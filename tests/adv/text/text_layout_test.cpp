#include "adv/text/global_words.h"
#include "adv/text/message_font.h"
#include "adv/text/text_layout.h"
#include "script/script_variables.h"

#include "adv/message_fixture.h"

#include <map>
#include <vector>

using namespace orvane;
using orvane::test::message_window_test;

namespace {

// What a layout scheduled, one entry per glyph event.
struct glyph_t {
    std::string text; // UTF-8
    int x = 0;
    int y = 0;
    D3DCOLOR color = 0;
    double time = 0;
};

class TextLayout : public message_window_test {
protected:
    void SetUp() override
    {
        message_window_test::SetUp();
        place_main_window();
    }

    void TearDown() override
    {
        script::script_variables.clear();
        message_window_test::TearDown();
    }

    std::vector<glyph_t> glyphs() const
    {
        std::vector<glyph_t> found;
        for (const adv::glyph_event_t& event : adv::glyph_timeline().events)
            found.push_back({utf8(event.text), event.x, event.y, event.color, event.time});
        return found;
    }

    // The body glyphs' texts grouped by their line (the y they share), top line first.
    std::vector<std::string> lines() const
    {
        std::map<int, std::string> by_y;
        for (const glyph_t& glyph : glyphs())
            by_y[glyph.y] += glyph.text;
        std::vector<std::string> ordered;
        for (const auto& [y, text] : by_y)
            ordered.push_back(text);
        return ordered;
    }

    bool lay_out(const char* utf8_text) { return adv::LayOutText(sjis(utf8_text)); }

    static int cell() { return adv::message_cell_size(); }
    // The pitch of a body line, from the font size and the slot's font height.
    static int pitch()
    {
        const int c = static_cast<int>(adv::message_font_size() * -1.1);
        return c - static_cast<int>(1.45 * c) + adv::message_slots()[0].fontDesc.logfont.lfHeight;
    }
    static int first_line_y()
    {
        const adv::message_slot_t& slot = adv::message_slots()[0];
        return cell() / 2 + (slot.textOrigin.y - slot.namePoint.y);
    }
};

TEST_F(TextLayout, LinesBreakAtTheCapacityAndClosingMarksMayStandOneCellPast)
{
    // Four columns: lines 1 and 2 hold the indentation and four characters, from line 3 on the
    // limit is twice that.
    adv::message_globals().textColumns = 4;
    struct case_t {
        const char* text;
        std::vector<std::string> lines;
    };
    const case_t cases[] = {
        {"あいうえおか", {"あいうえ", "おか"}},
        {"あいうえ。か", {"あいうえ。", "か"}},
        {"あいうえ。。か", {"あいうえ", "。。か"}},
        {"あいうえかきくけさしすせそたちつてとなにぬねの",
         {"あいうえ", "かきくけ", "さしすせそたちつてと", "なにぬねの"}},
        {"あい\nうえ", {"あい", "うえ"}},
        {"あい\\nうえ", {"あい", "うえ"}},
        {"あい\\r\\nうえ\r\nお", {"あい", "うえ", "お"}},
    };
    for (const case_t& c : cases) {
        reset_scenario();
        place_main_window();
        adv::message_globals().textColumns = 4;
        EXPECT_TRUE(lay_out(c.text)) << c.text;
        EXPECT_EQ(lines(), c.lines) << c.text;
        EXPECT_EQ(adv::message_slots()[0].lineCount, int(c.lines.size())) << c.text;
    }
}

TEST_F(TextLayout, LinesArePlacedFromTheTextOriginOneCellInAndOnePitchApart)
{
    adv::message_globals().textColumns = 4;
    ASSERT_TRUE(lay_out("あいうえおか"));
    const std::vector<glyph_t> laid = glyphs();
    ASSERT_EQ(laid.size(), 6u);
    const adv::message_slot_t& slot = adv::message_slots()[0];
    // The line starts one cell left of the origin; the indentation takes one full-width space.
    const int start_x = slot.textOrigin.x - cell();
    EXPECT_GT(laid[0].x, start_x);
    EXPECT_EQ(laid[0].y, first_line_y());
    EXPECT_EQ(laid[4].x, laid[0].x);
    EXPECT_EQ(laid[4].y, first_line_y() + pitch());
    EXPECT_GT(laid[1].x, laid[0].x);
}

TEST_F(TextLayout, IndentationFollowsTheFirstCharacter)
{
    ASSERT_TRUE(lay_out("あ"));
    const int indented = glyphs().front().x;
    struct case_t {
        const char* text;
        int first_x_offset_cells; // against an indented line, in indentation steps
        const char* first_glyph;
    };
    // A paragraph starting with an ideographic space gets a second one; a bracket hangs in the
    // indentation; a later line starting with a space is not indented.
    const case_t cases[] = {
        {"あ", 0, "あ"},
        {"　あ", 0, "　"},
        {"「あ」", -1, "「"},
        {"[FF0000]「あ」", -1, "「"},
    };
    const int step = indented - (adv::message_slots()[0].textOrigin.x - cell());
    for (const case_t& c : cases) {
        reset_scenario();
        place_main_window();
        ASSERT_TRUE(lay_out(c.text));
        const glyph_t first = glyphs().front();
        EXPECT_EQ(first.text, c.first_glyph) << c.text;
        EXPECT_EQ(first.x, indented + c.first_x_offset_cells * step) << c.text;
    }
    reset_scenario();
    place_main_window();
    ASSERT_TRUE(lay_out("あ\n　い"));
    const std::vector<glyph_t> laid = glyphs();
    ASSERT_EQ(laid.size(), 3u);
    EXPECT_EQ(laid[1].text, "　");
    EXPECT_EQ(laid[1].x, indented - step);
}

TEST_F(TextLayout, ColourTagsChangeTheColourAndCarryToTheNextLine)
{
    adv::message_slots()[0].textColor = 0x80FFFFFF;
    ASSERT_TRUE(lay_out("[FF0000]あ[]い[FF00FF00]う[0]え[12345678]お\n[00FF00]か\nき"));
    const std::vector<glyph_t> laid = glyphs();
    const std::vector<D3DCOLOR> expected = {0x80FF0000, 0x80FFFFFF, 0xFF00FF00, 0x00000000,
                                            0x80345678, 0x8000FF00, 0x8000FF00};
    ASSERT_EQ(laid.size(), expected.size());
    for (std::size_t i = 0; i < laid.size(); ++i)
        EXPECT_EQ(laid[i].color, expected[i]) << laid[i].text;
}

TEST_F(TextLayout, RubyIsCentredWhenWiderAndSpreadWhenNarrower)
{
    ASSERT_TRUE(lay_out("{字/あいう}{漢字語/かん}"));
    const std::vector<glyph_t> laid = glyphs();
    ASSERT_EQ(laid.size(), 7u);
    // Wider reading: one event centred over its base, revealed with it.
    const glyph_t& wide = laid[0];
    const glyph_t& base = laid[1];
    EXPECT_EQ(wide.text, "あいう");
    EXPECT_EQ(base.text, "字");
    EXPECT_LT(wide.x, base.x);
    EXPECT_EQ(wide.y, base.y - 4 * cell() / 9);
    EXPECT_EQ(wide.time, base.time);
    // Narrower reading: each character in its share of the base's width.
    EXPECT_EQ(laid[2].text, "か");
    EXPECT_EQ(laid[3].text, "ん");
    EXPECT_EQ(laid[4].text, "漢");
    EXPECT_GE(laid[2].x, laid[4].x);
    EXPECT_GT(laid[3].x, laid[5].x);
    EXPECT_LT(laid[3].x, laid[6].x + cell());
    EXPECT_EQ(laid[2].time, laid[4].time);
    EXPECT_EQ(laid[3].time, laid[4].time);

    reset_scenario();
    place_main_window();
    settings.msg_use_ruby = 0;
    ASSERT_TRUE(lay_out("{字/あいう}"));
    ASSERT_EQ(glyphs().size(), 1u);
    EXPECT_EQ(glyphs()[0].text, "字");
}

TEST_F(TextLayout, GlobalWordsAreFilledIn)
{
    script::SetScriptVar("Result", 42);
    script::SetScriptVar("Code", -3);
    ASSERT_TRUE(lay_out("#と#1"));
    std::string shown;
    for (const glyph_t& glyph : glyphs())
        shown += glyph.text;
    EXPECT_EQ(shown, "42と-3");
}

TEST_F(TextLayout, BrokenMarkupIsLaidOutAsPlainText)
{
    const std::string cut_character = sjis("あ").substr(0, 1);
    struct case_t {
        std::string text;
        std::string shown;
    };
    const case_t cases[] = {
        {sjis("[xyz]あ"), "[xyz]あ"},
        {sjis("{あ/い"), "{あ/い"},
        {sjis("{/い}"), "{/い}"},
        {sjis("[FF0000"), "[FF0000"},
        {sjis("あ") + cut_character, "あ "},
        {std::string("a\tb"), "a b"},
    };
    for (const case_t& c : cases) {
        reset_scenario();
        place_main_window();
        ASSERT_TRUE(adv::LayOutText(c.text)) << c.shown;
        std::string shown;
        for (const glyph_t& glyph : glyphs())
            shown += glyph.text;
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(TextLayout, ALongTextIsCutWithOneLogLine)
{
    std::string text;
    while (text.size() < 5000)
        text += sjis("あ");
    text = "a" + text;
    adv::message_globals().textColumns = 200;
    ASSERT_TRUE(adv::LayOutText(text));
    std::size_t bytes = 0;
    for (const adv::glyph_event_t& event : adv::glyph_timeline().events)
        bytes += event.text.size();
    EXPECT_EQ(bytes, adv::text_buffer_size - 1);
    EXPECT_NE(log_text().find("ExpandGlobalWords: a text of 5001 bytes is cut to 4095"), std::string::npos);
}

TEST_F(TextLayout, TheBacklogRecordsTextsOnlyWhileItsWindowIsClosed)
{
    std::vector<std::pair<std::string, std::string>> recorded;
    adv::message_hooks().backlog_add_line = [&](const std::string& name, const std::string& text) {
        recorded.emplace_back(name, text);
    };
    bool open = false;
    adv::message_hooks().backlog_open = [&] { return open; };
    adv::message_slots()[0].speakerName = sjis("語り手");
    ASSERT_TRUE(lay_out("あ#"));
    open = true;
    ASSERT_TRUE(lay_out("い"));
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(utf8(recorded[0].first), "語り手");
    EXPECT_EQ(utf8(recorded[0].second), "あ0");
    // The plate is drawn once per page.
    EXPECT_EQ(adv::message_slots()[0].speakerName, "*");
    EXPECT_EQ(utf8(adv::save_snapshot().text), "あ0い");
}

TEST_F(TextLayout, ThePageAutoWaitGrowsByLineLengthAndAtLeastTheInterval)
{
    settings.msg_auto_interval = 1000;
    settings.msg_auto_unit = 60;
    ASSERT_TRUE(lay_out("あいうえお"));
    // 10 bytes × 60 / 2 = 300, raised to the interval.
    EXPECT_EQ(adv::message_globals().pageAutoWaitMs, 2000u);
    ASSERT_TRUE(lay_out("あいうえおかきくけこさしすせそたちつてと"));
    // 40 × 60 / 2 = 1200 more.
    EXPECT_EQ(adv::message_globals().pageAutoWaitMs, 3200u);

    reset_scenario();
    place_main_window();
    settings.msg_auto_no_voice_to_skip = 1;
    ASSERT_TRUE(lay_out("あいうえお"));
    EXPECT_EQ(adv::message_globals().pageAutoWaitMs, 1u);
}

// The wait counts the characters a line shows: the same text with colour tags, ruby readings
// and line-feed marks waits as long as without them.
TEST_F(TextLayout, ThePageAutoWaitCountsOnlyTheShownCharacters)
{
    settings.msg_auto_interval = 100;
    settings.msg_auto_unit = 60;
    const char* const texts[] = {
        "漢字あいうえおかきくけこさしすせそたちつてとなにぬねの",
        "[FF0000]漢字[]あいうえおかきくけこ[12345678]さしすせそ[0]たちつてとなにぬねの",
        "{漢字/かんじ}あいうえおかきくけこさしすせそたちつてとなにぬねの",
        "[00FF00]{漢字/かんじ}あいうえおかきくけこ\nさしすせそたちつてとなにぬねの",
    };
    std::vector<std::uint32_t> waits;
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        reset_scenario();
        place_main_window();
        ASSERT_TRUE(lay_out(text));
        waits.push_back(adv::message_globals().pageAutoWaitMs);
    }
    // 27 characters of two bytes: 54 × 60 / 2 = 1620 after the interval.
    EXPECT_EQ(waits[0], 100u + 1620u);
    for (std::size_t i = 1; i < waits.size(); ++i)
        EXPECT_EQ(waits[i], waits[0]) << texts[i];
}

TEST_F(TextLayout, GlyphsAreScheduledByTheDelayAndARevealAtOnceSchedulesNone)
{
    settings.text_speed = 0;
    ASSERT_TRUE(lay_out("あいう"));
    const std::vector<glyph_t> laid = glyphs();
    ASSERT_EQ(laid.size(), 3u);
    EXPECT_DOUBLE_EQ(laid[1].time - laid[0].time, 0.115);
    EXPECT_DOUBLE_EQ(adv::glyph_timeline().revealSchedule, 3 * 0.115);

    reset_scenario();
    place_main_window();
    adv::message_hooks().reveal_at_once = [] { return true; };
    ASSERT_TRUE(lay_out("あいう"));
    EXPECT_TRUE(adv::glyph_timeline().events.empty());
    EXPECT_GT(adv::glyph_timeline().endX, 0);
}

TEST_F(TextLayout, ATextLaidOutOnAPageAlreadyReadTakesTheReadColour)
{
    settings.msg_already_color = 1;
    adv::message_hooks().page_read_before = [] { return true; };
    ASSERT_TRUE(lay_out("あ"));
    EXPECT_EQ(glyphs()[0].color, 0xFF00C0FFu);
}

TEST(TextLayoutSets, TheLineStartRulesKnowTheirCharacters)
{
    auto sjis = [](const char* text) { return platform::text::utf8_to_cp932(text); };
    for (const char* c : {"。", "、", "」", "ー", "っ", "！", "♪"})
        EXPECT_TRUE(adv::is_line_start_forbidden(sjis(c))) << c;
    for (const char* c : {"あ", "「", "a", "漢"})
        EXPECT_FALSE(adv::is_line_start_forbidden(sjis(c))) << c;
    for (const char* c : {"　", "「", "（", "【"})
        EXPECT_TRUE(adv::is_opening_character(sjis(c))) << c;
    EXPECT_FALSE(adv::is_opening_character(sjis("」")));
}

TEST(TextLayoutSets, MessageLengthCountsBytesAfterWordsAndWithoutReadings)
{
    script::SetScriptVar("Result", 1234);
    auto sjis = [](const char* text) { return platform::text::utf8_to_cp932(text); };
    EXPECT_EQ(adv::converted_text_length(sjis("{漢字/かんじ}です")), 8);
    EXPECT_EQ(adv::converted_text_length(sjis("#円")), 6);
    EXPECT_EQ(adv::converted_text_length(""), 0);
    script::script_variables.clear();
}

} // namespace
