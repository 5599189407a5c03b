#include "device/d3d/font/font_metrics.h"

#include "device/d3d/font_description.h"
#include "platform/text/cp932.h"

#include <gtest/gtest.h>

namespace orvane::d3d {
namespace {

using test::font_description;

class FontMetrics : public ::testing::Test {
protected:
    void TearDown() override { set_baseline_reference(LOGFONTA{}); }
};

TEST_F(FontMetrics, OutlineMetricsAreKeptForTheLastTwoDescriptions)
{
    const LOGFONTA gothic = font_description("ＭＳ ゴシック", 32);
    const LOGFONTA mincho = font_description("ＭＳ 明朝", 32);
    const auto first = get_outline_metrics(gothic);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->tmAscent, 28); // 1802 / 2048 of a 32-pixel character height
    const auto second = get_outline_metrics(mincho);
    ASSERT_TRUE(second);
    EXPECT_EQ(get_outline_metrics(gothic), first);
    EXPECT_EQ(get_outline_metrics(mincho), second);
    get_outline_metrics(font_description("ＭＳ Ｐゴシック", 32));
    get_outline_metrics(font_description("ＭＳ Ｐ明朝", 32));
    EXPECT_NE(get_outline_metrics(gothic), first);
}

TEST_F(FontMetrics, BaselineOffsetAlignsOnTheReferenceFace)
{
    set_baseline_reference(font_description("ＭＳ ゴシック", 20));
    const int reference = get_outline_metrics(font_description("ＭＳ ゴシック", 40))->tmAscent;
    const int mincho = get_outline_metrics(font_description("ＭＳ 明朝", 40))->tmAscent;
    EXPECT_EQ(baseline_offset(font_description("ＭＳ 明朝", 40)), reference - mincho);
    EXPECT_EQ(baseline_offset(font_description("ＭＳ ゴシック", 40)), 0);
    EXPECT_EQ(baseline_offset(font_description("ＭＳ 明朝", 0)), 0);

    set_baseline_reference(font_description("IPAGothic", 20));
    EXPECT_EQ(baseline_offset(font_description("ipagothic", 40)), 0);
    EXPECT_EQ(baseline_offset_default_width(font_description("ＭＳ 明朝", 40)), reference - mincho);
}

TEST_F(FontMetrics, NoReferenceNoOffset)
{
    EXPECT_EQ(baseline_offset(font_description("ＭＳ 明朝", 40)), 0);
}

TEST_F(FontMetrics, JapaneseDualWidthFacesHaveNoFixedPitchWidth)
{
    // Half-width Latin beside full-width kana: the widest and the average character differ.
    EXPECT_EQ(fixed_pitch_width(font_description("ＭＳ ゴシック", -16)), 0);
    EXPECT_EQ(fixed_pitch_width(font_description("ＭＳ Ｐゴシック", -16)), 0);
}

TEST_F(FontMetrics, FirstInstalledFontFallsBackToTheLastName)
{
    const std::string gothic = platform::text::utf8_to_cp932("ＭＳ ゴシック");
    EXPECT_EQ(first_installed_font({"No Such Face 1", gothic, "Last"}), gothic);
    EXPECT_EQ(first_installed_font({"No Such Face 1", "No Such Face 2"}), "No Such Face 2");
    EXPECT_EQ(first_installed_font({"No Such Face 1"}), "No Such Face 1");
    EXPECT_EQ(first_installed_font({}), "");
}

} // namespace
} // namespace orvane::d3d
