// The facade's actor entries over the presentation object's table: actors made and removed when
// the driver reaches their commands, the battle's record taken field for field, sizes and motions
// answered at once, objects kept with an actor, the party marks, and the model render callback
// against the null device.
#include "interface/actors/actor_fixture.h"
#include "store_fixture.h"

#include "device/d3d/app/d3d_app.h"
#include "foundation/log/log.h"
#include "platform/d3d9/present_parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

using namespace orvane;
using namespace orvane::test;

namespace {

class FacadeActors : public ActorTest {
protected:
    Interface::actor_table_t& actors() { return facade->impl->actors; }

    static std::shared_ptr<battle::unit_actor_init_t> unit_record(std::uint32_t serial, std::int32_t row)
    {
        auto made = std::make_shared<battle::unit_actor_init_t>();
        made->serial = serial;
        made->graphic_id = row;
        made->x = 3;
        made->y = 4;
        return made;
    }
    // Makes the unit's actor through the facade's command, run by the main driver.
    std::shared_ptr<Interface::actor_t> shown(std::uint32_t serial, std::int32_t row)
    {
        facade->main_container()->push(facade->create_actor(unit_record(serial, row)));
        return actors().find_actor(std::int32_t(serial));
    }
};

TEST_F(FacadeActors, TheActorComesWhenTheDriverReachesTheCommandWithTheRecordAsItWasGiven)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5}});
    const auto record = unit_record(9, 5);
    record->player = true;
    record->actor_kind = 4;
    record->size = 2;
    record->field_value = 0.75;
    record->first_scale = 1.5f;
    record->flags_a = {1, 1};
    record->auxiliary_kind = 0;
    record->second_scale = 0.25f;
    record->x = 6;
    record->y = 2;
    record->direction = 2;
    record->flags_b = {1, 0};
    const auto command = facade->create_actor(record);
    record->x = 12; // copied when the entry was called
    EXPECT_EQ(actors().find_actor(9), nullptr);
    facade->main_container()->push(command);
    const auto actor = actors().find_actor(9);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->unit_id, 9);
    EXPECT_EQ(actor->is_player_side, 1);
    EXPECT_EQ(actor->row_id, 5);
    EXPECT_EQ(actor->marker.kind, 4);
    EXPECT_EQ(actor->footprint, 2);
    EXPECT_EQ(actor->placement_offset.x, 2.5f);
    EXPECT_EQ(actor->stamp, 0.75);
    EXPECT_EQ(actor->creation_scale, 1.5f);
    EXPECT_EQ(actor->concealable, 1);
    EXPECT_EQ(actor->aura_param, 0.25f);
    EXPECT_EQ(actor->marker.cell, (std::array<std::int32_t, 2>{6, 2}));
    EXPECT_EQ(actor->base_position().x, cell_centre(6, 2).x);
    EXPECT_FLOAT_EQ(actor->facing, std::numbers::pi_v<float> / 2);
    EXPECT_EQ(actor->puppet_flag, 1);
    EXPECT_EQ(actor->world_stop_flag, 0);
    EXPECT_EQ(actors().actors_made, 1);
}

TEST_F(FacadeActors, ANegativeDirectionKeepsThePuppetsFacing)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5}});
    const auto record = unit_record(9, 5);
    record->direction = -1;
    facade->main_container()->push(facade->create_actor(record));
    ASSERT_NE(actors().find_actor(9), nullptr);
    EXPECT_EQ(actors().find_actor(9)->facing, 0.0f);
}

TEST_F(FacadeActors, RecordsThatMakeNoActorLetTheChainGoOn)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5}});
    log_start();
    facade->main_container()
        ->push(facade->create_actor(nullptr))
        ->push(facade->create_actor(unit_record(7, 6))) // no row 6
        ->push(facade->remove_actor(8))                 // never had an actor
        ->push(logged("after"));
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
    EXPECT_EQ(actors().size(), 0u);
    EXPECT_NE(read_file_bytes(log_file_path()).find("unit 7"), std::string::npos);
}

TEST_F(FacadeActors, AnActorGoesWhenTheDriverReachesItsRemoval)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5}});
    ASSERT_NE(shown(9, 5), nullptr);
    const auto removal = facade->remove_actor(9);
    EXPECT_NE(actors().find_actor(9), nullptr);
    facade->main_container()->push(removal);
    EXPECT_EQ(actors().find_actor(9), nullptr);
    EXPECT_NE(actors().find_informer(9), nullptr) << "its residuum stays";
}

TEST_F(FacadeActors, SizesAndMotionsAnswerFromTheUnitsActor)
{
    write_puppet_document(R"({"s": {"UNIT\\CH005": {"ATTACK0": {"_A": [[9, 0.6, "STAND"]], "_L": 0.1, "_H": 0.25,
                                                                 "_D": 0.5}}}})");
    actor_rows_file rows({{.id = 50, .kind = 'S', .number = 5, .width = 0.8f, .height = 1.2f}});
    const auto actor = shown(9, 50);
    ASSERT_NE(actor, nullptr);
    // Five world units a cell; the puppet's scales are 1.
    const std::array<float, 2> size = facade->actor_size(9);
    EXPECT_FLOAT_EQ(size[0], 4.0f);
    EXPECT_FLOAT_EQ(size[1], 1.2f);
    EXPECT_EQ(facade->actor_size(10), (std::array<float, 2>{0.0f, 0.0f}));

    const Interface::motion_header_t header = Interface::motion_header(*actor->puppet, string_t("ATTACK0"));
    const auto values = facade->actor_motion_values(9, "ATTACK0");
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(*values, (battle::motion_values_t{header.lead, header.hit, header.end, header.length, 1.0}));
    EXPECT_GT(header.length, 0.0);
    EXPECT_EQ(facade->actor_motion_values(10, "ATTACK0"), std::nullopt);
    EXPECT_EQ((*facade->actor_motion_values(9, nullptr))[4], 0.0);

    EXPECT_DOUBLE_EQ(facade->motion_length(9, "ATTACK0"), actor->puppet->motion_length(string_t("ATTACK0")));
    EXPECT_GT(facade->motion_length(9, "ATTACK0"), 0.0);
    EXPECT_EQ(facade->motion_length(10, "ATTACK0"), 0.0);
    remove_puppet_document();
}

TEST_F(FacadeActors, AnObjectKeptAliveLivesAsLongAsTheUnitsActor)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5}});
    ASSERT_NE(shown(9, 5), nullptr);
    auto kept = std::make_shared<int>(1);
    const std::weak_ptr<int> watch = kept;
    facade->keep_alive(9, std::move(kept));
    EXPECT_FALSE(watch.expired());
    facade->main_container()->push(facade->remove_actor(9));
    EXPECT_TRUE(watch.expired());

    auto unheld = std::make_shared<int>(2);
    const std::weak_ptr<int> loose = unheld;
    facade->keep_alive(10, std::move(unheld)); // no actor: let go
    EXPECT_TRUE(loose.expired());
}

TEST_F(FacadeActors, PartyMarksFollowTheSetOnEveryActor)
{
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5}});
    for (const std::uint32_t unit : {3u, 5u, 7u})
        ASSERT_NE(shown(unit, 5), nullptr);
    const auto marks = [&] {
        std::vector<bool> marked;
        actors().for_each([&](Interface::actor_t& actor) { marked.push_back(actor.marker.marked); });
        return marked;
    };
    facade->refresh_party_marks({3, 7, 11}, true);
    EXPECT_EQ(marks(), (std::vector<bool>{true, false, true}));
    facade->refresh_party_marks({}, false);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, false}));
}

TEST_F(FacadeActors, AUnitsActorAheadIsTheRowsPreload)
{
    actor_rows_file rows({{.id = 7, .kind = 'S', .number = 7}});
    facade->add_unit_actor(7);
    facade->add_unit_actor(7);
    facade->add_unit_actor(8); // no row
    EXPECT_EQ(facade->impl->preloads().size(), 1u);
    EXPECT_EQ(actors().size(), 0u);
}

// The application's device on the null backend, for what the callback reads back.
class ModelRenderCallback : public ActorTest {
protected:
    void SetUp() override
    {
        ActorTest::SetUp();
        platform::d3d9::set_backend(platform::d3d9::backend_t::null);
        ASSERT_TRUE(D3DApp::CreateDirect3D(false));
        D3DPRESENT_PARAMETERS params = platform::d3d9::make_present_parameters({.width = 64, .height = 32});
        ASSERT_EQ(D3D_GetApp()->SetDevice(&params, D3DDEVTYPE_HAL), S_OK);
        device = D3D_GetDevice();
    }
    void TearDown() override
    {
        table.reset();
        D3DApp::Release();
        platform::d3d9::set_backend(platform::d3d9::backend_t::gl);
        ActorTest::TearDown();
    }
    bool draw(const Interface::actor_t& actor, bool before)
    {
        puppet::model_render_callback_param_t param;
        param.before = before;
        return actor.puppet->node_ptr->render_callback(param);
    }
    BOOL light_on(DWORD slot)
    {
        BOOL on = FALSE;
        EXPECT_EQ(device->GetLightEnable(slot, &on), S_OK);
        return on;
    }
    DWORD ambient()
    {
        DWORD value = 0;
        EXPECT_EQ(device->GetRenderState(D3DRS_AMBIENT, &value), S_OK);
        return value;
    }

    IDirect3DDevice9* device = nullptr;
};

TEST_F(ModelRenderCallback, ALitDarknessDrawsAModelWithoutItsLightAndInItsAmbientAndPutsBothBack)
{
    actor_rows_file rows({{.id = 5, .kind = 'M', .model = "none"}, {.id = 6, .kind = 'S', .number = 6}});
    const auto model = table->create_actor(record(1, 5));
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->puppet->node_ptr->render_callback);
    EXPECT_FALSE(table->create_actor(record(2, 6))->puppet->node_ptr->render_callback) << "sprites draw as they are";

    D3DLIGHT9 light{};
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Direction = {0.0f, -1.0f, 0.0f};
    ASSERT_EQ(device->SetLight(3, &light), S_OK);
    ASSERT_EQ(device->LightEnable(3, TRUE), S_OK);
    ASSERT_EQ(device->SetRenderState(D3DRS_AMBIENT, 0xFF808080), S_OK);

    // Unlit: the draw keeps the device as it is.
    EXPECT_FALSE(draw(*model, true));
    EXPECT_TRUE(light_on(3));
    EXPECT_EQ(ambient(), 0xFF808080u);
    EXPECT_FALSE(draw(*model, false));

    stage->dark = {.lit = true, .light_slot = 3, .ambient = 0xFF102030};
    EXPECT_FALSE(draw(*model, true));
    EXPECT_FALSE(light_on(3));
    EXPECT_EQ(ambient(), 0xFF102030u);
    EXPECT_FALSE(draw(*model, false));
    EXPECT_TRUE(light_on(3));
    EXPECT_EQ(ambient(), 0xFF808080u);

    // A light that was off stays off after the draw, and an ambient that already matches is
    // left alone.
    ASSERT_EQ(device->LightEnable(3, FALSE), S_OK);
    ASSERT_EQ(device->SetRenderState(D3DRS_AMBIENT, 0xFF102030), S_OK);
    draw(*model, true);
    draw(*model, false);
    EXPECT_FALSE(light_on(3));
    EXPECT_EQ(ambient(), 0xFF102030u);
}

} // namespace
