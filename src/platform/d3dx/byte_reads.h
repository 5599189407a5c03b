#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

namespace orvane::platform::d3dx {

// The little-endian 32-bit number at `at` of an image file; the caller has checked the size.
inline std::uint32_t u32_at(std::span<const std::uint8_t> bytes, std::size_t at)
{
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16 |
           std::uint32_t(bytes[at + 3]) << 24;
}

} // namespace orvane::platform::d3dx
