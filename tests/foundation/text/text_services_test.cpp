#include "foundation/settings/face_shift.h"
#include "foundation/settings/registry.h"
#include "foundation/text/code_page.h"
#include "foundation/text/text_cleanup.h"
#include "support/temp_folder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace orvane;

TEST(CodePage, SymbolicCodePagesResolveToTheJapaneseOnes)
{
    EXPECT_EQ(resolve_code_page(CP_ACP), 932u);
    EXPECT_EQ(resolve_code_page(CP_OEMCP), 932u);
    EXPECT_EQ(resolve_code_page(CP_THREAD_ACP), 932u);
    EXPECT_EQ(resolve_code_page(CP_MACCP), 10001u);
    EXPECT_EQ(resolve_code_page(CP_SYMBOL), 42u);
    EXPECT_EQ(resolve_code_page(CP_UTF8), 65001u);
}

TEST(CodePage, ConvertsWholeTextsBothWays)
{
    const char* japanese = "\x8a\x6d\x94\x46 ok"; // 確認 ok
    EXPECT_EQ(convert_to_wide(CP_THREAD_ACP, japanese), u"確認 ok");
    EXPECT_EQ(convert_to_wide(CP_THREAD_ACP, japanese, 2), u"確");
    EXPECT_EQ(convert_to_narrow(CP_ACP, u"確認 ok"), japanese);
    EXPECT_EQ(convert_to_narrow(CP_THREAD_ACP, u"確認", 1), "\x8a\x6d");
    // Other code pages go through the general converter.
    EXPECT_EQ(convert_to_wide(CP_UTF8, "\xc3\xa9t\xc3\xa9"), u"été");
    EXPECT_EQ(convert_to_wide(1252, "\xe9t\xe9"), u"été");
    EXPECT_EQ(convert_to_narrow(1252, u"été"), "\xe9t\xe9");
    EXPECT_EQ(convert_to_narrow(1252, u"確"), "?");
}

TEST(CodePage, EmptyMissingAndUnknownGiveEmptyText)
{
    EXPECT_EQ(convert_to_wide(CP_THREAD_ACP, ""), u"");
    EXPECT_EQ(convert_to_wide(CP_THREAD_ACP, nullptr), u"");
    EXPECT_EQ(convert_to_wide(CP_THREAD_ACP, "abc", 0), u"");
    EXPECT_EQ(convert_to_narrow(CP_THREAD_ACP, nullptr), "");
    EXPECT_EQ(convert_to_wide(12345, "abc"), u"");
    EXPECT_EQ(convert_to_narrow(12345, u"abc"), "");
}

TEST(CodePage, ControlWhitespaceBecomesBlanksAndOtherControlsGo)
{
    EXPECT_EQ(normalize_control_whitespace(u"a\r\nb"), u"a b");
    EXPECT_EQ(normalize_control_whitespace(u"a\tb\x01" u"c"), u"a bc");
    EXPECT_EQ(normalize_control_whitespace(u"\r\r\n\n"), u"   ");
    EXPECT_EQ(normalize_control_whitespace(u"全角\u3000ok\x7f"), u"全角\u3000ok");
    EXPECT_EQ(normalize_control_whitespace(u"a\nb", 1), u"a");
    EXPECT_EQ(normalize_control_whitespace(nullptr), u"");
}

TEST(TextCleanup, TrimKeepsInnerSpaces)
{
    EXPECT_EQ(trim_wide(u"   "), u"");
    EXPECT_EQ(trim_wide(u" \t a  b \r\n"), u"a  b");
    EXPECT_EQ(trim_wide(u"\u3000全角\u3000"), u"全角");
    EXPECT_EQ(trim_wide(u" ab ", 2), u"a");
    EXPECT_EQ(trim_wide(nullptr), u"");
}

TEST(TextCleanup, EveryLineBreakBecomesCrLf)
{
    EXPECT_EQ(normalize_line_breaks(u"a\rb\nc\r\nd"), u"a\r\nb\r\nc\r\nd");
    EXPECT_EQ(normalize_line_breaks(u"\n\r"), u"\r\n\r\n");
    EXPECT_EQ(normalize_line_breaks(u""), u"");
    EXPECT_EQ(normalize_line_breaks(nullptr), u"");
}

namespace {

class FaceShift : public testing::Test {
protected:
    void SetUp() override { platform::registry::set_root(folder.path()); }
    void TearDown() override { platform::registry::set_root({}); }
    void store(std::string_view face, const void* bytes, std::uint32_t size)
    {
        ASSERT_TRUE(reg_write_value(settings_key::common, "v1_font", face, REG_BINARY, bytes, size));
    }
    test::temp_folder folder;
};

} // namespace

TEST_F(FaceShift, BuiltInTableAndStoredOverrides)
{
    EXPECT_FLOAT_EQ(reg_read_font_real("Sitka Text", true), 0.38f);
    EXPECT_FLOAT_EQ(reg_read_font_real("Gadugi", false), -0.07f);
    EXPECT_FLOAT_EQ(reg_read_font_real("\x8c\xb9\x83\x6d\x8a\x70\x83\x53\x83\x56\x83\x62\x83\x4e Bold", true), 0.3f);
    EXPECT_EQ(reg_read_font_real("No Such Face", true), 0.0f);
    EXPECT_EQ(reg_read_font_real("sitka text", true), 0.0f); // exact comparison

    float stored = 0.125f;
    store("Candara", &stored, 4);
    EXPECT_EQ(reg_read_font_real("Candara", true), 0.125f);
    EXPECT_FLOAT_EQ(reg_read_font_real("Candara", false), 0.07f);

    float nan = std::numeric_limits<float>::quiet_NaN();
    store("Sitka Text", &nan, 4);
    EXPECT_FLOAT_EQ(reg_read_font_real("Sitka Text", true), 0.38f);
    double wide = 1.5;
    store("Gabriola", &wide, 8);
    EXPECT_FLOAT_EQ(reg_read_font_real("Gabriola", true), 0.5f);
    store("Gadugi", "\1\2", 2);
    EXPECT_FLOAT_EQ(reg_read_font_real("Gadugi", true), -0.07f);
}
