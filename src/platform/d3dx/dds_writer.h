#pragma once
#include "platform/d3d9/d3d9_types.h"

#include <cstdint>
#include <span>
#include <string>

namespace orvane::platform::d3dx {

// An uncompressed 32-bit DDS file of one level: the header, then the BGRA rows top down.
// Without alpha the fourth byte is declared unused (X8R8G8B8).
std::string encode_dds(std::span<const std::uint8_t> bgra, UINT width, UINT height, bool alpha);

} // namespace orvane::platform::d3dx
