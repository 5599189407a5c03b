// The routines an action's play calls: the voices of a unit view, the outcome records of
// defeats and collisions, the composed defeat line, and the back-and-forth part read from the
// motion data.
#include "battle/act/action_fixture.h"

#include "battle/kit/stream_audit.h"

#include "battle/act/action/action_outcomes.h"
#include "battle/act/action/defeat_lines.h"
#include "battle/act/action/unit_voices.h"
#include "battle/text/bt_text.h"
#include "documents/json_document.h"
#include "foundation/ovd/ovd_value.h"
#include "platform/fs/folders.h"
#include "support/temp_folder.h"

#include <filesystem>

using namespace orvane;
using namespace orvane::battle::act;
using orvane::test::Strings;

namespace {

class ActionSupport : public test::ActionPlay {
protected:
    void SetUp() override
    {
        ActionPlay::SetUp();
        timing.at_mark(3) = 0.4;
        timing.at_mark(6) = 1.0;
        timing.at_mark(7) = 1.2;
    }

    subject_t speaking_subject()
    {
        subject_t subject(unit('e'));
        subject.row = &speaking;
        return subject;
    }

    timing_t timing;
};

TEST_F(ActionSupport, AViewsVoicesPlayAtTheirMarksWithoutConflictingLines)
{
    struct case_t {
        const char* name;
        std::vector<std::int32_t> voices, candidates;
        std::uint8_t option_bits;
        double base;
        Strings expected;
    } const cases[] = {
        {"pairs drop their first line in order", {15, 16, 17}, {}, 0, 0.0, {"scene 1 speak_voices [20:0:17] {1=7}"}},
        {"(33, 34) keeps 34", {34, 33}, {}, 0, 0.0, {"scene 1 speak_voices [20:0:34] {1=7}"}},
        {"candidates without their zeros", {}, {0, 0, 5}, 0, 0.0, {"scene 1 speak_voices [20:0:5] {1=7}"}},
        {"only a zero candidate", {}, {0}, 0, 0.0, {}},
        {"duplicates play once", {4, 4}, {4}, 0, 0.0, {"scene 1 speak_voices [20:0:4] {1=7}"}},
        {"the strike voices wanted but not requested", {4}, {}, 1, 0.0, {"scene 1 speak_voices [20:0:4] {1=7}"}},
        {"the strike voices after the base time",
         {20, 13, 12},
         {},
         1,
         0.5,
         {"scene 0.9 speak_voices [20:0:12] {1=7}", "scene 0.9 speak_voices [20:0:13] {1=7}",
          "scene 1 speak_voices [20:0:20] {1=7}"}},
        {"the strike voices without the option", {12}, {}, 2, 0.5, {"scene 1 speak_voices [20:0:12] {1=7}"}},
        {"the closing voices", {34, 40}, {}, 2, 0.5,
         {"scene 1.2 speak_voices [20:0:34] {1=7}", "scene 1 speak_voices [20:0:40] {1=7}"}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        auto action = make_action('p', "");
        action->option_bits = c.option_bits;
        subject_t view = speaking_subject();
        view.ids = c.voices;
        view.more_ids = c.candidates;
        view.id_map = {{1, 7}};
        timeline_t timeline = start_timeline();
        const test::stream_steps_t drawn =
            test::streams_drawn_by([&] { play_unit_voices{shown_, timeline, *action, timing}(view, c.base); });
        // One draw of the program's generator for a view with candidates left.
        const bool draws = std::any_of(c.candidates.begin(), c.candidates.end(), [](std::int32_t id) { return id; });
        const test::stream_steps_t expected_draws =
            draws ? test::stream_steps_t{{"program", 1}} : test::stream_steps_t{};
        EXPECT_EQ(drawn, expected_draws);
        Strings spoken;
        for (const std::string& line : dump())
            if (line.find(" speak_voices ") != std::string::npos)
                spoken.push_back(line);
        EXPECT_EQ(spoken, c.expected);
        // One wait node per distinct time.
        const Strings waits = dump_of("scene 0 wait", true);
        EXPECT_LE(std::count(waits.begin(), waits.end(), "scene 0 wait 1"), 1);
    }
}

TEST_F(ActionSupport, SilencedOrVoicelessViewsSayNothing)
{
    info::unitinf_t voiceless = speaking;
    voiceless.place_flags &= std::uint8_t(~0x20);
    struct case_t {
        const char* name;
        bool mute;
        const info::unitinf_t* row;
    } const cases[] = {
        {"the silencing passive", true, &speaking}, {"a kind without voices", false, &voiceless}, {"no row", false, nullptr}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        auto action = make_action('p', "");
        subject_t view = speaking_subject();
        view.mute = c.mute;
        view.row = c.row;
        view.ids = {4, 15};
        view.more_ids = {5};
        timeline_t timeline = start_timeline();
        play_unit_voices{shown_, timeline, *action, timing}(view, 0.0);
        EXPECT_EQ(dump_of("scene 1"), Strings{});
        EXPECT_EQ(view.ids, (std::vector<std::int32_t>{4, 15}));
    }
}

std::unique_ptr<crash_t> crash_of(const battle::unit::unit_t& unit, std::int32_t doa)
{
    auto crash = std::make_unique<crash_t>();
    crash->serial = unit.unit_id;
    crash->race = unit.race->id;
    crash->doa = doa;
    return crash;
}

TEST_F(ActionSupport, OutcomesCoverDefeatedTargetsCollisionsOnceAndTheActingUnitLast)
{
    auto action = make_action('p', "ef");
    subject_t& e = action->subjects[0];
    subject_t& f = action->subjects[1];
    e.doa = 1;
    // e crashed into f twice along its pile-ups: one outcome for f.
    e.link = crash_of(unit('f'), 1);
    e.chain = std::make_shared<pileup_t>(unit('f'), 2, box('f'), box('f'), 0);
    e.chain->link = crash_of(unit('f'), 1);
    e.chain->second_crash = crash_of(unit('p'), 0);
    action->user.doa = 1;
    make_outcomes(*action);
    ASSERT_EQ(action->outcomes.size(), 3u);
    EXPECT_EQ(action->outcomes[0].serial, id('e'));
    EXPECT_EQ(action->outcomes[0].source, &e);
    EXPECT_EQ(action->outcomes[0].involved, 1);
    EXPECT_EQ(action->outcomes[1].serial, id('f'));
    EXPECT_EQ(action->outcomes[1].source, nullptr);
    EXPECT_EQ(action->outcomes[1].involved, 1);
    EXPECT_EQ(action->outcomes[2].serial, id('p'));
    EXPECT_EQ(action->outcomes[2].source, &action->user);

    // A defeated target named by another's crash record waits for the end as well, and its
    // crash record adds nothing.
    auto second = make_action('p', "ef");
    second->subjects[0].link = crash_of(unit('f'), 1);
    second->subjects[1].doa = 1;
    make_outcomes(*second);
    ASSERT_EQ(second->outcomes.size(), 1u);
    EXPECT_EQ(second->outcomes[0].source, &second->subjects[1]);
    EXPECT_EQ(second->outcomes[0].involved, 1);
    (void)f;
}

TEST_F(ActionSupport, TheCrashKeysAndReactionsTakeEachUnitOnce)
{
    auto action = make_action('p', "");
    std::set<std::int32_t> keys, logged;
    const std::unique_ptr<crash_t> none;
    const std::unique_ptr<crash_t> standing = crash_of(unit('e'), 0);
    const std::unique_ptr<crash_t> fallen = crash_of(unit('f'), 1);
    for (const auto* holder : {&none, &standing, &fallen, &fallen}) {
        collect_crash_key{keys}(*holder);
        add_reaction{logged, *action}(*holder);
    }
    EXPECT_EQ(keys, (std::set<std::int32_t>{id('e'), id('f')}));
    EXPECT_EQ(logged, std::set<std::int32_t>{id('f')});
    ASSERT_EQ(action->outcomes.size(), 1u);
    EXPECT_EQ(action->outcomes[0].serial, id('f'));
}

class DefeatLines : public ActionSupport {
protected:
    void SetUp() override
    {
        ActionSupport::SetUp();
        texts = platform::fs::module_path().parent_path() / "data" / "btText.dat";
        std::filesystem::create_directories(texts.parent_path());
        const auto bytes = tools::document_from_json(
            R"({"2": {"139": "<unit> is down", "184": "<unit> broke", "301": "<unit> slain by <col><str>",
                     "140": "<unit> perished", "141": "<unit> fell"},
                "1": {"10": "Hero", "20": "Rat", "1011": "Stone"}, "0": {"396": "se_fall"}})",
            "btText.json");
        test::write_file_bytes(texts, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        battle::reset_bt_text();
    }
    void TearDown() override
    {
        std::filesystem::remove(texts);
        battle::reset_bt_text();
        ActionSupport::TearDown();
    }

    std::filesystem::path texts;
};

TEST_F(DefeatLines, TheComposedLineFollowsTheRowAndHowTheUnitWasDefeated)
{
    info::unitinf_t inert = *unit('e').race;
    inert.place_flags |= 0x02;
    auto killer = std::make_shared<unit_t>(unit('p'));
    killer->flags = 0x01;
    struct case_t {
        const char* name;
        const info::unitinf_t* row;
        std::int32_t reason;
        std::shared_ptr<const unit_t> killer;
        const char* expected;
    } const cases[] = {
        {"an inert unit", &inert, 2, killer, "[ff8000]Rat[] broke"},
        {"slain by a party unit", nullptr, 2, killer, "[ff8000]Rat[] slain by [80ffff]Hero"},
        {"slain by the acting foe", nullptr, 2, nullptr, "[ff8000]Rat[] slain by [ff8000]Rat"},
        {"a reason above 2", nullptr, 3, killer, "[ff8000]Rat[] perished"},
        {"any other reason", nullptr, 1, killer, "[ff8000]Rat[] fell"},
    };
    auto action = make_action('f', "e");
    for (const case_t& c : cases) {
        action_t::outcome_t outcome{doa_entry_t::from_subject(action->subjects[0], false), 0, c.killer};
        outcome.row = c.row;
        outcome.dead_reason = c.reason;
        EXPECT_EQ(std::string(reaction_log_text(outcome, *action).view()), c.expected) << c.name;
    }
}

TEST_F(DefeatLines, ADefeatedPlayerUnitsLineWaitsForTheEndAfterACollision)
{
    shown_.actors = {id('e')};
    shown_.actor_motions["ATTACK0"] = {0.1, 0.4, 0.5, 1.0, 1.2};
    for (const bool collided : {false, true}) {
        SCOPED_TRACE(collided);
        auto action = make_action('e', "p");
        subject_t& p = action->subjects[0];
        p.doa = 1;
        if (collided)
            p.link = crash_of(unit('f'), 0);
        play(*action);
        const std::string key = std::to_string(action->log_key);
        // At the hit (mark 4, the impact), or at the action's end (mark 7, the motion's end).
        const std::string at = collided ? "scene 1 " : "scene 0.5 ";
        EXPECT_EQ(dump_of(at + "log_ex"), Strings{at + "log_ex " + key + " \"[80ffff]Hero[] is down\""});
        // The dead motion at the latest of the hit, the motion's end and the action's end.
        EXPECT_EQ(dump_of("actor 1 a"), (Strings{"actor 1 anime p 5", "actor 1 attach_to_actor p"}));
    }
}

TEST_F(DefeatLines, AFallenFoeIsLoggedAndThePlayerSpeaksOverIt)
{
    shown_.actors = {id('p')};
    shown_.actor_motions["ATTACK0"] = {0.1, 0.4, 0.5, 1.0, 1.2};
    info::unitinf_t keyed = *unit('e').race;
    keyed.flags69 |= 0x40;
    struct case_t {
        const char* name;
        std::int32_t doa;
        std::int32_t removal;
        const info::unitinf_t* row;
        bool logged;
        bool victory;
    } const cases[] = {
        {"defeated", 1, 0, nullptr, true, true},
        {"removed silently", std::numeric_limits<std::int32_t>::min(), 0, nullptr, false, false},
        {"taken off the field", 0, 3, nullptr, false, false},
        {"a kind that logs no defeat", 1, 0, &keyed, false, true},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        auto action = make_action('p', "e");
        action->user.row = &speaking;
        subject_t& e = action->subjects[0];
        e.hit_level = 2;
        e.doa = c.doa;
        e.removal_mode = c.removal;
        e.dead_reason = 1;
        if (c.row)
            e.row = c.row;
        play(*action);
        const std::string key = std::to_string(action->log_key);
        EXPECT_EQ(dump_of("scene 0.5 log_ex"),
                  c.logged ? Strings{"scene 0.5 log_ex " + key + " \"[ff8000]Rat[] fell\""} : Strings{});
        EXPECT_EQ(dump_of("scene 1 speak_voices"), c.victory ? Strings{"scene 1 speak_voices [10:0:2] {}"} : Strings{});
    }
}

TEST_F(DefeatLines, TheLoudFallingKindSoundsAndShowsItsEffectOnItsOwnBox)
{
    shown_.actors = {id('p')};
    shown_.actor_motions["ATTACK0"] = {0.1, 0.4, 0.5, 1.0, 1.2};
    auto action = make_action('p', "e");
    subject_t& e = action->subjects[0];
    e.hit_level = 2;
    e.doa = 1;
    e.dead_reason = 1;
    e.race = 1011;
    e.first_area = {4, 1, 5, 2};
    e.second_area = {4, 2, 5, 3};
    play(*action);
    // Beside its line at the hit: the sound, then a tenth of a second later the effect.
    EXPECT_EQ(dump_of("scene 0.5 sound"), Strings{"scene 0.5 sound \"se_fall\" 1"});
    EXPECT_EQ(dump_of("scene 0.6 unit_effect"), Strings{"scene 0.6 unit_effect e 45 (4,1,5,2)"});
}

} // namespace
