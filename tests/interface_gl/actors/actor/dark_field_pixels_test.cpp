// A dark field drawn by the GL backend at 1280 x 720: two field surfaces under the field's light,
// the dark overlay's light of negative colour along the view and the ambient it scaled, and a
// model actor drawn between them through its draw callback, which takes the dark light away and
// puts the base ambient back for the model alone. The model stands out bright on the darkened
// field, the field's second surface is as dark as its first, and the picture matches its golden.
#include "actor_rows_fixture.h"
#include "battle/stratum/grid.h"
#include "core/core.h"
#include "e2e/golden_check.h"
#include "interface/actors/actor/actor_table.h"
#include "scene/puppet/puppet.h"

#include "interface_gl/pixel_stage.h"
#include "interface_gl/screenshot.h"
#include "widget_gl_fixture.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

class dark_stage_t : public pixel_stage_t {
public:
    using pixel_stage_t::pixel_stage_t;
    Interface::dark_state_t dark_state() const override { return dark; }
    Interface::dark_state_t dark;
};

struct lit_vertex_t {
    float x, y, z;
    float nx, ny, nz;
};

class DarkFieldPixels : public widget_gl_test {
protected:
    void SetUp() override
    {
        widget_gl_test::SetUp();
        stratum::set_grid_size(20, 10);
        core = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
        stage = std::make_unique<dark_stage_t>(*core);
        table = std::make_unique<Interface::actor_table_t>(*stage);
    }
    void TearDown() override
    {
        model.reset();
        table.reset();
        stage.reset();
        core.reset();
        widget_gl_test::TearDown();
    }

    // A left-handed perspective from z 1 to 100, the eye at the origin looking along +z.
    void look_along_z()
    {
        D3DMATRIX projection{};
        projection._11 = 0.5625f; // the 16:9 screen's square pixels
        projection._22 = 1.0f;
        projection._33 = 100.0f / 99.0f;
        projection._34 = 1.0f;
        projection._43 = -100.0f / 99.0f;
        D3DMATRIX identity{};
        identity._11 = identity._22 = identity._33 = identity._44 = 1.0f;
        ASSERT_EQ(device->SetTransform(D3DTS_PROJECTION, &projection), S_OK);
        ASSERT_EQ(device->SetTransform(D3DTS_VIEW, &identity), S_OK);
        ASSERT_EQ(device->SetTransform(D3DTS_WORLD, &identity), S_OK);
        device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
        device->SetRenderState(D3DRS_ZENABLE, FALSE);
        device->SetRenderState(D3DRS_ALPHABLENDENABLE, FALSE);
        device->SetRenderState(D3DRS_LIGHTING, TRUE);
        device->SetTexture(0, nullptr);
    }
    // A rectangle facing the eye at depth z, its normal towards the eye, in the material's colour.
    void lit_rectangle(float left, float top, float right, float bottom, float z, const D3DCOLORVALUE& colour)
    {
        D3DMATERIAL9 material{};
        material.Diffuse = colour;
        material.Ambient = colour;
        ASSERT_EQ(device->SetMaterial(&material), S_OK);
        const lit_vertex_t quad[4] = {{left, top, z, 0, 0, -1}, {right, top, z, 0, 0, -1}, {left, bottom, z, 0, 0, -1},
                                      {right, bottom, z, 0, 0, -1}};
        ASSERT_EQ(device->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL), S_OK);
        ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(lit_vertex_t)), S_OK);
    }
    bool model_callback(bool before)
    {
        puppet::model_render_callback_param_t param;
        param.before = before;
        return model->puppet->node_ptr->render_callback(param);
    }

    std::shared_ptr<core::core_t> core;
    std::unique_ptr<dark_stage_t> stage;
    std::unique_ptr<Interface::actor_table_t> table;
    std::shared_ptr<Interface::actor_t> model;
};

TEST_F(DarkFieldPixels, AModelActorIsDrawnWithoutTheDarkLightAndInTheBaseAmbient)
{
    actor_rows_file rows({{.id = 5, .kind = 'M', .model = "none"}});
    auto record = std::make_shared<Interface::unit_actor_init_t>();
    record->unit_id = 1;
    record->row_id = 5;
    record->cell_x = 3;
    record->cell_y = 4;
    model = table->create_actor(record);
    ASSERT_NE(model, nullptr);
    ASSERT_TRUE(model->puppet->node_ptr->render_callback) << "a model actor draws through its callback";

    ASSERT_NO_FATAL_FAILURE(look_along_z());
    // The field's light from the upper left, and its base ambient.
    constexpr DWORD field_slot = 0, dark_slot = 1;
    constexpr D3DCOLOR base_ambient = 0xFF606060;
    D3DLIGHT9 field{};
    field.Type = D3DLIGHT_DIRECTIONAL;
    field.Diffuse = {0.7f, 0.7f, 0.7f, 1.0f};
    field.Direction = {0.3f, -0.4f, 0.866f};
    ASSERT_EQ(device->SetLight(field_slot, &field), S_OK);
    device->LightEnable(field_slot, TRUE);
    // The dark overlay at level 0.3: its light along the view with diffuse and ambient -0.3,
    // and the base ambient scaled by 0.7 (0x60 to 0x43).
    constexpr float level = 0.3f;
    D3DLIGHT9 dark{};
    dark.Type = D3DLIGHT_DIRECTIONAL;
    dark.Diffuse = {-level, -level, -level, 0.0f};
    dark.Ambient = {-level, -level, -level, 0.0f};
    dark.Direction = {0.0f, 0.0f, 1.0f};
    ASSERT_EQ(device->SetLight(dark_slot, &dark), S_OK);
    device->LightEnable(dark_slot, TRUE);
    device->SetRenderState(D3DRS_AMBIENT, 0xFF434343);
    stage->dark = {.lit = true, .light_slot = std::int32_t(dark_slot), .ambient = base_ambient};

    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF000000, 1.0f, 0), S_OK);
    const D3DCOLORVALUE ground{0.55f, 0.75f, 0.5f, 1.0f}, figure{1.0f, 0.8f, 0.55f, 1.0f};
    lit_rectangle(-16.0f, 8.0f, -3.0f, -8.0f, 10.0f, ground);
    EXPECT_FALSE(model_callback(true));
    lit_rectangle(-2.5f, 5.0f, 2.5f, -7.0f, 9.0f, figure);
    EXPECT_FALSE(model_callback(false));
    lit_rectangle(3.0f, 8.0f, 16.0f, -8.0f, 10.0f, ground);
    capture();

    const D3DCOLOR left = px(300, 360), right = px(980, 360), middle = px(640, 360);
    EXPECT_EQ(left, right) << "the dark light and ambient are back after the model";
    const auto sum = [](D3DCOLOR colour) { return (colour & 0xFF) + (colour >> 8 & 0xFF) + (colour >> 16 & 0xFF); };
    EXPECT_GT(sum(middle), 2 * sum(left)) << std::hex << middle << " over " << left;
    e2e::expect_matches_golden(screenshot_of(frame, int(screen_width), int(screen_height)), "dark_field_model");
}

} // namespace
} // namespace orvane::test
