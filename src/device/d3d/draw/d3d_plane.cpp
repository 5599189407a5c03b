#include "device/d3d/draw/d3d_plane.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/d3d_failure.h"
#include "device/d3d/app/d3d_lock.h"
#include "device/d3d/draw/mirrored_winding.h"
#include "device/d3d/resources/d3d_texture.h"
#include "device/d3d/resources/file_name_part.h"
#include "foundation/files/file_read.h"
#include "foundation/log/log.h"
#include "platform/d3dx/load_surface.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

std::vector<D3DPlane*>& plane_list()
{
    static std::vector<D3DPlane*> list;
    return list;
}

} // namespace

D3DPlane::D3DPlane()
{
    orvane::critical_section_guard_t lock(&orvane::d3d::d3d_lock());
    plane_list().push_back(this);
}

D3DPlane::~D3DPlane()
{
    orvane::critical_section_guard_t lock(&orvane::d3d::d3d_lock());
    release_surfaces();
    release_texture();
    ReleaseVB();
    flags &= ~DWORD(holds_texture | holds_surfaces | holds_vertex_buffer);
    std::erase(plane_list(), this);
}

LONG D3DPlane::Release()
{
    const LONG count = --refcount;
    if (count == 0)
        delete this;
    return count;
}

void D3DPlane::release_surfaces()
{
    if (surface)
        surface->Release();
    if (sys_surface)
        sys_surface->Release();
    surface = sys_surface = nullptr;
    flags &= ~DWORD(holds_surfaces);
}

void D3DPlane::release_texture()
{
    if (texture)
        texture->Release();
    texture = nullptr;
    flags &= ~DWORD(holds_texture);
}

HRESULT D3DPlane::SetName(const char* text)
{
    name.clear();
    if (!text || !*text)
        return E_OUTOFMEMORY;
    name = text;
    return S_OK;
}

HRESULT D3DPlane::CreateSurface(UINT w, UINT h, D3DFORMAT format, D3DPOOL pool, const char* log_as)
{
    release_surfaces();
    IDirect3DDevice9* device = D3D_GetDevice();
    HRESULT result = device ? device->CreateOffscreenPlainSurface(w, h, format, pool, &surface, nullptr) : E_FAIL;
    if (SUCCEEDED(result) && pool == D3DPOOL_DEFAULT)
        result = device->CreateOffscreenPlainSurface(w, h, format, D3DPOOL_SYSTEMMEM, &sys_surface, nullptr);
    if (FAILED(result)) {
        release_surfaces();
        orvane::d3d::log_failure("D3DPlane::CreateSurface", result, log_as ? log_as : "(NULL)");
        return result;
    }
    flags |= holds_surfaces;
    width = LONG(w);
    height = LONG(h);
    surface_pool = pool;
    return S_OK;
}

HRESULT D3DPlane::RestoreSurface()
{
    if (surface_pool != D3DPOOL_DEFAULT)
        return S_OK;
    IDirect3DDevice9* device = D3D_GetDevice();
    HRESULT result = sys_surface && device ? S_OK : E_FAIL;
    if (SUCCEEDED(result) && !surface) {
        const D3DSURFACE_DESC& desc = sys_surface->desc();
        result = device->CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format, surface_pool, &surface,
                                                     nullptr);
    }
    if (SUCCEEDED(result))
        result = device->UpdateSurface(sys_surface, nullptr, surface, nullptr);
    if (FAILED(result))
        orvane::d3d::log_failure("D3DPlane::RestoreSurface", result, log_name("no name"));
    return result;
}

HRESULT D3DPlane::LoadSurface(const char* path, D3DFORMAT format, D3DPOOL pool)
{
    D3DApp* app = D3D_GetApp();
    std::uint32_t size = 0;
    const orvane::file_bytes bytes = app && app->device && path ? orvane::read_whole_file_a(path, &size) : nullptr;
    HRESULT result = bytes ? S_OK : E_FAIL;
    if (SUCCEEDED(result) && !surface) {
        D3DXIMAGE_INFO info{};
        result = D3DXGetImageInfoFromFileInMemory(bytes.get(), size, &info);
        D3DFORMAT made = format ? format : info.Format;
        if (SUCCEEDED(result))
            result = orvane::d3d::supported_format(*app, D3DRTYPE_SURFACE, made);
        if (SUCCEEDED(result))
            result = CreateSurface(info.Width, info.Height, made, pool == D3DPOOL_MANAGED ? D3DPOOL_DEFAULT : pool,
                                   path);
    }
    if (SUCCEEDED(result)) {
        IDirect3DSurface9* target = sys_surface ? sys_surface : surface;
        result = D3DXLoadSurfaceFromFileInMemory(target, nullptr, nullptr, bytes.get(), size, nullptr,
                                                 D3DX_FILTER_NONE, 0, nullptr);
        if (SUCCEEDED(result) && sys_surface)
            result = app->device->UpdateSurface(sys_surface, nullptr, surface, nullptr);
    }
    if (SUCCEEDED(result) && name.empty())
        name = orvane::d3d::file_name_part(path);
    if (FAILED(result)) {
        release_surfaces();
        orvane::d3d::log_failure("D3DPlane::LoadSurface", result, path ? path : "(NULL)");
    }
    return result;
}

HRESULT D3DPlane::CreateVB(D3DPRIMITIVETYPE type, DWORD new_fvf, const void* source, UINT count, DWORD usage,
                           D3DPOOL pool)
{
    UINT size = 0;
    if (new_fvf == TVERTEX_FVF) {
        size = sizeof(TVertex);
    } else if (new_fvf == TVERTEX2_FVF) {
        size = sizeof(TVertex2);
    } else {
        ReleaseVB();
        orvane::log_printf("%s: invalid fvf format.", "D3DPlane::CreateVB");
        orvane::d3d::log_failure("D3DPlane::CreateVB", E_INVALIDARG, log_name("no name"));
        return E_INVALIDARG;
    }
    IDirect3DDevice9* device = D3D_GetDevice();
    HRESULT result = device && source && count ? S_OK : E_FAIL;
    // Planes remade every frame keep their buffer: a full transform rewrites every byte of it.
    if (SUCCEEDED(result) && holds_buffer_like(device, count * size, usage, new_fvf, pool)) {
        const auto* bytes = static_cast<const std::byte*>(source);
        vertices.assign(bytes, bytes + std::size_t(count) * size);
    } else {
        ReleaseVB();
        if (SUCCEEDED(result)) {
            const auto* bytes = static_cast<const std::byte*>(source);
            vertices.assign(bytes, bytes + std::size_t(count) * size);
            result = device->CreateVertexBuffer(count * size, usage, new_fvf, pool, &vertex_buffer, nullptr);
        }
    }
    if (FAILED(result)) {
        vertices.clear();
        orvane::d3d::log_failure("D3DPlane::CreateVB", result, log_name("no name"));
        return result;
    }
    flags |= holds_vertex_buffer;
    primitive_type = type;
    fvf = new_fvf;
    vertex_size = size;
    vertex_count = count;
    return Transform(true);
}

bool D3DPlane::holds_buffer_like(IDirect3DDevice9* device, UINT bytes, DWORD usage, DWORD buffer_fvf, D3DPOOL pool) const
{
    D3DVERTEXBUFFER_DESC desc{};
    return vertex_buffer && vertex_buffer->device() == device && SUCCEEDED(vertex_buffer->GetDesc(&desc)) &&
           desc.Size == bytes && desc.Usage == usage && desc.FVF == buffer_fvf && desc.Pool == pool;
}

HRESULT D3DPlane::ReleaseVB()
{
    if (vertex_buffer)
        vertex_buffer->Release();
    vertex_buffer = nullptr;
    vertices.clear();
    flags &= ~DWORD(holds_vertex_buffer);
    return S_OK;
}

HRESULT D3DPlane::RemakeVB_TVertex2()
{
    if (vertices.empty()) {
        orvane::d3d::log_failure("D3DPlane::RemakeVB_TVertex2", E_FAIL, log_name("no name"));
        return E_FAIL;
    }
    if (fvf == TVERTEX2_FVF)
        return S_OK;
    if (fvf != TVERTEX_FVF) {
        orvane::d3d::log_failure("D3DPlane::RemakeVB_TVertex2", E_FAIL, log_name("no name"));
        return E_FAIL;
    }
    std::vector<TVertex2> wide(vertex_count);
    for (UINT i = 0; i < vertex_count; ++i) {
        TVertex v;
        std::memcpy(&v, vertices.data() + i * sizeof(TVertex), sizeof v);
        wide[i] = {v.x, v.y, v.z, v.rhw, v.diffuse, v.tu, v.tv, v.tu, v.tv};
    }
    D3DVERTEXBUFFER_DESC desc{};
    desc.Pool = D3DPOOL_SYSTEMMEM;
    if (vertex_buffer)
        vertex_buffer->GetDesc(&desc);
    const HRESULT result = CreateVB(primitive_type, TVERTEX2_FVF, wide.data(), vertex_count, desc.Usage, desc.Pool);
    if (FAILED(result))
        orvane::d3d::log_failure("D3DPlane::RemakeVB_TVertex2", result, log_name("no name"));
    return result;
}

HRESULT D3DPlane::Transform(bool full)
{
    D3DXMATRIX m, step;
    D3DXMatrixTranslation(&m, -pivot[0], -pivot[1], 0);
    // The half turns about Y and X as the exact sign changes they are: the rotation matrices of
    // a float pi leave a trace of x or y in z, which moves half of the plane behind the screen.
    if (scale[0] < 0)
        D3DXMatrixMultiply(&m, &m, D3DXMatrixScaling(&step, -1, 1, -1));
    if (scale[1] < 0)
        D3DXMatrixMultiply(&m, &m, D3DXMatrixScaling(&step, 1, -1, -1));
    D3DXMatrixMultiply(&m, &m, D3DXMatrixScaling(&step, std::fabs(scale[0]), std::fabs(scale[1]), 1));
    D3DXMatrixMultiply(&m, &m, D3DXMatrixRotationZ(&step, rotation));
    D3DXMatrixMultiply(&m, &m, D3DXMatrixTranslation(&step, position[0], position[1], position[2]));

    bounds[0] = bounds[1] = FLT_MAX;
    bounds[2] = bounds[3] = -FLT_MAX;
    void* locked = nullptr;
    const HRESULT result = vertex_buffer ? vertex_buffer->Lock(0, 0, &locked, 0) : E_FAIL;
    if (FAILED(result)) {
        orvane::d3d::log_failure("D3DPlane::Transform", result, log_name("no name"));
        return result;
    }
    auto* out = static_cast<std::byte*>(locked);
    const float centre = flags & pixel_centres ? 0.5f : 0.0f;
    for (UINT i = 0; i < vertex_count; ++i) {
        const std::byte* from = vertices.data() + std::size_t(i) * vertex_size;
        std::byte* to = out + std::size_t(i) * vertex_size;
        TVertex source, drawn;
        std::memcpy(&source, from, sizeof source);
        std::memcpy(&drawn, to, sizeof drawn);
        if (full) {
            // rhw, colour and the texture coordinates (both sets for wide vertices)
            std::memcpy(to + offsetof(TVertex, rhw), from + offsetof(TVertex, rhw), vertex_size - offsetof(TVertex, rhw));
            std::memcpy(&drawn, to, sizeof drawn);
        }
        if (full || flags & positions_changed) {
            const D3DXVECTOR3 point(source.x + centre, source.y + centre, 0);
            D3DXVECTOR3 placed;
            D3DXVec3TransformCoord(&placed, &point, &m);
            drawn.x = placed.x - centre;
            drawn.y = placed.y - centre;
            drawn.z = placed.z;
        }
        if (flags & replace_colour)
            drawn.diffuse = color;
        if (flags & replace_alpha)
            drawn.diffuse = (color & 0xFF000000) | (source.diffuse & 0x00FFFFFF);
        bounds[0] = std::min(bounds[0], drawn.x);
        bounds[1] = std::min(bounds[1], drawn.y);
        bounds[2] = std::max(bounds[2], drawn.x);
        bounds[3] = std::max(bounds[3], drawn.y);
        std::memcpy(to, &drawn, offsetof(TVertex, tu));
    }
    vertex_buffer->Unlock();
    flags &= ~DWORD(positions_changed | replace_colour | replace_alpha);
    return S_OK;
}

// Four vertices showing the used part of the texture one texel to one pixel; mirrored
// sideways when the plane says so.
HRESULT D3DPlane::make_texture_quad(UINT used_width, UINT used_height)
{
    const float w = float(used_width), h = float(used_height);
    const float u = w / float(texture->tex_width), v = h / float(texture->tex_height);
    TVertex quad[4] = {{-0.5f, -0.5f, 0, 1, 0xFFFFFFFF, 0, 0},
                       {w - 0.5f, -0.5f, 0, 1, 0xFFFFFFFF, u, 0},
                       {-0.5f, h - 0.5f, 0, 1, 0xFFFFFFFF, 0, v},
                       {w - 0.5f, h - 0.5f, 0, 1, 0xFFFFFFFF, u, v}};
    if (flags & mirrored) {
        std::swap(quad[0].tu, quad[1].tu);
        std::swap(quad[2].tu, quad[3].tu);
    }
    return CreateVB(D3DPT_TRIANGLESTRIP, TVERTEX_FVF, quad, 4, 0, D3DPOOL_SYSTEMMEM);
}

HRESULT D3DPlane::CreateTexture(UINT w, UINT h, D3DFORMAT format)
{
    release_texture();
    ReleaseVB();
    HRESULT result = D3D_CreateTexture(&texture, w, h, D3DUSAGE_RENDERTARGET, format, D3DPOOL_DEFAULT);
    if (SUCCEEDED(result)) {
        flags |= holds_texture | render_target;
        result = make_texture_quad(w, h);
    }
    if (FAILED(result))
        orvane::d3d::log_failure("D3DPlane::CreateTexture", result);
    return result;
}

HRESULT D3DPlane::LoadTexture(const char* path, DWORD load_flags, D3DFORMAT format, D3DPOOL pool)
{
    release_texture();
    ReleaseVB();
    HRESULT result = D3D_LoadTexture(path, &texture, load_flags, format, pool);
    if (SUCCEEDED(result)) {
        flags |= holds_texture;
        if (name.empty())
            name = orvane::d3d::file_name_part(path);
        flags = (flags & ~DWORD(mirrored)) | (load_flags & mirrored);
        result = make_texture_quad(texture->width, texture->height);
    }
    if (FAILED(result)) {
        orvane::d3d::log_failure("D3DPlane::LoadTexture", result, path ? path : "(NULL)");
        return result;
    }
    width = LONG(texture->width);
    height = LONG(texture->height);
    surface_pool = pool;
    return S_OK;
}

HRESULT D3DPlane::Draw(bool apply_blend)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device || !vertex_buffer)
        return E_FAIL;
    HRESULT result = S_OK;
    if (flags & (positions_changed | replace_colour | replace_alpha))
        result = Transform(false);
    if (filter) {
        device->SetSamplerState(0, D3DSAMP_MINFILTER, filter);
        device->SetSamplerState(0, D3DSAMP_MAGFILTER, filter);
    }
    if (apply_blend) {
        device->SetRenderState(D3DRS_SRCBLEND, src_blend);
        device->SetRenderState(D3DRS_DESTBLEND, dest_blend);
    }
    if (SUCCEEDED(result))
        result = device->SetStreamSource(0, vertex_buffer, 0, vertex_size);
    if (SUCCEEDED(result))
        result = device->SetFVF(fvf);
    if (SUCCEEDED(result)) {
        result = device->SetTexture(0, texture ? texture->texture : nullptr);
        if (FAILED(result)) {
            orvane::d3d::log_failure("D3D_SetTexture", result);
            return result;
        }
        orvane::d3d::mirrored_winding_t winding(device, orvane::d3d::is_mirrored(scale[0], scale[1]));
        result = device->DrawPrimitive(primitive_type, 0, vertex_count - 2);
    }
    if (FAILED(result))
        orvane::d3d::log_failure("D3DPlane::Draw", result, log_name("no name"));
    return result;
}

HRESULT D3DPlane::Update(double elapsed)
{
    if (!update_callback || update_callback(this, elapsed, update_user))
        return S_OK;
    orvane::d3d::log_failure("D3DPlane::Update", E_FAIL, log_name("no name"));
    return E_FAIL;
}

HRESULT D3D_CreatePlaneFromFile(const char* path, D3DPlane** out, bool use_texture, DWORD load_flags,
                                D3DFORMAT format, D3DPOOL pool)
{
    if (!out)
        return E_INVALIDARG;
    *out = new D3DPlane;
    return use_texture ? (*out)->LoadTexture(path, load_flags, format, pool) : (*out)->LoadSurface(path, format, pool);
}

HRESULT D3D_CreatePlaneFromTexture(D3DTexture* texture, D3DPlane** out, const RECT* rect)
{
    if (!out || !texture || !texture->tex_width || !texture->tex_height)
        return E_INVALIDARG;
    const RECT area = rect ? *rect : RECT{0, 0, LONG(texture->tex_width), LONG(texture->tex_height)};
    const float w = float(area.right - area.left), h = float(area.bottom - area.top);
    const float tw = float(texture->tex_width), th = float(texture->tex_height);
    const float u0 = float(area.left) / tw, u1 = float(area.right) / tw;
    const float v0 = float(area.top) / th, v1 = float(area.bottom) / th;
    const TVertex quad[4] = {{-0.5f, -0.5f, 0, 1, 0xFFFFFFFF, u0, v0},
                             {w - 0.5f, -0.5f, 0, 1, 0xFFFFFFFF, u1, v0},
                             {-0.5f, h - 0.5f, 0, 1, 0xFFFFFFFF, u0, v1},
                             {w - 0.5f, h - 0.5f, 0, 1, 0xFFFFFFFF, u1, v1}};
    auto* plane = new D3DPlane;
    *out = plane;
    const HRESULT result = plane->CreateVB(D3DPT_TRIANGLESTRIP, TVERTEX_FVF, quad, 4, 0, D3DPOOL_MANAGED);
    if (FAILED(result))
        return result;
    if (plane->surface)
        plane->surface->Release();
    if (plane->sys_surface)
        plane->sys_surface->Release();
    plane->surface = plane->sys_surface = nullptr;
    texture->AddRef();
    plane->texture = texture;
    plane->flags = (plane->flags & ~DWORD(D3DPlane::holds_surfaces)) | D3DPlane::holds_texture;
    return S_OK;
}

namespace orvane::d3d {

void release_default_pool_plane_surfaces()
{
    critical_section_guard_t lock(&d3d_lock());
    for (D3DPlane* plane : plane_list())
        if (plane->surface && plane->surface_pool == D3DPOOL_DEFAULT) {
            plane->surface->Release();
            plane->surface = nullptr;
        }
}

HRESULT restore_plane_surfaces()
{
    critical_section_guard_t lock(&d3d_lock());
    for (D3DPlane* plane : plane_list()) {
        if (!(plane->flags & D3DPlane::holds_surfaces) || !plane->sys_surface)
            continue;
        if (const HRESULT result = plane->RestoreSurface(); FAILED(result))
            return result;
    }
    return S_OK;
}

void update_planes(double elapsed)
{
    critical_section_guard_t lock(&d3d_lock());
    for (D3DPlane* plane : plane_list())
        if (plane->update_callback)
            plane->flags |= D3DPlane::update_pending;
    // An update may add or remove planes, so every turn looks for the first marked one again.
    for (;;) {
        const auto& list = plane_list();
        const auto marked = std::find_if(list.begin(), list.end(),
                                         [](const D3DPlane* plane) { return plane->flags & D3DPlane::update_pending; });
        if (marked == list.end())
            return;
        D3DPlane* plane = *marked;
        plane->flags &= ~DWORD(D3DPlane::update_pending);
        plane->Update(elapsed);
    }
}

void draw_overlay_planes()
{
    critical_section_guard_t lock(&d3d_lock());
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    for (D3DPlane* plane : plane_list())
        if (plane->flags & D3DPlane::overlay)
            plane->Draw(true);
}

void release_all_planes()
{
    critical_section_guard_t lock(&d3d_lock());
    while (!plane_list().empty())
        plane_list().front()->Release();
}

} // namespace orvane::d3d
