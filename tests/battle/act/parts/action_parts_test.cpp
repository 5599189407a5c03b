// The parts of the motion data's first half played alone on a timing record: what each pushes
// on the actor and scene sequences, and how their pre-pass moves the marks.
#include "battle/act/parts_fixture.h"
#include "battle/act/parts/action_parts.h"
#include "battle/act/playback/range_cells_port.h"
#include "battle/act/playback/timing_positions.h"
#include "battle/kit/config_fixture.h"
#include "documents/json_document.h"
#include "documents/source_files.h"

#include <algorithm>
#include <cmath>

using namespace orvane;
using namespace orvane::battle::act;
using orvane::test::number;
using orvane::test::Strings;

namespace {

using orvane::test::ActionPartsTest;
using orvane::test::played_timing;

constexpr std::int32_t others = part_flag_others;

TEST_F(ActionPartsTest, TheActingUnitStepsUntilItsEndMarkAndWaitsAsLong)
{
    struct case_t {
        std::int32_t end_mark;
        double t;
        double duration; // E = min(mark + 0.25, pos 9), D = max(0, E - t)
    } const cases[] = {
        {1, 0.4, 0.3 + 0.4 + 0.25 - 0.4}, // pos 10 + pos 2
        {2, 0.0, 0.45 + 0.25},            // pos 7
        {3, 0.0, 0.5 + 0.25},             // pos 3
        {9, 0.0, 1.1},                    // pos 9, no later than itself
        {2, 2.0, 0.0},                    // a mark before the part's time
    };
    for (const case_t& c : cases) {
        auto action = make_action('p', "e");
        const std::string d = number(c.duration);
        EXPECT_EQ(play_line("[1, 0.5, 1.0, 0.1, 0.2, 0.25, " + std::to_string(c.end_mark) + "]", *action, c.t),
                  (Strings{"step p (2,1,3,2) 2 {- 0.5 1 0.1 " + d + " 0.2 -} 0.45 <- actor", "wait " + d + " <- step"}))
            << c.end_mark << ' ' << c.t;
    }
    auto thrown = make_action('p', "e");
    timing_t timing = played_timing();
    EXPECT_EQ(play_part(*part_of("[1]"), *thrown, 0.0, timing, true), Strings{});
}

TEST_F(ActionPartsTest, TargetsStepByTheirOutcomeFacingTheActingUnit)
{
    auto action = make_action('p', "ef");
    action->subjects[0].hit_level = 2;
    // The others' bit alone steps the missed targets.
    EXPECT_EQ(play_line("[" + std::to_string(1 | others | part_flag_hit) + "]", *action),
              (Strings{"step e (4,1,5,2) 6 {- 0 nan 0.1 0.95 nan -} 0.45 <- actor",
                       "step f (4,2,5,3) 6 {- 0 nan 0.1 0.95 nan -} 0.45 <- actor"}));
    EXPECT_EQ(play_line("[" + std::to_string(1 | others) + "]", *action),
              Strings{"step f (4,2,5,3) 6 {- 0 nan 0.1 0.95 nan -} 0.45 <- actor"});
    action->subjects[1].voice_owner = 7;
    EXPECT_EQ(play_line("[" + std::to_string(1 | others | part_flag_voiced | part_flag_user) + "]", *action),
              (Strings{"step p (2,1,3,2) 2 {- 0 nan 0.1 0.95 nan -} 0.45 <- actor", "wait 0.95 <- step",
                       "step f (4,2,5,3) 6 {- 0 nan 0.1 0.95 nan -} 0.45 <- actor"}));
    // Toward the acting unit: 0.45 of the way from the target's centre to the user's.
    action->subjects[0].seize = 1; // a captured target counts as not hit
    action->subjects[1].voice_owner = 0;
    const float x = 4.0f + (2.0f - 4.0f) * 0.45f; // a one-cell box's point is its cell
    EXPECT_EQ(play_line("[" + std::to_string(1 | others | part_flag_toward_user) + "]", *action),
              (Strings{"step_toward e (" + number(x) + ",1) 6 {- 0 nan 0.1 0.95 nan -} <- actor",
                       "step_toward f (" + number(x) + "," + number(2.0f + (1.0f - 2.0f) * 0.45f) +
                           ") 6 {- 0 nan 0.1 0.95 nan -} <- actor"}));
}

TEST_F(ActionPartsTest, LargeAndFlaggedUnitsStepFartherAndDiagonalsFarther)
{
    info::unitinf_t large = *unit('p').race;
    large.size = 2;
    auto action = make_action('p', "e");
    action->user.row = &large;
    const std::string a = number(0.5f * std::sqrt(2.0f));
    const std::string reach = number(2.0f + 0.45f - 1.5f);
    EXPECT_EQ(play_line("[1, 0.5]", *action)[0], "step p (2,1,3,2) 2 {- " + a + " nan 0.1 0.95 nan -} " + reach + " <- actor");
    action->facing = 3;
    const std::string diagonal = number((2.0f + 0.45f - 1.5f) * std::pow(2.0f, 0.33333334f));
    EXPECT_EQ(play_line("[1, 0.5]", *action)[0],
              "step p (2,1,3,2) 3 {- " + a + " nan 0.1 0.95 nan -} " + diagonal + " <- actor");
    action->user.row = unit('p').race;
    action->user.flags |= 1u << 10;
    EXPECT_EQ(play_line("[1, 0.5]", *action)[0], "step p (2,1,3,2) 3 {- " + a + " nan 0.1 0.95 nan -} 0.45 <- actor");
}

TEST_F(ActionPartsTest, TheStepPartKeepsThePose)
{
    auto action = make_action('p', "e");
    timing_t timing = played_timing();
    battle::act::play_context_t context{&shown_};
    part_of("[1]")->prepare(context, *action, 0.0, timing);
    EXPECT_EQ(timing.keep_pose, 1);
}

TEST_F(ActionPartsTest, HitMark52ShowsHowHardEachTargetWasHit)
{
    struct case_t {
        const char* name;
        std::vector<std::int32_t> levels;
        bool preset;
        Strings expected;
    } const cases[] = {
        {"one hard hit", {3}, false, {"play_unit_effects_default 50 (2,1,3,2) e (4,1,5,2) <- scene"}},
        {"one plain hit", {2}, false, {"play_unit_effects_default 52 (2,1,3,2) e (4,1,5,2) <- scene"}},
        {"two hard hits", {3, 3}, false, {"play_unit_effects 50 (2,1,3,2) [e (4,1,5,2) f (4,2,5,3)] <- scene"}},
        {"a plain and a hard hit", {2, 3}, false,
         {"play_unit_effects 52 (2,1,3,2) [e (4,1,5,2)] <- scene", "play_unit_effects 50 (2,1,3,2) [f (4,2,5,3)] <- scene"}},
        {"one hard hit, preset", {3}, true, {"play_unit_effects 50 (2,1,3,2) [e (2,1,3,2)] <- scene"}},
    };
    for (const case_t& c : cases) {
        auto action = make_action('p', std::string("ef").substr(0, c.levels.size()));
        action->preset = c.preset;
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            action->subjects[i].hit_level = c.levels[i];
            action->hits.push_back(&action->subjects[i]);
        }
        EXPECT_EQ(play_line("[4, 52]", *action), c.expected) << c.name;
    }
    auto effect_hit = make_action('p', "e");
    effect_hit->subjects[0].hit_level = 3;
    effect_hit->subjects[0].effect_flag = 1;
    effect_hit->hits.push_back(&effect_hit->subjects[0]);
    EXPECT_EQ(play_line("[4, 52]", *effect_hit),
              Strings{"play_unit_effects_default 51 (2,1,3,2) e (4,1,5,2) <- scene"});
    EXPECT_EQ(play_line("[4]", *effect_hit), Strings{});
    EXPECT_EQ(play_line("[17, 9]", *effect_hit), Strings{"play_unit_effects_default 9 (2,1,3,2) p (2,1,3,2) <- scene"});
}

TEST_F(ActionPartsTest, AVoiceOfAMutedKindIsNotHeardAndTheSupportUnitSpeaksForKind2)
{
    auto action = make_action('p', "ef");
    action->subjects[0].mute = true;
    EXPECT_EQ(play_line("[15, 4, 20]", *action), Strings{}); // e decides for its kind, even beside f
    action->subjects[0].mute = false;
    EXPECT_EQ(play_line("[15, 4, 20]", *action), Strings{"kind_voice 20 4 {} <- scene"});
    EXPECT_EQ(play_line("[15, 4, 99]", *action), Strings{"kind_voice 99 4 {} <- scene"});
    action->user.mute = true;
    EXPECT_EQ(play_line("[15, 4]", *action), Strings{});
    action->user.race = 2;
    EXPECT_EQ(play_line("[15, 4]", *action), Strings{}); // no support unit
    action->support_kind = 55;
    EXPECT_EQ(play_line("[15, 4]", *action), Strings{"kind_voice 55 4 {} <- scene"});
}

TEST_F(ActionPartsTest, AStrongHitSoundsInPlaceOfThePartsSound)
{
    auto action = make_action('p', "e");
    const std::string line = R"([3, "ef001", 0.5, true])";
    EXPECT_EQ(play_line(line, *action), Strings{"sound \"ef001\" 0.5 <- scene"});
    action->subjects[0].hit_level = 3;
    action->hits.push_back(&action->subjects[0]);
    EXPECT_EQ(play_line(line, *action), Strings{"sound \"sb022\" 1 <- scene"});
    action->user.flags = 0x0100;
    EXPECT_EQ(play_line(line, *action), Strings{"sound \"ef073\" 1 <- scene"});
}

TEST_F(ActionPartsTest, AnEffectsOwnTimingMovesTheMarks)
{
    struct case_t {
        const char* name;
        std::array<double, 3> values; // a, b, c
        double t;
        double strike, impact, end, window;
    } const cases[] = {
        {"a non-negative b at 0", {0.3, 0.2, 1.5}, 0.0, 0.3, 0.2 + 0.5, 1.5, 1.5},
        {"a negative b at 0", {0.3, -0.2, 0.5}, 0.0, 0.3, 0.2, 1.0, 1.1},
        {"a non-negative b later", {0.3, 0.2, 0.5}, 0.25, 0.55, -0.2, 1.0, 1.1},
        {"a negative b at -1", {0.3, -0.2, 0.5}, -1.0, -0.7, -0.2 + 0.5, 1.0, 1.1},
    };
    for (const case_t& c : cases) {
        shown_.effect_timings[7] = c.values;
        auto action = make_action('p', "e");
        timing_t timing = played_timing();
        battle::act::play_context_t context{&shown_};
        part_of("[5, 7]")->prepare(context, *action, c.t, timing);
        EXPECT_DOUBLE_EQ(pos(timing, 2), c.strike) << c.name;
        EXPECT_DOUBLE_EQ(pos(timing, 3), c.impact) << c.name;
        EXPECT_DOUBLE_EQ(pos(timing, 4), c.end) << c.name;
        EXPECT_DOUBLE_EQ(pos(timing, 9), c.window) << c.name;
    }
    auto action = make_action('p', "e");
    timing_t timing = played_timing();
    battle::act::play_context_t context{&shown_};
    const auto untimed = part_of("[5, 7, 0, false]");
    EXPECT_FALSE(untimed->needs_prepare());
    untimed->prepare(context, *action, 0.0, timing);
    EXPECT_EQ(timing.positions, played_timing().positions);
}

TEST_F(ActionPartsTest, AnEffectAimsByItsModeAndFollowsTheUserWhenAttached)
{
    auto action = make_action('p', "ef");
    action->subjects[0].hit_level = 2;
    action->hits.push_back(&action->subjects[0]);
    action->subjects[1].flags |= 0x02;
    action->target_box = {4, 2, 5, 3};
    struct case_t {
        std::string line;
        Strings expected;
    } const cases[] = {
        {"[5, 7]", {"play_area_effect 7 (2,1,3,2) 2 [(2,1)] [(4,1)] <- scene"}},
        {"[" + std::to_string(5 | part_flag_target_box) + ", 7, 0]", {"play_area_effect 7 (2,1,3,2) 2 [(4,2)] [(4,1)] <- scene"}},
        {"[5, 7, 570425587]", {"play_area_effect 7 (2,1,3,2) 2 [(4,1) (4,2)] [(4,1)] <- scene"}},
        {"[5, 7, 570425588]", {"play_area_effect 7 (2,1,3,2) 2 [(4,1)] [(4,1)] <- scene"}},
        {"[5, 7, 570425592]", {"play_area_effect 7 (2,1,3,2) 2 [] [(4,1)] <- scene"}},
        {"[5, 7, 12]", {"play_area_effect 7 (2,1,3,2) 2 [] [(4,1)] <- scene"}},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(play_line(c.line, *action), c.expected) << c.line;
    const std::size_t calls_before = calls.size();
    play_line("[" + std::to_string(5 | part_flag_attach) + ", 7]", *action);
    const std::string effect = shown_.commands.back()->name;
    EXPECT_EQ(std::count(calls.begin() + std::ptrdiff_t(calls_before), calls.end(),
                         "attach_effect " + std::to_string(id('p')) + " " + effect),
              1);

    action->throw_record = std::make_unique<throw_t>();
    EXPECT_EQ(play_line("[5, 7]", *action), Strings{});
    action->throw_record->landing_mode = 1;
    EXPECT_EQ(play_line("[5, 7]", *action).size(), 1u);
}

// The rules leave most actions' own facing unset (-1): an effect then takes the facing the acting
// unit had when the action began, for the effect itself (a row laid on the user's own cell turns
// by it) and for the cells of a range; a facing the action turns the unit to comes first.
TEST_F(ActionPartsTest, AnEffectTakesTheFacingTheActingUnitShows)
{
    struct case_t {
        const char* name;
        std::int32_t action_facing;
        std::int32_t user_facing;
        std::int32_t shown;
    } const cases[] = {
        {"turned by the action", 2, 6, 2},
        {"the action's facing unset", -1, 6, 6},
        {"the action's facing out of range", 8, 5, 5},
        {"no facing at all", -1, -1, -1},
    };
    std::vector<std::int32_t> range_facings;
    install_range_cells([&](const user_t&, std::int32_t, std::int32_t facing, const battle::cell_area_t&) {
        range_facings.push_back(facing);
        return std::vector<std::array<std::int32_t, 2>>{{3, 1}};
    });
    for (const case_t& c : cases) {
        auto action = make_action('p', "");
        action->facing = c.action_facing;
        action->user.direction = c.user_facing;
        const std::string f = std::to_string(c.shown);
        EXPECT_EQ(play_line("[5, 7]", *action), Strings{"play_area_effect 7 (2,1,3,2) " + f + " [(2,1)] [] <- scene"})
            << c.name;
        range_facings.clear();
        EXPECT_EQ(play_line("[5, 7, 12]", *action), Strings{"play_area_effect 7 (2,1,3,2) " + f + " [(3,1)] [] <- scene"})
            << c.name;
        EXPECT_EQ(range_facings, std::vector<std::int32_t>{c.shown}) << c.name;
    }
    install_range_cells({});
}

TEST_F(ActionPartsTest, TheApproachMovesEveryMarkByItsTimeAndInstallsTheDelay)
{
    auto action = make_action('p', "e");
    timing_t timing = played_timing();
    battle::act::play_context_t context{&shown_};
    const auto move = part_of("[14]");
    move->prepare(context, *action, 0.0, timing);
    EXPECT_EQ(timing.positions, played_timing().positions);
    EXPECT_EQ(timing.delay, nullptr);

    action->user.second_area = {4, 1, 5, 2};
    move->prepare(context, *action, 0.0, timing);
    const double d = 2.0 / 5.0 * 0.5;
    const std::array<double, 11> moved{0.1 + d, 0.4 + d, 0.5 + d, 1.0 + d, 1.2, 0.1, 0.45, 0.0, 1.1 + d, 0.3, d};
    for (std::size_t n = 0; n < moved.size(); ++n)
        EXPECT_DOUBLE_EQ(timing.positions[n], moved[n]) << "pos " << n + 1;
    ASSERT_NE(timing.delay, nullptr);
    EXPECT_DOUBLE_EQ(timing.delay->move_duration, d);
    EXPECT_DOUBLE_EQ(timing.delay->start_delay, 1.1);
    EXPECT_EQ(timing.delay->approach_motion.view(), "READY");
}

TEST_F(ActionPartsTest, ThePlayerApproachesWithTheMovedUnitsBesideItUnderItsOwnRegard)
{
    auto action = make_action('p', "e");
    action->user.second_area = {3, 1, 4, 2};
    action->moving_views.emplace(id('f'), unit('f'));
    action->moving_views.at(id('f')).second_area = {3, 2, 4, 3};
    EXPECT_EQ(play_line("[14, 2, 0.1, true]", *action, 0.2),
              (Strings{"regard p <- actor", "move2 f (3,2,4,3) -1 0.3 0 <- regard", "move2 p (3,1,4,2) -1 0.3 1 <- regard",
                       "end_regard <- move2", "focus_camera_sphere p (3,1) nan <- end_regard"}));
    action->user.flags = 0x0100;
    EXPECT_EQ(play_line("[14, 9]", *action),
              (Strings{"move2 f (3,2,4,3) -1 1.1 0 <- actor", "move2 p (3,1,4,2) -1 1.1 0 <- actor"}));
    timing_t timing = played_timing();
    EXPECT_EQ(play_part(*part_of("[14]"), *action, 0.0, timing, true), Strings{});
}

TEST_F(ActionPartsTest, TheRevealModeWithoutHiddenTargetsOnlyReleasesItsToken)
{
    auto action = make_action('p', "e");
    EXPECT_EQ(play_line("[2, 0]", *action), (Strings{"wait 0.5 <- scene", "release <- wait"}));
    action->subjects[0].hidden = true;
    EXPECT_EQ(play_line("[2, 0]", *action),
              (Strings{"wait 0.15 <- scene", "show_actors [e] <- wait", "wait 0.425 <- scene", "release <- wait",
                       "wait 0.5 <- scene", "release <- wait"}));
    auto alone = make_action('p', "");
    EXPECT_EQ(play_line("[2, 0]", *alone), Strings{});
}

TEST_F(ActionPartsTest, HitTargetsHoldTheirDamagePoseUntilTheirTimeAndKeepTheirDefeat)
{
    auto action = make_action('p', "ef");
    for (subject_t& subject : action->subjects) {
        subject.hit_level = 2;
        action->hits.push_back(&subject);
    }
    action->subjects[0].direction = 6;
    action->subjects[1].result_time = 0.2;
    action->subjects[1].doa = 1;
    // base = max(0.5, pos 3 - t); f holds until max(0.2 + pos 9, base).
    EXPECT_EQ(play_line("[2]", *action),
              (Strings{"set_direction e 6 <- scene", "anime e 9 <- scene", "anime f 9 <- scene",
                       "anime f 4 <- scene", "attach_to_actor f <- anime", "wait 0.5 <- scene", "release <- wait",
                       "wait 1.3 <- scene", "release <- wait"}));
    action->subjects[1].result_flag = true;
    action->subjects[1].doa = 0;
    EXPECT_EQ(play_line("[2, 1]", *action),
              (Strings{"anime e 9 <- scene", "wait 0.5 <- scene", "release <- wait"}));
    // The acting unit hit by its own action plays its damage motion.
    auto own = make_action('p', "p");
    own->subjects[0].hit_level = 2;
    own->hits.push_back(&own->subjects[0]);
    EXPECT_EQ(play_line("[2, 1]", *own, 0.25),
              (Strings{"damage_motion p 0.5 <- scene", "wait 0.5 <- damage_motion", "refresh_puppet p <- wait",
                       "wait 0.5 <- scene", "release <- wait"}));
}

TEST_F(ActionPartsTest, PiledUpUnitsReactAFrameAfterTheirCrashAndKeepTheMainTokenLonger)
{
    auto action = make_action('p', "e");
    subject_t& target = action->subjects[0];
    target.hit_level = 2;
    action->hits.push_back(&target);
    target.chain = std::make_shared<pileup_t>(unit('f'), 2, box('f'), box('f'), 0);
    target.chain->time = 0.3;
    target.chain->link = std::make_unique<crash_t>();
    target.chain->link->serial = id('f');
    target.chain->link->doa = 1;
    // latest = max(base, crash time + base); the pile-up holds until max(0 + pos 9, base).
    EXPECT_EQ(play_line("[2, 1]", *action),
              (Strings{"anime e 9 <- scene", "wait " + number(0.3 + 1.0 / 15.0) + " <- scene", "anime f 9 <- wait",
                       "anime f 4 <- wait", "attach_to_actor f <- anime", "wait 0.8 <- scene", "release <- wait",
                       "wait 1.1 <- scene", "release <- wait"}));
}

TEST_F(ActionPartsTest, VoicedTargetsAnswerWithTheirOwnMotionOrTheSupportUnitsFigure)
{
    auto action = make_action('p', "e");
    subject_t& target = action->subjects[0];
    action->voiced.push_back(&target);
    target.voice_owner = target.race;
    target.direction = 6;
    EXPECT_EQ(play_line("[2]", *action),
              (Strings{"set_direction e 6 <- scene", "motion e \"FIRE\" 1 0 <- scene", "wait 0.5 <- scene",
                       "release <- wait"}));
    target.voice_owner = 77;
    const Strings support = play_line("[2, 1]", *action);
    ASSERT_EQ(support.size(), 6u);
    EXPECT_EQ(support[0].rfind("support_figure 77 (", 0), 0u) << support[0];
    EXPECT_NE(support[0].find(" SUPPORT 1 0.2 0.3 <- scene"), std::string::npos) << support[0];
    EXPECT_EQ(support[1], "step_box e (4,1,5,2) 2 0 0.1 0.625 0.2 0.3 <- scene");
    EXPECT_EQ(support[2], "wait 0.1 <- scene");
    EXPECT_EQ(support[3], "sound \"ef228\" 1 <- wait");
    target.supporter = id('f');
    const Strings stepped = play_line("[2, 1]", *action);
    ASSERT_EQ(stepped.size(), 10u);
    EXPECT_EQ(stepped[0], "pause_actor e <- scene");
    EXPECT_EQ(stepped[1], "set_direction f 6 <- pause_actor");
    EXPECT_EQ(stepped[2], "motion f \"FIRE\" 1 1 <- set_direction");
    EXPECT_EQ(stepped[3].rfind("step_from f (", 0), 0u) << stepped[3];
    EXPECT_EQ(stepped[4], "release <- step_from");
}

TEST_F(ActionPartsTest, AnActionPlaysItsEntrysPartsAtTheirMarks)
{
    test::write_game_document("btMotion", R"({"587268097": {"10": ["ATTACK0", [1024], [3, "ef001"], [4096, 0.1],
        [3, "ef002"]]}})");
    forget_motions();
    shown_.actors = {id('p')};
    shown_.actor_motions["ATTACK0"] = {0.1, 0.4, 0.5, 1.0, 1.2};
    auto action = make_action('p', "e");
    action->presentation_id = 0x23010001;
    play(*action);
    EXPECT_EQ(dump_of("scene 0.4 sound"), Strings{"scene 0.4 sound \"ef001\" 1"});
    EXPECT_EQ(dump_of("scene 0.6 sound"), Strings{"scene 0.6 sound \"ef002\" 1"});
    test::restore_fixture_document("btMotion");
}

#ifdef ORVANE_SAMPLE_TABLES
TEST_F(ActionPartsTest, TheSamplesMotionDataReadsWhole)
{
    const std::vector<std::uint8_t> bytes = tools::document_from_json(
        tools::read_source_text(std::string(ORVANE_SAMPLE_TABLES) + "/btMotion.json"), "btMotion.json");
    const motion_map_t motions = read_motion_document(ovd::decode(bytes.data(), bytes.data() + bytes.size(), false));
    ASSERT_EQ(motions.size(), 24u);
    const motion_entry_t& attack = motions.at({0u, 0u});
    EXPECT_EQ(attack.common.at(group_strike).at(0.0).size(), 3u);
    EXPECT_EQ(attack.hit.at(group_strike).at(0.0).size(), 1u);
    EXPECT_EQ(attack.end_group, group_impact);
    EXPECT_TRUE(attack.has_damage);

    // The moth's flicker throws effect row 4 at the struck cell, the archer's shot flies row 5 (the
    // arrow), the spitter's spit bursts row 6 (the poison) there, the antidote plays row 9 (the
    // cure), the bell row 10 (the revival) and the healing draught row 50 (the healing rain) at the
    // user's cell, the party's slash row 11 (sword skill 05) at the struck cell, the piercing bolt
    // row 12 (the sword skill with lightning) from the user's cell, Bram's skill row 13 (the blue
    // knife skill) and his flurry row 15 (the knife flurry), the fire bomb's throw row 20 (the fire
    // bomb), the warden's volley and thunder rows 30 and 31, the glarer's glare row 51 (the blind
    // marker), the sapper's touch row 52 (the downer), the storm caller's call row 40 (the
    // lightning diamond), its curse row 41 (the curse rain) and the frying pan's row 68 (the
    // frying-pan shot) at the struck cell, the colossus's catastrophe row 14 and the bind's row 59
    // (the capture) on the bound unit, each leaving the strike's times alone; the spit, the slash,
    // the warden's blows, the glare, the touch and the bind lunge, which asks for the approach to
    // be prepared.
    const struct {
        std::uint32_t motion;
        std::int32_t effect_row;
        bool lunges;
    } aimed[] = {{0x23000020u, 4, false},
                 {0x23000021u, 5, false},
                 {0x23000022u, 6, true},
                 {0x23000024u, 9, false},
                 {0x23000025u, 10, false},
                 {0x23000026u, 11, true},
                 {0x23000027u, 12, false},
                 {0x23000028u, 13, false},
                 {0x2300002Au, 15, false},
                 {0x23000030u, 20, false},
                 {0x23000040u, 30, true},
                 {0x23000041u, 31, true},
                 {0x23000038u, 50, false},
                 {0x23000039u, 51, true},
                 {0x2300003Au, 52, true},
                 {0x23000050u, 40, false},
                 {0x23000051u, 41, false},
                 {0x23000068u, 68, false},
                 {0x23000029u, 14, false},
                 {0x23000059u, 59, true}};
    for (const auto& [motion, effect_row, lunges] : aimed) {
        SCOPED_TRACE(motion);
        const motion_entry_t& entry = motions.at({0u, motion});
        const effect_t* played = nullptr;
        for (const auto& part : entry.common.at(group_strike).at(0.0))
            if (const auto* effect = dynamic_cast<const effect_t*>(part.get()))
                played = effect;
        ASSERT_NE(played, nullptr);
        EXPECT_EQ(played->id, effect_row);
        EXPECT_TRUE(played->use_target_box);
        EXPECT_FALSE(played->affects_timing);
        EXPECT_EQ(entry.needs_prepare, lunges);
        EXPECT_TRUE(entry.has_damage);
    }

    // The taunter's jeer lunges and plays rows 7 and 8 (the drain, then the column) at the struck
    // cell, in that order, neither holding the strike's times.
    const motion_entry_t& jeer = motions.at({0u, 0x23000023u});
    std::vector<std::int32_t> rows;
    for (const auto& part : jeer.common.at(group_strike).at(0.0))
        if (const auto* effect = dynamic_cast<const effect_t*>(part.get())) {
            rows.push_back(effect->id);
            EXPECT_TRUE(effect->use_target_box);
            EXPECT_FALSE(effect->affects_timing);
        }
    EXPECT_EQ(rows, (std::vector<std::int32_t>{7, 8}));
    EXPECT_TRUE(jeer.needs_prepare);
    EXPECT_TRUE(jeer.has_damage);
}
#endif

} // namespace
