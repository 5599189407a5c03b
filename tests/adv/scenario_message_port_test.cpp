#include "adv/scenario_message_port.h"

#include "adv/message_font.h"
#include "script/message_port.h"
#include "script/script_variables.h"

#include "message_fixture.h"

using namespace orvane;
using orvane::test::message_window_test;

namespace {

class MessagePort : public message_window_test {
protected:
    void SetUp() override
    {
        message_window_test::SetUp();
        adv::install_message_port();
    }
    void TearDown() override
    {
        script::ports::message.uninstall();
        script::script_variables.clear();
        message_window_test::TearDown();
    }
    static script::message_port& port() { return script::ports::message.get(); }
};

TEST_F(MessagePort, FontTakesTheSettingOrAFaceWithTheScaledCellHeight)
{
    const int cell = static_cast<int>(25 * 1.1); // the message font size at a view scale of 1
    struct case_t {
        double scale;
        int weight;
        const char* face;
        LONG height;
        LONG expected_weight;
        int follows;
    };
    const LONG setting_weight = adv::message_font_setting().logfont.lfWeight;
    const case_t cases[] = {
        {1.0, -1, "", static_cast<LONG>(float(cell) * 1.0f), setting_weight, 1},
        {1.5, 700, "", static_cast<LONG>(float(cell) * 1.5f), 700, 1},
        {0.7, -1, "Other Face", static_cast<LONG>(float(cell) * 0.7f), adv::default_message_font().logfont.lfWeight, 0},
    };
    for (const case_t& c : cases) {
        port().font(c.scale, c.weight, true, false, true, c.face, 300, 0x12, -1);
        const adv::message_slot_t& slot = adv::current_slot();
        EXPECT_EQ(slot.fontDesc.logfont.lfHeight, c.height) << c.scale;
        EXPECT_EQ(slot.fontDesc.logfont.lfWeight, c.expected_weight) << c.scale;
        EXPECT_EQ(slot.followsFontSetting, c.follows) << c.face;
        EXPECT_EQ(slot.fontDesc.logfont.lfItalic, 1);
        EXPECT_EQ(slot.fontDesc.logfont.lfUnderline, 0);
        EXPECT_EQ(slot.fontDesc.logfont.lfStrikeOut, 1);
        EXPECT_EQ(slot.textColor, 0xFF2C12FFu);
    }
    EXPECT_STREQ(adv::current_slot().fontDesc.logfont.lfFaceName, "Other Face");
}

TEST_F(MessagePort, BackgroundColourTakesTheLowByteOfEachComponent)
{
    port().setbgcolor(300, 0, 255);
    EXPECT_EQ(adv::scenario_state().backgroundColor, 0xFF2C00FFu);
}

TEST_F(MessagePort, NamesTakeGlobalWordsOrNone)
{
    script::SetScriptVar("Result", -1);
    port().name("#2");
    EXPECT_EQ(adv::current_slot().speakerName, "4294967295");
    port().name("*");
    EXPECT_EQ(adv::current_slot().speakerName, "");
}

TEST_F(MessagePort, WaitsSetThePageWaitOrAnswerForALayer)
{
    adv::scenario_state_t& state = adv::scenario_state();
    EXPECT_EQ(port().wait("", 0.5, false), 0);
    EXPECT_EQ(state.waitMs, 500u);
    state.skipActive = 1;
    port().wait("", 0.5, false);
    EXPECT_EQ(state.waitMs, 1u);
    state.skipActive = 0;
    settings.adv_effect_enable = 0;
    port().wait("", 0.5, false);
    EXPECT_EQ(state.waitMs, 0u);
    settings.adv_effect_enable = 1;
    EXPECT_EQ(port().wait("no such layer", 0.5, false), 0);
    EXPECT_EQ(state.waitMs, 0u);

    port().strict_wait(2.0, true);
    EXPECT_GT(state.strictWaitUntil, 0.0);
    EXPECT_EQ(state.strictWaitState, 1);
    state.skipActive = 1;
    port().strict_wait(2.0, true);
    EXPECT_EQ(state.strictWaitUntil, 0.0);
    EXPECT_EQ(state.strictWaitState, -1);
}

TEST_F(MessagePort, ABranchOutsideItsLabelsIsLogged)
{
    port().branch(16, "a", "b", "", "", "", "", "", "", "", "", "", "", "", "", "", "");
    EXPECT_NE(log_text().find("Branch(16): error no. (16)\r\n"), std::string::npos);
    port().branch(-1, "a", "b", "", "", "", "", "", "", "", "", "", "", "", "", "", "");
    EXPECT_NE(log_text().find("Branch(16): error no. (-1)\r\n"), std::string::npos);
}

TEST_F(MessagePort, TextAndPagesReachTheWindow)
{
    EXPECT_TRUE(port().text(sjis("あ").c_str()));
    EXPECT_EQ(adv::current_slot().pendingTexts.size(), 1u);
    port().page(1, 0, false);
    EXPECT_EQ(adv::current_slot().lineCount, 1);
    EXPECT_EQ(adv::scenario_state().clickWait, 1);
    EXPECT_FALSE(port().haslink(nullptr));
    EXPECT_FALSE(port().is_exist("no such file.png", 1));
    EXPECT_FALSE(port().is_exist("x", 3));
}

} // namespace
