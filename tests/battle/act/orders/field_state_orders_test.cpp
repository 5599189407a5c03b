// The floor-wide states shown as orders of a turn and as suborders of an action (first strike at
// 2 s, motion end at 4 s), and the music of a world that runs again.
#include "battle/act/orders/field_state_orders.h"
#include "battle/act/playback/timeline.h"
#include "battle/kit/recording_presentation.h"
#include "battle/kit/rule_test.h"
#include "battle/system/world/system.h"
#include "data/record/run_records.h"
#include "script/script_variables.h"
#include "battle/kit/recording_music.h"

#include <memory>

using namespace orvane;
using namespace orvane::battle::act;
using Strings = std::vector<std::string>;

namespace {

class FieldStates : public test::RuleTest {
protected:
    void SetUp() override
    {
        RuleTest::SetUp();
        timeline.scene.presentation = &shown;
        timeline.scene.current = shown.wait(0);
        for (std::size_t i = 0; i < timing.positions.size(); ++i)
            timing.positions[i] = double(i + 1);
        calls.clear();
    }

    // The calls of an order applied after a fresh node, which it must hand back.
    Strings applied(toppable_t& order)
    {
        const battle::presentation_command_ptr given = shown.wait(0);
        calls.clear();
        EXPECT_EQ(order.apply(shown, given), given);
        return calls;
    }
    Strings played(suborder_t& suborder)
    {
        calls.clear();
        suborder.play(shown, timeline, timing);
        return calls;
    }

    template <typename Order>
    static std::unique_ptr<Order> switched(std::uint8_t on)
    {
        auto order = std::make_unique<Order>();
        order->on = on;
        return order;
    }

    Strings calls;
    test::recording_presentation_t shown{calls};
    timeline_t timeline;
    timing_t timing;
    test::recording_music_t music;
};

TEST_F(FieldStates, AnAnnouncementPushesItsCommandBesideTheChainItWasGiven)
{
    struct case_t {
        std::unique_ptr<toppable_t> order;
        std::string call;
    };
    auto dark = [](float level) {
        auto order = std::make_unique<show_dark_t>();
        order->values = {level, 1};
        return order;
    };
    case_t cases[] = {
        {switched<show_alert_t>(1), "set_field_state 0 1"},
        {switched<show_alert_t>(0), "set_field_state 0 0"}, // off, whether it is on or not
        {switched<show_anacoustic_t>(1), "set_field_state 1 1"},
        {switched<show_poison_rain_t>(0), "set_field_state 2 0"},
        {switched<show_loss_t>(1), "show_loss 1 0"},
        {dark(0.6f), "dark 0.6 1"},
        {dark(0.0f), "dark 0 1"},
        {std::make_unique<restore_the_world_t>(), "callback 1"},
    };
    for (case_t& c : cases) {
        const std::string given = "#" + std::to_string(shown.commands.size() + 1);
        const std::string made = "#" + std::to_string(shown.commands.size() + 2);
        EXPECT_EQ(applied(*c.order), (Strings{made + ' ' + c.call, made + " after " + given})) << c.call;
    }
}

TEST_F(FieldStates, AWorldRunningAgainResumesTheMusicItStoppedOnlyWhenOneWasRemembered)
{
    restore_the_world_t restore;
    applied(restore);
    shown.callbacks.back()();
    EXPECT_EQ(music.calls, Strings{"stopmusic"});
    music.calls.clear();
    data::change_dungeon_record().music = 12;
    shown.callbacks.back()();
    EXPECT_EQ(music.calls, (Strings{"stopmusic", "playmusic 12 2 100"}));
    EXPECT_EQ(data::dungeon_record().music, 12); // still remembered
}

TEST_F(FieldStates, TheActionsStatesShowSideBySideAtTheFirstStrike)
{
    show_alert_so alert(1);
    show_dark_so dark;
    dark.values = {0.6f, 1};
    show_loss_so loss_off(0);
    timeline.scene.waits.clear();
    alert.play(shown, timeline, timing);
    dark.play(shown, timeline, timing);
    loss_off.play(shown, timeline, timing);
    EXPECT_EQ(calls, (Strings{"#2 wait 2", "#2 after #1", "#3 set_field_state 0 1", "#3 after #2", "#4 dark 0.6 1",
                              "#4 after #2", "#5 show_loss 0 0", "#5 after #2"}));
}

TEST_F(FieldStates, TheWorldStopsAtTheMotionsEndAndTheBattleKeepsItsHandle)
{
    the_world_so stop(&system());
    EXPECT_EQ(played(stop), (Strings{"#2 wait 4", "#2 after #1", "#3 stop_world 1", "#3 after #2"}));
    auto first = std::make_shared<int>(1);
    // Without a stop record the handle is dropped.
    shown.world_stops[0](first);
    EXPECT_EQ(first.use_count(), 1);
    system().world.stw = std::make_unique<battle::world_state_t::stw_t>(battle::world_state_t::stw_t{3, nullptr});
    shown.world_stops[0](first);
    EXPECT_EQ(system().world.stw->hold, first);
    // An empty handle leaves the stored one.
    shown.world_stops[0](nullptr);
    EXPECT_EQ(system().world.stw->hold, first);
    auto second = std::make_shared<int>(2);
    shown.world_stops[0](second);
    EXPECT_EQ(system().world.stw->hold, second);
}

} // namespace
