// An action's whole presentation as it is laid out at once: the camera before and during the
// attack, turning, the charge, the attack motion at its marks, the waits that keep the units
// busy, and the node the acting unit's chain goes on from.
#include "battle/act/action_fixture.h"

#include "battle/kit/stream_audit.h"

#include <cmath>
#include <limits>

using namespace orvane;
using namespace orvane::battle::act;
using orvane::test::number;
using orvane::test::Strings;

namespace {

// begin, strike, impact, end, tail
constexpr battle::motion_values_t attack_values{0.1, 0.4, 0.5, 1.0, 1.2};

class ActionPlayTest : public test::ActionPlay {
protected:
    void SetUp() override
    {
        ActionPlay::SetUp();
        shown_.actors = {id('p'), id('e')};
        shown_.actor_motions["ATTACK0"] = attack_values;
    }

    // A presentation row with the byte's bit set.
    const info::skillinf_t* shown_with(int byte, int bit)
    {
        presentation_row.flags[byte - 80] |= std::uint8_t(1u << bit);
        return &presentation_row;
    }

    info::skillinf_t presentation_row{};
};

TEST_F(ActionPlayTest, APlayerAttackFacesTheCameraOnThePlayerAndKeepsBothUnitsBusyUntilItsEnd)
{
    auto action = make_action('p', "e");
    action->result_level = 2;
    battle::act::play_context_t context{&shown_};
    context.camera_pending = true;
    const battle::command_chain_ptr returned = play(*action, context);
    EXPECT_EQ(dump(), (Strings{
                          "join_actors 0 join_actors second [p e]",
                          "actor 0 wait_watch",
                          "scene 0 sync_sequences #2",
                          "scene 0 end_regard",
                          "scene 0 focus_camera p (2,1,3,2) nan",
                          "scene 0 set_direction p 2",
                          "actor 0 motion p \"ATTACK0\" 1 1",
                          // The foe was not hit: its miss word at the hit, its voice at the strike.
                          "scene 0.5 pop_word_at (4,1,5,2) e 3",
                          "scene 0.4 speak_voices [20:0:14] {}",
                          "scene 0 track",
                          "scene 1.2 release",
                          "make_stopper 0 make_stopper",
                          "actor 0 unit_wait p",
                          "actor 0 unit_wait e",
                          "actor 1 release",
                          "make_stopper 0 make_stopper",
                          "actor 1 release null",
                      }));
    EXPECT_FALSE(context.camera_pending);
    // The chain goes on from the start of the action: no pause before the attack.
    EXPECT_EQ(test::command_name(returned), "#2");
    // The stoppers later orders of these units wait for: the busy units' and the return's.
    for (const auto& stopper : {context.stopper, context.warp_stopper}) {
        const auto* made = dynamic_cast<const test::recorded_command_t*>(stopper.get());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->line, "make_stopper");
    }
    EXPECT_NE(context.stopper, context.warp_stopper);
}

TEST_F(ActionPlayTest, AnEnemyShownFirstPausesAndLeavesTheCameraToReturnToTheLastPlayerUnit)
{
    shown_.actor_sizes[id('e')] = {1.0f, 3.0f};
    struct case_t {
        const char* name;
        std::string targets;
        bool extra_player;
        char pending;
    } const cases[] = {
        {"a player target after a player among the extra views", "p", true, 'p'},
        {"a player among the extra views only", "f", true, 'f'},
        {"no player unit: the acting unit as it began", "f", false, 'e'},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        auto action = make_action('e', c.targets);
        action->presentation_row = shown_with(86, 1);
        if (c.extra_player) {
            auto [view, added] = action->extra_views.emplace(id('f'), unit_t(unit('f')));
            view->second.flags = 0x01;
        }
        battle::act::play_context_t context{&shown_};
        const battle::command_chain_ptr returned = play(*action, context);
        const Strings played = dump();
        const Strings camera{"scene 0 end_regard", "scene 0 focus_camera e (4,1,5,2) 1.5"};
        EXPECT_EQ(Strings(played.begin() + 3, played.begin() + 5), camera);
        // The pause on both sequences comes before the turn and the attack.
        EXPECT_EQ(dump_of("scene 0.3 set_direction"), Strings{"scene 0.3 set_direction e 2"});
        EXPECT_EQ(dump_of("actor 0.3 motion"), Strings{"actor 0.3 motion e \"ATTACK0\" 0 1"});
        EXPECT_TRUE(context.camera_pending);
        EXPECT_EQ(context.camera_unit, id(c.pending));
        EXPECT_EQ(context.camera_area, box(c.pending));
        // The chain goes on after the pause.
        const auto* node = dynamic_cast<const test::recorded_command_t*>(returned.get());
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->line, "wait 0.3");
        EXPECT_EQ(sequence_of(*node), "actor");
    }
}

TEST_F(ActionPlayTest, WithoutCameraMovesTheCameraStepsBecomeZeroWaitsAndThePauseStays)
{
    auto action = make_action('e', "p");
    action->presentation_row = shown_with(86, 1);
    action->camera_enabled = 0;
    battle::act::play_context_t context{&shown_};
    play(*action, context);
    const Strings played = dump(true);
    const Strings lead_in(played.begin() + 3, played.begin() + 8);
    EXPECT_EQ(lead_in, (Strings{"scene 0 end_regard", "scene 0 wait 0", "actor 0 wait 0.3", "scene 0 wait 0.3",
                                "scene 0.3 set_direction e 2"}));
    EXPECT_TRUE(context.camera_pending);
    EXPECT_EQ(context.camera_unit, id('p'));
}

TEST_F(ActionPlayTest, AFramedStartAimsAtTheSphereAroundTheActingUnitAndItsTargets)
{
    shown_.actor_sizes[id('e')] = {1.0f, 2.0f};
    shown_.actor_sizes[id('f')] = {1.0f, 4.0f};
    auto action = make_action('e', "f");
    action->presentation_row = shown_with(86, 1);
    shown_with(87, 5);
    play(*action);
    // Points (4, 1, 1) and (4, 2, 2) (cell centre x, half height, cell centre z): the mean,
    // and the distance to either point.
    const float radius = std::sqrt(0.5f * 0.5f * 2.0f);
    EXPECT_EQ(dump_of("scene 0 focus"), Strings{"scene 0 focus_camera_sphere 0 (4,1.5) " + number(radius)});
}

TEST_F(ActionPlayTest, TheCameraFollowsToTheTargetBoxShortlyBeforeTheStrike)
{
    struct case_t {
        const char* name;
        bool framed;
        std::uint8_t camera;
        Strings expected;
    } const cases[] = {
        {"the target box", false, 1, {"scene 0.2 end_regard", "scene 0.2 focus_camera 0 (5,2,6,3) nan"}},
        // The target box's centre at the floor (5, 0, 2) and the target's second box at half
        // its height (5, 0.5, 2).
        {"framed", true, 1, {"scene 0.2 end_regard", "scene 0.2 focus_camera_sphere 0 (5,2) 0.25"}},
        {"without camera moves", false, 0, {"scene 0.2 end_regard", "scene 0.2 wait 0"}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        presentation_row = {};
        auto action = make_action('p', "f");
        action->presentation_row = shown_with(86, 2);
        if (c.framed)
            shown_with(87, 5);
        action->camera_enabled = c.camera;
        action->target_box = {5, 2, 6, 3};
        action->subjects.front().second_area = {5, 2, 6, 3};
        battle::act::play_context_t context{&shown_};
        play(*action, context);
        EXPECT_EQ(dump_of("scene 0.2", true), c.expected);
        EXPECT_TRUE(context.camera_pending);
        EXPECT_EQ(context.camera_unit, id('p'));
    }
}

TEST_F(ActionPlayTest, AChargeAddsThreeQuartersOfASecondOnBothSequences)
{
    constexpr double charge = 0.75;
    struct case_t {
        const char* name;
        std::vector<std::pair<int, int>> own_bits;
        bool open_batch;
        std::int32_t effect; // 0 none
    } const cases[] = {
        {"charge a", {{85, 2}}, false, 10},
        {"charge a by its second flag", {{84, 0}}, false, 10},
        {"charge b", {{85, 0}}, false, 11},
        {"charge b by its second flag", {{81, 4}}, false, 11},
        {"a wins over b", {{85, 0}, {85, 2}}, false, 10},
        {"b suppressed", {{85, 0}, {85, 1}}, false, 0},
        {"a is not suppressed with b", {{85, 2}, {85, 1}}, false, 10},
        {"no charge at all", {{85, 2}, {86, 3}}, false, 0},
        {"an open warp batch", {{85, 2}}, true, 0},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        row = {};
        for (const auto& [byte, bit] : c.own_bits)
            row.flags[byte - 80] |= std::uint8_t(1u << bit);
        auto action = make_action('e', "p");
        battle::act::play_context_t context{&shown_};
        if (c.open_batch)
            context.warp_token = std::make_shared<int>(0);
        play(*action, context);
        const double start = c.effect ? charge : 0.0;
        EXPECT_EQ(dump_of("scene 0 unit_effect"),
                  c.effect ? Strings{"scene 0 unit_effect e " + std::to_string(c.effect) + " (4,1,5,2)"} : Strings{});
        EXPECT_EQ(dump_of("actor " + number(start) + " motion").size(), 1u);
        EXPECT_EQ(dump_of("scene " + number(start) + " track").size(), 1u);
    }
}

TEST_F(ActionPlayTest, TheChargeVoiceComesBeforeChargeBUnlessTheUnitIsMute)
{
    row.flags[85 - 80] = 0x01;
    row.flags[80 - 80] = 0x80;
    for (const bool mute : {false, true}) {
        auto action = make_action('e', "p");
        action->user.mute = mute;
        play(*action);
        EXPECT_EQ(dump_of("scene 0 kind_voice"), mute ? Strings{} : Strings{"scene 0 kind_voice 20 8 {}"});
    }
}

TEST_F(ActionPlayTest, TheBareThrowLookNeitherTurnsNorMovesAndSoundsAtRelease)
{
    auto action = make_action('e', "p");
    action->presentation_id = bare_throw_id;
    play(*action);
    EXPECT_EQ(dump_of("scene 0 set_direction"), Strings{});
    EXPECT_EQ(dump_of("actor 0 motion"), Strings{"actor 0 motion e \"ATTACK0\" 0 0"});
    EXPECT_EQ(dump_of("scene 0 sound"), Strings{"scene 0 sound \"ef014\" 1"});
}

TEST_F(ActionPlayTest, ThrownObjectsMoveTheMarksToTheLanding)
{
    struct case_t {
        float distance;
        float speed;
    } const cases[] = {{1.0f, 1.0f}, {0.5f, 2.0f}, {2.0f, 1.0f}, {4.0f, 0.5f}, {30.0f, 1.0f}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.distance);
        const double flight = std::pow(std::max(0.0, double(c.distance) - 1.0), 2.0 / 3.0) * c.speed + 0.17;
        throw_t record;
        record.distance = c.distance;
        record.speed = c.speed;
        timing_t timing = base_timing(attack_values);
        move_marks_to_landing(timing, record);
        const double landing = attack_values[0] + flight;
        EXPECT_EQ(timing.mark(2), attack_values[0]);
        for (const std::int32_t mark : {1, 3, 4, 5})
            EXPECT_EQ(timing.mark(mark), landing) << mark;
        EXPECT_EQ(timing.return_time(), landing);
        const double end = std::max(landing + std::numeric_limits<double>::epsilon(), attack_values[3]);
        EXPECT_EQ(timing.mark(6), end);
        EXPECT_EQ(timing.mark(7), std::max(attack_values[3], end));
        EXPECT_EQ(timing.flight(), flight);
    }
    EXPECT_DOUBLE_EQ(flight_duration(2.0f, 1.0f), 1.17);
    EXPECT_EQ(flight_duration(1.0f, 7.0f), 0.17);
}

TEST_F(ActionPlayTest, AThrowWhoseDistanceIsNoNumberFliesTheShortestTime)
{
    for (const float distance : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        EXPECT_EQ(flight_duration(distance, 1.0f), 0.17);
    EXPECT_EQ(flight_duration(3.0f, std::numeric_limits<float>::quiet_NaN()), 0.17);
    auto action = make_action('p', "e");
    action->throw_record = std::make_unique<throw_t>();
    action->throw_record->distance = std::numeric_limits<float>::quiet_NaN();
    action->throw_record->speed = 1.0f;
    play(*action);
    // The motion holds to the end; the landing is the release plus the shortest flight.
    EXPECT_EQ(dump_of("actor 0 motion"), Strings{"actor 0 motion p \"ATTACK0\" 0 1"});
}

TEST_F(ActionPlayTest, TheBaseRecordTakesItsMarksFromTheMotion)
{
    const timing_t timing = base_timing(attack_values);
    const std::array<double, 8> marks{0.0, 0.1, 0.0, 0.4, 0.5, 0.5, 1.0, 1.0};
    for (std::int32_t mark = 1; mark <= 7; ++mark)
        EXPECT_EQ(timing.mark(mark), marks[std::size_t(mark)]) << mark;
    EXPECT_EQ(timing.mark(8), 1.0 + 1.0 / 30.0);
    EXPECT_EQ(timing.tail(), 1.2);
    EXPECT_EQ(timing.return_time(), 0.0);
    EXPECT_DOUBLE_EQ(timing.hit_window(), 0.1);
    EXPECT_EQ(timing.flight(), 0.0);
    EXPECT_EQ(timing.keep_pose, 0);
    EXPECT_EQ(timing.delay, nullptr);
    // A strike after the impact: the hit is at the strike.
    EXPECT_EQ(base_timing({0.0, 0.7, 0.5, 1.0, 1.0}).mark(4), 0.7);
}

TEST_F(ActionPlayTest, TheImpactIsAlwaysAfterTheStrike)
{
    timing_t timing = base_timing({0.0, 0.5, 0.5, 1.0, 1.0});
    settle_hit(timing, false);
    EXPECT_GT(timing.mark(5), timing.mark(3));
    EXPECT_EQ(timing.mark(5), std::nextafter(0.5, 1.0));
    EXPECT_EQ(timing.mark(4), timing.mark(5));
    EXPECT_EQ(timing.return_time(), timing.mark(5));

    timing = base_timing({0.0, 0.2, 0.6, 1.0, 1.0});
    timing.at_mark(2) = 0.1;
    settle_hit(timing, true);
    EXPECT_EQ(timing.mark(5), 0.6);
    EXPECT_DOUBLE_EQ(timing.return_time(), 0.6 - 0.2 + 0.1);
}

TEST_F(ActionPlayTest, AnImpactAfterTheEndIsClampedUnlessTheOptionKeepsIt)
{
    shown_.actor_motions["ATTACK0"] = {0.0, 0.4, 1.5, 1.0, 1.2};
    for (const std::uint8_t options : {0, 2}) {
        SCOPED_TRACE(int(options));
        auto action = make_action('e', "p");
        action->option_bits = options;
        action->subjects.front().hit_level = 2;
        play(*action);
        const double impact = options ? 1.5 : 1.0;
        // The skip token goes 0.2 s after the impact or the end.
        EXPECT_EQ(dump_of("scene " + number(impact + 0.2) + " release").size(), 1u);
        // The hit unit stays busy until an impact after the end.
        EXPECT_EQ(dump_of("actor 1.5 release").size(), options ? 1u : 0u);
        EXPECT_EQ(dump_of("actor 0 unit_wait p").size(), options ? 2u : 1u);
    }
}

TEST_F(ActionPlayTest, TheSkipSettingTracksTheActionTokenItself)
{
    settings.btl_skip_enable = 1;
    auto action = make_action('e', "p");
    play(*action);
    EXPECT_EQ(dump_of("scene 0 track").size(), 1u);
    EXPECT_EQ(dump_of("scene 1.2 release"), Strings{});
}

TEST_F(ActionPlayTest, TheTurnWaitsWhenTheActionAndTheKindAskForIt)
{
    info::unitinf_t waiting = *unit('e').race;
    waiting.place_flags |= 0x08;
    auto action = make_action('e', "p");
    action->user.row = &waiting;
    action->turn_wait = 1;
    play(*action);
    EXPECT_EQ(dump_of("actor 0.3 motion").size(), 1u);
}

TEST_F(ActionPlayTest, AHiddenUserIsShownAndItsPendingConditionsWithIt)
{
    auto action = make_action('e', "p");
    action->user.hidden = true;
    action->condition_pending = 1;
    action->pending_condition_ids = {3, 7};
    play(*action);
    const Strings played = dump();
    EXPECT_EQ(Strings(played.begin() + 3, played.begin() + 5),
              (Strings{"scene 0 show_actors [e]", "scene 0 actor_condition e [3 7] []"}));
    EXPECT_EQ(action->condition_pending, 0);
}

TEST_F(ActionPlayTest, AWarpNumbersItselfOpensTheBatchAndKeepsTheDriverBusy)
{
    auto first = make_action('p', "e");
    first->warp = std::make_shared<battle::warp_command_t>();
    auto second = make_action('p', "e");
    second->warp = std::make_shared<battle::warp_command_t>();
    battle::act::play_context_t context{&shown_};
    play(*first, context);
    play(*second, context);
    EXPECT_EQ(first->warp->serial, 0);
    EXPECT_EQ(second->warp->serial, 1);
    EXPECT_EQ(warp_serial_counter, 2);
    // The return hold of a warp is short: its release 5 ms after the return.
    EXPECT_EQ(dump_of("actor 0.505 release null").size(), 1u);
    // The warp wait holds until the later of just after the impact and just before the end.
    EXPECT_EQ(dump_of("shared_node 0 wait_watch").size(), 1u);
    EXPECT_EQ(dump_of("scene 0.6 release").size(), 1u);
    auto plain = make_action('p', "e");
    play(*plain, context);
    EXPECT_EQ(warp_serial_counter, 0);
}

TEST_F(ActionPlayTest, AHoldTimeKeepsAnOddCommandRunningBeyondTheEnd)
{
    auto action = make_action('e', "p");
    action->hold_time = 0.5;
    play(*action);
    EXPECT_EQ(dump_of("actor 0 odd").size(), 1u);
    EXPECT_EQ(dump_of("scene 1.5 release").size(), 1u);
}

TEST_F(ActionPlayTest, AreaTargetsSoundAtTheStrike)
{
    auto action = make_action('e', "p");
    action->target_cells = {12, 9};
    play(*action);
    EXPECT_EQ(dump_of("scene 0.4 "), (Strings{"scene 0.4 range_volume 80 (4,1,5,2) [9 12]",
                                              "scene 0.4 sound \"ef228\" 1",
                                              "scene 0.4 speak_voices [10:0:14] {}"}));
}

TEST_F(ActionPlayTest, AHitPlayerClearsTheHudIndicatorAfterTheEnd)
{
    row.flags[82 - 80] = 0x08;
    for (const std::int32_t level : {2, 1}) {
        auto action = make_action('e', "p");
        action->subjects.front().hit_level = level;
        play(*action);
        EXPECT_EQ(dump_of("actor 1 clear_hud_indicator"),
                  level == 2 ? Strings{"actor 1 clear_hud_indicator 13"} : Strings{});
    }
}

TEST_F(ActionPlayTest, TheMotionValuesComeFromTheActorElseFromThePuppetOfTheUnitsRow)
{
    constexpr battle::motion_values_t puppet_values{0.0, 0.3, 0.6, 0.9, 1.1};
    const std::int32_t puppet = unit('f').race->image_id();
    shown_.kind_motions[{puppet, "ATTACK0"}] = puppet_values;
    shown_.kind_motions[{puppet, "KICK"}] = puppet_values;
    struct case_t {
        const char* name;
        char user;
        bool skip;
        const char* motion;
        std::int32_t race; // 0: the unit's own
        battle::motion_values_t expected;
    } const cases[] = {
        {"the actor's", 'e', false, "ATTACK0", 0, attack_values},
        {"an actor without the motion", 'e', false, "KICK", 0, {}},
        {"without an actor: the row's puppet", 'f', false, "ATTACK0", 0, puppet_values},
        {"without an actor or a row", 'f', false, "ATTACK0", 987654, {}},
        {"skipped", 'e', true, "ATTACK0", 0, {}},
        {"no name", 'e', false, "", 0, {}},
    };
    for (const case_t& c : cases) {
        auto action = make_action(c.user, "");
        if (c.race)
            action->user.race = c.race;
        EXPECT_EQ(motion_timing(c.skip, c.motion, shown_, *action), c.expected) << c.name;
    }
}

TEST_F(ActionPlayTest, AnActionWithoutTargetsOrActorStillTurnsMovesAndWaits)
{
    auto action = make_action('f', "");
    action->user.race = 987654; // no row either
    action->user.row = nullptr;
    play(*action);
    EXPECT_EQ(dump(), (Strings{
                          "join_actors 0 join_actors second [f]",
                          "actor 0 wait_watch",
                          "scene 0 sync_sequences #2",
                          "scene 0 set_direction f 2",
                          "actor 0 motion f \"ATTACK0\" 0 0",
                          "scene 0 track",
                          "scene 0.2 release",
                          "make_stopper 0 make_stopper",
                          "actor 0 unit_wait f",
                          "actor 0 release",
                      }));
}

TEST_F(ActionPlayTest, OnlyTheViewsWithVoiceCandidatesDraw)
{
    auto action = make_action('p', "ef");
    for (unit_t* view : {static_cast<unit_t*>(&action->user), static_cast<unit_t*>(&action->subjects[0]),
                         static_cast<unit_t*>(&action->subjects[1])})
        view->row = &speaking;
    action->subjects[0].more_ids = {4, 5};
    action->subjects[1].more_ids = {0};
    action->user.more_ids = {6};
    action->subjects[1].ids = {7};
    const test::stream_steps_t drawn = test::streams_drawn_by([&] { play(*action); });
    EXPECT_EQ(drawn, (test::stream_steps_t{{"program", 2}}));
}

TEST_F(ActionPlayTest, ThePresentationSerialNeverHandsOutZero)
{
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    struct case_t {
        std::int32_t before, after;
    } const cases[] = {{0, 1}, {-1, 1}, {largest, lowest}, {41, 42}};
    for (const case_t& c : cases) {
        presentation_serial_counter = c.before;
        EXPECT_EQ(next_presentation_serial(), c.after) << c.before;
        EXPECT_EQ(presentation_serial_counter, c.after);
    }
}

} // namespace

namespace {

TEST_F(ActionPlayTest, AMissedActionMakesTheActingUnitSayItsMissLine)
{
    info::unitinf_t voiceless = speaking;
    voiceless.place_flags &= std::uint8_t(~0x20);
    struct case_t {
        const char* name;
        std::vector<std::int32_t> levels;
        std::vector<std::uint8_t> silent;
        bool mute;
        const info::unitinf_t* row;
        bool says;
    } const cases[] = {
        {"no target hit, one neither hit nor silent", {0, 1}, {1, 0}, false, &speaking, true},
        {"every missed target silent", {0, 1}, {1, 1}, false, &speaking, false},
        {"one target hit", {0, 2}, {0, 0}, false, &speaking, false},
        {"a mute acting unit", {0}, {0}, true, &speaking, false},
        {"a kind without voices", {0}, {0}, false, &voiceless, false},
        {"no targets", {}, {}, false, &speaking, false},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        auto action = make_action('e', std::string(c.levels.size(), 'p'));
        action->user.row = c.row;
        action->user.mute = c.mute;
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            action->subjects[i].hit_level = c.levels[i];
            action->subjects[i].silent = c.silent[i];
        }
        play(*action);
        EXPECT_EQ(dump_of("scene 1 speak_voices"), c.says ? Strings{"scene 1 speak_voices [20:0:3] {}"} : Strings{});
    }
}

// A part that notes the pre-pass and the play of its group and plays a named effect; with
// `moves` its pre-pass keeps the pose, installs the user's move and moves the end later.
class noted_part_t : public part_t {
public:
    noted_part_t(Strings& notes, std::string group, bool moves) : notes(notes), group(std::move(group)), moves(moves)
    {
    }

    bool needs_prepare() const override { return true; }
    void prepare(play_context_t&, action_t&, double, timing_t& timing) override
    {
        notes.push_back("prepare " + group);
        if (!moves)
            return;
        timing.keep_pose = 1;
        timing.delay = std::make_shared<timing_t::delay_t>(timing_t::delay_t{0.25, 0.5, "READY"});
        timing.at_mark(7) = 2.0;
    }
    void play(const part_nodes_t& nodes, play_context_t& context, action_t&, double, timing_t&,
              bool has_throw_motion) override
    {
        notes.push_back(group + (has_throw_motion ? " thrown" : ""));
        nodes.scene->push(context.presentation->named_effect(string_t(group.c_str())));
    }

    Strings& notes;
    const std::string group;
    const bool moves;
};

constexpr motion_key_t slash_key{20u, 0x23010001u};

// The entry of presentation 0x23010001 for kind 20, one noted part in each group at the strike.
motion_entry_t& noted_entry(Strings& notes, bool moves = false)
{
    motion_entry_t& entry = load_motions()[slash_key];
    entry = {};
    entry.needs_prepare = true;
    const std::pair<const char*, part_group_t*> groups[] = {{"common", &entry.common},     {"hit", &entry.hit},
                                                            {"voiced", &entry.voiced},     {"unvoiced", &entry.unvoiced},
                                                            {"moved", &entry.moved},       {"stayed", &entry.stayed}};
    for (const auto& [name, group] : groups)
        (*group)[group_strike][0.0].push_back(std::make_shared<noted_part_t>(notes, name, moves));
    return entry;
}

TEST_F(ActionPlayTest, TheMotionEntrysGroupsFollowTheOutcomeAndTheUsersMove)
{
    struct case_t {
        const char* name;
        std::int32_t result;
        bool voiced;
        bool moved;
        Strings notes;
    } const cases[] = {
        {"a hit in place", 2, false, false,
         {"prepare common", "prepare hit", "prepare stayed", "common", "hit", "stayed"}},
        {"a miss with a voice owner", 1, true, false,
         {"prepare common", "prepare voiced", "prepare stayed", "common", "voiced", "stayed"}},
        {"a miss after a move", 0, false, true,
         {"prepare common", "prepare unvoiced", "prepare moved", "common", "unvoiced", "moved"}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        Strings notes;
        noted_entry(notes).name = "SLASH";
        shown_.actor_motions["SLASH"] = attack_values;
        auto action = make_action('e', "p");
        action->presentation_id = 0x23010001;
        action->result_level = c.result;
        action->subjects[0].voice_owner = c.voiced ? 7 : 0;
        if (c.moved)
            action->user.second_area[0] += 1;
        play(*action);
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(dump_of("actor 0 motion"),
                  Strings{"actor 0 motion e \"SLASH\" " + std::to_string(int(c.result >= 2)) + " 1"});
        // The parts see the settled marks.
        EXPECT_EQ(dump_of("scene 0.4 named_effect").size(), 3u);
    }
    // Each action with an entry takes the next presentation serial.
    EXPECT_EQ(presentation_serial_counter, 3);
}

TEST_F(ActionPlayTest, APrePassThatMovesTheUserPlaysTheApproachFirst)
{
    Strings notes;
    motion_entry_t& entry = noted_entry(notes, true);
    auto nameless = make_action('e', "p");
    nameless->presentation_id = 0x23010001;
    play(*nameless);
    // The entry's name is empty: no attack motion at all.
    EXPECT_EQ(dump_of("actor 0 motion"), Strings{});

    entry.name = "SLASH";
    auto action = make_action('e', "p");
    action->presentation_id = 0x23010001;
    play(*action);
    // The approach runs for the move's duration; the kept pose holds no longer than the motion.
    EXPECT_EQ(dump_of("actor 0 motion"), Strings{"actor 0 motion e \"READY\" 0 0.25"});
    EXPECT_EQ(dump_of("actor 0.25 motion"), Strings{"actor 0.25 motion e \"SLASH\" 0 0"});
    // The pre-pass moved the end: the units stay busy until then.
    EXPECT_EQ(dump_of("actor 2 release"), Strings{"actor 2 release"});
}

TEST_F(ActionPlayTest, AThrowTakesTheThrowMotionAndItsPrePassOnlyWhenItDoesNotLandPlainly)
{
    Strings notes;
    noted_entry(notes).name = "SLASH";
    load_motions()[{20u, 0x23000008u}].name = "THROW";
    struct case_t {
        std::uint8_t blur;
        std::int32_t landing_mode;
        const char* motion;
        Strings notes;
    } const cases[] = {
        {1, 0, "THROW", {}},
        {1, 3, "THROW",
         {"prepare common", "prepare unvoiced", "prepare stayed", "common thrown", "unvoiced thrown",
          "stayed thrown"}},
        {0, 0, "SLASH", {"prepare common", "prepare unvoiced", "prepare stayed", "common", "unvoiced", "stayed"}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.motion);
        notes.clear();
        auto action = make_action('e', "p");
        action->presentation_id = 0x23010001;
        action->throw_record = std::make_unique<throw_t>();
        action->throw_record->blur = c.blur;
        action->throw_record->landing_mode = c.landing_mode;
        action->throw_record->distance = 1.0f;
        play(*action);
        EXPECT_EQ(notes, c.notes);
        EXPECT_EQ(dump_of("actor 0 motion e \"" + std::string(c.motion) + "\"").size(), 1u);
        // The release voice comes with a throw motion.
        EXPECT_EQ(dump_of("scene 0 kind_voice").size(), c.blur ? 1u : 0u);
    }
}

TEST_F(ActionPlayTest, AnEntryWithoutChargeSuppressesTheCharge)
{
    row.flags[85 - 80] = 0x04;
    load_motions()[slash_key].suppresses_charge = true;
    auto action = make_action('e', "p");
    action->presentation_id = 0x23010001;
    play(*action);
    EXPECT_EQ(dump_of("scene 0 unit_effect"), Strings{});
}

} // namespace
