// The offset dialog's preview: its character height, the two samples on white between the red
// lines, the typed offset moving only the current face's sample, and the dialog drawing it again
// as the edit changes.
#include "adv/text/message_font.h"
#include "app/frame/scripted_frame.h"
#include "foundation/settings/registry.h"
#include "front/settings/font_offset.h"
#include "front/settings/font_offset_dialog.h"
#include "front/settings/font_offset_preview.h"
#include "platform/gdiplus/face_lookup.h"
#include "platform/win/window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

using namespace orvane;

namespace {

constexpr int width = 427, height = 64, character_height = 27;
// The halves without the columns near the middle, where a wide sample may reach over.
constexpr int left_end = width / 2 - 10, right_start = width / 2 + 10;

bool inked(std::uint32_t argb) { return argb != 0xFFFFFFFF && argb != front::font_offset_preview_line; }

// The first row with ink between the columns; none for a blank part.
std::optional<int> first_inked_row(const front::offset_preview_t& preview, int from, int to)
{
    for (int y = 0; y < preview.height; ++y)
        for (int x = from; x < to; ++x)
            if (inked(preview.argb[std::size_t(y) * std::size_t(preview.width) + std::size_t(x)]))
                return y;
    return std::nullopt;
}

std::vector<std::uint32_t> columns(const front::offset_preview_t& preview, int from, int to)
{
    std::vector<std::uint32_t> part;
    for (int y = 0; y < preview.height; ++y)
        for (int x = from; x < to; ++x)
            part.push_back(preview.argb[std::size_t(y) * std::size_t(preview.width) + std::size_t(x)]);
    return part;
}

front::offset_sample_t built_in_sample(float offset) { return {adv::default_message_font().logfont, offset}; }

bool font_installed()
{
    return platform::gdiplus::find_face_file(logfont_face_name(adv::default_message_font().logfont), 400, false).has_value();
}

TEST(FontOffsetPreview, TheCharacterHeightIsTheCellScaledByTheDpiEachStepTruncated)
{
    struct case_t {
        int pixels;
        float dpi;
        int height;
    };
    for (const case_t& c : {case_t{25, 1.0f, 27}, case_t{25, 1.5f, 40}, case_t{37, 1.0f, 40}, case_t{25, 1.25f, 33},
                            case_t{18, 2.0f, 38}})
        EXPECT_EQ(front::offset_preview_character_height(c.pixels, c.dpi), c.height) << c.pixels << " " << c.dpi;
}

TEST(FontOffsetPreview, TheSamplesLieOnWhiteBetweenRedLinesAndTheOffsetMovesOnlyTheCurrentOne)
{
    if (!font_installed())
        GTEST_SKIP() << "no font installed";
    const auto level = front::draw_offset_preview(width, height, character_height, built_in_sample(0), built_in_sample(0));
    ASSERT_EQ(level.argb.size(), std::size_t(width) * height);
    const int top = front::offset_preview_box_top(height, character_height);
    EXPECT_EQ(top, 19);
    for (const int y : {top, top + character_height})
        for (int x = 0; x < width; x += 50)
            EXPECT_EQ(level.argb[std::size_t(y) * width + std::size_t(x)], front::font_offset_preview_line) << x << "," << y;
    EXPECT_EQ(level.argb[0], 0xFFFFFFFFu) << "white outside the samples";
    const auto left_top = first_inked_row(level, 0, left_end), right_top = first_inked_row(level, right_start, width);
    ASSERT_TRUE(left_top && right_top) << "both samples drawn";
    EXPECT_EQ(*left_top, *right_top) << "the same face at the same offset";

    const auto lowered = front::draw_offset_preview(width, height, character_height, built_in_sample(0.25f), built_in_sample(0));
    ASSERT_TRUE(first_inked_row(lowered, 0, left_end));
    EXPECT_EQ(*first_inked_row(lowered, 0, left_end), *left_top + int(character_height * 0.25f));
    EXPECT_EQ(columns(lowered, right_start, width), columns(level, right_start, width)) << "the built-in sample stays";

    const auto raised = front::draw_offset_preview(width, height, character_height, built_in_sample(-0.25f), built_in_sample(0));
    ASSERT_TRUE(first_inked_row(raised, 0, left_end));
    EXPECT_EQ(*first_inked_row(raised, 0, left_end), *left_top - int(character_height * 0.25f));
}

// The dialog draws the preview of control 1345 for the text in its edit: a typed offset moves
// the left sample, a lone minus sign previews the offset 0 and leaves the stored one alone.
TEST(FontOffsetPreview, TheDialogDrawsTheTypedOffset)
{
    if (!font_installed())
        GTEST_SKIP() << "no font installed";
    platform::win::use_headless_video();
    reg_delete_value(settings_key::product, "main", "MessageFont");
    adv::load_message_font();
    const std::string face(logfont_face_name(adv::message_font_setting().logfont));
    reg_delete_value(settings_key::common, "v1_font", face);
    const platform::win::dialog_t dialog = front::font_offset_dialog();
    test::scripted_frame_t frame(dialog);
    frame.turn();
    ASSERT_TRUE(frame.pictures.contains(front::font_offset_preview_control));
    frame.type("0");
    frame.turn();
    const auto at_zero = frame.pictures.at(front::font_offset_preview_control);
    EXPECT_GT(at_zero.width, 0);
    EXPECT_GT(at_zero.height, 0);
    frame.type("50");
    frame.turn();
    EXPECT_NE(frame.pictures.at(front::font_offset_preview_control).argb, at_zero.argb);
    frame.type("-");
    frame.turn();
    EXPECT_EQ(frame.pictures.at(front::font_offset_preview_control).argb, at_zero.argb);
    frame.turn(IDCANCEL);
    EXPECT_EQ(frame.result, 2);
}

// The up-down beside the edit steps the typed number by one within ±999, a text without a
// number counting as 0; OK stores what it shows.
TEST(FontOffsetPreview, TheUpDownStepsTheEditsNumberWithinItsRange)
{
    platform::win::use_headless_video();
    reg_delete_value(settings_key::product, "main", "MessageFont");
    adv::load_message_font();
    const std::string face(logfont_face_name(adv::message_font_setting().logfont));
    struct case_t {
        const char* typed;
        int presses;
        int stored;
    };
    for (const case_t& c : {case_t{"998", 2, 999}, case_t{"-", 1, 1}, case_t{"-999", 1, -998}, case_t{"", 3, 3}}) {
        const platform::win::dialog_t dialog = front::font_offset_dialog();
        test::scripted_frame_t frame(dialog);
        frame.turn();
        frame.type(c.typed);
        frame.turn();
        for (int press = 0; press < c.presses; ++press)
            frame.turn(front::font_offset_up_down);
        frame.turn(IDOK);
        EXPECT_EQ(frame.result, 1) << c.typed;
        EXPECT_EQ(front::font_offset_percent(face, true), c.stored) << c.typed;
    }
    reg_delete_value(settings_key::common, "v1_font", face);
}

} // namespace
