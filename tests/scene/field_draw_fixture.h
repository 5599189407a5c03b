#pragma once
// Field subsets drawn through their callbacks on the null device: a floor of two quads
// ("rock" and "moss") bound to a material text, the sample game's field effects, and the
// draw records of one callback call.
#include "device/d3d/resources/d3d_texture.h"
#include "device/d3d/resources/d3deffect.h"
#include "field_fixture.h"
#include "foundation/settings/settings.h"
#include "scene/field/field_subset_draw.h"

#include <gtest/gtest.h>

namespace orvane::test {

inline std::string sample_shader(const char* name)
{
    return std::string(ORVANE_SAMPLE_DATA) + "/game00/shader/" + name;
}

class FieldDrawTest : public FieldTest {
protected:
    void SetUp() override
    {
        FieldTest::SetUp();
        saved_bump_ = settings.bump_enable;
        settings.bump_enable = 1;
        for (const char* texture : {"stone.png", "grass07.png", "normal.png"})
            write(texture, solid_png(4, 4, 0xFF8080FF));
        path_ = mesh_file("floor", "frame Top\nmesh Floor\nmaterial rock 0.5 0.5 0.5 0.75 stone.png\n"
                                   "material moss 0 1 0 1 grass07.png\n" +
                                       floor_quad(0, 0, 0, 1, 1, 0, 0) + floor_quad(4, 1, 0, 2, 1, 0, 1));
        D3DXMATRIX identity;
        D3DXMatrixIdentity(&identity);
        D3D_SetTransform(D3DTS_WORLD, &identity);
    }
    void TearDown() override
    {
        if (map)
            map->Release();
        for (D3DTexture*& texture : scene::field_render_state().textures)
            if (texture) {
                texture->Release();
                texture = nullptr;
            }
        settings.bump_enable = saved_bump_;
        FieldTest::TearDown();
    }

    // The floor loaded through a new map with the text (the last map released first); the
    // effects and targets the test gave the shared state stay.
    scene::CModel* load(const std::string& text)
    {
        scene::SFieldRenderState& state = scene::field_render_state();
        auto effect = std::move(state.normal_map_effect);
        auto shadow = std::move(state.shadow_map);
        const auto textures = std::exchange(state.textures, {});
        if (map)
            map->Release();
        const auto extension = material_text(text);
        map = new scene::CFieldMap;
        state.normal_map_effect = std::move(effect);
        state.shadow_map = std::move(shadow);
        state.textures = textures;
        return map->Load(path_.c_str(), extension.get(), nullptr, nullptr, false);
    }
    // The shared "NormalMap" effect of the sample game.
    static void load_normal_map_effect()
    {
        auto holder = std::make_unique<scene::SFieldEffectHolder>();
        ASSERT_EQ(D3D_LoadEffect(&holder->effect, sample_shader("NormalMap.fx").c_str()), S_OK);
        scene::field_render_state().normal_map_effect = std::move(holder);
    }
    // A render target in the shared state's slot.
    static void make_target(scene::SFieldRenderState::texture_slot_t slot)
    {
        D3DTexture*& texture = scene::field_render_state().textures[slot];
        ASSERT_EQ(D3D_CreateTexture(&texture, 64, 64, D3DUSAGE_RENDERTARGET, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT), S_OK);
    }

    // The draws the subset's callback made in the pass.
    std::vector<platform::d3d9::draw_record_t> draw(scene::CModel& model, std::size_t subset, std::uint32_t pass = 0)
    {
        recorder->draws.clear();
        scene::field_render_state().pass_id = pass;
        scene::SModelSubset& record = records(model)[subset];
        EXPECT_EQ(record.draw(&model, model.mesh->root, &container(model), &record, nullptr), 1);
        scene::field_render_state().pass_id = 0;
        return std::move(recorder->draws);
    }

    scene::CFieldMap* map = nullptr;

private:
    std::string path_;
    std::uint32_t saved_bump_ = 1;
};

} // namespace orvane::test
