#include "platform/d3d9/surface_ops.h"

#include "platform/d3d9/formats.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace orvane::platform::d3d9 {

namespace {

const std::byte* texel_at(const IDirect3DSurface9& surface, LONG x, LONG y)
{
    return surface.bits() + static_cast<std::size_t>(y) * surface.pitch() +
           static_cast<std::size_t>(x) * format_info(surface.desc().Format).bytes;
}

rgba_t sample_linear(const IDirect3DSurface9& surface, const RECT& rect, float x, float y)
{
    const D3DFORMAT format = surface.desc().Format;
    const float fx = std::clamp(x - 0.5f, static_cast<float>(rect.left), static_cast<float>(rect.right - 1));
    const float fy = std::clamp(y - 0.5f, static_cast<float>(rect.top), static_cast<float>(rect.bottom - 1));
    const LONG x0 = static_cast<LONG>(fx), y0 = static_cast<LONG>(fy);
    const LONG x1 = std::min(x0 + 1, rect.right - 1), y1 = std::min(y0 + 1, rect.bottom - 1);
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    const rgba_t a = read_texel(format, texel_at(surface, x0, y0)), b = read_texel(format, texel_at(surface, x1, y0));
    const rgba_t c = read_texel(format, texel_at(surface, x0, y1)), d = read_texel(format, texel_at(surface, x1, y1));
    rgba_t out{};
    for (int i = 0; i < 4; ++i)
        out[i] = (a[i] * (1 - tx) + b[i] * tx) * (1 - ty) + (c[i] * (1 - tx) + d[i] * tx) * ty;
    return out;
}

// Repeats a texel of `texel_bytes` over `size` bytes (a whole number of texels): one memset when
// its bytes are all alike, else the texel once and copies of what is written so far, in chunks
// small enough to stay in the cache.
void fill_pattern(std::byte* to, std::size_t size, const std::byte* texel, std::size_t texel_bytes)
{
    if (size == 0)
        return;
    if (std::all_of(texel + 1, texel + texel_bytes, [&](std::byte b) { return b == texel[0]; })) {
        std::memset(to, static_cast<int>(texel[0]), size);
        return;
    }
    constexpr std::size_t chunk_texels = 1024;
    const std::size_t chunk = std::min(size, chunk_texels * texel_bytes);
    std::memcpy(to, texel, texel_bytes);
    for (std::size_t done = texel_bytes; done < chunk; done *= 2)
        std::memcpy(to + done, to, std::min(done, chunk - done));
    for (std::size_t done = chunk; done < size; done += chunk)
        std::memcpy(to + done, to, std::min(chunk, size - done));
}

} // namespace

RECT whole_rect(const D3DSURFACE_DESC& desc)
{
    return {0, 0, static_cast<LONG>(desc.Width), static_cast<LONG>(desc.Height)};
}

bool rect_inside(const RECT& rect, const D3DSURFACE_DESC& desc)
{
    return rect.left >= 0 && rect.top >= 0 && rect.left < rect.right && rect.top < rect.bottom &&
           rect.right <= static_cast<LONG>(desc.Width) && rect.bottom <= static_cast<LONG>(desc.Height);
}

void fill_memory(IDirect3DSurface9& surface, const RECT& rect, D3DCOLOR colour)
{
    const D3DFORMAT format = surface.desc().Format;
    const UINT bytes = format_info(format).bytes;
    std::byte pattern[16];
    write_texel(format, colour_to_rgba(colour), pattern);
    const std::size_t row_bytes = static_cast<std::size_t>(rect.right - rect.left) * bytes;
    const auto rows = static_cast<std::size_t>(rect.bottom - rect.top);
    std::byte* first = surface.texel(static_cast<UINT>(rect.left), static_cast<UINT>(rect.top));
    const std::size_t pitch = surface.pitch();
    // Rows that lie end to end (the whole width) take one fill.
    if (row_bytes == pitch) {
        fill_pattern(first, row_bytes * rows, pattern, bytes);
    } else {
        fill_pattern(first, row_bytes, pattern, bytes);
        for (std::size_t row = 1; row < rows; ++row)
            std::memcpy(first + row * pitch, first, row_bytes);
    }
    surface.touch();
}

void copy_memory(const IDirect3DSurface9& source, const RECT& source_rect, IDirect3DSurface9& dest, POINT dest_point)
{
    const D3DFORMAT format = source.desc().Format;
    const format_info_t info = format_info(format);
    const LONG unit = info.compressed ? 4 : 1; // rows and columns of texels per stored element
    const LONG columns = (source_rect.right - source_rect.left + unit - 1) / unit;
    const LONG rows = (source_rect.bottom - source_rect.top + unit - 1) / unit;
    for (LONG row = 0; row < rows; ++row) {
        const std::byte* from = texel_at(source, source_rect.left / unit, source_rect.top / unit + row);
        std::byte* to = dest.bits() + static_cast<std::size_t>(dest_point.y / unit + row) * dest.pitch() +
                        static_cast<std::size_t>(dest_point.x / unit) * info.bytes;
        std::memcpy(to, from, static_cast<std::size_t>(columns) * info.bytes);
    }
    dest.touch();
}

void stretch_memory(const IDirect3DSurface9& source, const RECT& source_rect, IDirect3DSurface9& dest,
                    const RECT& dest_rect, D3DTEXTUREFILTERTYPE filter)
{
    const D3DFORMAT from = source.desc().Format, to = dest.desc().Format;
    const float scale_x = static_cast<float>(source_rect.right - source_rect.left) /
                          static_cast<float>(dest_rect.right - dest_rect.left);
    const float scale_y = static_cast<float>(source_rect.bottom - source_rect.top) /
                          static_cast<float>(dest_rect.bottom - dest_rect.top);
    for (LONG y = dest_rect.top; y < dest_rect.bottom; ++y) {
        const float sy = static_cast<float>(source_rect.top) + (static_cast<float>(y - dest_rect.top) + 0.5f) * scale_y;
        for (LONG x = dest_rect.left; x < dest_rect.right; ++x) {
            const float sx =
                static_cast<float>(source_rect.left) + (static_cast<float>(x - dest_rect.left) + 0.5f) * scale_x;
            rgba_t colour;
            if (filter == D3DTEXF_LINEAR) {
                colour = sample_linear(source, source_rect, sx, sy);
            } else {
                const LONG px = std::min(static_cast<LONG>(sx), source_rect.right - 1);
                const LONG py = std::min(static_cast<LONG>(sy), source_rect.bottom - 1);
                colour = read_texel(from, texel_at(source, px, py));
            }
            write_texel(to, colour, dest.texel(static_cast<UINT>(x), static_cast<UINT>(y)));
        }
    }
    dest.touch();
}

} // namespace orvane::platform::d3d9
