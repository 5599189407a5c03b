#include "device/d3d/passes/debug_panel.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/graphic_scopes.h"
#include "device/d3d/font/d3dfont.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace orvane::d3d {
namespace {

constexpr DWORD band_fvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE;
constexpr D3DCOLOR text_colour = 0xFF00FF00;

class debug_font_t final : public tracemode::font_t {
public:
    explicit debug_font_t(D3DFont* font) : font_(font)
    {
        font_->color = text_colour;
        font_->pending_color = 0;
    }
    ~debug_font_t() override { font_->Release(); }

    void draw_line(float x, float y, const char* text) override
    {
        const POINT origin{0, 0};
        font_->Draw(x, y, &origin, 1, text, text + std::strlen(text), 1.0f, 1.0f, 0, font_->color,
                    &font_->pending_color, &font_->current_color, nullptr);
    }

private:
    D3DFont* font_;
};

} // namespace

std::shared_ptr<tracemode::font_t> make_debug_font()
{
    font_descriptor_t desc;
    desc.logfont.lfHeight = tracemode::line_pitch;
    desc.logfont.lfWeight = FW_NORMAL;
    desc.logfont.lfCharSet = SHIFTJIS_CHARSET;
    const std::string face = platform::text::utf8_to_cp932("ＭＳ ゴシック");
    std::memcpy(desc.logfont.lfFaceName, face.data(), std::min(face.size(), sizeof desc.logfont.lfFaceName - 1));
    D3DFont* font = nullptr;
    if (FAILED(D3D_CreateFont(&font, desc, 0))) {
        if (font)
            font->Release();
        return nullptr;
    }
    return std::make_shared<debug_font_t>(font);
}

void draw_debug_band(const tracemode::band_vertex_t (&band)[4])
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    graphic::texture_guard_t texture(0, static_cast<IDirect3DBaseTexture9*>(nullptr));
    graphic::fvf_keeper_t fvf;
    device->SetFVF(band_fvf);
    device->DrawPrimitiveUP(D3DPT_TRIANGLEFAN, 2, band, sizeof band[0]);
}

} // namespace orvane::d3d
