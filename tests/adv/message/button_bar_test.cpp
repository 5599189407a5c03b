#include "adv/message/button_bar.h"

#include "adv/backlog/backlog.h"
#include "adv/menu/choice_menu.h"
#include "adv/message/message_frame.h"
#include "adv/menu/scenario_links.h"
#include "adv/menu/scenario_menu.h"
#include "adv/scenario/scenario_update.h"
#include "adv/text/text_layers.h"
#include "app/cursor/mouse_cursor.h"
#include "app/process/process.h"
#include "app/window/window_services.h"
#include "device/input/di_application.h"
#include "platform/dinput/dik.h"
#include "platform/dinput/input_devices.h"

#include "adv/fake_sprite.h"
#include "adv/message_fixture.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

using namespace orvane;
using orvane::test::message_window_test;

namespace {

constexpr int button_width = 60;
constexpr int button_height = 30;
constexpr int bar_left = 800;

// The main window shows a page over a frame whose eight buttons lie side by side along the
// bottom of the screen (x from 800, y 680 to 710), or stacked at the right edge.
class ButtonBar : public message_window_test {
protected:
    void SetUp() override
    {
        message_window_test::SetUp();
        ASSERT_EQ(DIApplication::Initialize(), DI_OK);
        input = DIApplication::current();
        app::mouse_cursor().pointer_moved = 0;
        adv::install_message_frame();
        adv::install_button_bar();
        frame = sprites.add("message");
        frame->labels = {"FRAME"};
        for (int i = 0; i < adv::frame_button_count; ++i)
            for (const char* word : {"ENABLE", "OVER", "DOWN", "DISABLE"})
                frame->labels.insert(std::string(adv::frame_button_name(i)) + "_" + word);
        process = new CProcess("Script");
    }
    void TearDown() override
    {
        adv::GetBacklog().Clear();
        process->Release();
        app::reset_window_services();
        app::mouse_cursor().pointer_moved = 0;
        DIApplication::Release();
        message_window_test::TearDown();
    }

    // Makes the frame with the buttons in a row (or a column) and shows a page of text.
    void show_page(bool vertical = false)
    {
        for (int i = 0; i < adv::frame_button_count; ++i) {
            const RECT r = vertical ? RECT{1200, -700 + i * 80, 1260, -630 + i * 80}
                                    : RECT{bar_left + i * button_width, -40, bar_left + (i + 1) * button_width, -10};
            frame->bounds[adv::frame_button_name(i)] = r;
        }
        ASSERT_TRUE(adv::CreateMessageFrame());
        adv::message_slot_t& slot = adv::current_slot();
        ASSERT_TRUE(adv::PrepareTextLayers(0));
        slot.state = adv::window_shown;
        slot.lineCount = 1;
        adv::scenario_state().clickWait = 1;
        // Every button counts as usable, as the last refresh showed them.
        for (adv::frame_button_t& button : adv::frame_globals().buttons)
            button.enabled = 1;
    }

    // The mouse brings the pointer to the button.
    void hover(int button)
    {
        bar_frame();
        point_at(centre_of(button));
        bar_frame();
    }

    static POINT centre_of(int button)
    {
        RECT r;
        EXPECT_TRUE(adv::GetFrameButtonRect(r, button, true));
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    static POINT pointer()
    {
        const auto at = platform::dinput::pointer_position();
        return {at.x, at.y};
    }
    static void point_at(POINT at) { platform::dinput::move_pointer(at.x, at.y); }
    static int state_of(int button) { return adv::frame_globals().buttons[std::size_t(button)].state; }

    // One frame of the bar's input with what is held now; what was held before stays the
    // previous state.
    bool bar_frame(const std::function<void(DIApplication&)>& hold = {}, double dt = 0.016)
    {
        hold_now(hold);
        bool handled = false;
        adv::ButtonBarInput(pointer(), dt, handled);
        return handled;
    }
    // The same through the whole scenario frame.
    void update_frame(const std::function<void(DIApplication&)>& hold = {})
    {
        hold_now(hold);
        adv::ScenarioUpdate(0.016);
    }
    void hold_now(const std::function<void(DIApplication&)>& hold)
    {
        input->prevKeys = input->keys;
        input->prevMouse = input->mouse;
        input->prevPadState = input->padState;
        input->keys = {};
        input->mouse = {};
        input->padState = {};
        if (hold)
            hold(*input);
    }
    static void hold_key(DIApplication& in, std::uint32_t key) { in.keys[key] = 0x80; }
    static void hold_left_button(DIApplication& in) { in.mouse.rgbButtons[0] = 0x80; }

    void add_backlog_record()
    {
        adv::CBacklog& backlog = adv::GetBacklog();
        backlog.AddVoice("v001");
        backlog.Commit();
    }

    test::fake_sprite_port_t sprites;
    test::sound_recorder_t shell;
    std::shared_ptr<test::fake_sprite_data_t> frame;
    DIApplication* input = nullptr;
    CProcess* process = nullptr;
};

TEST_F(ButtonBar, EachActionIsAvailableUnderItsOwnConditions)
{
    struct case_t {
        const char* what;
        int action;
        std::function<void()> setup;
        bool available;
    };
    auto menu_may_toggle = [] { app::window_services().can_toggle_system_menu = [] { return true; }; };
    const std::vector<case_t> cases = {
        {"skip on a free scene", adv::button_skip, [] {}, true},
        {"skip refused while input is locked", adv::button_skip, [] { adv::scenario_state().inputLocked = 1; }, false},
        {"skip refused while disabled", adv::button_skip, [] { adv::scenario_state().skipDisabled = 1; }, false},
        {"skip kept while it runs, even locked",
         adv::button_skip,
         [] {
             adv::scenario_state().skipToggle = 1;
             adv::scenario_state().inputLocked = 1;
         },
         true},
        {"auto kept while it runs under a modal menu",
         adv::button_auto,
         [] {
             adv::scenario_state().autoMode = 1;
             app::window_services().modal_menu_open = [] { return true; };
         },
         true},
        {"auto refused under a modal menu", adv::button_auto,
         [] { app::window_services().modal_menu_open = [] { return true; }; }, false},
        {"auto refused with another mode on top", adv::button_auto, [] { new CProcess("Camp"); }, false},
        {"log refused with an empty backlog", adv::button_log, [] {}, false},
        {"log with a record", adv::button_log, [this] { add_backlog_record(); }, true},
        {"log refused while blocked",
         adv::button_log,
         [this] {
             add_backlog_record();
             adv::scenario_state().backlogBlocked = 1;
         },
         false},
        {"menu when the system menu may open", adv::button_menu, menu_may_toggle, true},
        {"menu refused otherwise", adv::button_menu, [] {}, false},
        {"save with the menu and saving allowed", adv::button_save, menu_may_toggle, true},
        {"save refused while saving is off",
         adv::button_save,
         [&] {
             menu_may_toggle();
             adv::scenario_progress().saveEnabled = false;
         },
         false},
        {"quick save without the system menu", adv::button_quick_save, [] {}, true},
        {"quick save refused under a save menu", adv::button_quick_save,
         [] { app::window_services().save_load_menu_open = [] { return true; }; }, false},
        {"load refused while loading is off",
         adv::button_load,
         [&] {
             menu_may_toggle();
             adv::scenario_progress().loadEnabled = false;
         },
         false},
        {"quick load refused without a quick save", adv::button_quick_load, [] {}, false},
        {"quick load with a quick save", adv::button_quick_load,
         [] { app::window_services().quick_save_exists = [] { return true; }; }, true},
        {"skip to the next choice", adv::action_skip_to_choice, [] {}, true},
        {"skip to the next choice refused with a choice open", adv::action_skip_to_choice,
         [] { adv::choice_state().choiceOpen = true; }, false},
        {"skip to the next choice refused while links run", adv::action_skip_to_choice,
         [] { adv::link_state().linksActive = 1; }, false},
        {"skip to the next choice refused by flag 12", adv::action_skip_to_choice,
         [] { adv::scenario_state().noSkipToChoice = 1; }, false},
        {"an unknown action", 8, [] {}, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        c.setup();
        EXPECT_EQ(adv::ButtonActionAvailable(c.action), c.available);
        while (!CProcess::IsTop("Script"))
            CProcess::Top()->Release();
        adv::scenario_state() = {};
        adv::scenario_progress() = {};
        adv::choice_state().choiceOpen = false;
        adv::GetBacklog().Clear();
        app::reset_window_services();
    }
    // A shown scenario menu holds skip and auto back unless they run.
    const adv::CMenu shown_menu;
    EXPECT_FALSE(adv::ButtonActionAvailable(adv::button_auto));
    adv::scenario_state().autoMode = 1;
    EXPECT_TRUE(adv::ButtonActionAvailable(adv::button_auto));
}

TEST_F(ButtonBar, TwoButtonsChangingInOneFrameChangeInTwoRefreshes)
{
    // Without a frame nothing shows the buttons, and the quick save's header is not read.
    int headers_read = 0;
    app::window_services().quick_save_exists = [&headers_read] {
        ++headers_read;
        return false;
    };
    adv::RefreshButtonStates();
    EXPECT_EQ(headers_read, 0);
    show_page();
    app::window_services().can_toggle_system_menu = [] { return true; };
    // LOG (empty backlog) and QLOAD (no quick save) became unusable together.
    frame->plays.clear();
    adv::RefreshButtonStates();
    EXPECT_EQ(frame->plays, std::vector<std::string>{"LOG_DISABLE/9"});
    adv::RefreshButtonStates();
    EXPECT_EQ(frame->plays, (std::vector<std::string>{"LOG_DISABLE/9", "QLOAD_DISABLE/9"}));
    adv::RefreshButtonStates();
    EXPECT_EQ(frame->plays.size(), 2u);
    // The message window's hook refreshes too.
    add_backlog_record();
    adv::message_hooks().refresh_frame_buttons();
    EXPECT_EQ(frame->plays.back(), "LOG_ENABLE/9");
}

TEST_F(ButtonBar, AButtonWithoutTheMotionOfItsNewStateStartsTheFilesFirstAnimation)
{
    frame->labels.erase("LOG_DISABLE");
    show_page();
    app::window_services().can_toggle_system_menu = [] { return true; };
    frame->plays.clear();
    adv::RefreshButtonStates();
    // The fake's first label stands for the file's first animation; the button stays shown.
    ASSERT_EQ(frame->plays.size(), 1u);
    EXPECT_EQ(frame->plays[0], *frame->labels.begin() + "/9");
    EXPECT_TRUE(adv::frame_globals().buttons[adv::button_log].sprite->visible());
}

TEST_F(ButtonBar, ActionsPlayTheirSoundsOrTheBuzzer)
{
    show_page();
    settings.msg_skip_unseen = 1;
    std::vector<std::tuple<UINT, int, int>> commands;
    app::window_services().save_load_command = [&](UINT command, int mode, int quick) {
        commands.emplace_back(command, mode, quick);
    };
    EXPECT_TRUE(adv::RunButtonAction(adv::button_skip, true));
    EXPECT_EQ(adv::scenario_state().skipToggle, 1);
    EXPECT_FALSE(adv::RunButtonAction(adv::button_log, true)) << "the backlog is empty";
    add_backlog_record();
    EXPECT_TRUE(adv::RunButtonAction(adv::button_log, true));
    EXPECT_TRUE(adv::GetBacklog().IsOpen());
    EXPECT_TRUE(adv::RunButtonAction(adv::button_log, false));
    EXPECT_FALSE(adv::GetBacklog().IsOpen());
    EXPECT_FALSE(adv::RunButtonAction(adv::button_log, false)) << "nothing to close";
    EXPECT_FALSE(adv::RunButtonAction(adv::button_menu, false)) << "no menu was open";
    EXPECT_TRUE(adv::RunButtonAction(adv::button_quick_save, true));
    EXPECT_TRUE(adv::RunButtonAction(adv::button_quick_load, true));
    EXPECT_FALSE(adv::RunButtonAction(8, true));
    EXPECT_EQ(shell.sounds,
              (std::vector<std::string>{"se001", "se003", "se001", "se002", "se003", "se002", "se003", "se003"}));
    EXPECT_EQ(commands, (std::vector<std::tuple<UINT, int, int>>{{40400, -1, -1}, {40200, 1, -1}}));
}

TEST_F(ButtonBar, AClickRunsTheButtonReleasedOverItAndLeavingItLetsItGo)
{
    show_page();
    hover(adv::button_auto);
    EXPECT_TRUE(bar_frame(hold_left_button)) << "the press is the bar's";
    EXPECT_EQ(state_of(adv::button_auto), adv::button_down);
    bar_frame(hold_left_button);
    EXPECT_TRUE(bar_frame());
    EXPECT_EQ(adv::scenario_state().autoMode, 1);
    EXPECT_EQ(state_of(adv::button_auto), adv::button_latched);

    // Pressed, then dragged off: nothing runs.
    adv::scenario_state().autoMode = 0;
    hover(adv::button_skip);
    bar_frame(hold_left_button);
    ASSERT_EQ(state_of(adv::button_skip), adv::button_down);
    point_at({100, 100});
    bar_frame(hold_left_button);
    EXPECT_EQ(state_of(adv::button_skip), adv::button_normal);
    bar_frame();
    EXPECT_EQ(adv::scenario_state().skipToggle, 0);
}

TEST_F(ButtonBar, AClickOnAButtonIsTheBarsAndDoesNotLeaveThePage)
{
    show_page();
    settings.msg_skip_unseen = 1;
    hover(adv::button_skip);
    update_frame(hold_left_button);
    EXPECT_EQ(adv::current_slot().lineCount, 1);
    EXPECT_EQ(state_of(adv::button_skip), adv::button_down);
    update_frame();
    EXPECT_EQ(adv::scenario_state().skipToggle, 1);
}

TEST_F(ButtonBar, APressOnAnUnusableButtonBuzzesAndTakesTheInput)
{
    show_page();
    hover(adv::button_log);
    shell.sounds.clear();
    EXPECT_TRUE(bar_frame(hold_left_button));
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se003"});
    EXPECT_NE(state_of(adv::button_log), adv::button_down);
}

TEST_F(ButtonBar, KeysLeadThePointerAlongTheBarAndOffIt)
{
    show_page();
    // Off the bar: Right goes to the nearest button, Left to the first.
    point_at({bar_left + 3 * button_width + 5, 600});
    EXPECT_TRUE(bar_frame([](DIApplication& in) { hold_key(in, DIK_RIGHT); }));
    EXPECT_EQ(adv::ButtonUnder(pointer()), adv::button_menu);
    bar_frame();
    point_at({100, 100});
    bar_frame([](DIApplication& in) { hold_key(in, DIK_LEFT); });
    EXPECT_EQ(adv::ButtonUnder(pointer()), adv::button_skip);
    bar_frame();
    // Left from the first wraps to the last; Right from the last back to the first.
    bar_frame([](DIApplication& in) { hold_key(in, DIK_LEFT); });
    EXPECT_EQ(adv::ButtonUnder(pointer()), adv::button_quick_load);
    bar_frame();
    bar_frame([](DIApplication& in) { hold_key(in, DIK_RIGHT); });
    EXPECT_EQ(adv::ButtonUnder(pointer()), adv::button_skip);
    bar_frame();

    // Escape leads the pointer above the bottom bar.
    shell.sounds.clear();
    const POINT on_skip = pointer();
    bar_frame([](DIApplication& in) { hold_key(in, DIK_ESCAPE); });
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se002"});
    EXPECT_EQ(pointer().x, on_skip.x);
    EXPECT_EQ(pointer().y, 680 - 24);
}

TEST_F(ButtonBar, ReturnActsOnlyAfterThePointerWasMovedAndWhileTheBarIsShown)
{
    show_page();
    point_at(centre_of(adv::button_auto));
    app::mouse_cursor().pointer_moved = 0;
    const auto press_return = [](DIApplication& in) { hold_key(in, DIK_RETURN); };
    EXPECT_FALSE(bar_frame(press_return));
    EXPECT_EQ(adv::scenario_state().autoMode, 0);
    bar_frame();

    // Slid out below nine tenths: Return does nothing.
    app::mouse_cursor().pointer_moved = 1;
    adv::frame_globals().slideProgress = 0.85;
    EXPECT_FALSE(bar_frame(press_return));
    EXPECT_EQ(adv::scenario_state().autoMode, 0);
    bar_frame();

    adv::frame_globals().slideProgress = 1;
    EXPECT_TRUE(bar_frame(press_return));
    EXPECT_EQ(adv::scenario_state().autoMode, 1);
    EXPECT_EQ(adv::ButtonUnder(pointer()), adv::no_button) << "the pointer left the bar";
}

TEST_F(ButtonBar, TheBarTakesNoInputWhileAModeRunsOrNoPageWaits)
{
    show_page();
    point_at(centre_of(adv::button_skip));
    bar_frame();
    for (auto stop : std::vector<std::function<void()>>{[] { adv::scenario_state().clickWait = 0; },
                                                        [] { adv::scenario_state().autoMode = 1; },
                                                        [] { adv::scenario_state().skipActive = 1; },
                                                        [] { adv::link_state().links.push_back({"A", 1, {}}); }}) {
        stop();
        EXPECT_FALSE(bar_frame(hold_left_button));
        bar_frame();
        adv::scenario_state().clickWait = 1;
        adv::scenario_state().autoMode = adv::scenario_state().skipActive = 0;
        adv::link_state().links.clear();
    }
}

TEST_F(ButtonBar, ThePointerLeavesAButtonAwayFromTheBarsSide)
{
    struct case_t {
        bool vertical;
        int direction;
        POINT expected_shift;
    };
    for (const case_t c : {case_t{false, 2, {0, -1}}, case_t{true, -1, {-1, 0}}}) {
        SCOPED_TRACE(c.direction);
        adv::ReleaseMessageFrames();
        adv::message_slots()[0].textOrigin = {};
        show_page(c.vertical);
        EXPECT_EQ(adv::GetFrameSlideDirection(), c.direction);
        RECT r;
        ASSERT_TRUE(adv::GetFrameButtonRect(r, 2, true));
        const POINT on = {r.left + 5, r.top + 5};
        POINT target{};
        ASSERT_TRUE(adv::PointerAwayFromBar(on, target));
        const POINT expected = c.vertical ? POINT{r.left - 24, on.y} : POINT{on.x, r.top - 24};
        EXPECT_EQ(target.x, expected.x);
        EXPECT_EQ(target.y, expected.y);
        EXPECT_FALSE(adv::PointerAwayFromBar({10, 10}, target));
    }
    // Leading off the bar jumps without the glide option and glides with it.
    point_at(centre_of(0));
    settings.cursor_auto_move = 0;
    EXPECT_TRUE(adv::MovePointerOffBar());
    EXPECT_EQ(app::mouse_cursor().pointer_moved, 1);
    EXPECT_EQ(adv::ButtonUnder(pointer()), adv::no_button);
    EXPECT_FALSE(adv::MovePointerOffBar());
}

TEST_F(ButtonBar, AnAutoHidingBarSlidesOutFromAFarPointerAndBackIn)
{
    settings.msg_btn_auto_hide = 1;
    show_page();
    const float shown_y = adv::frame_globals().buttons[0].sprite->y;
    adv::UpdateButtonBarAutoHide({600, 100}, 0.1);
    EXPECT_DOUBLE_EQ(adv::frame_globals().slideProgress, 0.5);
    EXPECT_FLOAT_EQ(adv::frame_globals().buttons[0].sprite->y, shown_y + 0.5f * button_height);
    adv::UpdateButtonBarAutoHide({600, 100}, 0.5);
    EXPECT_DOUBLE_EQ(adv::frame_globals().slideProgress, 0.0);
    // Hidden, the buttons answer no hover.
    point_at(centre_of(0));
    EXPECT_EQ(adv::HoverButtons(true, true), adv::no_button);
    // Near the bottom edge the zone reaches the screen's foot.
    adv::UpdateButtonBarAutoHide({600, 715}, 0.15);
    EXPECT_DOUBLE_EQ(adv::frame_globals().slideProgress, 0.75);
    // With the setting off the bar is shown at once.
    settings.msg_btn_auto_hide = 0;
    adv::UpdateButtonBarAutoHide({600, 100}, 0.01);
    EXPECT_DOUBLE_EQ(adv::frame_globals().slideProgress, 1.0);
    EXPECT_FLOAT_EQ(adv::frame_globals().buttons[0].sprite->y, shown_y);
}

TEST_F(ButtonBar, HoveringTheAutoButtonSoundsUnlessAutoRuns)
{
    show_page();
    point_at(centre_of(adv::button_auto));
    shell.sounds.clear();
    EXPECT_EQ(adv::HoverButtons(true, false), adv::button_auto);
    EXPECT_EQ(shell.sounds, std::vector<std::string>{"se004"});
    point_at({10, 10});
    adv::HoverButtons(true, false);
    adv::scenario_state().autoMode = 1;
    point_at(centre_of(adv::button_auto));
    shell.sounds.clear();
    adv::HoverButtons(true, false);
    EXPECT_TRUE(shell.sounds.empty());
    EXPECT_EQ(state_of(adv::button_auto), adv::button_latched);
}

} // namespace
