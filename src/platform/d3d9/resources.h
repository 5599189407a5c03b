#pragma once
// Direct3D-9-shaped resources. Each keeps its contents in memory in its Direct3D format (what
// Lock hands out); a backend keeps its own copy beside it in `backend` and refreshes it when
// `version` moves.
#include "platform/d3d9/d3d9_types.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class IDirect3DDevice9;
class IDirect3DBaseTexture9;

namespace orvane::platform::d3d9 {

// What a backend hangs on a resource (GL names and the like).
struct backend_object_t {
    virtual ~backend_object_t() = default;
};

// Resources the caller creates keep the device alive; the device's own (the back buffer, the
// declarations of FVFs) and the levels of a texture do not.
enum class owner_t { caller, device };

} // namespace orvane::platform::d3d9

// Reference counted as COM objects are: created with one reference, deleted at zero.
class IUnknown {
public:
    IUnknown() = default;
    IUnknown(const IUnknown&) = delete;
    IUnknown& operator=(const IUnknown&) = delete;

    virtual ULONG AddRef();
    virtual ULONG Release();

protected:
    virtual ~IUnknown() = default;

private:
    std::atomic<ULONG> references_{1};
};

class IDirect3DResource9 : public IUnknown {
public:
    HRESULT GetDevice(IDirect3DDevice9** device);
    virtual D3DRESOURCETYPE GetType() const = 0;

    IDirect3DDevice9* device() const { return device_; }
    std::unique_ptr<orvane::platform::d3d9::backend_object_t> backend;

protected:
    IDirect3DResource9(IDirect3DDevice9* device, orvane::platform::d3d9::owner_t owner);
    // Unbinds the resource from the device: bindings hold no references.
    ~IDirect3DResource9() override;

private:
    IDirect3DDevice9* device_;
    bool counts_device_;
};

class IDirect3DSurface9 : public IDirect3DResource9 {
public:
    // A surface of its own, or a level of `container` (which then holds the references).
    IDirect3DSurface9(IDirect3DDevice9* device, const D3DSURFACE_DESC& desc, IDirect3DBaseTexture9* container,
                      bool lockable, orvane::platform::d3d9::owner_t owner = orvane::platform::d3d9::owner_t::caller);

    ULONG AddRef() override;
    ULONG Release() override;
    D3DRESOURCETYPE GetType() const override { return D3DRTYPE_SURFACE; }

    HRESULT GetDesc(D3DSURFACE_DESC* desc) const;
    HRESULT LockRect(D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags);
    HRESULT UnlockRect();

    const D3DSURFACE_DESC& desc() const { return desc_; }
    IDirect3DBaseTexture9* container() const { return container_; }
    bool is_render_target() const { return (desc_.Usage & D3DUSAGE_RENDERTARGET) != 0; }
    bool is_depth_stencil() const { return (desc_.Usage & D3DUSAGE_DEPTHSTENCIL) != 0; }
    UINT pitch() const;
    std::byte* bits() { return memory_.data(); }
    const std::byte* bits() const { return memory_.data(); }
    std::byte* texel(UINT x, UINT y);

    // Bumped whenever the memory copy changes; a backend re-uploads when it has an older one.
    std::uint64_t version() const { return version_; }
    void touch() { ++version_; }
    // Set by a backend that drew into the surface: the memory copy must be read back first.
    bool memory_stale = false;

private:
    friend class IDirect3DBaseTexture9;
    ~IDirect3DSurface9() override = default;

    D3DSURFACE_DESC desc_;
    IDirect3DBaseTexture9* container_;
    std::vector<std::byte> memory_;
    std::uint64_t version_ = 1;
    bool lockable_;
    bool locked_ = false;
    bool read_only_lock_ = false;
};

class IDirect3DBaseTexture9 : public IDirect3DResource9 {
public:
    DWORD GetLevelCount() const { return level_count_; }
    HRESULT GetLevelDesc(UINT level, D3DSURFACE_DESC* desc) const;

    D3DFORMAT format() const { return format_; }
    DWORD usage() const { return usage_; }
    D3DPOOL pool() const { return pool_; }
    UINT face_count() const { return static_cast<UINT>(surfaces_.size() / level_count_); }
    // Level `level` of face `face` (face 0 for plain textures).
    IDirect3DSurface9* surface(UINT face, UINT level) const { return surfaces_[face * level_count_ + level]; }
    // Highest surface version of all levels and faces: one comparison tells a backend to look.
    std::uint64_t version() const;

protected:
    IDirect3DBaseTexture9(IDirect3DDevice9* device, UINT width, UINT height, UINT levels, UINT faces, DWORD usage,
                          D3DFORMAT format, D3DPOOL pool);
    ~IDirect3DBaseTexture9() override;

private:
    UINT level_count_;
    DWORD usage_;
    D3DFORMAT format_;
    D3DPOOL pool_;
    std::vector<IDirect3DSurface9*> surfaces_;
};

class IDirect3DTexture9 : public IDirect3DBaseTexture9 {
public:
    IDirect3DTexture9(IDirect3DDevice9* device, UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                      D3DPOOL pool);
    D3DRESOURCETYPE GetType() const override { return D3DRTYPE_TEXTURE; }

    HRESULT GetSurfaceLevel(UINT level, IDirect3DSurface9** surface);
    HRESULT LockRect(UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags);
    HRESULT UnlockRect(UINT level);
};

class IDirect3DCubeTexture9 : public IDirect3DBaseTexture9 {
public:
    IDirect3DCubeTexture9(IDirect3DDevice9* device, UINT edge, UINT levels, DWORD usage, D3DFORMAT format,
                          D3DPOOL pool);
    D3DRESOURCETYPE GetType() const override { return D3DRTYPE_CUBETEXTURE; }

    HRESULT GetCubeMapSurface(D3DCUBEMAP_FACES face, UINT level, IDirect3DSurface9** surface);
    HRESULT LockRect(D3DCUBEMAP_FACES face, UINT level, D3DLOCKED_RECT* locked, const RECT* rect, DWORD flags);
    HRESULT UnlockRect(D3DCUBEMAP_FACES face, UINT level);
};

namespace orvane::platform::d3d9 {

// Vertex and index buffers share their memory handling.
class buffer_t : public IDirect3DResource9 {
public:
    HRESULT Lock(UINT offset, UINT size, void** data, DWORD flags);
    HRESULT Unlock();

    UINT size() const { return static_cast<UINT>(memory_.size()); }
    const std::byte* data() const { return memory_.data(); }
    // The memory for a write of the layer's own, outside Lock: the version moves as Unlock moves it,
    // so the backend takes the bytes in again at the next draw.
    std::byte* data_for_writing()
    {
        ++version_;
        return memory_.data();
    }
    DWORD usage() const { return usage_; }
    D3DPOOL pool() const { return pool_; }
    std::uint64_t version() const { return version_; }

protected:
    buffer_t(IDirect3DDevice9* device, UINT size, DWORD usage, D3DPOOL pool);

private:
    std::vector<std::byte> memory_;
    DWORD usage_;
    D3DPOOL pool_;
    std::uint64_t version_ = 1;
    bool locked_ = false;
};

} // namespace orvane::platform::d3d9

class IDirect3DVertexBuffer9 : public orvane::platform::d3d9::buffer_t {
public:
    IDirect3DVertexBuffer9(IDirect3DDevice9* device, UINT size, DWORD usage, DWORD fvf, D3DPOOL pool);
    D3DRESOURCETYPE GetType() const override { return D3DRTYPE_VERTEXBUFFER; }
    HRESULT GetDesc(D3DVERTEXBUFFER_DESC* desc) const;

private:
    DWORD fvf_;
};

class IDirect3DIndexBuffer9 : public orvane::platform::d3d9::buffer_t {
public:
    IDirect3DIndexBuffer9(IDirect3DDevice9* device, UINT size, DWORD usage, D3DFORMAT format, D3DPOOL pool);
    D3DRESOURCETYPE GetType() const override { return D3DRTYPE_INDEXBUFFER; }
    HRESULT GetDesc(D3DINDEXBUFFER_DESC* desc) const;
    D3DFORMAT format() const { return format_; }

private:
    D3DFORMAT format_;
};

class IDirect3DVertexDeclaration9 : public IUnknown {
public:
    IDirect3DVertexDeclaration9(IDirect3DDevice9* device, std::vector<D3DVERTEXELEMENT9> elements,
                                orvane::platform::d3d9::owner_t owner);
    // Copies the elements with the closing D3DDECL_END; with no array, answers the count only.
    HRESULT GetDeclaration(D3DVERTEXELEMENT9* elements, UINT* count) const;
    const std::vector<D3DVERTEXELEMENT9>& elements() const { return elements_; }

    std::unique_ptr<orvane::platform::d3d9::backend_object_t> backend;

private:
    ~IDirect3DVertexDeclaration9() override;

    IDirect3DDevice9* device_;
    bool counts_device_;
    std::vector<D3DVERTEXELEMENT9> elements_; // without D3DDECL_END
};
