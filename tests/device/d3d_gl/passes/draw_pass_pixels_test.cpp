// The 2D draw pass of a core on the GL device: the canvas lands where the letterbox puts it,
// the bars are black, and the 2D states blend as their presets say.
#include "core/core.h"
#include "core/graphic_context.h"
#include "core/ports.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/d3d_plane.h"
#include "device/d3d/draw/graphic_states.h"
#include "device/d3d/font/d3dfont.h"
#include "device/d3d/font/font_environment_link.h"
#include "device/d3d/font/gdiplus_startup.h"
#include "device/d3d/passes/draw_pass.h"
#include "device/d3d/resources/d3d_texture.h"
#include "device/d3d_gl/gl_app_fixture.h"
#include "foundation/types/pre_shared.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace orvane::test {
namespace {

// A square of red canvas pixels at canvas (100, 100)-(300, 300), drawn as a plane placed by
// the context's transform.
class canvas_square_t : public draw::node_t {
public:
    explicit canvas_square_t(D3DPlane* plane) : draw::node_t(0, 0.0f), plane_(plane) {}
    void draw(graphic::context_t& context) override
    {
        const D3DXMATRIXA16& m = *context.transform;
        plane_->scale[0] = m(0, 0);
        plane_->scale[1] = m(1, 1);
        plane_->position[0] = 100 * m(0, 0) + m(3, 0);
        plane_->position[1] = 100 * m(1, 1) + m(3, 1);
        plane_->flags |= D3DPlane::positions_changed;
        EXPECT_EQ(plane_->Draw(true), S_OK);
    }

private:
    D3DPlane* plane_;
};

// White over the whole back buffer before anything else, so the bars show whether they were
// cleared.
class whole_screen_t : public draw::node_t {
public:
    whole_screen_t() : draw::node_t(-10, 0.0f) {}
    void draw(graphic::context_t&) override { EXPECT_EQ(D3D_ColorFill(static_cast<const RECT*>(nullptr), 0xFFFFFFFF), S_OK); }
};

class draw_pass_pixels : public d3d_app_gl_test, public testing::WithParamInterface<std::pair<int, int>> {};

std::string red_png(const temp_folder& folder)
{
    std::vector<std::uint8_t> rgba(200 * 200 * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 0xFF;
        rgba[i + 3] = 0xFF;
    }
    const std::string path = (folder / "red.png").string();
    stbi_write_png(path.c_str(), 200, 200, 4, rgba.data(), 200 * 4);
    return path;
}

TEST_P(draw_pass_pixels, the_canvas_lands_in_the_letterbox_and_the_bars_are_black)
{
    const auto [width, height] = GetParam();
    ASSERT_NO_FATAL_FAILURE(create_device(width, height));
    D3DPlane* plane = nullptr;
    ASSERT_EQ(D3D_CreatePlaneFromFile(red_png(folder).c_str(), &plane, true, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED),
              S_OK);
    {
        auto core = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
        auto square = std::make_shared<canvas_square_t>(plane);
        auto background = std::make_shared<whole_screen_t>();
        core->draws.add(square);
        core->draws.add(background);
        ASSERT_EQ(device->BeginScene(), S_OK);
        core->draw_frame(nullptr);
        ASSERT_EQ(device->EndScene(), S_OK);
    }

    const core::view_rect_t view = core::view_rect();
    const double s = core::view_scale();
    const auto at = [&](double canvas_x, double canvas_y) {
        return pixel(int(view.left + canvas_x * s), int(view.top + canvas_y * s));
    };
    EXPECT_TRUE(near_colour(at(200, 200), 0xFFFF0000)) << "inside the square";
    EXPECT_TRUE(near_colour(at(102, 102), 0xFFFF0000)) << "its top-left corner";
    EXPECT_TRUE(near_colour(at(298, 298), 0xFFFF0000)) << "its bottom-right corner";
    EXPECT_TRUE(near_colour(at(95, 200), 0xFFFFFFFF)) << "left of it";
    EXPECT_TRUE(near_colour(at(305, 200), 0xFFFFFFFF)) << "right of it";
    EXPECT_TRUE(near_colour(at(1270, 710), 0xFFFFFFFF)) << "the far corner of the view";
    if (view.top > 0) {
        EXPECT_TRUE(near_colour(pixel(width / 2, 0), 0xFF000000)) << "the bar above";
        EXPECT_TRUE(near_colour(pixel(width / 2, height - 1), 0xFF000000)) << "the bar below";
        EXPECT_TRUE(near_colour(pixel(width / 2, view.top), 0xFFFFFFFF)) << "the first row of the view";
    }
    plane->Release();
}

INSTANTIATE_TEST_SUITE_P(screen_sizes, draw_pass_pixels,
                         testing::Values(std::pair{1280, 720}, std::pair{1600, 900}, std::pair{1024, 768}));

using states_2d_pixels = d3d_app_gl_test;

D3DTexture* solid_texture(const temp_folder& folder, const char* name, std::uint32_t argb)
{
    std::vector<std::uint8_t> rgba(4 * 4 * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = std::uint8_t(argb >> 16);
        rgba[i + 1] = std::uint8_t(argb >> 8);
        rgba[i + 2] = std::uint8_t(argb);
        rgba[i + 3] = std::uint8_t(argb >> 24);
    }
    const std::string path = (folder / name).string();
    stbi_write_png(path.c_str(), 4, 4, 4, rgba.data(), 4 * 4);
    D3DTexture* texture = nullptr;
    EXPECT_EQ(D3D_LoadTexture(path.c_str(), &texture, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED), S_OK);
    return texture;
}

TEST_F(states_2d_pixels, a_textured_quad_is_alpha_blended_and_alpha_tested_as_the_presets_define)
{
    ASSERT_NO_FATAL_FAILURE(create_device(32, 32));
    D3DTexture* half_red = solid_texture(folder, "half.png", 0x80FF0000);
    D3DTexture* clear = solid_texture(folder, "clear.png", 0x00FFFFFF);
    ASSERT_TRUE(half_red && clear);
    ASSERT_EQ(device->BeginScene(), S_OK);
    // States a 3D pass might leave behind: blending that adds, depth testing.
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_ONE);
    device->SetRenderState(D3DRS_ZENABLE, TRUE);
    const RECT whole{0, 0, 32, 32};
    {
        graphic::states_2d_t states;
        ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0), S_OK);
        ASSERT_EQ(D3DTexture::DrawRect(half_red, whole, nullptr, 0xFFFFFFFF, 0), S_OK);
        // Alpha blends like the colour: 0x80 × 0x80 + 0xFF × 0x7F.
        EXPECT_TRUE(near_colour(pixel(5, 5), 0xBF80007F, 2)) << "source alpha over the blue";
        ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0), S_OK);
        ASSERT_EQ(D3DTexture::DrawRect(clear, whole, nullptr, 0xFFFFFFFF, 0), S_OK);
        EXPECT_TRUE(near_colour(pixel(5, 5), 0xFF0000FF)) << "alpha 0 fails the alpha test";
    }
    ASSERT_EQ(device->EndScene(), S_OK);
    DWORD dest = 0, z = 0;
    device->GetRenderState(D3DRS_DESTBLEND, &dest);
    device->GetRenderState(D3DRS_ZENABLE, &z);
    EXPECT_EQ(dest, DWORD(D3DBLEND_ONE));
    EXPECT_EQ(z, DWORD(TRUE));
    half_red->Release();
    clear->Release();
}

// An 8 x 8 image, red on its left half and green on its right.
std::string red_green_png(const temp_folder& folder)
{
    std::vector<std::uint8_t> rgba(8 * 8 * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const bool left = (i / 4) % 8 < 4;
        rgba[i] = left ? 0xFF : 0;
        rgba[i + 1] = left ? 0 : 0xFF;
        rgba[i + 3] = 0xFF;
    }
    const std::string path = (folder / "red_green.png").string();
    stbi_write_png(path.c_str(), 8, 8, 4, rgba.data(), 8 * 4);
    return path;
}

TEST_F(states_2d_pixels, a_mirrored_plane_or_texture_draw_shows_the_image_mirrored)
{
    ASSERT_NO_FATAL_FAILURE(create_device(32, 32));
    D3DPlane* plane = nullptr;
    ASSERT_EQ(D3D_CreatePlaneFromFile(red_green_png(folder).c_str(), &plane, true, 0, D3DFMT_UNKNOWN, D3DPOOL_MANAGED),
              S_OK);
    ASSERT_EQ(device->BeginScene(), S_OK);
    {
        graphic::states_2d_t states;
        device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
        device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
        // Turned about the image's centre: each half lands on the other side.
        plane->pivot[0] = plane->pivot[1] = 4;
        plane->position[0] = plane->position[1] = 4;
        const std::pair<float, float> scales[] = {{-1, 1}, {1, -1}, {-1, -1}};
        for (const auto& [x, y] : scales) {
            ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0), S_OK);
            plane->scale[0] = x;
            plane->scale[1] = y;
            plane->flags |= D3DPlane::positions_changed;
            ASSERT_EQ(plane->Draw(true), S_OK);
            const bool turned = x < 0;
            EXPECT_EQ(pixel(2, 4), turned ? 0xFF00FF00u : 0xFFFF0000u) << "scale " << x << ", " << y;
            EXPECT_EQ(pixel(6, 4), turned ? 0xFFFF0000u : 0xFF00FF00u) << "scale " << x << ", " << y;
        }
        // A texture drawn into a rectangle whose right edge lies left of its left edge.
        ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0), S_OK);
        ASSERT_EQ(D3DTexture::DrawRect(plane->texture, RECT{8, 0, 0, 8}, nullptr, 0xFFFFFFFF, 0), S_OK);
        EXPECT_EQ(pixel(2, 4), 0xFF00FF00u);
        EXPECT_EQ(pixel(6, 4), 0xFFFF0000u);
        DWORD cull = 0;
        device->GetRenderState(D3DRS_CULLMODE, &cull);
        EXPECT_EQ(cull, DWORD(D3DCULL_CCW)) << "the 2D states' culling is back after the draws";
    }
    ASSERT_EQ(device->EndScene(), S_OK);
    plane->Release();
}

using debug_panel_pixels = d3d_app_gl_test;

// The developer overlay with one line: a half-black band over the bottom 14 rows of the view
// plus one and a half (alpha blends like the colour), green text inside it, the picture above
// untouched.
TEST_F(debug_panel_pixels, the_text_layer_darkens_its_band_and_writes_green)
{
    ASSERT_NO_FATAL_FAILURE(create_device(1280, 720));
    ASSERT_TRUE(D3D_StartupGdiplus());
    d3d::link_font_environment();
    {
        auto core = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
        auto background = std::make_shared<whole_screen_t>();
        core->draws.add(background);
        auto line = core->debug.raw_push([](string_t& s) { s = "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"; });
        core->debug_overlay->enabled = true;
        core->debug_overlay->text->update_visibility(true);
        ASSERT_EQ(device->BeginScene(), S_OK);
        core->draw_frame(nullptr);
        ASSERT_EQ(device->EndScene(), S_OK);
        EXPECT_EQ(core->debug_overlay->text->height(), 14);
    }
    const auto surface = read_render_target(device);
    EXPECT_TRUE(near_colour(surface.at(640, 700), 0xFFFFFFFF)) << "above the band";
    EXPECT_TRUE(near_colour(surface.at(900, 719), 0xBF7F7F7F, 2)) << "the band right of the text";
    EXPECT_TRUE(near_colour(surface.at(900, 706), 0xBF7F7F7F, 2)) << "the band's top row";
    int green = 0;
    for (int y = 706; y < 720; ++y)
        for (int x = 0; x < 400; ++x) {
            const D3DCOLOR c = surface.at(x, y);
            green += ((c >> 8) & 0xFF) > 0xC0 && ((c >> 16) & 0xFF) < 0x60 && (c & 0xFF) < 0x60;
        }
    EXPECT_GT(green, 40) << "green text on the band";
    D3D_ReleaseAllFonts();
    d3d::unlink_font_environment();
    D3D_ShutdownGdiplus();
}

} // namespace
} // namespace orvane::test
