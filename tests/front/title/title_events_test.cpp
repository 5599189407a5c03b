// The title's callback events in their order with their vetoes, the visual effects between the
// layers, and the variant menu: its rows from an entry's names and marks, choosing, cancelling
// and refusing, and the scripts it runs.
#include "adv/fake_sprite.h"
#include "adv/menu/menu_fixture.h"
#include "script/script_fixture.h"
#include "front/title/title_item_maker.h"

#include "adv/layers/scenario_layers.h"
#include "core/layer3d_ports.h"
#include "front/title/title_flags.h"
#include "front/title/title_me_menu.h"
#include "front/title/title_process.h"
#include "front/title/title_state.h"
#include "platform/dinput/input_devices.h"
#include "platform/win/messages.h"
#include "platform/win/window.h"
#include "script/script_files.h"
#include "script/script_variables.h"
#include "script/title_callback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

using events_t = std::vector<std::string>;

// Every event as "event" or "event:index"; the effects' calls as "fx update" and "fx draw".
events_t& heard_events()
{
    static events_t heard;
    return heard;
}

// The event that answers 0 (-1: none vetoes), and for event 8 only at this index.
struct veto_t {
    int event = -1;
    int index = -1;
};
veto_t& veto()
{
    static veto_t given;
    return given;
}

int event_recorder(int event, int index, double, void*)
{
    heard_events().push_back(index < 0 ? std::to_string(event) : std::to_string(event) + ":" + std::to_string(index));
    const bool vetoed = event == veto().event && (veto().index < 0 || veto().index == index);
    return vetoed ? 0 : 1;
}

class recording_effects_t : public core::effect_port_t {
public:
    recording_effects_t() { core::install_effect_port(this); }
    ~recording_effects_t() override { core::install_effect_port(nullptr); }
    void update_effects(double) override { heard_events().push_back("fx update"); }
    void draw_effect_layer(int group, int mask) override
    {
        heard_events().push_back("fx draw");
        drawn.emplace_back(group, mask);
    }
    // The groups drawn with their draw masks.
    std::vector<std::pair<int, int>> drawn;
};

// The sounds played and the messages posted to the main window.
class shell_recorder_t : public sound_recorder_t {
public:
    void post_main_window_message(std::uint32_t message, std::uintptr_t, std::intptr_t lparam) override
    {
        posted.emplace_back(message, lparam);
    }
    std::vector<std::pair<std::uint32_t, std::intptr_t>> posted;
};

// A title of three items on layers 0, 9 and 2 over the null device.
class TitleEvents : public menu_test {
protected:
    void SetUp() override
    {
        menu_test::SetUp();
        platform::win::use_headless_video();
        window = platform::win::early_window();
        heard_events().clear();
        veto() = {};
        front::InitTitleData();
        state().items.push_back(title_item(0, 5, -1, 0));
        state().items.push_back(title_item(200, -1, -1, 9));
        state().items.push_back(title_item(400, -1, -1, 2));
        front::exec_title();
        front::title_process()->input.locked = false;
        script::title_callback() = {event_recorder, nullptr};
    }
    void TearDown() override
    {
        front::release_title_process();
        // The title's captures are scenario layers: they go before the device's planes do.
        adv::RemoveLayers(nullptr);
        front::me_menu_state() = {};
        front::title_flags() = {};
        script::title_callback() = {};
        menu_test::TearDown();
    }

    static front::title_state_t& state() { return *front::title_state(); }

    // The events one drawing of the title gives with that veto.
    static events_t drawn_with(veto_t given)
    {
        heard_events().clear();
        veto() = given;
        front::title_process()->Draw();
        return heard_events();
    }

    HWND window = nullptr;
    recording_effects_t effects;
    shell_recorder_t sounds;
};

TEST_F(TitleEvents, AFrameTellsItsStartAndEndAndTheEndCanBeVetoed)
{
    const events_t drawn = {"7", "8:0", "8:2", "fx draw", "8:1", "14"};
    const auto with_drawing = [&](events_t before, events_t after) {
        before.insert(before.end(), drawn.begin(), drawn.end());
        before.insert(before.end(), after.begin(), after.end());
        return before;
    };
    const struct {
        const char* name;
        bool end_requested;
        veto_t veto;
        events_t expected;
        bool title_lives;
    } cases[] = {
        {"a frame", false, {}, {"1", "fx update", "2"}, true},
        {"a skipped frame", false, {1}, {"1"}, true},
        {"an end cancelled", true, {3}, {"1", "fx update", "2", "3"}, true},
        // The end draws the title for its capture, then the callback hears its last two events.
        {"an end", true, {}, with_drawing({"1", "fx update", "2", "3"}, {"4", "0"}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (front::title_process() == nullptr) {
            front::exec_title();
            script::title_callback() = {event_recorder, nullptr};
        }
        heard_events().clear();
        veto() = c.veto;
        state().hover_time = 0;
        state().end_requested = c.end_requested;
        front::title_process()->Update(0.5);
        EXPECT_EQ(heard_events(), c.expected);
        ASSERT_EQ(front::title_process() != nullptr, c.title_lives);
        if (!c.title_lives) {
            EXPECT_EQ(script::title_callback().function, nullptr); // freed with the title
            continue;
        }
        EXPECT_FALSE(state().end_requested);
        EXPECT_EQ(state().hover_time, c.veto.event == 1 ? 0 : 0.5);
    }
}

TEST_F(TitleEvents, DrawingAsksBeforeTheWholeAndBeforeEachItem)
{
    const struct {
        const char* name;
        veto_t veto;
        events_t expected;
    } cases[] = {
        {"all drawn", {}, {"7", "8:0", "8:2", "fx draw", "8:1", "14"}},
        {"nothing drawn", {7}, {"7"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drawn_with(c.veto), c.expected) << c.name;
    // After layer 8: the effects' group 5, every draw mask.
    EXPECT_EQ(effects.drawn, (std::vector<std::pair<int, int>>{{5, -1}}));
}

TEST_F(TitleEvents, TheHoveredAndClickedItemsAreAskedAfterTheLayersAndEachCanBeSkipped)
{
    // Item 1 (layer 9) hovered and item 2 (layer 2) clicked, each with its picture for that
    // state: both leave their layers and come last.
    state().items[1]->textures[front::item_hovered] = new D3DTexture;
    state().items[2]->textures[front::item_pressed] = new D3DTexture;
    state().hovered = 1;
    state().clicked = 2;
    const struct {
        const char* name;
        veto_t veto;
        events_t expected;
    } cases[] = {
        {"both drawn", {}, {"7", "8:0", "fx draw", "10:1", "11:1", "12:2", "13:2", "14"}},
        {"the hovered skipped", {10}, {"7", "8:0", "fx draw", "10:1", "12:2", "13:2", "14"}},
        {"the clicked skipped", {12}, {"7", "8:0", "fx draw", "10:1", "11:1", "12:2", "14"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(drawn_with(c.veto), c.expected) << c.name;
}

TEST_F(TitleEvents, AChosenItemCanBeDroppedAndMessagesSwallowed)
{
    state().chosen = 0;
    veto() = {5};
    front::title_process()->Update(0);
    EXPECT_EQ(heard_events(), (events_t{"1", "fx update", "2", "5:0"}));
    EXPECT_EQ(state().chosen, -1);
    EXPECT_EQ(state().last_chosen, -1);

    heard_events().clear();
    veto() = {15};
    platform::dinput::set_pointer_position(50, 120);
    EXPECT_EQ(front::title_process()->OnMessage(window, WM_MOUSEMOVE, 0, 0), 0);
    EXPECT_EQ(heard_events(), (events_t{"15:" + std::to_string(WM_MOUSEMOVE)}));
    EXPECT_EQ(state().hovered, -1);
}

TEST_F(TitleEvents, AWokenTitleHoversWhatLiesUnderAStillPointer)
{
    ASSERT_EQ(sounds.posted.size(), 1u); // the start set the pointer again too
    sounds.posted.clear();
    front::title_process()->update_enabled = front::title_process()->draw_enabled = 0;
    platform::dinput::set_pointer_position(50, 120);
    front::wake_title_process();
    EXPECT_EQ(front::title_process()->update_enabled, 1);
    EXPECT_EQ(front::title_process()->draw_enabled, 1);
    ASSERT_EQ(sounds.posted.size(), 1u);
    EXPECT_EQ(sounds.posted[0], (std::pair<std::uint32_t, std::intptr_t>{WM_MOUSEMOVE, MAKELPARAM(50, 120)}));
    front::title_process()->OnMessage(window, sounds.posted[0].first, 0, sounds.posted[0].second);
    EXPECT_EQ(state().hovered, 0);
}

// Entry 0 lists four names; the first and the third have been seen.
class TitleMeMenu : public TitleEvents {
protected:
    void SetUp() override
    {
        TitleEvents::SetUp();
        script::title_callback() = {};
        front::title_flags().names = {"a+b+c+d", "single"};
        front::title_flags().bits = {0b0101, 1};
    }

    static adv::CMenu* menu() { return front::me_menu_state().menu; }
    static std::vector<std::string> rows()
    {
        std::vector<std::string> texts;
        for (const auto& row : menu()->items)
            texts.push_back(row->text + ((row->flags & adv::ROW_UNSELECTABLE) ? " (unseen)" : ""));
        return texts;
    }
};

TEST_F(TitleMeMenu, RowsAreTheLabelledNamesWithTheUnseenGreyedOut)
{
    front::open_me_menu(0, {"A", "", "C", "D", "E"}); // "E" has no name
    ASSERT_TRUE(front::me_menu_live());
    EXPECT_EQ(rows(), (std::vector<std::string>{"A", "C", "D (unseen)"}));
    EXPECT_EQ(menu()->items[2]->value, 3u);
    EXPECT_TRUE(menu()->flags & adv::MENU_MODAL);
    EXPECT_EQ(adv::menu_globals().active, menu());
    front::close_me_menu();

    const struct {
        const char* name;
        int item;
        std::array<const char*, 8> labels;
    } none[] = {
        {"one name", 1, {"A", "B"}},
        {"an entry beyond the list", 5, {"A", "B"}},
        {"no labels", 0, {nullptr, ""}},
    };
    for (const auto& c : none) {
        SCOPED_TRACE(c.name);
        front::open_me_menu(0, {"A", "B", "C", "D"});
        ASSERT_TRUE(front::me_menu_live());
        front::open_me_menu(c.item, c.labels); // closes the one open
        EXPECT_FALSE(front::me_menu_live());
        EXPECT_EQ(front::me_menu_state().item, c.item); // remembered for `_MeCall` all the same
    }
}

TEST_F(TitleMeMenu, ChoosingCancellingAndRefusing)
{
    front::open_me_menu(0, {"A", "B", "C", "D"});
    menu()->cursor = 2;
    frame(); // the menu's own input lock lets go
    frame({DIK_RETURN});
    EXPECT_FALSE(front::me_menu_live());
    EXPECT_EQ(front::take_me_menu_choice(), 2);
    EXPECT_EQ(front::take_me_menu_choice(), -1);
    EXPECT_TRUE(state().left_down); // the choosing press does not click the item beneath
    EXPECT_EQ(sounds.sounds, (std::vector<std::string>{"se001"}));

    sounds.sounds.clear();
    front::open_me_menu(0, {"A", "B", "C", "D"});
    frame();
    frame({DIK_ESCAPE});
    EXPECT_FALSE(front::me_menu_live());
    EXPECT_EQ(front::take_me_menu_choice(), -1);
    EXPECT_TRUE(state().right_down);
    EXPECT_EQ(sounds.sounds, (std::vector<std::string>{"se002"}));

    // An unseen name's row, or a click beside the rows, is refused and the menu stays.
    sounds.sounds.clear();
    front::open_me_menu(0, {"A", "B", "C", "D"});
    menu()->Notify(adv::MENU_DECIDE, 1);
    menu()->Notify(adv::MENU_DECIDE, -1);
    EXPECT_TRUE(front::me_menu_live());
    EXPECT_EQ(front::take_me_menu_choice(), -1);
    EXPECT_EQ(sounds.sounds, (std::vector<std::string>{"se003", "se003"}));

    // While the menu lives the title leaves the window's messages alone.
    platform::dinput::set_pointer_position(50, 120);
    EXPECT_EQ(front::title_process()->OnMessage(window, WM_MOUSEMOVE, 0, 0), 1);
    EXPECT_EQ(state().hovered, -1);
    front::me_menu_state().chosen = 2; // chosen in the title's last frame
    front::release_title_process();     // closes the menu with the title and forgets the choice
    EXPECT_FALSE(front::me_menu_live());
    EXPECT_EQ(front::take_me_menu_choice(), -1);
    EXPECT_EQ(front::me_menu_state().item, -1);
}

// The scripts a variant choice runs: "_mecall" of "title", then the variant's own script.
class TitleMeScripts : public ScriptFixture {
protected:
    void SetUp() override
    {
        ScriptFixture::SetUp();
        platform::win::use_headless_video();
        platform::win::early_window();
        write_script("title", "function _title_jump_(label) entered = 'title:' .. label end\n");
        write_script("b", "function _b_jump_(label) entered = 'b:' .. label end\n");
        front::title_flags().names = {"a+b"};
        front::title_flags().bits = {3};
        front::InitTitleData();
        front::exec_title();
        front::title_process()->input.locked = false;
    }
    void TearDown() override
    {
        front::release_title_process();
        // The title's captures are scenario layers: they go before the device's planes do.
        adv::RemoveLayers(nullptr);
        front::me_menu_state() = {};
        front::title_flags() = {};
        ScriptFixture::TearDown();
    }

    // Each event as "event:index time entered", with what the scripts had entered by then.
    static int record_entered(int event, int index, double time, void* user)
    {
        heard_events().push_back(std::to_string(event) + ":" + std::to_string(index) + " " + std::to_string(time) + " " +
                                 static_cast<TitleMeScripts*>(user)->entered());
        return 1;
    }

    std::string entered()
    {
        lua_getglobal(L, "entered");
        std::string value = lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
        lua_pop(L, 1);
        return value;
    }
};

TEST_F(TitleMeScripts, AChosenItemRunsItsLabelBetweenItsTwoEvents)
{
    front::title_state()->items.push_back(title_item(0, 5));
    front::title_state()->chosen = 0;
    heard_events().clear();
    script::title_callback() = {record_entered, this};
    front::title_process()->Update(0.25);
    EXPECT_EQ(entered(), "title:chosen");
    EXPECT_EQ(front::title_state()->last_chosen, 0);
    EXPECT_EQ(front::title_state()->chosen, -1);
    const events_t& heard = heard_events();
    const auto chosen = std::find(heard.begin(), heard.end(), "5:0 0.250000 ");
    const auto started = std::find(heard.begin(), heard.end(), "6:0 0.250000 title:chosen");
    EXPECT_TRUE(chosen != heard.end() && started != heard.end() && chosen < started);
    script::title_callback() = {};
}

TEST_F(TitleMeScripts, AChosenVariantRunsMecallAndMeCallItsScript)
{
    front::me_menu_state().item = 0;
    front::me_menu_state().chosen = 1; // as the menu leaves it
    front::title_process()->Update(0);
    EXPECT_EQ(script::GetScriptVar("Result"), 1);
    EXPECT_EQ(entered(), "title:_mecall");
    EXPECT_EQ(front::me_menu_state().chosen, -1);

    front::call_me_variant(1, "show");
    EXPECT_EQ(entered(), "b:show");
    // No such name: nothing is called.
    for (const int variant : {2, -1}) {
        run("entered = ''");
        front::call_me_variant(variant, "show");
        EXPECT_EQ(entered(), "") << variant;
    }
}

} // namespace
} // namespace orvane::test
