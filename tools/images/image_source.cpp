#include "images/image_source.h"

#include "documents/source_lines.h"

#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace orvane::tools {

namespace {

using colour_t = std::array<std::uint8_t, 4>;

constexpr int largest_side = 4096;

colour_t colour(const source_line_t& line, std::size_t field)
{
    std::string_view text = line.fields.at(field);
    colour_t result{0, 0, 0, 255};
    if (text.size() != 7 && text.size() != 9)
        line.fail("\"" + std::string(text) + "\" is not a colour #rrggbb or #rrggbbaa");
    for (std::size_t i = 1, channel = 0; i < text.size(); i += 2, ++channel) {
        const auto [end, error] = std::from_chars(text.data() + i, text.data() + i + 2, result[channel], 16);
        if (text[0] != '#' || error != std::errc{} || end != text.data() + i + 2)
            line.fail("\"" + std::string(text) + "\" is not a colour #rrggbb or #rrggbbaa");
    }
    return result;
}

colour_t mix(const colour_t& from, const colour_t& to, double t)
{
    colour_t result;
    for (std::size_t i = 0; i < 4; ++i)
        result[i] = std::uint8_t(std::lround(from[i] + (to[i] - from[i]) * t));
    return result;
}

struct canvas_t {
    rgba_image_t& image;

    // Source over destination, so translucent shapes let what lies below show through.
    void blend(int x, int y, const colour_t& source) const
    {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height)
            return;
        std::uint8_t* target = &image.pixels[(std::size_t(y) * image.width + x) * 4];
        const double a = source[3] / 255.0;
        const double below = target[3] / 255.0 * (1.0 - a);
        const double out = a + below;
        for (std::size_t i = 0; i < 3; ++i)
            target[i] = out == 0 ? 0 : std::uint8_t(std::lround((source[i] * a + target[i] * below) / out));
        target[3] = std::uint8_t(std::lround(out * 255.0));
    }

    void fill(int left, int top, int width, int height, const colour_t& c) const
    {
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                blend(x, y, c);
    }
};

// Positive when (px, py) lies left of the edge from a to b.
double edge(double ax, double ay, double bx, double by, double px, double py)
{
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
}

void draw(const canvas_t& canvas, const source_line_t& line)
{
    const auto& f = line.fields;
    const std::string_view shape = f[0];
    auto coordinate = [&](std::size_t field) { return line.integer(field, -largest_side, largest_side); };
    auto extent = [&](std::size_t field) { return line.integer(field, 0, largest_side); };
    if (shape == "fill" && f.size() == 6) {
        canvas.fill(coordinate(1), coordinate(2), extent(3), extent(4), colour(line, 5));
    } else if (shape == "gradient" && f.size() == 8) {
        const int left = coordinate(1), top = coordinate(2), width = extent(3), height = extent(4);
        const bool vertical = f[5] == "vertical";
        if (!vertical && f[5] != "horizontal")
            line.fail("a gradient runs \"vertical\" or \"horizontal\"");
        const colour_t from = colour(line, 6), to = colour(line, 7);
        const int steps = std::max(1, (vertical ? height : width) - 1);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                canvas.blend(left + x, top + y, mix(from, to, double(vertical ? y : x) / steps));
    } else if (shape == "outline" && f.size() == 7) {
        const int left = coordinate(1), top = coordinate(2), width = extent(3), height = extent(4);
        const int thickness = std::min({extent(5), (width + 1) / 2, (height + 1) / 2});
        const colour_t c = colour(line, 6);
        canvas.fill(left, top, width, thickness, c);
        canvas.fill(left, top + height - thickness, width, thickness, c);
        canvas.fill(left, top + thickness, thickness, height - 2 * thickness, c);
        canvas.fill(left + width - thickness, top + thickness, thickness, height - 2 * thickness, c);
    } else if (shape == "disc" && f.size() == 5) {
        const double cx = line.real(1, -largest_side, largest_side), cy = line.real(2, -largest_side, largest_side);
        const double r = line.real(3, 0, largest_side);
        const colour_t c = colour(line, 4);
        for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y)
            for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x)
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r)
                    canvas.blend(x, y, c);
    } else if (shape == "radial" && f.size() == 7) {
        const double cx = line.real(1, -largest_side, largest_side), cy = line.real(2, -largest_side, largest_side);
        const double inner = line.real(3, 0, largest_side), outer = line.real(4, inner, largest_side);
        const colour_t from = colour(line, 5), to = colour(line, 6);
        const double span = std::max(outer - inner, 1e-9);
        for (int y = 0; y < canvas.image.height; ++y)
            for (int x = 0; x < canvas.image.width; ++x) {
                const double t = std::clamp((std::hypot(x + 0.5 - cx, y + 0.5 - cy) - inner) / span, 0.0, 1.0);
                canvas.blend(x, y, mix(from, to, t));
            }
    } else if (shape == "triangle" && f.size() == 8) {
        double p[6];
        for (std::size_t i = 0; i < 6; ++i)
            p[i] = line.real(1 + i, -largest_side, largest_side);
        const colour_t c = colour(line, 7);
        const double area = edge(p[0], p[1], p[2], p[3], p[4], p[5]);
        if (area == 0)
            return;
        const int left = int(std::floor(std::min({p[0], p[2], p[4]}))), right = int(std::ceil(std::max({p[0], p[2], p[4]})));
        const int top = int(std::floor(std::min({p[1], p[3], p[5]}))), bottom = int(std::ceil(std::max({p[1], p[3], p[5]})));
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                // Same sign as the whole triangle on all three edges: inside, whichever way it winds.
                const double e0 = edge(p[0], p[1], p[2], p[3], px, py) * area;
                const double e1 = edge(p[2], p[3], p[4], p[5], px, py) * area;
                const double e2 = edge(p[4], p[5], p[0], p[1], px, py) * area;
                if (e0 >= 0 && e1 >= 0 && e2 >= 0)
                    canvas.blend(x, y, c);
            }
    } else {
        line.fail("unknown shape or wrong number of fields: \"" + std::string(shape) + "\"");
    }
}

} // namespace

std::uint32_t rgba_image_t::pixel(int x, int y) const
{
    const std::uint8_t* p = &pixels.at((std::size_t(y) * width + x) * 4);
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

rgba_image_t image_from_text(std::string_view text, std::string_view path)
{
    rgba_image_t image;
    for_each_source_line(text, path, field_separator::blanks, [&](const source_line_t& line) {
        if (line.fields[0] == "size") {
            if (image.width != 0 || line.fields.size() != 3)
                line.fail("\"size <width> <height>\" comes once, first");
            image.width = line.integer(1, 1, largest_side);
            image.height = line.integer(2, 1, largest_side);
            image.pixels.assign(std::size_t(image.width) * image.height * 4, 0);
            return;
        }
        if (image.width == 0)
            line.fail("\"size <width> <height>\" comes first");
        draw(canvas_t{image}, line);
    });
    if (image.width == 0)
        throw std::runtime_error(std::string(path) + ": error: the image has no size line");
    return image;
}

std::vector<std::uint8_t> encode_png(const rgba_image_t& image)
{
    std::vector<std::uint8_t> png;
    auto append = [](void* context, void* data, int size) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
        out.insert(out.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
    };
    if (!stbi_write_png_to_func(append, &png, image.width, image.height, 4, image.pixels.data(), image.width * 4))
        throw std::runtime_error("the PNG encoder failed");
    return png;
}

} // namespace orvane::tools
