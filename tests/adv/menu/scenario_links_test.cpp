#include "adv/menu/scenario_links.h"

#include "adv/layers/scenario_layers.h"
#include "adv/message/scenario_message_port.h"
#include "app/cursor/mouse_cursor.h"
#include "device/input/di_application.h"
#include "platform/dinput/input_devices.h"
#include "script/message_port.h"
#include "script/script_variables.h"

#include "adv/fake_sprite.h"
#include "adv/message_fixture.h"

#include <string>
#include <utility>
#include <vector>

using namespace orvane;
using orvane::test::message_window_test;

namespace {

// The shell's sounds and the messages posted to the main window.
class link_shell_t : public test::sound_recorder_t {
public:
    void post_main_window_message(std::uint32_t message, std::uintptr_t wparam, std::intptr_t lparam) override
    {
        posted.push_back({message, wparam, lparam});
    }
    bool main_window_active() const override { return active; }

    struct posted_t {
        std::uint32_t message;
        std::uintptr_t wparam;
        std::intptr_t lparam;
    };
    std::vector<posted_t> posted;
    bool active = true;

    std::vector<std::uintptr_t> keys() const
    {
        std::vector<std::uintptr_t> out;
        for (const posted_t& p : posted)
            if (p.message == WM_KEYDOWN)
                out.push_back(p.wparam);
        return out;
    }
};

using strings = std::vector<std::string>;

class Links : public message_window_test {
protected:
    void SetUp() override
    {
        message_window_test::SetUp();
        adv::install_message_port();
        script::script_variables.clear();
        data = sprites.add("icon");
        data->labels = {"N", "H", "S", "IN", "OUT"};
        // Every motion draws a 100 × 100 box centred on the sprite.
        for (const char* word : {"N", "H", "S", "IN", "OUT"})
            data->bounds[word] = RECT{-50, -50, 50, 50};
        platform::dinput::move_pointer(0, 0);
    }
    void TearDown() override
    {
        adv::RemoveLayers(nullptr);
        script::script_variables.clear();
        script::ports::message.uninstall();
        app::mouse_cursor() = {};
        message_window_test::TearDown();
    }

    static script::message_port& messages() { return script::ports::message.get(); }

    // A sprite layer at a place, registered as a link of the group.
    adv::CSprite* link_sprite(const char* name, int group, float x, float y, bool with_labels = true)
    {
        adv::CSprite* sprite = adv::CreateSpriteLayer(name, "icon");
        sprite->sprite().x = x;
        sprite->sprite().y = y;
        if (with_labels)
            messages().setlink(name, group, "N", "H", "S", "IN", "OUT");
        else
            messages().setlink(name, group, "N", "", "", "", "");
        sprite->sprite().draw();
        return sprite;
    }
    static void pictures_colour_layer(const char* name)
    {
        ASSERT_EQ(adv::CreateColorLayer(name, 0xFFFFFFFF, 1, 100, 100), S_OK);
    }
    static test::fake_sprite_t& shown(const char* name)
    {
        return static_cast<test::fake_sprite_t&>(adv::FindLayerSprite(name)->sprite());
    }
    static int message(UINT message, WPARAM wparam = 0, LPARAM lparam = 0)
    {
        return adv::LinkWindowMessage(message, wparam, lparam);
    }
    static void move_mouse(int x, int y) { message(WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
    strings plays_since(std::size_t from) const { return strings(data->plays.begin() + long(from), data->plays.end()); }

    test::fake_sprite_port_t sprites;
    std::shared_ptr<test::fake_sprite_data_t> data;
    link_shell_t shell;
};

TEST_F(Links, OnlyASpriteLayerBecomesALinkAndStartsItsNormalMotion)
{
    link_sprite("Map", 1, 100, 100);
    messages().setlink("Nothing", 2, "N", "", "", "", "");
    ASSERT_EQ(adv::link_state().links.size(), 1u);
    const adv::link_entry_t& link = adv::link_state().links[0];
    EXPECT_EQ(link.labels.size(), 5u);
    EXPECT_EQ(data->plays, strings{"N/25"});
    EXPECT_TRUE(messages().haslink("MAP"));
    EXPECT_TRUE(messages().haslink(""));
    EXPECT_FALSE(messages().haslink("Nothing"));

    // The labels end at the first empty one; a link without labels rests on an empty one.
    adv::CreateSpriteLayer("Gate", "icon");
    messages().setlink("Gate", 3, "N", "", "S", "", "");
    EXPECT_EQ(adv::link_state().links[1].labels.size(), 1u);
    adv::CreateSpriteLayer("Door", "icon");
    messages().setlink("Door", 4, "", "H", "", "", "");
    EXPECT_EQ(adv::link_state().links[2].labels, (std::map<int, std::string>{{0, ""}}));

    messages().clearlink();
    EXPECT_FALSE(messages().haslink(""));
}

TEST_F(Links, StartingHoldsTheScriptAndPlacesThePointerOnTheNamedSprite)
{
    link_sprite("A", 1, 300, 200);
    messages().startlink(true, "A", "B");
    const adv::link_state_t& links = adv::link_state();
    EXPECT_EQ(links.linksActive, 1);
    EXPECT_TRUE(links.linkCancelable);
    EXPECT_EQ(links.cancelDefault, "B");
    EXPECT_EQ(links.hoveredLink, -1);
    EXPECT_EQ(adv::scenario_state().linkHoldCount, 1);
    EXPECT_EQ(platform::dinput::pointer_position().x, 300);
    EXPECT_EQ(platform::dinput::pointer_position().y, 200);

    // A layer with a move in its queue: the pointer goes where the move ends.
    pictures_colour_layer("Pin");
    std::vector<adv::layer_command_t> list{adv::MakeLayerCommand(adv::command_move_to, adv::command_value_t::of_float(640), 1)};
    list[0].value2 = adv::command_value_t::of_float(360);
    adv::SetLayerCommands(adv::FindLayerPlane("Pin")->queue, list, 0);
    messages().startlink(false, "Pin", "");
    EXPECT_EQ(platform::dinput::pointer_position().x, 640);
    EXPECT_EQ(platform::dinput::pointer_position().y, 360);

    // Without CursorAutoMove the pointer stays.
    settings.cursor_auto_move = 0;
    messages().startlink(false, "A", "");
    EXPECT_EQ(platform::dinput::pointer_position().x, 640);
}

TEST_F(Links, LinksOfOneGroupEnterTogetherAndMovingBetweenThemDoesNotReplayTheEnterMotion)
{
    link_sprite("A", 1, 100, 100);
    link_sprite("B", 1, 400, 100);
    link_sprite("C", 2, 700, 100);
    messages().startlink(false, "", "");
    std::size_t seen = data->plays.size();

    move_mouse(110, 90);
    EXPECT_EQ(adv::link_state().hoveredLink, 0);
    EXPECT_EQ(plays_since(seen), (strings{"IN/9", "IN/9"}));
    // The enter motion ends in the hovered loop.
    seen = data->plays.size();
    shown("A").end_motion();
    EXPECT_EQ(plays_since(seen), strings{"H/25"});

    seen = data->plays.size();
    move_mouse(390, 120);
    EXPECT_EQ(adv::link_state().hoveredLink, 1);
    EXPECT_EQ(plays_since(seen), strings{});

    move_mouse(700, 100);
    EXPECT_EQ(plays_since(seen), (strings{"OUT/9", "OUT/9", "IN/9"}));

    // Off every link: the group leaves.
    seen = data->plays.size();
    move_mouse(700, 600);
    EXPECT_EQ(adv::link_state().hoveredLink, -1);
    EXPECT_EQ(plays_since(seen), strings{"OUT/9"});
    // Without enter and leave motions the resting ones loop at once.
    adv::RemoveLayers(nullptr);
    adv::ClearLinks();
    link_sprite("D", 5, 100, 100, false);
    messages().startlink(false, "", "");
    seen = data->plays.size();
    move_mouse(100, 100);
    move_mouse(600, 600);
    EXPECT_EQ(plays_since(seen), (strings{"N/25"}));
}

TEST_F(Links, OverlappingSpritesGoToTheNearestCentreAndAnInactiveWindowHitsNothing)
{
    link_sprite("A", 1, 100, 100);
    link_sprite("B", 2, 160, 100);
    messages().startlink(false, "", "");
    EXPECT_EQ(adv::HitTestLinks({125, 100}), 0);
    EXPECT_EQ(adv::HitTestLinks({135, 100}), 1);
    EXPECT_EQ(adv::HitTestLinks({500, 100}), -1);
    shell.active = false;
    move_mouse(100, 100);
    EXPECT_EQ(adv::link_state().hoveredLink, -1);
}

TEST_F(Links, AClickPlaysTheGroupsSelectedMotionAndTheScriptWaitsForItsEnd)
{
    link_sprite("A", 1, 100, 100);
    link_sprite("B", 1, 400, 100);
    link_sprite("C", 2, 700, 100);
    messages().startlink(false, "", "");
    move_mouse(400, 100);
    const std::size_t seen = data->plays.size();
    EXPECT_EQ(message(WM_LBUTTONDOWN), 0);

    EXPECT_EQ(plays_since(seen), (strings{"S/9", "S/9"}));
    EXPECT_EQ(script::GetScriptVar("Code"), 1);
    EXPECT_EQ(adv::scenario_progress().choiceHistory, (std::vector<adv::choice_answer_t>{{1, 1}}));
    EXPECT_EQ(shell.sounds, strings{"se001"});
    EXPECT_FALSE(messages().haslink(""));
    EXPECT_EQ(adv::link_state().linksActive, 0);
    // Two selected motions hold the script until both end, each counted once.
    EXPECT_EQ(adv::scenario_state().linkHoldCount, 2);
    shown("A").end_motion();
    shown("A").end_motion();
    EXPECT_EQ(adv::scenario_state().linkHoldCount, 1);
    shown("B").end_motion();
    EXPECT_EQ(adv::scenario_state().linkHoldCount, 0);
    EXPECT_FALSE(shown("C").on_motion_end);
}

TEST_F(Links, NoClickCountsWithoutAHoveredLinkOrWhileInputIsLocked)
{
    link_sprite("A", 1, 100, 100);
    messages().startlink(false, "", "");
    message(WM_KEYDOWN, VK_RETURN);
    EXPECT_TRUE(messages().haslink(""));
    move_mouse(100, 100);
    adv::scenario_state().inputLocked = 1;
    message(WM_LBUTTONDOWN);
    EXPECT_TRUE(messages().haslink(""));
    adv::scenario_state().inputLocked = 0;
    message(WM_KEYDOWN, VK_RETURN);
    EXPECT_FALSE(messages().haslink(""));
}

TEST_F(Links, ACancelTakesTheDefaultLinkOrAnswersMinusOne)
{
    struct case_t {
        const char* defaultName;
        bool cancelable;
        int code;
        strings sounds;
        strings selected;
        int hold; // while the selected motion plays
        std::vector<adv::choice_answer_t> history;
    };
    const case_t cases[] = {
        {"b", true, 2, {"se001"}, {"S/9"}, 1, {{1, 2}}},
        {"", true, -1, {"se002"}, {}, 0, {{-1, -1}}},
        {"Missing", true, -1, {"se002"}, {}, 0, {{-1, -1}}},
        {"B", false, 99, {}, {}, 1, {}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.defaultName);
        reset_scenario();
        adv::RemoveLayers(nullptr);
        shell.sounds.clear();
        script::SetScriptVar("Code", 99);
        link_sprite("A", 1, 100, 100);
        link_sprite("B", 2, 400, 100);
        messages().startlink(c.cancelable, "", c.defaultName);
        const std::size_t seen = data->plays.size();
        message(WM_RBUTTONDOWN);
        EXPECT_EQ(script::GetScriptVar("Code"), c.code);
        EXPECT_EQ(shell.sounds, c.sounds);
        EXPECT_EQ(plays_since(seen), c.selected);
        EXPECT_EQ(adv::scenario_state().linkHoldCount, c.hold);
        EXPECT_EQ(messages().haslink(""), !c.cancelable);
        EXPECT_EQ(adv::scenario_progress().choiceHistory, c.history);
    }
}

TEST_F(Links, TheWheelPostsOneKeyPerNotchAndKeepsTheRest)
{
    struct case_t {
        std::vector<int> deltas;
        std::vector<std::uintptr_t> keys;
        int rest;
    };
    const case_t cases[] = {
        {{60}, {}, 60},
        {{60, 60}, {VK_UP}, 0},
        {{119}, {}, 119},
        {{120}, {VK_UP}, 0},
        {{150}, {VK_UP}, 30},
        {{240}, {VK_UP}, 0},
        {{-119}, {}, -119},
        {{-120}, {VK_DOWN}, 0},
        {{-100, -50}, {VK_DOWN}, -30},
        {{-360}, {VK_DOWN}, 0},
        {{100, -150}, {}, -50},
    };
    for (const case_t& c : cases) {
        shell.posted.clear();
        adv::link_state().wheelAccumulator = 0;
        for (int delta : c.deltas)
            EXPECT_EQ(message(WM_MOUSEWHEEL, MAKEWPARAM(0, delta)), 0);
        EXPECT_EQ(shell.keys(), c.keys) << c.deltas[0];
        EXPECT_EQ(adv::link_state().wheelAccumulator, c.rest) << c.deltas[0];
    }
}

TEST_F(Links, ArrowKeysLeadToTheBestAlignedLinkOrTheNearestOne)
{
    link_sprite("Left", 1, 100, 360);
    link_sprite("Up", 2, 640, 100);
    link_sprite("Far", 3, 1200, 360);
    link_sprite("Near", 4, 800, 560);
    messages().startlink(false, "", "");
    settings.cursor_auto_move = 0;
    app::mouse_cursor().auto_move = false;

    struct case_t {
        WPARAM key;
        int pointerX, pointerY;
        int expected;
    };
    // From the centre: right has "Far" straight ahead and "Near" closer but off the axis.
    const case_t cases[] = {
        {VK_RIGHT, 640, 360, 2}, {VK_LEFT, 640, 360, 0}, {VK_UP, 640, 360, 1}, {VK_DOWN, 640, 360, 3},
        // Nothing lies right of the rightmost point and nothing is hovered: the nearest link.
        {VK_RIGHT, 1260, 560, 2}, {VK_UP, 800, 50, 1},
    };
    for (const case_t& c : cases) {
        platform::dinput::move_pointer(c.pointerX, c.pointerY);
        EXPECT_EQ(adv::NavigateLinks(c.key), c.expected) << c.key << " from " << c.pointerX;
    }
    // The key moves the pointer onto the link; the next mouse move hovers it.
    platform::dinput::move_pointer(640, 360);
    message(WM_KEYDOWN, VK_UP);
    EXPECT_EQ(platform::dinput::pointer_position().x, 640);
    EXPECT_EQ(platform::dinput::pointer_position().y, 100);
    move_mouse(640, 100);
    EXPECT_EQ(adv::link_state().hoveredLink, 1);
    // From a hovered link with nothing further up, an Up key goes nowhere.
    EXPECT_EQ(adv::NavigateLinks(VK_UP), -1);
    EXPECT_EQ(adv::NavigateLinks(VK_RIGHT), 2);
}

TEST_F(Links, ArrowKeysGlideThePointerWhileTheGlideOptionIsOn)
{
    link_sprite("A", 1, 300, 200);
    messages().startlink(false, "", "");
    platform::dinput::move_pointer(640, 360);
    message(WM_KEYDOWN, VK_LEFT);
    EXPECT_EQ(app::mouse_cursor().glide_target_x, 300);
    EXPECT_EQ(app::mouse_cursor().glide_target_y, 200);
    EXPECT_EQ(platform::dinput::pointer_position().x, 640);
}

TEST_F(Links, AReplayAnswersFromTheHistoryOrEndsAtTheLinkChoice)
{
    adv::scenario_progress_t& progress = adv::scenario_progress();
    progress.replayActive = true;
    progress.choiceHistory = {{1, 7}, {-1, -1}};
    link_sprite("A", 1, 100, 100);
    messages().startlink(true, "", "");
    EXPECT_EQ(script::GetScriptVar("Code"), 7);
    EXPECT_FALSE(messages().haslink(""));
    EXPECT_EQ(adv::scenario_state().linkHoldCount, 0);
    // A recorded cancel of a cancelable choice keeps the links.
    link_sprite("A", 1, 100, 100);
    messages().startlink(true, "", "");
    EXPECT_EQ(script::GetScriptVar("Code"), -1);
    EXPECT_TRUE(messages().haslink(""));
    EXPECT_EQ(adv::link_state().linksActive, 0);

    // No answer left: the line, the replay stops here and the player chooses.
    messages().startlink(true, "", "");
    EXPECT_NE(log_text().find("Script Loading Error. startlink"), std::string::npos);
    EXPECT_TRUE(progress.replayStop);
    EXPECT_EQ(progress.choiceReplayIndex, 3u);
    EXPECT_EQ(adv::link_state().linksActive, 1);
    EXPECT_EQ(adv::scenario_state().linkHoldCount, 1);

    // Running to the next choice: a link or its start stops the replay.
    progress = {};
    progress.replayActive = progress.replayToChoice = true;
    link_sprite("B", 2, 100, 100);
    EXPECT_TRUE(progress.replayStop);
}

TEST_F(Links, ALayerLinkIsHitOverItsPictureAndRaisesItsHighlight)
{
    pictures_colour_layer("Panel");
    adv::CLayer* panel = adv::FindLayerPlane("Panel");
    panel->position[0] = 500;
    panel->position[1] = 300;
    panel->pivot[0] = 50;
    panel->pivot[1] = 20;
    link_sprite("A", 1, 500, 300);
    adv::link_state().links.push_back({"Panel", 9, {}});
    messages().startlink(false, "", "");
    // The layer wins over the sprite it covers.
    EXPECT_EQ(adv::HitTestLinks({540, 310}), 1);
    EXPECT_EQ(adv::HitTestLinks({545, 330}), 0);
    move_mouse(540, 310);
    EXPECT_EQ(panel->highlight[0], 3.0f);
    move_mouse(0, 0);
    EXPECT_EQ(panel->highlight[1], 0.5f);
}

TEST_F(Links, UnderscoreLayersHideOverTheirHoveredLinkAndTheOthersFadeOut)
{
    link_sprite("A", 1, 100, 100);
    link_sprite("B", 2, 400, 100);
    pictures_colour_layer("_A");
    pictures_colour_layer("_B");
    messages().startlink(false, "", "");
    move_mouse(100, 100);
    EXPECT_EQ(adv::FindLayerPlane("_A")->color >> 24, 0u);
    const adv::CLayer* other = adv::FindLayerPlane("_B");
    EXPECT_EQ(other->color >> 24, 255u);
    ASSERT_EQ(other->queue.commands.size(), 2u);
    EXPECT_EQ(other->queue.commands[0].type, 7);
    EXPECT_EQ(other->queue.commands[1].type, adv::command_alpha);
    EXPECT_EQ(other->queue.commands[1].value1.as_int(), 0);
}

TEST_F(Links, APadSendsKeysWhileLinksShowAndRepeatsAHeldDirection)
{
    ASSERT_EQ(DIApplication::Initialize(), DI_OK);
    DIApplication* input = DIApplication::current();
    input->padMax = 1000;
    input->repeatDelay = 0.5;
    input->repeatInterval = 0.1;
    link_sprite("A", 1, 100, 100);
    adv::SendPadKeysToLinks(0.016);
    input->padState.joy.lX = 1000;
    adv::SendPadKeysToLinks(0.016);
    EXPECT_TRUE(shell.keys().empty()); // no link choice yet

    messages().startlink(false, "", "");
    adv::SendPadKeysToLinks(0.016); // the stick to the right: sent at once
    adv::SendPadKeysToLinks(0.3);
    adv::SendPadKeysToLinks(0.3); // the first delay passed
    adv::SendPadKeysToLinks(0.05);
    adv::SendPadKeysToLinks(0.05); // one interval
    input->padState.joy.lX = 0;
    input->padState.joy.rgbButtons[0] = 0x80;
    adv::SendPadKeysToLinks(0.016);
    input->prevPadState = input->padState;
    adv::SendPadKeysToLinks(0.016); // held, no new press: nothing
    EXPECT_EQ(shell.keys(), (std::vector<std::uintptr_t>{VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RETURN}));
    DIApplication::Release();
}

TEST_F(Links, AMovingLinkSpriteAsksForTheHoverAgain)
{
    adv::CSprite* a = link_sprite("A", 1, 100, 100);
    adv::CSprite* lone = adv::CreateSpriteLayer("Lone", "icon");
    platform::dinput::move_pointer(30, 40);
    for (adv::CSprite* sprite : {a, lone}) {
        std::vector<adv::layer_command_t> list{adv::MakeLayerCommand(adv::command_move_by, adv::command_value_t::of_float(5), 0)};
        adv::SetLayerCommands(sprite->queue, list, 0);
    }
    adv::UpdateLayers(0.016);
    ASSERT_EQ(shell.posted.size(), 1u);
    EXPECT_EQ(shell.posted[0].message, WM_MOUSEMOVE);
    EXPECT_EQ(shell.posted[0].lparam, MAKELPARAM(30, 40));
    EXPECT_EQ(a->sprite().x, 105);
}

TEST_F(Links, ClearingTheWindowsAndResettingForgetTheLinks)
{
    link_sprite("A", 1, 100, 100);
    messages().startlink(false, "", "");
    move_mouse(100, 100);
    adv::ClearMessageWindows();
    EXPECT_FALSE(messages().haslink(""));
    EXPECT_FALSE(shown("A").on_motion_end);
}

} // namespace
