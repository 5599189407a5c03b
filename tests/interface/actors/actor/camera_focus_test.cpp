// The camera's follow of its focus actor on the 3D layer's target camera: holds, the start
// states, the lead while a camera lead lives, and the dampings by distance; expected targets
// and dampings are worked out here from the follow's rules.
#include "interface/actors/actor_fixture.h"

#include "core/has_3d.h"
#include "interface/actors/actor/camera_focus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr std::array<float, 3> floor_dampings{0.2f, 0.3f, 0.4f};

class CameraFocus : public ActorTest {
protected:
    void SetUp() override
    {
        ActorTest::SetUp();
        rows = std::make_unique<actor_rows_file>(std::vector<actor_row_source_t>{{.id = 5, .kind = 'S', .number = 5}});
        std::copy(floor_dampings.begin(), floor_dampings.end(), field().definition.follow_rates.begin());
        focus = std::make_unique<Interface::camera_focus_t>(*table, *stage);
        actor = table->create_actor(record(1, 5));
        ASSERT_NE(actor, nullptr);
    }
    void TearDown() override
    {
        focus.reset();
        actor.reset();
        rows.reset();
        ActorTest::TearDown();
    }
    core::field_state_t& field() { return mode->implement->field; }
    D3DXVECTOR3 target()
    {
        const graphic::raw_camera_t& camera = *field().target_camera;
        return {camera[graphic::raw_camera_t::x], camera[graphic::raw_camera_t::y], camera[graphic::raw_camera_t::z]};
    }
    std::array<float, 3> dampings()
    {
        const auto& rates = field().live.follow_rates;
        return {rates[0], rates[1], rates[2]};
    }
    void aim_camera(const D3DXVECTOR3& at) { mode->implement->set_look_at(at.x, at.y, at.z, 1.0f); }
    static void expect_near(const D3DXVECTOR3& actual, const D3DXVECTOR3& expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    std::unique_ptr<actor_rows_file> rows;
    std::unique_ptr<Interface::camera_focus_t> focus;
    std::shared_ptr<Interface::actor_t> actor;
};

TEST_F(CameraFocus, TheStartStateSaysWhetherTheCameraIsOnTheActor)
{
    aim_camera(actor->world_position);
    focus->focus_actor(1);
    EXPECT_EQ(focus->state, 1);
    focus->follow();
    expect_near(target(), actor->world_position);
    EXPECT_EQ(dampings(), (std::array<float, 3>{0.0f, 0.0f, 0.0f})) << "on target: at once";

    aim_camera(actor->world_position + D3DXVECTOR3(0.0f, 0.0f, 20.0f));
    focus->focus_actor(1);
    EXPECT_EQ(focus->state, -1);
    focus->follow();
    expect_near(target(), actor->world_position);
    EXPECT_EQ(dampings(), floor_dampings) << "far away: the floor's damping";
}

TEST_F(CameraFocus, NearerTargetsAreApproachedFaster)
{
    struct case_t {
        float away;
        float share; // of the floor's damping; 0: at once
    };
    const case_t cases[] = {
        {0.0005f, 0.0f},
        {0.1f, 0.25f}, // sqrt(0.1 / 5) is below a quarter
        {2.0f, std::sqrt(2.0f / 5.0f)},
        {4.9f, std::sqrt(4.9f / 5.0f)},
        {5.5f, 1.0f},
        {30.0f, 1.0f},
    };
    for (const case_t& one : cases) {
        SCOPED_TRACE(one.away);
        aim_camera(actor->world_position + D3DXVECTOR3(one.away, 0.0f, 0.0f));
        focus->focus_actor(1);
        focus->state = -1; // away, whatever the distance
        focus->follow();
        expect_near(target(), actor->world_position);
        for (std::size_t axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(dampings()[axis], floor_dampings[axis] * one.share, 1e-6f);
    }
}

TEST_F(CameraFocus, ALiveHoldStopsTheFollow)
{
    aim_camera({50.0f, 0.0f, 50.0f});
    focus->focus_actor(1);
    auto hold = std::make_shared<int>(0);
    focus->holds.push_back(hold);
    EXPECT_FALSE(focus->active());
    focus->follow();
    EXPECT_EQ(focus->state, 0);
    expect_near(target(), {50.0f, 0.0f, 50.0f});
    hold.reset();
    EXPECT_TRUE(focus->active());
    focus->follow();
    EXPECT_EQ(focus->state, -1);
    expect_near(target(), actor->world_position);
}

TEST_F(CameraFocus, ACameraLeadAimsAheadAlongTheHorizontalMovement)
{
    aim_camera({80.0f, 0.0f, 80.0f});
    focus->focus_actor(1);
    auto lead = std::make_shared<int>(0);
    actor->camera_leads.push_back(lead);
    const D3DXVECTOR3 start = actor->base_position();
    actor->set_position(start + D3DXVECTOR3(3.0f, 0.0f, 4.0f));
    focus->follow();
    // 2.5 along (3, 4) / 5.
    expect_near(target(), actor->world_position + D3DXVECTOR3(1.5f, 0.0f, 2.0f));
    EXPECT_TRUE(focus->lead);

    // Rising only: no direction, the lead stays as it was and the target finite.
    actor->set_position(actor->base_position() + D3DXVECTOR3(0.0f, 2.0f, 0.0f));
    focus->follow();
    expect_near(target(), actor->world_position + D3DXVECTOR3(1.5f, 0.0f, 2.0f));

    // The lead gone: the camera aims at the actor again.
    lead.reset();
    focus->follow();
    EXPECT_FALSE(focus->lead);
    expect_near(target(), actor->world_position);
}

TEST_F(CameraFocus, AnActorThatOnlyRisesWithoutALeadBeforeKeepsAFiniteTarget)
{
    aim_camera({80.0f, 0.0f, 80.0f});
    focus->focus_actor(1);
    auto lead = std::make_shared<int>(0);
    actor->camera_leads.push_back(lead);
    actor->set_position(actor->base_position() + D3DXVECTOR3(0.0f, 3.0f, 0.0f));
    focus->follow();
    EXPECT_FALSE(focus->lead);
    expect_near(target(), actor->world_position);
}

TEST_F(CameraFocus, NoActorOrNoPointLeavesTheCameraAlone)
{
    aim_camera({10.0f, 0.0f, 10.0f});
    focus->focus_actor(99);
    EXPECT_TRUE(focus->actor.expired());
    EXPECT_FALSE(focus->active());
    focus->follow();
    expect_near(target(), {10.0f, 0.0f, 10.0f});

    focus->focus_actor(1);
    actor->set_position({std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f});
    focus->follow();
    expect_near(target(), {10.0f, 0.0f, 10.0f});
    actor->set_position({std::numeric_limits<float>::infinity(), 0.0f, 0.0f});
    focus->follow();
    expect_near(target(), {10.0f, 0.0f, 10.0f});

    focus->focus_actor(1);
    table->delete_actor(1);
    actor.reset();
    focus->follow();
    expect_near(target(), {10.0f, 0.0f, 10.0f});
}

TEST_F(CameraFocus, TheScreenOffsetIsNoneOnTarget)
{
    aim_camera(actor->world_position);
    focus->focus_actor(1);
    EXPECT_EQ(focus->screen_offset(), (std::array<float, 2>{0.0f, 0.0f}));
    focus->clear();
    EXPECT_EQ(focus->screen_offset(), (std::array<float, 2>{0.0f, 0.0f}));
}

// The facade's camera entries reach the presentation object's focus.
TEST_F(CameraFocus, TheFacadesRegardFollowsTheUnitsActorEveryFrame)
{
    ASSERT_NE(facade->impl->actors.create_actor(record(4, 5, 6, 2)), nullptr);
    const D3DXVECTOR3 at = facade->impl->actors.actor_world_position(4);
    aim_camera(at + D3DXVECTOR3(30.0f, 0.0f, 0.0f));
    facade->main_container()->push(facade->regard(4));
    step();
    expect_near(target(), at);
    facade->main_container()->push(facade->end_regard());
    aim_camera({0.0f, 0.0f, 0.0f});
    step();
    expect_near(target(), {0.0f, 0.0f, 0.0f});

    // Without a follow, the snap puts the camera on the head-up display's actor at once.
    facade->main_container()->push(facade->set_focus_actor(4))->push(facade->snap_camera());
    expect_near(target(), at);
    EXPECT_EQ(dampings(), (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
}

} // namespace
