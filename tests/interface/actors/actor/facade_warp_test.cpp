// Warps: the executor moves the unit's actor to the target with a shrinking ghost left behind,
// keeps a hidden unit seen there while it lives, and brings the actor back when the last holder
// lets go; the facade holds an executor until a token has expired.
#include "interface/actors/actor_fixture.h"

#include "interface/actors/visibility/fader.h"
#include "interface/commands/movement/warp.h"
#include "scene/puppet/appearance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

using namespace orvane;
using namespace orvane::test;
using executor_t = Interface::warp_t::executor_t;

namespace {

constexpr std::int32_t absent = std::int32_t(0x80000000u);

class FacadeWarp : public ActorTest {
protected:
    Interface::implement_t& owner() { return *facade->impl; }
    std::shared_ptr<Interface::actor_t> placed(std::uint32_t serial, float scale = 1.0f)
    {
        auto record = std::make_shared<battle::unit_actor_init_t>();
        record->serial = serial;
        record->graphic_id = 5;
        record->x = 3;
        record->y = 4;
        record->first_scale = scale;
        facade->main_container()->push(facade->create_actor(record));
        return facade->impl->actors.find_actor(std::int32_t(serial));
    }
    static std::shared_ptr<Interface::warp_t> warp_of(std::int32_t unit, std::int32_t target_direction,
                                                     std::array<std::int32_t, 2> target = {6, 4})
    {
        auto route = std::make_shared<Interface::warp_route_t>();
        route->start_cell = {3, 4};
        route->start_direction = 6;
        route->target_cell = target;
        route->target_direction = target_direction;
        auto warp = std::make_shared<Interface::warp_t>();
        warp->unit = unit;
        warp->route = std::move(route);
        return warp;
    }
    template <class Node>
    std::vector<Node*> running()
    {
        std::vector<Node*> found;
        for (const auto& [node, keeper] : mode->owned_nodes)
            if (auto* typed = dynamic_cast<Node*>(node))
                found.push_back(typed);
        return found;
    }
    static float opacity(puppet::puppet_t& puppet) { return puppet::combine_opacity(puppet.node_ptr->opacity_list); }
    static float pull_base(const Interface::actor_t& actor) { return actor.puppet->node_ptr->base_pull; }

    actor_rows_file rows{{{.id = 5, .kind = 'S', .number = 5}}};
};

TEST_F(FacadeWarp, TheJumpOffsetIsHalfForTargetDirectionFourElseTwoAndNoneOnTheWayBack)
{
    const struct {
        std::int32_t direction;
        float offset;
    } cases[] = {{4, 0.5f}, {0, 2.0f}, {3, 2.0f}, {8, 2.0f}};
    for (const auto& row : cases) {
        const auto actor = placed(4);
        auto executor = warp_of(4, row.direction)->executor(owner(), *actor);
        ASSERT_NE(executor, nullptr);
        EXPECT_EQ(pull_base(*actor), row.offset) << "direction " << row.direction;
        EXPECT_EQ(actor->base_position(), cell_centre(6, 4));
        executor.reset();
        EXPECT_EQ(pull_base(*actor), 0.0f) << "direction " << row.direction;
        EXPECT_EQ(actor->base_position(), cell_centre(3, 4));
    }
}

TEST_F(FacadeWarp, ASecondRequestSharesTheLiveExecutorAndAnotherUnitsActorGetsNone)
{
    const auto actor = placed(4);
    const auto other = placed(5);
    const auto warp = warp_of(4, 2);
    EXPECT_EQ(warp->executor(owner(), *other), nullptr);
    EXPECT_EQ(running<executor_t::scale_up_t>().size(), 0u);

    auto first = warp->executor(owner(), *actor);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(running<executor_t::scale_up_t>().size(), 1u);
    EXPECT_EQ(running<executor_t::scale_down_t>().size(), 1u);
    auto second = warp->executor(owner(), *actor);
    EXPECT_EQ(second, first);
    EXPECT_EQ(running<executor_t::scale_up_t>().size(), 1u) << "no second jump";

    first.reset();
    EXPECT_EQ(actor->base_position(), cell_centre(6, 4)) << "held by the second";
    second.reset();
    EXPECT_EQ(actor->base_position(), cell_centre(3, 4));
    EXPECT_NE(warp->executor(owner(), *actor), nullptr) << "a new executor once the last is gone";
}

TEST_F(FacadeWarp, TheActorGrowsFromNothingAndTheGhostShrinksOverTheJump)
{
    const auto actor = placed(4, 2.0f);
    const auto executor = warp_of(4, 2)->executor(owner(), *actor);
    EXPECT_EQ(actor->scale()[0], 0.0f) << "from nothing at once";
    const auto shrinking = running<executor_t::scale_down_t>();
    ASSERT_EQ(shrinking.size(), 1u);
    const std::shared_ptr<puppet::puppet_t> ghost = shrinking[0]->ghost;
    EXPECT_EQ(shrinking[0]->start, 2.0f) << "the full size times the puppet's scale";
    EXPECT_EQ(ghost->node_ptr->base_position[0], cell_centre(3, 4).x) << "left at the old place";
    step(0.05);
    EXPECT_FLOAT_EQ(actor->scale()[0], 0.25f);
    EXPECT_FLOAT_EQ(ghost->node_ptr->base_pull, 1.5f * 0.0f);
    EXPECT_FLOAT_EQ(ghost->node_ptr->render_param_extra, 1.5f);
    step(0.2);
    EXPECT_EQ(actor->scale()[0], 1.0f) << "full scale once the growth ends";
    EXPECT_TRUE(running<executor_t::scale_up_t>().empty());
    EXPECT_TRUE(running<executor_t::scale_down_t>().empty());
    EXPECT_EQ(ghost.use_count(), 1) << "the shrink let the ghost go";
}

TEST_F(FacadeWarp, AReleaseDuringTheGrowthStartsTheReturnGhostFromTheGrowthValue)
{
    const auto actor = placed(4, 2.0f);
    auto executor = warp_of(4, 2)->executor(owner(), *actor);
    step(0.1);
    ASSERT_EQ(running<executor_t::scale_up_t>().size(), 1u);
    const float grown = running<executor_t::scale_up_t>()[0]->current;
    EXPECT_FLOAT_EQ(grown, 0.5f);
    executor.reset();
    const auto growing = running<executor_t::scale_up_t>();
    ASSERT_EQ(growing.size(), 1u) << "the first growth ended at once, the return's runs";
    EXPECT_EQ(growing[0]->current, 0.0f);
    const auto shrinking = running<executor_t::scale_down_t>();
    ASSERT_EQ(shrinking.size(), 2u);
    EXPECT_FLOAT_EQ(shrinking[1]->start, grown * 2.0f);
    EXPECT_EQ(actor->scale()[0], 0.0f) << "only the return's growth factor is left";
}

TEST_F(FacadeWarp, AHiddenUnitIsSeenAtItsTargetAndHiddenAgainAfterTheRelease)
{
    const auto actor = placed(4);
    auto hide = std::make_shared<int>(0);
    Interface::queue_fade(*actor, {hide, 0, true, true, false});
    ASSERT_EQ(opacity(*actor->puppet), 0.0f);

    auto executor = warp_of(4, 2)->executor(owner(), *actor);
    EXPECT_EQ(opacity(*actor->puppet), 1.0f) << "seen at the target in the same frame";
    EXPECT_FALSE(Interface::is_hidden_by_fader(*actor));
    const auto first_ghost = running<executor_t::scale_down_t>()[0]->ghost;
    EXPECT_EQ(opacity(*first_ghost), 0.0f) << "the ghost at the start stays unseen";
    step(0.3);
    EXPECT_EQ(opacity(*actor->puppet), 1.0f);

    executor.reset();
    EXPECT_TRUE(Interface::is_hidden_by_fader(*actor));
    const auto shrinking = running<executor_t::scale_down_t>();
    ASSERT_EQ(shrinking.size(), 1u);
    EXPECT_EQ(opacity(*shrinking[0]->ghost), 1.0f) << "the ghost at the target is drawn";
    EXPECT_FALSE(facade->playback_idle()) << "the return ghost's hold waits in the driver";
    step(0.01);
    EXPECT_EQ(opacity(*actor->puppet), 0.0f) << "hidden again at once";
    step(0.3);
    EXPECT_TRUE(facade->playback_idle());
}

TEST_F(FacadeWarp, TheJumpFacesItsDirectionAndAnUnknownDirectionKeepsFacingAndYaw)
{
    const struct {
        std::int32_t direction;
        float facing; // NaN: as it was
    } cases[] = {{0, 0.0f},
                 {2, std::numbers::pi_v<float> / 2},
                 {5, std::atan2(1.0f, -1.0f) + 1.5707964f},
                 {8, std::numeric_limits<float>::quiet_NaN()},
                 {12, std::numeric_limits<float>::quiet_NaN()},
                 {-1, std::numeric_limits<float>::quiet_NaN()}};
    for (const auto& row : cases) {
        const auto actor = placed(4);
        actor->facing = 0.75f;
        actor->puppet->node_ptr->holder().direction = 0.75f;
        const auto executor = warp_of(4, row.direction)->executor(owner(), *actor);
        const float expected = std::isnan(row.facing) ? 0.75f : row.facing;
        EXPECT_FLOAT_EQ(actor->facing, expected) << "direction " << row.direction;
        EXPECT_FLOAT_EQ(actor->puppet->node_ptr->holder().direction, expected) << "direction " << row.direction;
    }
}

TEST_F(FacadeWarp, AnAbsentTargetCellMovesTheActorToNoNumber)
{
    const auto actor = placed(4);
    const auto executor = warp_of(4, 2, {absent, 4})->executor(owner(), *actor);
    EXPECT_TRUE(std::isnan(actor->base_position().x));
    EXPECT_EQ(actor->base_position().z, cell_centre(3, 4).z);
}

TEST_F(FacadeWarp, TheFacadeHoldsTheExecutorUntilTheTokenHasExpired)
{
    const auto actor = placed(4);
    facade->main_container()->push(facade->warp(4, nullptr, nullptr))->push(logged("after null"));
    EXPECT_EQ(log, (std::vector<std::string>{"after null"}));

    const auto warp = warp_of(4, 2);
    auto token = std::make_shared<int>(0);
    facade->main_container()->push(facade->warp(5, warp, token));
    EXPECT_TRUE(warp->cache.expired()) << "another unit's command finds no executor";
    facade->main_container()->push(facade->warp(4, warp, token));
    EXPECT_FALSE(warp->cache.expired());
    EXPECT_EQ(actor->base_position(), cell_centre(6, 4));
    step(0.5);
    EXPECT_FALSE(warp->cache.expired()) << "held while the token lives";
    token.reset();
    step(0.01);
    EXPECT_TRUE(warp->cache.expired());
    EXPECT_EQ(actor->base_position(), cell_centre(3, 4));
}

TEST_F(FacadeWarp, TheBattlesWarpRecordJumpsOnceToItsCellUnlessTurnedOff)
{
    const auto actor = placed(4);
    auto record = std::make_shared<battle::warp_command_t>();
    record->cell = {4, 3};
    auto token = std::make_shared<int>(0);
    record->enabled = 0;
    facade->main_container()->push(facade->hold_warp_actor(4, record, token));
    EXPECT_EQ(actor->base_position(), cell_centre(3, 4)) << "turned off";

    record->enabled = 1;
    facade->main_container()->push(facade->hold_warp_actor(4, record, token));
    facade->main_container()->push(facade->hold_warp_actor(4, record, token));
    EXPECT_EQ(actor->base_position(), cell_centre(4, 3));
    EXPECT_EQ(running<executor_t::scale_up_t>().size(), 1u) << "one warp per record";
    EXPECT_FLOAT_EQ(actor->facing, std::atan2(-1.0f, 1.0f) + 1.5707964f) << "facing the way it jumped";
    token.reset();
    step(0.01);
    EXPECT_EQ(actor->base_position(), cell_centre(3, 4));
}

} // namespace
