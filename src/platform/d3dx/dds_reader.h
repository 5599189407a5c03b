#pragma once
// DDS files: uncompressed RGB/luminance/alpha layouts the device has formats for, DXT1/3/5, mip
// chains and complete cube maps. Volume textures and the DX10 extension header are refused.
#include "platform/d3dx/image.h"

namespace orvane::platform::d3dx {

inline constexpr std::uint32_t dds_magic = 0x20534444; // "DDS "

bool is_dds(std::span<const std::uint8_t> bytes);

// As decode_image, for DDS bytes.
HRESULT read_dds(std::span<const std::uint8_t> bytes, std::string_view name, image_t& out);

} // namespace orvane::platform::d3dx
