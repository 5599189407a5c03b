#include "adv/message/window_states.h"

#include "adv/message/message_commands.h"
#include "adv/message/message_draw.h"
#include "adv/text/text_layers.h"
#include "adv/text/text_layout.h"
#include "device/d3d/draw/d3d_plane.h"
#include "device/d3d/resources/d3d_texture.h"
#include "script/script_variables.h"

#include "adv/message_fixture.h"

#include <array>

using namespace orvane;
using orvane::test::message_window_test;

namespace {

using WindowStates = message_window_test;

std::array<int, 2> states()
{
    return {adv::message_slots()[0].state, adv::message_slots()[1].state};
}

void set_states(int main, int upper)
{
    adv::message_slots()[0].state = main;
    adv::message_slots()[1].state = upper;
}

TEST_F(WindowStates, LeavingAPageHidesOrPausesTheWindows)
{
    using adv::window_hidden, adv::window_paused, adv::window_shown;
    struct case_t {
        int dual;
        int current;
        std::array<int, 2> before;
        std::array<int, 2> after;
    };
    const case_t cases[] = {
        {0, 0, {window_shown, window_paused}, {window_hidden, window_hidden}},
        {1, 0, {window_shown, window_shown}, {window_paused, window_paused}},
        {1, 0, {window_shown, window_paused}, {window_paused, window_hidden}},
        {1, 1, {window_shown, window_hidden}, {window_paused, window_hidden}},
        {1, 1, {window_paused, window_shown}, {window_hidden, window_paused}},
    };
    for (const case_t& c : cases) {
        adv::scenario_state().dualWindows = c.dual;
        adv::scenario_state().currentWindow = c.current;
        set_states(c.before[0], c.before[1]);
        adv::EndPageWindows(false);
        EXPECT_EQ(states(), c.after) << c.dual << c.current << c.before[0] << c.before[1];
    }
}

TEST_F(WindowStates, ShowingTheCurrentWindowBringsPausedOnesBackOnlyInTheDualLayout)
{
    adv::scenario_state().currentWindow = 1;
    set_states(adv::window_paused, adv::window_hidden);
    adv::ShowCurrentWindow();
    EXPECT_EQ(states(), (std::array<int, 2>{adv::window_hidden, adv::window_shown}));
    adv::scenario_state().dualWindows = 1;
    set_states(adv::window_paused, adv::window_hidden);
    adv::ShowCurrentWindow();
    EXPECT_EQ(states(), (std::array<int, 2>{adv::window_shown, adv::window_shown}));
}

TEST_F(WindowStates, TheFadeRunsOnlyWithTheEffectSettingAndNeverWhenImmediate)
{
    settings.adv_effect_enable = 1;
    adv::ShowCurrentWindow();
    EXPECT_EQ(adv::message_globals().fadeTimer, adv::window_fade_seconds);
    adv::EndPageWindows(true);
    EXPECT_EQ(adv::message_globals().fadeTimer, 0.0);
    adv::ShowCurrentWindowImmediate();
    EXPECT_EQ(adv::message_globals().fadeTimer, 0.0);
    settings.adv_effect_enable = 0;
    adv::ShowCurrentWindow();
    EXPECT_EQ(adv::message_globals().fadeTimer, 0.0);
    adv::EndPageWindows(false);
    EXPECT_EQ(adv::message_globals().fadeTimer, 0.0);
}

TEST_F(WindowStates, TheFadeFactorTurnsRoundForAHiddenWindow)
{
    settings.wnd_color = 0x99FFFFFF;
    adv::message_globals().fadeTimer = 0.1;
    set_states(adv::window_shown, adv::window_hidden);
    EXPECT_DOUBLE_EQ(adv::window_fade_factor(), 0.5);
    EXPECT_EQ(adv::window_fade_level(), 127);
    EXPECT_EQ(adv::faded_window_color(), D3DCOLOR(0x99 * 128 / 255) << 24 | 0xFFFFFF);
    adv::message_globals().fadeTimer = 0.05;
    set_states(adv::window_hidden, adv::window_hidden);
    EXPECT_DOUBLE_EQ(adv::window_fade_factor(), 0.75);
    // No fade: a hidden window's colour is fully transparent.
    adv::message_globals().fadeTimer = 0;
    EXPECT_EQ(adv::faded_window_color(), 0x00FFFFFFu);
}

TEST_F(WindowStates, TheTextPlanesFollowTheFade)
{
    place_main_window();
    ASSERT_TRUE(adv::PrepareTextLayers(0));
    adv::message_slot_t& slot = adv::message_slots()[0];
    set_states(adv::window_shown, adv::window_hidden);
    adv::message_globals().fadeTimer = 0.1;
    adv::UpdateWindowPlanes();
    EXPECT_FLOAT_EQ(slot.shadowPlane->pivot[0], -2.0f);
    EXPECT_FLOAT_EQ(slot.maskPlane->pivot[1], 2.0f);
    EXPECT_EQ(slot.wordPlane->color, 0xFF808080u);
    adv::message_globals().fadeTimer = 0;
    adv::UpdateWindowPlanes();
    EXPECT_EQ(slot.wordPlane->color, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(slot.wordPlane->pivot[0], 0.0f);
}

TEST_F(WindowStates, TheBackStripFadesInAboveTheWindow)
{
    const auto strip = adv::back_strip_vertices(0, 1280, 500, 720, 0x80102030);
    EXPECT_FLOAT_EQ(strip[0].y, 467.5f);
    EXPECT_EQ(strip[0].diffuse, 0x00102030u);
    EXPECT_EQ(strip[1].diffuse, 0x00102030u);
    EXPECT_FLOAT_EQ(strip[2].y, 499.5f);
    EXPECT_EQ(strip[2].diffuse, 0x80102030u);
    EXPECT_FLOAT_EQ(strip[5].y, 719.5f);
    EXPECT_FLOAT_EQ(strip[5].x, 1279.5f);
    // The fade scales with the screen: 24 pixels at 960 x 540.
    core::apply_letterbox(960, 540);
    EXPECT_FLOAT_EQ(adv::back_strip_vertices(0, 960, 400, 540, 0x80102030)[0].y, 375.5f);
    core::apply_letterbox(1280, 720);
}

TEST_F(WindowStates, TheTextTextureHoldsBothHalvesOfTheWindowsArea)
{
    place_main_window();
    ASSERT_TRUE(adv::PrepareTextLayers(0));
    const adv::message_slot_t& slot = adv::message_slots()[0];
    // The layers begin at the name point, the higher of the two points.
    EXPECT_EQ(adv::text_half_height(slot), 720 - 520);
    EXPECT_EQ(slot.textTexture->tex_height, 2u * 200u);
    EXPECT_EQ(slot.textTexture->tex_width, 1280u);
    EXPECT_EQ(slot.textTexture->format, D3DFMT_R5G6B5);
    EXPECT_FLOAT_EQ(slot.shadowPlane->position[0], 2.0f);
    EXPECT_FLOAT_EQ(slot.shadowPlane->position[1], 522.0f);
    EXPECT_EQ(slot.maskPlane->dest_blend, D3DBLEND_INVSRCCOLOR);
    EXPECT_EQ(slot.wordPlane->src_blend, D3DBLEND_ONE);
    EXPECT_EQ(slot.wordPlane->name, "MSG WORD");
}

TEST_F(WindowStates, APageEndSetsTheClickWaitAndShowsTheWindowAtOnce)
{
    place_main_window();
    settings.text_speed = 0;
    adv::QueueText(sjis("あいう").c_str());
    adv::EndPage(3, 0, false);
    const adv::scenario_state_t& state = adv::scenario_state();
    EXPECT_EQ(state.clickWait, 1);
    EXPECT_EQ(state.waitMs, 0u);
    EXPECT_EQ(adv::scenario_progress().pageCounter, 1);
    EXPECT_EQ(adv::message_slots()[0].state, adv::window_shown);
    EXPECT_TRUE(adv::message_slots()[0].pendingTexts.empty());
    EXPECT_EQ(adv::glyph_timeline().events.size(), 3u);

    // A timed page waits its seconds after the last glyph appeared.
    adv::SetSpeakerName("*");
    adv::QueueText(sjis("あいう").c_str());
    adv::EndPage(4, 1.5, false);
    EXPECT_EQ(state.waitMs, 1500u + adv::whole_ms(2 * 0.115));

    // Auto mode without a voice: the page's wait or the reveal plus the interval.
    adv::scenario_state().autoMode = 1;
    settings.msg_auto_interval = 1000;
    adv::SetSpeakerName("*");
    adv::QueueText("a");
    adv::EndPage(5, 0, false);
    EXPECT_EQ(state.waitMs, std::max(adv::message_globals().pageAutoWaitMs, 1000u));
    EXPECT_EQ(state.autoWaitMs, state.waitMs);
}

TEST_F(WindowStates, NamingASpeakerStartsThePageAgain)
{
    script::SetScriptVar("Code", 77);
    adv::message_slots()[0].lineCount = 3;
    adv::SetSpeakerName("#1");
    EXPECT_EQ(adv::message_slots()[0].speakerName, "77");
    EXPECT_EQ(adv::message_slots()[0].lineCount, -1);
    adv::SetSpeakerName("*narrator");
    EXPECT_EQ(adv::message_slots()[0].speakerName, "");
    adv::SetSpeakerName("Rin");
    EXPECT_EQ(adv::message_slots()[0].speakerName, "Rin");
    script::script_variables.clear();
}

TEST_F(WindowStates, DrawingBothWindowsWithTextReachesEveryLayer)
{
    place_main_window();
    adv::QueueText(sjis("あ").c_str());
    adv::EndPage(1, 0, false);
    adv::DrawDueGlyphs(10);
    int commits = 0;
    adv::message_hooks().backlog_commit = [&] { ++commits; };
    adv::DrawMessageWindows();
    EXPECT_EQ(commits, 1);
    ASSERT_NE(adv::message_slots()[0].backPlane, nullptr);
    EXPECT_EQ(adv::message_slots()[0].backPlane->name, "MSG BACK");
}

} // namespace
