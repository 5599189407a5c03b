// Layers holding a copy of the screen or of another layer: captures, the fade, and the
// periodic capture the scenario draw refreshes.
#include "adv/layers/scenario_layers.h"

#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"

#include <cmath>

namespace orvane::adv {

namespace {

// A surface reference released when it goes.
struct surface_ref_t {
    IDirect3DSurface9* surface = nullptr;
    ~surface_ref_t()
    {
        if (surface)
            surface->Release();
    }
};

// The back buffer, or the texture of the named plane layer, and the size to copy from it.
HRESULT capture_source(const char* source, surface_ref_t& out, UINT& width, UINT& height)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!source) {
        const HRESULT result = device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &out.surface);
        if (SUCCEEDED(result)) {
            width = out.surface->desc().Width;
            height = out.surface->desc().Height;
        }
        return result;
    }
    const CLayer* layer = FindLayerPlane(source);
    if (!layer)
        return S_FALSE;
    IDirect3DTexture9* texture = layer->texture ? layer->texture->plain_texture() : nullptr;
    if (!texture)
        return E_FAIL;
    width = layer->texture->width;
    height = layer->texture->height;
    return texture->GetSurfaceLevel(0, &out.surface);
}

} // namespace

capture_state_t& capture_state()
{
    static capture_state_t state;
    return state;
}

HRESULT CaptureLayer(const char* name, const char* source, double scale, std::int32_t priority)
{
    if (!D3D_GetDevice())
        return E_FAIL;
    const char* layer_name = LayerNameOrBG(name);
    surface_ref_t from;
    UINT width = 0, height = 0;
    HRESULT result = capture_source(source, from, width, height);
    if (result != S_OK)
        return result; // S_FALSE: no layer of that name to copy
    layer_ref_t layer(new CLayer());
    const auto w = UINT(width * scale), h = UINT(height * scale);
    result = w && h ? layer->CreateTexture(w, h, D3DFMT_X8R8G8B8) : E_INVALIDARG;
    surface_ref_t to;
    if (SUCCEEDED(result))
        result = layer->texture->plain_texture()->GetSurfaceLevel(0, &to.surface);
    if (SUCCEEDED(result)) {
        const RECT area{0, 0, LONG(width), LONG(height)};
        result = D3D_GetDevice()->StretchRect(from.surface, &area, to.surface, nullptr,
                                              scale == 1 ? D3DTEXF_POINT : D3DTEXF_LINEAR);
    }
    if (FAILED(result))
        return result;
    RemoveLayers(layer_name);
    layer->SetName(layer_name);
    layer->texture->name = layer_name;
    layer->width = LONG(w);
    layer->height = LONG(h);
    layer->pivot[0] = float(w) / 2;
    layer->pivot[1] = float(h) / 2;
    layer->captured = 1;
    const core::view_rect_t& screen = core::view_rect();
    layer->baseX = layer->position[0] = std::round(float(screen.left + screen.right) / 2);
    layer->baseY = layer->position[1] = float(screen.top + screen.bottom) / 2;
    layer->flags |= D3DPlane::positions_changed;
    AddLayerEntry(layer_plain, layer_name, std::move(layer), priority);
    return S_OK;
}

void Fade(double duration)
{
    DrawLayers(1.0);
    if (CaptureLayer("FADE", nullptr, 1.0, 199) != S_OK)
        return;
    std::vector<layer_command_t> list{MakeLayerCommand(command_alpha, command_value_t::of_int(0), duration),
                                      MakeLayerCommand(command_remove, {}, 0)};
    SetLayerCommands(FindLayerPlane("FADE")->queue, list, 0);
}

HRESULT RecaptureBackBuffer(D3DPlane& layer, const RECT* area, D3DTEXTUREFILTERTYPE filter)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    surface_ref_t from, to;
    HRESULT result = device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &from.surface);
    if (SUCCEEDED(result))
        result = layer.texture ? layer.texture->plain_texture()->GetSurfaceLevel(0, &to.surface) : E_FAIL;
    if (SUCCEEDED(result))
        result = device->StretchRect(from.surface, area, to.surface, nullptr, filter);
    return result;
}

void RefreshPeriodicCapture()
{
    capture_state_t& state = capture_state();
    if (state.interval <= 0)
        return;
    CLayer* layer = FindLayerPlane(state.layerName);
    if (!layer) {
        state.interval = 0;
        return;
    }
    if (state.elapsed < state.interval)
        return;
    state.elapsed = std::fmod(state.elapsed, state.interval);
    RecaptureBackBuffer(*layer);
}

} // namespace orvane::adv
