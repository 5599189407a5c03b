#include "adv/text/message_font.h"
#include "adv/scenario/scenario_input.h"

#include "device/input/di_application.h"
#include "foundation/runtime/clock.h"
#include "platform/dinput/dik.h"

#include "adv/message_fixture.h"

#include <cstring>
#include <vector>

using namespace orvane;
using orvane::test::message_window_test;

namespace {

adv::MESSAGE_FONT_DESC desc_of(const char* face, LONG height, LONG weight = FW_NORMAL)
{
    adv::MESSAGE_FONT_DESC desc{};
    std::strncpy(desc.logfont.lfFaceName, face, sizeof desc.logfont.lfFaceName - 1);
    desc.logfont.lfHeight = height;
    desc.logfont.lfWeight = weight;
    return desc;
}

using MessageFont = message_window_test;

TEST_F(MessageFont, DescriptorsCompareOnTheFieldsThatShapeTheGlyphs)
{
    adv::current_slot().fontDesc.logfont.lfHeight = 27;
    const adv::MESSAGE_FONT_DESC base = desc_of("Face", 27);
    struct case_t {
        const char* what;
        void (*change)(adv::MESSAGE_FONT_DESC&);
        bool equal;
    };
    const case_t cases[] = {
        {"same", [](adv::MESSAGE_FONT_DESC&) {}, true},
        {"width", [](adv::MESSAGE_FONT_DESC& d) { d.logfont.lfWidth = 99; }, true},
        {"charset", [](adv::MESSAGE_FONT_DESC& d) { d.logfont.lfCharSet = 1; }, true},
        {"height 0 stands for the slot's", [](adv::MESSAGE_FONT_DESC& d) { d.logfont.lfHeight = 0; }, true},
        {"height", [](adv::MESSAGE_FONT_DESC& d) { d.logfont.lfHeight = 30; }, false},
        {"weight", [](adv::MESSAGE_FONT_DESC& d) { d.logfont.lfWeight = FW_BOLD; }, false},
        {"italic", [](adv::MESSAGE_FONT_DESC& d) { d.logfont.lfItalic = 1; }, false},
        {"underline", [](adv::MESSAGE_FONT_DESC& d) { d.logfont.lfUnderline = 1; }, false},
        {"strike-out", [](adv::MESSAGE_FONT_DESC& d) { d.logfont.lfStrikeOut = 1; }, false},
        {"face case", [](adv::MESSAGE_FONT_DESC& d) { d.logfont.lfFaceName[0] = 'f'; }, false},
        {"shift", [](adv::MESSAGE_FONT_DESC& d) { d.baseline_shift = 0.1f; }, false},
        {"flags", [](adv::MESSAGE_FONT_DESC& d) { d.flags = 2; }, false},
    };
    for (const case_t& c : cases) {
        adv::MESSAGE_FONT_DESC changed = base;
        c.change(changed);
        EXPECT_EQ(adv::FontDescEquals(changed, base), c.equal) << c.what;
    }
}

TEST_F(MessageFont, TheSlotFontIsMadeAtTheCellHeightAndFoundForItsDescriptor)
{
    adv::EnsureSlotFont();
    adv::message_slot_t& slot = adv::current_slot();
    ASSERT_NE(slot.font, nullptr);
    EXPECT_EQ(slot.fontDesc.logfont.lfHeight, 27);
    EXPECT_EQ(slot.font->shared->desc.logfont.lfHeight, 27);
    EXPECT_EQ(adv::FindCachedFont(slot.fontDesc), slot.font);
    EXPECT_EQ(adv::FontForDesc(slot.fontDesc), nullptr);
    adv::MESSAGE_FONT_DESC other = slot.fontDesc;
    other.logfont.lfWeight = FW_BOLD;
    EXPECT_EQ(adv::FindCachedFont(other), nullptr);
    D3DFont* made = adv::FontForDesc(other);
    ASSERT_NE(made, nullptr);
    made->Release();
}

TEST_F(MessageFont, TheCacheKeepsTheFourFontsUsedLast)
{
    adv::MESSAGE_FONT_DESC base = adv::current_slot().fontDesc;
    std::vector<adv::MESSAGE_FONT_DESC> descs;
    for (int i = 0; i < 5; ++i) {
        adv::MESSAGE_FONT_DESC desc = base;
        desc.logfont.lfHeight = 20 + i;
        D3DFont* font = nullptr;
        ASSERT_EQ(D3D_CreateFont(&font, desc, 0), S_OK);
        adv::font_cache().push_back({font, desc, query_clock()});
        descs.push_back(desc);
    }
    // Using the first one makes the second the least recently used.
    ASSERT_NE(adv::FindCachedFont(descs[0]), nullptr);
    adv::TrimFontCache();
    ASSERT_EQ(adv::font_cache().size(), 4u);
    EXPECT_EQ(adv::FindCachedFont(descs[1]), nullptr);
    EXPECT_NE(adv::FindCachedFont(descs[0]), nullptr);
    adv::ClearFontCache();
    EXPECT_TRUE(adv::font_cache().empty());
}

class ScenarioInput : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(DIApplication::Initialize(), DI_OK);
        input = DIApplication::current();
        input->repeatDelay = 0.5;
        input->repeatInterval = 0.125;
    }
    void TearDown() override { DIApplication::Release(); }

    DIApplication* input = nullptr;
};

TEST_F(ScenarioInput, AHeldCommandFiresAtOnceAfterTheDelayThenAtEachInterval)
{
    // Frames of 1/16 s, so the times add up exactly.
    adv::KEY_REPEAT repeat;
    std::vector<int> fired_at_frame;
    for (int frame = 0; frame <= 15; ++frame)
        if (repeat.Update(frame == 0 ? 0.0 : 0.0625, 7))
            fired_at_frame.push_back(frame);
    EXPECT_EQ(fired_at_frame, (std::vector<int>{0, 8, 10, 12, 14}));
}

TEST_F(ScenarioInput, ReleasingOrChangingTheCommandFiresAgainAtOnce)
{
    adv::KEY_REPEAT repeat;
    EXPECT_EQ(repeat.Update(0, 7), 7);
    EXPECT_EQ(repeat.Update(0.1, 7), 0);
    EXPECT_EQ(repeat.Update(0.1, 0), 0);
    EXPECT_EQ(repeat.Update(0.1, 7), 7);
    EXPECT_EQ(repeat.Update(0.1, 9), 9);
}

TEST_F(ScenarioInput, TheArrowTestsTakeTheNumericPadToo)
{
    EXPECT_FALSE(adv::IsLeftKeyDown());
    input->keys[DIK_NUMPAD4] = 0x80;
    EXPECT_TRUE(adv::IsLeftKeyDown());
    EXPECT_FALSE(adv::IsRightKeyDown());
    input->keys[DIK_RIGHT] = 0x80;
    EXPECT_TRUE(adv::IsRightKeyDown());
}

TEST(ScenarioNesting, TheGuardLowersOnlyWhatItRaisedAlsoOnAnException)
{
    adv::scenario_nesting() = 0;
    {
        adv::SCENARIO_NEST_GUARD untouched;
    }
    EXPECT_EQ(adv::scenario_nesting(), 0);
    try {
        adv::SCENARIO_NEST_GUARD guard;
        guard.Raise();
        guard.Raise();
        EXPECT_EQ(adv::scenario_nesting(), 1);
        throw std::runtime_error("leaves the scope");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(adv::scenario_nesting(), 0);
}

} // namespace
