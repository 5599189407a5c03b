#include "adv/message/message_frame.h"

#include "adv/text/text_layout.h"

#include "adv/fake_sprite.h"
#include "adv/message_fixture.h"

using namespace orvane;
using orvane::test::message_window_test;

namespace {

class MessageFrame : public message_window_test {
protected:
    void SetUp() override
    {
        message_window_test::SetUp();
        adv::frame_globals() = {};
        adv::install_message_frame();
    }
    void TearDown() override
    {
        adv::ReleaseMessageFrames();
        adv::frame_globals() = {};
        message_window_test::TearDown();
    }
};

// Point (x, y) as the sprite data packs it.
std::uint32_t anchor(int x, int y)
{
    return std::uint32_t(std::uint16_t(x)) | std::uint32_t(std::uint16_t(y)) << 16;
}

// A frame sprite "message" whose buttons, laid side by side, take the rectangles given relative
// to the bar's place (the bottom-left corner of the view).
class FrameSprite : public MessageFrame {
protected:
    void SetUp() override
    {
        MessageFrame::SetUp();
        frame = sprites.add("message");
        frame->labels = {"FRAME"};
        for (int i = 0; i < adv::frame_button_count; ++i)
            for (const char* word : {"ENABLE", "OVER", "DOWN", "DISABLE"})
                frame->labels.insert(std::string(adv::frame_button_name(i)) + "_" + word);
    }

    void lay_buttons_out(int left, int top, int width, int height, bool vertical)
    {
        for (int i = 0; i < adv::frame_button_count; ++i) {
            const int dx = vertical ? 0 : i * width;
            const int dy = vertical ? i * height : 0;
            frame->bounds[adv::frame_button_name(i)] = RECT{left + dx, top + dy, left + dx + width, top + dy + height};
        }
    }

    test::fake_sprite_port_t sprites;
    test::sound_recorder_t sounds;
    std::shared_ptr<test::fake_sprite_data_t> frame;
};

// The default layout for a font size: 28 columns centred on the view.
struct expected_layout_t {
    adv::window_point_t indicator, name, text;
};

expected_layout_t expected(int font_size, int window)
{
    const int cs = static_cast<int>(1.1 * font_size);
    const int lh = static_cast<int>(1.45 * cs);
    const core::view_rect_t& view = core::view_rect();
    const int left = view.left + (view.right - view.left - 28 * cs) / 2;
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
    for (const case_t c : {case_t{1280, 720, 25}, case_t{1024, 576, 20}, case_t{1920, 1080, 37}, case_t{1600, 720, 25},
                           case_t{2560, 1440, 50}}) {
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

TEST_F(MessageFrame, TheColumnsAreCentredOnTheViewAtEverySize)
{
    struct case_t {
        int width, height, text_left, indicator_x;
    };
    // 1024 x 576: cells of 22, 616 pixels of text; 2560 x 1440: cells of 55, wider than the
    // 1280-pixel layout; 1600 x 720: the view starts 160 pixels in.
    for (const case_t c : {case_t{1024, 576, 204, 842}, case_t{2560, 1440, 510, 2105}, case_t{1600, 720, 422, 1205}}) {
        reset_scenario();
        core::apply_letterbox(c.width, c.height);
        adv::CreateMessageFrame();
        EXPECT_EQ(adv::message_slots()[0].textOrigin.x, c.text_left) << c.width;
        EXPECT_EQ(adv::message_slots()[0].indicatorPoint.x, c.indicator_x) << c.width;
    }
    core::apply_letterbox(1280, 720);
}

TEST_F(MessageFrame, TheLayoutIsMadeBeforeTheFirstTextIsLaidOut)
{
    ASSERT_TRUE(adv::LayOutText(sjis("あ")));
    EXPECT_EQ(adv::message_slots()[0].textOrigin, expected(25, 0).text);
    ASSERT_FALSE(adv::glyph_timeline().events.empty());
    EXPECT_GT(adv::glyph_timeline().events[0].x, 0);
}

TEST_F(FrameSprite, TheFrameNameChoosesTheSpriteOrNoFrame)
{
    sprites.add("custom")->labels = {"FRAME"};
    struct case_t {
        const char* frame_name;
        bool message_file;
        const char* made; // null: no frame
    };
    for (const case_t c : {case_t{"", true, "message"}, case_t{"", false, nullptr}, case_t{"*none", true, nullptr},
                           case_t{"custom", false, "custom"}, case_t{"missing", true, nullptr}}) {
        reset_scenario();
        adv::frame_globals() = {};
        sprites.created.clear();
        if (c.message_file)
            sprites.files["message"] = frame;
        else
            sprites.files.erase("message");
        adv::message_slots()[0].frameName = c.frame_name;
        EXPECT_EQ(adv::CreateMessageFrame(), c.made != nullptr) << c.frame_name;
        const adv::message_slot_t& slot = adv::message_slots()[0];
        EXPECT_EQ(slot.frameSprite != nullptr, c.made != nullptr) << c.frame_name;
        EXPECT_EQ(slot.textOrigin, expected(25, 0).text) << c.frame_name; // no anchor points
        if (c.made) {
            EXPECT_EQ(sprites.created, std::vector<std::string>{c.made});
        }
        EXPECT_EQ(adv::frame_globals().buttons[0].sprite != nullptr, c.made != nullptr) << c.frame_name;
    }
}

TEST_F(FrameSprite, TheDefaultFrameFileIsLookedForOnce)
{
    sprites.files.clear();
    adv::CreateMessageFrame();
    adv::ReleaseMessageFrames();
    adv::message_slots()[0].textOrigin = {};
    adv::CreateMessageFrame();
    EXPECT_EQ(sprites.lookups, 1);
}

TEST_F(FrameSprite, TwoAnchorPointsPlaceTheIndicatorAndTheNameAndTheTextKeepsItsDefault)
{
    // 2000 × 1080: scale 1.5, the view 40 pixels from the left.
    core::apply_letterbox(2000, 1080);
    const double scale = core::view_scale();
    const int left = core::view_rect().left;
    ASSERT_EQ(left, 40);
    frame->anchors = {anchor(1100, -40), anchor(200, -150)};
    adv::scenario_state().currentWindow = 1;
    ASSERT_TRUE(adv::CreateMessageFrame());
    const int cs = static_cast<int>(1.1 * adv::message_font_size());
    for (int window : {0, 1}) {
        const adv::message_slot_t& slot = adv::message_slots()[window];
        const int base = slot.frameOrigin.y;
        EXPECT_EQ(slot.indicatorPoint, (adv::window_point_t{left + int(1100 * scale), base + int(-40 * scale)}));
        EXPECT_EQ(slot.namePoint, (adv::window_point_t{int(200 * scale), base + int(-150 * scale) - cs / 2}));
        EXPECT_EQ(slot.textOrigin, expected(adv::message_font_size(), window).text);
        EXPECT_EQ(slot.backPoint, (adv::window_point_t{-1, -1}));
        ASSERT_TRUE(slot.frameSprite);
        EXPECT_EQ(slot.frameSprite->x, float(left));
        EXPECT_EQ(slot.frameSprite->y, float(base));
        EXPECT_EQ(slot.frameSprite->scale[0], float(scale));
        EXPECT_EQ(slot.frameSprite->filter, core::sprite_t::filter_linear);
        EXPECT_TRUE(slot.frameSprite->visible());
    }
    EXPECT_EQ(adv::frame_globals().choiceBase,
              2 * std::min(adv::message_slots()[0].textOrigin.y, adv::message_slots()[0].namePoint.y) -
                  core::view_rect().bottom);
    EXPECT_EQ(frame->plays.front(), "FRAME/8");
    core::apply_letterbox(1280, 720);
}

TEST_F(FrameSprite, FourAnchorPointsPlaceTheTextAndTheBackgroundToo)
{
    frame->anchors = {anchor(1100, -40), anchor(200, -150), anchor(210, -120), anchor(0, -200), anchor(9, 9)};
    ASSERT_TRUE(adv::CreateMessageFrame());
    const adv::message_slot_t& slot = adv::message_slots()[0];
    EXPECT_EQ(slot.textOrigin, (adv::window_point_t{210, 720 - 120}));
    EXPECT_EQ(slot.backPoint, (adv::window_point_t{0, 720 - 200}));
    EXPECT_EQ(adv::frame_globals().textTopLine, 600 - static_cast<int>(1.45 * static_cast<int>(1.1 * 25)));
}

TEST_F(FrameSprite, AFrameWithoutAnchorPointsKeepsTheDefaultLayoutWithOneLogLine)
{
    ASSERT_TRUE(adv::CreateMessageFrame());
    EXPECT_EQ(adv::message_slots()[0].indicatorPoint, expected(25, 0).indicator);
    EXPECT_NE(log_text().find("CreateMessageFrame: no anchor points \"message\""), std::string::npos);
}

TEST_F(FrameSprite, ButtonsPlayTheirStateLabelsAndDisabledButtonsShowDisable)
{
    ASSERT_TRUE(adv::CreateMessageFrame());
    // The frame's play flags, with the visibility the copy of the shown frame has.
    EXPECT_EQ(frame->plays[1], "SKIP_DISABLE/9");
    adv::frame_button_t& log_button = adv::frame_globals().buttons[adv::button_log];
    log_button.enabled = 1;
    EXPECT_TRUE(adv::SetFrameButtonState(adv::button_over, adv::button_log));
    EXPECT_EQ(frame->plays.back(), "LOG_OVER/9");
    EXPECT_FALSE(adv::SetFrameButtonState(adv::button_over, adv::button_log)); // the state it has
    EXPECT_FALSE(adv::SetFrameButtonState(4, adv::button_log));
    EXPECT_FALSE(adv::SetFrameButtonState(adv::button_over, 8));
    EXPECT_TRUE(adv::SetFrameButtonState(adv::button_latched, adv::button_log));
    EXPECT_EQ(frame->plays.back(), "LOG_DOWN/9");
    // A label the sprite lacks keeps the animation playing.
    frame->labels.erase("LOG_ENABLE");
    const std::size_t plays = frame->plays.size();
    EXPECT_TRUE(adv::SetFrameButtonState(adv::button_normal, adv::button_log));
    EXPECT_EQ(frame->plays.size(), plays);
    EXPECT_EQ(log_button.sprite->motion(), "LOG_DOWN");
}

TEST_F(FrameSprite, HoveringPlaysTheStepSoundExceptOnAutoInAutoModeAndWhileSkipping)
{
    ASSERT_TRUE(adv::CreateMessageFrame());
    struct case_t {
        int button;
        bool enabled, auto_mode, skipping, sound;
    };
    for (const case_t c : {case_t{adv::button_auto, true, false, false, true}, case_t{adv::button_auto, true, true, false, false},
                           case_t{adv::button_skip, true, true, false, true}, case_t{adv::button_auto, true, false, true, false},
                           case_t{adv::button_auto, false, false, false, false}}) {
        adv::frame_button_t& button = adv::frame_globals().buttons[c.button];
        button.state = adv::button_normal;
        button.enabled = c.enabled;
        adv::scenario_state().autoMode = c.auto_mode;
        adv::scenario_state().skipActive = c.skipping;
        sounds.sounds.clear();
        EXPECT_TRUE(adv::SetFrameButtonState(adv::button_over, c.button));
        EXPECT_EQ(sounds.sounds, c.sound ? std::vector<std::string>{"se004"} : std::vector<std::string>{})
            << c.button << c.enabled << c.auto_mode << c.skipping;
        sounds.sounds.clear();
        EXPECT_TRUE(adv::SetFrameButtonState(adv::button_down, c.button));
        EXPECT_TRUE(sounds.sounds.empty());
    }
}

TEST_F(FrameSprite, TheBarSlidesAwayFromItsPlace)
{
    struct case_t {
        const char* bar;
        RECT first; // button 0, relative to the view's bottom-left corner
        bool vertical;
        int direction;
        float dx, dy; // the shift of the buttons at progress 0
    };
    // Buttons 40 × 30 side by side (320 × 30), or 30 × 40 stacked (30 × 320).
    for (const case_t c : {case_t{"bottom", {600, -40, 640, -10}, false, 2, 0, 30},
                           case_t{"top", {600, -700, 640, -670}, false, 1, 0, -30},
                           case_t{"right edge", {1240, -650, 1270, -610}, true, -1, 30, 0},
                           case_t{"left edge", {10, -650, 40, -610}, true, -2, -30, 0}}) {
        adv::frame_globals() = {};
        adv::ReleaseMessageFrames();
        adv::message_slots()[0].textOrigin = {};
        lay_buttons_out(c.first.left, c.first.top, c.first.right - c.first.left, c.first.bottom - c.first.top,
                        c.vertical);
        ASSERT_TRUE(adv::CreateMessageFrame()) << c.bar;
        const RECT bar = adv::GetFrameButtonsRect();
        EXPECT_EQ(bar.left, c.first.left) << c.bar;
        EXPECT_EQ(bar.bottom - bar.top, c.vertical ? 320 : 30) << c.bar;
        EXPECT_EQ(adv::GetFrameSlideDirection(), c.direction) << c.bar;
        for (double progress : {1.0, 0.5, 0.0}) {
            adv::frame_globals().slideProgress = progress;
            adv::PlaceFrameButtons();
            for (const adv::frame_button_t& button : adv::frame_globals().buttons) {
                EXPECT_EQ(button.sprite->x, float(c.dx * (1 - progress))) << c.bar << " " << progress;
                EXPECT_EQ(button.sprite->y, 720 + float(c.dy * (1 - progress))) << c.bar << " " << progress;
            }
        }
    }
}

TEST_F(FrameSprite, AButtonWithoutBoundsIsMeasuredOnceInvisiblyAndThenAnswersFalse)
{
    lay_buttons_out(600, -40, 40, 30, false);
    frame->bounds.erase("LOG");
    ASSERT_TRUE(adv::CreateMessageFrame());
    const int draws = frame->draws;
    EXPECT_GT(draws, 0);
    for (std::uint32_t color : frame->drawnColors)
        EXPECT_EQ(color >> 24, 0u); // measured with alpha 0
    EXPECT_EQ(adv::frame_globals().buttons[adv::button_log].sprite->color, 0xFFFFFFFFu);
    RECT rect{1, 1, 1, 1};
    EXPECT_FALSE(adv::GetFrameButtonRect(rect, adv::button_log, false));
    EXPECT_EQ(rect.right, 0);
    EXPECT_EQ(frame->draws, draws); // the zeroed rectangle is kept
    EXPECT_TRUE(adv::GetFrameButtonRect(rect, adv::button_auto, false));
    EXPECT_EQ(rect.left, 640);
    EXPECT_FALSE(adv::GetFrameButtonRect(rect, 8, true));
    EXPECT_EQ(rect.left, 640); // kept
    // The next frame of the main window measures again.
    frame->bounds["LOG"] = RECT{0, 0, 5, 5};
    adv::ReleaseMessageFrames();
    ASSERT_TRUE(adv::CreateMessageFrame());
    EXPECT_TRUE(adv::GetFrameButtonRect(rect, adv::button_log, false));
}

TEST_F(FrameSprite, TheWindowDrawsTheFrameAndTheButtonsAtItsAlpha)
{
    lay_buttons_out(600, -40, 40, 30, false);
    ASSERT_TRUE(adv::CreateMessageFrame());
    frame->drawnColors.clear();
    adv::message_hooks().draw_frame(0, 128);
    adv::message_hooks().draw_frame_buttons(0.5f);
    ASSERT_EQ(frame->drawnColors.size(), 1u + adv::frame_button_count);
    EXPECT_EQ(frame->drawnColors[0], 0x80FFFFFFu);
    for (std::size_t i = 1; i < frame->drawnColors.size(); ++i)
        EXPECT_EQ(frame->drawnColors[i], 0x7FFFFFFFu);
}

} // namespace
