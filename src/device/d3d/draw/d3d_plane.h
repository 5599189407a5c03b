#pragma once
// Screen planes: a pre-transformed vertex list (usually one quad) showing a texture or an
// off-screen surface, placed by position, pivot, scale and rotation. Every live plane is
// registered so a device reset can restore its surfaces.
#include "device/d3d/draw/screen_vertex.h"
#include "platform/d3d9/device.h"

#include <string>
#include <vector>

class D3DTexture;
class D3DPlane;

using D3DPlaneUpdate = int (*)(D3DPlane* plane, double elapsed, DWORD user);

class D3DPlane {
public:
    enum flag_bits : DWORD {
        holds_texture = 0x1,
        holds_surfaces = 0x2,
        holds_vertex_buffer = 0x4,
        positions_changed = 0x10000,
        replace_colour = 0x20000,
        replace_alpha = 0x40000,
        update_pending = 0x80000,
        overlay = 0x100000,
        render_target = 0x200000,
        mirrored = 0x400000,
        pixel_centres = 0x800000,
    };

    // Count 1, registered in the plane list.
    D3DPlane();
    D3DPlane(const D3DPlane&) = delete;
    D3DPlane& operator=(const D3DPlane&) = delete;

    LONG AddRef() { return ++refcount; }
    // The new count; at zero the plane is destroyed.
    LONG Release();

    HRESULT SetName(const char* text);
    HRESULT CreateSurface(UINT width, UINT height, D3DFORMAT format, D3DPOOL pool, const char* log_as);
    HRESULT RestoreSurface();
    HRESULT LoadSurface(const char* path, D3DFORMAT format, D3DPOOL pool);
    HRESULT CreateVB(D3DPRIMITIVETYPE type, DWORD fvf, const void* source, UINT count, DWORD usage, D3DPOOL pool);
    HRESULT ReleaseVB();
    HRESULT RemakeVB_TVertex2();
    HRESULT Transform(bool full);
    HRESULT CreateTexture(UINT width, UINT height, D3DFORMAT format);
    HRESULT LoadTexture(const char* path, DWORD load_flags, D3DFORMAT format, D3DPOOL pool);
    HRESULT Draw(bool apply_blend);
    HRESULT Update(double elapsed);

    const char* log_name(const char* fallback) const { return name.empty() ? fallback : name.c_str(); }

    LONG refcount = 1;
    DWORD flags = 0;
    std::string name;
    IDirect3DSurface9* surface = nullptr;
    IDirect3DSurface9* sys_surface = nullptr; // kept only while `surface` is in the default pool
    D3DPRIMITIVETYPE primitive_type = D3DPT_POINTLIST;
    UINT vertex_size = 0;
    DWORD fvf = 0;
    std::vector<std::byte> vertices; // the source vertices, relative to the plane
    IDirect3DVertexBuffer9* vertex_buffer = nullptr;
    UINT vertex_count = 0;
    D3DTexture* texture = nullptr;
    D3DPOOL surface_pool = D3DPOOL_DEFAULT;
    D3DPlaneUpdate update_callback = nullptr;
    DWORD update_user = 0;
    float bounds[4] = {0, 0, 0, 0}; // min x, min y, max x, max y of the drawn positions
    float position[3] = {0, 0, 0};
    LONG width = 0, height = 0;
    float pivot[2] = {0, 0};
    float scale[2] = {1, 1}; // a negative value mirrors that axis
    float rotation = 0;
    D3DCOLOR color = 0xFFFFFFFF;
    D3DTEXTUREFILTERTYPE filter = D3DTEXF_NONE; // 0: the sampler's filters are left alone
    D3DBLEND src_blend = D3DBLEND_SRCALPHA;
    D3DBLEND dest_blend = D3DBLEND_INVSRCALPHA;

protected:
    virtual ~D3DPlane();

private:
    void release_surfaces();
    void release_texture();
    HRESULT make_texture_quad(UINT used_width, UINT used_height);
    // Whether the plane's vertex buffer is of the device and has the size and kind asked for.
    bool holds_buffer_like(IDirect3DDevice9* device, UINT bytes, DWORD usage, DWORD buffer_fvf, D3DPOOL pool) const;
};

// Constructs a plane into `out` and loads the file as a texture or a surface; the plane stays
// in `out` even when loading failed, and the caller releases it.
HRESULT D3D_CreatePlaneFromFile(const char* path, D3DPlane** out, bool use_texture, DWORD load_flags,
                                D3DFORMAT format, D3DPOOL pool);
// A plane showing the rectangle (the whole texture without one) of a texture it holds.
HRESULT D3D_CreatePlaneFromTexture(D3DTexture* texture, D3DPlane** out, const RECT* rect);

namespace orvane::d3d {

// The device-reset steps of the planes: default-pool main surfaces go, and come back from
// their system-memory copies (stopping at the first failure).
void release_default_pool_plane_surfaces();
HRESULT restore_plane_surfaces();
// The frame's plane steps: every plane with an update callback is updated once (planes added
// meanwhile are not), then the overlay planes are drawn in list order with their blending.
void update_planes(double elapsed);
void draw_overlay_planes();
// Drops references of the first plane until none is left (shutdown).
void release_all_planes();

} // namespace orvane::d3d
