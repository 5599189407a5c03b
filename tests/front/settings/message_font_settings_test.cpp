// The message font as the settings store it: the loader's checks of the stored record, the
// chosen face and weight, and the vertical offset per face with its dialog.
#include "adv/text/message_font.h"
#include "app/frame/scripted_frame.h"
#include "foundation/settings/face_shift.h"
#include "foundation/settings/registry.h"
#include "front/settings/font_offset.h"
#include "front/settings/font_offset_dialog.h"
#include "front/settings/message_font_choice.h"
#include "front/settings/message_font_chooser.h"
#include "platform/gdiplus/face_lookup.h"
#include "platform/text/cp932.h"
#include "platform/win/beep.h"
#include "platform/win/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <string>

using namespace orvane;

namespace {

const char* const test_face = "Offset Face";

class MessageFontSettings : public testing::Test {
protected:
    void SetUp() override
    {
        platform::win::use_headless_video();
        platform::win::clear_dialog_answers();
        forget();
    }
    void TearDown() override
    {
        platform::win::clear_dialog_answers();
        forget();
    }
    static void forget()
    {
        reg_delete_value(settings_key::product, "main", "MessageFont");
        reg_delete_value(settings_key::common, "v1_font", test_face);
        reg_delete_value(settings_key::common, "v1_font", std::string(current_face()));
        adv::load_message_font();
    }
    static std::string_view current_face() { return logfont_face_name(adv::message_font_setting().logfont); }
    static LOGFONTA font_named(const std::string& face, std::int32_t weight)
    {
        LOGFONTA font = adv::default_message_font().logfont;
        std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
        std::memcpy(font.lfFaceName, face.data(), std::min(face.size(), sizeof font.lfFaceName));
        font.lfWeight = weight;
        return font;
    }
    static bool is_default_record()
    {
        return std::memcmp(&adv::message_font_setting(), &adv::default_message_font(), sizeof(adv::MESSAGE_FONT_DESC)) == 0;
    }
};

TEST_F(MessageFontSettings, OnlyASixtyByteRecordWithAnEndedFaceIsLoaded)
{
    const LOGFONTA font = font_named("Other Face", 700);
    std::string bytes(reinterpret_cast<const char*>(&font), sizeof font);
    for (std::size_t size : {59u, 61u, 60u}) {
        std::string stored = bytes;
        stored.resize(size);
        ASSERT_TRUE(reg_write_value(settings_key::product, "main", "MessageFont", REG_BINARY, stored.data(), std::uint32_t(size)));
        adv::load_message_font();
        EXPECT_EQ(is_default_record(), size != 60) << size;
    }
    EXPECT_EQ(current_face(), "Other Face");
    EXPECT_EQ(adv::message_font_setting().logfont.lfHeight, 0);

    const LOGFONTA endless = font_named(std::string(32, 'F'), 700);
    ASSERT_TRUE(reg_write_value(settings_key::product, "main", "MessageFont", REG_BINARY, &endless, sizeof endless));
    adv::load_message_font();
    EXPECT_TRUE(is_default_record()) << "a face without its end";
}

TEST_F(MessageFontSettings, TheModeFollowsTheWeightAndTheFace)
{
    const std::int32_t normal = adv::default_message_font().logfont.lfWeight;
    const std::uint32_t other_face_mode = (adv::default_message_font().flags & 3) != 0 ? 3 : 4;
    struct case_t {
        const char* face; // UTF-8
        std::int32_t weight;
        std::uint32_t mode;
    };
    for (const case_t& c : {case_t{"ＭＳ ゴシック", normal + 300, 3}, case_t{"ＭＳ ゴシック", normal, 0},
                            case_t{"HG行書体", normal, 0}, case_t{"Other Face", normal, other_face_mode}}) {
        const LOGFONTA font = font_named(platform::text::utf8_to_cp932(c.face), c.weight);
        ASSERT_TRUE(reg_write_value(settings_key::product, "main", "MessageFont", REG_BINARY, &font, sizeof font));
        adv::load_message_font();
        EXPECT_EQ(adv::message_font_setting().flags, c.mode) << c.face << " " << c.weight;
    }
}

TEST_F(MessageFontSettings, TheBuiltInFaceAndWeightDeleteTheStoredFont)
{
    LOGFONTA chosen = font_named("Other Face", 700);
    chosen.lfItalic = chosen.lfUnderline = chosen.lfStrikeOut = 1;
    front::apply_chosen_message_font(chosen);
    LOGFONTA stored{};
    std::uint32_t size = 0;
    ASSERT_TRUE(reg_read_value("main", "MessageFont", &stored, sizeof stored, &size));
    EXPECT_EQ(size, 60u);
    EXPECT_EQ(stored.lfItalic + stored.lfUnderline + stored.lfStrikeOut, 0);
    EXPECT_EQ(current_face(), "Other Face") << "loaded again";

    front::apply_chosen_message_font(adv::default_message_font().logfont);
    EXPECT_FALSE(reg_value_exists("main", "MessageFont"));
    EXPECT_TRUE(is_default_record());
}

TEST_F(MessageFontSettings, OffsetTextsAndWhatOkStores)
{
    for (const char* valid : {"", "-", "0", "-12", "999", "-999"})
        EXPECT_TRUE(front::is_offset_text(valid)) << valid;
    for (const char* invalid : {"1a", "--1", "1-", "1000", " 1", "+1"})
        EXPECT_FALSE(front::is_offset_text(invalid)) << invalid;

    EXPECT_FALSE(front::store_font_offset(test_face, "-"));
    EXPECT_FALSE(front::store_font_offset(test_face, ""));
    ASSERT_TRUE(front::store_font_offset(test_face, "999"));
    float stored = 0;
    ASSERT_TRUE(reg_read_value(settings_key::common, "v1_font", test_face, &stored, 4));
    EXPECT_EQ(stored, 9.99f);
    EXPECT_EQ(front::font_offset_percent(test_face, true), 999) << "shown as stored";
    ASSERT_TRUE(front::store_font_offset(test_face, "-5000"));
    EXPECT_EQ(front::font_offset_percent(test_face, true), -999) << "clamped";
    const int builtin = front::font_offset_percent(test_face, false);
    ASSERT_TRUE(front::store_font_offset(test_face, std::to_string(builtin)));
    EXPECT_FALSE(reg_read_value(settings_key::common, "v1_font", test_face, &stored, 4)) << "the built-in value deletes";
}

TEST_F(MessageFontSettings, TheOffsetDialogRestoresBadTextAndBeeps)
{
    // A stored font: the built-in one takes no stored offset.
    const LOGFONTA font = font_named(test_face, 700);
    ASSERT_TRUE(reg_write_value(settings_key::product, "main", "MessageFont", REG_BINARY, &font, sizeof font));
    adv::load_message_font();
    const platform::win::dialog_t dialog = front::font_offset_dialog();
    test::scripted_frame_t frame(dialog);
    frame.turn();
    frame.type("12");
    frame.turn();
    const std::size_t beeps = platform::win::beeps_asked();
    frame.type("1a");
    frame.turn();
    EXPECT_EQ(platform::win::beeps_asked(), beeps + 1);
    frame.type("-");
    frame.turn(IDOK);
    EXPECT_EQ(platform::win::beeps_asked(), beeps + 2) << "no number: OK beeps";
    EXPECT_FALSE(frame.result);
    frame.turn(IDOK);
    EXPECT_FALSE(frame.result) << "the text is still the minus sign";
    frame.type("12");
    frame.turn(IDOK);
    EXPECT_EQ(frame.result, 1);
    EXPECT_EQ(front::font_offset_percent(test_face, true), 12);
    EXPECT_NEAR(adv::message_font_setting().baseline_shift, 0.12f, 1e-6) << "the font was loaded again";
}

TEST_F(MessageFontSettings, TheOffsetDialogsDefaultButtonAsksFirst)
{
    ASSERT_TRUE(front::store_font_offset(std::string(current_face()), "40"));
    const platform::win::dialog_t dialog = front::font_offset_dialog();
    test::scripted_frame_t frame(dialog);
    frame.turn();
    platform::win::queue_dialog_answer(IDYES);
    frame.turn(front::font_offset_default_button);
    frame.turn(IDOK);
    EXPECT_EQ(frame.result, 1);
    float stored = 0;
    EXPECT_FALSE(reg_read_value(settings_key::common, "v1_font", std::string(current_face()), &stored, 4));
    frame.turn(IDCANCEL);
    EXPECT_EQ(frame.result, 1) << "the first end holds";
}

TEST(MessageFontChooser, SlantedStylesAreLeftOutAndTheStyleIsSelectedAgain)
{
    using platform::text::utf8_to_cp932;
    for (const char* style : {"Italic", "Bold Italic", "Oblique", "LIGHT OBLIQUE", "斜体", "太字 斜体", "イタリック"})
        EXPECT_TRUE(front::is_slanted_style_name(utf8_to_cp932(style))) << style;
    for (const char* style : {"Regular", "Bold", "標準", "太字", "iTalic"})
        EXPECT_FALSE(front::is_slanted_style_name(utf8_to_cp932(style))) << style;

    const std::vector<std::string> styles = {"Regular", "Bold", "Bold Condensed", "Book"};
    struct case_t {
        const char* previous;
        int selected;
    };
    for (const case_t& c : {case_t{"Bold", 1}, case_t{"Bo", 1}, case_t{"Book", 3}, case_t{"Medium", -1}, case_t{"", -1}})
        EXPECT_EQ(front::reselect_style(styles, c.previous), c.selected) << c.previous;
}

// The chooser as nobody answers it: OK on the face and weight it opened with, the size and
// decorations kept as given (the page clears them).
TEST(MessageFontChooser, OkKeepsTheInstalledFaceAndNearestWeight)
{
    platform::win::use_headless_video();
    const auto faces = platform::gdiplus::list_scalable_faces();
    const auto family = std::find_if(faces.begin(), faces.end(), [](const auto& f) {
        return std::any_of(f.styles.begin(), f.styles.end(), [](const auto& s) { return !s.slanted; });
    });
    if (family == faces.end())
        GTEST_SKIP() << "no scalable font installed";
    LOGFONTA start{};
    std::memcpy(start.lfFaceName, family->name.data(), std::min<std::size_t>(family->name.size(), 31));
    start.lfHeight = 22;
    start.lfWeight = 410;
    const auto chosen = front::choose_message_font(start);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(logfont_face_name(*chosen), family->name);
    EXPECT_EQ(chosen->lfHeight, 22);
    int nearest = -1;
    for (const auto& style : family->styles)
        if (!style.slanted && !front::is_slanted_style_name(style.name) &&
            (nearest < 0 || std::abs(style.weight - 410) < std::abs(nearest - 410)))
            nearest = style.weight;
    EXPECT_EQ(chosen->lfWeight, nearest);
}

} // namespace
