#pragma once
// Image files decoded into texel data the device can take: PNG, JPEG and BMP through stb_image,
// DDS (plain, DXT, cube maps) through our own reader. Damaged files are refused with a log line.
#include "platform/d3d9/d3d9_types.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

inline constexpr HRESULT D3DXERR_INVALIDDATA = make_d3d_hresult(2905);

// Image file formats, numbered as D3DX numbers them.
enum D3DXIMAGE_FILEFORMAT : DWORD {
    D3DXIFF_BMP = 0,
    D3DXIFF_JPG = 1,
    D3DXIFF_TGA = 2,
    D3DXIFF_PNG = 3,
    D3DXIFF_DDS = 4,
    D3DXIFF_PPM = 5,
    D3DXIFF_DIB = 6,
};

namespace orvane::platform::d3dx {

// Larger edges are refused before anything is allocated: no texture the device makes is bigger.
inline constexpr UINT max_image_edge = 16384;

struct image_t {
    D3DFORMAT format = D3DFMT_UNKNOWN;
    UINT width = 0;
    UINT height = 0;
    UINT levels = 0;
    bool cube = false;
    D3DXIMAGE_FILEFORMAT file_format = D3DXIFF_BMP;
    // Face after face (one face unless cube), each with its levels from the largest down,
    // rows top-down and tightly packed.
    std::vector<std::byte> texels;

    UINT faces() const { return cube ? 6u : 1u; }
    std::span<const std::byte> level(UINT face, UINT level) const;
};

// S_OK with `out` filled, or D3DXERR_INVALIDDATA (logged with `name`) for anything that is not a
// whole, sound image of a supported kind; `out` is left empty then.
HRESULT decode_image(std::span<const std::uint8_t> bytes, std::string_view name, image_t& out);

// The kind, size and level count from the header alone, with the checks decode_image makes
// before it decodes (a damaged header, a cut file, an edge above max_image_edge are refused and
// logged the same way); `out.texels` stays empty.
HRESULT read_image_header(std::span<const std::uint8_t> bytes, std::string_view name, image_t& out);

// The bytes of one level of an image of the given format and top-level size.
std::size_t image_level_bytes(D3DFORMAT format, UINT width, UINT height, UINT level);

// One log line "image: <name>: <reason>" for a refused file.
void log_image_error(std::string_view name, std::string_view reason);

} // namespace orvane::platform::d3dx
