#pragma once
// The Direct3D-9-shaped device: the state mirror, resource creation and validation of every
// call, with a backend (GL or null) doing the drawing.
#include "platform/d3d9/d3d9_types.h"
#include "platform/d3d9/device_cursor.h"
#include "platform/d3d9/held_back_drawing.h"
#include "platform/d3d9/renderer.h"
#include "platform/d3d9/resources.h"
#include "platform/d3d9/state.h"

#include <cstdint>
#include <map>
#include <memory>

class IDirect3D9;

namespace orvane::platform::d3d9 {
class null_renderer_t;
}

class IDirect3DDevice9 : public IUnknown {
public:
    IDirect3DDevice9(IDirect3D9* direct3d, const D3DPRESENT_PARAMETERS& params,
                     std::unique_ptr<orvane::platform::d3d9::renderer_t> renderer);

    HRESULT TestCooperativeLevel();
    // Resizes the back buffer (and the automatic depth buffer) and returns every state to its
    // creation default, as Direct3D does; resources stay valid since nothing is lost here.
    HRESULT Reset(D3DPRESENT_PARAMETERS* params);
    HRESULT GetDirect3D(IDirect3D9** direct3d);
    HRESULT GetDeviceCaps(D3DCAPS9* caps);
    HRESULT GetDisplayMode(UINT swap_chain, D3DDISPLAYMODE* mode);

    HRESULT BeginScene();
    HRESULT EndScene();
    HRESULT Present(const RECT* source, const RECT* dest, HWND window, const void* dirty_region);
    HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR colour, float z, DWORD stencil);

    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value);
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value);
    HRESULT SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value);
    HRESULT GetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD* value);
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value);
    HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value);
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix);
    HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix);
    HRESULT MultiplyTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix);
    HRESULT SetViewport(const D3DVIEWPORT9* viewport);
    HRESULT GetViewport(D3DVIEWPORT9* viewport);
    HRESULT SetScissorRect(const RECT* rect);
    HRESULT GetScissorRect(RECT* rect);
    HRESULT SetLight(DWORD index, const D3DLIGHT9* light);
    HRESULT GetLight(DWORD index, D3DLIGHT9* light);
    HRESULT LightEnable(DWORD index, BOOL enable);
    HRESULT GetLightEnable(DWORD index, BOOL* enable);
    HRESULT SetMaterial(const D3DMATERIAL9* material);
    HRESULT GetMaterial(D3DMATERIAL9* material);
    HRESULT SetClipPlane(DWORD index, const float* plane);
    HRESULT GetClipPlane(DWORD index, float* plane);

    HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                          IDirect3DTexture9** texture, void* shared_handle);
    HRESULT CreateCubeTexture(UINT edge, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                              IDirect3DCubeTexture9** texture, void* shared_handle);
    HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool, IDirect3DVertexBuffer9** buffer,
                               void* shared_handle);
    HRESULT CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                              IDirect3DIndexBuffer9** buffer, void* shared_handle);
    HRESULT CreateRenderTarget(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE multisample,
                               DWORD quality, BOOL lockable, IDirect3DSurface9** surface, void* shared_handle);
    HRESULT CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format, D3DMULTISAMPLE_TYPE multisample,
                                      DWORD quality, BOOL discard, IDirect3DSurface9** surface,
                                      void* shared_handle);
    HRESULT CreateOffscreenPlainSurface(UINT width, UINT height, D3DFORMAT format, D3DPOOL pool,
                                        IDirect3DSurface9** surface, void* shared_handle);
    HRESULT CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements, IDirect3DVertexDeclaration9** declaration);

    HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture9* texture);
    HRESULT GetTexture(DWORD stage, IDirect3DBaseTexture9** texture);
    HRESULT SetRenderTarget(DWORD index, IDirect3DSurface9* surface);
    HRESULT GetRenderTarget(DWORD index, IDirect3DSurface9** surface);
    HRESULT SetDepthStencilSurface(IDirect3DSurface9* surface);
    HRESULT GetDepthStencilSurface(IDirect3DSurface9** surface);
    HRESULT GetBackBuffer(UINT swap_chain, UINT index, D3DBACKBUFFER_TYPE type, IDirect3DSurface9** surface);

    HRESULT UpdateSurface(IDirect3DSurface9* source, const RECT* source_rect, IDirect3DSurface9* dest,
                          const POINT* dest_point);
    HRESULT UpdateTexture(IDirect3DBaseTexture9* source, IDirect3DBaseTexture9* dest);
    HRESULT StretchRect(IDirect3DSurface9* source, const RECT* source_rect, IDirect3DSurface9* dest,
                        const RECT* dest_rect, D3DTEXTUREFILTERTYPE filter);
    HRESULT ColorFill(IDirect3DSurface9* surface, const RECT* rect, D3DCOLOR colour);
    HRESULT GetRenderTargetData(IDirect3DSurface9* render_target, IDirect3DSurface9* dest);

    // The hardware cursor: an A8R8G8B8 image shown by the window system over the picture.
    HRESULT SetCursorProperties(UINT hot_x, UINT hot_y, IDirect3DSurface9* bitmap);
    // The visibility before the call.
    BOOL ShowCursor(BOOL show);

    // The layer's own: a program of the caller's in place of the fixed-function pipeline (null
    // for none). The caller keeps it alive while it is set.
    HRESULT SetShaderProgram(orvane::platform::d3d9::shader_program_t* program);
    orvane::platform::d3d9::shader_program_t* GetShaderProgram() const { return state_.program; }

    HRESULT SetFVF(DWORD fvf);
    HRESULT GetFVF(DWORD* fvf);
    HRESULT SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration);
    HRESULT GetVertexDeclaration(IDirect3DVertexDeclaration9** declaration);
    HRESULT SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset, UINT stride);
    HRESULT GetStreamSource(UINT stream, IDirect3DVertexBuffer9** buffer, UINT* offset, UINT* stride);
    HRESULT SetIndices(IDirect3DIndexBuffer9* buffer);
    HRESULT GetIndices(IDirect3DIndexBuffer9** buffer);

    HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, UINT start_vertex, UINT primitive_count);
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, INT base_vertex, UINT min_index, UINT vertex_count,
                                 UINT start_index, UINT primitive_count);
    HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitive_count, const void* vertices, UINT stride);
    HRESULT DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, UINT min_index, UINT vertex_count, UINT primitive_count,
                                   const void* indices, D3DFORMAT index_format, const void* vertices, UINT stride);

    // The layer's own view of the device.
    const orvane::platform::d3d9::device_state_t& state() const { return state_; }
    orvane::platform::d3d9::renderer_t& renderer() { return *renderer_; }
    // The backend when it is the null one (tests' devices), else none.
    orvane::platform::d3d9::null_renderer_t* null_renderer() const { return null_renderer_; }
    const D3DPRESENT_PARAMETERS& present_parameters() const { return params_; }
    bool in_scene() const { return in_scene_; }
    const orvane::platform::d3d9::device_cursor_t& cursor() const { return cursor_; }
    // Called by surfaces before their memory is handed out.
    void bring_memory_up_to_date(IDirect3DSurface9& surface);
    // Called by a resource or declaration as it goes: bindings hold no references.
    void forget(const void* object);
    // The layer's own: drawing held back until the next call that sets state, draws, clears,
    // copies, locks, ends the scene, presents or reads a binding the held-back draws change
    // (stage textures, vertex input). The device has it drawn once, just before that call
    // acts, then forgets it; the caller holds back again when it queues more. Holding back
    // another piece first draws the one held.
    void hold_back(orvane::platform::d3d9::held_back_drawing_t& drawing);

private:
    ~IDirect3DDevice9() override;

    void create_swap_chain_surfaces();
    void release_swap_chain_surfaces();
    void mark(std::uint32_t bits) { dirty_ |= bits; }
    void draw_held_back();
    HRESULT draw(orvane::platform::d3d9::draw_call_t& call);
    IDirect3DVertexDeclaration9* declaration_for_fvf(DWORD fvf);
    IDirect3DSurface9* new_surface(UINT width, UINT height, D3DFORMAT format, DWORD usage, D3DPOOL pool,
                                   bool lockable, orvane::platform::d3d9::owner_t owner);

    IDirect3D9* direct3d_;
    D3DPRESENT_PARAMETERS params_;
    std::unique_ptr<orvane::platform::d3d9::renderer_t> renderer_;
    // Decided once: state reads ask it on every call.
    orvane::platform::d3d9::null_renderer_t* null_renderer_;
    orvane::platform::d3d9::device_state_t state_;
    std::uint32_t dirty_ = orvane::platform::d3d9::dirty_all;
    // Kept between clears, so a clear a frame allocates nothing.
    orvane::platform::d3d9::clear_call_t clear_call_;
    IDirect3DSurface9* back_buffer_ = nullptr;
    IDirect3DSurface9* auto_depth_stencil_ = nullptr;
    std::map<DWORD, IDirect3DVertexDeclaration9*> fvf_declarations_;
    bool in_scene_ = false;
    orvane::platform::d3d9::held_back_drawing_t* held_back_ = nullptr;
    orvane::platform::d3d9::device_cursor_t cursor_;
};
