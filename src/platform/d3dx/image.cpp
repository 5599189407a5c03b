#include "platform/d3dx/image.h"

#include "platform/d3d9/formats.h"
#include "platform/d3dx/byte_reads.h"
#include "platform/d3dx/dds_reader.h"
#include "platform/sys/debug_output.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace orvane::platform::d3dx {

namespace {

// stb_image reads more kinds than these; the program's images are only ever these three.
bool is_png(std::span<const std::uint8_t> b)
{
    return b.size() >= 8 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G';
}
bool is_jpeg(std::span<const std::uint8_t> b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }
bool is_bmp(std::span<const std::uint8_t> b) { return b.size() >= 2 && b[0] == 'B' && b[1] == 'M'; }

// stb_image reads zeros past the end of a short file and reports success; a JPEG without its end
// marker or a BMP whose rows do not fit is cut off and refused here.
bool is_truncated(std::span<const std::uint8_t> b)
{
    if (is_jpeg(b)) {
        for (std::size_t i = b.size() - 1; i >= 3; --i)
            if (b[i - 1] == 0xFF && b[i] == 0xD9)
                return false;
        return true;
    }
    if (!is_bmp(b))
        return false;
    if (b.size() < 26)
        return true;
    const std::uint64_t data_at = u32_at(b, 10);
    std::uint64_t width, height, bits, compression = 0;
    if (u32_at(b, 14) == 12) { // the old core header: 16-bit sizes
        width = b[18] | b[19] << 8;
        height = b[20] | b[21] << 8;
        bits = b[24] | b[25] << 8;
    } else {
        if (b.size() < 34)
            return true;
        width = std::uint64_t(std::abs(std::int64_t(std::int32_t(u32_at(b, 18)))));
        height = std::uint64_t(std::abs(std::int64_t(std::int32_t(u32_at(b, 22)))));
        bits = b[28] | b[29] << 8;
        compression = u32_at(b, 30);
    }
    constexpr std::uint64_t plain = 0, bit_fields = 3, alpha_bit_fields = 6;
    if (compression != plain && compression != bit_fields && compression != alpha_bit_fields)
        return false; // run-length data has no fixed size; stb checks it as it goes
    const std::uint64_t stride = (width * bits + 31) / 32 * 4;
    return width > max_image_edge || height > max_image_edge || data_at + stride * height > b.size();
}

// The checks made before anything is decoded: the whole file is there and its header gives a
// size the device can take. `out` gets the kind and size, no texels.
HRESULT read_stb_header(std::span<const std::uint8_t> bytes, std::string_view name, image_t& out)
{
    if (bytes.size() > std::size_t(INT32_MAX)) {
        log_image_error(name, "image file is too large");
        return D3DXERR_INVALIDDATA;
    }
    if (is_truncated(bytes)) {
        log_image_error(name, "image data is truncated");
        return D3DXERR_INVALIDDATA;
    }
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels)) {
        log_image_error(name, std::string("image header is damaged: ") + stbi_failure_reason());
        return D3DXERR_INVALIDDATA;
    }
    if (width <= 0 || height <= 0 || UINT(width) > max_image_edge || UINT(height) > max_image_edge) {
        log_image_error(name, "image size is out of range");
        return D3DXERR_INVALIDDATA;
    }
    out = image_t{channels == 2 || channels == 4 ? D3DFMT_A8R8G8B8 : D3DFMT_X8R8G8B8,
                  UINT(width),
                  UINT(height),
                  1,
                  false,
                  is_png(bytes) ? D3DXIFF_PNG : is_jpeg(bytes) ? D3DXIFF_JPG : D3DXIFF_BMP,
                  {}};
    return S_OK;
}

HRESULT decode_with_stb(std::span<const std::uint8_t> bytes, std::string_view name, image_t& out)
{
    image_t image;
    if (const HRESULT header = read_stb_header(bytes, name, image); FAILED(header))
        return header;
    int width = 0, height = 0, channels = 0;
    stbi_uc* rgba = stbi_load_from_memory(bytes.data(), int(bytes.size()), &width, &height, &channels, 4);
    if (!rgba) {
        log_image_error(name, std::string("image data is damaged: ") + stbi_failure_reason());
        return D3DXERR_INVALIDDATA;
    }
    // A8R8G8B8 lies in memory as B, G, R, A.
    const std::size_t texels = std::size_t(width) * std::size_t(height);
    image.texels.resize(texels * 4);
    for (std::size_t i = 0; i < texels; ++i) {
        const stbi_uc* from = rgba + 4 * i;
        std::byte* to = image.texels.data() + 4 * i;
        to[0] = std::byte(from[2]);
        to[1] = std::byte(from[1]);
        to[2] = std::byte(from[0]);
        to[3] = std::byte(from[3]);
    }
    stbi_image_free(rgba);
    out = std::move(image);
    return S_OK;
}

} // namespace

std::size_t image_level_bytes(D3DFORMAT format, UINT width, UINT height, UINT level)
{
    return d3d9::level_bytes(format, std::max(1u, width >> level), std::max(1u, height >> level));
}

std::span<const std::byte> image_t::level(UINT face, UINT wanted) const
{
    std::size_t offset = 0;
    for (UINT f = 0; f <= face; ++f)
        for (UINT l = 0; l < levels; ++l) {
            const std::size_t size = image_level_bytes(format, width, height, l);
            if (f == face && l == wanted)
                return std::span(texels).subspan(offset, size);
            offset += size;
        }
    return {};
}

void log_image_error(std::string_view name, std::string_view reason)
{
    std::string line = "image: ";
    line.append(name).append(": ").append(reason).append("\n");
    sys::debug_output(line);
}

HRESULT decode_image(std::span<const std::uint8_t> bytes, std::string_view name, image_t& out)
{
    out = {};
    if (is_dds(bytes))
        return read_dds(bytes, name, out);
    if (is_png(bytes) || is_jpeg(bytes) || is_bmp(bytes))
        return decode_with_stb(bytes, name, out);
    log_image_error(name, "not a PNG, JPEG, BMP or DDS image");
    return D3DXERR_INVALIDDATA;
}

HRESULT read_image_header(std::span<const std::uint8_t> bytes, std::string_view name, image_t& out)
{
    out = {};
    if (is_png(bytes) || is_jpeg(bytes) || is_bmp(bytes))
        return read_stb_header(bytes, name, out);
    // A DDS header is checked against the data it announces, which is a copy, not a decode.
    const HRESULT result = decode_image(bytes, name, out);
    out.texels.clear();
    return result;
}

} // namespace orvane::platform::d3dx
