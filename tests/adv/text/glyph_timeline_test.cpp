#include "adv/text/glyph_timeline.h"

#include "adv/text/message_font.h"

#include "adv/message_fixture.h"

#include <vector>

using namespace orvane;
using orvane::test::message_window_test;

namespace {

std::vector<std::string> drawn;

void note_glyph(int, int, int, D3DFont*, D3DCOLOR, const std::string& text)
{
    drawn.push_back(text);
}

class GlyphTimeline : public message_window_test {
protected:
    void SetUp() override
    {
        message_window_test::SetUp();
        drawn.clear();
        adv::EnsureSlotFont();
        font = adv::current_slot().font;
        ASSERT_NE(font, nullptr);
    }

    void add(const char* text, bool advance = true)
    {
        adv::AddGlyphEvent(note_glyph, 0, 100, 50, font, 0xFFFFFFFF, sjis(text), advance);
    }

    D3DFont* font = nullptr;
};

TEST(GlyphDelay, TheTextSpeedTableEndsInNoDelay)
{
    const double table[] = {0.115, 0.095, 0.08, 0.065, 0.05, 0.04, 0.03, 0.02, 0.015, 0.01, 0.005, 0.0025, 0};
    for (unsigned speed = 0; speed < 13; ++speed)
        EXPECT_EQ(adv::text_speed_delay(speed), table[speed]) << speed;
    EXPECT_EQ(adv::text_speed_delay(13), 0.0);
    EXPECT_EQ(adv::text_speed_delay(1000), 0.0);
}

TEST_F(GlyphTimeline, TheDrawTimeOverridesTheSetting)
{
    settings.text_speed = 0;
    EXPECT_EQ(adv::reveal_delay(), 0.115);
    adv::message_globals().textDrawTime = 0;
    EXPECT_EQ(adv::reveal_delay(), 0.0);
    adv::message_globals().textDrawTime = 0.5;
    EXPECT_EQ(adv::reveal_delay(), 0.5);
}

TEST_F(GlyphTimeline, EventsAreDrawnWhenTheirTimeComesAndOnlyOnce)
{
    settings.text_speed = 0;
    add("あ");
    add("ルビ", false);
    add("い");
    const LONG references = font->refcount;
    EXPECT_EQ(adv::DrawDueGlyphs(0.0), 1);
    EXPECT_FALSE(adv::AllGlyphsShown());
    EXPECT_EQ(adv::DrawDueGlyphs(0.115), 2);
    EXPECT_TRUE(adv::AllGlyphsShown());
    EXPECT_EQ(adv::DrawDueGlyphs(10.0), 0);
    EXPECT_EQ(font->refcount, references - 3);
    EXPECT_EQ(drawn.size(), 3u);
}

TEST_F(GlyphTimeline, AtTheHighestSpeedTheWholePageIsDueAtOnce)
{
    settings.text_speed = 12;
    for (const char* text : {"あ", "い", "う"})
        add(text);
    EXPECT_EQ(adv::DrawDueGlyphs(0.0), 3);
}

TEST_F(GlyphTimeline, TheEndPointFollowsTheGlyphUnlessABacklogWindowExists)
{
    const int advance = font->shared->cell_width;
    ASSERT_GT(advance, 0);
    const int baseline = font->shared->baseline_offset;
    add("a");
    EXPECT_EQ(adv::GetTextEndPoint().x, 100 + static_cast<int>(0.75 * advance));
    EXPECT_EQ(adv::GetTextEndPoint().y, 50 + baseline);
    add("あ");
    EXPECT_EQ(adv::GetTextEndPoint().x, 100 + static_cast<int>(1.75 * advance));
    adv::message_hooks().backlog_exists = [] { return true; };
    adv::AddGlyphEvent(note_glyph, 0, 400, 90, font, 0, "b", true);
    EXPECT_EQ(adv::GetTextEndPoint().x, 100 + static_cast<int>(1.75 * advance));
}

TEST_F(GlyphTimeline, ClearingDropsEveryEventAndItsFont)
{
    const LONG references = font->refcount;
    add("あ");
    add("い");
    EXPECT_EQ(font->refcount, references + 2);
    adv::ClearGlyphEvents();
    EXPECT_EQ(font->refcount, references);
    EXPECT_TRUE(adv::glyph_timeline().events.empty());
    EXPECT_EQ(adv::glyph_timeline().revealSchedule, 0.0);
}

} // namespace
