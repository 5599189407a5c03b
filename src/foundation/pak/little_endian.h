#pragma once
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace orvane {

// Stored formats are little-endian and unaligned; these read and write one number of them.
template <typename T>
T load_le(const void* bytes)
{
    static_assert(std::is_integral_v<T>);
    unsigned char b[sizeof(T)];
    std::memcpy(b, bytes, sizeof(T));
    std::make_unsigned_t<T> value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value = std::make_unsigned_t<T>(value | (std::make_unsigned_t<T>(b[i]) << (8 * i)));
    return T(value);
}

template <typename T>
void store_le(void* bytes, T value)
{
    static_assert(std::is_integral_v<T>);
    auto v = std::make_unsigned_t<T>(value);
    unsigned char b[sizeof(T)];
    for (std::size_t i = 0; i < sizeof(T); ++i)
        b[i] = static_cast<unsigned char>(v >> (8 * i));
    std::memcpy(bytes, b, sizeof(T));
}

} // namespace orvane
