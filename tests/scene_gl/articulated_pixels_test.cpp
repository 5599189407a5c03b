// Characters drawn on the GL device through a 3D preprocessor: the scene hides them pixel by
// pixel, their translucent parts blend in draw order, and "mul" and "sub" parts darken what is
// behind them where their texels are opaque.
#include "scene/articulated/articulated.h"
#include "scene/articulated/project_cache.h"
#include "scene/articulated/render_preprocess.h"

#include "device/d3d/draw/screen_vertex.h"

#include "../device/d3d_gl/gl_app_fixture.h"
#include "../scene/articulated_files.h"

namespace orvane::test {
namespace {

using articulated::CArticulated;

// An atlas of four 16 × 16 cells: opaque red, red and blue at half alpha, and a cell whose left
// half is opaque dark grey (64) and whose right half is clear.
constexpr const char* atlas_image = R"(size 64 16
fill 0 0 16 16 #ff0000ff
fill 16 0 16 16 #ff000080
fill 32 0 16 16 #0000ff80
fill 48 0 8 16 #404040ff
)";

constexpr const char* cells = R"(cellmap atlas atlas.png filter nearest
cell red 0 0 16 16
cell red_glass 16 0 16 16
cell blue_glass 32 0 16 16
cell half_dark 48 0 16 16
pack p
part root - type null
)";

constexpr float x0 = 200, y0 = 100;

class ArticulatedPixels : public d3d_app_gl_test {
protected:
    void SetUp() override
    {
        create_device(640, 360);
        ASSERT_NE(device, nullptr);
        write_png_from_text(folder / "c" / "atlas.png", atlas_image);
    }
    void TearDown() override
    {
        character.reset();
        articulated::shared::PurgeCaches();
        d3d_app_gl_test::TearDown();
    }

    // The character of the parts and keys after the shared cell map.
    void load(const std::string& parts)
    {
        write_parts_files(folder / "c", std::string("project c\n") + cells + parts);
        character = CArticulated::Create((folder / "c" / "c.sspj").string().c_str());
        ASSERT_NE(character, nullptr);
        character->Advance(0);
        character->SetPosition(x0, y0, 0.5f);
    }

    void begin(D3DCOLOR background)
    {
        ASSERT_EQ(D3D_SetRenderTarget(nullptr), S_OK);
        ASSERT_EQ(device->BeginScene(), S_OK);
        // Unfiltered cells: texels land on whole pixels.
        device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
        device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
        ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL, background, 1.0f, 0),
                  S_OK);
    }
    void render()
    {
        articulated::CExternalTransformRenderPreprocess3D preprocess(nullptr, {0, 0, 640, 360}, 0);
        character->Render(preprocess, {});
    }
    void end() { ASSERT_EQ(device->EndScene(), S_OK); }

    // A wall of the scene over the columns left of `right`, at depth `z`.
    void wall(float right, float z, D3DCOLOR colour)
    {
        const TVertex corners[4] = {{-0.5f, -0.5f, z, 1, colour, 0, 0}, {right - 0.5f, -0.5f, z, 1, colour, 0, 0},
                                    {-0.5f, 359.5f, z, 1, colour, 0, 0}, {right - 0.5f, 359.5f, z, 1, colour, 0, 0}};
        device->SetTexture(0, nullptr);
        device->SetFVF(TVERTEX_FVF);
        device->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
        device->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
        ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, corners, sizeof(TVertex)), S_OK);
    }

    // Red, green and blue of a pixel, each within 3 of the expected.
    void expect_rgb(int x, int y, int red, int green, int blue)
    {
        const D3DCOLOR c = pixel(x, y);
        EXPECT_NEAR(int((c >> 16) & 0xFF), red, 3) << x << ',' << y;
        EXPECT_NEAR(int((c >> 8) & 0xFF), green, 3) << x << ',' << y;
        EXPECT_NEAR(int(c & 0xFF), blue, 3) << x << ',' << y;
    }

    std::shared_ptr<CArticulated> character;
};

TEST_F(ArticulatedPixels, AWallInFrontHidesTheCharacterPixelByPixel)
{
    load("part body root\nanime a frames 1\nkey root HIDE 0 0\nkey body CELL 0 red\nkey body HIDE 0 0\n");
    begin(0xFF00FF00);
    wall(x0, 0.3f, 0xFF808080);
    render();
    end();
    // The body covers columns 192-207; the wall, nearer, ends at column 199.
    for (int x = 190; x < 210; ++x) {
        if (x < 200)
            expect_rgb(x, int(y0), 128, 128, 128);
        else if (x < 208)
            expect_rgb(x, int(y0), 255, 0, 0);
        else
            expect_rgb(x, int(y0), 0, 255, 0);
    }
    // Behind the character the wall is farther: the character stands in front of it.
    begin(0xFF00FF00);
    wall(x0, 0.7f, 0xFF808080);
    render();
    end();
    expect_rgb(195, int(y0), 255, 0, 0);
}

TEST_F(ArticulatedPixels, OverlappingTranslucentPartsBlendInDrawOrder)
{
    load("part a root\npart b root\nanime a frames 1\nkey root HIDE 0 0\n"
         "key a CELL 0 red_glass\nkey a HIDE 0 0\nkey a POSX 0 -4\nkey a PRIO 0 1\n"
         "key b CELL 0 blue_glass\nkey b HIDE 0 0\nkey b POSX 0 4\nkey b PRIO 0 2\n");
    begin(0xFF00FF00);
    render();
    end();
    // a covers 188-203 and b 196-211: half red over green, then half blue over that.
    expect_rgb(190, int(y0), 128, 128, 0);
    expect_rgb(200, int(y0), 64, 64, 128);
    expect_rgb(209, int(y0), 0, 128, 128);
}

TEST_F(ArticulatedPixels, MulAndSubPartsDarkenOnlyWhereTheirTexelsAreOpaque)
{
    load("part m root blend mul\npart s root blend sub\nanime a frames 1\nkey root HIDE 0 0\n"
         "key m CELL 0 half_dark\nkey m HIDE 0 0\nkey m POSX 0 -40\n"
         "key s CELL 0 half_dark\nkey s HIDE 0 0\nkey s POSX 0 40\n");
    begin(0xFF808080);
    render();
    end();
    // Each part covers 16 columns about x0 ± 40; the left 8 are opaque grey 64.
    expect_rgb(int(x0) - 46, int(y0), 32, 32, 32);  // 128 × 64 / 255
    expect_rgb(int(x0) - 36, int(y0), 128, 128, 128); // clear texels multiply by white
    expect_rgb(int(x0) + 34, int(y0), 64, 64, 64);  // 128 - 64
    expect_rgb(int(x0) + 44, int(y0), 128, 128, 128);
    expect_rgb(int(x0), int(y0), 128, 128, 128);
}

} // namespace
} // namespace orvane::test
