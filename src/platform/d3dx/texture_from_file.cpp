#include "platform/d3dx/texture_from_file.h"

#include "platform/d3d9/formats.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

namespace orvane::platform::d3dx {

namespace {

using d3d9::rgba_t;

bool is_default(UINT value) { return value == 0 || value == D3DX_DEFAULT; }

HRESULT decode_bytes(const void* data, UINT size, image_t& image)
{
    if (!data || size == 0)
        return D3DERR_INVALIDCALL;
    return decode_image({static_cast<const std::uint8_t*>(data), size}, "(memory)", image);
}

void fill_info(const image_t& image, D3DRESOURCETYPE type, D3DXIMAGE_INFO* info)
{
    if (info)
        *info = {image.width, image.height, 1, image.levels, image.format, type, image.file_format};
}

// Level 0 of one face as colours, rows top-down.
std::vector<rgba_t> face_colours(const image_t& image, UINT face)
{
    const std::span<const std::byte> level = image.level(face, 0);
    const std::size_t texels = std::size_t(image.width) * image.height;
    std::vector<rgba_t> colours(texels);
    if (d3d9::format_info(image.format).compressed) {
        std::vector<std::uint8_t> bgra(texels * 4);
        d3d9::decode_dxt(image.format, level.data(), image.width, image.height, bgra.data());
        for (std::size_t i = 0; i < texels; ++i)
            colours[i] = d3d9::read_texel(D3DFMT_A8R8G8B8, reinterpret_cast<const std::byte*>(&bgra[4 * i]));
        return colours;
    }
    const UINT texel_bytes = d3d9::format_info(image.format).bytes;
    for (std::size_t i = 0; i < texels; ++i)
        colours[i] = d3d9::read_texel(image.format, level.data() + i * texel_bytes);
    return colours;
}

// Each destination texel is the mean of the source texels whose centres fall in its footprint
// (at least the nearest one), so reductions by any factor keep the picture's average.
std::vector<rgba_t> resampled(const std::vector<rgba_t>& source, UINT source_width, UINT source_height, UINT width,
                              UINT height)
{
    std::vector<rgba_t> out(std::size_t(width) * height);
    for (UINT y = 0; y < height; ++y) {
        const UINT y0 = UINT(std::uint64_t(y) * source_height / height);
        const UINT y1 = std::max(y0 + 1, UINT(std::uint64_t(y + 1) * source_height / height));
        for (UINT x = 0; x < width; ++x) {
            const UINT x0 = UINT(std::uint64_t(x) * source_width / width);
            const UINT x1 = std::max(x0 + 1, UINT(std::uint64_t(x + 1) * source_width / width));
            rgba_t sum{};
            for (UINT sy = y0; sy < y1; ++sy)
                for (UINT sx = x0; sx < x1; ++sx)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += source[std::size_t(sy) * source_width + sx][c];
            const float count = float((y1 - y0) * (x1 - x0));
            for (int c = 0; c < 4; ++c)
                out[std::size_t(y) * width + x][c] = sum[c] / count;
        }
    }
    return out;
}

// Fills one level of `surface`: a straight copy when the image holds that level in the same
// format and size, else resampled colours from the image's level 0.
HRESULT fill_level(IDirect3DSurface9* surface, const image_t& image, UINT face, UINT level,
                   std::vector<rgba_t>& colours)
{
    D3DSURFACE_DESC desc{};
    surface->GetDesc(&desc);
    const bool same_size = std::max(1u, image.width >> level) == desc.Width &&
                           std::max(1u, image.height >> level) == desc.Height;
    const bool copy = desc.Format == image.format && level < image.levels && same_size;
    if (!copy && d3d9::format_info(desc.Format).compressed)
        return D3DERR_INVALIDCALL; // compressing is not supported: only matching DXT data is taken
    D3DLOCKED_RECT locked{};
    if (HRESULT hr = surface->LockRect(&locked, nullptr, 0); FAILED(hr))
        return hr;
    auto* rows = static_cast<std::byte*>(locked.pBits);
    if (copy) {
        const std::span<const std::byte> source = image.level(face, level);
        const std::size_t row_bytes = d3d9::row_pitch(desc.Format, desc.Width);
        const std::size_t row_count = source.size() / row_bytes;
        for (std::size_t row = 0; row < row_count; ++row)
            std::memcpy(rows + row * locked.Pitch, source.data() + row * row_bytes, row_bytes);
    } else {
        if (colours.empty())
            colours = face_colours(image, face);
        const std::vector<rgba_t> texels = resampled(colours, image.width, image.height, desc.Width, desc.Height);
        const UINT texel_bytes = d3d9::format_info(desc.Format).bytes;
        for (UINT y = 0; y < desc.Height; ++y)
            for (UINT x = 0; x < desc.Width; ++x)
                d3d9::write_texel(desc.Format, texels[std::size_t(y) * desc.Width + x],
                                  rows + std::size_t(y) * locked.Pitch + std::size_t(x) * texel_bytes);
    }
    return surface->UnlockRect();
}

HRESULT fill_texture(IDirect3DBaseTexture9* texture, const image_t& image)
{
    for (UINT face = 0; face < texture->face_count(); ++face) {
        std::vector<rgba_t> colours; // decoded once per face, on first need
        for (UINT level = 0; level < texture->GetLevelCount(); ++level)
            if (HRESULT hr = fill_level(texture->surface(face, level), image, face, level, colours); FAILED(hr))
                return hr;
    }
    return S_OK;
}

// DXT data is taken as it is, never compressed here: a compressed texture gets no more levels
// than the file holds.
UINT level_count(UINT asked, UINT width, UINT height, D3DFORMAT format, const image_t& image)
{
    const UINT full_chain = UINT(std::bit_width(std::max(width, height)));
    const UINT levels = is_default(asked) ? full_chain : std::min(asked, full_chain);
    return d3d9::format_info(format).compressed ? std::min(levels, image.levels) : levels;
}

D3DFORMAT chosen_format(D3DFORMAT asked, const image_t& image)
{
    return asked == D3DFMT_UNKNOWN || DWORD(asked) == D3DX_DEFAULT ? image.format : asked;
}

// Fills a texture just made and hands it out only when every level took its texels.
template <class texture_t>
HRESULT hand_out(HRESULT made_result, texture_t* made, const image_t& image, D3DRESOURCETYPE type,
                 D3DXIMAGE_INFO* info, texture_t** out)
{
    const HRESULT hr = SUCCEEDED(made_result) ? fill_texture(made, image) : made_result;
    if (FAILED(hr)) {
        if (made)
            made->Release();
        return hr;
    }
    fill_info(image, type, info);
    *out = made;
    return S_OK;
}

} // namespace

} // namespace orvane::platform::d3dx

using namespace orvane::platform::d3dx;

HRESULT D3DXGetImageInfoFromFileInMemory(const void* data, UINT size, D3DXIMAGE_INFO* info)
{
    image_t image;
    if (HRESULT hr = decode_bytes(data, size, image); FAILED(hr))
        return hr;
    fill_info(image, image.cube ? D3DRTYPE_CUBETEXTURE : D3DRTYPE_TEXTURE, info);
    return S_OK;
}

HRESULT D3DXCreateTextureFromFileInMemoryEx(IDirect3DDevice9* device, const void* data, UINT size, UINT width,
                                            UINT height, UINT mip_levels, DWORD usage, D3DFORMAT format,
                                            D3DPOOL pool, DWORD, DWORD, D3DCOLOR, D3DXIMAGE_INFO* info, void*,
                                            IDirect3DTexture9** texture)
{
    if (!device || !texture)
        return D3DERR_INVALIDCALL;
    *texture = nullptr;
    image_t image;
    if (HRESULT hr = decode_bytes(data, size, image); FAILED(hr))
        return hr;
    width = is_default(width) ? image.width : width;
    height = is_default(height) ? image.height : height;
    const D3DFORMAT made_format = chosen_format(format, image);
    IDirect3DTexture9* made = nullptr;
    const HRESULT hr = device->CreateTexture(width, height, level_count(mip_levels, width, height, made_format, image),
                                       usage, made_format, pool, &made, nullptr);
    return hand_out(hr, made, image, D3DRTYPE_TEXTURE, info, texture);
}

HRESULT D3DXCreateCubeTextureFromFileInMemoryEx(IDirect3DDevice9* device, const void* data, UINT size, UINT edge,
                                                UINT mip_levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                                                DWORD, DWORD, D3DCOLOR, D3DXIMAGE_INFO* info, void*,
                                                IDirect3DCubeTexture9** texture)
{
    if (!device || !texture)
        return D3DERR_INVALIDCALL;
    *texture = nullptr;
    image_t image;
    if (HRESULT hr = decode_bytes(data, size, image); FAILED(hr))
        return hr;
    if (!image.cube) {
        log_image_error("(memory)", "image is not a cube map");
        return D3DXERR_INVALIDDATA;
    }
    edge = is_default(edge) ? image.width : edge;
    const D3DFORMAT made_format = chosen_format(format, image);
    IDirect3DCubeTexture9* made = nullptr;
    const HRESULT hr = device->CreateCubeTexture(edge, level_count(mip_levels, edge, edge, made_format, image), usage,
                                           made_format, pool, &made, nullptr);
    return hand_out(hr, made, image, D3DRTYPE_CUBETEXTURE, info, texture);
}
