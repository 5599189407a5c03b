#pragma once
#include <cstdint>
#include <vector>

namespace orvane::platform::gdiplus {

struct rect_i {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

constexpr std::uint16_t rgb565_black = 0x0000;
constexpr std::uint16_t rgb565_white = 0xFFFF;

// An off-screen picture of 16-bit RGB 565 pixels, rows top down without padding.
class bitmap_t {
public:
    bitmap_t(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint16_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const std::uint16_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

    // Fills the part of the rectangle that lies on the picture.
    void fill(const rect_i& rect, std::uint16_t colour);

private:
    int width_;
    int height_;
    std::vector<std::uint16_t> pixels_;
};

} // namespace orvane::platform::gdiplus
