#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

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

// The smallest width code that holds a signed value.
constexpr int width_code_for_signed(std::int64_t value)
{
    return value == 0                        ? 0
           : value == std::int8_t(value)     ? 1
           : value == std::int16_t(value)    ? 2
           : value == std::int32_t(value)    ? 3
                                             : 4;
}

// A little-endian payload field of `width` bytes (0-8).
inline std::uint64_t read_payload(const std::uint8_t* at, std::size_t width)
{
    if constexpr (std::endian::native == std::endian::little) {
        // One load for each width a field can have.
        switch (width) {
        case 0: return 0;
        case 1: return at[0];
        case 2: { std::uint16_t v; std::memcpy(&v, at, 2); return v; }
        case 4: { std::uint32_t v; std::memcpy(&v, at, 4); return v; }
        case 8: { std::uint64_t v; std::memcpy(&v, at, 8); return v; }
        default: break;
        }
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i)
        value |= std::uint64_t(at[i]) << (8 * i);
    return value;
}

// What a type byte says of the value's extent: its payload field's width (bits 0-3), whether
// a length of that many bytes follows it (bit 4) or whether the width code is not one of 0-4
// (bit 7). Containers, null, booleans and the unused kinds carry nothing whatever the code.
inline constexpr std::uint8_t shape_length = 0x10;
inline constexpr std::uint8_t shape_invalid = 0x80;

constexpr std::uint8_t shape_of(std::uint8_t type)
{
    const int code = width_code_of(type);
    if (code > max_width_code)
        return shape_invalid;
    switch (kind_of(type)) {
    case kind_int:
    case kind_uint:
    case kind_real:
    case kind_key: return std::uint8_t(width_of(code));
    case kind_string:
    case kind_binary: return std::uint8_t(width_of(code) | shape_length);
    default: return 0;
    }
}

struct value_shapes_t {
    std::uint8_t of[256];
};

constexpr value_shapes_t make_value_shapes()
{
    value_shapes_t shapes{};
    for (int type = 0; type < 256; ++type)
        shapes.of[type] = shape_of(std::uint8_t(type));
    return shapes;
}

inline constexpr value_shapes_t value_shapes = make_value_shapes();

// The position after the value starting at `at` (after the start byte of a container), or
// null when it runs past `end` or its width code is not one of 0-4.
inline const std::uint8_t* value_end(const std::uint8_t* at, const std::uint8_t* end)
{
    if (!at || at >= end)
        return nullptr;
    // One table read in place of a switch over the kind: this runs once a value.
    const std::uint8_t shape = value_shapes.of[*at];
    if (shape & shape_invalid)
        return nullptr;
    const std::uint8_t* payload = at + 1;
    const std::size_t width = shape & 0x0F;
    if (width > std::size_t(end - payload))
        return nullptr;
    if (!(shape & shape_length))
        return payload + width;
    const std::uint64_t length = read_payload(payload, width);
    const std::uint8_t* data = payload + width;
    return length <= std::uint64_t(end - data) ? data + length : nullptr;
}

} // namespace orvane::ovd
