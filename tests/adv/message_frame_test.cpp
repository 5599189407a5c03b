#include "adv/message_frame.h"

#include "adv/text_layout.h"

#include "message_fixture.h"

using namespace orvane;
using orvane::test::message_window_test;

namespace {

class MessageFrame : public message_window_test {
protected:
    void SetUp() override
    {
        message_window_test::SetUp();
        adv::install_message_frame();
    }
};

// The default layout from the Part's measures, for a font size.
struct expected_layout_t {
    adv::window_point_t indicator, name, text;
};

expected_layout_t expected(int font_size, int window)
{
    const int cs = static_cast<int>(1.1 * font_size);
    const int lh = static_cast<int>(1.45 * cs);
    const int left = (1280 - 28 * cs) / 2;
    const core::view_rect_t& view = core::view_rect();
    const int base = window == 0 ? view.bottom : view.top + 4 * lh + lh / 2 + 3 * cs - cs / 2;
    return {{left + 29 * cs, static_cast<int>(base - lh / 2 + 2 * core::view_scale())},
            {left, base - 4 * lh - lh / 2 + cs / 2},
            {left, base - 3 * lh - lh / 2}};
}

TEST_F(MessageFrame, WithoutAFrameSpriteBothWindowsTakeTheDefaultLayout)
{
    struct case_t {
        int width, height, font_size;
    };
    for (const case_t c : {case_t{1280, 720, 25}, case_t{1024, 576, 20}, case_t{1920, 1080, 37}}) {
        reset_scenario();
        core::apply_letterbox(c.width, c.height);
        ASSERT_EQ(adv::message_font_size(), c.font_size);
        adv::scenario_state().currentWindow = 1;
        EXPECT_FALSE(adv::CreateMessageFrame());
        for (int window : {0, 1}) {
            const adv::message_slot_t& slot = adv::message_slots()[window];
            const expected_layout_t e = expected(c.font_size, window);
            EXPECT_EQ(slot.indicatorPoint, e.indicator) << c.font_size << " window " << window;
            EXPECT_EQ(slot.namePoint, e.name) << c.font_size << " window " << window;
            EXPECT_EQ(slot.textOrigin, e.text) << c.font_size << " window " << window;
        }
        const int lh = static_cast<int>(1.45 * static_cast<int>(1.1 * c.font_size));
        EXPECT_EQ(adv::frame_globals().textTopLine, adv::message_slots()[0].textOrigin.y - lh);
    }
    core::apply_letterbox(1280, 720);
}

TEST_F(MessageFrame, AFontSizeOf20GivesTheTextLeftOf332)
{
    core::apply_letterbox(1024, 576);
    adv::CreateMessageFrame();
    EXPECT_EQ(adv::message_slots()[0].textOrigin.x, 332);
    core::apply_letterbox(1280, 720);
}

TEST_F(MessageFrame, TheLayoutIsMadeBeforeTheFirstTextIsLaidOut)
{
    ASSERT_TRUE(adv::LayOutText(sjis("あ")));
    EXPECT_EQ(adv::message_slots()[0].textOrigin, expected(25, 0).text);
    ASSERT_FALSE(adv::glyph_timeline().events.empty());
    EXPECT_GT(adv::glyph_timeline().events[0].x, 0);
}

} // namespace
