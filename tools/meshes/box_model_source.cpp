#include "meshes/box_model_source.h"

#include "documents/source_lines.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace orvane::tools {

namespace {

constexpr double coordinate_limit = 1.0e6;

struct box_t {
    std::array<double, 3> low;
    std::array<double, 3> high;
    std::array<int, 3> colour;
};

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", value);
    return text;
}

// Corner i: bit 0 takes x from the high side, bit 1 y, bit 2 z.
std::array<double, 3> corner(const box_t& box, int i)
{
    return {(i & 1 ? box.high : box.low)[0], (i & 2 ? box.high : box.low)[1], (i & 4 ? box.high : box.low)[2]};
}

// Two triangles per side, wound clockwise seen from outside (the X convention).
constexpr int box_faces[12][3] = {
    {0, 2, 3}, {0, 3, 1}, // -z
    {4, 5, 7}, {4, 7, 6}, // +z
    {0, 4, 6}, {0, 6, 2}, // -x
    {1, 3, 7}, {1, 7, 5}, // +x
    {0, 1, 5}, {0, 5, 4}, // -y
    {2, 6, 7}, {2, 7, 3}, // +y
};

} // namespace

std::string box_model_from_text(std::string_view text, std::string_view path)
{
    std::vector<box_t> boxes;
    for_each_source_line(text, path, field_separator::blanks, [&](const source_line_t& line) {
        if (line.fields.size() != 10 || line.fields[0] != "box")
            line.fail("expected \"box\" with 9 fields: two corners and a colour");
        box_t box;
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const double a = line.real(1 + axis, -coordinate_limit, coordinate_limit);
            const double b = line.real(4 + axis, -coordinate_limit, coordinate_limit);
            box.low[axis] = std::min(a, b);
            box.high[axis] = std::max(a, b);
            box.colour[axis] = line.integer(7 + axis, 0, 255);
        }
        boxes.push_back(box);
    });
    if (boxes.empty())
        throw std::runtime_error(std::string(path) + ": error: no box");

    std::string x = "xof 0303txt 0032\n\nMesh {\n " + std::to_string(boxes.size() * 8) + ";\n";
    for (std::size_t b = 0; b < boxes.size(); ++b)
        for (int i = 0; i < 8; ++i) {
            const auto p = corner(boxes[b], i);
            const bool last = b + 1 == boxes.size() && i == 7;
            x += " " + number(p[0]) + ";" + number(p[1]) + ";" + number(p[2]) + ";" + (last ? ";\n" : ",\n");
        }
    x += " " + std::to_string(boxes.size() * 12) + ";\n";
    for (std::size_t b = 0; b < boxes.size(); ++b)
        for (int f = 0; f < 12; ++f) {
            const std::size_t base = b * 8;
            const bool last = b + 1 == boxes.size() && f == 11;
            x += " 3;" + std::to_string(base + std::size_t(box_faces[f][0])) + "," +
                 std::to_string(base + std::size_t(box_faces[f][1])) + "," +
                 std::to_string(base + std::size_t(box_faces[f][2])) + (last ? ";;\n" : ";,\n");
        }
    x += "\n MeshMaterialList {\n  " + std::to_string(boxes.size()) + ";\n  " + std::to_string(boxes.size() * 12) +
         ";\n";
    for (std::size_t b = 0; b < boxes.size(); ++b)
        for (int f = 0; f < 12; ++f)
            x += "  " + std::to_string(b) + (b + 1 == boxes.size() && f == 11 ? ";\n" : ",\n");
    for (const box_t& box : boxes) {
        x += "  Material {\n   ";
        for (int c : box.colour)
            x += number(c / 255.0) + ";";
        x += "1.000000;;\n   0.000000;\n   0.000000;0.000000;0.000000;;\n   0.000000;0.000000;0.000000;;\n  }\n";
    }
    x += " }\n}\n";
    return x;
}

} // namespace orvane::tools
