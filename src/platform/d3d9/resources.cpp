#include "platform/d3d9/resources.h"

#include "platform/d3d9/device.h"
#include "platform/d3d9/formats.h"

#include <algorithm>

using namespace orvane::platform::d3d9;

ULONG IUnknown::AddRef() { return ++references_; }

ULONG IUnknown::Release()
{
    const ULONG left = --references_;
    if (left == 0)
        delete this;
    return left;
}

IDirect3DResource9::IDirect3DResource9(IDirect3DDevice9* device, owner_t owner)
    : device_(device), counts_device_(owner == owner_t::caller)
{
    if (counts_device_)
        device_->AddRef();
}

IDirect3DResource9::~IDirect3DResource9()
{
    device_->forget(this);
    backend.reset(); // before the device (and with it the backend) may go
    if (counts_device_)
        device_->Release();
}

HRESULT IDirect3DResource9::GetDevice(IDirect3DDevice9** device)
{
    if (!device)
        return D3DERR_INVALIDCALL;
    device_->AddRef();
    *device = device_;
    return S_OK;
}

IDirect3DSurface9::IDirect3DSurface9(IDirect3DDevice9* device, const D3DSURFACE_DESC& desc,
                                     IDirect3DBaseTexture9* container, bool lockable, owner_t owner)
    : IDirect3DResource9(device, container ? owner_t::device : owner), desc_(desc), container_(container), lockable_(lockable)
{
    if (!format_info(desc.Format).depth)
        memory_.resize(level_bytes(desc.Format, desc.Width, desc.Height));
}

ULONG IDirect3DSurface9::AddRef() { return container_ ? container_->AddRef() : IUnknown::AddRef(); }

ULONG IDirect3DSurface9::Release() { return container_ ? container_->Release() : IUnknown::Release(); }

HRESULT IDirect3DSurface9::GetDesc(D3DSURFACE_DESC* desc) const
{
    if (!desc)
        return D3DERR_INVALIDCALL;
    *desc = desc_;
    return S_OK;
}

UINT IDirect3DSurface9::pitch() const { return row_pitch(desc_.Format, desc_.Width); }

std::byte* IDirect3DSurface9::texel(UINT x, UINT y)
{
    return memory_.data() + static_cast<std::size_t>(y) * pitch() + x * format_info(desc_.Format).bytes;
}

HRESULT IDirect3DSurface9::LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags)
{
    if (!locked || locked_ || !lockable_ || memory_.empty())
        return D3DERR_INVALIDCALL;
    const RECT whole{0, 0, static_cast<LONG>(desc_.Width), static_cast<LONG>(desc_.Height)};
    const RECT area = rect ? *rect : whole;
    if (area.left < 0 || area.top < 0 || area.left >= area.right || area.top >= area.bottom ||
        area.right > whole.right || area.bottom > whole.bottom)
        return D3DERR_INVALIDCALL;
    const bool compressed = format_info(desc_.Format).compressed;
    if (compressed && (area.left % 4 != 0 || area.top % 4 != 0))
        return D3DERR_INVALIDCALL;
    device()->bring_memory_up_to_date(*this); // also draws what is held back into it
    locked->Pitch = static_cast<INT>(pitch());
    locked->pBits = compressed ? texel(static_cast<UINT>(area.left) / 4, static_cast<UINT>(area.top) / 4)
                               : texel(static_cast<UINT>(area.left), static_cast<UINT>(area.top));
    locked_ = true;
    read_only_lock_ = (flags & D3DLOCK_READONLY) != 0;
    return S_OK;
}

HRESULT IDirect3DSurface9::UnlockRect()
{
    if (!locked_)
        return D3DERR_INVALIDCALL;
    locked_ = false;
    if (!read_only_lock_)
        touch();
    return S_OK;
}

IDirect3DBaseTexture9::IDirect3DBaseTexture9(IDirect3DDevice9* device, UINT width, UINT height, UINT levels,
                                             UINT faces, DWORD usage, D3DFORMAT format, D3DPOOL pool)
    : IDirect3DResource9(device, owner_t::caller), level_count_(levels), usage_(usage), format_(format), pool_(pool)
{
    const bool lockable = (usage & (D3DUSAGE_RENDERTARGET | D3DUSAGE_DEPTHSTENCIL)) == 0;
    for (UINT face = 0; face < faces; ++face) {
        for (UINT level = 0; level < levels; ++level) {
            const D3DSURFACE_DESC desc{format,
                                       D3DRTYPE_SURFACE,
                                       usage,
                                       pool,
                                       D3DMULTISAMPLE_NONE,
                                       0,
                                       std::max(1u, width >> level),
                                       std::max(1u, height >> level)};
            surfaces_.push_back(new IDirect3DSurface9(device, desc, this, lockable));
        }
    }
}

IDirect3DBaseTexture9::~IDirect3DBaseTexture9()
{
    for (IDirect3DSurface9* surface : surfaces_)
        delete surface;
}

HRESULT IDirect3DBaseTexture9::GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) const
{
    if (level >= level_count_)
        return D3DERR_INVALIDCALL;
    return surface(0, level)->GetDesc(desc);
}

std::uint64_t IDirect3DBaseTexture9::version() const
{
    std::uint64_t newest = 0;
    for (const IDirect3DSurface9* surface : surfaces_)
        newest = std::max(newest, surface->version());
    return newest;
}

IDirect3DTexture9::IDirect3DTexture9(IDirect3DDevice9* device, UINT width, UINT height, UINT levels, DWORD usage,
                                     D3DFORMAT format, D3DPOOL pool)
    : IDirect3DBaseTexture9(device, width, height, levels, 1, usage, format, pool)
{
}

HRESULT IDirect3DTexture9::GetSurfaceLevel(UINT level, IDirect3DSurface9** out)
{
    if (!out || level >= GetLevelCount())
        return D3DERR_INVALIDCALL;
    *out = surface(0, level);
    (*out)->AddRef();
    return S_OK;
}

HRESULT IDirect3DTexture9::LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags)
{
    if (level >= GetLevelCount())
        return D3DERR_INVALIDCALL;
    return surface(0, level)->LockRect(locked, rect, flags);
}

HRESULT IDirect3DTexture9::UnlockRect(UINT level)
{
    if (level >= GetLevelCount())
        return D3DERR_INVALIDCALL;
    return surface(0, level)->UnlockRect();
}

IDirect3DCubeTexture9::IDirect3DCubeTexture9(IDirect3DDevice9* device, UINT edge, UINT levels, DWORD usage,
                                             D3DFORMAT format, D3DPOOL pool)
    : IDirect3DBaseTexture9(device, edge, edge, levels, 6, usage, format, pool)
{
}

HRESULT IDirect3DCubeTexture9::GetCubeMapSurface(D3DCUBEMAP_FACES face, UINT level, IDirect3DSurface9** out)
{
    if (!out || face > D3DCUBEMAP_FACE_NEGATIVE_Z || level >= GetLevelCount())
        return D3DERR_INVALIDCALL;
    *out = surface(face, level);
    (*out)->AddRef();
    return S_OK;
}

HRESULT IDirect3DCubeTexture9::LockRect(D3DCUBEMAP_FACES face, UINT level, D3DLOCKED_RECT* locked,
                                        const RECT* rect, DWORD flags)
{
    if (face > D3DCUBEMAP_FACE_NEGATIVE_Z || level >= GetLevelCount())
        return D3DERR_INVALIDCALL;
    return surface(face, level)->LockRect(locked, rect, flags);
}

HRESULT IDirect3DCubeTexture9::UnlockRect(D3DCUBEMAP_FACES face, UINT level)
{
    if (face > D3DCUBEMAP_FACE_NEGATIVE_Z || level >= GetLevelCount())
        return D3DERR_INVALIDCALL;
    return surface(face, level)->UnlockRect();
}

namespace orvane::platform::d3d9 {

buffer_t::buffer_t(IDirect3DDevice9* device, UINT size, DWORD usage, D3DPOOL pool)
    : IDirect3DResource9(device, owner_t::caller), memory_(size), usage_(usage), pool_(pool)
{
}

HRESULT buffer_t::Lock(UINT offset, UINT size, void** data, DWORD flags)
{
    (void)flags; // the memory copy is always safe to write: the backend uploads at draw time
    if (!data || locked_ || offset > memory_.size() || size > memory_.size() - offset)
        return D3DERR_INVALIDCALL;
    *data = memory_.data() + offset;
    locked_ = true;
    return S_OK;
}

HRESULT buffer_t::Unlock()
{
    if (!locked_)
        return D3DERR_INVALIDCALL;
    locked_ = false;
    ++version_;
    return S_OK;
}

} // namespace orvane::platform::d3d9

IDirect3DVertexBuffer9::IDirect3DVertexBuffer9(IDirect3DDevice9* device, UINT size, DWORD usage, DWORD fvf,
                                               D3DPOOL pool)
    : buffer_t(device, size, usage, pool), fvf_(fvf)
{
}

HRESULT IDirect3DVertexBuffer9::GetDesc(D3DVERTEXBUFFER_DESC* desc) const
{
    if (!desc)
        return D3DERR_INVALIDCALL;
    *desc = {static_cast<D3DFORMAT>(0), D3DRTYPE_VERTEXBUFFER, usage(), pool(), size(), fvf_};
    return S_OK;
}

IDirect3DIndexBuffer9::IDirect3DIndexBuffer9(IDirect3DDevice9* device, UINT size, DWORD usage, D3DFORMAT format,
                                             D3DPOOL pool)
    : buffer_t(device, size, usage, pool), format_(format)
{
}

HRESULT IDirect3DIndexBuffer9::GetDesc(D3DINDEXBUFFER_DESC* desc) const
{
    if (!desc)
        return D3DERR_INVALIDCALL;
    *desc = {format_, D3DRTYPE_INDEXBUFFER, usage(), pool(), size()};
    return S_OK;
}

IDirect3DVertexDeclaration9::IDirect3DVertexDeclaration9(IDirect3DDevice9* device,
                                                         std::vector<D3DVERTEXELEMENT9> elements, owner_t owner)
    : device_(device), counts_device_(owner == owner_t::caller), elements_(std::move(elements))
{
    if (counts_device_)
        device_->AddRef();
}

IDirect3DVertexDeclaration9::~IDirect3DVertexDeclaration9()
{
    device_->forget(this);
    backend.reset();
    if (counts_device_)
        device_->Release();
}

HRESULT IDirect3DVertexDeclaration9::GetDeclaration(D3DVERTEXELEMENT9* elements, UINT* count) const
{
    if (!count)
        return D3DERR_INVALIDCALL;
    *count = static_cast<UINT>(elements_.size() + 1);
    if (elements) {
        std::copy(elements_.begin(), elements_.end(), elements);
        elements[elements_.size()] = D3DDECL_END;
    }
    return S_OK;
}
