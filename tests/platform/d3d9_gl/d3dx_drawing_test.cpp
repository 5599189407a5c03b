// The D3DX drawing helpers on the GL backend.
#include "gl_device.h"

#include "platform/d3dx/d3dx_line.h"
#include "platform/d3dx/d3dx_quad_batch.h"

namespace orvane::test {
namespace {

using d3dx_drawing_test = gl_device_test;

TEST_F(d3dx_drawing_test, a_line_covers_the_pixels_within_half_its_width)
{
    ID3DXLine* line = nullptr;
    ASSERT_EQ(D3DXCreateLine(device, &line), S_OK);
    line->SetWidth(3.0f);
    const D3DXVECTOR2 points[2] = {{2, 10}, {20, 10}};
    ASSERT_EQ(line->Draw(points, 2, 0xFFFF8000), S_OK);
    EXPECT_EQ(pixel(10, 8), 0u);
    EXPECT_EQ(pixel(10, 9), 0xFFFF8000u);
    EXPECT_EQ(pixel(10, 11), 0xFFFF8000u);
    EXPECT_EQ(pixel(10, 12), 0u);

    line->SetAntialias(TRUE);
    // Between two rows of pixel centres: rows 19 and 22 are half covered.
    const D3DXVECTOR2 lower[2] = {{2, 20.5f}, {20, 20.5f}};
    ASSERT_EQ(line->Draw(lower, 2, 0xFFFFFFFF), S_OK);
    EXPECT_EQ(pixel(10, 20), 0xFFFFFFFFu) << "the core stays solid";
    EXPECT_EQ(pixel(10, 21), 0xFFFFFFFFu);
    // Half white over black; alpha blends too: 0.5 * 0.5.
    EXPECT_TRUE(near_colour(pixel(10, 22), 0x40808080)) << "half covered";
    EXPECT_TRUE(near_colour(pixel(10, 19), 0x40808080));
    line->Release();
}

TEST_F(d3dx_drawing_test, batched_quads_draw_their_texels)
{
    const D3DCOLOR red = 0xFFFF0000, blue = 0xFF0000FF;
    IDirect3DTexture9* a = solid_texture(D3DFMT_A8R8G8B8, &red, 4);
    IDirect3DTexture9* b = solid_texture(D3DFMT_A8R8G8B8, &blue, 4);
    platform::d3dx::quad_batch_t batch(device);
    ASSERT_EQ(batch.add(a, {-0.5f, -0.5f, 7.5f, 7.5f, 0, 0, 1, 1, 0xFFFFFFFF}), S_OK);
    ASSERT_EQ(batch.add(a, {7.5f, -0.5f, 15.5f, 7.5f, 0, 0, 1, 1, 0xFF808080}), S_OK);
    ASSERT_EQ(batch.add(b, {-0.5f, 7.5f, 7.5f, 15.5f, 0, 0, 1, 1, 0xFFFFFFFF}), S_OK);
    ASSERT_EQ(batch.flush(), S_OK);
    EXPECT_EQ(pixel(0, 0), red);
    EXPECT_EQ(pixel(7, 7), red);
    EXPECT_TRUE(near_colour(pixel(8, 0), 0xFF800000));
    EXPECT_EQ(pixel(3, 9), blue);
    EXPECT_EQ(pixel(8, 8), 0u);
    a->Release();
    b->Release();
}

} // namespace
} // namespace orvane::test
