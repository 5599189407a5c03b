#pragma once
#include "device/d3d/font/d3dfont.h"
#include "device/d3d/font/font_environment.h"
#include "device/d3d/font/gdiplus_startup.h"
#include "platform/d3d9/null_device.h"
#include "platform/text/cp932.h"

#include "font_description.h"

#include <vector>

namespace orvane::test {

// One recorded glyph vertex (FVF XYZRHW | DIFFUSE | TEX1).
struct recorded_vertex_t {
    float x, y, z, rhw;
    D3DCOLOR colour;
    float u, v;
};

// Fonts on a null device of 640 × 480, with the rasteriser running.
class font_test : public null_device_test {
protected:
    void SetUp() override
    {
        null_device_test::SetUp();
        D3DPRESENT_PARAMETERS params = device->present_parameters();
        params.BackBufferWidth = 640;
        params.BackBufferHeight = 480;
        ASSERT_EQ(device->Reset(&params), S_OK);
        ASSERT_TRUE(D3D_StartupGdiplus());
        d3d::font_environment().device = device;
    }

    void TearDown() override
    {
        D3D_ReleaseAllFonts();
        D3D_ShutdownGdiplus();
        d3d::font_environment() = {};
        null_device_test::TearDown();
    }

    D3DFont* create_font(const char* face_utf8, int height, std::uint32_t flags = 0, UINT cache_size = 0,
                         std::uint8_t charset = SHIFTJIS_CHARSET);
    // Draws narrow text (given in UTF-8) at (x, y) in the base colour with the font's own scale.
    HRESULT draw(D3DFont* font, const std::string& utf8, float x, float y, std::uint32_t flags = 0,
                 D3DCOLOR base = 0xFFFFFFFF);
    d3d::text_size_t measure(D3DFont* font, const std::string& utf8, std::uint32_t flags = 0);
    // The draws made so far, the glyphs still queued drawn first (as the device's next call would).
    const std::vector<platform::d3d9::draw_record_t>& drawn() const;
    // Forgets the draws made so far, the queued glyphs among them.
    void forget_drawn();
    // Quads in the order drawn, whichever draw holds them: runs of glyphs of one texture and
    // state go in one draw.
    std::size_t quad_count() const;
    // The four vertices of a quad; none past the last.
    std::vector<recorded_vertex_t> vertices(std::size_t quad) const;
    // The draw that holds a quad.
    const platform::d3d9::draw_record_t& draw_of(std::size_t quad) const;
};

} // namespace orvane::test
