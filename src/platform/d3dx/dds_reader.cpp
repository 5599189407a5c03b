#include "platform/d3dx/dds_reader.h"

#include "platform/d3d9/formats.h"
#include "platform/d3dx/byte_reads.h"

#include <algorithm>
#include <array>
#include <bit>

namespace orvane::platform::d3dx {

namespace {

constexpr std::size_t header_end = 128; // magic and the 124-byte header

// Header fields, as byte offsets from the start of the file.
constexpr std::size_t header_size_at = 4;
constexpr std::size_t flags_at = 8;
constexpr std::size_t height_at = 12;
constexpr std::size_t width_at = 16;
constexpr std::size_t mip_count_at = 28;
constexpr std::size_t pixel_format_size_at = 76;
constexpr std::size_t pixel_flags_at = 80;
constexpr std::size_t four_cc_at = 84;
constexpr std::size_t bit_count_at = 88;
constexpr std::size_t masks_at = 92; // red, green, blue, alpha
constexpr std::size_t caps2_at = 112;

constexpr std::uint32_t flag_mip_count = 0x20000;
constexpr std::uint32_t pixel_alpha_pixels = 0x1;
constexpr std::uint32_t pixel_alpha = 0x2;
constexpr std::uint32_t pixel_four_cc = 0x4;
constexpr std::uint32_t pixel_rgb = 0x40;
constexpr std::uint32_t pixel_luminance = 0x20000;
constexpr std::uint32_t caps2_cube = 0x200;
constexpr std::uint32_t caps2_all_faces = 0xFC00;
constexpr std::uint32_t caps2_volume = 0x200000;

struct mask_layout_t {
    std::uint32_t kind; // pixel_rgb, pixel_luminance or pixel_alpha
    std::uint32_t bits;
    std::array<std::uint32_t, 4> masks;
    D3DFORMAT format;
};

constexpr std::array<mask_layout_t, 10> mask_layouts{{
    {pixel_rgb, 32, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}, D3DFMT_A8R8G8B8},
    {pixel_rgb, 32, {0xFF0000, 0xFF00, 0xFF, 0}, D3DFMT_X8R8G8B8},
    {pixel_rgb, 16, {0xF800, 0x7E0, 0x1F, 0}, D3DFMT_R5G6B5},
    {pixel_rgb, 16, {0x7C00, 0x3E0, 0x1F, 0x8000}, D3DFMT_A1R5G5B5},
    {pixel_rgb, 16, {0x7C00, 0x3E0, 0x1F, 0}, D3DFMT_X1R5G5B5},
    {pixel_rgb, 16, {0xF00, 0xF0, 0xF, 0xF000}, D3DFMT_A4R4G4B4},
    {pixel_luminance, 8, {0xFF, 0, 0, 0}, D3DFMT_L8},
    {pixel_luminance, 16, {0xFF, 0, 0, 0xFF00}, D3DFMT_A8L8},
    {pixel_luminance, 8, {0xF, 0, 0, 0xF0}, D3DFMT_A4L4},
    {pixel_alpha, 8, {0, 0, 0, 0xFF}, D3DFMT_A8},
}};

D3DFORMAT format_of(std::span<const std::uint8_t> bytes)
{
    const std::uint32_t flags = u32_at(bytes, pixel_flags_at);
    if (flags & pixel_four_cc) {
        const auto code = static_cast<D3DFORMAT>(u32_at(bytes, four_cc_at));
        return code == D3DFMT_DXT1 || code == D3DFMT_DXT3 || code == D3DFMT_DXT5 ? code : D3DFMT_UNKNOWN;
    }
    const std::uint32_t kind = flags & (pixel_rgb | pixel_luminance | pixel_alpha);
    const std::uint32_t bits = u32_at(bytes, bit_count_at);
    std::array<std::uint32_t, 4> masks{};
    for (std::size_t i = 0; i < masks.size(); ++i)
        masks[i] = u32_at(bytes, masks_at + 4 * i);
    if (!(flags & (pixel_alpha_pixels | pixel_alpha)))
        masks[3] = 0;
    for (const mask_layout_t& layout : mask_layouts)
        if (layout.kind == kind && layout.bits == bits && layout.masks == masks)
            return layout.format;
    return D3DFMT_UNKNOWN;
}

HRESULT refuse(std::string_view name, std::string_view reason, image_t& out)
{
    log_image_error(name, reason);
    out = {};
    return D3DXERR_INVALIDDATA;
}

} // namespace

bool is_dds(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= 4 && u32_at(bytes, 0) == dds_magic;
}

HRESULT read_dds(std::span<const std::uint8_t> bytes, std::string_view name, image_t& out)
{
    if (!is_dds(bytes))
        return refuse(name, "not a DDS file", out);
    if (bytes.size() < header_end)
        return refuse(name, "DDS header is truncated", out);
    if (u32_at(bytes, header_size_at) != 124 || u32_at(bytes, pixel_format_size_at) != 32)
        return refuse(name, "DDS header has a wrong size", out);

    const UINT width = u32_at(bytes, width_at);
    const UINT height = u32_at(bytes, height_at);
    if (width == 0 || height == 0 || width > max_image_edge || height > max_image_edge)
        return refuse(name, "DDS image size is out of range", out);

    const std::uint32_t caps2 = u32_at(bytes, caps2_at);
    if (caps2 & caps2_volume)
        return refuse(name, "DDS volume textures are not supported", out);
    const bool cube = (caps2 & caps2_cube) != 0;
    if (cube && ((caps2 & caps2_all_faces) != caps2_all_faces || width != height))
        return refuse(name, "DDS cube map is incomplete or not square", out);

    const D3DFORMAT format = format_of(bytes);
    if (format == D3DFMT_UNKNOWN)
        return refuse(name, "DDS pixel format is not supported", out);

    const UINT full_chain = UINT(std::bit_width(std::max(width, height)));
    const std::uint32_t mip_count = u32_at(bytes, mip_count_at);
    const UINT levels = (u32_at(bytes, flags_at) & flag_mip_count) && mip_count > 0 ? mip_count : 1;
    if (levels > full_chain)
        return refuse(name, "DDS has more mip levels than its size allows", out);

    image_t image{format, width, height, levels, cube, D3DXIFF_DDS, {}};
    std::size_t face_bytes = 0;
    for (UINT level = 0; level < levels; ++level)
        face_bytes += image_level_bytes(format, width, height, level);
    const std::size_t total = face_bytes * image.faces();
    if (bytes.size() - header_end < total)
        return refuse(name, "DDS texel data is truncated", out);

    const auto* first = reinterpret_cast<const std::byte*>(bytes.data() + header_end);
    image.texels.assign(first, first + total);
    out = std::move(image);
    return S_OK;
}

} // namespace orvane::platform::d3dx
