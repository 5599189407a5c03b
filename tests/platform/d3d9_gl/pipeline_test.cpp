// The fixed-function pipeline against values worked out by hand from Direct3D 9's rules.
#include "gl_device.h"

#include "platform/d3d9/shader_program.h"

#include <bit>
#include <cmath>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

class pipeline_test : public gl_device_test {
protected:
    // A program's vertex body that maps screen pixels to clip space, as the fixed pipeline does.
    static std::string screen_pixels_vertex_source()
    {
        return "void main() { gl_Position = to_gl_clip(vec4(in_position.x / " + std::to_string(width) +
               ".0 * 2.0 - 1.0, 1.0 - in_position.y / " + std::to_string(height) + ".0 * 2.0, 0.0, 1.0)); }\n";
    }
};

DWORD float_bits(float value) { return std::bit_cast<DWORD>(value); }

struct blend_case {
    const char* name;
    DWORD source, dest, op;
    D3DCOLOR background, drawn, expected;
};

class blend_test : public gl_device_test, public testing::WithParamInterface<blend_case> {};

TEST_P(blend_test, follows_the_blend_equation)
{
    const blend_case& c = GetParam();
    fill_quad(0, 0, 8, 8, c.background);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_SRCBLEND, c.source);
    device->SetRenderState(D3DRS_DESTBLEND, c.dest);
    device->SetRenderState(D3DRS_BLENDOP, c.op);
    fill_quad(0, 0, 8, 8, c.drawn);
    EXPECT_TRUE(near_colour(pixel(4, 4), c.expected));
}

// Background (R 200, G 100, B 0, A 255); drawn (R 0, G 0, B 255) at alpha 0x80 (0.502).
INSTANTIATE_TEST_SUITE_P(
    presets, blend_test,
    testing::Values(
        blend_case{"alpha", D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA, D3DBLENDOP_ADD, 0xFFC86400, 0x800000FF,
                   D3DCOLOR_ARGB(191, 100, 50, 128)},
        blend_case{"additive", D3DBLEND_SRCALPHA, D3DBLEND_ONE, D3DBLENDOP_ADD, 0xFFC86400, 0x800000FF,
                   D3DCOLOR_ARGB(255, 200, 100, 128)},
        blend_case{"subtractive", D3DBLEND_SRCALPHA, D3DBLEND_ONE, D3DBLENDOP_REVSUBTRACT, 0xFFC86400, 0x80FF4000,
                   D3DCOLOR_ARGB(191, 72, 68, 0)},
        blend_case{"multiply", D3DBLEND_ZERO, D3DBLEND_SRCCOLOR, D3DBLENDOP_ADD, 0xFFC86400, 0xFF808080,
                   D3DCOLOR_ARGB(255, 100, 50, 0)},
        blend_case{"invert", D3DBLEND_ZERO, D3DBLEND_INVSRCCOLOR, D3DBLENDOP_ADD, 0xFFC86400, 0xFFFF0000,
                   D3DCOLOR_ARGB(0, 0, 100, 0)}),
    [](const testing::TestParamInfo<blend_case>& info) { return std::string(info.param.name); });

TEST_F(pipeline_test, separate_alpha_blending_takes_its_own_factors)
{
    fill_quad(0, 0, 8, 8, 0x40808080);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    device->SetRenderState(D3DRS_SEPARATEALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_SRCBLENDALPHA, D3DBLEND_ONE);
    device->SetRenderState(D3DRS_DESTBLENDALPHA, D3DBLEND_ONE);
    fill_quad(0, 0, 8, 8, 0x80FFFFFF);
    // rgb: 255 * 0.502 + 128 * 0.498 = 192; alpha: 128 + 64.
    EXPECT_TRUE(near_colour(pixel(2, 2), D3DCOLOR_ARGB(192, 192, 192, 192)));
}

TEST_F(pipeline_test, alpha_test_compares_eight_bit_alpha_with_the_reference)
{
    device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
    device->SetRenderState(D3DRS_ALPHAREF, 0x80);
    fill_quad(0, 0, 4, 4, 0x80FF0000); // equal: fails GREATER
    fill_quad(4, 0, 8, 4, 0x81FF0000);
    EXPECT_EQ(pixel(1, 1), 0u);
    EXPECT_EQ(pixel(5, 1), 0x81FF0000u);
    device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_EQUAL);
    fill_quad(0, 0, 4, 4, 0x8000FF00);
    EXPECT_EQ(pixel(1, 1), 0x8000FF00u);
}

// Direct3D tests a pixel shader's output against the alpha test as it does the fixed pipeline's.
TEST_F(pipeline_test, the_alpha_test_holds_for_a_program_of_the_callers_own)
{
    platform::d3d9::shader_program_t program;
    program.vertex_source = screen_pixels_vertex_source();
    program.fragment_source = "void main() { out_colour = vec4(1.0, 0.0, 0.0, 0.25); }\n";
    ASSERT_EQ(device->SetShaderProgram(&program), S_OK);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATEREQUAL);
    device->SetRenderState(D3DRS_ALPHAREF, 96);
    fill_quad(0, 0, 8, 8, 0xFFFFFFFF);
    EXPECT_EQ(pixel(2, 2), 0u) << "an alpha of 64 fails the test";
    device->SetRenderState(D3DRS_ALPHAREF, 64);
    fill_quad(0, 0, 8, 8, 0xFFFFFFFF);
    EXPECT_EQ(pixel(2, 2), 0x40FF0000u) << "and passes one of 64";
    device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    device->SetRenderState(D3DRS_ALPHAREF, 255);
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0);
    fill_quad(0, 0, 8, 8, 0xFFFFFFFF);
    EXPECT_EQ(pixel(2, 2), 0x40FF0000u) << "no test, no cut";
    device->SetShaderProgram(nullptr);
}

TEST_F(pipeline_test, a_program_shows_its_latest_uniforms_as_the_alpha_test_goes_on_and_off)
{
    platform::d3d9::shader_program_t program;
    program.vertex_source = screen_pixels_vertex_source();
    program.fragment_source = "void main() { out_colour = tint; }\n";
    program.uniforms.push_back({"tint", platform::d3d9::uniform_kind_t::float4, {1.0f, 0.0f, 0.0f, 1.0f}});
    ASSERT_EQ(device->SetShaderProgram(&program), S_OK);
    device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
    device->SetRenderState(D3DRS_ALPHAREF, 0);
    // Each step: the tint set before its draw, the alpha test then, the pixel drawn.
    const struct {
        float red, green, blue;
        bool alpha_test;
        D3DCOLOR expected;
    } steps[] = {
        {1.0f, 0.0f, 0.0f, false, 0xFFFF0000}, {0.0f, 1.0f, 0.0f, true, 0xFF00FF00},
        {0.0f, 0.0f, 1.0f, true, 0xFF0000FF}, {0.0f, 0.0f, 1.0f, false, 0xFF0000FF},
        {1.0f, 1.0f, 0.0f, false, 0xFFFFFF00}, {1.0f, 1.0f, 0.0f, true, 0xFFFFFF00},
    };
    for (const auto& step : steps) {
        auto& tint = program.uniforms[0];
        if (tint.value != std::vector<float>{step.red, step.green, step.blue, 1.0f}) {
            tint.value = {step.red, step.green, step.blue, 1.0f};
            tint.changed = true;
        }
        device->SetRenderState(D3DRS_ALPHATESTENABLE, step.alpha_test);
        fill_quad(0, 0, 8, 8, 0xFFFFFFFF);
        EXPECT_EQ(pixel(2, 2), step.expected) << "alpha test " << step.alpha_test;
    }
    device->SetShaderProgram(nullptr);
}

TEST_F(pipeline_test, stage_operations_combine_texture_diffuse_and_factor)
{
    const D3DCOLOR texel = 0xC0804020; // A 192, R 128, G 64, B 32
    IDirect3DTexture9* texture = solid_texture(D3DFMT_A8R8G8B8, &texel, 4);
    device->SetRenderState(D3DRS_TEXTUREFACTOR, 0x40FFFFFF);
    struct stage_case {
        DWORD colour_op, colour_arg1, colour_arg2, alpha_op, alpha_arg1, alpha_arg2;
        D3DCOLOR diffuse, expected;
    };
    const stage_case cases[] = {
        // texture * diffuse, alpha from the texture
        {D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_SELECTARG1, D3DTA_TEXTURE, 0, 0xFF808080,
         D3DCOLOR_ARGB(192, 64, 32, 16)},
        {D3DTOP_MODULATE2X, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_SELECTARG2, 0, D3DTA_DIFFUSE, 0x80808080,
         D3DCOLOR_ARGB(128, 128, 64, 32)},
        {D3DTOP_ADD, D3DTA_TEXTURE, D3DTA_DIFFUSE, D3DTOP_MODULATE, D3DTA_TEXTURE, D3DTA_TFACTOR, 0xFF808080,
         D3DCOLOR_ARGB(48, 255, 192, 160)},
        {D3DTOP_SUBTRACT, D3DTA_TFACTOR, D3DTA_TEXTURE, D3DTOP_SELECTARG1, D3DTA_TFACTOR, 0, 0xFF000000,
         D3DCOLOR_ARGB(64, 127, 191, 223)},
        {D3DTOP_SELECTARG1, D3DTA_TEXTURE | D3DTA_COMPLEMENT, 0, D3DTOP_SELECTARG1,
         D3DTA_TEXTURE | D3DTA_COMPLEMENT, 0, 0xFFFFFFFF, D3DCOLOR_ARGB(63, 127, 191, 223)},
        {D3DTOP_SELECTARG1, D3DTA_TEXTURE | D3DTA_ALPHAREPLICATE, 0, D3DTOP_SELECTARG1, D3DTA_DIFFUSE, 0,
         0xFFFFFFFF, D3DCOLOR_ARGB(255, 192, 192, 192)},
        // lerp by the texture alpha (0.753) between diffuse red and factor white
        {D3DTOP_BLENDTEXTUREALPHA, D3DTA_DIFFUSE, D3DTA_TFACTOR, D3DTOP_SELECTARG1, D3DTA_DIFFUSE, 0, 0xFFFF0000,
         D3DCOLOR_ARGB(255, 255, 63, 63)},
    };
    for (const stage_case& c : cases) {
        device->SetTextureStageState(0, D3DTSS_COLOROP, c.colour_op);
        device->SetTextureStageState(0, D3DTSS_COLORARG1, c.colour_arg1);
        device->SetTextureStageState(0, D3DTSS_COLORARG2, c.colour_arg2);
        device->SetTextureStageState(0, D3DTSS_ALPHAOP, c.alpha_op);
        device->SetTextureStageState(0, D3DTSS_ALPHAARG1, c.alpha_arg1);
        device->SetTextureStageState(0, D3DTSS_ALPHAARG2, c.alpha_arg2);
        texture_quad(texture, c.diffuse);
        EXPECT_TRUE(near_colour(pixel(3, 3), c.expected)) << "colour op " << c.colour_op;
    }
    texture->Release();
}

TEST_F(pipeline_test, inverted_colour_stages_give_white_minus_texture_times_diffuse)
{
    const D3DCOLOR texel = 0xFF4080C0;
    IDirect3DTexture9* texture = solid_texture(D3DFMT_A8R8G8B8, &texel, 4);
    device->SetTextureStageState(0, D3DTSS_CONSTANT, 0xFFFFFFFF);
    device->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_CONSTANT);
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SUBTRACT);
    device->SetTextureStageState(0, D3DTSS_COLORARG2, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
    device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    device->SetTextureStageState(1, D3DTSS_COLORARG1, D3DTA_CURRENT);
    device->SetTextureStageState(1, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device->SetTextureStageState(1, D3DTSS_COLORARG2, D3DTA_DIFFUSE);
    device->SetTextureStageState(1, D3DTSS_ALPHAARG1, D3DTA_CURRENT);
    device->SetTextureStageState(1, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
    device->SetTextureStageState(1, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
    texture_quad(texture, 0x80FFFF80);
    // (255 - 64, 255 - 128, 255 - 192) * (1, 1, 0.502); alpha 1 * 0.502.
    EXPECT_TRUE(near_colour(pixel(5, 5), D3DCOLOR_ARGB(128, 191, 127, 32)));
    texture->Release();
}

TEST_F(pipeline_test, an_untextured_stage_keeps_the_diffuse_colour)
{
    fill_quad(0, 0, 8, 8, 0xFF123456);
    EXPECT_EQ(pixel(4, 4), 0xFF123456u);
}

TEST_F(pipeline_test, stencil_masks_later_drawing)
{
    device->SetRenderState(D3DRS_STENCILENABLE, TRUE);
    device->SetRenderState(D3DRS_STENCILFUNC, D3DCMP_ALWAYS);
    device->SetRenderState(D3DRS_STENCILREF, 1);
    device->SetRenderState(D3DRS_STENCILPASS, D3DSTENCILOP_REPLACE);
    device->SetRenderState(D3DRS_COLORWRITEENABLE, 0);
    fill_quad(0, 0, 4, 8, 0xFFFFFFFF);
    EXPECT_EQ(pixel(1, 1), 0u) << "colour writes were off";
    device->SetRenderState(D3DRS_COLORWRITEENABLE, 0xF);
    device->SetRenderState(D3DRS_STENCILFUNC, D3DCMP_EQUAL);
    device->SetRenderState(D3DRS_STENCILPASS, D3DSTENCILOP_KEEP);
    fill_quad(0, 0, 8, 8, 0xFF00FF00);
    EXPECT_EQ(pixel(1, 1), 0xFF00FF00u);
    EXPECT_EQ(pixel(6, 1), 0u);
}

// A 4-bit stencil holds only the low 4 bits of the reference: 0x11 stamps 1, and a clear to 0x10
// over a rectangle leaves 0 there.
TEST_F(pipeline_test, a_four_bit_stencil_keeps_the_low_bits_of_references_and_clears)
{
    IDirect3DSurface9* depth = nullptr;
    ASSERT_EQ(device->CreateDepthStencilSurface(width, height, D3DFMT_D24X4S4, D3DMULTISAMPLE_NONE, 0, FALSE, &depth,
                                                nullptr),
              S_OK);
    ASSERT_EQ(device->SetDepthStencilSurface(depth), S_OK);
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_STENCIL, 0, 1.0f, 0), S_OK);
    device->SetRenderState(D3DRS_STENCILENABLE, TRUE);
    device->SetRenderState(D3DRS_STENCILFUNC, D3DCMP_ALWAYS);
    device->SetRenderState(D3DRS_STENCILREF, 0x11);
    device->SetRenderState(D3DRS_STENCILPASS, D3DSTENCILOP_REPLACE);
    device->SetRenderState(D3DRS_COLORWRITEENABLE, 0);
    fill_quad(0, 0, 8, 8, 0xFFFFFFFF);
    const D3DRECT right{4, 0, 8, 8};
    ASSERT_EQ(device->Clear(1, &right, D3DCLEAR_STENCIL, 0, 1.0f, 0x10), S_OK);
    device->SetRenderState(D3DRS_COLORWRITEENABLE, 0xF);
    device->SetRenderState(D3DRS_STENCILFUNC, D3DCMP_EQUAL);
    device->SetRenderState(D3DRS_STENCILPASS, D3DSTENCILOP_KEEP);
    device->SetRenderState(D3DRS_STENCILREF, 1);
    fill_quad(0, 0, 8, 8, 0xFF00FF00);
    device->SetRenderState(D3DRS_STENCILREF, 0);
    fill_quad(0, 0, 8, 8, 0xFF0000FF);
    EXPECT_EQ(pixel(1, 1), 0xFF00FF00u) << "0x11 stamped as 1";
    EXPECT_EQ(pixel(6, 1), 0xFF0000FFu) << "0x10 cleared as 0";
    device->SetDepthStencilSurface(nullptr);
    depth->Release();
}

TEST_F(pipeline_test, flat_shading_colours_each_triangle_from_its_first_vertex)
{
    // Red, green, blue, white; each case draws two triangles over the square (0, 0)-(16, 16) and
    // names a pixel in each with the vertex whose colour flat shading gives it.
    const D3DCOLOR colours[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    struct pixel_source {
        int x, y, vertex;
    };
    struct shading_case {
        const char* name;
        D3DPRIMITIVETYPE type;
        float corners[6][2];
        int vertices;
        pixel_source first, second;
    };
    const shading_case cases[] = {
        {"list", D3DPT_TRIANGLELIST, {{0, 0}, {16, 0}, {0, 16}, {16, 0}, {16, 16}, {0, 16}}, 6, {3, 3, 0}, {12, 12, 3}},
        {"strip", D3DPT_TRIANGLESTRIP, {{0, 0}, {16, 0}, {0, 16}, {16, 16}}, 4, {3, 3, 0}, {12, 12, 1}},
        {"fan", D3DPT_TRIANGLEFAN, {{0, 0}, {16, 0}, {16, 16}, {0, 16}}, 4, {12, 3, 1}, {3, 12, 2}},
    };
    for (const shading_case& c : cases) {
        screen_vertex vertices[6]{};
        for (int i = 0; i < c.vertices; ++i)
            vertices[i] = {c.corners[i][0], c.corners[i][1], 0, 1, colours[i % 4]};
        for (DWORD mode : {D3DSHADE_FLAT, D3DSHADE_GOURAUD}) {
            device->Clear(0, nullptr, D3DCLEAR_TARGET, 0, 1.0f, 0);
            device->SetRenderState(D3DRS_SHADEMODE, mode);
            ASSERT_EQ(device->SetFVF(screen_fvf), S_OK);
            ASSERT_EQ(device->DrawPrimitiveUP(c.type, 2, vertices, sizeof(screen_vertex)), S_OK);
            for (const pixel_source& p : {c.first, c.second}) {
                const D3DCOLOR flat = colours[p.vertex % 4];
                if (mode == D3DSHADE_FLAT)
                    EXPECT_EQ(pixel(p.x, p.y), flat) << c.name;
                else
                    EXPECT_FALSE(near_colour(pixel(p.x, p.y), flat, 8)) << c.name << ": colours are interpolated";
            }
        }
    }
}

class transformed_test : public gl_device_test {
protected:
    struct lit_vertex {
        float x, y, z;
        float nx, ny, nz;
    };
    // A left-handed perspective from z 1 to 100 over the whole target.
    void SetUp() override
    {
        gl_device_test::SetUp();
        D3DMATRIX projection{};
        projection._11 = 1.0f;
        projection._22 = 1.0f;
        projection._33 = 100.0f / 99.0f;
        projection._34 = 1.0f;
        projection._43 = -100.0f / 99.0f;
        ASSERT_EQ(device->SetTransform(D3DTS_PROJECTION, &projection), S_OK);
        device->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    }
    // A square facing the viewer at depth z, normal towards the viewer.
    void lit_square(float z)
    {
        const lit_vertex quad[4] = {{-z, z, z, 0, 0, -1}, {z, z, z, 0, 0, -1}, {-z, -z, z, 0, 0, -1},
                                    {z, -z, z, 0, 0, -1}};
        ASSERT_EQ(device->SetFVF(D3DFVF_XYZ | D3DFVF_NORMAL), S_OK);
        ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, quad, sizeof(lit_vertex)), S_OK);
    }
};

TEST_F(transformed_test, directional_light_gives_material_times_light_times_cosine)
{
    D3DMATERIAL9 material{};
    material.Diffuse = {1.0f, 0.5f, 0.25f, 1.0f};
    material.Ambient = {1.0f, 1.0f, 1.0f, 1.0f};
    device->SetMaterial(&material);
    D3DLIGHT9 light{};
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Diffuse = {0.8f, 0.8f, 0.8f, 1.0f};
    // 60 degrees off the normal: cosine 0.5.
    light.Direction = {std::sin(1.0471976f), 0.0f, std::cos(1.0471976f)};
    device->SetLight(0, &light);
    device->LightEnable(0, TRUE);
    device->SetRenderState(D3DRS_AMBIENT, 0xFF202020);
    lit_square(10.0f);
    // 0.8 * 0.5 * (1, 0.5, 0.25) + ambient 32/255.
    const auto channel = [](float diffuse) { return static_cast<DWORD>(std::lround((diffuse * 0.4f + 32.0f / 255.0f) * 255.0f)); };
    EXPECT_TRUE(near_colour(pixel(16, 16), D3DCOLOR_ARGB(255, channel(1.0f), channel(0.5f), channel(0.25f))));
}

TEST_F(transformed_test, a_light_of_negative_colour_darkens_before_the_sum_is_clamped)
{
    D3DMATERIAL9 material{};
    material.Diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    material.Ambient = {1.0f, 1.0f, 1.0f, 1.0f};
    device->SetMaterial(&material);
    D3DLIGHT9 light{};
    light.Type = D3DLIGHT_DIRECTIONAL;
    light.Diffuse = {0.8f, 0.8f, 0.8f, 1.0f};
    light.Direction = {0.0f, 0.0f, 1.0f}; // straight onto the square
    device->SetLight(0, &light);
    device->LightEnable(0, TRUE);
    device->SetRenderState(D3DRS_AMBIENT, 0xFF404040);
    lit_square(10.0f);
    const D3DCOLOR bright = pixel(16, 16);

    // The dark overlay's light: diffuse and ambient both -0.3, so the square loses 0.6.
    D3DLIGHT9 dark{};
    dark.Type = D3DLIGHT_DIRECTIONAL;
    dark.Diffuse = {-0.3f, -0.3f, -0.3f, 0.0f};
    dark.Ambient = {-0.3f, -0.3f, -0.3f, 0.0f};
    dark.Direction = {0.0f, 0.0f, 1.0f};
    device->SetLight(1, &dark);
    device->LightEnable(1, TRUE);
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0, 1.0f, 0);
    lit_square(10.0f);
    // 64/255 + 0.8 clamps to white alone; with the dark light 64/255 - 0.3 + 0.8 - 0.3.
    EXPECT_EQ(bright, 0xFFFFFFFFu);
    const DWORD channel = static_cast<DWORD>(std::lround((64.0f / 255.0f + 0.2f) * 255.0f));
    EXPECT_TRUE(near_colour(pixel(16, 16), D3DCOLOR_ARGB(255, channel, channel, channel)));
}

TEST_F(transformed_test, point_light_attenuates_with_distance)
{
    D3DMATERIAL9 material{};
    material.Diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    device->SetMaterial(&material);
    D3DLIGHT9 light{};
    light.Type = D3DLIGHT_POINT;
    light.Diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    light.Position = {0.0f, 0.0f, 0.0f}; // at the eye, 10 units straight in front of the centre
    light.Range = 1000.0f;
    light.Attenuation0 = 0.0f;
    light.Attenuation1 = 0.25f;
    device->SetLight(2, &light);
    device->LightEnable(2, TRUE);
    lit_square(10.0f);
    // Lit per vertex, as Direct3D does: every corner is sqrt(300) away at cosine 10 / sqrt(300),
    // so each gets 10 / sqrt(300) / (0.25 * sqrt(300)) = 0.1333 and the square is even.
    EXPECT_TRUE(near_colour(pixel(16, 16), D3DCOLOR_ARGB(255, 34, 34, 34)));
    EXPECT_TRUE(near_colour(pixel(1, 30), D3DCOLOR_ARGB(255, 34, 34, 34)));
}

TEST_F(transformed_test, linear_vertex_fog_blends_towards_the_fog_colour)
{
    device->SetRenderState(D3DRS_LIGHTING, FALSE);
    device->SetRenderState(D3DRS_FOGENABLE, TRUE);
    device->SetRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_LINEAR);
    device->SetRenderState(D3DRS_FOGCOLOR, 0xFF0000FF);
    device->SetRenderState(D3DRS_FOGSTART, float_bits(0.0f));
    device->SetRenderState(D3DRS_FOGEND, float_bits(40.0f));
    lit_square(10.0f); // white without lighting; fog factor (40 - 10) / 40 = 0.75
    EXPECT_TRUE(near_colour(pixel(16, 16), D3DCOLOR_ARGB(255, 191, 191, 255)));
    device->SetRenderState(D3DRS_FOGVERTEXMODE, D3DFOG_NONE);
    device->SetRenderState(D3DRS_FOGTABLEMODE, D3DFOG_LINEAR);
    device->SetRenderState(D3DRS_FOGEND, float_bits(20.0f));
    lit_square(10.0f); // per pixel on depth: (20 - 10) / 20 = 0.5
    EXPECT_TRUE(near_colour(pixel(16, 16), D3DCOLOR_ARGB(255, 128, 128, 255)));
}

TEST_F(transformed_test, a_user_clip_plane_cuts_geometry_in_world_space)
{
    device->SetRenderState(D3DRS_LIGHTING, FALSE);
    const float keep_left[4] = {-1.0f, 0.0f, 0.0f, 0.0f}; // keeps x <= 0
    device->SetClipPlane(0, keep_left);
    device->SetRenderState(D3DRS_CLIPPLANEENABLE, D3DCLIPPLANE0);
    lit_square(10.0f);
    EXPECT_EQ(pixel(8, 16), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(24, 16), 0u);
    // Turned off, the plane cuts nothing, though it is still set.
    device->SetRenderState(D3DRS_CLIPPLANEENABLE, 0);
    lit_square(10.0f);
    EXPECT_EQ(pixel(24, 16), 0xFFFFFFFFu);
}

} // namespace
} // namespace orvane::test
