#include "adv/backlog/backlog.h"
#include "adv/backlog/backlog_window.h"

#include "adv/message/message_hooks.h"
#include "adv/message/message_window.h"
#include "adv/menu/scenario_menu.h"
#include "adv/message/waiting_indicator.h"
#include "app/process/process.h"
#include "app/window/window_services.h"
#include "device/input/di_application.h"
#include "device/sound/volume.h"
#include "platform/dinput/dik.h"

#include "adv/fake_sprite.h"
#include "adv/message_fixture.h"

#include <climits>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace orvane;
using orvane::test::message_window_test;

namespace {

constexpr POINT far_away{INT_MIN, INT_MIN};

enum class input_t { none, down, up, page_down, page_up, end, home, wheel_down, wheel_up, escape, enter };

class BacklogWindow : public message_window_test {
protected:
    void SetUp() override
    {
        message_window_test::SetUp();
        adv::install_backlog();
        ASSERT_EQ(DIApplication::Initialize(), DI_OK);
        device = DIApplication::current();
        device->wheelNotch = 120;
        device->wheelStep = 60;
        script = std::make_unique<CProcess>("Script");
        adv::scenario_state().clickWait = 1;
        adv::message_slots()[0].state = adv::window_shown;
        saved_voice_level = voice_level;
        voice_level = 10000;
    }
    void TearDown() override
    {
        voice_level = saved_voice_level;
        adv::backlog_voices() = {};
        backlog().Clear();
        adv::ClearFontCache(); // its fonts go with the device
        backlog().repeat = {};
        backlog().mouseLatch = 0;
        script.reset();
        adv::DestroyAllMenus();
        adv::menu_globals() = {};
        DIApplication::Release();
        app::reset_window_services();
        message_window_test::TearDown();
    }

    static adv::CBacklog& backlog() { return adv::GetBacklog(); }

    static void add_records(int count, std::vector<std::string> voices = {})
    {
        for (int i = 0; i < count; ++i)
            backlog().records.push_back({"", "", voices, {}, {"line " + std::to_string(i)}});
    }

    // One frame of backlog input: what was down becomes the previous state, then `given` is down.
    bool frame(input_t given, double dt = 1.0 / 60, POINT pointer = far_away)
    {
        device->prevKeys = device->keys;
        device->prevMouse = device->mouse;
        device->keys = {};
        device->mouse = {};
        int& wheel = adv::scenario_state().wheelBaseline;
        switch (given) {
        case input_t::none: break;
        case input_t::down: device->keys[DIK_DOWN] = 0x80; break;
        case input_t::up: device->keys[DIK_UP] = 0x80; break;
        case input_t::page_down: device->keys[DIK_NEXT] = 0x80; break;
        case input_t::page_up: device->keys[DIK_PRIOR] = 0x80; break;
        case input_t::end: device->keys[DIK_END] = 0x80; break;
        case input_t::home: device->keys[DIK_HOME] = 0x80; break;
        case input_t::wheel_down: wheel = -61; break;
        case input_t::wheel_up: wheel = 61; break;
        case input_t::escape: device->keys[DIK_ESCAPE] = 0x80; break;
        case input_t::enter: device->keys[DIK_RETURN] = 0x80; break;
        }
        bool handled = false;
        backlog().Update(pointer, dt, handled);
        return handled;
    }

    // A new history of `count` records, no window, the scene waiting with its window shown and
    // every key up.
    void fresh(int count)
    {
        backlog().Clear();
        adv::message_slots()[0].state = adv::window_shown;
        add_records(count);
        release_keys();
    }

    // Lets every key go, so the next press fires at once.
    void release_keys()
    {
        frame(input_t::none);
        sounds.sounds.clear();
    }

    static const adv::CBacklogWindow& window() { return *backlog().window; }

    DIApplication* device = nullptr;
    std::unique_ptr<CProcess> script;
    test::sound_recorder_t sounds;
    std::int32_t saved_voice_level = 0;
};

TEST_F(BacklogWindow, FewRecordsFillTheBottomRowsAndTheSelectionStartsAtTheNewestOrTheOldest)
{
    add_records(3);
    backlog().Open(false);
    EXPECT_EQ(window().rows, (std::array<int, 4>{-1, 0, 1, 2}));
    EXPECT_EQ(window().selected, 3);
    EXPECT_TRUE(backlog().IsRowValid(1));
    EXPECT_FALSE(backlog().IsRowValid(0));

    backlog().Close();
    backlog().Open(true);
    EXPECT_EQ(window().selected, 1) << "row 0 is empty, so the oldest record's row";

    backlog().Clear();
    add_records(10);
    backlog().Open(false);
    EXPECT_EQ(window().top, 6);
    EXPECT_EQ(window().rows, (std::array<int, 4>{6, 7, 8, 9}));
}

TEST_F(BacklogWindow, OneStepDownPastTheEndClosesTheBacklog)
{
    for (const input_t given : {input_t::down, input_t::wheel_down, input_t::page_down, input_t::end}) {
        fresh(10);
        backlog().Open(false);
        EXPECT_TRUE(frame(given)) << int(given);
        EXPECT_FALSE(backlog().IsOpen()) << int(given);
        EXPECT_TRUE(backlog().WindowExists()) << "fading out: " << int(given);
        EXPECT_EQ(sounds.sounds, std::vector<std::string>{"se002"}) << int(given);
        EXPECT_DOUBLE_EQ(adv::scenario_state().wheelGuard, 0.5);
    }
}

TEST_F(BacklogWindow, WheelUpOpensAtTheNewestRecordsAndHomeAtTheOldestWhileTheScenarioWaits)
{
    add_records(10);
    frame(input_t::wheel_up);
    ASSERT_TRUE(backlog().IsOpen());
    EXPECT_EQ(window().top, 6);
    EXPECT_EQ(window().selected, 3);
    EXPECT_EQ(sounds.sounds, std::vector<std::string>{"se001"});

    fresh(10);
    frame(input_t::home);
    ASSERT_TRUE(backlog().IsOpen());
    EXPECT_EQ(window().top, 0);
    EXPECT_EQ(window().selected, 0);

    // Not while the page is still being shown, nor while input is locked.
    fresh(10);
    adv::scenario_state().clickWait = 0;
    frame(input_t::wheel_up);
    EXPECT_FALSE(backlog().WindowExists());
    adv::scenario_state().clickWait = 1;
    adv::scenario_state().inputLocked = 1;
    frame(input_t::wheel_up);
    EXPECT_FALSE(backlog().WindowExists());
}

TEST_F(BacklogWindow, KeysMoveTheSelectionWithAClickWhileTheWheelAndPagesMoveTheViewSilently)
{
    struct case_t {
        input_t given;
        int top;
        int selected;
        std::vector<std::string> sounds;
    };
    const case_t cases[] = {
        {input_t::up, 6, 1, {"se004"}},
        {input_t::wheel_up, 5, 2, {}},
        {input_t::page_up, 3, 2, {}},
        {input_t::down, 6, 3, {"se004"}},
        {input_t::wheel_down, 6, 3, {"se004"}}, // at the end the wheel moves the selection
        {input_t::page_down, 6, 3, {}}, // the selection moves, then the end stops it without closing
        {input_t::home, 0, 0, {"se004"}},
    };
    for (const case_t& c : cases) {
        fresh(10);
        backlog().Open(false);
        backlog().window->selected = 2;
        frame(c.given);
        ASSERT_TRUE(backlog().IsOpen()) << int(c.given);
        EXPECT_EQ(window().top, c.top) << int(c.given);
        EXPECT_EQ(window().selected, c.selected) << int(c.given);
        EXPECT_EQ(sounds.sounds, c.sounds) << int(c.given);
    }
}

TEST_F(BacklogWindow, AHeldKeyRepeatsAfterTheFirstDelayThenAtTheInterval)
{
    device->repeatDelay = 0.5;
    device->repeatInterval = 0.1;
    add_records(10);
    backlog().Open(true);
    release_keys();
    frame(input_t::down, 0.0);
    EXPECT_EQ(window().selected, 1);
    frame(input_t::down, 0.4);
    EXPECT_EQ(window().selected, 1);
    frame(input_t::down, 0.1);
    EXPECT_EQ(window().selected, 2);
    frame(input_t::down, 0.1);
    EXPECT_EQ(window().selected, 3);
}

TEST_F(BacklogWindow, EscapeClosesAndTheWindowsMenusAndMarkComeBackAfterTheFade)
{
    settings.adv_effect_enable = 1;
    adv::menu_globals().layoutRead = true;
    adv::CMenu* menu = (new adv::CMenu)->Create(100, 30, [](adv::CMenu*, int, std::intptr_t, std::uintptr_t) { return 0; }, 0, 0);
    menu->AddItem(adv::CMenuItem{});
    menu->Activate();
    adv::ShowWaitingSprite(true);
    add_records(2);
    backlog().Open(false);
    EXPECT_EQ(adv::message_slots()[0].state, adv::window_hidden);
    EXPECT_TRUE(menu->flags & adv::MENU_HIDDEN);
    EXPECT_EQ(adv::menu_globals().active, nullptr);
    EXPECT_FALSE(adv::waiting_indicator().showBits & 2);
    EXPECT_DOUBLE_EQ(adv::scenario_state().inputCooldown, adv::backlog_fade_seconds);
    release_keys();
    EXPECT_TRUE(frame(input_t::escape));
    EXPECT_FALSE(backlog().IsOpen());
    EXPECT_EQ(adv::message_slots()[0].state, adv::window_shown);
    EXPECT_FALSE(menu->flags & adv::MENU_HIDDEN);
    EXPECT_EQ(adv::menu_globals().active, menu);
    EXPECT_TRUE(adv::waiting_indicator().showBits & 2);

    // The column count stays at 28 while the window fades out, and the draw ends it.
    EXPECT_TRUE(adv::ask_hook(adv::message_hooks().backlog_exists));
    frame(input_t::none, 0.1);
    backlog().Draw();
    EXPECT_TRUE(backlog().WindowExists());
    frame(input_t::none, 0.1);
    backlog().Draw();
    EXPECT_FALSE(backlog().WindowExists());
}

TEST_F(BacklogWindow, NothingIsRecordedWhileOpenAndTheSceneBehindStandsStill)
{
    add_records(1);
    backlog().Open(false);
    backlog().pending.lines = {"text"};
    backlog().AddVoice("v001");
    EXPECT_TRUE(backlog().pending.voices.empty());
    backlog().Commit();
    backlog().AddMessage("whole", "name", nullptr, nullptr);
    EXPECT_EQ(backlog().records.size(), 1u);

    double dt = 0.5;
    bool handled = false;
    backlog().Update(far_away, dt, handled);
    EXPECT_EQ(dt, std::numeric_limits<double>::min());
}

TEST_F(BacklogWindow, AReplayPlaysTheSelectedRecordsVoicesAndAMutedRowShowsNoMark)
{
    std::vector<std::string> replayed;
    bool stop_flag = false;
    adv::backlog_voices() = {
        [](const char* name) { return std::string(name).starts_with("mute") ? 0 : 100; },
        [&replayed](const char* name) {
            replayed.emplace_back(name);
            return true;
        },
        [&stop_flag] { stop_flag = true; },
    };
    backlog().records.push_back({"", "", {"mute_1", "mute_2"}, {}, {"muted"}});
    backlog().records.push_back({"", "", {"a_1", "", "a_2"}, {}, {"voiced"}});
    backlog().Open(false);
    EXPECT_FALSE(backlog().RowHasVoice(2));
    EXPECT_TRUE(backlog().RowHasVoice(3));

    release_keys();
    EXPECT_TRUE(frame(input_t::enter));
    EXPECT_EQ(replayed, (std::vector<std::string>{"a_1", "a_2"}));
    EXPECT_TRUE(stop_flag);

    // A click on a row selects it (with a step sound) and replays it.
    replayed.clear();
    const core::view_rect_t& view = core::view_rect();
    const POINT on_row_2{view.left + 100, view.top + 2 * (view.bottom - view.top) / 4 + 10};
    device->mouse.rgbButtons[0] = 0;
    frame(input_t::none, 1.0 / 60, on_row_2);
    device->prevMouse = device->mouse;
    device->mouse.rgbButtons[0] = 0x80;
    bool handled = false;
    double dt = 1.0 / 60;
    backlog().Update(on_row_2, dt, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(window().selected, 2);
    EXPECT_EQ(replayed, (std::vector<std::string>{"mute_1", "mute_2"})) << "the voices decide that muted ones stay silent";

    // Without the voice channel nothing is replayed, and no mark is shown.
    replayed.clear();
    voice_level = 0;
    release_keys();
    EXPECT_TRUE(frame(input_t::enter));
    EXPECT_TRUE(replayed.empty());
    EXPECT_FALSE(backlog().RowHasVoice(3));
}

TEST_F(BacklogWindow, TheDumpListsTheRowsShownBeforeTheNewestRecord)
{
    add_records(5);
    backlog().Open(true);
    const std::size_t from = log_text().size();
    backlog().Dump();
    const std::string dumped = log_text().substr(from);
    for (const char* expected : {"<back 0>", " msg   : line 0", "<back 3>", " msg   : line 3", "<new>", " msg   : line 4"})
        EXPECT_NE(dumped.find(expected), std::string::npos) << expected << " in\n" << dumped;
    EXPECT_EQ(dumped.find("<back 4>"), std::string::npos);
}

TEST_F(BacklogWindow, TheMainWindowTogglesTheBacklogOnlyWithRecordsAndOutsideModalMenus)
{
    const app::window_services_t& services = app::window_services();
    EXPECT_FALSE(services.can_open_backlog());
    add_records(1);
    EXPECT_TRUE(services.can_open_backlog());
    app::window_services().modal_menu_open = [] { return true; };
    services.open_backlog();
    EXPECT_FALSE(backlog().IsOpen());
    app::window_services().modal_menu_open = nullptr;
    services.open_backlog();
    EXPECT_TRUE(backlog().IsOpen());
    EXPECT_EQ(sounds.sounds, std::vector<std::string>{"se001"});
    // The same command closes the open view.
    services.open_backlog();
    EXPECT_FALSE(backlog().IsOpen());
    EXPECT_EQ(sounds.sounds, (std::vector<std::string>{"se001", "se002"}));
}

} // namespace
