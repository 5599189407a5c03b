// A message page laid out and fully revealed into the window's text texture (three lines of 28
// full-width characters, the glyphs drawn as mask and colour), against drawing the same glyphs
// with the same font once each straight into a render target: the cost of the page machinery
// over the glyph drawing it is made of. One iteration is one page.
#include "adv/text/glyph_timeline.h"
#include "adv/message/message_window.h"
#include "adv/scenario/scenario_state.h"
#include "adv/text/text_layout.h"
#include "common/font_gl_device.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/settings/settings.h"
#include "platform/text/cp932.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <string>
#include <vector>

namespace {

constexpr int page_lines = 3;
constexpr int line_columns = 28;

// The GL device through the application object, as the game has it.
class page_device {
public:
    page_device()
    {
        if (!device_.ready())
            return;
        orvane::settings.text_speed = 8;
        orvane::adv::message_slot_t& slot = orvane::adv::current_slot();
        slot.namePoint = {640, 550};
        slot.textOrigin = {250, 590};
    }
    ~page_device()
    {
        orvane::adv::ClearMessageWindows();
        orvane::adv::ClearGlyphEvents();
    }
    bool ready() const { return device_.ready(); }

private:
    orvane::bench::font_gl_device_t device_;
};

// Three lines of 28 different full-width characters, in code page 932.
std::string page_text()
{
    const std::string utf8 = "あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよ";
    const std::string all = orvane::platform::text::utf8_to_cp932(utf8);
    std::string text;
    for (int line = 0; line < page_lines; ++line) {
        text += all.substr(std::size_t(line) * 4, line_columns * 2);
        if (line + 1 < page_lines)
            text += '\n';
    }
    return text;
}

void laid_out_page(benchmark::State& state)
{
    page_device device;
    if (!device.ready()) {
        state.SkipWithError("no GL device");
        return;
    }
    const std::string text = page_text();
    auto page = [&] {
        orvane::adv::current_slot().lineCount = -1;
        orvane::adv::LayOutText(text);
        orvane::adv::DrawDueGlyphs(1e9);
        glFinish();
    };
    page(); // rasterises every glyph once
    for (auto _ : state)
        page();
    state.SetItemsProcessed(state.iterations() * page_lines * line_columns);
}

void direct_glyphs(benchmark::State& state)
{
    page_device device;
    if (!device.ready()) {
        state.SkipWithError("no GL device");
        return;
    }
    // The same glyphs at the same places, from a page laid out once.
    const std::string text = page_text();
    orvane::adv::current_slot().lineCount = -1;
    orvane::adv::LayOutText(text);
    const std::vector<orvane::adv::glyph_event_t> glyphs = orvane::adv::glyph_timeline().events;
    D3DTexture* target = nullptr;
    if (FAILED(D3D_CreateTexture(&target, 1280, 512, D3DUSAGE_RENDERTARGET, D3DFMT_R5G6B5, D3DPOOL_DEFAULT))) {
        state.SkipWithError("no render target");
        return;
    }
    D3DFont* font = orvane::adv::current_slot().font;
    auto page = [&] {
        D3D_SetRenderTarget(target);
        target->ColorFill(nullptr, 0xFF000000);
        for (const orvane::adv::glyph_event_t& glyph : glyphs)
            font->Draw(float(glyph.x), float(glyph.y), nullptr, 0, glyph.text.data(),
                       glyph.text.data() + glyph.text.size(), 1.0f, 1.0f, 0, glyph.color, nullptr, nullptr, nullptr);
        glFinish();
    };
    page();
    for (auto _ : state)
        page();
    state.SetItemsProcessed(state.iterations() * page_lines * line_columns);
    D3D_SetRenderTarget(nullptr);
    target->Release();
}

} // namespace

BENCHMARK(laid_out_page)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(direct_glyphs)->Iterations(1000)->Unit(benchmark::kMicrosecond);
