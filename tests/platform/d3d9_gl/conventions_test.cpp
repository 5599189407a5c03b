// The conventions Direct3D and GL differ in: pixel centres, winding, depth range, row order.
#include "gl_device.h"

#include "platform/d3d9/gl_context.h"
#include "platform/d3d9/gl_screen_mapping.h"

#include <string>
#include <tuple>

namespace orvane::test {
namespace {

// Each case runs with GL's clip control and with the vertex-stage correction, each with the
// rasteriser's own fill rule (where it passes the probe) and with nudged screen vertices.
class conventions_test : public gl_device_test, public testing::WithParamInterface<std::tuple<bool, bool>> {
protected:
    void SetUp() override
    {
        platform::d3d9::allow_clip_control(std::get<0>(GetParam()));
        platform::d3d9::allow_rasteriser_fill_rule(std::get<1>(GetParam()));
        gl_device_test::SetUp();
    }
    void TearDown() override
    {
        gl_device_test::TearDown();
        platform::d3d9::allow_clip_control(true);
        platform::d3d9::allow_rasteriser_fill_rule(true);
    }
};

TEST_P(conventions_test, clear_fills_the_rectangles_within_the_viewport)
{
    const D3DRECT rects[2] = {{0, 0, 4, 4}, {30, 30, 40, 40}};
    ASSERT_EQ(device->Clear(2, rects, D3DCLEAR_TARGET, 0xFF102030, 1.0f, 0), S_OK);
    EXPECT_EQ(pixel(0, 0), 0xFF102030u);
    EXPECT_EQ(pixel(3, 3), 0xFF102030u);
    EXPECT_EQ(pixel(4, 3), 0u);
    EXPECT_EQ(pixel(31, 31), 0xFF102030u);
    EXPECT_EQ(pixel(29, 31), 0u);
}

TEST_P(conventions_test, screen_quads_cover_the_pixels_whose_centres_they_hold)
{
    // Direct3D puts pixel centres on whole coordinates: [2, 6) covers pixels 2 to 5.
    fill_quad(2.0f, 2.0f, 6.0f, 6.0f, 0xFFFF0000);
    EXPECT_EQ(pixel(1, 3), 0u);
    EXPECT_EQ(pixel(2, 2), 0xFFFF0000u);
    EXPECT_EQ(pixel(5, 5), 0xFFFF0000u);
    EXPECT_EQ(pixel(6, 3), 0u);
    EXPECT_EQ(pixel(3, 6), 0u);
}

TEST_P(conventions_test, edges_through_pixel_centres_follow_the_top_left_rule)
{
    // Top and left edges keep the pixels whose centres they pass through; right and bottom
    // edges, the diagonal ones too, leave them.
    const screen_vertex left[3] = {{0, 0, 0, 1, 0xFFFFFFFF}, {6, 0, 0, 1, 0xFFFFFFFF}, {0, 6, 0, 1, 0xFFFFFFFF}};
    const screen_vertex right[3] = {{14, 0, 0, 1, 0xFFFFFFFF}, {14, 6, 0, 1, 0xFFFFFFFF}, {8, 6, 0, 1, 0xFFFFFFFF}};
    ASSERT_EQ(device->SetFVF(screen_fvf), S_OK);
    ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, left, sizeof(screen_vertex)), S_OK);
    ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, right, sizeof(screen_vertex)), S_OK);
    const char* const expected[8] = {"######..........", "#####........#..", "####........##..", "###........###..",
                                     "##........####..", "#........#####..", "................", "................"};
    const target_pixels shown = pixels();
    for (int y = 0; y < 8; ++y) {
        std::string row;
        for (int x = 0; x < 16; ++x)
            row += shown.at(x, y) == 0xFFFFFFFFu ? '#' : '.';
        EXPECT_EQ(row, expected[y]) << "row " << y;
    }
}

TEST_P(conventions_test, point_sampled_quads_on_whole_pixels_take_the_texel_under_each_centre)
{
    // A quad from (0, 0) to (8, 8) puts pixel centre x at u = x / 8: a texel's left edge, which
    // point sampling gives to that texel.
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), S_OK);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), S_OK);
    for (UINT y = 0; y < 8; ++y)
        for (UINT x = 0; x < 8; ++x) {
            const D3DCOLOR c = D3DCOLOR_ARGB(255, x * 32, y * 32, 0);
            std::memcpy(static_cast<std::byte*>(locked.pBits) + y * locked.Pitch + x * 4, &c, 4);
        }
    texture->UnlockRect(0);
    const textured_screen_vertex quad[4] = {{0, 0, 0, 1, 0xFFFFFFFF, 0, 0},
                                            {8, 0, 0, 1, 0xFFFFFFFF, 1, 0},
                                            {0, 8, 0, 1, 0xFFFFFFFF, 0, 1},
                                            {8, 8, 0, 1, 0xFFFFFFFF, 1, 1}};
    ASSERT_EQ(device->SetTexture(0, texture), S_OK);
    ASSERT_EQ(device->SetFVF(textured_screen_fvf), S_OK);
    ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(textured_screen_vertex)), S_OK);
    const target_pixels shown = pixels();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(shown.at(x, y), D3DCOLOR_ARGB(255, x * 32, y * 32, 0)) << x << "," << y;
    texture->Release();
}

TEST_P(conventions_test, half_pixel_shifted_quads_map_texels_to_pixels_one_to_one)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(width, height, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr), S_OK);
    D3DLOCKED_RECT locked{};
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), S_OK);
    for (UINT y = 0; y < height; ++y)
        for (UINT x = 0; x < width; ++x) {
            const D3DCOLOR c = D3DCOLOR_ARGB(255, x * 8, y * 8, (x + y) & 1 ? 255 : 0);
            std::memcpy(static_cast<std::byte*>(locked.pBits) + y * locked.Pitch + x * 4, &c, 4);
        }
    texture->UnlockRect(0);
    device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_LINEAR);
    texture_quad(texture);
    // Linear filtering at exact texel centres gives the texels themselves; row 0 is the top.
    for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {17, 9}, {31, 31}})
        EXPECT_TRUE(near_colour(pixel(x, y), D3DCOLOR_ARGB(255, x * 8, y * 8, (x + y) & 1 ? 255 : 0)))
            << x << "," << y;
    texture->Release();
}

TEST_P(conventions_test, clockwise_triangles_are_front_faces)
{
    const screen_vertex clockwise[3] = {{0, 0, 0, 1, 0xFF00FF00}, {16, 0, 0, 1, 0xFF00FF00}, {0, 16, 0, 1, 0xFF00FF00}};
    const screen_vertex counter[3] = {{16, 16, 0, 1, 0xFFFF0000}, {16, 32, 0, 1, 0xFFFF0000}, {32, 16, 0, 1, 0xFFFF0000}};
    ASSERT_EQ(device->SetFVF(screen_fvf), S_OK);
    // Default CULLMODE is CCW: counter-clockwise triangles go.
    ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, clockwise, sizeof(screen_vertex)), S_OK);
    ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, counter, sizeof(screen_vertex)), S_OK);
    EXPECT_EQ(pixel(2, 2), 0xFF00FF00u);
    EXPECT_EQ(pixel(18, 18), 0u);
    ASSERT_EQ(device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CW), S_OK);
    ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, counter, sizeof(screen_vertex)), S_OK);
    EXPECT_EQ(pixel(18, 18), 0xFFFF0000u);
}

TEST_P(conventions_test, depth_runs_from_zero_near_to_one_far)
{
    // Transformed geometry: a left-handed perspective, z from 1 to 100.
    D3DMATRIX projection{};
    const float zn = 1.0f, zf = 100.0f;
    projection._11 = 1.0f;
    projection._22 = 1.0f;
    projection._33 = zf / (zf - zn);
    projection._34 = 1.0f;
    projection._43 = -zn * zf / (zf - zn);
    ASSERT_EQ(device->SetTransform(D3DTS_PROJECTION, &projection), S_OK);
    ASSERT_EQ(device->SetRenderState(D3DRS_LIGHTING, FALSE), S_OK);
    ASSERT_EQ(device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE), S_OK);
    struct vertex {
        float x, y, z;
        D3DCOLOR colour;
    };
    auto square = [&](float z, D3DCOLOR colour) {
        const vertex quad[4] = {{-z, z, z, colour}, {z, z, z, colour}, {-z, -z, z, colour}, {z, -z, z, colour}};
        ASSERT_EQ(device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE), S_OK);
        ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(vertex)), S_OK);
    };
    square(10.0f, 0xFF0000FF); // near, drawn first
    square(50.0f, 0xFFFF0000); // far: hidden where the near one is
    EXPECT_EQ(pixel(16, 16), 0xFF0000FFu);
    // A screen-space quad at depth 0.99 lies behind the one at z 10 (depth about 0.91).
    fill_quad(0, 0, 32, 32, 0xFF00FF00, 0.99f);
    EXPECT_EQ(pixel(16, 16), 0xFF0000FFu);
    fill_quad(0, 0, 32, 32, 0xFFFFFFFF, 0.5f);
    EXPECT_EQ(pixel(16, 16), 0xFFFFFFFFu);
}

TEST_P(conventions_test, viewport_places_transformed_geometry)
{
    const D3DVIEWPORT9 viewport{16, 0, 16, 16, 0.0f, 1.0f};
    ASSERT_EQ(device->SetViewport(&viewport), S_OK);
    ASSERT_EQ(device->SetRenderState(D3DRS_LIGHTING, FALSE), S_OK);
    struct vertex {
        float x, y, z;
        D3DCOLOR colour;
    };
    // Clip space x, y in [-1, 1] fill the viewport; y up is the top.
    const vertex top_half[4] = {{-1, 1, 0.5f, 0xFFFF00FF}, {1, 1, 0.5f, 0xFFFF00FF}, {-1, 0, 0.5f, 0xFFFF00FF},
                                {1, 0, 0.5f, 0xFFFF00FF}};
    ASSERT_EQ(device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE), S_OK);
    ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, top_half, sizeof(vertex)), S_OK);
    EXPECT_EQ(pixel(16, 0), 0xFFFF00FFu);
    EXPECT_EQ(pixel(31, 7), 0xFFFF00FFu);
    EXPECT_EQ(pixel(15, 0), 0u);
    EXPECT_EQ(pixel(20, 8), 0u);
}

INSTANTIATE_TEST_SUITE_P(clip_control_and_fill_rule, conventions_test, testing::Combine(testing::Bool(), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<bool, bool>>& info) {
                             return std::string(std::get<0>(info.param) ? "clip_control" : "vertex_stage") +
                                    (std::get<1>(info.param) ? "_own_fill_rule" : "_nudged");
                         });

} // namespace
} // namespace orvane::test
