// A unit's reaction to an action: its HP display, and a target's miss word and voice, its
// collisions and the party's values.
#include "battle/act/action/reactions.h"
#include "battle/act/action_fixture.h"
#include "battle/act/playback_fixture.h"

#include <algorithm>

using namespace orvane;
using namespace orvane::battle::act;
using Strings = std::vector<std::string>;

namespace {

class HpDisplay : public test::Playback {
protected:
    Strings shown(std::uint32_t flags, const hp_values_t* record, bool damage_style, double recovery)
    {
        presentation.commands.clear();
        const battle::command_chain_ptr root = presentation.wait(0.0);
        calls.clear();
        end = test::command_name(
            show_hp_change(presentation, root, 5, flags, {1, 1, 2, 2}, {2, 1, 3, 2}, record, damage_style, recovery));
        return calls;
    }

    std::string end;
};

TEST_F(HpDisplay, TheGaugeFooterAndNumberOfAChange)
{
    const hp_values_t loss(30.0, 20.0, 40.0, -10.0, 0);
    EXPECT_EQ(shown(0x01, &loss, true, 0.0),
              (Strings{"#2 set_pc_hp 20 40", "#2 after #1", "#3 footer_hp 5 20 40 0", "#3 after #1",
                       "#4 pop_number_between (1,1,2,2) (2,1,3,2) 5 -10 1", "#4 after #1"}));
    EXPECT_EQ(end, "#4");
    EXPECT_EQ(shown(0x02, &loss, true, 0.0).front(), "#2 set_valet_hp 5 20 40");
}

TEST_F(HpDisplay, ARecoveryShowsAfterTheRestOfTheChangeAndAloneWhenItIsAllOfIt)
{
    const hp_values_t healed(20.0, 30.0, 40.0, 10.0, 0);
    EXPECT_EQ(shown(0, &healed, false, 10.0),
              (Strings{"#2 footer_hp 5 30 40 0", "#2 after #1", "#3 wait 0.4", "#3 after #1",
                       "#4 pop_number_between (1,1,2,2) (2,1,3,2) 5 10 0", "#4 after #3"}));
    EXPECT_EQ(end, "#1");
    const hp_values_t mixed(20.0, 25.0, 40.0, 5.0, 0);
    const Strings lines = shown(0, &mixed, true, 8.0);
    EXPECT_EQ(lines.at(2), "#3 pop_number_between (1,1,2,2) (2,1,3,2) 5 -3 1");
    EXPECT_EQ(lines.at(6), "#5 pop_number_between (1,1,2,2) (2,1,3,2) 5 8 0");
    EXPECT_EQ(end, "#3");
}

TEST_F(HpDisplay, NoRecordShowsOnlyTheRecovery)
{
    EXPECT_EQ(shown(0, nullptr, true, 0.0), Strings{});
    EXPECT_EQ(shown(0, nullptr, true, 3.0),
              (Strings{"#2 wait 0.4", "#2 after #1", "#3 pop_number_between (1,1,2,2) (2,1,3,2) 5 3 0", "#3 after #2"}));
}

} // namespace

namespace {

// A target's reaction played alone on a timing of begin 0.1, strike 0.4 and hit 0.5, as a
// timed dump of the commands it made.
class TargetReaction : public test::ActionPlay {
protected:
    bool react(action_t& action, subject_t& target)
    {
        timeline_t timeline = start_timeline();
        timing_t timing{};
        timing.at_mark(motion_begin_mark) = 0.1;
        timing.at_mark(first_strike_mark) = 0.4;
        timing.at_mark(hit_mark) = 0.5;
        return target.play_reaction(shown_, timeline, timing, action);
    }

    // The reaction's commands, without the two that start the timeline.
    Strings reacted() const
    {
        const Strings lines = dump();
        return Strings(lines.begin() + std::min<std::size_t>(2, lines.size()), lines.end());
    }

    static std::unique_ptr<crash_t> crash_of(const battle::unit::unit_t& unit, const std::shared_ptr<pileup_t>& pileup,
                                             const battle::cell_area_t& before, const battle::cell_area_t& after)
    {
        auto crash = std::make_unique<crash_t>();
        crash->pileup = pileup;
        crash->serial = unit.unit_id;
        crash->flags = 0x0100;
        crash->first_area = before;
        crash->second_area = after;
        crash->direction = 2;
        crash->before = 30.0;
        crash->after = 25.0;
        crash->maximum = 30.0;
        crash->change = -5.0;
        return crash;
    }
};

TEST_F(TargetReaction, ATargetLeftUntouchedShowsTheMissWordAndItsVoiceByItsSide)
{
    struct case_t {
        const char* name;
        char user;
        std::int32_t hit_level;
        std::uint8_t silent, always_react;
        bool mute, with_hp;
        std::int32_t voice_owner, direction;
        bool answer;
        Strings shown;
    } const cases[] = {
        {"a foe not hit", 'p', 0, 0, 0, false, false, 0, 6, false,
         {"scene 0.5 pop_word_at (4,1,5,2) e 3", "scene 0.4 speak_voices [20:0:14] {}"}},
        {"a foe not affected, facing the top", 'p', 1, 0, 0, false, false, 0, 0, false,
         {"scene 0.5 pop_word_at (4,1,5,2) e 5", "scene 0.4 speak_voices [20:0:14] {}"}},
        {"facing the bottom, then no facing", 'p', 0, 0, 0, false, false, 0, 4, false,
         {"scene 0.5 pop_word_at (4,1,5,2) e 1", "scene 0.4 speak_voices [20:0:14] {}"}},
        {"no facing", 'p', 0, 0, 0, false, false, 0, -1, false,
         {"scene 0.5 pop_word_at (4,1,5,2) e 3", "scene 0.4 speak_voices [20:0:14] {}"}},
        {"a friend not hit: the word alone", 'f', 0, 0, 0, false, false, 0, 6, false,
         {"scene 0.5 pop_word_at (4,1,5,2) e 3"}},
        {"a friend with the always-react flag", 'f', 0, 0, 1, false, false, 0, 6, false,
         {"scene 0.5 pop_word_at (4,1,5,2) e 3", "scene 0.4 speak_voices [20:0:14] {}"}},
        {"silent: neither word nor voice", 'p', 0, 1, 0, false, false, 0, 6, false, {}},
        {"silent with the always-react flag: the voice alone", 'p', 0, 1, 1, false, false, 0, 6, false,
         {"scene 0.4 speak_voices [20:0:14] {}"}},
        {"mute: the word alone", 'p', 0, 0, 0, true, false, 0, 6, false, {"scene 0.5 pop_word_at (4,1,5,2) e 3"}},
        {"a voice owner speaks for it", 'p', 0, 0, 0, false, false, 7, 6, false,
         {"scene 0.5 pop_word_at (4,1,5,2) e 3", "scene 0.4 speak_voices [7:0:14] {}"}},
        {"hit without a change: nothing", 'p', 2, 0, 0, false, false, 0, 6, true, {}},
        {"not hit but with an HP change: the change, no word", 'p', 0, 0, 0, false, true, 0, 6, true,
         {"scene 0.5 footer_hp e 20 40 0", "scene 0.5 pop_number_between (4,1,5,2) (4,1,5,2) e -10 0"}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        auto action = make_action(c.user, "e");
        action->always_react = c.always_react;
        subject_t& e = action->subjects[0];
        e.hit_level = c.hit_level;
        e.silent = c.silent;
        e.mute = c.mute;
        e.voice_owner = c.voice_owner;
        e.direction = c.direction;
        if (c.with_hp)
            e.hp = std::make_shared<hp_ex>(30.0, 20.0, 40.0, -10.0, 0);
        EXPECT_EQ(react(*action, e), c.answer);
        EXPECT_EQ(reacted(), c.shown);
    }
}

TEST_F(TargetReaction, TheSkillsLeadBringsTheReactionBeforeTheHit)
{
    struct case_t {
        int bit;
        std::string at;
    } const cases[] = {{5, "0.1"}, {6, "0.3"}, {7, "0.4"}, {0, "0.5"}};
    for (const case_t& c : cases) {
        auto action = make_action('p', "e");
        action->own_row.flags[3] = std::uint8_t(1u << c.bit);
        // The miss voice keeps to the strike whatever the lead.
        react(*action, action->subjects[0]);
        EXPECT_EQ(reacted(), (Strings{"scene " + c.at + " pop_word_at (4,1,5,2) e 3", "scene 0.4 speak_voices [20:0:14] {}"}))
            << c.bit;
    }
}

TEST_F(TargetReaction, ThePartysValuesShowForThePlayerAndADeviltryChangeEndsTheReactionAtOnce)
{
    struct case_t {
        const char* name;
        char target;
        bool sp, satiety, deviltry;
        Strings shown;
    } const cases[] = {
        {"the player's SP, marked as a miss", 'p', true, false, false, {"scene 0.5 set_pc_mp 4 9 1"}},
        {"the player's satiety", 'p', false, true, false, {"scene 0.5 set_pc_tp p 60 100 0"}},
        {"the player's deviltry", 'p', false, false, true, {"scene 0.5 set_dp_gauge 3"}},
        {"all three", 'p', true, true, true,
         {"scene 0.5 set_pc_mp 4 9 1", "scene 0.5 set_pc_tp p 60 100 0", "scene 0.5 set_dp_gauge 3"}},
        {"another unit's change shows nothing and no miss", 'e', true, true, true, {}},
        {"another unit's deviltry alone", 'e', false, false, true, {}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        auto action = make_action(c.target == 'p' ? 'e' : 'p', std::string(1, c.target));
        subject_t& target = action->subjects[0];
        target.change = std::make_unique<party_change_t>();
        if (c.sp)
            target.change->record(party_change_t::sp, 6.0, 4.0, 9.0, -2.0);
        if (c.satiety)
            target.change->record(party_change_t::satiety, 70.0, 60.0, 100.0, -10.0);
        if (c.deviltry)
            target.change->record(party_change_t::deviltry, 1.0, 3.0, 10.0, 2.0);
        // A change counts as a reaction: no miss word, and the answer is shown.
        EXPECT_TRUE(react(*action, target));
        EXPECT_EQ(reacted(), c.shown);
    }
}

TEST_F(TargetReaction, CrashesShowAtTheirPileUpsTimeAndABlockedUnitOneCellBack)
{
    struct case_t {
        const char* name;
        double pileup_time;
        bool blocked;
        std::string own_at, other_at, other_box;
    } const cases[] = {
        {"a pushed pair", 0.5, false, "1.05", "1", "(6,1,7,2)"},
        {"a crash at the hit: the own one a moment later", 0.0, false, "0.55", "0.5", "(6,1,7,2)"},
        {"the unit pushed into did not give way", 0.5, true, "1.05", "1", "(4,1,5,2)"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        auto action = make_action('p', "e");
        subject_t& e = action->subjects[0];
        e.hit_level = 2;
        auto pileup = std::make_shared<pileup_t>(unit('f'), 2, box('f'), box('f'), 0);
        pileup->time = c.pileup_time;
        e.link = crash_of(unit('e'), pileup, {4, 1, 5, 2}, {5, 1, 6, 2});
        const battle::cell_area_t f_after = c.blocked ? battle::cell_area_t{5, 1, 6, 2} : battle::cell_area_t{6, 1, 7, 2};
        pileup->link = crash_of(unit('f'), pileup, {5, 1, 6, 2}, f_after);
        e.chain = pileup;
        EXPECT_TRUE(react(*action, e));
        EXPECT_EQ(reacted(), (Strings{"scene " + c.own_at + " footer_hp e 25 30 0",
                                   "scene " + c.own_at + " pop_number_between (5,1,6,2) (5,1,6,2) e -5 1",
                                   "scene " + c.other_at + " footer_hp f 25 30 0",
                                   "scene " + c.other_at + " pop_number_between " +
                                       (c.blocked ? "(5,1,6,2) " : "(6,1,7,2) ") + c.other_box + " f -5 1"}));
    }
}

TEST_F(TargetReaction, AnOwnCrashNeverShowsBeforeTheNextFrame)
{
    auto action = make_action('p', "e");
    action->own_row.flags[3] = std::uint8_t(1u << 5); // the reaction 0.4 s before the hit
    subject_t& e = action->subjects[0];
    e.hit_level = 2;
    auto pileup = std::make_shared<pileup_t>(unit('f'), 2, box('f'), box('f'), 0);
    pileup->time = -1.0;
    e.link = crash_of(unit('e'), pileup, {4, 1, 5, 2}, {5, 1, 6, 2});
    EXPECT_TRUE(react(*action, e));
    EXPECT_EQ(reacted(), (Strings{"scene " + test::number(0.1 + 1.0 / 60.0) + " footer_hp e 25 30 0",
                                         "scene " + test::number(0.1 + 1.0 / 60.0) +
                                             " pop_number_between (5,1,6,2) (5,1,6,2) e -5 1"}));
}

TEST_F(TargetReaction, ASecondCrashShowsWhereTheUnitStoodBeforeIt)
{
    auto action = make_action('p', "e");
    subject_t& e = action->subjects[0];
    e.hit_level = 2;
    auto pileup = std::make_shared<pileup_t>(unit('f'), 2, box('f'), box('f'), 0);
    pileup->time = 0.25;
    pileup->second_crash = crash_of(unit('p'), pileup, {1, 1, 2, 2}, {2, 1, 3, 2});
    pileup->second_crash->flags = 0x01;
    e.chain = pileup;
    EXPECT_TRUE(react(*action, e));
    EXPECT_EQ(reacted(), (Strings{"scene 0.75 set_pc_hp 25 30", "scene 0.75 footer_hp p 25 30 0",
                                  "scene 0.75 pop_number_between (2,1,3,2) (1,1,2,2) p -5 1"}));
}

TEST_F(TargetReaction, AViewShowsItsChangeOrRecoveryOnTheBoxTheSkillNames)
{
    const hp_ex unchanged(30.0, 30.0, 40.0, 0.0, 0);
    struct case_t {
        const char* name;
        const hp_ex* record;
        double recovery;
        std::int32_t effect_kind;
        bool first_box, preset, answer;
        Strings shown;
    } const cases[] = {
        {"neither record nor recovery", nullptr, 0.0, 2, false, false, false, {}},
        {"a recovery without a record", nullptr, 6.0, 0, false, false, true,
         {"scene 0.9 pop_number_between (5,1,6,2) (5,1,6,2) e 6 0"}},
        {"no change on a hostile skill", &unchanged, 0.0, 2, false, false, true,
         {"scene 0.5 footer_hp e 30 40 0", "scene 0.5 pop_number_between (5,1,6,2) (5,1,6,2) e 0 1"}},
        {"no change on a friendly skill", &unchanged, 0.0, 0, false, false, true,
         {"scene 0.5 footer_hp e 30 40 0", "scene 0.5 pop_number_between (5,1,6,2) (5,1,6,2) e 0 0"}},
        {"the skill names the box before the action", &unchanged, 0.0, 0, true, false, true,
         {"scene 0.5 footer_hp e 30 40 0", "scene 0.5 pop_number_between (4,1,5,2) (4,1,5,2) e 0 0"}},
        {"a preset action shows on the acting unit's box", &unchanged, 0.0, 0, false, true, true,
         {"scene 0.5 footer_hp e 30 40 0", "scene 0.5 pop_number_between (2,1,3,2) (2,1,3,2) e 0 0"}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        auto action = make_action('p', "");
        action->own_row.effect_kind = c.effect_kind;
        action->own_row.flags[1] = c.first_box ? 1 : 0;
        action->preset = c.preset;
        unit_t view(unit('e'));
        view.flags = 0x0100;
        view.second_area = {5, 1, 6, 2};
        if (c.record)
            view.hp = std::make_shared<hp_ex>(*c.record);
        view.recovery = c.recovery;
        timeline_t timeline = start_timeline();
        timing_t timing{};
        timing.at_mark(hit_mark) = 0.5;
        EXPECT_EQ(view.play_reaction(shown_, timeline, timing, *action), c.answer);
        EXPECT_EQ(reacted(), c.shown);
    }
}

} // namespace
