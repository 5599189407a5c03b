#pragma once
// The application object on the null backend (640 × 480) for as long as the scope lives, and
// the texels of a texture read back byte for byte.
#include <cstdint>
#include <vector>

class D3DTexture;

namespace orvane::test {

class null_device_scope {
public:
    null_device_scope();
    ~null_device_scope();
    null_device_scope(const null_device_scope&) = delete;
    null_device_scope& operator=(const null_device_scope&) = delete;
};

// Level 0 of a 16-bit texture row by row, through a fresh system-memory backup.
struct texels_t {
    std::int32_t width = 0;
    std::vector<std::uint16_t> pixels;
    std::uint16_t at(std::int32_t x, std::int32_t y) const { return pixels[std::size_t(y * width + x)]; }
    // Whether every texel of the w × h square at (x, y) is `value`.
    bool square_is(std::int32_t x, std::int32_t y, std::int32_t side, std::uint16_t value) const;
    bool all(std::uint16_t value) const;
    bool operator==(const texels_t&) const = default;
};
texels_t read_texels16(D3DTexture* texture);

} // namespace orvane::test
