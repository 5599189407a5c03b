#include "battle/turn/turn_fixture.h"

#include "battle/act/action.h"
#include "battle/system/system.h"
#include "battle/unit/unit.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::test;
using Lines = std::vector<std::string>;

namespace {

class TurnMoves : public TurnTest {};

battle::turn_callback_t presenting(battle::unit::unit_t& unit)
{
    return [&unit](battle::order_list_t&, std::shared_ptr<battle::act::action_t>& action, battle::logic::FLICK_WEAPON&) {
        action = std::make_shared<battle::act::action_t>(battle::act::user_t(unit, false, false), info::skillinf_t{},
                                                         nullptr, 0, nullptr);
        return true;
    };
}

TEST_F(TurnMoves, TheCommandsMovesAreReactedToOnTheActionOrTheList)
{
    build(party_and_two_foes(), party_legend());
    rules.script("moves", {scripted_answer_t::moving("ep", true)});
    battle::run_turn(unit('p'), answering(true), false, false);
    EXPECT_EQ(calls_of("react"), Lines{"react moved=2 placed=1 flag=1"});
    EXPECT_TRUE(calls_of("pick_up").empty());

    rules.calls.clear();
    rules.script("moves", {scripted_answer_t::moving("p"), scripted_answer_t::moving("e")});
    rules.script("scoped", {{1}, {-1}});
    battle::run_turn(unit('p'), presenting(unit('p')), false, false);
    // The command's moves, then c's activation's: an answer of -1 asks for the sight, refreshed
    // on the action after the passes (c did not act).
    EXPECT_EQ(calls_of("scoped"), (Lines{"scoped moved=1 placed=0 flag=1", "scoped moved=1 placed=0 flag=0"}));
    EXPECT_EQ(calls_of("pick_up"), Lines{"pick_up p"});
    EXPECT_EQ(calls_of("sight_on"), Lines{"sight_on_action p cell=10 scope=0 recheck=1"});
}

TEST_F(TurnMoves, TheFlickedWeaponIsUsedBeforeTheMoveReactions)
{
    build(party_and_two_foes(), party_legend());
    rules.script("moves", {scripted_answer_t::moving("p")});
    rules.script("resolve p", {{2}});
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
    rules.script("moves", {{}, scripted_answer_t::moving("e")});
    rules.script("react", {{-1}});
    rules.script("ai c", {{1}});
    battle::run_turn(unit('p'), answering(true), false, false);
    // Right after c's activation, before c is activated again.
    const auto sight = std::find(rules.calls.begin(), rules.calls.end(), "sight_on_list p cell=10 scope=0 recheck=1");
    ASSERT_NE(sight, rules.calls.end());
    EXPECT_EQ(*(sight - 2), "ai c phase=0 kind=1 third=1 fourth=1 hint=0 acting=p");
    EXPECT_EQ(calls_of("sight_on").size(), 1u);
}

TEST_F(TurnMoves, ASpawnRefreshesTheSightWithTheStepsHandlers)
{
    build(party_and_two_foes(), party_legend());
    rules.script("spawn", {{1, 1}});
    battle::run_turn(unit('p'), answering(true), false, false);
    EXPECT_EQ(calls_of("sight"), (Lines{"sight_after p cell=10 scope=0 recheck=1",
                                        "sight_loss hides=0 subjects=[f] mode=0 blind=2 force=1"}));
    EXPECT_EQ(calls_of("scope_order"), Lines{"scope_order p radius=3 flag=0"});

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
        rules.script("moves", {scripted_answer_t::moving("p")});
        const battle::order_list_t orders = battle::run_turn(player, {}, false, false);
        const Lines stopped{"e1"};
        const Lines went_on{"e1", "f1", "f1", "f2", "spawn"};
        EXPECT_EQ(passes(), c.stopped ? stopped : went_on);
        EXPECT_TRUE(last_turnend(orders).player_side);
        EXPECT_EQ(last_turnend(orders).enemy_side, !c.stopped);
    }
}

} // namespace
