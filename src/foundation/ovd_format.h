#pragma once
#include <cstddef>
#include <cstdint>

// The typed value tree's byte format: every value starts with one type byte holding the kind
// (bits 0-3), the width code of its payload field (bits 4-6) and the end mark of the enclosing
// container (bit 7). Multi-byte numbers are little-endian.
namespace orvane::ovd {

enum kind_t : std::uint8_t {
    kind_none = 0,
    kind_null = 1,
    kind_false = 2,
    kind_true = 3,
    kind_int = 4,
    kind_uint = 5,
    kind_real = 6,
    kind_string = 7,
    kind_array = 8,
    kind_object = 9,
    kind_binary = 10,
    kind_key = 11,
};

inline constexpr std::uint8_t end_mark = 0x80;
inline constexpr std::uint8_t key_table_mark = 0x00;
inline constexpr int max_width_code = 4;

constexpr int kind_of(std::uint8_t type) { return type & 0x0F; }
constexpr int width_code_of(std::uint8_t type) { return (type >> 4) & 0x07; }
constexpr bool has_end_mark(std::uint8_t type) { return (type & end_mark) != 0; }
constexpr std::uint8_t type_byte(int kind, int width_code)
{
    return std::uint8_t((width_code << 4) | kind);
}

// Bytes of the payload field for width codes 0-4: 0, 1, 2, 4, 8.
constexpr std::size_t width_of(int width_code) { return width_code == 0 ? 0 : std::size_t(1) << (width_code - 1); }

// The smallest width code that holds an unsigned value.
constexpr int width_code_for(std::uint64_t value)
{
    return value == 0 ? 0 : value <= 0xFF ? 1 : value <= 0xFFFF ? 2 : value <= 0xFFFFFFFFu ? 3 : 4;
}

} // namespace orvane::ovd
