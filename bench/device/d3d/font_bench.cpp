// 2,000 glyphs of cached text a frame (mixed ASCII and Japanese, every glyph already in the
// font's atlas or cache) against 2,000 untextured quads of the same size through the device
// layer: the cost of text over the plain quads it is made of.
#include "device/d3d/d3dfont.h"
#include "device/d3d/font_environment.h"
#include "device/d3d/gdiplus_startup.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "platform/d3d9/present_parameters.h"
#include "platform/text/cp932.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr UINT frame_width = 1280;
constexpr UINT frame_height = 720;
constexpr int lines = 40;
constexpr int glyphs_per_line = 50;
constexpr int glyph_height = 16;

// A device on the GL backend, with the fonts pointed at it; empty when there is no GL.
class gl_frame {
public:
    gl_frame()
    {
        orvane::platform::d3d9::set_backend(orvane::platform::d3d9::backend_t::gl);
        direct3d_ = Direct3DCreate9(D3D_SDK_VERSION);
        D3DPRESENT_PARAMETERS params = orvane::platform::d3d9::make_present_parameters(
            {.width = frame_width, .height = frame_height, .depth_stencil = false, .interval = D3DPRESENT_INTERVAL_IMMEDIATE});
        if (direct3d_->CreateDevice(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, nullptr, 0, &params, &device_) != S_OK)
            device_ = nullptr;
        orvane::d3d::font_environment().device = device_;
        D3D_StartupGdiplus();
    }
    ~gl_frame()
    {
        D3D_ReleaseAllFonts();
        D3D_ShutdownGdiplus();
        orvane::d3d::font_environment() = {};
        if (device_)
            device_->Release();
        direct3d_->Release();
    }
    IDirect3DDevice9* device() const { return device_; }

    template <typename Draw>
    void frame(Draw&& draw)
    {
        device_->BeginScene();
        draw();
        device_->EndScene();
        glFinish();
    }

private:
    IDirect3D9* direct3d_ = nullptr;
    IDirect3DDevice9* device_ = nullptr;
};

// One line of 50 characters: ASCII words and kana/kanji, in code page 932.
std::string text_line()
{
    const std::string utf8 = "Lorvik 地下迷宮 turn 12 ゆっくり進む party HP 300/300 あいうえお";
    std::string line;
    const std::string cp932 = orvane::platform::text::utf8_to_cp932(utf8);
    int glyphs = 0;
    for (std::size_t i = 0; i < cp932.size() && glyphs < glyphs_per_line; ++glyphs) {
        const std::size_t width = orvane::platform::text::is_lead_byte(static_cast<unsigned char>(cp932[i])) ? 2 : 1;
        line.append(cp932, i, width);
        i += width;
    }
    while (glyphs++ < glyphs_per_line)
        line += 'x';
    return line;
}

void cached_text(benchmark::State& state)
{
    gl_frame frame;
    if (!frame.device()) {
        state.SkipWithError("no GL device");
        return;
    }
    LOGFONTA logfont{};
    logfont.lfHeight = -glyph_height;
    logfont.lfWeight = FW_NORMAL;
    logfont.lfCharSet = SHIFTJIS_CHARSET;
    logfont.lfQuality = ANTIALIASED_QUALITY;
    const std::string face = orvane::platform::text::utf8_to_cp932("ＭＳ ゴシック");
    std::strncpy(logfont.lfFaceName, face.c_str(), sizeof logfont.lfFaceName - 1);
    D3DFont* font = nullptr;
    if (D3D_CreateFont(&font, orvane::d3d::font_descriptor_t{logfont, 0.0f, 0}, 0) != S_OK) {
        state.SkipWithError("no font");
        return;
    }
    const std::string line = text_line();
    const POINT origin{0, 0};
    auto draw = [&] {
        for (int l = 0; l < lines; ++l) {
            D3DCOLOR pending = 0, current = 0;
            font->Draw(8.0f, static_cast<float>(l * glyph_height + 4), &origin, 1, line.data(),
                       line.data() + line.size(), 1.0f, 1.0f, 0, 0xFFFFFFFF, &pending, &current, nullptr);
        }
    };
    frame.frame(draw); // rasterises every glyph once
    for (auto _ : state)
        frame.frame(draw);
    state.SetItemsProcessed(state.iterations() * lines * glyphs_per_line);
    font->Release();
}

void untextured_quads(benchmark::State& state)
{
    gl_frame frame;
    if (!frame.device()) {
        state.SkipWithError("no GL device");
        return;
    }
    struct vertex {
        float x, y, z, rhw;
        D3DCOLOR colour;
    };
    // Two triangles per quad, one draw per line, as the text draws its glyph runs.
    std::vector<vertex> line_vertices;
    IDirect3DDevice9* device = frame.device();
    auto draw = [&] {
        device->SetTexture(0, nullptr);
        device->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE);
        for (int l = 0; l < lines; ++l) {
            line_vertices.clear();
            const float top = static_cast<float>(l * glyph_height + 4);
            for (int g = 0; g < glyphs_per_line; ++g) {
                const float left = 8.0f + g * (glyph_height / 2 + 1);
                const float right = left + glyph_height / 2;
                const float bottom = top + glyph_height;
                for (const auto& [x, y] : {std::pair{left, top}, {right, top}, {left, bottom},
                                           {left, bottom}, {right, top}, {right, bottom}})
                    line_vertices.push_back({x, y, 0.0f, 1.0f, 0xFFFFFFFF});
            }
            device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, glyphs_per_line * 2, line_vertices.data(), sizeof(vertex));
        }
    };
    frame.frame(draw);
    for (auto _ : state)
        frame.frame(draw);
    state.SetItemsProcessed(state.iterations() * lines * glyphs_per_line);
}

} // namespace

BENCHMARK(cached_text)->Unit(benchmark::kMicrosecond);
BENCHMARK(untextured_quads)->Unit(benchmark::kMicrosecond);
