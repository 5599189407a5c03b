#include "device/d3d/d3d_app_fixture.h"

#include "core/view_rect.h"
#include "device/d3d/passes/debug_panel.h"
#include "device/d3d/passes/draw_pass.h"
#include "device/d3d/resources/d3d_texture.h"

namespace orvane::test {
namespace {

TEST(letterbox_node, bars_beside_or_above_and_below_the_view)
{
    struct case_t {
        core::view_rect_t view;
        int w, h;
        bool made;
        RECT first, second;
    };
    const case_t cases[] = {
        {{0, 0, 1920, 1080}, 1920, 1080, true, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {{0, 150, 1600, 1050}, 1600, 1200, true, {0, 0, 1600, 150}, {0, 1050, 1600, 1200}},
        {{160, 0, 1440, 720}, 1600, 720, true, {0, 0, 160, 720}, {1440, 0, 1600, 720}},
        {{0, 0, 1281, 721}, 1280, 720, false, {}, {}},
    };
    for (const case_t& c : cases) {
        const auto node = core::letterbox_t::make(c.view, c.w, c.h);
        ASSERT_EQ(node != nullptr, c.made) << c.w << "x" << c.h;
        if (!node)
            continue;
        EXPECT_EQ(node->priority(), 0x7FFFFFFE);
        for (int i = 0; i < 2; ++i) {
            const RECT& expected = i == 0 ? c.first : c.second;
            EXPECT_EQ(node->bars[i].left, expected.left);
            EXPECT_EQ(node->bars[i].top, expected.top);
            EXPECT_EQ(node->bars[i].right, expected.right);
            EXPECT_EQ(node->bars[i].bottom, expected.bottom);
        }
    }
}

using debug_band = d3d_app_test;

TEST_F(debug_band, the_stage_0_texture_and_the_fvf_come_back_after_the_band)
{
    write("tile.png", solid_png(4, 4, 0xFFFFFFFF));
    D3DTexture* texture = nullptr;
    ASSERT_EQ(D3D_LoadTexture(file("tile.png").c_str(), &texture, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED), S_OK);
    ASSERT_EQ(device->SetTexture(0, texture->texture), S_OK);
    ASSERT_EQ(device->SetFVF(0x144), S_OK);
    const tracemode::band_vertex_t band[4] = {
        {0, 0, 0, 1, 0x80000000}, {10, 0, 0, 1, 0x80000000}, {10, 10, 0, 1, 0x80000000}, {0, 10, 0, 1, 0x80000000}};
    d3d::draw_debug_band(band);
    IDirect3DBaseTexture9* bound = nullptr;
    ASSERT_EQ(device->GetTexture(0, &bound), S_OK);
    EXPECT_EQ(bound, texture->texture);
    if (bound)
        bound->Release();
    DWORD fvf = 0;
    device->GetFVF(&fvf);
    EXPECT_EQ(fvf, 0x144u);
    texture->Release();
}

} // namespace
} // namespace orvane::test
