// Steps and standstills on screen: the run's speed as the player's step sets the pace, the
// commands of a step, and how long a unit runs on the spot.
#include "battle/act/playback_fixture.h"

#include "battle/act/orders/movement_orders.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using namespace orvane;
using namespace orvane::battle::act;
using Strings = std::vector<std::string>;
using test::number;

namespace {

constexpr double no_time = std::numeric_limits<double>::quiet_NaN();
constexpr double quarter = 0.25;
constexpr double follower = 0.9999;
constexpr double root2 = std::numbers::sqrt2;

class MovementOrders : public orvane::test::Playback {
protected:
    void SetUp() override { move_pace = 0; }
    void TearDown() override { move_pace = 0; }

    // The lines recorded from the order's own commands on: after begin_move's join, whose
    // wait-watch goes into the main container.
    Strings played(order_t& order)
    {
        {
            play_context_t context{&presentation};
            order.play(context);
        }
        const auto joined = std::find(calls.begin(), calls.end(), "#2 into main");
        return Strings(joined + 1, calls.end());
    }
};

struct step_case_t {
    bool player;
    std::int32_t direction;
    double step_time;
    std::int32_t pace_kind;
    double seconds_per_cell;
};

TEST_F(MovementOrders, FollowersTakeAsLongForAStepAsThePlayersLastOne)
{
    constexpr std::int32_t straight = 2, diagonal = 3;
    struct sequence_t {
        const char* name;
        std::vector<step_case_t> steps;
        std::int32_t pace_after;
    } const sequences[] = {
        {"the player diagonally, then a follower straight",
         {{true, diagonal, no_time, 0, quarter}, {false, straight, no_time, 0, quarter * root2 * follower}},
         1},
        {"the player straight, then a follower diagonally: its step lasts a quarter second",
         {{true, straight, no_time, 0, quarter}, {false, diagonal, no_time, 0, quarter / root2 * follower}},
         -1},
        {"a follower before the player has stepped", {{false, straight, no_time, 0, quarter * follower}}, 0},
        {"a follower the same way as the player",
         {{true, diagonal, no_time, 0, quarter}, {false, diagonal, no_time, 0, quarter * follower}},
         1},
        {"an own step time, diagonally: the step lasts that time",
         {{true, straight, no_time, 0, quarter}, {false, diagonal, 0.4, 0, 0.4 / root2 * follower}},
         -1},
        {"the player's own step time still sets the pace",
         {{true, diagonal, 0.4, 0, 0.4 / root2}, {false, straight, no_time, 0, quarter * root2 * follower}},
         1},
        {"pace kind 2 of the player", {{true, straight, no_time, 2, quarter * 0.3233333333333333}}, -1},
        {"pace kind 1 of a follower after the player's diagonal",
         {{true, diagonal, no_time, 0, quarter}, {false, straight, no_time, 1, quarter * root2 * 0.49 * follower}},
         1},
        {"pace kinds leave an own step time", {{false, straight, 0.5, 1, 0.5 * follower}}, 0},
    };
    for (const sequence_t& sequence : sequences) {
        SCOPED_TRACE(sequence.name);
        move_pace = 0;
        for (const step_case_t& step : sequence.steps)
            EXPECT_DOUBLE_EQ(run_speed(step.step_time, step.direction % 2 == 1, step.player, step.pace_kind),
                             step.seconds_per_cell);
        EXPECT_EQ(move_pace, sequence.pace_after);
    }
}

TEST_F(MovementOrders, AStepTurnsAndRunsTheActorWithTheCameraAndTheTrackedNodeAroundIt)
{
    move_t step(5, {3, 4}, 2, no_time, true, false, true, 0, 5);
    EXPECT_EQ(played(step), (Strings{"#3 track", "#3 after #2", "#4 regard 5", "#4 after #3", "#5 set_direction 5 2",
                                     "#5 after #4", "#6 run 5 3 4 0.25", "#6 after #5", "#7 release", "#7 after #6"}));
    EXPECT_EQ(move_pace, -1);
    // The release holds the only reference to the tracked token.
    EXPECT_FALSE(presentation.commands[2]->watched.expired());
}

TEST_F(MovementOrders, AFollowersStepNeitherTracksNorRegards)
{
    move_t step(6, {1, 1}, 7, 0.5, false, true, false, 1, 0);
    EXPECT_EQ(played(step), (Strings{"#3 set_direction 6 7", "#3 after #2", "#4 run 6 1 1 " + number(0.5 / root2 * follower),
                                     "#4 after #3"}));
}

TEST_F(MovementOrders, AStandstillRunsOnTheSpotForAPartOfItsRunMotion)
{
    struct case_t {
        double run_length;
        double pose;
    } const cases[] = {{0.2, 0.2}, {0.375, 0.375}, {0.5, 0.375}, {0.75, 0.375}, {1.2, 0.6}, {0.0, 0.0}};
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.run_length);
        EXPECT_DOUBLE_EQ(still_pose_seconds(c.run_length), c.pose);
    }

    presentation.motion_lengths["RUN2"] = 1.2;
    still_t still(5, 6);
    const Strings lines = played(still);
    EXPECT_EQ(lines, (Strings{"#3 set_direction 5 6", "#3 after #2", "#4 release", "#4 after #3", "#5 hold_pose 5 10",
                              "#5 after #3", "#6 wait 0.275", "#6 after #3", "#7 wait_watch", "#7 into second",
                              "#8 wait 0.6", "#8 after #7", "#9 release", "#9 after #8"}));
    // The pose lives while the last release holds it; the watch waits for the start's release.
    EXPECT_FALSE(presentation.commands[4]->watched.expired());
    EXPECT_FALSE(presentation.commands[6]->watched.expired());
}

TEST_F(MovementOrders, AStandstillWithoutADirectionKeepsTheFacing)
{
    still_t still(5, -1);
    const Strings lines = played(still);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("set_direction") != std::string::npos; }),
              0);
    EXPECT_EQ(lines.front(), "#3 release");
    EXPECT_EQ(calls.front(), "motion_length 5 RUN2");
}

} // namespace
