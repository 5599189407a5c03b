#include "platform/d3d9/device.h"

#include "platform/d3d9/direct3d.h"
#include "platform/d3d9/formats.h"
#include "platform/d3d9/null_renderer.h"
#include "platform/d3d9/surface_ops.h"
#include "platform/d3d9/vertex_format.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>

using namespace orvane::platform::d3d9;

namespace {

bool same_matrix(const D3DMATRIX& a, const D3DMATRIX& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

D3DMATRIX multiply(const D3DMATRIX& a, const D3DMATRIX& b)
{
    D3DMATRIX out{};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            for (int k = 0; k < 4; ++k)
                out.m[r][c] += a.m[r][k] * b.m[k][c];
    return out;
}

template <typename T>
HRESULT copy_out(const T& value, T* out)
{
    if (!out)
        return D3DERR_INVALIDCALL;
    *out = value;
    return S_OK;
}

template <typename T>
HRESULT hand_out(T* object, T** out)
{
    if (!out)
        return D3DERR_INVALIDCALL;
    *out = object;
    if (object)
        object->AddRef();
    return S_OK;
}

bool colour_format(D3DFORMAT format)
{
    const format_info_t info = format_info(format);
    return info.known && !info.depth;
}

bool render_target_format(D3DFORMAT format)
{
    switch (format) {
    case D3DFMT_A8R8G8B8:
    case D3DFMT_X8R8G8B8:
    case D3DFMT_R5G6B5:
    case D3DFMT_A1R5G5B5:
    case D3DFMT_A4R4G4B4:
    case D3DFMT_A2B10G10R10:
    case D3DFMT_R16F:
    case D3DFMT_R32F:
        return true;
    default:
        return false;
    }
}

bool depth_format(D3DFORMAT format) { return format_info(format).depth; }

UINT full_mip_chain(UINT width, UINT height)
{
    UINT levels = 1;
    while ((width | height) >> levels)
        ++levels;
    return levels;
}

} // namespace

IDirect3DDevice9::IDirect3DDevice9(IDirect3D9* direct3d, const D3DPRESENT_PARAMETERS& params,
                                   std::unique_ptr<renderer_t> renderer)
    : direct3d_(direct3d), params_(params), renderer_(std::move(renderer)),
      null_renderer_(dynamic_cast<null_renderer_t*>(renderer_.get()))
{
    direct3d_->AddRef();
    create_swap_chain_surfaces();
    renderer_->set_swap_interval(params_.PresentationInterval == D3DPRESENT_INTERVAL_IMMEDIATE ? 0 : 1);
}

IDirect3DDevice9::~IDirect3DDevice9()
{
    draw_held_back();
    release_swap_chain_surfaces();
    for (auto& [fvf, declaration] : fvf_declarations_)
        declaration->Release();
    fvf_declarations_.clear();
    renderer_.reset();
    direct3d_->Release();
}

void IDirect3DDevice9::create_swap_chain_surfaces()
{
    if (params_.BackBufferWidth == 0)
        params_.BackBufferWidth = 640;
    if (params_.BackBufferHeight == 0)
        params_.BackBufferHeight = 480;
    if (params_.BackBufferFormat == D3DFMT_UNKNOWN)
        params_.BackBufferFormat = D3DFMT_X8R8G8B8;
    if (params_.BackBufferCount == 0)
        params_.BackBufferCount = 1;

    back_buffer_ = new_surface(params_.BackBufferWidth, params_.BackBufferHeight, params_.BackBufferFormat,
                               D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT, true, owner_t::device);
    if (params_.EnableAutoDepthStencil)
        auto_depth_stencil_ = new_surface(params_.BackBufferWidth, params_.BackBufferHeight,
                                          params_.AutoDepthStencilFormat, D3DUSAGE_DEPTHSTENCIL, D3DPOOL_DEFAULT,
                                          false, owner_t::device);
    set_creation_defaults(state_, params_.BackBufferWidth, params_.BackBufferHeight,
                          params_.EnableAutoDepthStencil != 0);
    state_.render_targets[0] = back_buffer_;
    state_.depth_stencil = auto_depth_stencil_;
    dirty_ = dirty_all;
}

void IDirect3DDevice9::release_swap_chain_surfaces()
{
    if (back_buffer_)
        back_buffer_->Release();
    if (auto_depth_stencil_)
        auto_depth_stencil_->Release();
    back_buffer_ = auto_depth_stencil_ = nullptr;
}

IDirect3DSurface9* IDirect3DDevice9::new_surface(UINT width, UINT height, D3DFORMAT format, DWORD usage,
                                                 D3DPOOL pool, bool lockable, owner_t owner)
{
    const D3DSURFACE_DESC desc{format, D3DRTYPE_SURFACE, usage, pool, D3DMULTISAMPLE_NONE, 0, width, height};
    return new IDirect3DSurface9(this, desc, nullptr, lockable, owner);
}

void IDirect3DDevice9::forget(const void* object)
{
    for (auto& texture : state_.textures)
        if (texture == object) {
            texture = nullptr;
            mark(dirty_textures);
        }
    for (auto& target : state_.render_targets)
        if (target == object) {
            target = nullptr;
            mark(dirty_targets);
        }
    if (state_.depth_stencil == object) {
        state_.depth_stencil = nullptr;
        mark(dirty_targets);
    }
    for (auto& stream : state_.streams)
        if (stream.buffer == object)
            stream = {};
    if (state_.indices == object)
        state_.indices = nullptr;
    if (state_.declaration == object) {
        state_.declaration = nullptr;
        state_.fvf = 0;
        mark(dirty_vertex_input);
    }
}

void IDirect3DDevice9::hold_back(held_back_drawing_t& drawing)
{
    if (held_back_ != &drawing)
        draw_held_back();
    held_back_ = &drawing;
}

void IDirect3DDevice9::draw_held_back()
{
    // Forgotten before it draws, so that the calls it makes draw straight away.
    if (held_back_drawing_t* drawing = std::exchange(held_back_, nullptr))
        drawing->draw_now();
}

void IDirect3DDevice9::bring_memory_up_to_date(IDirect3DSurface9& surface)
{
    draw_held_back();
    if (surface.memory_stale) {
        renderer_->read_back(surface);
        surface.memory_stale = false;
    }
}

// --- device ------------------------------------------------------------------------------

HRESULT IDirect3DDevice9::TestCooperativeLevel() { return S_OK; }

HRESULT IDirect3DDevice9::Reset(D3DPRESENT_PARAMETERS* params)
{
    draw_held_back();
    if (!params || in_scene_)
        return D3DERR_INVALIDCALL;
    release_swap_chain_surfaces();
    params_ = *params;
    renderer_->resize(params_.BackBufferWidth, params_.BackBufferHeight);
    create_swap_chain_surfaces();
    renderer_->set_swap_interval(params_.PresentationInterval == D3DPRESENT_INTERVAL_IMMEDIATE ? 0 : 1);
    *params = params_; // the device fills in what was left to it, as Direct3D does
    return S_OK;
}

HRESULT IDirect3DDevice9::GetDirect3D(IDirect3D9** direct3d) { return hand_out(direct3d_, direct3d); }

HRESULT IDirect3DDevice9::GetDeviceCaps(D3DCAPS9* caps)
{
    if (!caps)
        return D3DERR_INVALIDCALL;
    return direct3d_->GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, caps);
}

HRESULT IDirect3DDevice9::GetDisplayMode(UINT swap_chain, D3DDISPLAYMODE* mode)
{
    if (swap_chain != 0 || !mode)
        return D3DERR_INVALIDCALL;
    if (params_.Windowed)
        return direct3d_->GetAdapterDisplayMode(D3DADAPTER_DEFAULT, mode);
    *mode = {params_.BackBufferWidth, params_.BackBufferHeight, params_.FullScreen_RefreshRateInHz,
             params_.BackBufferFormat};
    return S_OK;
}

HRESULT IDirect3DDevice9::BeginScene()
{
    if (in_scene_)
        return D3DERR_INVALIDCALL;
    in_scene_ = true;
    return S_OK;
}

HRESULT IDirect3DDevice9::EndScene()
{
    draw_held_back();
    if (!in_scene_)
        return D3DERR_INVALIDCALL;
    in_scene_ = false;
    return S_OK;
}

HRESULT IDirect3DDevice9::Present(const RECT*, const RECT*, HWND, const void*)
{
    draw_held_back();
    if (in_scene_)
        return D3DERR_INVALIDCALL;
    renderer_->present(*back_buffer_);
    return S_OK;
}

HRESULT IDirect3DDevice9::Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR colour, float z,
                                DWORD stencil)
{
    draw_held_back();
    if ((count != 0 && !rects) || (flags & ~(D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL)) != 0)
        return D3DERR_INVALIDCALL;
    if ((flags & (D3DCLEAR_ZBUFFER | D3DCLEAR_STENCIL)) && !state_.depth_stencil)
        return D3DERR_INVALIDCALL;
    if ((flags & D3DCLEAR_STENCIL) && format_info(state_.depth_stencil->desc().Format).stencil_bits == 0)
        return D3DERR_INVALIDCALL;
    const D3DVIEWPORT9& vp = state_.viewport;
    RECT view{static_cast<LONG>(vp.X), static_cast<LONG>(vp.Y), static_cast<LONG>(vp.X + vp.Width),
              static_cast<LONG>(vp.Y + vp.Height)};
    if (state_.render[D3DRS_SCISSORTESTENABLE]) {
        view.left = std::max(view.left, state_.scissor.left);
        view.top = std::max(view.top, state_.scissor.top);
        view.right = std::min(view.right, state_.scissor.right);
        view.bottom = std::min(view.bottom, state_.scissor.bottom);
    }
    clear_call_t& call = clear_call_;
    call.areas.clear();
    const D3DRECT whole{view.left, view.top, view.right, view.bottom};
    for (const D3DRECT& r : rects ? std::span(rects, count) : std::span(&whole, 1)) {
        const RECT area{std::max(r.x1, view.left), std::max(r.y1, view.top), std::min(r.x2, view.right),
                        std::min(r.y2, view.bottom)};
        if (area.left < area.right && area.top < area.bottom)
            call.areas.push_back(area);
    }
    call.flags = flags;
    call.colour = colour;
    call.z = z;
    call.stencil = stencil;
    renderer_->clear(call, state_, dirty_);
    return S_OK;
}

// --- state mirror ------------------------------------------------------------------------

HRESULT IDirect3DDevice9::SetRenderState(D3DRENDERSTATETYPE state, DWORD value)
{
    draw_held_back();
    if (!is_render_state(state))
        return D3DERR_INVALIDCALL;
    if (state_.render[state] != value) {
        state_.render[state] = value;
        mark(dirty_render_states);
    }
    return S_OK;
}

HRESULT IDirect3DDevice9::GetRenderState(D3DRENDERSTATETYPE state, DWORD* value)
{
    if (!value || !is_render_state(state))
        return D3DERR_INVALIDCALL;
    if (const null_renderer_t* null = null_renderer_of(this); null && null->refused_render_state_reads.contains(state))
        return D3DERR_INVALIDCALL;
    *value = state_.render[state];
    return S_OK;
}

HRESULT IDirect3DDevice9::SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value)
{
    draw_held_back();
    if (sampler >= sampler_count || !is_sampler_state(type))
        return D3DERR_INVALIDCALL;
    if (state_.sampler[sampler][type] != value) {
        state_.sampler[sampler][type] = value;
        mark(dirty_samplers);
    }
    return S_OK;
}

HRESULT IDirect3DDevice9::GetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD* value)
{
    if (!value || sampler >= sampler_count || !is_sampler_state(type))
        return D3DERR_INVALIDCALL;
    *value = state_.sampler[sampler][type];
    return S_OK;
}

HRESULT IDirect3DDevice9::SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value)
{
    draw_held_back();
    if (stage >= stage_count || !is_stage_state(type))
        return D3DERR_INVALIDCALL;
    if (state_.stage[stage][type] != value) {
        state_.stage[stage][type] = value;
        mark(dirty_stages);
    }
    return S_OK;
}

HRESULT IDirect3DDevice9::GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value)
{
    if (!value || stage >= stage_count || !is_stage_state(type))
        return D3DERR_INVALIDCALL;
    *value = state_.stage[stage][type];
    return S_OK;
}

HRESULT IDirect3DDevice9::SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix)
{
    draw_held_back();
    D3DMATRIX* slot = transform_slot(state_, state);
    if (!matrix || !slot)
        return D3DERR_INVALIDCALL;
    if (!same_matrix(*slot, *matrix)) {
        *slot = *matrix;
        mark(dirty_transforms);
    }
    return S_OK;
}

HRESULT IDirect3DDevice9::GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix)
{
    D3DMATRIX* slot = transform_slot(state_, state);
    if (!matrix || !slot)
        return D3DERR_INVALIDCALL;
    *matrix = *slot;
    return S_OK;
}

HRESULT IDirect3DDevice9::MultiplyTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix)
{
    D3DMATRIX* slot = transform_slot(state_, state);
    if (!matrix || !slot)
        return D3DERR_INVALIDCALL;
    const D3DMATRIX product = multiply(*matrix, *slot);
    return SetTransform(state, &product);
}

HRESULT IDirect3DDevice9::SetViewport(const D3DVIEWPORT9* viewport)
{
    draw_held_back();
    if (!viewport || !state_.render_targets[0])
        return D3DERR_INVALIDCALL;
    const D3DSURFACE_DESC& target = state_.render_targets[0]->desc();
    if (viewport->Width == 0 || viewport->Height == 0 || viewport->X + viewport->Width > target.Width ||
        viewport->Y + viewport->Height > target.Height || viewport->MinZ < 0.0f || viewport->MaxZ > 1.0f ||
        viewport->MinZ > viewport->MaxZ)
        return D3DERR_INVALIDCALL;
    state_.viewport = *viewport;
    mark(dirty_viewport);
    return S_OK;
}

HRESULT IDirect3DDevice9::GetViewport(D3DVIEWPORT9* viewport) { return copy_out(state_.viewport, viewport); }

HRESULT IDirect3DDevice9::SetScissorRect(const RECT* rect)
{
    draw_held_back();
    if (!rect)
        return D3DERR_INVALIDCALL;
    state_.scissor = *rect;
    mark(dirty_viewport);
    return S_OK;
}

HRESULT IDirect3DDevice9::GetScissorRect(RECT* rect) { return copy_out(state_.scissor, rect); }

HRESULT IDirect3DDevice9::SetLight(DWORD index, const D3DLIGHT9* light)
{
    draw_held_back();
    if (!light || light->Type < D3DLIGHT_POINT || light->Type > D3DLIGHT_DIRECTIONAL)
        return D3DERR_INVALIDCALL;
    state_.lights[index].light = *light;
    mark(dirty_lighting);
    return S_OK;
}

HRESULT IDirect3DDevice9::GetLight(DWORD index, D3DLIGHT9* light)
{
    const auto found = state_.lights.find(index);
    if (!light || found == state_.lights.end())
        return D3DERR_INVALIDCALL;
    *light = found->second.light;
    return S_OK;
}

HRESULT IDirect3DDevice9::LightEnable(DWORD index, BOOL enable)
{
    draw_held_back();
    auto found = state_.lights.find(index);
    if (found == state_.lights.end())
        found = state_.lights.emplace(index, light_slot_t{default_light(), false}).first;
    found->second.enabled = enable != 0;
    mark(dirty_lighting);
    return S_OK;
}

HRESULT IDirect3DDevice9::GetLightEnable(DWORD index, BOOL* enable)
{
    const auto found = state_.lights.find(index);
    if (!enable || found == state_.lights.end())
        return D3DERR_INVALIDCALL;
    *enable = found->second.enabled ? 1 : 0;
    return S_OK;
}

HRESULT IDirect3DDevice9::SetMaterial(const D3DMATERIAL9* material)
{
    draw_held_back();
    if (!material)
        return D3DERR_INVALIDCALL;
    state_.material = *material;
    mark(dirty_lighting);
    return S_OK;
}

HRESULT IDirect3DDevice9::GetMaterial(D3DMATERIAL9* material) { return copy_out(state_.material, material); }

HRESULT IDirect3DDevice9::SetClipPlane(DWORD index, const float* plane)
{
    draw_held_back();
    if (!plane || index >= clip_plane_count)
        return D3DERR_INVALIDCALL;
    std::copy(plane, plane + 4, state_.clip_planes[index].begin());
    mark(dirty_clip_planes);
    return S_OK;
}

HRESULT IDirect3DDevice9::GetClipPlane(DWORD index, float* plane)
{
    if (!plane || index >= clip_plane_count)
        return D3DERR_INVALIDCALL;
    std::copy(state_.clip_planes[index].begin(), state_.clip_planes[index].end(), plane);
    return S_OK;
}

// --- resources ---------------------------------------------------------------------------

HRESULT IDirect3DDevice9::CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                                        D3DPOOL pool, IDirect3DTexture9** texture, void*)
{
    if (!texture || width == 0 || height == 0 || !colour_format(format))
        return D3DERR_INVALIDCALL;
    if ((usage & D3DUSAGE_RENDERTARGET) && (pool != D3DPOOL_DEFAULT || !render_target_format(format)))
        return D3DERR_INVALIDCALL;
    const UINT most = full_mip_chain(width, height);
    levels = (levels == 0 || (usage & D3DUSAGE_AUTOGENMIPMAP)) ? most : std::min(levels, most);
    *texture = new IDirect3DTexture9(this, width, height, levels, usage, format, pool);
    return S_OK;
}

HRESULT IDirect3DDevice9::CreateCubeTexture(UINT edge, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                            IDirect3DCubeTexture9** texture, void*)
{
    if (!texture || edge == 0 || !colour_format(format))
        return D3DERR_INVALIDCALL;
    if ((usage & D3DUSAGE_RENDERTARGET) && (pool != D3DPOOL_DEFAULT || !render_target_format(format)))
        return D3DERR_INVALIDCALL;
    const UINT most = full_mip_chain(edge, edge);
    levels = (levels == 0 || (usage & D3DUSAGE_AUTOGENMIPMAP)) ? most : std::min(levels, most);
    *texture = new IDirect3DCubeTexture9(this, edge, levels, usage, format, pool);
    return S_OK;
}

HRESULT IDirect3DDevice9::CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                                             IDirect3DVertexBuffer9** buffer, void*)
{
    if (!buffer || length == 0)
        return D3DERR_INVALIDCALL;
    if (null_renderer_t* null = null_renderer_of(this); null && null->vertex_buffers_before_refusal >= 0)
        if (null->vertex_buffers_before_refusal-- == 0)
            return D3DERR_OUTOFVIDEOMEMORY;
    *buffer = new IDirect3DVertexBuffer9(this, length, usage, fvf, pool);
    return S_OK;
}

HRESULT IDirect3DDevice9::CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                            IDirect3DIndexBuffer9** buffer, void*)
{
    if (!buffer || length == 0 || (format != D3DFMT_INDEX16 && format != D3DFMT_INDEX32))
        return D3DERR_INVALIDCALL;
    *buffer = new IDirect3DIndexBuffer9(this, length, usage, format, pool);
    return S_OK;
}

HRESULT IDirect3DDevice9::CreateRenderTarget(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE,
                                             DWORD, BOOL lockable, IDirect3DSurface9** surface, void*)
{
    if (!surface || width == 0 || height == 0 || !render_target_format(format))
        return D3DERR_INVALIDCALL;
    *surface = new_surface(width, height, format, D3DUSAGE_RENDERTARGET, D3DPOOL_DEFAULT, lockable != 0,
                           owner_t::caller);
    return S_OK;
}

HRESULT IDirect3DDevice9::CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format,
                                                    D3DMULTISAMPLE_TYPE, DWORD, BOOL, IDirect3DSurface9** surface,
                                                    void*)
{
    if (!surface || width == 0 || height == 0 || !depth_format(format))
        return D3DERR_INVALIDCALL;
    *surface = new_surface(width, height, format, D3DUSAGE_DEPTHSTENCIL, D3DPOOL_DEFAULT, false, owner_t::caller);
    return S_OK;
}

HRESULT IDirect3DDevice9::CreateOffscreenPlainSurface(UINT width, UINT height, D3DFORMAT format, D3DPOOL pool,
                                                      IDirect3DSurface9** surface, void*)
{
    if (!surface || width == 0 || height == 0 || !colour_format(format) || pool == D3DPOOL_MANAGED)
        return D3DERR_INVALIDCALL;
    *surface = new_surface(width, height, format, 0, pool, true, owner_t::caller);
    return S_OK;
}

HRESULT IDirect3DDevice9::CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                                  IDirect3DVertexDeclaration9** declaration)
{
    if (!elements || !declaration)
        return D3DERR_INVALIDCALL;
    std::vector<D3DVERTEXELEMENT9> list;
    for (const D3DVERTEXELEMENT9* e = elements; e->Stream != 0xFF; ++e) {
        if (list.size() >= MAXD3DDECLLENGTH || e->Stream >= stream_count || element_size(e->Type) == 0)
            return D3DERR_INVALIDCALL;
        list.push_back(*e);
    }
    *declaration = new IDirect3DVertexDeclaration9(this, std::move(list), owner_t::caller);
    return S_OK;
}

HRESULT IDirect3DDevice9::SetTexture(DWORD stage, IDirect3DBaseTexture9* texture)
{
    draw_held_back();
    if (stage >= sampler_count)
        return D3DERR_INVALIDCALL;
    if (state_.textures[stage] != texture) {
        state_.textures[stage] = texture;
        mark(dirty_textures);
    }
    return S_OK;
}

HRESULT IDirect3DDevice9::GetTexture(DWORD stage, IDirect3DBaseTexture9** texture)
{
    draw_held_back();
    if (stage >= sampler_count)
        return D3DERR_INVALIDCALL;
    return hand_out(state_.textures[stage], texture);
}

HRESULT IDirect3DDevice9::SetRenderTarget(DWORD index, IDirect3DSurface9* surface)
{
    draw_held_back();
    if (index >= render_target_count || (index == 0 && !surface) || (surface && !surface->is_render_target()))
        return D3DERR_INVALIDCALL;
    state_.render_targets[index] = surface;
    if (index == 0) {
        // Direct3D resets the viewport and scissor rectangle to the new target.
        const D3DSURFACE_DESC& desc = surface->desc();
        state_.viewport = {0, 0, desc.Width, desc.Height, 0.0f, 1.0f};
        state_.scissor = whole_rect(desc);
        mark(dirty_viewport);
    }
    mark(dirty_targets);
    return S_OK;
}

HRESULT IDirect3DDevice9::GetRenderTarget(DWORD index, IDirect3DSurface9** surface)
{
    if (index >= render_target_count || !surface)
        return D3DERR_INVALIDCALL;
    if (!state_.render_targets[index]) {
        *surface = nullptr;
        return D3DERR_NOTFOUND;
    }
    return hand_out(state_.render_targets[index], surface);
}

HRESULT IDirect3DDevice9::SetDepthStencilSurface(IDirect3DSurface9* surface)
{
    draw_held_back();
    if (surface && !surface->is_depth_stencil())
        return D3DERR_INVALIDCALL;
    state_.depth_stencil = surface;
    mark(dirty_targets);
    return S_OK;
}

HRESULT IDirect3DDevice9::GetDepthStencilSurface(IDirect3DSurface9** surface)
{
    if (!surface)
        return D3DERR_INVALIDCALL;
    if (!state_.depth_stencil) {
        *surface = nullptr;
        return D3DERR_NOTFOUND;
    }
    return hand_out(state_.depth_stencil, surface);
}

HRESULT IDirect3DDevice9::GetBackBuffer(UINT swap_chain, UINT index, D3DBACKBUFFER_TYPE, IDirect3DSurface9** surface)
{
    if (swap_chain != 0 || index != 0)
        return D3DERR_INVALIDCALL;
    return hand_out(back_buffer_, surface);
}

HRESULT IDirect3DDevice9::UpdateSurface(IDirect3DSurface9* source, const RECT* source_rect, IDirect3DSurface9* dest,
                                        const POINT* dest_point)
{
    draw_held_back();
    if (!source || !dest || source->desc().Pool != D3DPOOL_SYSTEMMEM || dest->desc().Pool != D3DPOOL_DEFAULT ||
        source->desc().Format != dest->desc().Format || dest->is_depth_stencil())
        return D3DERR_INVALIDCALL;
    const RECT from = source_rect ? *source_rect : whole_rect(source->desc());
    const POINT to = dest_point ? *dest_point : POINT{0, 0};
    const RECT target{to.x, to.y, to.x + (from.right - from.left), to.y + (from.bottom - from.top)};
    if (!rect_inside(from, source->desc()) || !rect_inside(target, dest->desc()))
        return D3DERR_INVALIDCALL;
    if (format_info(source->desc().Format).compressed &&
        ((from.left | from.top | to.x | to.y) % 4 != 0))
        return D3DERR_INVALIDCALL;
    bring_memory_up_to_date(*dest);
    copy_memory(*source, from, *dest, to);
    mark(dirty_textures);
    return S_OK;
}

HRESULT IDirect3DDevice9::UpdateTexture(IDirect3DBaseTexture9* source, IDirect3DBaseTexture9* dest)
{
    draw_held_back();
    if (!source || !dest || source->pool() != D3DPOOL_SYSTEMMEM || dest->pool() != D3DPOOL_DEFAULT ||
        source->GetType() != dest->GetType() || source->format() != dest->format() ||
        source->GetLevelCount() < dest->GetLevelCount())
        return D3DERR_INVALIDCALL;
    const UINT skipped = source->GetLevelCount() - dest->GetLevelCount();
    for (UINT face = 0; face < dest->face_count(); ++face) {
        for (UINT level = 0; level < dest->GetLevelCount(); ++level) {
            const IDirect3DSurface9* from = source->surface(face, level + skipped);
            IDirect3DSurface9* to = dest->surface(face, level);
            if (from->desc().Width != to->desc().Width || from->desc().Height != to->desc().Height)
                return D3DERR_INVALIDCALL;
            copy_memory(*from, whole_rect(from->desc()), *to, {0, 0});
        }
    }
    mark(dirty_textures);
    return S_OK;
}

HRESULT IDirect3DDevice9::StretchRect(IDirect3DSurface9* source, const RECT* source_rect, IDirect3DSurface9* dest,
                                      const RECT* dest_rect, D3DTEXTUREFILTERTYPE filter)
{
    draw_held_back();
    if (!source || !dest || source == dest || source->desc().Pool != D3DPOOL_DEFAULT ||
        dest->desc().Pool != D3DPOOL_DEFAULT || !dest->is_render_target() ||
        format_info(source->desc().Format).compressed || source->is_depth_stencil() || filter > D3DTEXF_LINEAR)
        return D3DERR_INVALIDCALL;
    const RECT from = source_rect ? *source_rect : whole_rect(source->desc());
    const RECT to = dest_rect ? *dest_rect : whole_rect(dest->desc());
    if (!rect_inside(from, source->desc()) || !rect_inside(to, dest->desc()))
        return D3DERR_INVALIDCALL;
    renderer_->stretch_rect(*source, from, *dest, to, filter);
    mark(dirty_textures);
    return S_OK;
}

HRESULT IDirect3DDevice9::ColorFill(IDirect3DSurface9* surface, const RECT* rect, D3DCOLOR colour)
{
    draw_held_back();
    if (!surface || surface->desc().Pool != D3DPOOL_DEFAULT || surface->is_depth_stencil() ||
        format_info(surface->desc().Format).compressed)
        return D3DERR_INVALIDCALL;
    const RECT area = rect ? *rect : whole_rect(surface->desc());
    if (!rect_inside(area, surface->desc()))
        return D3DERR_INVALIDCALL;
    if (surface->is_render_target()) {
        renderer_->color_fill(*surface, area, colour);
    } else {
        bring_memory_up_to_date(*surface);
        fill_memory(*surface, area, colour);
    }
    mark(dirty_textures);
    return S_OK;
}

HRESULT IDirect3DDevice9::GetRenderTargetData(IDirect3DSurface9* render_target, IDirect3DSurface9* dest)
{
    draw_held_back();
    if (!render_target || !dest || !render_target->is_render_target() || dest->desc().Pool != D3DPOOL_SYSTEMMEM ||
        render_target->desc().Format != dest->desc().Format || render_target->desc().Width != dest->desc().Width ||
        render_target->desc().Height != dest->desc().Height)
        return D3DERR_INVALIDCALL;
    bring_memory_up_to_date(*render_target);
    copy_memory(*render_target, whole_rect(render_target->desc()), *dest, {0, 0});
    return S_OK;
}

HRESULT IDirect3DDevice9::SetCursorProperties(UINT hot_x, UINT hot_y, IDirect3DSurface9* bitmap)
{
    if (!bitmap)
        return D3DERR_INVALIDCALL;
    bring_memory_up_to_date(*bitmap);
    return cursor_.set_image(hot_x, hot_y, *bitmap);
}

BOOL IDirect3DDevice9::ShowCursor(BOOL show) { return cursor_.show(show); }

// --- vertex input and drawing ------------------------------------------------------------

IDirect3DVertexDeclaration9* IDirect3DDevice9::declaration_for_fvf(DWORD fvf)
{
    const auto found = fvf_declarations_.find(fvf);
    if (found != fvf_declarations_.end())
        return found->second;
    auto elements = fvf_elements(fvf);
    if (!elements)
        return nullptr;
    auto* declaration = new IDirect3DVertexDeclaration9(this, std::move(*elements), owner_t::device);
    fvf_declarations_.emplace(fvf, declaration);
    return declaration;
}

HRESULT IDirect3DDevice9::SetShaderProgram(orvane::platform::d3d9::shader_program_t* program)
{
    draw_held_back();
    state_.program = program;
    return S_OK;
}

HRESULT IDirect3DDevice9::SetFVF(DWORD fvf)
{
    draw_held_back();
    if (fvf == state_.fvf && state_.declaration)
        return S_OK;
    IDirect3DVertexDeclaration9* declaration = nullptr;
    if (fvf != 0) {
        declaration = declaration_for_fvf(fvf);
        if (!declaration)
            return D3DERR_INVALIDCALL;
    }
    state_.fvf = fvf;
    state_.declaration = declaration;
    mark(dirty_vertex_input);
    return S_OK;
}

HRESULT IDirect3DDevice9::GetFVF(DWORD* fvf)
{
    draw_held_back();
    if (const null_renderer_t* null = null_renderer_of(this); null && null->refuse_fvf_read)
        return D3DERR_INVALIDCALL;
    return copy_out(state_.fvf, fvf);
}

HRESULT IDirect3DDevice9::SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration)
{
    draw_held_back();
    state_.declaration = declaration;
    state_.fvf = 0;
    for (const auto& [fvf, own] : fvf_declarations_)
        if (own == declaration)
            state_.fvf = fvf;
    mark(dirty_vertex_input);
    return S_OK;
}

HRESULT IDirect3DDevice9::GetVertexDeclaration(IDirect3DVertexDeclaration9** declaration)
{
    draw_held_back();
    return hand_out(state_.declaration, declaration);
}

HRESULT IDirect3DDevice9::SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset, UINT stride)
{
    draw_held_back();
    if (stream >= stream_count)
        return D3DERR_INVALIDCALL;
    state_.streams[stream] = {buffer, offset, stride};
    return S_OK;
}

HRESULT IDirect3DDevice9::GetStreamSource(UINT stream, IDirect3DVertexBuffer9** buffer, UINT* offset, UINT* stride)
{
    draw_held_back();
    if (stream >= stream_count || !offset || !stride)
        return D3DERR_INVALIDCALL;
    *offset = state_.streams[stream].offset;
    *stride = state_.streams[stream].stride;
    return hand_out(state_.streams[stream].buffer, buffer);
}

HRESULT IDirect3DDevice9::SetIndices(IDirect3DIndexBuffer9* buffer)
{
    draw_held_back();
    state_.indices = buffer;
    return S_OK;
}

HRESULT IDirect3DDevice9::GetIndices(IDirect3DIndexBuffer9** buffer)
{
    draw_held_back();
    return hand_out(state_.indices, buffer);
}

HRESULT IDirect3DDevice9::draw(draw_call_t& call)
{
    if (!state_.declaration || !state_.render_targets[0] || call.stride == 0)
        return D3DERR_INVALIDCALL;
    for (const D3DVERTEXELEMENT9& e : state_.declaration->elements())
        if (e.Stream == 0 && e.Offset + element_size(e.Type) > call.stride)
            return D3DERR_INVALIDCALL;
    call.elements = &state_.declaration->elements();
    renderer_->draw(call, state_, dirty_);
    return S_OK;
}

HRESULT IDirect3DDevice9::DrawPrimitive(D3DPRIMITIVETYPE type, UINT start_vertex, UINT primitive_count)
{
    draw_held_back();
    const UINT count = vertices_for_primitives(type, primitive_count);
    const stream_source_t& stream = state_.streams[0];
    if (count == 0 || !stream.buffer)
        return D3DERR_INVALIDCALL;
    const std::uint64_t end =
        stream.offset + (static_cast<std::uint64_t>(start_vertex) + count) * static_cast<std::uint64_t>(stream.stride);
    if (end > stream.buffer->size())
        return D3DERR_INVALIDCALL;
    draw_call_t call;
    call.kind = draw_kind_t::primitive;
    call.type = type;
    call.primitive_count = primitive_count;
    call.vertex_count = count;
    call.vertex_buffer = stream.buffer;
    call.vertex_offset = stream.offset;
    call.stride = stream.stride;
    call.first_vertex = start_vertex;
    return draw(call);
}

HRESULT IDirect3DDevice9::DrawIndexedPrimitive(D3DPRIMITIVETYPE type, INT base_vertex, UINT min_index,
                                               UINT vertex_count, UINT start_index, UINT primitive_count)
{
    draw_held_back();
    const UINT count = vertices_for_primitives(type, primitive_count);
    const stream_source_t& stream = state_.streams[0];
    if (count == 0 || !stream.buffer || !state_.indices || vertex_count == 0)
        return D3DERR_INVALIDCALL;
    const UINT index_size = state_.indices->format() == D3DFMT_INDEX32 ? 4 : 2;
    if ((static_cast<std::uint64_t>(start_index) + count) * index_size > state_.indices->size())
        return D3DERR_INVALIDCALL;
    const std::int64_t first = static_cast<std::int64_t>(base_vertex) + min_index;
    const std::int64_t end = stream.offset + (first + vertex_count) * static_cast<std::int64_t>(stream.stride);
    if (first < 0 || end > static_cast<std::int64_t>(stream.buffer->size()))
        return D3DERR_INVALIDCALL;
    draw_call_t call;
    call.kind = draw_kind_t::indexed;
    call.type = type;
    call.primitive_count = primitive_count;
    call.vertex_count = count;
    call.vertex_buffer = stream.buffer;
    call.vertex_offset = stream.offset;
    call.stride = stream.stride;
    call.base_vertex = base_vertex;
    call.min_index = min_index;
    call.vertex_range = vertex_count;
    call.index_buffer = state_.indices;
    call.index_format = state_.indices->format();
    call.first_index = start_index;
    return draw(call);
}

HRESULT IDirect3DDevice9::DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitive_count, const void* vertices,
                                          UINT stride)
{
    draw_held_back();
    const UINT count = vertices_for_primitives(type, primitive_count);
    if (count == 0 || !vertices)
        return D3DERR_INVALIDCALL;
    draw_call_t call;
    call.kind = draw_kind_t::primitive_up;
    call.type = type;
    call.primitive_count = primitive_count;
    call.vertex_count = count;
    call.vertex_memory = static_cast<const std::byte*>(vertices);
    call.stride = stride;
    const HRESULT result = draw(call);
    // Direct3D leaves stream 0 unbound after a draw from the caller's memory.
    state_.streams[0] = {};
    return result;
}

HRESULT IDirect3DDevice9::DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, UINT min_index, UINT vertex_count,
                                                 UINT primitive_count, const void* indices, D3DFORMAT index_format,
                                                 const void* vertices, UINT stride)
{
    draw_held_back();
    const UINT count = vertices_for_primitives(type, primitive_count);
    if (count == 0 || !indices || !vertices || vertex_count == 0 ||
        (index_format != D3DFMT_INDEX16 && index_format != D3DFMT_INDEX32))
        return D3DERR_INVALIDCALL;
    draw_call_t call;
    call.kind = draw_kind_t::indexed_up;
    call.type = type;
    call.primitive_count = primitive_count;
    call.vertex_count = count;
    call.vertex_memory = static_cast<const std::byte*>(vertices);
    call.stride = stride;
    call.min_index = min_index;
    call.vertex_range = vertex_count;
    call.index_memory = indices;
    call.index_format = index_format;
    const HRESULT result = draw(call);
    state_.streams[0] = {};
    state_.indices = nullptr;
    return result;
}
