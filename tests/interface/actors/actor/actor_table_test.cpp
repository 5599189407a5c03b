// The actor table: creation from unit records, the lookup cache, residua, and the size, place
// and factor rules of an actor.
#include "interface/actors/actor_fixture.h"

#include "battle/act/playback/order_playback.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "foundation/log/log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace orvane;
using namespace orvane::test;

namespace {

constexpr float nan_f = std::numeric_limits<float>::quiet_NaN();

using ActorTable = ActorTest;

TEST_F(ActorTable, RecordsWithoutUnitOrRowMakeNoActor)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5}});
    log_start();
    EXPECT_EQ(table->create_actor(nullptr), nullptr);
    EXPECT_EQ(table->create_actor(record(0, 5)), nullptr);
    EXPECT_EQ(table->create_actor(std::make_shared<Interface::actor_init_t>()), nullptr);
    EXPECT_EQ(table->create_actor(record(7, 6)), nullptr);
    const std::string text = read_file_bytes(log_file_path());
    EXPECT_NE(text.find("unit 7"), std::string::npos) << text;
    EXPECT_EQ(table->actors_made, 0);
    EXPECT_EQ(table->find_actor(7), nullptr);
    EXPECT_EQ(table->actor_size(7, 1.0f), (std::array<float, 2>{0.0f, 0.0f}));
    EXPECT_EQ(table->motion_length(7, string_t("STAND")), 0.0);
    EXPECT_EQ(table->find_informer(7), nullptr);
    const D3DXVECTOR3& nowhere = table->actor_world_position(7);
    EXPECT_EQ(nowhere.x, 0.0f);
    EXPECT_EQ(nowhere.z, 0.0f);
}

TEST_F(ActorTable, ANewActorStandsOnItsCellCentreOffsetByItsFootprint)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5}});
    for (const std::int32_t footprint : {1, 2}) {
        SCOPED_TRACE(footprint);
        auto made = record(10 + footprint, 5, 6, 2);
        made->footprint = footprint;
        const auto actor = table->create_actor(made);
        ASSERT_NE(actor, nullptr);
        const D3DXVECTOR3 centre = cell_centre(6, 2);
        const float shift = footprint == 2 ? 2.5f : 0.0f;
        EXPECT_EQ(actor->base_position().x, centre.x);
        EXPECT_EQ(actor->base_position().z, centre.z);
        EXPECT_EQ(actor->placement_offset.x, shift);
        EXPECT_EQ(actor->placement_offset.z, -shift);
        EXPECT_EQ(actor->position().x, centre.x + shift);
        EXPECT_EQ(actor->position().z, centre.z - shift);
        EXPECT_EQ(actor->puppet->node_ptr->base_position[0], centre.x + shift);
        EXPECT_EQ(actor->puppet->node_ptr->base_position[2], centre.z - shift);
        EXPECT_EQ(actor->marker.cell, (std::array<std::int32_t, 2>{6, 2}));
        EXPECT_EQ(actor->marker.room, 0);
    }
    EXPECT_EQ(table->actors_made, 2);
}

TEST_F(ActorTable, TheDirectionTurnsThePuppetAndEightKeepsItsOwnFacing)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5}});
    auto turned = record(1, 5);
    turned->direction = 2;
    EXPECT_FLOAT_EQ(table->create_actor(turned)->facing, std::numbers::pi_v<float> / 2);
    auto kept = record(2, 5);
    kept->direction = 8;
    const auto actor = table->create_actor(kept);
    EXPECT_EQ(actor->facing, 0.0f);
    EXPECT_EQ(actor->puppet->node_ptr->holder().direction, 0.0f);
}

TEST_F(ActorTable, TheCacheKeepsTheLatestTwoAndForgetsDeletedOnes)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5}});
    const auto a = table->create_actor(record(1, 5));
    const auto b = table->create_actor(record(2, 5));
    const auto c = table->create_actor(record(3, 5));
    EXPECT_EQ(table->find_actor(1), a);
    EXPECT_EQ(table->find_actor(2), b);
    EXPECT_EQ(table->find_actor(1), a);
    EXPECT_EQ(table->find_actor(3), c);
    EXPECT_EQ(table->find_actor(0), nullptr);
    table->delete_actor(3);
    EXPECT_EQ(table->find_actor(3), nullptr); // the cache named it first
    EXPECT_EQ(stage->removed_panels, (std::vector<std::int32_t>{3}));
    // The deleted actor lives on while held, invisible.
    c->puppet->advance_holder(0.0);
    EXPECT_EQ(c->puppet->node_ptr->opacity, 0.0f);
}

TEST_F(ActorTable, AGoneActorLeavesItsFirstResiduum)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5}});
    table->create_actor(record(1, 5, 2, 2));
    table->delete_actor(1);
    const Interface::action_informer_t* left = table->find_informer(1);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->position().x, cell_centre(2, 2).x);
    EXPECT_EQ(left->actorinf()->id, 5);
    // A second actor of the same unit, gone too, leaves the first residuum in place.
    table->create_actor(record(1, 5, 8, 8));
    EXPECT_NE(table->find_informer(1), left); // the live actor answers now
    table->delete_actor(1);
    EXPECT_EQ(table->find_informer(1)->position().x, cell_centre(2, 2).x);
    EXPECT_EQ(table->find_informer(99), nullptr);
}

TEST_F(ActorTable, SizesComeFromTheRowOrTheDefaults)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5, .width = nan_f, .height = nan_f},
                          {.id = 6, .kind = 'S', .number = 5, .width = 2.0f, .height = 3.0f}});
    table->create_actor(record(1, 5));
    EXPECT_EQ(table->actor_size(1, 0.5f), (std::array<float, 2>{5.0f, 1.5f}));
    const auto sized = table->create_actor(record(2, 6));
    sized->size_factor = 0.5f;
    EXPECT_EQ(table->actor_size(2, 0.0f), (std::array<float, 2>{5.0f, 1.5f}));
}

TEST_F(ActorTable, ScaleFactorsMultiplyTheBaseScaleWhileHeld)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5}});
    const auto actor = table->create_actor(record(1, 5));
    actor->base_scale = 2.0f;
    auto one = actor->add_scale_factor(1.0f);
    EXPECT_EQ(actor->scale()[0], 1.0f); // a factor of 1 does not apply the scale
    auto half = actor->add_scale_factor(0.25f);
    EXPECT_EQ(actor->scale()[0], 0.5f);
    EXPECT_EQ(actor->scale()[1], 0.5f);
    one.reset();
    half.reset();
    actor->apply_scale();
    EXPECT_EQ(actor->scale()[0], 2.0f);
    EXPECT_TRUE(actor->scale_factors.empty());
}

TEST_F(ActorTable, APositionMovesThePuppetUnlessItIsTheSame)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5}});
    const auto actor = table->create_actor(record(1, 5));
    actor->puppet->node_ptr->base_position[0] = 99.0f; // moved by something else
    actor->set_position(actor->base_position());
    EXPECT_EQ(actor->puppet->node_ptr->base_position[0], 99.0f);
    actor->set_position({1.0f, 2.0f, 3.0f});
    EXPECT_EQ(actor->puppet->node_ptr->base_position[0], 1.0f);
    EXPECT_EQ(actor->position().y, 2.0f);
}

TEST_F(ActorTable, FixedFacingRowsTakeABiasFromTheActorsOwnGenerator)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5, .flags = 0x08}});
    Interface::reset_facing_generator(12345);
    const float first = table->create_actor(record(1, 5))->facing_bias;
    Interface::reset_facing_generator(12345);
    EXPECT_EQ(table->create_actor(record(2, 5))->facing_bias, first);
    const float steps = (first - 1.5f * std::numbers::pi_v<float>) / 0.17453292f;
    EXPECT_NEAR(steps, std::round(steps), 1e-3);
    EXPECT_LE(std::fabs(steps), 6.0f);
    Interface::reset_facing_generator(0);
}

TEST_F(ActorTable, ARebuiltPuppetKeepsPlaceFacingAndFactorsButNotTheOldMotions)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5, .passive = "guard"},
                          {.id = 6, .kind = 'S', .number = 6, .passive = "hop"}});
    auto made = record(1, 5);
    made->direction = 2;
    const auto actor = table->create_actor(made);
    const auto fade = actor->add_alpha_factor(0.5);
    auto grow = actor->add_scale_factor(1.5f);
    const auto hungry = actor->puppet->add_passive(string_t("HUNGRY"), 2, true);
    const puppet::puppet_t* old = actor->puppet.get();
    const float x = actor->puppet->node_ptr->base_position[0];

    actor->rebuild_puppet(6, 2.0f, 0);
    ASSERT_NE(actor->puppet.get(), old);
    puppet::implement_t& node = *actor->puppet->node_ptr;
    EXPECT_EQ(node.base_position[0], x);
    EXPECT_FLOAT_EQ(node.holder().direction, std::numbers::pi_v<float> / 2);
    EXPECT_EQ(node.width_factor, 1.5f);
    actor->puppet->advance_holder(0.0);
    EXPECT_FLOAT_EQ(node.opacity, 0.5f);
    EXPECT_EQ(actor->row_id, 6);
    EXPECT_EQ(actor->puppet_scale, 2.0f);
    EXPECT_EQ(actor->size_factor, 2.0f);
    // Neither the old puppet's passive nor the new row's is running on the new puppet: the only
    // passive the actor holds is the first row's.
    EXPECT_EQ(actor->own_handles.size(), 1u);
    node.step(0.01);
    if (const auto current = actor->puppet->current_passive()) {
        EXPECT_NE(current->name.view(), "HUNGRY");
        EXPECT_NE(current->name.view(), "HOP");
    }
    actor->rebuild_puppet(7, 1.0f, 0); // no such row: nothing changes
    EXPECT_EQ(actor->row_id, 6);
}

TEST_F(ActorTable, ARebuildForgetsTheUnitOutsideTheKnownDisplayKinds)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5}});
    const auto actor = table->create_actor(record(1, 5));
    for (const auto& [kind, known] : {std::pair{9, false}, std::pair{2, true}}) {
        actor->marker.display_kind = kind;
        actor->marker.known = true;
        actor->rebuild_puppet(5, 1.0f, 0);
        EXPECT_EQ(actor->marker.known, known) << kind;
    }
}

TEST_F(ActorTable, TheHungryLookReleasesTheMotionAndHoldsItsPassiveOnce)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5}});
    const auto actor = table->create_actor(record(1, 5));
    actor->motion_holders.push_back(std::make_shared<int>(1));
    actor->set_hungry(true);
    EXPECT_TRUE(actor->motion_holders.empty());
    const auto first = actor->hungry_handle;
    ASSERT_NE(first, nullptr);
    actor->set_hungry(true);
    EXPECT_EQ(actor->hungry_handle, first);
    actor->set_hungry(false);
    EXPECT_EQ(actor->hungry_handle, nullptr);
}

TEST_F(ActorTable, TheDisplayPositionIsTheLastLiveOverride)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5}});
    const auto actor = table->create_actor(record(1, 5));
    EXPECT_EQ(std::get<2>(actor->display_position()), &actor->world_position);
    auto first = std::make_shared<D3DXVECTOR3>(1.0f, 0.0f, 0.0f);
    auto second = std::make_shared<D3DXVECTOR3>(2.0f, 0.0f, 0.0f);
    actor->position_overrides = {first, second};
    EXPECT_EQ(std::get<2>(actor->display_position()), second.get());
    second.reset();
    EXPECT_EQ(std::get<2>(actor->display_position()), first.get());
}

TEST(ActorScaling, AnIdentityForOneAndAScalingOtherwise)
{
    EXPECT_EQ(Interface::scaling_matrix(1.0f, 1.0f), graphic::identity_matrix());
    const auto scaled = Interface::scaling_matrix(2.0f, 3.0f);
    EXPECT_EQ(scaled->_11, 2.0f);
    EXPECT_EQ(scaled->_22, 3.0f);
    EXPECT_EQ(scaled->_33, 1.0f);
}

// A locater of the scene's puppets, where the battle's orders ask a position of one.
class fixed_locater_t : public puppet::locater_t {
public:
    D3DXMATRIX matrix() override { return {}; }
    D3DXVECTOR3 position() override { return {1.5f, -2.0f, 3.25f}; }
    D3DXVECTOR3 forward() override { return {}; }
    D3DXVECTOR3 scale() override { return {}; }
    D3DXQUATERNION rotation() override { return {}; }
    D3DXVECTOR3 translation() override { return {}; }
    bool decompose(D3DXVECTOR3&, D3DXQUATERNION&, D3DXVECTOR3&) override { return false; }
};

TEST(ActorLocaters, GiveThePuppetLocatersPositionToTheOrders)
{
    const battle::act::locater_position_t<puppet::locater_t> position{std::make_shared<fixed_locater_t>()};
    D3DXVECTOR3 out;
    position(out);
    EXPECT_EQ(out.x, 1.5f);
    EXPECT_EQ(out.y, -2.0f);
    EXPECT_EQ(out.z, 3.25f);
}

} // namespace
