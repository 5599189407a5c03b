#include "battle/turn/turn_fixture.h"

#include "battle/act/action/action.h"
#include "battle/act/orders/life_orders.h"
#include "battle/act/playback/log.h"
#include "battle/act/orders/pick_up_orders.h"
#include "battle/system/population/spawning.h"
#include "battle/text/bt_text.h"
#include "battle/unit/lower.h"
#include "battle/system/world/system.h"
#include "battle/unit/unit.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;
using Lines = std::vector<std::string>;

namespace {

class TurnMoves : public TurnTest {
protected:
    // The unit put on the cell (one-cell units).
    void move(char letter, std::int32_t x, std::int32_t y) const { unit(letter).area = {x, y, x + 1, y + 1}; }
};

// The command moves the player to the cell; with `presented`, it leaves an action to present.
battle::turn_callback_t stepping(battle::unit::unit_t& player, std::int32_t x, bool presented = false)
{
    return [&player, x, presented](battle::order_list_t&, std::shared_ptr<battle::act::action_t>& action,
                                   battle::logic::FLICK_WEAPON&) {
        player.area = {x, player.area.y0, x + 1, player.area.y1};
        if (presented)
            action = std::make_shared<battle::act::action_t>(battle::act::user_t(player, false, false),
                                                             info::skillinf_t{}, nullptr, 0, nullptr);
        return true;
    };
}

TEST_F(TurnMoves, TheCommandsMovesAreReactedToOnTheActionOrTheList)
{
    build(party_and_two_foes(), party_legend());
    // The player steps and e is placed anew while the command runs.
    battle::run_turn(unit('p'),
                     [this](battle::order_list_t& orders, std::shared_ptr<battle::act::action_t>& action,
                            battle::logic::FLICK_WEAPON& flick) {
                         battle::placed_units().push_back(floor.shared_unit('e'));
                         return stepping(unit('p'), 2)(orders, action, flick);
                     },
                     false, false);
    EXPECT_EQ(calls_of("react"), Lines{"react moved=2 placed=1 flag=1"});
    EXPECT_TRUE(calls_of("pick_up").empty());

    // The command's step back, then e's step in c's activation: an answer of -1 asks for the
    // sight, refreshed on the action after the passes (c did not act).
    rules.calls.clear();
    rules.script("scoped", {{1}, {-1}});
    rules.script("ai c", {{0, 0, [this] { move('e', 4, 2); }}});
    battle::run_turn(unit('p'), stepping(unit('p'), 1, true), false, false);
    EXPECT_EQ(calls_of("scoped"), (Lines{"scoped moved=1 placed=0 flag=1", "scoped moved=1 placed=0 flag=0"}));
    EXPECT_EQ(calls_of("pick_up"), Lines{"pick_up p"});
    // The player sees its room, and what left its sight goes on the action.
    EXPECT_EQ(calls_of("sight"), Lines{"sight_room p radius=" + std::to_string(unit('p').sight_radius().radius) +
                                       " room=0"});
    EXPECT_EQ(calls_of("discard_orders"), Lines{"discard_orders hide=0 blind=2 force=1"});
}

TEST_F(TurnMoves, AUnitThatMovedAndCameBackHasNotMoved)
{
    build(party_and_two_foes(), party_legend());
    rules.script("ai c", {{0, 0, [this] {
                               move('e', 4, 2);
                               move('e', 3, 2);
                           }}});
    battle::run_turn(unit('p'), answering(true), false, false);
    EXPECT_TRUE(calls_of("react").empty());
}

TEST_F(TurnMoves, PickedUpItemsAreShownWhereTheStepTookThem)
{
    use_battle_texts({{15, "Picked up <item>."}});
    legend_t legend = party_legend();
    legend.lowers['*'] = {.race = 600};
    build({"#########", "#p*c....#", "#..e..f.#", "#########"}, legend);
    const std::shared_ptr<battle::unit::lower_t> item = floor.lowers.find('*')->second;
    rules.script("react", {{1}});
    scripted_answer_t taken;
    taken.picked_up = {item};
    rules.script("pick_up", {taken});
    const battle::order_list_t orders = battle::run_turn(unit('p'), stepping(unit('p'), 2), false, false);
    // pop, removal, sound, line: ahead of everything the passes add.
    ASSERT_GE(orders.size(), 4u);
    const auto* pop = dynamic_cast<const battle::act::pop_item_t*>(orders[0].get());
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->left, 2);
    EXPECT_NE(dynamic_cast<const battle::act::del_unit_actor_t*>(orders[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<const battle::act::se_speak_t*>(orders[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<const battle::act::log_t*>(orders[3].get()), nullptr);
    battle::reset_bt_text();
}

TEST_F(TurnMoves, TheFlickedWeaponIsUsedBeforeTheMoveReactions)
{
    build(party_and_two_foes(), party_legend());
    rules.script("resolve p", {{2, 0, [this] { move('p', 2, 1); }}});
    battle::run_turn(unit('p'),
                     [this](battle::order_list_t& orders, std::shared_ptr<battle::act::action_t>& action,
                            battle::logic::FLICK_WEAPON& flick) {
                         return battle::turn_rules().resolve_action(unit('p'), *std::make_unique<battle::turn_command_t>(
                                                                                   nullptr, 0, std::weak_ptr<battle::unit::object_t>{}, 0),
                                                                    orders, action, &flick, nullptr, 3) != 0;
                     },
                     false, false);
    const Lines calls(rules.calls.begin(), rules.calls.begin() + 3);
    EXPECT_EQ(calls, (Lines{"resolve p mode=0x03 flick=set flags=- row=-", "use_item p", "react moved=1 placed=0 flag=1"}));
}

TEST_F(TurnMoves, AnActivationThatActsRefreshesTheSightAtOnce)
{
    build(party_and_two_foes(), party_legend());
    rules.script("react", {{-1}});
    rules.script("ai c", {{1, 0, [this] { move('e', 4, 2); }}});
    battle::run_turn(unit('p'), answering(true), false, false);
    // Right after c's activation, before c is activated again: the player sees its room and
    // what left its sight goes into the list.
    const auto sight = std::find_if(rules.calls.begin(), rules.calls.end(),
                                    [](const std::string& call) { return call.starts_with("sight_room p "); });
    ASSERT_NE(sight, rules.calls.end());
    EXPECT_EQ(*(sight - 2), "ai c phase=0 kind=1 third=1 fourth=1 hint=0 acting=p");
    EXPECT_EQ(*(sight + 1), "sight_loss_of p mode=0 blind=2 force=1");
    EXPECT_EQ(calls_of("sight_room").size(), 1u);
}

TEST_F(TurnMoves, ASpawnRefreshesTheSightWithTheStepsHandlers)
{
    build(party_and_two_foes(), party_legend());
    const std::string radius = std::to_string(unit('p').sight_radius().radius);
    rules.script("spawn", {{1, 1}});
    battle::run_turn(unit('p'), answering(true), false, false);
    // In its room the player sees the room: no scope of its own.
    EXPECT_EQ(calls_of("sight"), (Lines{"sight_room p radius=" + radius + " room=0",
                                        "sight_loss hides=0 subjects=[f] mode=0 blind=2 force=1"}));
    EXPECT_TRUE(calls_of("scope_order").empty());

    // Without a current actor the sight loss names no subject.
    rules.calls.clear();
    const auto remove = [this](char letter) {
        system().units.erase(std::uint32_t(unit(letter).unit_id));
        floor.units.erase(letter);
    };
    remove('f');
    rules.script("spawn", {{1}});
    rules.script("ai e", {{0, 0, [&remove] { remove('e'); }}});
    battle::run_turn(unit('p'), answering(true), false, false);
    EXPECT_EQ(calls_of("tick alert"), Lines{"tick alert current=-"});
    EXPECT_EQ(calls_of("sight_loss"), Lines{"sight_loss hides=0 subjects=[] mode=0 blind=2 force=1"});
}

TEST_F(TurnMoves, InACorridorTheSpawnsSightRefreshMakesTheScopeOnce)
{
    build({"#########", "#p+++++c#", "#####..e#", "#########"}, party_legend());
    const std::string radius = std::to_string(unit('p').sight_radius().radius);
    for (const char* turn : {"first", "second"}) {
        SCOPED_TRACE(turn);
        rules.calls.clear();
        rules.script("spawn", {{1}});
        battle::run_turn(unit('p'), answering(true), false, false);
        EXPECT_EQ(calls_of("sight_all"), Lines{"sight_all p radius=" + radius});
        // The scope is made with the player's token; an unchanged radius keeps it.
        EXPECT_EQ(calls_of("scope_order"),
                  std::string(turn) == "first" ? Lines{"scope_order p radius=" + radius + " flag=0"} : Lines{});
    }
}

TEST_F(TurnMoves, APlayerDisplacedOntoATrapStopsThePasses)
{
    const Strings rows{
        "########",
        "#p.^.e.#",
        "#....f.#",
        "########",
    };
    legend_t legend = party_legend();
    legend.lowers['^'] = {.race = -100};
    struct case_t {
        const char* what;
        std::int32_t to_x;
        std::int32_t handled_cell;
        bool stopped;
    };
    const case_t cases[] = {
        {"onto the trap", 3, -1, true},
        {"onto the trap whose arrival was handled", 3, 3 + 8, false},
        {"next to the trap", 2, -1, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.what);
        RuleTest::TearDown();
        RuleTest::SetUp();
        rules.calls.clear();
        build(rows, legend);
        system().handled_cell = c.handled_cell;
        battle::unit::unit_t& player = unit('p');
        rules.script("ai e", {{1, 0, [&player, &c] { player.area = {c.to_x, 1, c.to_x + 1, 2}; }}});
        const battle::order_list_t orders = battle::run_turn(player, {}, false, false);
        const Lines stopped{"e1"};
        const Lines went_on{"e1", "f1", "f1", "f2", "spawn"};
        EXPECT_EQ(passes(), c.stopped ? stopped : went_on);
        EXPECT_TRUE(last_turnend(orders).player_side);
        EXPECT_EQ(last_turnend(orders).enemy_side, !c.stopped);
    }
}

} // namespace
