#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace orvane::tools {

// An image in memory: rows from the top, four bytes (red, green, blue, alpha) per pixel.
struct rgba_image_t {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::uint32_t pixel(int x, int y) const; // 0xRRGGBBAA
};

// Draws an image from its text source, one shape per line (fields separated by blanks; colours
// "#rrggbb" or "#rrggbbaa"; shapes are drawn in order, each over the ones before):
//   size <width> <height>                                   first, once; starts transparent
//   fill <x> <y> <width> <height> <colour>
//   gradient <x> <y> <width> <height> vertical|horizontal <colour from> <colour to>
//   outline <x> <y> <width> <height> <thickness> <colour>
//   disc <centre x> <centre y> <radius> <colour>
//   triangle <x1> <y1> <x2> <y2> <x3> <y3> <colour>
//   radial <centre x> <centre y> <inner radius> <outer radius> <colour from> <colour to>
//                                   over the whole image: the first colour inside the inner
//                                   radius, the second from the outer one on
// A pixel belongs to a disc or triangle when its centre lies inside. Faults name their line.
rgba_image_t image_from_text(std::string_view text, std::string_view path);

// The image as a PNG file.
std::vector<std::uint8_t> encode_png(const rgba_image_t& image);

} // namespace orvane::tools
