// The movement commands on a manual sub-step clock: positions against time, expected values
// computed from the moves' formulas; the run's leftover time spent by the next run, the booster,
// the landings of falls without a positive time scale, and nothing moving while the core is not
// running.
#include "interface/actors/actor_fixture.h"

#include "battle/stratum/grid_world.h"
#include "interface/commands/movement/moves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr double no_number = std::numeric_limits<double>::quiet_NaN();

class Moves : public ActorTest {
protected:
    std::shared_ptr<Interface::actor_t> make_actor(std::int32_t unit, std::int32_t x = 5, std::int32_t y = 5)
    {
        return facade->impl->actors.create_actor(record(unit, 5, x, y));
    }
    template <class Command>
    std::shared_ptr<Command> run(std::shared_ptr<Command> command)
    {
        facade->main_container()->push(command);
        return command;
    }
    Interface::implement_t* owner() { return facade->impl_raw; }

    actor_rows_file rows{{{.id = 5, .kind = 'S', .number = 5}}};
};

TEST_F(Moves, AFlightTakesItsSecondsOverAnyDistanceLinearlyAtItsHeight)
{
    const stratum::cell_pos targets[] = {{6, 5}, {9, 5}, {5, 1}, {1, 8}};
    std::int32_t unit = 1;
    for (const stratum::cell_pos cell : targets) {
        SCOPED_TRACE(testing::Message() << cell.x << "," << cell.y);
        const auto actor = make_actor(unit, 5, 5);
        actor->set_position(actor->base_position() + D3DXVECTOR3(0.0f, 2.0f, 0.0f));
        const D3DXVECTOR3 start = actor->base_position();
        const D3DXVECTOR3 target = stratum::cell_pos_to_world(cell);
        const auto fly = run(std::make_shared<Interface::fly_t>(owner(), unit++, cell, 1.0));
        EXPECT_EQ(actor->marker.cell, (std::array<std::int32_t, 2>{cell.x, cell.y})) << "the marker moves at the start";
        EXPECT_EQ(actor->camera_leads.size(), 1u);
        for (int i = 1; i <= 4; ++i) {
            step(0.25);
            const float f = 0.25f * float(i);
            expect_near(actor->base_position(), {start.x + (target.x - start.x) * f, 2.0f, start.z + (target.z - start.z) * f});
        }
        EXPECT_TRUE(fly->finished());
        EXPECT_EQ(actor->carry_time, 0.0);
        EXPECT_TRUE(actor->camera_leads[0].expired()) << "the camera lead ends with the move";
    }
}

TEST_F(Moves, ARunTakesItsSecondsPerCellAndLeavesTheRestToTheNextRun)
{
    const struct {
        stratum::cell_pos cell;
        double per_cell;
    } runs[] = {{{8, 5}, 0.25}, {{5, 9}, 0.1}, {{7, 7}, 0.2}};
    std::int32_t unit = 1;
    for (const auto& row : runs) {
        SCOPED_TRACE(testing::Message() << row.cell.x << "," << row.cell.y << " " << row.per_cell);
        const auto actor = make_actor(unit, 5, 5);
        const D3DXVECTOR3 start = actor->base_position();
        const D3DXVECTOR3 target = stratum::cell_pos_to_world({row.cell.x, row.cell.y});
        const D3DXVECTOR3 way = target - start;
        const double duration = row.per_cell * double(D3DXVec3Length(&way) / 5.0f);
        const auto moving = run(std::make_shared<Interface::run_t>(owner(), unit++, row.cell, row.per_cell));
        EXPECT_DOUBLE_EQ(moving->duration, duration);
        // Near the end the core's booster may cut a frame into several sub-steps.
        while (!moving->finished()) {
            step(0.1);
            const float f = float(std::min(moving->elapsed / duration, 1.0));
            expect_near(actor->base_position(), start + way * f);
        }
        EXPECT_GE(moving->elapsed, duration);
        EXPECT_EQ(actor->carry_time, moving->elapsed - duration);
    }
}

TEST_F(Moves, TheRunMotionIsKeptForATenthOfASecondAfterArrival)
{
    const auto actor = make_actor(1, 5, 5);
    actor->motion_holders.push_back(std::make_shared<int>(0));
    const auto moving = run(std::make_shared<Interface::run_t>(owner(), 1, stratum::cell_pos{6, 5}, 0.2));
    ASSERT_NE(moving->run_handle, nullptr) << "a looping run passive for a row without the play-once flag";
    EXPECT_EQ(static_cast<const puppet::implement_t::passive_t*>(moving->run_handle.get())->name.view(), "RUN");
    EXPECT_TRUE(actor->motion_holders.empty());
    const std::weak_ptr<void> motion = moving->run_handle;
    while (!moving->finished())
        step(0.05);
    EXPECT_FALSE(motion.expired()) << "kept after the arrival";
    step(0.05);
    EXPECT_FALSE(motion.expired());
    step(0.06);
    EXPECT_TRUE(motion.expired()) << "let go 0.1 s later";
}

TEST_F(Moves, AChainedRunSpendsAtMostAThirtiethOfTheLeftoverInItsStartingFrame)
{
    for (const double leftover : {0.05, 0.01}) {
        SCOPED_TRACE(leftover);
        const auto actor = make_actor(1, 5, 5);
        actor->carry_time = leftover;
        const D3DXVECTOR3 start = actor->base_position();
        mode->step_again = false;
        const auto moving = run(std::make_shared<Interface::run_t>(owner(), 1, stratum::cell_pos{7, 5}, 0.5));
        const double spent = std::min(leftover, 1.0 / 30.0);
        EXPECT_EQ(moving->elapsed, spent);
        EXPECT_EQ(actor->carry_time, 0.0);
        EXPECT_TRUE(mode->step_again) << "one more sub-step in this frame";
        expect_near(actor->base_position(), start + D3DXVECTOR3(10.0f * float(spent / 1.0), 0.0f, 0.0f));
        facade->impl->actors.delete_actor(1);
        step();
    }
}

TEST_F(Moves, TheBoosterIsAskedOnceShortlyBeforeTheEnd)
{
    // Duration 1: at 0.9 for 0.3 s; duration 0.1: at its midpoint for 0.25 s.
    const struct {
        double seconds, boost_at;
    } moves[] = {{1.0, 0.9}, {0.1, 0.05}, {0.15, 0.075}};
    std::int32_t unit = 1;
    for (const auto& row : moves) {
        SCOPED_TRACE(row.seconds);
        make_actor(unit, 5, 5);
        const auto fly = run(std::make_shared<Interface::fly_t>(owner(), unit++, stratum::cell_pos{6, 5}, row.seconds));
        EXPECT_NEAR(fly->boost_time, row.boost_at, 1e-12);
        step(row.boost_at * 0.5);
        EXPECT_NE(fly->boost_time, std::numeric_limits<double>::infinity());
        step(row.boost_at * 0.5 + 1e-9);
        EXPECT_EQ(fly->boost_time, std::numeric_limits<double>::infinity()) << "asked";
        step(row.seconds);
    }
}

TEST_F(Moves, AMoveToNoCellLeavesTheActorAndAMoveWithoutAPositiveDurationArrivesAtOnce)
{
    const auto actor = make_actor(1, 5, 5);
    const D3DXVECTOR3 start = actor->base_position();
    const auto nowhere =
        run(std::make_shared<Interface::fly_t>(owner(), 1, stratum::cell_pos{stratum::unset_coord, 5}, 1.0));
    step();
    EXPECT_TRUE(nowhere->finished());
    EXPECT_EQ(actor->base_position(), start);
    for (const double per_cell : {0.0, no_number, -1.0}) {
        SCOPED_TRACE(per_cell);
        const auto moving = run(std::make_shared<Interface::run_t>(owner(), 1, stratum::cell_pos{7, 5}, per_cell));
        step(0.0);
        EXPECT_TRUE(moving->finished());
        EXPECT_EQ(actor->base_position(), stratum::cell_pos_to_world({7, 5}));
        EXPECT_FALSE(std::isnan(actor->carry_time));
        actor->set_position(start);
    }
}

TEST_F(Moves, ALaunchReachesSixtyAfterItsTime)
{
    const auto actor = make_actor(1);
    const auto launch = run(std::make_shared<Interface::launch_t>(owner(), 1));
    const double duration = 0.1 * std::sqrt(2.4);
    EXPECT_NEAR(launch->duration, 0.15491933, 1e-8);
    step(0.05);
    EXPECT_NEAR(actor->base_position().y, 60.0 * 0.05 / duration, 1e-4);
    EXPECT_FALSE(launch->finished());
    step(0.11);
    EXPECT_EQ(actor->base_position().y, 60.0f);
    EXPECT_TRUE(launch->finished());
}

TEST_F(Moves, ATossRisesToItsHeightAndLandsOrWithHalfItsPortionEndsOnTop)
{
    const auto actor = make_actor(1);
    for (const double portion : {1.0, 0.5}) {
        SCOPED_TRACE(portion);
        const auto toss = run(std::make_shared<Interface::toss_t>(owner(), 1, 8.0f, 1.0, portion));
        double elapsed = 0.0;
        while (!toss->finished()) {
            step(0.125);
            elapsed += 0.125;
            const double s = std::min(elapsed, 1.0) * portion;
            EXPECT_NEAR(actor->base_position().y, 8.0 * 4.0 * s * (1.0 - s), 1e-4);
        }
        EXPECT_NEAR(actor->base_position().y, portion == 1.0 ? 0.0 : 8.0, 1e-4);
    }
}

TEST_F(Moves, ASubsideFallsAHundredAndTwentyStepsASecondAndStopsOnTheFloor)
{
    const auto actor = make_actor(1);
    actor->set_position(actor->base_position() + D3DXVECTOR3(0.0f, 10.0f, 0.0f));
    const auto fall = run(std::make_shared<Interface::subside_t>(owner(), 1, 1.0));
    // The same integration by hand.
    double speed = 0.0;
    double accumulated = 0.0;
    float y = 10.0f;
    int frames = 0;
    while (!fall->finished() && frames < 200) {
        step(0.05);
        ++frames;
        accumulated += 0.05;
        while (accumulated >= 1.0 / 120.0 && y > 0.0f) {
            speed += 9.80665 / 120.0;
            accumulated -= 1.0 / 120.0;
            y = std::max(0.0f, y - float(speed));
        }
        EXPECT_EQ(actor->base_position().y, y);
    }
    EXPECT_TRUE(fall->finished());
    EXPECT_EQ(actor->base_position().y, 0.0f) << "exactly on the floor";
}

TEST_F(Moves, AFallWithoutAPositiveTimeScaleLandsAtTheFirstRunningStep)
{
    const auto actor = make_actor(1);
    for (const double scale : {no_number, 0.0, -2.0}) {
        SCOPED_TRACE(scale);
        actor->set_position(actor->base_position() + D3DXVECTOR3(0.0f, 4.0f, 0.0f));
        const auto fall = run(std::make_shared<Interface::subside_t>(owner(), 1, scale));
        step(0.0);
        EXPECT_TRUE(fall->finished());
        EXPECT_EQ(actor->base_position().y, 0.0f);
    }
}

TEST_F(Moves, ThereAndBackGoesStaysAndGoesOn)
{
    const auto actor = make_actor(1, 5, 5);
    const D3DXVECTOR3 start = actor->base_position();
    const stratum::grid_point point(6.5f, 5.0f);
    const D3DXVECTOR3 there = stratum::point_to_world(point);
    const D3DXVECTOR3 home = stratum::cell_to_world(stratum::cell_box::single({4, 5}));
    const auto move = run(std::make_shared<Interface::recipro_t>(
        owner(), 1, stratum::cell_box::single({4, 5}), point, 0.2, 0.2, 0.4));
    const struct {
        int phase;
        D3DXVECTOR3 at;
    } frames[] = {{1, Interface::lerp_position(start, there, 0.5f)},  {2, there},
                  {2, there},
                  {3, there},
                  {3, Interface::lerp_position(there, home, 0.25f)}, {3, Interface::lerp_position(there, home, 0.5f)},
                  {3, Interface::lerp_position(there, home, 0.75f)}, {4, home}};
    for (const auto& frame : frames) {
        step(0.1 + 1e-9);
        EXPECT_EQ(move->phase, frame.phase);
        expect_near(actor->base_position(), frame.at);
    }
    EXPECT_TRUE(move->finished());
}

TEST_F(Moves, NothingMovesWhileTheCoreIsNotRunningAndAGoneActorEndsTheMove)
{
    auto actor = make_actor(1, 5, 5);
    const D3DXVECTOR3 start = actor->base_position();
    const auto fly = run(std::make_shared<Interface::fly_t>(owner(), 1, stratum::cell_pos{8, 5}, 1.0));
    const auto freeze = std::make_shared<int>(0);
    mode->state_maker->freeze = freeze;
    step(0.5);
    EXPECT_EQ(actor->base_position(), start);
    EXPECT_EQ(fly->elapsed, 0.0);
    mode->state_maker->freeze.reset();
    step(0.25);
    EXPECT_EQ(fly->elapsed, 0.25);
    const std::weak_ptr<int> lead = fly->camera_lead;
    facade->impl->actors.delete_actor(1);
    actor.reset();
    step(0.25);
    EXPECT_TRUE(fly->finished());
    EXPECT_TRUE(lead.expired());
}

} // namespace

namespace {

// The smoke puffs asked for, with the overlay switch as it was for each.
class puff_port_t final : public core::effect_port_t {
public:
    bool exchange_effect_overlay(bool on) override { return std::exchange(overlay, on); }
    void spawn_smoke_puff(const D3DXVECTOR3& at, float size) override { puffs.push_back({at, size, overlay}); }

    struct puff_t {
        D3DXVECTOR3 at;
        float size;
        bool overlay;
    };
    std::vector<puff_t> puffs;
    bool overlay = false;
};

class StepMoves : public Moves {
protected:
    void SetUp() override
    {
        Moves::SetUp();
        core::install_effect_port(&port);
    }
    void TearDown() override
    {
        core::install_effect_port(nullptr);
        Moves::TearDown();
    }
    // A hop east by one cell from (5, 5): out in 0.25 s up to 2, back in 0.25 s up to 1.5.
    static Interface::step_t::shape_t hop_east(double out_time)
    {
        Interface::step_t::shape_t shape = Interface::step_t::toward({5, 5}, 2, 5.0f / 5.0f);
        shape.out_height = 2.0f;
        shape.back_height = std::numeric_limits<float>::quiet_NaN();
        shape.out_duration = 0.25;
        shape.back_duration = 0.25;
        shape.out_time = out_time;
        return shape;
    }

    puff_port_t port;
};

TEST_F(StepMoves, AHopGoesOutAlongItsArcWaitsComesBackSmoothlyAndTurnsAtItsEnd)
{
    const auto actor = make_actor(1, 5, 5);
    Interface::step_t::shape_t shape = hop_east(0.375);
    shape.end = std::array<std::int32_t, 3>{7, 5, 4};
    const auto hop = run(std::make_shared<Interface::step_t>(owner(), 1, shape));
    EXPECT_EQ(hop->back_height, 1.5f) << "three quarters of the way out";
    const D3DXVECTOR3 origin = actor->base_position();
    const D3DXVECTOR3 target = stratum::point_to_world({6.0f, 5.0f});
    const D3DXVECTOR3 home = stratum::cell_pos_to_world({7, 5});
    double clock = 0.0;
    for (int frame = 1; frame <= 10; ++frame) {
        step(0.0625);
        clock += 0.0625;
        SCOPED_TRACE(clock);
        D3DXVECTOR3 want;
        if (clock < 0.25) {
            const float s = std::sqrt(float(clock / 0.25));
            want = origin + (target - origin) * s;
            want.y += 2.0f * 4.0f * s * (1.0f - s);
        } else if (clock < 0.375) {
            want = target;
        } else if (clock - 0.3125 < 0.25) {
            // The step that ends the out time is already the back phase's first.
            const float u = float((clock - 0.3125) / 0.25);
            want = target + (home - target) * (3.0f * u * u - 2.0f * u * u * u);
            want.y += 1.5f * 4.0f * u * (1.0f - u);
        } else {
            want = home;
        }
        expect_near(actor->base_position(), want);
    }
    EXPECT_TRUE(hop->finished());
    EXPECT_FLOAT_EQ(actor->facing, std::numbers::pi_v<float>) << "direction 4";
    EXPECT_FLOAT_EQ(actor->puppet->node_ptr->holder().direction, std::numbers::pi_v<float>);
}

TEST_F(StepMoves, AHopWhoseOutTimeIsShorterTurnsBackBeforeItsTarget)
{
    const auto actor = make_actor(1, 5, 5);
    const D3DXVECTOR3 origin = actor->base_position();
    const auto hop = run(std::make_shared<Interface::step_t>(owner(), 1, hop_east(0.125)));
    const D3DXVECTOR3 target = stratum::point_to_world({6.0f, 5.0f});
    step(0.0625);
    const float reached = (actor->base_position().x - origin.x) / (target.x - origin.x);
    EXPECT_LT(reached, 1.0f);
    step(0.0625);
    EXPECT_EQ(hop->out_elapsed, 0.0625) << "the out time ended before the second out step";
    EXPECT_EQ(hop->back_elapsed, 0.0625);
    for (int i = 0; i < 4; ++i)
        step(0.0625);
    EXPECT_TRUE(hop->finished());
    expect_near(actor->base_position(), origin);
    EXPECT_EQ(actor->facing, 0.0f) << "no end: the facing stays";
}

TEST_F(StepMoves, AHopOrASmokeMoveWithoutATargetLeavesTheActorWhereItStood)
{
    const auto actor = make_actor(1, 5, 5);
    const D3DXVECTOR3 start = actor->base_position();
    Interface::step_t::shape_t no_angle = hop_east(0.375);
    no_angle.angle = std::numeric_limits<float>::quiet_NaN();
    Interface::step_t::shape_t no_home = Interface::step_t::toward({stratum::unset_coord, 5}, 2, 1.0f);
    const std::shared_ptr<driver::node_t> moves[] = {
        std::make_shared<Interface::step_t>(owner(), 1, no_angle),
        std::make_shared<Interface::step_t>(owner(), 1, no_home),
        std::make_shared<Interface::move2_t>(owner(), 1, stratum::cell_box::single({stratum::unset_coord, 5}), 2, 0.5,
                                             true)};
    for (const auto& move : moves) {
        run(move);
        step(0.1);
        EXPECT_TRUE(move->finished());
        EXPECT_EQ(actor->base_position(), start);
    }
    EXPECT_TRUE(port.puffs.empty());
}

TEST_F(StepMoves, TheBogeysOfAHoppingActorStayStillUntilItIsBack)
{
    const auto actor = make_actor(1, 5, 5);
    const auto bogey = make_actor(2, 5, 5);
    actor->connect_bogey(bogey);
    const D3DXVECTOR3 still = bogey->base_position();
    const auto hop = run(std::make_shared<Interface::step_t>(owner(), 1, hop_east(0.25)));
    step(0.0625);
    ASSERT_NE(hop->bogey_hold, nullptr);
    const std::weak_ptr<void> hold = hop->bogey_hold;
    for (int i = 0; i < 7; ++i) {
        step(0.0625);
        EXPECT_EQ(bogey->base_position(), still);
    }
    EXPECT_TRUE(hop->finished());
    EXPECT_TRUE(hold.expired());
}

TEST_F(StepMoves, AMoveWithSmokeLeavesShrinkingPuffsAtMostOneASubStep)
{
    const auto actor = make_actor(1, 5, 5);
    const D3DXVECTOR3 start = actor->base_position();
    const D3DXVECTOR3 target = stratum::cell_to_world(stratum::cell_box::single({7, 5}));
    const auto move =
        run(std::make_shared<Interface::move2_t>(owner(), 1, stratum::cell_box::single({7, 5}), 6, 0.1, true));
    double clock = 0.0;
    std::size_t puffs = 0;
    for (const double dt : {0.02, 0.06, 0.01, 0.05}) {
        step(dt);
        clock += dt;
        SCOPED_TRACE(clock);
        EXPECT_LE(port.puffs.size(), puffs + 1) << "never two in one sub-step";
        if (clock < 0.1 && port.puffs.size() == puffs + 1) {
            const auto& puff = port.puffs.back();
            const double t = clock / 0.1;
            expect_near(puff.at, start + (target - start) * float(t));
            EXPECT_NEAR(puff.size, 6.0 - 5.0 * std::sqrt(t), 1e-5);
            EXPECT_TRUE(puff.overlay);
        }
        puffs = port.puffs.size();
    }
    ASSERT_GE(port.puffs.size(), 2u);
    EXPECT_LT(port.puffs[1].size, port.puffs[0].size);
    EXPECT_FALSE(port.overlay) << "the switch is put back";
    EXPECT_TRUE(move->finished());
    EXPECT_EQ(actor->base_position(), target);
    EXPECT_FLOAT_EQ(actor->facing, 6.0f * std::numbers::pi_v<float> / 4.0f);
}

} // namespace

namespace {

TEST_F(Moves, ADropFallsThroughTheFloorAndStopsBeingPulledOnceBelowIt)
{
    const auto actor = make_actor(1);
    actor->set_position(actor->base_position() + D3DXVECTOR3(0.0f, 3.0f, 0.0f));
    puppet::implement_t& node = *actor->puppet->node_ptr;
    node.set_scale(1.0f, 1.0f);
    ASSERT_EQ(node.pull, 1.0f);
    const auto drop = run(std::make_shared<Interface::drop_t>(owner(), 1, 1.0));
    bool clipped_below_only = true;
    int clipped_frames = 0;
    while (!drop->finished()) {
        step(0.05);
        if (drop->finished())
            break;
        clipped_below_only = clipped_below_only && ((drop->clip != nullptr) == (actor->base_position().y <= 0.0f));
        if (drop->clip) {
            EXPECT_EQ(node.pull, 0.0f);
            ++clipped_frames;
        }
    }
    EXPECT_TRUE(clipped_below_only);
    EXPECT_GT(clipped_frames, 0);
    EXPECT_EQ(actor->base_position().y, -52.5f);
    EXPECT_EQ(drop->clip, nullptr) << "released at the end";
    node.update_pull();
    EXPECT_EQ(node.pull, 1.0f);
}

TEST_F(Moves, AJumpOntoAnotherActorArcsRiseAboveTheLineAndLandsOnIt)
{
    const auto jumper = make_actor(1, 5, 5);
    const auto other = make_actor(2, 8, 5);
    const D3DXVECTOR3 start = jumper->base_position();
    const D3DXVECTOR3 end = other->base_position();
    const auto jump = run(std::make_shared<Interface::dynamic_t>(owner(), 1, 2, 0, 0.5, 4.0f));
    for (int i = 1; i <= 4; ++i) {
        step(0.125);
        const float s = 0.25f * float(i);
        SCOPED_TRACE(s);
        if (i < 4) {
            // The parabola through (0, 0), (0.5, 4) and (1, 0).
            expect_near(jumper->base_position(), {start.x + (end.x - start.x) * s, 16.0f * s * (1.0f - s),
                                                  start.z + (end.z - start.z) * s});
        }
    }
    EXPECT_TRUE(jump->finished());
    EXPECT_EQ(jumper->base_position(), end);
    // Without the other actor it jumps on the spot.
    const auto alone = run(std::make_shared<Interface::dynamic_t>(owner(), 1, 9, 0, 0.5, 4.0f));
    step(0.25);
    expect_near(jumper->base_position(), end + D3DXVECTOR3(0.0f, 4.0f, 0.0f));
    step(0.25);
    EXPECT_TRUE(alone->finished());
}

} // namespace
