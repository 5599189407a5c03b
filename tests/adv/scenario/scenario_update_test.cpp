#include "adv/scenario/scenario_update.h"

#include "adv/message/message_commands.h"
#include "adv/scenario/nested_updates.h"
#include "adv/save/read_pages.h"
#include "adv/layers/scenario_layers.h"
#include "adv/scenario/system_flags.h"
#include "app/window/dialog_mode.h"
#include "app/window/window_services.h"
#include "core/layer3d_ports.h"
#include "device/sound/sound_cache.h"
#include "device/input/di_application.h"
#include "platform/dinput/dik.h"
#include "platform/dinput/input_devices.h"
#include "script/script_system.h"

#include "adv/fake_sprite.h"
#include "adv/message_fixture.h"

#include <functional>
#include <initializer_list>

using namespace orvane;
using orvane::test::message_window_test;

namespace {

enum class press { none, click, right_click, enter, space, wheel_down, stick_down, skip_key, ctrl, pad_skip };

class ScenarioUpdate : public message_window_test {
protected:
    void SetUp() override
    {
        message_window_test::SetUp();
        script::ShutdownScriptEngine();
        ASSERT_EQ(DIApplication::Initialize(), DI_OK);
        input = DIApplication::current();
        place_main_window();
        settings.text_speed = 0; // 0.115 s a glyph
        settings.msg_auto_interval = 1000;
    }
    void TearDown() override
    {
        undo_surroundings();
        DIApplication::Release();
        message_window_test::TearDown();
    }

    // What a case changed around the scenario goes back, the script engine its frames started
    // included.
    static void undo_surroundings()
    {
        script::ShutdownScriptEngine();
        app::dialog_depth = 0;
        app::reset_window_services();
        platform::dinput::set_pointer_in_window(true);
    }

    // One frame: what was down becomes the previous state, then `given` is down.
    void frame(double seconds, press given = press::none)
    {
        input->prevKeys = input->keys;
        input->prevMouse = input->mouse;
        input->keys = {};
        input->mouse = {};
        input->prevPadState = input->padState;
        input->padState = {};
        switch (given) {
        case press::none: break;
        case press::click: input->mouse.rgbButtons[0] = 0x80; break;
        case press::right_click: input->mouse.rgbButtons[1] = 0x80; break;
        case press::enter: input->keys[DIK_RETURN] = 0x80; break;
        case press::space: input->keys[DIK_SPACE] = 0x80; break;
        case press::wheel_down: input->mouse.lZ = -120; break;
        case press::stick_down: input->padState.joy.lY = input->padMax; break;
        case press::skip_key: input->keys[DIK_S] = 0x80; break;
        case press::ctrl: input->keys[DIK_LCONTROL] = 0x80; break;
        case press::pad_skip: input->padState.joy.rgbButtons[2] = 0x80; break;
        }
        adv::ScenarioUpdate(seconds);
    }

    void page(const char* utf8_text, double wait_seconds = 0)
    {
        adv::QueueText(sjis(utf8_text).c_str());
        adv::EndPage(1, wait_seconds, false);
    }

    static bool page_left() { return adv::message_slots()[0].lineCount == -1; }

    DIApplication* input = nullptr;
    adv::scenario_state_t& state = adv::scenario_state();
};

TEST_F(ScenarioUpdate, AClickDuringTheRevealShowsThePageAndASecondLeavesIt)
{
    page("あいうえお");
    frame(0.05);
    EXPECT_FALSE(adv::AllGlyphsShown());
    frame(0.01, press::click);
    EXPECT_TRUE(adv::AllGlyphsShown());
    EXPECT_FALSE(page_left());
    frame(0.01);
    frame(0.01, press::enter);
    EXPECT_TRUE(page_left());
    EXPECT_EQ(state.clickWait, 0);
    EXPECT_EQ(adv::message_slots()[0].state, adv::window_hidden);
}

TEST_F(ScenarioUpdate, ATimedPageLeavesByItselfAndAClickStartsItsWaitAtOnce)
{
    page("あ", 1.5);
    EXPECT_EQ(state.waitMs, 1500u);
    for (int i = 0; i < 14; ++i)
        frame(0.1);
    EXPECT_FALSE(page_left());
    frame(0.2);
    EXPECT_TRUE(page_left());

    reset_scenario();
    place_main_window();
    page("あいうえお", 1.5);
    frame(0.01, press::click);
    EXPECT_EQ(state.waitMs, 1500u - 10u);

    // With auto mode and no voice skipping, the click drops the page's wait.
    reset_scenario();
    place_main_window();
    input->mouse = {}; // the last click is released
    settings.msg_auto_no_voice_to_skip = 1;
    state.autoMode = 1;
    page("あいうえお", 1.5);
    frame(0.01, press::click);
    EXPECT_EQ(state.pageWaitSeconds, 0.0);
}

TEST_F(ScenarioUpdate, AutoModeTurnsTheClickWaitIntoATimedWaitThatHoldsWhileAVoicePlays)
{
    bool voice = true;
    adv::message_hooks().voice_playing = [&] { return voice; };
    adv::ToggleAuto();
    page("a");
    EXPECT_EQ(state.waitMs, 1000u); // a voice plays: the interval
    frame(2.0);
    EXPECT_FALSE(page_left());
    voice = false;
    frame(0.5);
    EXPECT_EQ(state.waitMs, 500u);
    frame(0.6);
    EXPECT_TRUE(page_left());
}

TEST_F(ScenarioUpdate, SkippingLeavesClickWaitsAndDropsTimedWaits)
{
    settings.msg_skip_unseen = 1;
    adv::ToggleSkip();
    page("あいう", 5);
    frame(0.01);
    EXPECT_EQ(state.waitMs, 0u);
    EXPECT_TRUE(page_left());
    page("あいう");
    frame(0.01);
    EXPECT_TRUE(page_left());
}

// The skip passes the pages read before and stops at the first unread one, which is laid out
// and revealed glyph by glyph at the text speed, as without the skip.
TEST_F(ScenarioUpdate, TheSkipStopsAtAnUnreadPageThatRevealsAtTheTextSpeed)
{
    adv::install_waiting_indicator(); // the program's reveal test
    adv::read_pages() = {};
    settings.msg_skip_unseen = 0;
    for (const int read_before : {1, 2})
        adv::MarkPageRead("scene", read_before);
    const auto page_of_scene = [this](int id, const char* utf8_text) {
        adv::MarkPageRead("scene", id); // what the page command does before the layout
        page(utf8_text);
    };
    state.skipToggle = 1;
    frame(0.01);
    for (const int id : {1, 2}) {
        SCOPED_TRACE(id);
        page_of_scene(id, "あいう");
        EXPECT_TRUE(adv::AllGlyphsShown()) << "a read page is drawn at once";
        frame(0.01);
        EXPECT_TRUE(page_left());
    }
    page_of_scene(3, "あいうえお");
    EXPECT_EQ(state.skipToggle, 0);
    EXPECT_FALSE(adv::AllGlyphsShown());
    frame(0.2); // the first two glyphs at 0.115 s a glyph
    EXPECT_EQ(state.skipActive, 0);
    EXPECT_FALSE(adv::AllGlyphsShown());
    EXPECT_FALSE(page_left());
    frame(0.5);
    EXPECT_TRUE(adv::AllGlyphsShown());
    EXPECT_FALSE(page_left()) << "the page waits for the player";
    adv::read_pages() = {};
}

TEST_F(ScenarioUpdate, RightClickHidesAndShowsTheWindowsOrOnlyStopsAMode)
{
    page("あ");
    frame(1.0);
    frame(0.01, press::right_click);
    EXPECT_EQ(adv::message_slots()[0].state, adv::window_hidden);
    EXPECT_EQ(state.clickWait, 1);
    frame(0.01);
    frame(0.01, press::right_click);
    EXPECT_EQ(adv::message_slots()[0].state, adv::window_shown);
    // A click on the hidden window shows it again without leaving the page.
    frame(0.01);
    frame(0.01, press::space);
    EXPECT_EQ(adv::message_slots()[0].state, adv::window_hidden);
    frame(0.01);
    frame(0.01, press::click);
    EXPECT_EQ(adv::message_slots()[0].state, adv::window_shown);
    EXPECT_FALSE(page_left());

    state.autoMode = 1;
    state.savedClickWait = 1;
    frame(0.01);
    frame(0.01, press::right_click);
    EXPECT_EQ(state.autoMode, 0);
    EXPECT_EQ(adv::message_slots()[0].state, adv::window_shown);
}

TEST_F(ScenarioUpdate, LockedInputIgnoresThePlayerButTheWaitsRun)
{
    adv::SetSystemFlag(8, 1);
    page("あ");
    frame(1.0);
    frame(0.01, press::click);
    EXPECT_FALSE(page_left());
    state.clickWait = 0;
    state.waitMs = 100;
    frame(0.2);
    EXPECT_TRUE(page_left());
}

TEST_F(ScenarioUpdate, AVisibleMenuHoldsTheWaits)
{
    bool menu = true;
    adv::message_hooks().scenario_menu_visible = [&] { return menu; };
    page("あ", 0.5);
    frame(1.0);
    EXPECT_FALSE(page_left());
    menu = false;
    frame(1.0);
    EXPECT_TRUE(page_left());
}

TEST_F(ScenarioUpdate, AnotherModeOnTopClearsTheWindowsAndAHeldKeyWaitsToBeReleased)
{
    page("あ");
    frame(1.0);
    {
        CProcess camp("Camp");
        frame(0.01);
    }
    EXPECT_TRUE(state.releaseLatch);
    EXPECT_TRUE(page_left());
    page("い");
    input->keys[DIK_DOWN] = 0x80;
    input->prevKeys = input->keys;
    adv::ScenarioUpdate(1.0);
    EXPECT_TRUE(state.releaseLatch);
    frame(0.01);
    EXPECT_FALSE(state.releaseLatch);
    frame(0.01, press::enter);
    EXPECT_TRUE(page_left());
}

TEST_F(ScenarioUpdate, ACancelInputDuringAClickWaitReachesTheScriptProcess)
{
    CScriptProcess process;
    process.cancel_label = "cancelled";
    page("あ");
    frame(1.0);
    frame(0.01, press::right_click);
    EXPECT_EQ(process.cancel_input, 1);
    EXPECT_EQ(state.clickWait, 0);
}

TEST_F(ScenarioUpdate, BeneathTheCampTheSceneTakesNoKeyAndNoSkipButItsTextStillReveals)
{
    CScriptProcess process;
    process.cancel_label = "cancelled";
    page("あ");
    {
        const adv::nested_scenario_update_t beneath_the_camp;
        frame(1.0);
        // The skip's keys too: S pressed in the camp may be a key being bound there.
        for (const press given : {press::enter, press::right_click, press::click, press::wheel_down, press::skip_key,
                                  press::ctrl, press::pad_skip}) {
            frame(0.01, given);
            EXPECT_FALSE(page_left()) << int(given);
            EXPECT_EQ(state.skipActive, 0) << int(given);
        }
        EXPECT_EQ(process.cancel_input, 0);
        EXPECT_NE(state.clickWait, 0);
    }
    // Back on its own, the page was revealed meanwhile and the next key leaves it.
    frame(0.01, press::enter);
    EXPECT_TRUE(page_left());
}

TEST_F(ScenarioUpdate, AnAdvanceNeedsTheScenarioFreeAndAClickNeedsThePointerInTheWindow)
{
    struct case_t {
        const char* name;
        std::function<void()> setup;
        press given;
        bool leaves;
    };
    const case_t cases[] = {
        {"click", [] {}, press::click, true},
        {"a dialog of the program", [] { app::dialog_depth = 1; }, press::enter, false},
        {"a system menu", [] { app::window_services().modal_menu_open = [] { return true; }; }, press::enter, false},
        {"the backlog", [] { adv::message_hooks().backlog_open = [] { return true; }; }, press::click, false},
        {"the cooldown", [this] { state.inputCooldown = 0.5; }, press::click, false},
        {"locked input", [this] { state.inputLocked = 1; }, press::enter, false},
        {"click outside the window", [] { platform::dinput::set_pointer_in_window(false); }, press::click, false},
        {"Enter outside the window", [] { platform::dinput::set_pointer_in_window(false); }, press::enter, true},
    };
    for (const case_t& c : cases) {
        reset_scenario();
        place_main_window();
        page("あ");
        frame(1.0);
        frame(0.01);
        c.setup();
        frame(0.01, c.given);
        EXPECT_EQ(page_left(), c.leaves) << c.name;
        undo_surroundings();
    }
}

TEST_F(ScenarioUpdate, ADialogOfTheProgramHoldsTheRevealAndTheScriptButNotTheEffects)
{
    class effects_t : public core::effect_port_t {
    public:
        void update_effects(double) override { masks.push_back(mask); }
        std::uint32_t exchange_update_mask(std::uint32_t given) override { return std::exchange(mask, given); }
        std::vector<std::uint32_t> masks;
        std::uint32_t mask = 7;
    } effects;
    core::install_effect_port(&effects);
    page("あいう");
    app::dialog_depth = 1;
    frame(1.0);
    EXPECT_FALSE(adv::AllGlyphsShown());
    EXPECT_EQ(state.elapsedMs, 0u);
    EXPECT_EQ(effects.masks, std::vector<std::uint32_t>{0x80000000u});
    EXPECT_EQ(effects.mask, 7u);
    app::dialog_depth = 0;
    frame(1.0);
    EXPECT_TRUE(adv::AllGlyphsShown());
    core::install_effect_port(nullptr);
}

TEST_F(ScenarioUpdate, TheWheelTowardsThePlayerShowsThePageAndLeavesItInTheNextFrame)
{
    input->wheelNotch = 120;
    input->wheelStep = 60;
    page("あいうえお");
    frame(0.05, press::wheel_down);
    EXPECT_TRUE(adv::AllGlyphsShown());
    EXPECT_FALSE(page_left());
    EXPECT_EQ(state.wheelBaseline, 0);
    frame(0.01);
    EXPECT_TRUE(page_left());

    // Rolled while input is locked the wheel counts nothing; without the setting it is not read.
    page("あ");
    frame(1.0);
    state.inputLocked = 1;
    frame(0.01, press::wheel_down);
    EXPECT_EQ(state.wheelBaseline, 0);
    state.inputLocked = 0;
    settings.wheel_enable = 0;
    frame(0.01, press::wheel_down);
    EXPECT_FALSE(page_left());
    settings.wheel_enable = 1;
    state.wheelGuard = 0.5; // the guard holds the advance, not the count
    frame(0.01, press::wheel_down);
    EXPECT_FALSE(page_left());
    EXPECT_EQ(state.wheelBaseline, -120);
}

TEST_F(ScenarioUpdate, TheStickComingDownAdvancesOnce)
{
    input->padMax = 1000;
    page("あ");
    frame(1.0, press::stick_down); // held from before: no latch yet
    EXPECT_FALSE(page_left());
    frame(0.01);
    frame(0.01, press::stick_down);
    EXPECT_TRUE(page_left());
    page("い");
    frame(1.0, press::stick_down); // still down: the latch was cleared
    EXPECT_FALSE(page_left());
}

TEST_F(ScenarioUpdate, ACancelPlaysTheBackSoundAndStartsTheWheelAfresh)
{
    test::sound_recorder_t sounds;
    CScriptProcess process;
    process.cancel_label = "cancelled";
    page("あ");
    frame(1.0);
    state.wheelBaseline = -30;
    frame(0.01, press::space);
    EXPECT_EQ(process.cancel_input, 1);
    EXPECT_EQ(sounds.sounds, std::vector<std::string>{"se002"});
    EXPECT_EQ(state.wheelBaseline, 0);
    // Outside the window a right click is no cancel.
    process.cancel_input = 0;
    state.clickWait = 1;
    platform::dinput::set_pointer_in_window(false);
    frame(0.01);
    frame(0.01, press::right_click);
    EXPECT_EQ(process.cancel_input, 0);
}

} // namespace

TEST_F(ScenarioUpdate, ARestartComesAfterTheScenesLayersTookTheirFrame)
{
    ASSERT_EQ(adv::CreateColorLayer("Sky", 0xFFFFFFFF, 1, 100, 100), S_OK);
    std::vector<adv::layer_command_t> list{adv::MakeLayerCommand(adv::command_sound, adv::command_value_t::of_int(8000), 0)};
    list[0].label = "se004";
    adv::SetLayerCommands(adv::FindLayerPlane("Sky")->queue, list, 0);
    sound::clear_sound_cache();
    state.restartRequested = true;
    frame(0.016);
    EXPECT_TRUE(sound::sound_cache_contains("se004")) << "the layer's sound command ran before the restart";
    EXPECT_EQ(adv::FindLayerPlane("Sky"), nullptr);
    EXPECT_FALSE(state.restartRequested);
    sound::clear_sound_cache();
}
