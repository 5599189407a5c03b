#pragma once
#include <cstdint>

namespace orvane {

// The standard CRC-32 (reflected, polynomial 0xEDB88320) of exactly 128 bytes.
std::uint32_t crc32_block128(const void* block);

} // namespace orvane
