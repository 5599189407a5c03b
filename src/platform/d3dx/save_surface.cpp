#include "platform/d3dx/save_surface.h"

#include "platform/d3d9/device.h"
#include "platform/d3d9/formats.h"
#include "platform/d3dx/dds_writer.h"
#include "platform/sys/debug_output.h"
#include "platform/text/cp932.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace d3d9 = orvane::platform::d3d9;

HRESULT fail(const char* why, HRESULT result)
{
    orvane::platform::sys::debug_output(std::string("D3DXSaveSurfaceToFile: ") + why + "\n");
    return result;
}

// The surface's rectangle as BGRA bytes (A kept), rows top down.
HRESULT read_pixels(IDirect3DSurface9* surface, const RECT& rect, std::vector<std::uint8_t>& bgra)
{
    IDirect3DSurface9* readable = surface;
    const D3DSURFACE_DESC& desc = surface->desc();
    if (surface->is_render_target()) {
        // Render targets are read through a system-memory copy, as Direct3D requires.
        IDirect3DDevice9* device = surface->device();
        HRESULT result = device->CreateOffscreenPlainSurface(desc.Width, desc.Height, desc.Format,
                                                             D3DPOOL_SYSTEMMEM, &readable, nullptr);
        if (FAILED(result))
            return result;
        result = device->GetRenderTargetData(surface, readable);
        if (FAILED(result)) {
            readable->Release();
            return result;
        }
    }
    D3DLOCKED_RECT locked{};
    HRESULT result = readable->LockRect(&locked, &rect, D3DLOCK_READONLY);
    if (SUCCEEDED(result)) {
        const UINT width = rect.right - rect.left;
        const UINT height = rect.bottom - rect.top;
        const UINT texel_bytes = d3d9::format_info(desc.Format).bytes;
        bgra.resize(static_cast<std::size_t>(width) * height * 4);
        for (UINT y = 0; y < height; ++y) {
            const auto* row = static_cast<const std::byte*>(locked.pBits) + static_cast<std::ptrdiff_t>(y) * locked.Pitch;
            for (UINT x = 0; x < width; ++x) {
                const D3DCOLOR colour = d3d9::rgba_to_colour(d3d9::read_texel(desc.Format, row + x * texel_bytes));
                std::memcpy(&bgra[(static_cast<std::size_t>(y) * width + x) * 4], &colour, 4);
            }
        }
        readable->UnlockRect();
    }
    if (readable != surface)
        readable->Release();
    return result;
}

std::vector<std::uint8_t> to_rgb(const std::vector<std::uint8_t>& bgra)
{
    std::vector<std::uint8_t> rgb(bgra.size() / 4 * 3);
    for (std::size_t i = 0, o = 0; i < bgra.size(); i += 4, o += 3) {
        rgb[o] = bgra[i + 2];
        rgb[o + 1] = bgra[i + 1];
        rgb[o + 2] = bgra[i];
    }
    return rgb;
}

void append(void* context, void* data, int size)
{
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

} // namespace

HRESULT D3DXSaveSurfaceToMemory(std::string& encoded, D3DXIMAGE_FILEFORMAT format, IDirect3DSurface9* surface,
                                 const RECT* rect)
{
    encoded.clear();
    if (!surface)
        return D3DERR_INVALIDCALL;
    const D3DSURFACE_DESC& desc = surface->desc();
    const RECT area = rect ? *rect : RECT{0, 0, static_cast<LONG>(desc.Width), static_cast<LONG>(desc.Height)};
    if (area.left < 0 || area.top < 0 || area.right > static_cast<LONG>(desc.Width) ||
        area.bottom > static_cast<LONG>(desc.Height) || area.right <= area.left || area.bottom <= area.top)
        return fail("rectangle outside the surface", D3DERR_INVALIDCALL);
    const auto info = d3d9::format_info(desc.Format);
    if (!info.known || info.compressed || info.depth)
        return fail("surface format cannot be read", D3DERR_INVALIDCALL);

    std::vector<std::uint8_t> bgra;
    const HRESULT result = read_pixels(surface, area, bgra);
    if (FAILED(result))
        return fail("surface cannot be read", result);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;

    int written = 1;
    switch (format) {
    case D3DXIFF_BMP:
    case D3DXIFF_DIB:
        written = stbi_write_bmp_to_func(append, &encoded, width, height, 3, to_rgb(bgra).data());
        break;
    case D3DXIFF_JPG:
        written = stbi_write_jpg_to_func(append, &encoded, width, height, 3, to_rgb(bgra).data(), 90);
        break;
    case D3DXIFF_TGA:
        written = stbi_write_tga_to_func(append, &encoded, width, height, 3, to_rgb(bgra).data());
        break;
    case D3DXIFF_PNG:
        written = stbi_write_png_to_func(append, &encoded, width, height, 3, to_rgb(bgra).data(), width * 3);
        break;
    case D3DXIFF_DDS:
        encoded = orvane::platform::d3dx::encode_dds(bgra, static_cast<UINT>(width), static_cast<UINT>(height), true);
        break;
    default:
        return fail("image file format not supported", E_NOTIMPL);
    }
    if (!written || encoded.empty()) {
        encoded.clear();
        return fail("encoding failed", E_FAIL);
    }
    return S_OK;
}

HRESULT D3DXSaveSurfaceToFileW(const char16_t* path, D3DXIMAGE_FILEFORMAT format, IDirect3DSurface9* surface,
                               const void*, const RECT* rect)
{
    if (!path || !surface)
        return D3DERR_INVALIDCALL;
    std::string encoded;
    if (const HRESULT result = D3DXSaveSurfaceToMemory(encoded, format, surface, rect); FAILED(result))
        return result;

    std::ofstream file(orvane::platform::text::utf16_to_utf8(path), std::ios::binary | std::ios::trunc);
    file.write(encoded.data(), static_cast<std::streamsize>(encoded.size()));
    file.close();
    if (!file)
        return fail("file cannot be written", E_FAIL);
    return S_OK;
}
