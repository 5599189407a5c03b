#pragma once
// What the layer knows of each surface format: sizes, and conversion of texels to and from
// floating-point RGBA so surfaces of any lockable format can be filled, copied and uploaded.
#include "platform/d3d9/d3d9_types.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvane::platform::d3d9 {

using rgba_t = std::array<float, 4>;

struct format_info_t {
    bool known = false;
    bool compressed = false;     // 4x4 blocks (DXT)
    bool depth = false;          // depth-stencil formats: no texel access
    UINT bytes = 0;              // per texel, or per block when compressed
    UINT stencil_bits = 0;
};

format_info_t format_info(D3DFORMAT format);
// The stencil values a depth-stencil format holds: 0xFF for 8 bits, 0x0F for 4, 0 for none.
DWORD stencil_value_mask(D3DFORMAT format);

// Bytes of one row of texels (of blocks when compressed) and of a whole level.
UINT row_pitch(D3DFORMAT format, UINT width);
std::size_t level_bytes(D3DFORMAT format, UINT width, UINT height);

// Texel codec for the uncompressed colour formats; channels a format lacks read as Direct3D
// samples them (1 for a missing alpha or float channel, 0 for the colour of A8).
rgba_t read_texel(D3DFORMAT format, const std::byte* texel);
void write_texel(D3DFORMAT format, const rgba_t& colour, std::byte* texel);
// A row of `count` texels as read_texel reads them, four floats each.
void read_texel_row(D3DFORMAT format, const std::byte* texels, UINT count, float* rgba);
// A row of `count` X8R8G8B8 texels as A8R8G8B8 words, the unused byte read as opaque.
void read_opaque_row(const std::byte* texels, UINT count, std::uint32_t* argb);

rgba_t colour_to_rgba(D3DCOLOR colour);
D3DCOLOR rgba_to_colour(const rgba_t& colour);

// Decodes a DXT1/3/5 level into A8R8G8B8 texels (width * height * 4 bytes, rows top-down).
void decode_dxt(D3DFORMAT format, const std::byte* blocks, UINT width, UINT height, std::uint8_t* bgra);

} // namespace orvane::platform::d3d9
