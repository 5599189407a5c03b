#include "adv/message/scenario_message_port.h"

#include "adv/text/message_font.h"
#include "core/layer3d_ports.h"
#include "script/message_port.h"
#include "script/script_variables.h"

#include "adv/message_fixture.h"

#include <string>
#include <utility>
#include <vector>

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

namespace {

// The effect calls of a skip in their order, with the update mask of each update.
class skip_effects_t : public core::effect_port_t {
public:
    skip_effects_t() { core::install_effect_port(this); }
    ~skip_effects_t() override { core::install_effect_port(nullptr); }
    void refresh_effect_view() override { calls.push_back("view"); }
    void apply_effect_lights() override { calls.push_back("lights"); }
    void update_effects(double dt) override { calls.push_back("update " + std::to_string(dt) + " " + std::to_string(mask)); }
    std::uint32_t exchange_update_mask(std::uint32_t given) override { return std::exchange(mask, given); }
    void mark_effect_view_stale() override { calls.push_back("stale"); }
    std::vector<std::string> calls;
    std::uint32_t mask = 5;
};

TEST_F(MessagePort, ASkipAdvancesTheScenariosEffectsByItsSeconds)
{
    skip_effects_t effects;
    port().skip(1.5);
    EXPECT_EQ(effects.calls, (std::vector<std::string>{"view", "lights", "update 1.500000 2147483648", "stale"}));
    EXPECT_EQ(effects.mask, 5u);
}

} // namespace
