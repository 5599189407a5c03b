#include "adv/text/text_layers.h"

#include "adv/message/message_hooks.h"
#include "adv/message/message_window.h"
#include "adv/message/window_states.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/d3d_plane.h"
#include "device/d3d/font/d3dfont.h"
#include "device/d3d/resources/d3d_texture.h"
#include "platform/text/cp932.h"

#include <algorithm>
#include <bit>

namespace orvane::adv {

namespace {

constexpr DWORD caps_pow2_textures = 0x2;
constexpr DWORD caps_square_textures = 0x20;
constexpr D3DCOLOR glyph_mask_grey = 0xFFC0C0C0;
constexpr D3DCOLOR cleared_text = 0xFF000000;

// Width and height as the device can make them.
void fit_device_caps(UINT& width, UINT& height)
{
    const D3DApp* app = D3D_GetApp();
    const DWORD caps = app ? app->caps.TextureCaps : 0;
    if (caps & caps_pow2_textures) {
        width = std::bit_ceil(width);
        height = std::bit_ceil(height);
    }
    if (caps & caps_square_textures)
        width = height = std::max(width, height);
}

D3DTexture* create_text_texture(UINT width, UINT height)
{
    D3DTexture* texture = nullptr;
    if (SUCCEEDED(D3D_CreateTexture(&texture, width, height, D3DUSAGE_RENDERTARGET, D3DFMT_R5G6B5,
                                    D3DPOOL_DEFAULT)))
        return texture;
    if (texture)
        texture->Release();
    texture = nullptr;
    const D3DApp* app = D3D_GetApp();
    const D3DFORMAT back_buffer = app ? app->present_params.BackBufferFormat : D3DFMT_X8R8G8B8;
    if (SUCCEEDED(D3D_CreateTexture(&texture, width, height, D3DUSAGE_RENDERTARGET, back_buffer, D3DPOOL_DEFAULT)))
        return texture;
    if (texture)
        texture->Release();
    return nullptr;
}

D3DPlane* make_text_plane(D3DTexture* texture, const RECT& area, float x, float y, D3DBLEND source,
                          D3DBLEND destination, int window, window_plane_kind kind, const std::string& name)
{
    D3DPlane* plane = nullptr;
    if (FAILED(D3D_CreatePlaneFromTexture(texture, &plane, &area))) {
        if (plane)
            plane->Release();
        return nullptr;
    }
    plane->SetName(name.c_str());
    plane->position[0] = x;
    plane->position[1] = y;
    plane->src_blend = source;
    plane->dest_blend = destination;
    plane->update_callback = WindowPlaneUpdate;
    plane->update_user = window_plane_user(window, kind);
    plane->flags |= D3DPlane::positions_changed;
    return plane;
}

void set_glyph_states(IDirect3DDevice9* device)
{
    device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
    device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    device->SetRenderState(D3DRS_ZWRITEENABLE, FALSE);
    device->SetRenderState(D3DRS_ZENABLE, FALSE);
}

} // namespace

int text_layer_top(const message_slot_t& slot)
{
    return std::min(slot.textOrigin.y, slot.namePoint.y);
}

int text_half_height(const message_slot_t& slot)
{
    return std::max(1, core::view_rect().bottom - text_layer_top(slot));
}

bool PrepareTextLayers(int window)
{
    message_slot_t& slot = message_slots()[window];
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return false;
    if (!slot.textTexture) {
        const core::view_rect_t& screen = core::view_rect();
        const int top = text_layer_top(slot);
        const UINT width = UINT(std::max(1, screen.right - screen.left));
        const UINT half = UINT(text_half_height(slot));
        UINT texture_width = width, texture_height = 2 * half;
        fit_device_caps(texture_width, texture_height);
        slot.textTexture = create_text_texture(texture_width, texture_height);
        if (!slot.textTexture)
            return false;
        slot.textTexture->name = window_layer_name(window);
        slot.textTexture->ColorFill(nullptr, cleared_text);
        const std::string layer = window_layer_name(window);
        const RECT upper{0, 0, LONG(width), LONG(half)};
        const RECT lower{0, LONG(half), LONG(width), LONG(2 * half)};
        const float left = float(screen.left), y = float(top);
        slot.shadowPlane = make_text_plane(slot.textTexture, upper, left + 2, y + 2, D3DBLEND_ZERO,
                                           D3DBLEND_INVSRCCOLOR, window, plane_text_shadow, layer + " SHADOW");
        slot.maskPlane = make_text_plane(slot.textTexture, upper, left, y, D3DBLEND_ZERO, D3DBLEND_INVSRCCOLOR,
                                         window, plane_text_mask, layer + " MASK");
        slot.wordPlane = make_text_plane(slot.textTexture, lower, left, y, D3DBLEND_ONE, D3DBLEND_ONE, window,
                                         plane_text_word, layer + " WORD");
        if (!slot.shadowPlane || !slot.maskPlane || !slot.wordPlane) {
            ReleaseTextLayers(slot);
            return false;
        }
    }
    if (FAILED(D3D_SetRenderTarget(slot.textTexture)))
        return false;
    set_glyph_states(device);
    return true;
}

void ReleaseTextLayers(message_slot_t& slot)
{
    ReleasePlane(slot.shadowPlane);
    ReleasePlane(slot.maskPlane);
    ReleasePlane(slot.wordPlane);
    if (slot.textTexture)
        slot.textTexture->Release();
    slot.textTexture = nullptr;
}

std::string literal_markup(const std::string& text)
{
    std::string literal;
    literal.reserve(text.size() + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte == '[' || byte == '{' || byte == '\\' || byte == '<')
            literal += '\\';
        literal += text[i];
        if (platform::text::is_lead_byte(byte) && i + 1 < text.size())
            literal += text[++i];
    }
    return literal;
}

void DrawGlyph(int window, int x, int y, D3DFont* font, D3DCOLOR color, const std::string& text)
{
    run_hook(message_hooks().ensure_frame, window);
    const message_slot_t& slot = message_slots()[window];
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!slot.textTexture || !font || !device || FAILED(D3D_SetRenderTarget(slot.textTexture)))
        return;
    set_glyph_states(device);
    DWORD alpha_reference = 0;
    device->GetRenderState(D3DRS_ALPHAREF, &alpha_reference);
    device->SetRenderState(D3DRS_ALPHAREF, 1);
    const std::string literal = literal_markup(text);
    const char* begin = literal.data();
    const char* end = begin + literal.size();
    const float fx = float(x), fy = float(y);
    font->Draw(fx, fy, nullptr, 0, begin, end, font->scale_x, font->scale_y, 0, glyph_mask_grey, nullptr, nullptr,
               nullptr);
    font->Draw(fx, fy + float(text_half_height(slot)), nullptr, 0, begin, end, font->scale_x, font->scale_y, 0,
               color, nullptr, nullptr, nullptr);
    device->SetRenderState(D3DRS_ALPHAREF, alpha_reference);
}

void ClearTextTexture(int window)
{
    if (D3DTexture* texture = message_slots()[window].textTexture)
        texture->ColorFill(nullptr, cleared_text);
}

} // namespace orvane::adv
