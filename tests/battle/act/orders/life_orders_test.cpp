#include "battle/act/action/hide_dead.h"
#include "battle/act/orders/life_orders.h"
#include "battle/act/orders/pick_up_orders.h"
#include "battle/act/playback/play_context.h"
#include "battle/act/orders/vital_orders.h"
#include "battle/kit/fixture_floor.h"
#include "battle/kit/rule_test.h"
#include "battle/system/world/system.h"
#include "battle/act/playback_fixture.h"
#include "script/script_variables.h"

#include <algorithm>
#include <limits>
#include <memory>

using namespace orvane;
using namespace orvane::battle::act;
using Strings = std::vector<std::string>;

namespace {

constexpr std::int32_t kind = 0x11000009;

bool has_line(const Strings& calls, const std::string& line)
{
    return std::any_of(calls.begin(), calls.end(), [&](const std::string& call) {
        return call.size() > line.size() && call.compare(call.find(' ') + 1, std::string::npos, line) == 0;
    });
}

class UnitLife : public orvane::test::Playback {
protected:
    // Plays the order on a side chain of its own (the second container).
    Strings play(toppable_t& order)
    {
        calls.clear();
        play_context_t context(&presentation);
        order.play(context);
        return calls;
    }

    // The defeat shown after a root node (#1).
    Strings hide(const dead_unit_t& dead)
    {
        calls.clear();
        presentation.commands.clear();
        presentation.callbacks.clear();
        const battle::command_chain_ptr root = presentation.wait(0.0);
        calls.clear();
        tail = test::command_name(hide_dead(presentation, root, dead));
        return calls;
    }

    std::string tail;
};

TEST_F(UnitLife, ARemovalFadesTheActorOnlyWithAPositiveDelay)
{
    del_unit_actor_t removal;
    removal.serial = 5;
    removal.delay = 0.8;
    EXPECT_EQ(play(removal), (Strings{"#1 hide_actors [5] 0 0 -1", "#1 into second", "#2 wait 0.8", "#2 after #1",
                                      "#3 remove_actor 5", "#3 after #2", "#4 release", "#4 after #3"}));
    for (const double delay : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        del_unit_actor_t at_once;
        at_once.serial = 5;
        at_once.delay = delay;
        presentation.commands.clear();
        EXPECT_EQ(play(at_once), (Strings{"#1 remove_actor 5", "#1 into second"})) << delay;
    }
}

TEST_F(UnitLife, TheFadeOfARemovalLastsUntilTheTokenIsReleased)
{
    del_unit_actor_t removal;
    removal.serial = 5;
    removal.delay = 0.8;
    play(removal);
    const auto& fade = presentation.commands.at(0);
    const auto& release = presentation.commands.at(3);
    EXPECT_FALSE(fade->watched.expired());
    release->held.reset(); // the release command has run
    EXPECT_TRUE(fade->watched.expired());
}

TEST_F(UnitLife, EveryWayOffTheFieldShowsItsMotionEventAndEffect)
{
    struct case_t {
        const char* name;
        std::int32_t mode;
        bool ally;
        bool result_flag;
        bool skip;
        const char* event; // "" none
        std::int32_t result;
        bool motion;
        bool effect;
    };
    const case_t cases[] = {
        {"kill, result flag set", 0, false, true, false, "kill", 1, true, false},
        {"kill, result flag clear", 0, false, false, false, "kill", 0, true, false},
        {"negative mode is a kill", -1, false, true, false, "kill", 1, true, false},
        {"mode 1", 1, false, false, false, "seize", 1, true, false},
        {"mode 2", 2, false, true, false, "seize", 0, true, false},
        {"mode 3 has no motion", 3, false, false, false, "seize", 0, false, false},
        {"mode 4", 4, false, false, false, "seize", 1, true, true},
        {"mode 5", 5, false, true, false, "seize", 0, true, true},
        {"companion", 0, true, true, false, "", 0, true, false},
        {"companion seized", 4, true, false, false, "", 0, true, true},
        {"skipped", 0, false, true, true, "", 0, false, false},
        {"skipped, mode 4", 4, false, true, true, "", 0, false, true},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        script::SetScriptVar("BtlParam", -1);
        script::SetScriptVar("BtlResult", -1);
        const Strings lines = hide({.unit = 5,
                                    .kind = kind,
                                    .area = {2, 3, 3, 4},
                                    .ally = c.ally,
                                    .result_flag = c.result_flag,
                                    .skip = c.skip,
                                    .token = std::make_shared<int>(0),
                                    .removal_mode = c.mode,
                                    .waits = {}});
        EXPECT_EQ(has_line(lines, "anime 5 5"), c.motion);
        EXPECT_EQ(has_line(lines, "attach_to_actor 5"), c.motion);
        EXPECT_EQ(has_line(lines, "play_unit_effects_default 31 (2,3,3,4) 5 (2,3,3,4)"), c.effect);
        EXPECT_TRUE(has_line(lines, c.skip ? "dead 5 1" : "dead 5 0"));
        const std::string event = c.event;
        EXPECT_EQ(has_line(lines, "post_callbacks " + event), !event.empty());
        EXPECT_EQ(has_line(lines, "wait_adv"), !event.empty());
        ASSERT_EQ(presentation.callbacks.size(), event.empty() ? 0u : 1u);
        if (event.empty())
            continue;
        presentation.callbacks[0]();
        EXPECT_EQ(script::GetScriptVar("BtlParam"), kind);
        EXPECT_EQ(script::GetScriptVar("BtlResult"), c.result);
    }
}

TEST_F(UnitLife, AFoesDefeatWaitsForTheScriptThenForItsMotionBeforeTheFade)
{
    script::SetScriptVar("BtlParam", 0);
    presentation.motion_lengths["DEAD"] = 1.25;
    const Strings lines = hide({.unit = 5,
                                .kind = kind,
                                .area = {2, 3, 3, 4},
                                .token = std::make_shared<int>(0),
                                .removal_mode = 4,
                                .waits = {.dead_motion_wait = true}});
    EXPECT_EQ(lines, (Strings{"#2 anime 5 5", "#2 after #1", "#3 attach_to_actor 5", "#3 after #2",
                              "#4 post_callbacks seize", "#4 after #1", "#5 wait_adv", "#5 after #4",
                              "motion_length 5 DEAD", "#6 wait 1.75", "#6 after #5",
                              "#7 play_unit_effects_default 31 (2,3,3,4) 5 (2,3,3,4)", "#7 after #6", "#8 dead 5 0",
                              "#8 after #6", "#9 release", "#9 after #8"}));
    EXPECT_EQ(tail, "#9");
    // The script's variables are set only when the event is reached.
    EXPECT_EQ(script::GetScriptVar("BtlParam"), 0);
}

TEST_F(UnitLife, AShortDeadWaitIsTheMotionsLength)
{
    presentation.motion_lengths["DEAD"] = 1.25;
    const Strings lines = hide({.unit = 5,
                                .ally = true,
                                .token = std::make_shared<int>(0),
                                .waits = {.dead_motion_wait = true, .short_dead_wait = true}});
    EXPECT_TRUE(has_line(lines, "wait 1.25"));
}

TEST_F(UnitLife, TheFadeOfAnEarlierDeathWaitsForItsMotionUnlessAtOnce)
{
    dead_to_hide_like_t hide_like;
    hide_like.serial = 5;
    hide_like.delay = 0.5;
    EXPECT_EQ(play(hide_like), (Strings{"#1 wait 0.5", "#1 into second", "#2 dead 5 0", "#2 after #1",
                                        "#3 release", "#3 after #2"}));
    hide_like.at_once = true;
    hide_like.delay = 0.0;
    presentation.commands.clear();
    EXPECT_EQ(play(hide_like), (Strings{"#1 dead 5 1", "#1 into second", "#2 release", "#2 after #1"}));
}

TEST_F(UnitLife, TheSuborderFadeStartsTheMotionItselfWhenAsked)
{
    const battle::command_chain_ptr node = presentation.wait(0.0);
    dead_to_hide_like_so plain;
    plain.serial = 5;
    calls.clear();
    plain.play_at(presentation, node);
    EXPECT_EQ(calls, (Strings{"#2 dead 5 0", "#2 after #1"}));

    dead_to_hide_like_so with_motion;
    with_motion.serial = 5;
    with_motion.with_motion = true;
    calls.clear();
    with_motion.play_at(presentation, node);
    EXPECT_EQ(calls, (Strings{"#3 anime 5 5", "#3 after #1", "#4 attach_to_actor 5", "#4 after #3", "#5 dead 5 0",
                              "#5 after #1", "#6 release", "#6 after #5"}));
    EXPECT_EQ(with_motion.mark, 7);
}

TEST_F(UnitLife, TheDeathMotionWaitsForItsDelayAndStaysWithTheActor)
{
    dead_anime_t motion;
    motion.serial = 5;
    motion.delay = 0.3;
    EXPECT_EQ(play(motion), (Strings{"#1 wait 0.3", "#1 into second", "#2 anime 5 5", "#2 after #1",
                                     "#3 attach_to_actor 5", "#3 after #2"}));
}

TEST_F(UnitLife, ANewLookPlaysTheTransformationOnlyWhenSeen)
{
    struct case_t {
        const char* name;
        std::uint8_t quiet;
        std::uint8_t force;
        bool shown;
        bool effects;
    };
    const case_t cases[] = {
        {"hidden actor", 0, 0, false, true},
        {"shown actor", 0, 0, true, false},
        {"shown actor, forced", 0, 1, true, true},
        {"quiet, forced", 1, 1, false, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        modify_actor_t look;
        look.serial = 5;
        look.area = {1, 1, 2, 2};
        look.kind = 77;
        look.quiet = c.quiet;
        look.force = c.force;
        look.footer.text = "Imp";
        presentation.shown_actors.clear();
        if (c.shown)
            presentation.shown_actors.insert(5);
        presentation.commands.clear();
        const Strings lines = play(look);
        EXPECT_EQ(has_line(lines, "play_unit_effects 40 (1,1,2,2) [5 (1,1,2,2) 5 (1,1,2,2)]"), c.effects);
        EXPECT_EQ(has_line(lines, "sound \"sc112\" 1"), c.effects);
        EXPECT_TRUE(has_line(lines, "modify_actor 5 77 1 0 0"));
    }
}

TEST_F(UnitLife, ANewLookInOrderWithTheFooterOrItsHitPoints)
{
    modify_actor_t look;
    look.serial = 5;
    look.area = {1, 1, 2, 2};
    look.kind = 77;
    look.fast = 1;
    look.footer.hp = 30.0;
    look.footer.max_hp = 40.0;
    look.footer.pinch = 1;
    const Strings lines = play(look);
    EXPECT_EQ(lines, (Strings{"#1 play_unit_effects 40 (1,1,2,2) [5 (1,1,2,2) 5 (1,1,2,2)]",
                              "#1 into second",
                              "#2 play_unit_effects 41 (1,1,2,2) [5 (1,1,2,2) 5 (1,1,2,2)]",
                              "#2 after #1",
                              "#3 play_unit_effects 42 (1,1,2,2) [5 (1,1,2,2) 5 (1,1,2,2)]",
                              "#3 after #2",
                              "#4 play_unit_effects 43 (1,1,2,2) [5 (1,1,2,2) 5 (1,1,2,2)]",
                              "#4 after #3",
                              "#5 sound \"sc112\" 1",
                              "#5 after #4",
                              "#6 wait 2.22507e-308",
                              "#6 after #5",
                              "#7 modify_actor 5 77 1 0 0",
                              "#7 after #6",
                              "#8 footer_hp 5 30 40 1",
                              "#8 after #7",
                              "#9 wait 2.22507e-308",
                              "#9 after #8"}));

    modify_actor_t quiet;
    quiet.serial = 5;
    quiet.quiet = 1;
    quiet.footer.text = "Imp";
    presentation.commands.clear();
    EXPECT_EQ(play(quiet), (Strings{"#1 modify_actor 5 0 1 0 0", "#1 into second", "#2 footer 5 \"Imp\"", "#2 after #1"}));
}

TEST_F(UnitLife, AHugsEndAnswersItsLastCommand)
{
    end_hug_t put_down;
    put_down.serial = 5;
    put_down.x = 3;
    put_down.y = 4;
    put_down.facing = 6;
    put_down.unit = 5;
    put_down.continue_chain = true;
    play_context_t context(&presentation);
    context.chains[5] = presentation.container();
    calls.clear();
    put_down.play(context);
    EXPECT_EQ(calls, (Strings{"#1 put_on_cell 5 3 4", "#1 into second", "#2 set_direction 5 6", "#2 after #1",
                              "#3 end_hug 5", "#3 after #2"}));
    EXPECT_EQ(test::command_name(context.chains.at(5)), "#3");
}

TEST_F(UnitLife, ConditionsAurasSpeechAndPopUps)
{
    actor_condition_t conditions;
    conditions.serial = 5;
    conditions.condition_ids = {3, 9};
    conditions.auras = {{2, 1.5f}};
    EXPECT_EQ(play(conditions), (Strings{"#1 actor_condition 5 [3 9] [2:1.5]", "#1 into second"}));

    change_aura_t aura;
    aura.serial = 5;
    aura.aura = {2, 0.5f};
    presentation.commands.clear();
    EXPECT_EQ(play(aura), (Strings{"#1 change_aura 5 0.5 2 0", "#1 into second"}));

    speak_t speech;
    speech.requests = {{kind, 0, 7}};
    presentation.commands.clear();
    EXPECT_EQ(play(speech), (Strings{"#1 speak_voices [" + std::to_string(kind) + ":0:7] {}", "#1 into second"}));

    pop_item_t pop;
    pop.item_id = 0x3000042;
    pop.left = 4;
    pop.top = 6;
    presentation.commands.clear();
    EXPECT_EQ(play(pop), (Strings{"#1 pop_kind 50331714 4 6 1", "#1 into second"}));
}

TEST_F(UnitLife, ASoundWithSpeechPlaysWhatItHas)
{
    se_speak_t nothing;
    EXPECT_TRUE(play(nothing).empty());
    EXPECT_TRUE(nothing.pending == false);

    se_speak_t both;
    both.sound = "sb024";
    both.requests = {{kind, 0, 4}};
    presentation.commands.clear();
    EXPECT_EQ(play(both), (Strings{"#1 sound \"sb024\" 1", "#1 into second",
                                   "#2 speak_voices [" + std::to_string(kind) + ":0:4] {}", "#2 into second"}));
}

TEST_F(UnitLife, ABurntItemPopsUpInTheHeldStyleOnlyWithAHolder)
{
    const battle::command_chain_ptr node = presentation.wait(0.0);
    burn_item_t<3> loose;
    loose.x = 2;
    loose.y = 5;
    loose.item_id = 9;
    burn_item_t<6> held = {};
    held.holder = 4;
    held.item_id = 9;
    calls.clear();
    loose.play_at(presentation, node);
    held.play_at(presentation, node);
    EXPECT_EQ(calls, (Strings{"#2 pop_kind 9 2 5 0", "#2 after #1", "#3 pop_kind 9 0 0 1", "#3 after #1"}));
    EXPECT_EQ(loose.mark, 3);
    EXPECT_EQ(held.mark, 6);
}

TEST_F(UnitLife, AMirrorEndsTheBusyRunAndAnswersItsWait)
{
    mirror_t mirror;
    mirror.serial = 5;
    mirror.area = {1, 2, 2, 3};
    mirror.unit = 5;
    mirror.continue_chain = true;
    mirror.side_chain = false;
    play_context_t context(&presentation);
    context.chains[5] = presentation.container();
    context.busy_kind = 2;
    context.busy_target = 8;
    context.moved_units = {3};
    calls.clear();
    mirror.play(context);
    EXPECT_EQ(calls, (Strings{"#1 sound \"ef906\" 1", "#1 into second",
                              "#2 play_unit_effects_default 46 (1,2,2,3) 5 (1,2,2,3)", "#2 into second",
                              "#3 wait 0.5", "#3 into second"}));
    EXPECT_EQ(test::command_name(context.chains.at(5)), "#3");
    EXPECT_EQ(context.busy_kind, 0);
    EXPECT_EQ(context.busy_target, 0);
    EXPECT_EQ(context.join_in_main, 5);
    EXPECT_TRUE(context.moved_units.empty());
}

// Orders that read the unit table or the battle's units.
class UnitLifeOnFloor : public test::RuleTest {
protected:
    Strings play(toppable_t& order)
    {
        port_calls_from = presentation.calls.size();
        play_context_t context(&shown());
        order.play(context);
        return {presentation.calls.begin() + std::ptrdiff_t(port_calls_from), presentation.calls.end()};
    }

    std::size_t port_calls_from = 0;
};

TEST_F(UnitLifeOnFloor, TheFadeWaitsForTheDeadMotionAsTheUnitRowSays)
{
    shown().motion_lengths["DEAD"] = 2.0;
    struct case_t {
        std::int32_t race;
        const char* wait; // "" none
    };
    for (const case_t& c : {case_t{2301, "wait 2"}, case_t{2302, "wait 2.5"}, case_t{kind, ""}}) {
        SCOPED_TRACE(c.race);
        dead_to_hide_t defeat;
        defeat.serial = 5;
        defeat.race = c.race;
        defeat.ally = true;
        const Strings lines = play(defeat);
        const std::string wait = c.wait;
        EXPECT_EQ(has_line(lines, wait), !wait.empty());
        EXPECT_EQ(has_line(lines, "dead 5 0"), true);
    }
}

TEST_F(UnitLifeOnFloor, ANewUnitDropsInWhereItStoodWhenTheOrderWasMade)
{
    test::legend_t legend;
    legend.units['e'] = {.race = 20, .side = 0x0100, .facing = 6};
    test::fixture_floor_t floor = test::build_fixture_floor(system(), {"#####", "#.e.#", "#...#", "#####"}, legend);
    battle::unit::unit_t& unit = floor.unit('e');
    const std::shared_ptr<battle::unit::unit_t>& live = floor.shared_unit('e');
    add_unit_actor_t arrival;
    arrival.made = base_add_unit_actor_t<battle::unit::unit_t>(live);
    const stratum::cell_box recorded = unit.area;
    unit.area = {3, 2, 4, 3}; // it moved on before the order played
    unit.dir = 2;
    shown().actor_records.clear();
    const Strings lines = play(arrival);
    ASSERT_EQ(shown().actor_records.size(), 1u);
    EXPECT_EQ(shown().actor_records[0]->x, recorded.x0);
    EXPECT_EQ(shown().actor_records[0]->y, recorded.y0);
    EXPECT_EQ(shown().actor_records[0]->direction, 6);
    const std::string id = std::to_string(unit.unit_id);
    const std::string box = "(" + std::to_string(recorded.x0) + "," + std::to_string(recorded.y0) + "," +
                            std::to_string(recorded.x1) + "," + std::to_string(recorded.y1) + ")";
    EXPECT_TRUE(has_line(lines, "raise_actor " + id + " 10"));
    EXPECT_TRUE(has_line(lines, "subside " + id + " 1"));
    EXPECT_TRUE(has_line(lines, "play_unit_effects_default 41 " + box + " " + id + " " + box));
    EXPECT_EQ(unit.area, (stratum::cell_box{3, 2, 4, 3}));
    EXPECT_EQ(unit.dir, 2);

    add_unit_actor_t gone;
    EXPECT_TRUE(play(gone).empty());
}

} // namespace

namespace {

TEST_F(UnitLifeOnFloor, APostedEventIsQueuedOnTheBattleWhenReached)
{
    bool before_ran = false;
    shown().presentation_t::post_callbacks("kill", [&before_ran] { before_ran = true; });
    EXPECT_FALSE(system().has_queued_calls());
    ASSERT_EQ(shown().callbacks.size(), 1u);
    shown().callbacks[0]();
    EXPECT_TRUE(system().has_queued_calls());
    EXPECT_FALSE(before_ran); // runs just before the script's call
}

} // namespace
