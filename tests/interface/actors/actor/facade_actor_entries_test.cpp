// The facade's actor entries: each copies its arguments and acts on the unit's actor only when
// the driver starts it; the seam's entries reach them.
#include "interface/actors/actor_fixture.h"
#include "hand_floor.h"
#include "interface/actors/recording_effect_port.h"
#include "support/angles.h"

#include "battle/stratum/floor_holder.h"
#include "battle/stratum/grid_world.h"
#include "battle/stratum/stratum.h"
#include "foundation/runtime/random.h"
#include "interface/actors/actor/facing.h"
#include "interface/actors/visibility/fader.h"
#include "scene/puppet/appearance.h"
#include "scene/puppet/keep_alive.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr float nan = std::numeric_limits<float>::quiet_NaN();

class FacadeActorEntries : public with_recorded_effects<FacadeActorTest> {
protected:
    void run(const battle::presentation_command_ptr& command)
    {
        play(command);
        step(0.01);
    }
    // The passives the presentation's watchers keep alive, by name.
    std::vector<std::string> watched_passives() const
    {
        std::vector<std::string> names;
        for (const auto& [node, kept] : mode->owned_nodes)
            if (const auto* watcher = dynamic_cast<const general::watcher_1_t*>(node))
                for (const std::shared_ptr<void>& held : watcher->held())
                    names.emplace_back(static_cast<const puppet::implement_t::passive_t*>(held.get())->name.view());
        return names;
    }
};

// A camera on the z axis looking at the origin: world x left of 0 is the screen's left half,
// world y above 0 its upper half.
render::camera_info_t axis_camera()
{
    render::camera_info_t camera;
    camera.viewport = {0, 0, 1280, 720, 0.0f, 1.0f};
    D3DXMATRIX view;
    D3DXMATRIX projection;
    const D3DXVECTOR3 eye{0, 0, -20};
    const D3DXVECTOR3 at{0, 0, 0};
    const D3DXVECTOR3 up{0, 1, 0};
    D3DXMatrixLookAtLH(&view, &eye, &at, &up);
    D3DXMatrixPerspectiveFovLH(&projection, 0.8f, 1280.0f / 720.0f, 1.0f, 100.0f);
    D3DXMatrixMultiply(&camera.view_projection, &view, &projection);
    return camera;
}

TEST_F(FacadeActorEntries, TheTiltFollowsTheScreenQuarterTheActorIsProjectedIn)
{
    const auto actor = make_actor(1);
    const render::camera_info_t camera = axis_camera();
    struct {
        float x, y;
        float tilt_degrees;
    } const cases[] = {
        {-3, 2, -1},  // upper left
        {3, 2, 1},    // upper right
        {-3, -2, 1},  // lower left
        {3, -2, -1},  // lower right
        {0, 0, -1},   // the centre counts as lower right
        {0, 2, 1},    // on the middle column, upper: the right half's
        {-3, 0, 1},   // on the middle row, left: the lower half's
        {0, -2, -1},  // on the middle column, lower
    };
    for (const auto& c : cases) {
        actor->world_position = {c.x, c.y, 0};
        actor->facing = 0.5f;
        Interface::turn_actor(*actor, camera, true, true, nan);
        EXPECT_FLOAT_EQ(actor->tilt, c.tilt_degrees * degree) << c.x << ", " << c.y;
        EXPECT_FLOAT_EQ(actor->facing, 0.5f) << "a NaN angle leaves the facing";
        EXPECT_FLOAT_EQ(actor->puppet->node_ptr->holder().tilt, actor->tilt);
    }
    EXPECT_FLOAT_EQ(Interface::screen_tilt(640.0f, 360.0f, 640.0f, 360.0f), -degree);
}

TEST_F(FacadeActorEntries, ADirectionOutsideTheEightChangesOnlyTheTilt)
{
    const auto actor = make_actor(1);
    const struct {
        std::int32_t direction;
        float facing;
    } cases[] = {{0, 0.0f}, {1, 0.7853982f}, {4, 3.1415927f}, {7, 5.497787f}, {8, 0.25f}, {-1, 0.25f}};
    for (const auto& c : cases) {
        actor->facing = 0.25f;
        actor->tilt = 0.0f;
        run(facade->set_direction(1, c.direction));
        EXPECT_NEAR(actor->facing, c.facing, 1e-6f) << c.direction;
        EXPECT_NEAR(std::fabs(actor->tilt), degree, 1e-7f) << "the seam's turn tilts";
        EXPECT_FLOAT_EQ(actor->puppet->node_ptr->holder().direction, actor->facing + actor->facing_bias);
    }
    actor->tilt = 0.0f;
    run(facade->support(1, false, false, 2.0f));
    EXPECT_FLOAT_EQ(actor->facing, 2.0f);
    EXPECT_EQ(actor->tilt, 0.0f) << "no tilt asked";
    run(facade->support(1, 1.0f));
    EXPECT_FLOAT_EQ(actor->facing, 1.0f);
    run(facade->support(1, nan));
    EXPECT_FLOAT_EQ(actor->facing, 1.0f) << "NaN keeps it";
}

TEST_F(FacadeActorEntries, AMotionReplacesTheMotionHoldersAlsoWithoutAName)
{
    const auto actor = make_actor(1);
    const auto first = std::make_shared<int>(1);
    const auto second = std::make_shared<int>(2);
    run(facade->motion(1, string_t("ATTACK"), false, first, 0.0));
    ASSERT_EQ(actor->motion_holders.size(), 1u);
    EXPECT_EQ(actor->motion_holders[0], first);
    run(facade->motion(1, string_t(), false, second, 0.0));
    ASSERT_EQ(actor->motion_holders.size(), 1u);
    EXPECT_EQ(actor->motion_holders[0], second);
    run(facade->motion(1, string_t(), false, nullptr, 0.0));
    EXPECT_TRUE(actor->motion_holders.empty());
    // The seam's forms hold nothing.
    actor->motion_holders.push_back(first);
    run(facade->motion(1, string_t("ATTACK"), true, 0.5));
    EXPECT_TRUE(actor->motion_holders.empty());
    actor->motion_holders.push_back(first);
    run(facade->anime(1, 99, std::weak_ptr<void>(second)));
    EXPECT_TRUE(actor->motion_holders.empty()) << "an id without a name still replaces them";
}

TEST_F(FacadeActorEntries, AnAnimeLoopsWhileItsTokenLivesAndItsCommandEndsAtOnce)
{
    const auto actor = make_actor(1);
    auto token = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = token;
    const auto command = facade->anime(1, battle::presentation_t::damage_anime, std::weak_ptr<void>(token));
    run(command);
    EXPECT_TRUE(command->finished());
    EXPECT_EQ(watched.use_count(), 1) << "the command does not hold its token";
    EXPECT_EQ(watched_passives(), std::vector<std::string>{"DAMAGE"});
    token.reset();
    step(0.01);
    EXPECT_TRUE(watched_passives().empty()) << "the loop ended with its token";
    EXPECT_TRUE(facade->playback_idle());

    // A token gone before the command runs starts no loop.
    auto gone = std::make_shared<int>(0);
    const auto late = facade->anime(1, battle::presentation_t::damage_anime, std::weak_ptr<void>(gone));
    gone.reset();
    play(late);
    EXPECT_TRUE(watched_passives().empty());
    // The seam's held pose is the same loop.
    const auto pose = std::make_shared<int>(0);
    run(facade->hold_pose(1, 10, pose));
    EXPECT_EQ(watched_passives(), std::vector<std::string>{"RUN"});
}

TEST_F(FacadeActorEntries, ShowActorsWatchesItsTokenAndEndsAtOnce)
{
    const auto actor = make_actor(1);
    const auto hidden = std::make_shared<int>(0);
    run(facade->hide(1, hidden, true, true, 5));
    EXPECT_TRUE(facade->is_actor_hidden(1));
    auto token = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = token;
    const auto command = facade->show_actors({1}, std::weak_ptr<void>(token));
    run(command);
    EXPECT_TRUE(command->finished());
    EXPECT_EQ(watched.use_count(), 1);
    EXPECT_FALSE(facade->is_actor_hidden(1)) << "the show's priority -1 decides over the hide's 5";
    token.reset();
    step(0.01);
    EXPECT_TRUE(facade->is_actor_hidden(1)) << "the hide decides again";
}

TEST_F(FacadeActorEntries, AHideWhoseWatchHasGoneLeavesTheActorVisible)
{
    const auto actor = make_actor(1);
    auto watch = std::make_shared<int>(0);
    const auto command = facade->hide(1, watch, true, true, 0);
    watch.reset();
    run(command);
    EXPECT_FALSE(facade->is_actor_hidden(1));
    EXPECT_EQ(actor->fader, nullptr);
    EXPECT_FALSE(facade->is_actor_hidden(42)) << "no actor";

    // The seam's link hide lasts while the link node lives; without a link it does nothing.
    auto link = std::make_shared<battle::command_chain_t>();
    run(facade->hide({1}, false, false, link));
    EXPECT_TRUE(facade->is_actor_hidden(1));
    link.reset();
    step(0.01);
    EXPECT_FALSE(facade->is_actor_hidden(1));
    run(facade->hide({1}, false, false, nullptr));
    EXPECT_FALSE(facade->is_actor_hidden(1));

    // A fade request's option bytes are "at once" flags, its fade the priority.
    const auto kept = std::make_shared<int>(0);
    run(facade->hide(1, battle::fade_request_t{kept, true, false, 3}));
    ASSERT_NE(actor->fader, nullptr);
    ASSERT_EQ(actor->fader->entries().size(), 1u);
    const Interface::fade_entry_t& entry = actor->fader->entries().front();
    EXPECT_EQ(entry.priority, 3);
    EXPECT_TRUE(entry.hide);
    EXPECT_EQ(std::get<bool>(entry.first), true);
    EXPECT_EQ(std::get<bool>(entry.second), false);
}

TEST_F(FacadeActorEntries, ArgumentsAreCopiedAtTheCallAndActorsLookedUpAtTheRun)
{
    std::vector<std::int32_t> units{1, 2};
    const auto holder = std::make_shared<int>(0);
    const auto command = facade->show_actors(units, holder, true, true, 0);
    units.push_back(3);
    string_t name("ATTACK");
    const auto motion = facade->motion(2, name, false, holder, 0.0);
    name = string_t("OTHER");
    const auto first = make_actor(1); // made between the call and the run
    const auto second = make_actor(2);
    const auto third = make_actor(3);
    run(command);
    run(motion);
    EXPECT_NE(first->fader, nullptr);
    EXPECT_NE(second->fader, nullptr);
    EXPECT_EQ(third->fader, nullptr) << "the unit added after the call";
    ASSERT_EQ(second->motion_holders.size(), 1u);

    // A command dropped before it runs changes nothing.
    {
        const auto dropped = facade->scale(1, 3.0f, 0.0);
    }
    step(0.01);
    EXPECT_EQ(first->base_scale, 1.0f);
    run(facade->scale(1, 3.0f, 0.0));
    EXPECT_EQ(first->base_scale, 3.0f);
    run(facade->scale(9, 3.0f, 0.0)); // no actor: nothing
}

TEST_F(FacadeActorEntries, TheErasePuffIsEightPuffsInTwoRowsUnderTheOverlaySwitch)
{
    const auto actor = make_actor(1);
    effect_random() = {7, 8, 9, 10};
    const D3DXVECTOR3 base = actor->base_position();
    run(facade->erase_actors(1, 2));
    ASSERT_EQ(port.puffs.size(), 8u);
    for (std::size_t i = 0; i < port.puffs.size(); ++i) {
        const auto& puff = port.puffs[i];
        const bool upper = i >= 4;
        EXPECT_TRUE(puff.overlay);
        EXPECT_FLOAT_EQ(puff.size, 20.0f);
        EXPECT_FLOAT_EQ(puff.position.z, base.z - (upper ? 6.65f : 3.3f));
        EXPECT_GE(puff.position.x, base.x - 2.0f);
        EXPECT_LE(puff.position.x, base.x + 2.0f);
        const float rise = upper ? 4.0f : 2.0f;
        EXPECT_GE(puff.position.y, base.y + rise - 2.0f);
        EXPECT_LE(puff.position.y, base.y + rise + 2.0f);
    }
    EXPECT_FALSE(port.overlay) << "the switch put back";
    expect_near(actor->base_position(), base);

    // Size 0 draws nothing: every puff on the place.
    port.puffs.clear();
    Xorshift::xorshift128_t before = effect_random();
    run(facade->erase_actors(1, 0));
    ASSERT_EQ(port.puffs.size(), 8u);
    expect_near(port.puffs[0].position, D3DXVECTOR3(base.x, base.y, base.z - 3.3f));
    EXPECT_EQ(effect_random().next(), before.next()) << "nothing drawn";
}

TEST_F(FacadeActorEntries, SnapActorsPutsTheFirstBehindThePointAndTheSecondOnIt)
{
    const auto first = make_actor(1, 2, 2);
    const auto second = make_actor(2, 4, 4);
    const auto third = make_actor(3, 6, 6);
    const auto at = [](const Interface::actor_t& actor) {
        const float* p = actor.puppet->node_ptr->base_position;
        return D3DXVECTOR3(p[0], p[1], p[2]);
    };
    const D3DXVECTOR3 third_before = at(*third);
    run(facade->snap_actors({3, 2, 1}, 8.0f, 3.0f));
    D3DXVECTOR3 point = stratum::point_to_world({8.0f, 3.0f});
    point.y = 0.0f;
    expect_near(at(*second), point);
    EXPECT_GT(std::hypot(at(*first).x - point.x, at(*first).z - point.z), 1.0f) << "behind the point";
    expect_near(at(*third), third_before);
}

TEST_F(FacadeActorEntries, TheRadarAppliesTheMapBitOnlyWhenItChanged)
{
    stratum::floor_holder_t holder;
    ASSERT_TRUE(holder.create(nullptr, nullptr, [](ROGUE::CRogueMap& map) {
        draw_hand_floor(map, {"#####", "#111#", "#####"}, {});
    }));
    facade->impl->floors = &holder;
    const auto revealed = [&] {
        std::int32_t count = 0;
        for (const ROGUE::SCell& cell : holder.floor()->map->cells)
            count += (cell.flags() & ROGUE::SCell::flag_revealed) != 0;
        return count;
    };
    const std::int32_t all = std::int32_t(holder.floor()->map->cells.size());
    run(facade->update_radar(false));
    EXPECT_EQ(revealed(), 0) << "the bit is clear as it was";
    run(facade->set_marker_mask(1));
    run(facade->update_radar(0, 0));
    EXPECT_EQ(revealed(), all);
    // The same bit again leaves the map alone.
    holder.floor()->map->cells[0].set_flags(0);
    run(facade->update_radar(false));
    EXPECT_EQ(revealed(), all - 1);
    run(facade->set_marker_mask(0));
    run(facade->update_radar(true));
    EXPECT_EQ(revealed(), all - 1) << "kept";
    run(facade->set_marker_mask(1));
    run(facade->update_radar(false));
    run(facade->set_marker_mask(0));
    run(facade->update_radar(false));
    EXPECT_EQ(revealed(), 0);
    // The dungeon's setting keeps its own record.
    facade->refresh_radar_reveal(true);
    EXPECT_EQ(revealed(), all);
    facade->refresh_radar_reveal(true);
    facade->refresh_radar_reveal(false);
    EXPECT_EQ(revealed(), 0);
    facade->impl->floors = nullptr;
    stratum::set_grid_size(0, 0);
}

TEST_F(FacadeActorEntries, AttachmentsPausesAndFreezesNeedALiveHolder)
{
    const auto actor = make_actor(1);
    run(facade->attach_to_actor(1, nullptr));
    EXPECT_TRUE(actor->attachments.empty());
    const auto kept = std::make_shared<int>(0);
    run(facade->attach_to_actor(1, kept));
    ASSERT_EQ(actor->attachments.size(), 1u);
    EXPECT_EQ(actor->attachments[0], kept);

    auto token = std::make_shared<int>(0);
    run(facade->hold_actor(1, token));
    EXPECT_EQ(watched_passives(), std::vector<std::string>{"FREEZE"});
    token.reset();
    step(0.01);
    EXPECT_TRUE(watched_passives().empty());
}

} // namespace
