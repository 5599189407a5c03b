// Cached text a frame (mixed ASCII and Japanese, every glyph already in the font's atlas or
// cache; 2,000 and 20,000 glyphs) against the same quads (each glyph's size and place, the same
// vertex format) through the device layer, one texture and one indexed draw per line: the cost
// of text over the plain quads it is made of. Both report the GL calls of a frame, which a
// software renderer's wall time hides.
#include "device/d3d/font/d3dfont.h"
#include "device/d3d/font/font_environment.h"
#include "device/d3d/font/gdiplus_startup.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "platform/d3d9/present_parameters.h"
#include "platform/text/cp932.h"

#include "common/gl_call_counter.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr UINT frame_width = 1280;
constexpr UINT frame_height = 720;
constexpr int lines_on_screen = 40;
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

    // Runs the frames the benchmark asks for, after one that warms every cache, and reports the
    // GL calls of one frame.
    template <typename Draw>
    void run(benchmark::State& state, int lines, Draw&& draw)
    {
        frame(draw);
        const auto calls = gl_call_counter::count([&] { frame(draw); });
        for (auto _ : state)
            frame(draw);
        state.SetItemsProcessed(state.iterations() * lines * glyphs_per_line);
        state.counters["gl_calls"] = static_cast<double>(calls);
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

float line_top(int line) { return static_cast<float>(line % lines_on_screen * glyph_height + 4); }

// The sample's gothic face at the glyph height; null when it cannot be made.
D3DFont* make_font()
{
    LOGFONTA logfont{};
    logfont.lfHeight = -glyph_height;
    logfont.lfWeight = FW_NORMAL;
    logfont.lfCharSet = SHIFTJIS_CHARSET;
    logfont.lfQuality = ANTIALIASED_QUALITY;
    const std::string face = orvane::platform::text::utf8_to_cp932("ＭＳ ゴシック");
    std::strncpy(logfont.lfFaceName, face.c_str(), sizeof logfont.lfFaceName - 1);
    D3DFont* font = nullptr;
    if (D3D_CreateFont(&font, orvane::d3d::font_descriptor_t{logfont, 0.0f, 0}, 0) != S_OK)
        return nullptr;
    return font;
}

// The font on a GL device; null, with the benchmark skipped, when either cannot be made.
D3DFont* font_or_skip(benchmark::State& state, const gl_frame& frame)
{
    if (!frame.device()) {
        state.SkipWithError("no GL device");
        return nullptr;
    }
    D3DFont* font = make_font();
    if (!font)
        state.SkipWithError("no font");
    return font;
}

void cached_text(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0)) / glyphs_per_line;
    gl_frame frame;
    D3DFont* font = font_or_skip(state, frame);
    if (!font)
        return;
    const std::string line = text_line();
    const POINT origin{0, 0};
    auto draw = [&] {
        for (int l = 0; l < lines; ++l) {
            D3DCOLOR pending = 0, current = 0;
            font->Draw(8.0f, line_top(l), &origin, 1, line.data(),
                       line.data() + line.size(), 1.0f, 1.0f, 0, 0xFFFFFFFF, &pending, &current, nullptr);
        }
    };
    frame.run(state, lines, draw); // the first frame rasterises every glyph once
    font->Release();
}

// Where each glyph of a line goes and its size, as the font lays it out: a half cell's advance
// with the atlas rectangle's size for ASCII, a cell for the rest.
std::vector<RECT> line_glyph_boxes(const D3DFont& font, const std::string& line)
{
    const auto& object = *font.shared;
    std::vector<RECT> boxes;
    float pen = 8.0f;
    for (std::size_t i = 0; i < line.size();) {
        const auto byte = static_cast<unsigned char>(line[i]);
        const bool two_byte = orvane::platform::text::is_lead_byte(byte);
        const RECT size = two_byte ? RECT{0, 0, object.cell_width, object.cell_height}
                                   : object.ascii[byte - orvane::d3d::ascii_first];
        const auto left = static_cast<LONG>(pen);
        boxes.push_back({left, 0, left + size.right - size.left, size.bottom - size.top});
        pen += two_byte ? static_cast<float>(object.cell_width) : object.cell_width * 0.5f;
        i += two_byte ? 2 : 1;
    }
    return boxes;
}

void quads_per_line(benchmark::State& state)
{
    const int lines = static_cast<int>(state.range(0)) / glyphs_per_line;
    gl_frame frame;
    D3DFont* font = font_or_skip(state, frame);
    if (!font)
        return;
    IDirect3DDevice9* device = frame.device();
    IDirect3DTexture9* texture = nullptr;
    device->CreateTexture(256, 256, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr);
    struct vertex {
        float x, y, z, rhw;
        D3DCOLOR colour;
        float u, v;
    };
    const std::vector<RECT> boxes = line_glyph_boxes(*font, text_line());
    std::vector<vertex> line_vertices;
    std::vector<std::uint16_t> indices;
    for (int g = 0; g < glyphs_per_line; ++g)
        for (int corner : {0, 1, 3, 3, 2, 0})
            indices.push_back(static_cast<std::uint16_t>(g * 4 + corner));
    auto draw = [&] {
        device->SetTexture(0, texture);
        device->SetFVF(D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1);
        for (int l = 0; l < lines; ++l) {
            line_vertices.clear();
            const float top = line_top(l) - 0.5f;
            for (const RECT& box : boxes) {
                const float left = static_cast<float>(box.left) - 0.5f, right = static_cast<float>(box.right) - 0.5f;
                const float bottom = top + static_cast<float>(box.bottom);
                for (const auto& [x, y] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}})
                    line_vertices.push_back({x, y, 0.0f, 1.0f, 0xFFFFFFFF, x / 256, y / 256});
            }
            device->DrawIndexedPrimitiveUP(D3DPT_TRIANGLELIST, 0, glyphs_per_line * 4, glyphs_per_line * 2,
                                           indices.data(), D3DFMT_INDEX16, line_vertices.data(), sizeof(vertex));
        }
    };
    frame.run(state, lines, draw);
    texture->Release();
    font->Release();
}

// Looking up 2,000 cached glyphs (the markup walk and the cache lookup a measured or drawn
// glyph takes) against copying the bytes of their quads.
constexpr int looked_up_glyphs = 2000;

void cached_glyph_lookup(benchmark::State& state)
{
    gl_frame frame;
    D3DFont* font = font_or_skip(state, frame);
    if (!font)
        return;
    std::string text;
    for (int l = 0; l < looked_up_glyphs / glyphs_per_line; ++l)
        text += text_line() + "\n";
    orvane::d3d::text_size_t size;
    font->MeasureText(&size, text.data(), text.data() + text.size(), 0, nullptr); // rasterises every glyph once
    for (auto _ : state) {
        font->MeasureText(&size, text.data(), text.data() + text.size(), 0, nullptr);
        benchmark::DoNotOptimize(size);
    }
    state.SetItemsProcessed(state.iterations() * looked_up_glyphs);
    font->Release();
}

void glyph_quad_memcpy(benchmark::State& state)
{
    constexpr std::size_t quad_bytes = 4 * 28; // four vertices of position, rhw, colour, uv
    std::vector<std::byte> from(looked_up_glyphs * quad_bytes, std::byte{1}), to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * looked_up_glyphs);
}

} // namespace

BENCHMARK(cached_text)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(quads_per_line)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(cached_glyph_lookup)->Unit(benchmark::kMicrosecond);
BENCHMARK(glyph_quad_memcpy)->Unit(benchmark::kMicrosecond);
