#include "device/d3d/d3d_app_fixture.h"

#include "core/view_rect.h"
#include "device/d3d/draw/graphic_blend.h"
#include "device/d3d/draw/graphic_context.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "device/d3d/draw/graphic_states.h"
#include "platform/d3d9/null_renderer.h"

#include <map>

namespace orvane::test {
namespace {

using graphic_states_test = d3d_app_test;

// Every render state, the states of sampler 0 and stages 0-2, the FVF and the bindings.
struct device_snapshot_t {
    std::map<int, DWORD> render, sampler, stage;
    DWORD fvf = 0;
    IDirect3DBaseTexture9* texture = nullptr;

    static device_snapshot_t of(IDirect3DDevice9* device)
    {
        device_snapshot_t s;
        for (int state = 0; state < 256; ++state) {
            DWORD value = 0;
            if (SUCCEEDED(device->GetRenderState(D3DRENDERSTATETYPE(state), &value)))
                s.render[state] = value;
        }
        for (int type = 1; type <= 13; ++type) {
            DWORD value = 0;
            if (SUCCEEDED(device->GetSamplerState(0, D3DSAMPLERSTATETYPE(type), &value)))
                s.sampler[type] = value;
        }
        for (int stage = 0; stage < 3; ++stage)
            for (int type = 1; type <= 32; ++type) {
                DWORD value = 0;
                if (SUCCEEDED(device->GetTextureStageState(stage, D3DTEXTURESTAGESTATETYPE(type), &value)))
                    s.stage[stage * 100 + type] = value;
            }
        device->GetFVF(&s.fvf);
        device->GetTexture(0, &s.texture);
        if (s.texture)
            s.texture->Release();
        return s;
    }
    bool operator==(const device_snapshot_t&) const = default;
};

DWORD render_state(IDirect3DDevice9* device, D3DRENDERSTATETYPE state)
{
    DWORD value = 0;
    device->GetRenderState(state, &value);
    return value;
}

TEST_F(graphic_states_test, the_2d_set_changes_what_it_lists_and_puts_everything_back)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), S_OK);
    device->SetTexture(0, texture);
    device->SetRenderState(D3DRS_ZWRITEENABLE, 0);
    device->SetRenderState(D3DRS_ZENABLE, 1);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
    device->SetSamplerState(0, D3DSAMP_ADDRESSU, 1);
    device->SetFVF(0x144);
    const device_snapshot_t before = device_snapshot_t::of(device);
    {
        graphic::states_2d_t states;
        EXPECT_EQ(render_state(device, D3DRS_ZENABLE), 0u);
        EXPECT_EQ(render_state(device, D3DRS_ZWRITEENABLE), 1u);
        EXPECT_EQ(render_state(device, D3DRS_ALPHAFUNC), DWORD(D3DCMP_GREATER));
        EXPECT_EQ(render_state(device, D3DRS_SRCBLEND), DWORD(D3DBLEND_SRCALPHA));
        EXPECT_EQ(render_state(device, D3DRS_DESTBLEND), DWORD(D3DBLEND_INVSRCALPHA));
        DWORD fvf = 0, address = 0;
        device->GetFVF(&fvf);
        device->GetSamplerState(0, D3DSAMP_ADDRESSU, &address);
        EXPECT_EQ(fvf, 0x44u);
        EXPECT_EQ(address, DWORD(D3DTADDRESS_CLAMP));
        IDirect3DBaseTexture9* bound = nullptr;
        device->GetTexture(0, &bound);
        EXPECT_EQ(bound, nullptr);
    }
    EXPECT_TRUE(device_snapshot_t::of(device) == before);
    texture->Release();
}

TEST_F(graphic_states_test, the_2d_set_neither_changes_nor_restores_what_it_could_not_read)
{
    platform::d3d9::null_renderer_t* null = platform::d3d9::null_renderer_of(device);
    ASSERT_NE(null, nullptr);
    for (int state = 0; state < 256; ++state)
        null->refused_render_state_reads.insert(D3DRENDERSTATETYPE(state));
    null->refuse_fvf_read = true;
    device->SetRenderState(D3DRS_ZENABLE, 1);
    device->SetFVF(0x144);
    {
        graphic::states_2d_t states;
        null->refused_render_state_reads.clear();
        EXPECT_EQ(render_state(device, D3DRS_ZENABLE), 1u) << "not read, so not set";
        device->SetRenderState(D3DRS_ZENABLE, 7);
        device->SetRenderState(D3DRS_ALPHAREF, 9);
        device->SetFVF(0x42);
    }
    EXPECT_EQ(render_state(device, D3DRS_ZENABLE), 7u) << "not saved, so not restored";
    EXPECT_EQ(render_state(device, D3DRS_ALPHAREF), 9u);
    null->refuse_fvf_read = false;
    DWORD fvf = 0;
    device->GetFVF(&fvf);
    EXPECT_EQ(fvf, 0x42u);
}

TEST_F(graphic_states_test, the_3d_set_and_the_inverted_stages_put_everything_back)
{
    const device_snapshot_t before = device_snapshot_t::of(device);
    {
        graphic::states_3d_t states(D3DTEXF_LINEAR, D3DTEXF_POINT);
        EXPECT_EQ(render_state(device, D3DRS_LIGHTING), 1u);
        DWORD min_filter = 0;
        device->GetSamplerState(0, D3DSAMP_MINFILTER, &min_filter);
        EXPECT_EQ(min_filter, DWORD(D3DTEXF_LINEAR));
        graphic::invert_stage_scope invert;
        EXPECT_EQ(graphic::shader_path_enabled(), 0);
        DWORD op = 0;
        device->GetTextureStageState(0, D3DTSS_COLOROP, &op);
        EXPECT_EQ(op, DWORD(D3DTOP_SUBTRACT));
    }
    EXPECT_EQ(graphic::shader_path_enabled(), 1);
    EXPECT_TRUE(device_snapshot_t::of(device) == before);
}

TEST_F(graphic_states_test, the_current_blend_is_the_shared_preset_never_preset_0)
{
    graphic::apply_blend(2);
    EXPECT_EQ(graphic::raw_blend_t::current(), graphic::blend_preset(2));
    graphic::apply_blend(0);
    EXPECT_EQ(graphic::raw_blend_t::current(), graphic::blend_preset(1));
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_ONE);
    const auto unknown = graphic::raw_blend_t::current();
    EXPECT_EQ(unknown->id, -1);
    EXPECT_EQ(unknown->src_blend, DWORD(D3DBLEND_ONE));

    std::shared_ptr<const graphic::raw_blend_ex_t> ex;
    graphic::blend_ex_preset(4)->apply();
    ASSERT_TRUE(graphic::raw_blend_ex_t::read_from_device(ex));
    EXPECT_EQ(ex, graphic::blend_ex_preset(4));
}

TEST_F(graphic_states_test, a_blend_keeper_for_the_current_preset_or_none_changes_nothing)
{
    graphic::apply_blend(3);
    {
        graphic::blend_keeper_t same(3, 3), none(-1, 3);
        EXPECT_EQ(graphic::raw_blend_t::current()->id, 3);
    }
    {
        graphic::blend_keeper_t other(6, 3);
        EXPECT_EQ(render_state(device, D3DRS_BLENDOP), DWORD(D3DBLENDOP_REVSUBTRACT));
    }
    EXPECT_EQ(graphic::raw_blend_t::current()->id, 3);
}

TEST_F(graphic_states_test, translation_matrices_share_the_identity)
{
    EXPECT_EQ(graphic::make_translation_matrix(0, 0), graphic::identity_matrix());
    EXPECT_EQ(graphic::make_translation_matrix(0, 0), graphic::make_translation_matrix(0, 0));
    const auto moved = graphic::make_translation_matrix(0, 1);
    EXPECT_NE(moved, graphic::identity_matrix());
    EXPECT_EQ((*moved)(3, 1), 1.0f);
}

TEST_F(graphic_states_test, a_texture_scope_with_no_texture_unbinds_and_rebinds)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), S_OK);
    device->SetTexture(0, texture);
    {
        graphic::texture_guard_t guard(0, static_cast<graphic::texture_t*>(nullptr));
        IDirect3DBaseTexture9* bound = reinterpret_cast<IDirect3DBaseTexture9*>(1);
        device->GetTexture(0, &bound);
        EXPECT_EQ(bound, nullptr);
    }
    IDirect3DBaseTexture9* bound = nullptr;
    device->GetTexture(0, &bound);
    EXPECT_EQ(bound, texture);
    bound->Release();
    texture->Release();
}

TEST_F(graphic_states_test, transform_and_viewport_keepers_write_back_through_the_cached_copies)
{
    D3DXMATRIX moved;
    D3DXMatrixTranslation(&moved, 4, 5, 6);
    D3D_SetTransform(D3DTS_WORLD, &moved);
    {
        graphic::transform_keeper_t world(D3DTS_WORLD);
        graphic::viewport_keeper_t viewport;
        graphic::set_world_transform(*graphic::identity_matrix());
        EXPECT_EQ(static_cast<const D3DXMATRIX&>(D3D_GetApp()->world), *graphic::identity_matrix());
        const D3DVIEWPORT9 small{1, 2, 3, 4, 0, 1};
        device->SetViewport(&small);
    }
    EXPECT_EQ(static_cast<const D3DXMATRIX&>(D3D_GetApp()->world), moved);
    D3DVIEWPORT9 viewport{};
    device->GetViewport(&viewport);
    EXPECT_EQ(viewport.Width, 640u);
}

TEST(graphic_filters, point_filtering_is_kept_only_for_pure_translations)
{
    using graphic::choose_filter;
    D3DXMATRIX m;
    const auto matrix = [](const D3DXMATRIX& value) { return std::make_shared<const D3DXMATRIXA16>(value); };
    EXPECT_EQ(choose_filter(1, 0, graphic::identity_matrix()).filter, 1u);
    EXPECT_EQ(choose_filter(1, 0, matrix(*D3DXMatrixIdentity(&m))).filter, 1u);
    EXPECT_EQ(choose_filter(1, 0, matrix(*D3DXMatrixTranslation(&m, 3, 4, 0))).filter, 1u);
    EXPECT_EQ(choose_filter(1, 0, matrix(*D3DXMatrixScaling(&m, 2, 1, 1))).filter, 2u);
    EXPECT_EQ(choose_filter(1, 0, matrix(*D3DXMatrixRotationZ(&m, 0.5f))).filter, 2u);
    EXPECT_EQ(choose_filter(3, 0, graphic::identity_matrix()).filter, 3u);
    const auto forced = choose_filter(1, 5, graphic::identity_matrix());
    EXPECT_EQ(forced.current_filter, 1u);
    EXPECT_EQ(forced.filter, 5u);
}

TEST(letterbox, the_canvas_is_scaled_by_the_smaller_ratio_and_centred)
{
    struct case_t {
        int w, h;
        double scale;
        core::view_rect_t view;
    };
    const case_t cases[] = {{1280, 720, 1.0, {0, 0, 1280, 720}},
                            {1600, 900, 1.25, {0, 0, 1600, 900}},
                            {1024, 768, 0.8, {0, 96, 1024, 672}},
                            {1920, 1200, 1.5, {0, 60, 1920, 1140}},
                            {2000, 720, 1.0, {360, 0, 1640, 720}}};
    for (const case_t& c : cases) {
        const auto letterbox = core::compute_letterbox(c.w, c.h);
        EXPECT_DOUBLE_EQ(letterbox.scale, c.scale) << c.w;
        EXPECT_EQ(letterbox.rect.left, c.view.left) << c.w;
        EXPECT_EQ(letterbox.rect.top, c.view.top) << c.w;
        EXPECT_EQ(letterbox.rect.right, c.view.right) << c.w;
        EXPECT_EQ(letterbox.rect.bottom, c.view.bottom) << c.w;
    }
}

} // namespace
} // namespace orvane::test
