#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

// Reads of a table row's bytes in place. Rows lie unaligned in the file image, so every
// multi-byte field is copied out rather than read through a cast pointer.
namespace orvane::info {

template <typename T>
T rd(const void* row, std::size_t offset)
{
    T value;
    std::memcpy(&value, static_cast<const std::uint8_t*>(row) + offset, sizeof(T));
    return value;
}

inline std::int8_t rd_i8(const void* row, std::size_t offset) { return rd<std::int8_t>(row, offset); }
inline std::uint8_t rd_u8(const void* row, std::size_t offset) { return rd<std::uint8_t>(row, offset); }
inline std::int16_t rd_i16(const void* row, std::size_t offset) { return rd<std::int16_t>(row, offset); }
inline std::uint16_t rd_u16(const void* row, std::size_t offset) { return rd<std::uint16_t>(row, offset); }
inline std::int32_t rd_i32(const void* row, std::size_t offset) { return rd<std::int32_t>(row, offset); }
inline std::uint32_t rd_u32(const void* row, std::size_t offset) { return rd<std::uint32_t>(row, offset); }
inline float rd_f32(const void* row, std::size_t offset) { return rd<float>(row, offset); }
inline double rd_f64(const void* row, std::size_t offset) { return rd<double>(row, offset); }

} // namespace orvane::info
