// Bogeys on a real core: the bogey put behind its target with its look, swinging round the short
// way when the target turns, following its moves, motion and colour pauses, the height bonus, and
// the newest connection as the battle reads it. (The test puppets show no resting motion, so
// the mirrored motions are not looked at here.)
#include "interface/actors/actor_fixture.h"

#include "interface/actors/links/bogey.h"
#include "interface/actors/visibility/fader.h"
#include "scene/puppet/appearance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr float bogey_pi = std::numbers::pi_v<float>;

// The bogey's offset from its target at yaw `angle` round it: 3.75 along (sin, 0, cos).
D3DXVECTOR3 offset_at(float angle)
{
    return {3.75f * std::sin(angle), 0.0f, 3.75f * std::cos(angle)};
}

// The bogey's yaw round its target, from where both stand.
float angle_round(const Interface::actor_t& target, const Interface::actor_t& bogey)
{
    const D3DXVECTOR3 offset = bogey.base_position() - target.base_position();
    return std::atan2(offset.x, offset.z);
}

// Both angles as one direction.
void expect_same_direction(float got, float want)
{
    EXPECT_NEAR(std::sin(got), std::sin(want), 1e-4f);
    EXPECT_NEAR(std::cos(got), std::cos(want), 1e-4f);
}

class Bogey : public ActorTest {
protected:
    std::shared_ptr<Interface::actor_t> make_actor(std::int32_t unit, std::int32_t row = 5, std::int32_t x = 5,
                                                   std::int32_t y = 5)
    {
        return table->create_actor(record(unit, row, x, y));
    }
    static void turn(Interface::actor_t& actor, float facing)
    {
        actor.facing = facing;
        actor.turn_puppet();
    }

    actor_rows_file rows{{{.id = 5, .kind = 'S', .number = 5}, {.id = 6, .kind = 'S', .number = 6}}};
};

TEST_F(Bogey, TheBogeyStandsBehindItsTargetWithItsLookAndReadsTaller)
{
    const auto target = make_actor(1);
    const auto bogey = make_actor(2, 6, 8, 2);
    turn(*target, 0.5f);
    target->tilt = 0.02f;
    target->set_base_scale(1.5f);
    target->puppet->set_mirrored(true);
    const float pull_before = bogey->puppet->node_ptr->pull;
    target->connect_bogey(bogey);
    ASSERT_NE(bogey->bogey_link, nullptr);
    ASSERT_EQ(target->bogey_links.size(), 1u);
    EXPECT_EQ(target->bogey_links[0].lock(), bogey->bogey_link);
    expect_near(bogey->base_position(), target->base_position() + offset_at(0.5f + 2.3736477f));
    EXPECT_EQ(bogey->facing, 0.5f);
    EXPECT_EQ(bogey->tilt, 0.02f);
    EXPECT_EQ(bogey->puppet->node_ptr->holder().direction, 0.5f);
    EXPECT_EQ(bogey->puppet->node_ptr->holder().tilt, 0.02f);
    EXPECT_EQ(bogey->base_scale, 1.5f);
    EXPECT_EQ(bogey->scale()[1], 1.5f);
    EXPECT_TRUE(bogey->puppet->node_ptr->holder().mirrored());
    EXPECT_FLOAT_EQ(bogey->puppet->node_ptr->pull, pull_before + 0.1f);
    // The bonus ends with the connection.
    bogey->bogey_link.reset();
    bogey->puppet->node_ptr->update_pull();
    EXPECT_FLOAT_EQ(bogey->puppet->node_ptr->pull, pull_before);
}

TEST_F(Bogey, ATurningTargetSwingsItsBogeyRoundTheShortWay)
{
    // Turns across +-pi and by a quarter either way; the bogey's angle round the target moves by
    // the short difference x dt / 0.1 each frame.
    const struct {
        float from, to;
    } turns[] = {{3.0f, -3.0f}, {-3.0f, 3.0f}, {0.0f, bogey_pi / 2}, {1.0f, 1.0f - bogey_pi / 2}};
    std::int32_t unit = 1;
    for (const auto& row : turns) {
        SCOPED_TRACE(testing::Message() << row.from << " -> " << row.to);
        const auto target = make_actor(unit++);
        const auto bogey = make_actor(unit++);
        turn(*target, row.from);
        target->connect_bogey(bogey);
        turn(*target, row.to);
        const float short_way = std::remainder(row.to - row.from, 2.0f * bogey_pi);
        float expected = row.from + 2.3736477f;
        for (int i = 0; i < 3; ++i) {
            step(0.025);
            expected += (row.from + short_way + 2.3736477f - expected) * 0.25f;
            expect_same_direction(angle_round(*target, *bogey), expected);
            const D3DXVECTOR3 offset = bogey->base_position() - target->base_position();
            EXPECT_NEAR(D3DXVec3Length(&offset), 3.75f, 1e-4f);
        }
        EXPECT_EQ(bogey->facing, row.to);
        for (int i = 0; i < 60; ++i)
            step(0.025);
        expect_same_direction(angle_round(*target, *bogey), row.to + 2.3736477f);
        EXPECT_EQ(bogey->bogey_link->current_spot, bogey->bogey_link->desired_spot) << "snapped onto the spot";
    }
}

TEST_F(Bogey, TheBogeyFollowsItsTargetsMovesAndScale)
{
    const auto target = make_actor(1);
    const auto bogey = make_actor(2);
    target->connect_bogey(bogey);
    const D3DXVECTOR3 offset = bogey->base_position() - target->base_position();
    target->set_position(target->base_position() + D3DXVECTOR3(5.0f, 0.0f, -5.0f));
    target->set_base_scale(2.0f);
    step();
    expect_near(bogey->base_position(), target->base_position() + offset);
    EXPECT_EQ(bogey->base_scale, 2.0f);
}

TEST_F(Bogey, AMotionPauseKeepsTheBogeyStillAndItsSpotStartsWhereItStandsAfterwards)
{
    const auto target = make_actor(1);
    const auto bogey = make_actor(2);
    target->connect_bogey(bogey);
    auto hold = target->hold_bogeys();
    ASSERT_NE(hold, nullptr);
    const D3DXVECTOR3 still = bogey->base_position();
    target->set_position(target->base_position() + D3DXVECTOR3(10.0f, 0.0f, 0.0f));
    target->set_base_scale(3.0f);
    turn(*target, 1.0f);
    step();
    step();
    EXPECT_EQ(bogey->base_position(), still);
    EXPECT_EQ(bogey->base_scale, 1.0f);
    EXPECT_EQ(bogey->facing, 0.0f);
    hold.reset();
    step(0.0);
    // From where it stands: the same offset, now a spot of its own to swing from.
    EXPECT_EQ(bogey->base_position(), still);
    EXPECT_EQ(bogey->facing, 1.0f);
    EXPECT_EQ(bogey->base_scale, 3.0f);
    const D3DXVECTOR3 away = still - target->base_position();
    const Interface::spot_t spot = bogey->bogey_link->current_spot;
    EXPECT_NEAR(spot.distance, D3DXVec3Length(&away), 1e-4f);
    EXPECT_NEAR(spot.yaw, std::atan2(away.x, away.z), 1e-5f);
    for (int i = 0; i < 60; ++i)
        step(0.025);
    expect_near(bogey->base_position(), target->base_position() + offset_at(1.0f + 2.3736477f));
}

TEST_F(Bogey, AColourPauseKeepsTheBogeysColoursUntilItsHandleGoes)
{
    const auto target = make_actor(1);
    const auto bogey = make_actor(2);
    target->connect_bogey(bogey);
    auto pause = std::make_shared<int>(0);
    target->pause_bogeys(pause, Interface::connect_bogey_t::pause_colour);
    const auto faded = target->add_alpha_factor(0.5);
    step();
    EXPECT_EQ(bogey->puppet->node_ptr->opacity_list, nullptr);
    // Motion still follows under a colour pause.
    turn(*target, 0.75f);
    step();
    EXPECT_EQ(bogey->facing, 0.75f);
    pause.reset();
    step();
    ASSERT_NE(bogey->puppet->node_ptr->opacity_list, nullptr);
    ASSERT_EQ(bogey->puppet->node_ptr->opacity_list->values.size(), 1u);
    EXPECT_EQ(bogey->puppet->node_ptr->opacity_list->values[0].lock(), faded);
    EXPECT_EQ(bogey->puppet->node_ptr->opacity_list->revision, target->puppet->node_ptr->opacity_list->revision);
}

TEST_F(Bogey, ABogeyHiddenByItsFaderStaysHiddenWhenItsTargetsOpacityChanges)
{
    const auto target = make_actor(1);
    const auto bogey = make_actor(2);
    target->connect_bogey(bogey);
    auto hide_token = std::make_shared<int>(0);
    Interface::queue_fade(*bogey, {hide_token, -1, true, true, {}});
    auto opacity = [&] { return puppet::combine_opacity(bogey->puppet->node_ptr->opacity_list); };
    EXPECT_EQ(opacity(), 0.0f);

    const auto faded = target->add_alpha_factor(0.5);
    step();
    EXPECT_EQ(opacity(), 0.0f) << "the fader's request outlives the copy of the target's list";
    hide_token.reset();
    for (int i = 0; i < 20; ++i)
        step(0.05);
    EXPECT_FLOAT_EQ(opacity(), 0.5f) << "shown again, with the target's own fade";
}

TEST_F(Bogey, HoldingWithoutBogeysGivesNoHandle)
{
    const auto alone = make_actor(1);
    EXPECT_EQ(alone->hold_bogeys(), nullptr);
    // A bogey that has gone leaves no connection to hold.
    auto bogey = make_actor(2);
    alone->connect_bogey(bogey);
    table->delete_actor(2);
    bogey.reset();
    EXPECT_EQ(alone->hold_bogeys(), nullptr);
    EXPECT_TRUE(alone->bogey_links.empty());
}

TEST_F(Bogey, TheNewestLiveConnectionAnswersWithZerosForASideThatIsGone)
{
    EXPECT_EQ(Interface::last_bogey_connection().bogey_unit, 0);
    auto target = make_actor(1);
    auto first = make_actor(2, 6);
    auto second = make_actor(3, 5);
    target->connect_bogey(first);
    target->connect_bogey(second);
    const auto answer = [] {
        const Interface::bogey_connection_t last = Interface::last_bogey_connection();
        return std::array<std::int32_t, 3>{last.bogey_row, last.bogey_unit, last.target_unit};
    };
    EXPECT_EQ(answer(), (std::array<std::int32_t, 3>{5, 3, 1}));
    // The newest connection's bogey goes: the one before answers.
    table->delete_actor(3);
    second.reset();
    EXPECT_EQ(answer(), (std::array<std::int32_t, 3>{6, 2, 1}));
    // Kept alive past its bogey, a connection answers without the bogey; past its target, without it.
    const auto kept = first->bogey_link;
    table->delete_actor(1);
    target.reset();
    EXPECT_EQ(answer(), (std::array<std::int32_t, 3>{6, 2, 0}));
    table->delete_actor(2);
    first.reset();
    EXPECT_EQ(answer(), (std::array<std::int32_t, 3>{0, 0, 0}));
    step();
}

} // namespace
