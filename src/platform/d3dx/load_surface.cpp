#include "platform/d3dx/load_surface.h"

#include "platform/d3d9/device.h"
#include "platform/d3d9/formats.h"
#include "platform/d3d9/surface_ops.h"

#include <cstring>
#include <vector>

namespace {

namespace d3d9 = orvane::platform::d3d9;
namespace d3dx = orvane::platform::d3dx;

// Both memory copies up to date: a surface the device drew into is read back first.
void bring_up_to_date(IDirect3DSurface9& surface)
{
    IDirect3DDevice9* device = nullptr;
    if (SUCCEEDED(surface.GetDevice(&device))) {
        device->bring_memory_up_to_date(surface);
        device->Release();
    }
}

bool same_size(const RECT& a, const RECT& b)
{
    return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

HRESULT copy_rect(IDirect3DSurface9& dest, const RECT& to, const IDirect3DSurface9& source, const RECT& from,
                  DWORD filter)
{
    const bool compressed = d3d9::format_info(source.desc().Format).compressed ||
                            d3d9::format_info(dest.desc().Format).compressed;
    if (source.desc().Format == dest.desc().Format && same_size(from, to)) {
        if (compressed && ((from.left | from.top | to.left | to.top) % 4 != 0))
            return D3DERR_INVALIDCALL;
        d3d9::copy_memory(source, from, dest, {to.left, to.top});
        return S_OK;
    }
    if (compressed)
        return D3DERR_INVALIDCALL;
    d3d9::stretch_memory(source, from, dest, to, filter == D3DX_FILTER_NONE ? D3DTEXF_POINT : D3DTEXF_LINEAR);
    return S_OK;
}

} // namespace

HRESULT D3DXLoadSurfaceFromSurface(IDirect3DSurface9* dest, const void*, const RECT* dest_rect,
                                   IDirect3DSurface9* source, const void*, const RECT* source_rect, DWORD filter,
                                   D3DCOLOR)
{
    if (!dest || !source || dest == source)
        return D3DERR_INVALIDCALL;
    const RECT from = source_rect ? *source_rect : d3d9::whole_rect(source->desc());
    const RECT to = dest_rect ? *dest_rect : d3d9::whole_rect(dest->desc());
    if (!d3d9::rect_inside(from, source->desc()) || !d3d9::rect_inside(to, dest->desc()) ||
        source->desc().Usage & D3DUSAGE_DEPTHSTENCIL || dest->desc().Usage & D3DUSAGE_DEPTHSTENCIL)
        return D3DERR_INVALIDCALL;
    bring_up_to_date(*source);
    bring_up_to_date(*dest);
    return copy_rect(*dest, to, *source, from, filter);
}

HRESULT D3DXLoadSurfaceFromFileInMemory(IDirect3DSurface9* dest, const void*, const RECT* dest_rect, const void* data,
                                        UINT size, const RECT* source_rect, DWORD filter, D3DCOLOR,
                                        D3DXIMAGE_INFO* info)
{
    if (!dest || !data || size == 0)
        return D3DERR_INVALIDCALL;
    d3dx::image_t image;
    const HRESULT decoded = d3dx::decode_image({static_cast<const std::uint8_t*>(data), size}, "(memory)", image);
    if (FAILED(decoded))
        return decoded;
    if (info)
        *info = {image.width, image.height, 1, image.levels, image.format, D3DRTYPE_TEXTURE, image.file_format};

    IDirect3DDevice9* device = nullptr;
    if (FAILED(dest->GetDevice(&device)))
        return D3DERR_INVALIDCALL;
    // The compressed levels are decoded first, so any destination format can take them.
    const bool compressed = d3d9::format_info(image.format).compressed;
    const D3DFORMAT staged = compressed && image.format != dest->desc().Format ? D3DFMT_A8R8G8B8 : image.format;
    IDirect3DSurface9* staging = nullptr;
    HRESULT result =
        device->CreateOffscreenPlainSurface(image.width, image.height, staged, D3DPOOL_SYSTEMMEM, &staging, nullptr);
    device->Release();
    if (FAILED(result))
        return result;
    const std::span<const std::byte> level = image.level(0, 0);
    if (staged != image.format) {
        std::vector<std::uint8_t> bgra(std::size_t(image.width) * image.height * 4);
        d3d9::decode_dxt(image.format, level.data(), image.width, image.height, bgra.data());
        for (UINT y = 0; y < image.height; ++y)
            std::memcpy(staging->bits() + std::size_t(y) * staging->pitch(), bgra.data() + std::size_t(y) * image.width * 4,
                        std::size_t(image.width) * 4);
    } else {
        const std::size_t rows = compressed ? (image.height + 3) / 4 : image.height;
        const std::size_t row_bytes = level.size() / rows;
        for (std::size_t y = 0; y < rows; ++y)
            std::memcpy(staging->bits() + y * staging->pitch(), level.data() + y * row_bytes, row_bytes);
    }
    staging->touch();
    const RECT from = source_rect ? *source_rect : d3d9::whole_rect(staging->desc());
    const RECT to = dest_rect ? *dest_rect : d3d9::whole_rect(dest->desc());
    if (!d3d9::rect_inside(from, staging->desc()) || !d3d9::rect_inside(to, dest->desc())) {
        result = D3DERR_INVALIDCALL;
    } else {
        bring_up_to_date(*dest);
        result = copy_rect(*dest, to, *staging, from, filter);
    }
    staging->Release();
    return result;
}
