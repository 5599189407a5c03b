// The message page of the settings dialog: what it shows, what it changes at once, and what it
// stores as it closes or resets.
#include "front/settings/message_page.h"

#include "adv/text/message_font.h"
#include "app/frame/scripted_frame.h"
#include "foundation/runtime/clock.h"
#include "foundation/settings/registry.h"
#include "foundation/settings/settings.h"
#include "platform/text/cp932.h"
#include "platform/win/window.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace orvane;

namespace {

constexpr const char* message_page_values[] = {"MsgSkipUnseen", "MsgSkipLowCancel", "MsgUseRuby", "TextSpeed",
                                               "MsgAutoInterval", "MsgAutoUnit", "MsgAutoNoVoiceToSkip",
                                               "MsgAlreadyColor", "MsgBtnAutoHide", "WndColor", "WndColorHSV",
                                               "MessageFont"};

class MessagePage : public testing::Test {
protected:
    void SetUp() override
    {
        platform::win::use_headless_video();
        platform::win::clear_dialog_answers();
        delete_values();
        settings = settings_t{};
        set_clock_source([this] { return now; });
        page.body = front::draw_message_page;
    }
    void TearDown() override
    {
        set_clock_source({});
        platform::win::clear_dialog_answers();
        delete_values();
        reg_delete_value(settings_key::common, "v1_font", "Face");
        settings = settings_t{};
    }
    static void delete_values()
    {
        for (const char* name : message_page_values)
            reg_delete_value(settings_key::product, "main", name);
    }
    // Opens the page and runs its first turn.
    test::scripted_frame_t& opened()
    {
        front::open_message_page();
        frame.emplace(page);
        frame->turn();
        return *frame;
    }
    // The sample's characters after the clock moved on by `seconds`.
    int sample_after(double seconds)
    {
        now += seconds;
        frame->turn();
        return static_cast<int>(frame->texts.front().size() / 2);
    }

    double now = 100.0;
    platform::win::dialog_t page;
    std::optional<test::scripted_frame_t> frame;
};

TEST_F(MessagePage, TheStoreRuleForEachKindOfValue)
{
    // Set back to its default after being stored: written with the default.
    ASSERT_TRUE(reg_write_dword("main", "TextSpeed", 3));
    settings.text_speed = 3;
    auto& page_frame = opened();
    page_frame.slide(front::text_speed_trackbar, 8);
    page_frame.turn();
    EXPECT_EQ(settings.text_speed, 8u) << "changed at once";
    // Changed away from its default: the box is read only as the page closes.
    page_frame.turn(front::use_ruby_check);
    EXPECT_EQ(settings.msg_use_ruby, 1u);
    front::close_message_page();
    EXPECT_EQ(settings.msg_use_ruby, 0u);
    EXPECT_EQ(reg_read_main_dword("MsgUseRuby", 7), 0u);
    EXPECT_EQ(reg_read_main_dword("TextSpeed", 7), 8u);
    // Defaults never stored stay absent.
    for (const char* name : {"MsgSkipUnseen", "MsgAutoUnit", "MsgAutoInterval", "WndColor", "WndColorHSV"})
        EXPECT_FALSE(reg_value_exists("main", name)) << name;
}

TEST_F(MessagePage, TheAutomaticLevelPickedOnOpeningAndWritten)
{
    struct case_t {
        std::uint32_t unit;
        int level;
    };
    for (const case_t& c : {case_t{5, 2}, case_t{90, 1}, case_t{100, 0}, case_t{1000, 0}, case_t{60, 2},
                            case_t{35, 3}, case_t{10, 4}, case_t{59, 3}})
        EXPECT_EQ(front::auto_level_of_unit(c.unit), c.level) << c.unit;

    settings.msg_auto_unit = 5;
    auto& page_frame = opened();
    page_frame.slide(front::auto_speed_trackbar, 4);
    page_frame.turn();
    EXPECT_EQ(settings.msg_auto_unit, 10u);
    EXPECT_EQ(settings.msg_auto_interval, 300u);
}

TEST_F(MessagePage, TheSampleRunsAtTheTextSpeed)
{
    settings.text_speed = 12;
    opened();
    EXPECT_EQ(sample_after(0.0), 15) << "all at once";

    settings.text_speed = 0;
    opened();
    EXPECT_EQ(sample_after(0.0), 0);
    EXPECT_EQ(sample_after(0.114), 0);
    EXPECT_EQ(sample_after(0.001), 1);
    EXPECT_EQ(sample_after(0.115 * 3), 4) << "several in one tick";
    EXPECT_EQ(sample_after(0.115 * 11), 15);
    EXPECT_EQ(sample_after(0.499), 15);
    EXPECT_EQ(sample_after(0.001), 0) << "restarted half a second after the last";
}

TEST_F(MessagePage, OpacityFromTheTrackbarOrTheEdit)
{
    auto& page_frame = opened();
    page_frame.slide(front::opacity_trackbar, 128);
    page_frame.turn();
    EXPECT_EQ(settings.wnd_color, 0x80FFFFFFu);
    struct case_t {
        const char* typed;
        std::uint32_t colour;
    };
    for (const case_t& c : {case_t{"300", 0xFFFFFFFF}, case_t{"0", 0x00FFFFFF}, case_t{"1a", 0x00FFFFFF},
                            case_t{"", 0x00FFFFFF}, case_t{"64", 0x40FFFFFF}, case_t{"1000", 0x40FFFFFF}}) {
        page_frame.type(c.typed);
        page_frame.turn();
        EXPECT_EQ(settings.wnd_color, c.colour) << c.typed;
    }
    front::close_message_page();
    EXPECT_EQ(reg_read_main_dword("WndColor", 0), 0x40FFFFFFu);
    wnd_color_hsv_t stored{};
    ASSERT_TRUE(reg_read_value("main", "WndColorHSV", stored.data(), sizeof stored));
    EXPECT_EQ(stored, (wnd_color_hsv_t{0, 0, 255, 64}));
}

TEST_F(MessagePage, TheResetDeletesThePageButNotTheFaceOffsets)
{
    const float offset = 0.25f;
    ASSERT_TRUE(reg_write_value(settings_key::common, "v1_font", "Face", REG_DWORD, &offset, 4));
    LOGFONTA font{};
    std::strcpy(font.lfFaceName, "Face");
    ASSERT_TRUE(reg_write_value(settings_key::product, "main", "MessageFont", REG_BINARY, &font, sizeof font));
    ASSERT_TRUE(reg_write_dword("main", "TextSpeed", 3));
    auto& page_frame = opened();
    page_frame.slide(front::opacity_trackbar, 10);
    page_frame.turn();
    front::close_message_page();
    ASSERT_TRUE(reg_value_exists("main", "WndColorHSV"));

    front::open_message_page();
    platform::win::queue_dialog_answer(IDYES);
    page_frame.turn(front::reset_message_page_button);
    EXPECT_EQ(settings.wnd_color, 0x99FFFFFFu);
    EXPECT_EQ(settings.text_speed, 8u);
    EXPECT_EQ(settings.msg_auto_unit, 60u);
    for (const char* name : message_page_values)
        EXPECT_FALSE(reg_value_exists("main", name)) << name;
    EXPECT_EQ(std::memcmp(&adv::message_font_setting(), &adv::default_message_font(), sizeof(adv::MESSAGE_FONT_DESC)), 0);
    float kept = 0;
    EXPECT_TRUE(reg_read_value(settings_key::common, "v1_font", "Face", &kept, 4));
    EXPECT_EQ(kept, offset);
}

} // namespace
