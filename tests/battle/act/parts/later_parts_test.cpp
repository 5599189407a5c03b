// The parts of the motion data that move, fade, scale, warp and support units, shake and darken
// the scene and stop the music, played alone on a timing record.
#include "battle/act/parts/move_parts.h"
#include "battle/act/parts/scene_parts.h"
#include "data/record/run_records.h"
#include "battle/act/parts_fixture.h"
#include "battle/stratum/grid_world.h"
#include "script/script_variables.h"
#include "battle/kit/recording_music.h"

#include <cfloat>
#include <cmath>

using namespace orvane;
using namespace orvane::battle::act;
using orvane::test::number;
using orvane::test::Strings;

namespace {

class LaterPartsTest : public test::ActionPartsTest {
protected:
    std::string line(std::int32_t kind, std::int32_t flags, const std::string& values = "")
    {
        return "[" + std::to_string(kind | flags) + (values.empty() ? "" : ", " + values) + "]";
    }

    // The action with e hit, f missed.
    std::unique_ptr<action_t> hit_and_missed()
    {
        auto action = make_action('p', "ef");
        action->subjects[0].hit_level = 2;
        action->hits.push_back(&action->subjects[0]);
        return action;
    }

    test::recording_music_t music;
};

TEST_F(LaterPartsTest, FadesAndScalesPickTheirTargetsByTheLineFlags)
{
    struct case_t {
        std::int32_t flags;
        const char* units; // in push order
    } const cases[] = {
        {0, "pefv"},                                  // none named: all
        {part_flag_hit, "pefv"},                      // the hit bit alone names none
        {part_flag_voiced, "pefv"},                   // nor the voiced bit
        {part_flag_user, "p"},
        {part_flag_others, "f"},                                // missed only
        {part_flag_others | part_flag_hit, "ef"},               // and the hit ones
        {part_flag_others | part_flag_voiced, "fv"},            // and the voiced one
        {part_flag_user | part_flag_others | part_flag_hit | part_flag_voiced, "pefv"},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.flags);
        auto action = hit_and_missed();
        action->subjects.emplace_back(unit('f')); // answered by a voice
        action->subjects.back().voice_owner = 7;
        action->subjects.back().serial = 99;
        auto units_of = [&](const Strings& lines, const std::string& call) {
            std::string units;
            for (const std::string& shown : lines)
                if (shown.rfind(call, 0) == 0 && shown.find(" 1 ") == std::string::npos)
                    units += shown.substr(call.size(), shown.find(' ', call.size()) - call.size()) == "99"
                                 ? 'v'
                                 : shown[call.size()];
            return units;
        };
        EXPECT_EQ(units_of(play_line(line(18, c.flags, "0.5, 2, 0.25, 0.25"), *action), "time_alpha "), c.units);
        EXPECT_EQ(units_of(play_line(line(21, c.flags, "2, 2, 0.5, 0.5"), *action), "scale "), c.units);
    }
}

TEST_F(LaterPartsTest, AScaleGrowsAndShrinksBackByTheEndOfItsDuration)
{
    struct case_t {
        const char* values; // scale, duration, grow, shrink
        Strings lines;
    } const cases[] = {
        {"1.5, 2, -0.25, 0.5", {"scale p 1.5 0.5 <- scene", "wait 1.5 <- scene", "scale p 1 0.5 <- wait"}},
        {"1.5, 2, 0.25, 2", {"scale p 1.5 0.25 <- scene", "wait 0 <- scene", "scale p 1 2 <- wait"}},
        {"1.5, 2, 0.25, 3", {"scale p 1.5 0.25 <- scene", "wait 0 <- scene", "scale p 1 3 <- wait"}},
        {"1.5, 2, 0.25, -0.5", {"scale p 1.5 0.25 <- scene", "wait 1 <- scene", "scale p 1 1 <- wait"}},
        {"", {"scale p 0 0 <- scene", "wait 0 <- scene", "scale p 1 0 <- wait"}},
    };
    for (const case_t& c : cases) {
        auto action = make_action('p', "");
        EXPECT_EQ(play_line(line(21, part_flag_user, c.values), *action), c.lines) << c.values;
    }
    auto action = make_action('p', "");
    EXPECT_EQ(play_line(line(18, part_flag_user, "0.5, 2, 0.25, 0.75"), *action),
              Strings{"time_alpha p 0.5 2 0.25 0.75 <- scene"});
}

TEST_F(LaterPartsTest, TheSceneShakesDarkensAndFlashesTheCompanions)
{
    auto action = make_action('p', "e");
    EXPECT_EQ(play_line(line(9, 0), *action), Strings{"shake 0.5 0.5 <- scene"});
    EXPECT_EQ(play_line(line(9, 0, "1.5, 0.25"), *action), Strings{"shake 1.5 0.25 <- scene"});
    EXPECT_EQ(play_line(line(24, 0, "0.25, 1.5"), *action),
              (Strings{"dark 0.75 0 <- scene", "wait 1.5 <- dark", "dark 0 0 <- wait"}));
    EXPECT_EQ(play_line(line(19, 0), *action), Strings{});
    action->valets = {31, 32};
    EXPECT_EQ(play_line(line(19, 0), *action), (Strings{"flash_unit 11 31 <- scene", "flash_unit 11 32 <- scene"}));
    EXPECT_TRUE(part_of(line(19, 0))->suppresses_charge());
}

TEST_F(LaterPartsTest, TheCameraTurnsBackToTheFirstPlayerSubject)
{
    auto action = make_action('e', "fp");
    EXPECT_EQ(play_line(line(22, 0), *action),
              (Strings{"end_regard <- scene", "focus_camera p (2,1,3,2) nan <- end_regard"}));
    auto without = make_action('p', "ef");
    EXPECT_EQ(play_line(line(22, 0), *without), Strings{});
}

TEST_F(LaterPartsTest, TheActingUnitPausesOrHoldsAnAnimationWhileItsTokenLives)
{
    auto action = make_action('p', "");
    EXPECT_EQ(play_line(line(27, 0), *action),
              (Strings{"pause_actor p <- scene", "wait " + number(DBL_MIN) + " <- pause_actor", "release <- wait"}));
    EXPECT_EQ(play_line(line(27, 0, "0.5"), *action),
              (Strings{"pause_actor p <- scene", "wait 0.5 <- pause_actor", "release <- wait"}));
    EXPECT_EQ(play_line(line(26, 0), *action), Strings{});
    EXPECT_EQ(play_line(line(26, 0, "6, 1.25"), *action),
              (Strings{"hold_pose p 6 <- scene", "wait 1.25 <- scene", "release <- wait"}));
    // The release alone keeps the token the pose is held by.
    const auto& commands = shown_.commands;
    const auto& pose = commands[commands.size() - 3];
    EXPECT_EQ(pose->watched.lock(), commands.back()->held);
    commands.back()->held.reset();
    EXPECT_TRUE(pose->watched.expired());
}

TEST_F(LaterPartsTest, AWorldStopFadesOrStopsTheMusicAndRemembersWhatPlayed)
{
    auto action = make_action('p', "");
    EXPECT_EQ(play_line(line(23, 0, "3"), *action), Strings{});
    EXPECT_EQ(play_line(line(23, 0, "1"), *action), Strings{"callback 1 <- scene"});
    EXPECT_EQ(play_line(line(23, 0, "2"), *action), Strings{"callback 2 <- scene"});
    EXPECT_TRUE(music.calls.empty()); // nothing before the commands run
    data::change_dungeon_record().music = 4;
    shown_.callbacks[0](); // nothing playing: the remembered number stays
    EXPECT_EQ(data::dungeon_record().music, 4);
    script::SetScriptVar("MusicNo", 12);
    shown_.callbacks[0]();
    EXPECT_EQ(data::dungeon_record().music, 12);
    shown_.callbacks[1]();
    EXPECT_EQ(music.calls, (Strings{"volume 0 0.3", "volume 0 0.3", "stopmusic"}));
}

TEST_F(LaterPartsTest, TheActingUnitMovesTowardsItsAimAndBackUnlessSomethingIsThrown)
{
    auto action = make_action('p', "e");
    action->target_box = box('e');
    EXPECT_EQ(play_line(line(20, 0, "1, 0.25, 0.5, 0.75, 0.5, -0.5"), *action),
              Strings{"recipro p (2,1,3,2) (4.5,0.5) 0.25 0.5 0.75 <- actor"}); // a one-cell box's centre is its cell
    // Any other mode aims at the acting unit's own cell; a NaN offset adds nothing.
    const auto own_cell = std::dynamic_pointer_cast<recipro_t>(part_of(line(20, 0, "0, 0.25, 0.5, 0.75, 3, 1")));
    own_cell->offset_x = std::numeric_limits<float>::quiet_NaN();
    timing_t timing = test::played_timing();
    EXPECT_EQ(play_part(*own_cell, *action, 0.0, timing), Strings{"recipro p (2,1,3,2) (2,2) 0.25 0.5 0.75 <- actor"});
    action->user.second_area = {std::numeric_limits<std::int32_t>::min(), 1, 0, 2};
    EXPECT_EQ(play_line(line(20, 0), *action), Strings{"recipro p (-2147483648,1,0,2) (nan,1) 0 0 0 <- actor"});
    EXPECT_EQ(play_part(*part_of(line(20, 0, "1")), *action, 0.0, timing, true), Strings{});
}

TEST_F(LaterPartsTest, UnitsHitWarpAwayAndArriveWithTheUnitsTheirWarpMoves)
{
    auto action = hit_and_missed();
    subject_t& warped = action->subjects[0];
    warped.second_area = {1, 2, 2, 3};
    warped.results[31] = {5, 6, 0, 0, 7, 8, 0, 0};
    EXPECT_EQ(play_line(line(12, 0, "1"), *action),
              (Strings{"put_on_cell 31 5 6 <- actor", "put_on_cell e 4 1 <- actor",
                       "play_unit_effects_default 41 (4,1,5,2) e (4,1,5,2) <- put_on_cell", "launch e <- play_unit_effects_default"}));
    EXPECT_EQ(play_line(line(12, 0, "2"), *action),
              (Strings{"put_on_cell 31 7 8 <- actor", "put_on_cell e 1 2 <- actor", "subside e 1 <- put_on_cell",
                       "wait 0.05 <- subside", "play_unit_effects_default 41 (1,2,2,3) e (1,2,2,3) <- wait",
                       "play_unit_effects_default 40 (1,2,2,3) e (1,2,2,3) <- play_unit_effects_default"}));
    EXPECT_EQ(play_line(line(12, 0, "3"), *action), Strings{});
    // The player arriving takes the camera with it first.
    auto player = make_action('e', "p");
    player->subjects[0].hit_level = 2;
    player->hits.push_back(&player->subjects[0]);
    const Strings arrival = play_line(line(12, 0, "2"), *player);
    EXPECT_EQ(Strings(arrival.begin(), arrival.begin() + 3),
              (Strings{"end_regard <- actor", "focus_camera_on_unit p (2,1) nan <- end_regard",
                       "put_on_cell p 2 1 <- focus_camera_on_unit"}));
}

TEST_F(LaterPartsTest, TheSupportUnitStepsInAsAFigureOrAsTheActorCarriedAlong)
{
    auto action = make_action('p', "e");
    // Supporter 2 stands for the action's support kind; without one nothing shows.
    EXPECT_EQ(play_line(line(25, 0, "2, \"fire\", 1, 0.5, 0.25"), *action), Strings{});
    action->support_kind = 40;
    const float facing = 2.0f * 2.0f * std::numbers::pi_v<float> / 8.0f;
    const D3DXVECTOR3 base = stratum::cell_to_world({2, 1, 3, 2});
    auto figure = [&](float place_angle, float angle) {
        return "support_figure 40 (" + number(base.x + 3.75f * std::sin(place_angle)) + ',' + number(base.y) + ',' +
               number(base.z + 3.75f * std::cos(place_angle)) + ") " + number(angle) + " FIRE 1 0.5 0.25 <- scene";
    };
    EXPECT_EQ(play_line(line(25, 0, "2, \"fire\", 1, 0.5, 0.25"), *action),
              Strings{figure(facing + 2.3736477f, facing - 0.6981317f)});
    // Another kind carried along: the figure stands on the other side.
    shown_.take_along_link = {41, 31, 32};
    EXPECT_EQ(play_line(line(25, 0, "2, \"fire\", 1, 0.5, 0.25"), *action),
              Strings{figure(facing + 3.9095375f, facing + 0.6981317f)});
    // Its own kind carried along: the carrier pauses while the carried actor turns and acts.
    shown_.take_along_link = {40, 31, 32};
    EXPECT_EQ(play_line(line(25, 0, "2, \"fire\", 1, 0.5, 0.25"), *action),
              (Strings{"pause_actor 32 <- scene", "support 31 " + number(facing - 0.6981317f) + " <- pause_actor",
                       "motion 31 \"FIRE\" 1 0 <- support", "wait 1 <- motion", "release <- wait"}));
    shown_.take_along_link = {40, 31, 0};
    EXPECT_EQ(play_line(line(25, 0, "40"), *action)[0], "support 31 " + number(facing - 0.6981317f) + " <- scene");
}

} // namespace
