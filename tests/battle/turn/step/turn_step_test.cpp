#include "battle/turn/turn_fixture.h"

#include "battle/act/action/action.h"
#include "battle/act/playback/order.h"
#include "battle/kit/order_dump.h"
#include "battle/logic/commands/controllers.h"
#include "battle/system/world/system.h"
#include "battle/unit/npc_units.h"
#include "battle/unit/object_init.h"
#include "data/record/run_records.h"
#include "data/tables/lookups.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace orvane;
using namespace orvane::test;
using Lines = std::vector<std::string>;

namespace {

class TurnStep : public TurnTest {
protected:
    void SetUp() override
    {
        TurnTest::SetUp();
        build(party_and_two_foes(), party_legend());
    }
};

TEST_F(TurnStep, AQuietTurnRunsEachOrdinaryPassOnceAndClosesWithTheCountdowns)
{
    const std::uint32_t pc = system().pc_turns, en = system().en_turns;
    const battle::order_list_t orders = battle::run_turn(unit('p'), answering(false), false, false);

    EXPECT_EQ(rules.calls, (Lines{
                               "valet_cycle c phase=1 full=1 last=-",
                               "ai c phase=0 kind=1 third=1 fourth=1 hint=0 acting=p",
                               "ai c phase=0 kind=2 third=1 fourth=1 hint=0 acting=p",
                               "ai c phase=0 kind=3 third=1 fourth=1 hint=0 acting=p",
                               "enemy_cycle e phase=1 last=-",
                               "enemy_cycle f phase=1 last=-",
                               "ai e phase=0 kind=1 third=1 fourth=1 hint=0 acting=p",
                               "ai f phase=0 kind=1 third=1 fourth=1 hint=0 acting=p",
                               "ai e phase=0 kind=2 third=1 fourth=1 hint=0 acting=p",
                               "ai f phase=0 kind=2 third=1 fourth=1 hint=0 acting=p",
                               "spawn",
                               "tick alert current=f",
                               "tick anacoustic current=f",
                               "tick poison_rain current=f",
                           }));
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_TRUE(last_turnend(orders).player_side);
    EXPECT_TRUE(last_turnend(orders).enemy_side);
    EXPECT_EQ(system().pc_turns, pc + 1);
    EXPECT_EQ(system().en_turns, en + 1);
    EXPECT_FALSE(system().valet_cycle_open);
    EXPECT_FALSE(system().enemy_cycle_open);
}

TEST_F(TurnStep, TheCommandAndTheTableChoiceDecideWhatRunsAndWhatIsCounted)
{
    enum class callback_kind { empty, refusing, acting, stepping };
    struct case_t {
        const char* what;
        callback_kind callback;
        bool follow_only;
        bool skip_command;
        std::function<void(scripted_rules_t&, battle::system_t&)> setup;
        bool called;
        Lines passes;
        bool player_side;
        bool enemy_side;
        std::string valet_cycle; // the first cycle start of the companion
    };
    const Lines full{"c1", "c2", "c3", "e1", "f1", "e2", "f2", "spawn"};
    const Lines passes_without_spawn{"c1", "c2", "c3", "e1", "f1", "e2", "f2"};
    const auto none = [](scripted_rules_t&, battle::system_t&) {};
    const auto pick_up_stop = [](scripted_rules_t& rules, battle::system_t&) {
        rules.script("react", {{1}});
        rules.script("pick_up", {{1}});
    };
    const case_t cases[] = {
        {"an empty callback", callback_kind::empty, false, false, none, false, full, true, true,
         "valet_cycle c phase=1 full=1 last=-"},
        {"skip_command", callback_kind::acting, false, true, none, false, full, false, true,
         "valet_cycle c phase=1 full=1 last=-"},
        {"a callback answering false", callback_kind::refusing, false, false, none, true, full, true, true,
         "valet_cycle c phase=1 full=1 last=-"},
        {"a callback answering true", callback_kind::acting, false, false, none, true, full, true, true,
         "valet_cycle c phase=1 full=1 last=p"},
        {"follow_only", callback_kind::acting, true, false, none, true, {"c0"}, true, true,
         "valet_cycle c phase=1 full=0 last=p"},
        {"the pick-up stop", callback_kind::stepping, false, false, pick_up_stop, true, {"c0"}, true, false,
         "valet_cycle c phase=1 full=0 last=p"},
        {"a step without the pick-up stop", callback_kind::stepping, false, false,
         [](scripted_rules_t& rules, battle::system_t&) { rules.script("react", {{1}}); }, true, full, true, true,
         "valet_cycle c phase=1 full=1 last=p"},
        {"a repeat request", callback_kind::acting, false, false,
         [](scripted_rules_t& rules, battle::system_t&) { rules.script("repeat", {{1}}); }, true, {}, false,
         false, ""},
        {"a stopped world", callback_kind::acting, false, false,
         [](scripted_rules_t&, battle::system_t& system) {
             system.world.stw = std::make_unique<battle::world_state_t::stw_t>();
         },
         true, passes_without_spawn, true, true, "valet_cycle c phase=1 full=1 last=p"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        rules.calls.clear();
        system().valet_cycle_open = system().enemy_cycle_open = true;
        system().world.stw.reset();
        for (const auto& [letter, unit] : floor.units)
            if (letter != 'p')
                unit->ai().new_turn();
        c.setup(rules, system());
        const std::uint32_t pc = system().pc_turns, en = system().en_turns;
        bool called = false;
        battle::turn_callback_t callback;
        if (c.callback == callback_kind::stepping) {
            // The player steps one cell east and back west on the next case.
            callback = [this, &called](battle::order_list_t&, std::shared_ptr<battle::act::action_t>&,
                                       battle::logic::FLICK_WEAPON&) {
                battle::unit::unit_t& player = unit('p');
                const std::int32_t x = player.area.x0 == 1 ? 2 : 1;
                player.area = {x, 1, x + 1, 2};
                return called = true;
            };
        } else if (c.callback != callback_kind::empty) {
            callback = answering(c.callback == callback_kind::acting, &called);
        }

        const battle::order_list_t orders = battle::run_turn(unit('p'), callback, c.follow_only, c.skip_command);

        EXPECT_EQ(called, c.called);
        EXPECT_EQ(passes(), c.passes);
        EXPECT_EQ(last_turnend(orders).player_side, c.player_side);
        EXPECT_EQ(last_turnend(orders).enemy_side, c.enemy_side);
        EXPECT_EQ(system().pc_turns, pc + (c.player_side ? 1 : 0));
        EXPECT_EQ(system().en_turns, en + (c.enemy_side ? 1 : 0));
        const Lines cycles = calls_of("valet_cycle");
        EXPECT_EQ(cycles.empty() ? "" : cycles.front(), c.valet_cycle);
        // Only a step the rules answer for the player takes what lies there.
        EXPECT_EQ(calls_of("pick_up"), c.callback == callback_kind::stepping ? Lines{"pick_up p"} : Lines{});
    }
}

TEST_F(TurnStep, AnEntryRepeatsUntilASweepInWhichNobodyProducedOrdersAndNobodyNewActed)
{
    struct case_t {
        const char* what;
        scripted_answer_t first_answer_of_e;
        Lines passes;
    };
    const case_t cases[] = {
        // The sweep stops after e's orders; f is tried when the entry runs again.
        {"acting with orders", {1, 1}, {"c1", "c2", "c3", "e1", "f1", "f2", "spawn"}},
        // A pass grows the acted set only: f, which did nothing, is tried again.
        {"passing", {-1}, {"c1", "c2", "c3", "e1", "f1", "f1", "f2", "spawn"}},
        // A second activation with kind 2 and third argument 0.
        {"asking for a second activation", {2}, {"c1", "c2", "c3", "e1", "e2/0", "f1", "f1", "f2", "spawn"}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        rules.calls.clear();
        system().valet_cycle_open = system().enemy_cycle_open = true;
        for (const char letter : {'c', 'e', 'f'})
            unit(letter).ai().new_turn();
        rules.script("ai e", {c.first_answer_of_e});
        battle::run_turn(unit('p'), answering(true), false, false);
        EXPECT_EQ(passes(), c.passes);
    }
    EXPECT_TRUE(unit('e').ai().turn_hold_1); // acted in the last case
    EXPECT_FALSE(unit('e').ai().turn_hold_2);
}

TEST_F(TurnStep, ActivationsSetTheControllerFlagsAndTheLastActor)
{
    unit('e').ai().hit_skill_flags = 0xFF;
    unit('f').ai().hit_skill_flags = 0xFF;
    unit('c').ai().hit_skill_flags = 0xFF;
    rules.script("ai e", {{-1}});
    rules.script("ai f", {{1}});
    rules.script("ai c", {{0}});
    battle::run_turn(unit('p'), answering(false), false, false);

    const battle::logic::ai_t& e = unit('e').ai();
    EXPECT_FALSE(e.turn_hold_1);
    EXPECT_TRUE(e.turn_hold_2);
    EXPECT_TRUE(e.turn_hold_3);
    EXPECT_EQ(e.hit_skill_flags, 0u);
    const battle::logic::ai_t& f = unit('f').ai();
    EXPECT_TRUE(f.turn_hold_1);
    EXPECT_EQ(f.hit_skill_flags, 0u);
    EXPECT_EQ(unit('c').ai().hit_skill_flags, 0xFFu); // untouched: answered 0
    // The countdowns name f, the last unit activated.
    EXPECT_EQ(calls_of("tick alert"), Lines{"tick alert current=f"});
}

TEST_F(TurnStep, TheFloorEndingMidPassFinishesTheSweepAndStillCountsDown)
{
    rules.script("ai e", {{1, 0, [] { data::change_latest_result().kind = 1; }}});
    const battle::order_list_t orders = battle::run_turn(unit('p'), answering(true), false, false);
    EXPECT_EQ(passes(), (Lines{"c1", "c2", "c3", "e1", "f1", "spawn"}));
    EXPECT_TRUE(last_turnend(orders).player_side);
    EXPECT_TRUE(last_turnend(orders).enemy_side);
    data::reset_battle_result();
}

TEST_F(TurnStep, AnExceptionMidPassMovesNoCounterAndReachesTheCaller)
{
    const std::uint32_t pc = system().pc_turns, en = system().en_turns;
    rules.script("ai e", {{1, 1, [] { throw std::runtime_error("rule failed"); }}});
    EXPECT_THROW(battle::run_turn(unit('p'), answering(true), false, false), std::runtime_error);
    EXPECT_EQ(system().pc_turns, pc);
    EXPECT_EQ(system().en_turns, en);
}

TEST_F(TurnStep, WokenOneHitPointUnitsActAtOnceUnfiltered)
{
    info::unitinf_t one_hp = *unit('f').race;
    one_hp.flags69 |= 0x40;
    unit('f').race = &one_hp;
    unit('f').ai().turn_hold_4 = true; // done: a pass would refuse it
    const std::int32_t woken_e = unit('e').unit_id, woken_f = unit('f').unit_id;
    rules.script("ai c", {{0, 0, [this, woken_e, woken_f] {
                               system().wake_queue = std::make_unique<std::deque<std::int32_t>>(
                                   std::deque<std::int32_t>{woken_e, 0x20FFFFFF, woken_f});
                           }}});
    battle::run_turn(unit('p'), answering(true), false, false);
    // e's row is no one-HP row, and no unit has the middle id: f alone is woken, before the next
    // entry, and c's entry runs again for the queue.
    EXPECT_EQ(passes(), (Lines{"c1", "f1", "c1", "c2", "c3", "e1", "e2", "spawn"}));
    EXPECT_EQ(calls_of("ai f"), Lines{"ai f phase=0 kind=1 third=1 fourth=0 hint=0 acting=p"});
    EXPECT_EQ(system().wake_queue, nullptr);
    unit('f').race = unit('f').base_race;
}

TEST_F(TurnStep, ThePlayerProxyStandsOnThePlayerAndActsInTheFirstPass)
{
    const info::unitinf_t& row = *info::find_unitinf(10);
    const battle::unit::seed_source_t source{1, 2, 3, 4};
    auto proxy = std::make_shared<battle::unit::bogey_unit_t>(
        battle::unit::make_unit_init(&system(), *system().serial_counter, row, 5, 2, 0, 0x10, source));
    proxy->size = 2;
    system().player_proxy = proxy;
    rules.name(*proxy, 'b');
    battle::run_turn(unit('p'), answering(true), false, false);
    EXPECT_EQ(passes().front(), "b1");
    EXPECT_EQ(proxy->area, (stratum::cell_box{1, 1, 3, 3}));
    EXPECT_EQ(proxy->dir, unit('p').dir);
    system().player_proxy.reset();
}

TEST_F(TurnStep, ExtraActionsOpenExtraCyclesAndDeferTemporaryOnes)
{
    unit('c').add_passive(source_of(0x2C000030), 1.0); // permanent
    unit('f').add_passive(source_of(0x2C000032), 1.0); // temporary
    battle::run_turn(unit('p'), answering(true), false, false);
    // c: phase 1 in the first phase, then its extra cycle lets it act again with phase 2. f: phase
    // 1, then in the enemies' extra cycle its start is deferred (only its floor-object upkeep) and
    // it acts with phase 2. e, without an extra action, did nothing and is tried again.
    EXPECT_EQ(passes(),
              (Lines{"c1", "c2", "c3", "c2", "c3", "e1", "f1", "e2", "f2", "e1", "f1", "e2", "f2", "spawn"}));
    EXPECT_EQ(calls_of("ai c phase=1").size(), 3u);
    EXPECT_EQ(calls_of("ai c phase=2").size(), 2u);
    EXPECT_EQ(calls_of("ai f phase=1").size(), 2u);
    EXPECT_EQ(calls_of("ai f phase=2").size(), 2u);
    EXPECT_EQ(calls_of("ai e phase=2").size(), 2u);
    EXPECT_EQ(calls_of("valet_cycle"), (Lines{"valet_cycle c phase=1 full=1 last=p", "valet_cycle c phase=2 full=1 last=p"}));
    EXPECT_EQ(calls_of("upkeep"), Lines{"upkeep f parts=2 skip=0 last=p fresh=1"});
    EXPECT_EQ(calls_of("settle"), Lines{"settle_enemy f"});
    EXPECT_EQ(calls_of("enemy_cycle"), (Lines{"enemy_cycle e phase=1 last=p", "enemy_cycle f phase=1 last=p"}));
}

TEST_F(TurnStep, TheOrderDumpIsTheSameOnEveryRun)
{
    const auto run = [this] {
        RuleTest::TearDown();
        RuleTest::SetUp();
        rules.calls.clear();
        build(party_and_two_foes(), party_legend());
        rules.script("ai c", {{1, 2}});
        rules.script("ai e", {{-1, 1}});
        rules.script("spawn", {{1, 1}});
        return dump_orders(battle::run_turn(unit('p'), answering(true), false, false)) + "\n" +
               [this] {
                   std::string text;
                   for (const std::string& call : rules.calls)
                       text += call + "\n";
                   return text;
               }();
    };
    const std::string first = run();
    EXPECT_EQ(run(), first);
    EXPECT_NE(first.find("marker_t"), std::string::npos);
}

} // namespace
