#include "meshes/box_model_source.h"

#include "documents/source_lines.h"
#include "meshes/x_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace orvane::tools {

namespace {

constexpr double texture_limit = 1.0e4;

using rect_t = std::array<double, 4>; // u0, v0, u1, v1

struct box_t {
    std::array<double, 3> low;
    std::array<double, 3> high;
    std::array<int, 3> colour;
    std::string material;
    std::string texture;
    std::array<rect_t, 6> sides; // in the order of box_sides
    bool options = false;
};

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
constexpr const char* side_keys[6] = {"uv-z=", "uv+z=", "uv-x=", "uv+x=", "uv-y=", "uv+y="};

// The four corners of side s: the first triangle's three, then the second's last.
std::array<int, 4> side_corners(int s)
{
    return {box_faces[2 * s][0], box_faces[2 * s][1], box_faces[2 * s][2], box_faces[2 * s + 1][2]};
}

rect_t read_rect(const source_line_t& line, std::string_view text)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    if (parts.size() != 4)
        line.fail("a texture rectangle is u0,v0,u1,v1");
    const source_line_t values{line.path, line.number, parts, line.text};
    rect_t rect;
    for (std::size_t i = 0; i < 4; ++i)
        rect[i] = values.real(i, -texture_limit, texture_limit);
    return rect;
}

void read_option(const source_line_t& line, std::string_view option, box_t& box)
{
    const auto value_of = [option](std::string_view key) {
        return option.starts_with(key) ? option.substr(key.size()) : std::string_view();
    };
    box.options = true;
    if (const std::string_view name = value_of("material="); !name.empty()) {
        box.material = name;
    } else if (const std::string_view file = value_of("texture="); !file.empty()) {
        box.texture = file;
    } else if (const std::string_view all = value_of("uv="); !all.empty()) {
        box.sides.fill(read_rect(line, all));
    } else {
        for (int s = 0; s < 6; ++s) {
            if (const std::string_view one = value_of(side_keys[s]); !one.empty()) {
                box.sides[std::size_t(s)] = read_rect(line, one);
                return;
            }
        }
        line.fail("unknown box option \"" + std::string(option) + "\"");
    }
    if (option.find('"') != std::string_view::npos)
        line.fail("a name cannot hold a double quote");
}

std::string vertex_text(const std::array<double, 3>& p, bool last)
{
    return " " + x_number(p[0]) + ";" + x_number(p[1]) + ";" + x_number(p[2]) + ";" + (last ? ";\n" : ",\n");
}

std::string face_text(std::size_t a, std::size_t b, std::size_t c, bool last)
{
    return " 3;" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + (last ? ";;\n" : ";,\n");
}

// Eight shared corners a box.
std::string shared_corner_geometry(const std::vector<box_t>& boxes)
{
    std::string x = " " + std::to_string(boxes.size() * 8) + ";\n";
    for (std::size_t b = 0; b < boxes.size(); ++b)
        for (int i = 0; i < 8; ++i)
            x += vertex_text(corner(boxes[b], i), b + 1 == boxes.size() && i == 7);
    x += " " + std::to_string(boxes.size() * 12) + ";\n";
    for (std::size_t b = 0; b < boxes.size(); ++b)
        for (int f = 0; f < 12; ++f)
            x += face_text(b * 8 + std::size_t(box_faces[f][0]), b * 8 + std::size_t(box_faces[f][1]),
                           b * 8 + std::size_t(box_faces[f][2]), b + 1 == boxes.size() && f == 11);
    return x;
}

// Four corners a side, each with its texture coordinates.
std::string side_geometry(const std::vector<box_t>& boxes)
{
    std::string x = " " + std::to_string(boxes.size() * 24) + ";\n";
    for (std::size_t b = 0; b < boxes.size(); ++b)
        for (int s = 0; s < 6; ++s)
            for (int k = 0; k < 4; ++k)
                x += vertex_text(corner(boxes[b], side_corners(s)[std::size_t(k)]),
                                 b + 1 == boxes.size() && s == 5 && k == 3);
    x += " " + std::to_string(boxes.size() * 12) + ";\n";
    for (std::size_t b = 0; b < boxes.size(); ++b)
        for (std::size_t s = 0; s < 6; ++s) {
            const std::size_t base = b * 24 + s * 4;
            const bool last = b + 1 == boxes.size() && s == 5;
            x += face_text(base, base + 1, base + 2, false) + face_text(base, base + 2, base + 3, last);
        }
    x += "\n MeshTextureCoords {\n  " + std::to_string(boxes.size() * 24) + ";\n";
    for (std::size_t b = 0; b < boxes.size(); ++b)
        for (std::size_t s = 0; s < 6; ++s) {
            // Bottom left, top left, top right, bottom right of the side.
            const rect_t& r = boxes[b].sides[s];
            const std::array<std::array<double, 2>, 4> uv = {{{r[0], r[3]}, {r[0], r[1]}, {r[2], r[1]}, {r[2], r[3]}}};
            for (std::size_t k = 0; k < 4; ++k)
                x += "  " + x_number(uv[k][0]) + ";" + x_number(uv[k][1]) + ";" +
                     (b + 1 == boxes.size() && s == 5 && k == 3 ? ";\n" : ",\n");
        }
    return x + " }\n";
}

} // namespace

std::string box_model_from_text(std::string_view text, std::string_view path)
{
    std::vector<box_t> boxes;
    for_each_source_line(text, path, field_separator::blanks, [&](const source_line_t& line) {
        if (line.fields.size() < 10 || line.fields[0] != "box")
            line.fail("expected \"box\" with 9 fields: two corners and a colour");
        box_t box;
        for (std::size_t axis = 0; axis < 3; ++axis) {
            const double a = line.real(1 + axis, -coordinate_limit, coordinate_limit);
            const double b = line.real(4 + axis, -coordinate_limit, coordinate_limit);
            box.low[axis] = std::min(a, b);
            box.high[axis] = std::max(a, b);
            box.colour[axis] = line.integer(7 + axis, 0, 255);
        }
        box.sides.fill({0, 0, 1, 1});
        for (std::size_t i = 10; i < line.fields.size(); ++i)
            read_option(line, line.fields[i], box);
        boxes.push_back(box);
    });
    if (boxes.empty())
        throw std::runtime_error(std::string(path) + ": error: no box");
    const bool sided = std::any_of(boxes.begin(), boxes.end(), [](const box_t& box) { return box.options; });
    const bool named = std::any_of(boxes.begin(), boxes.end(), [](const box_t& box) { return !box.material.empty(); });

    std::string x = "xof 0303txt 0032\n\nMesh {\n" + (sided ? side_geometry(boxes) : shared_corner_geometry(boxes));
    x += "\n MeshMaterialList {\n  " + std::to_string(boxes.size()) + ";\n  " + std::to_string(boxes.size() * 12) +
         ";\n";
    for (std::size_t b = 0; b < boxes.size(); ++b)
        for (int f = 0; f < 12; ++f)
            x += "  " + std::to_string(b) + (b + 1 == boxes.size() && f == 11 ? ";\n" : ",\n");
    for (const box_t& box : boxes) {
        x += "  Material {\n   ";
        for (int c : box.colour)
            x += x_number(c / 255.0) + ";";
        x += "1.000000;;\n   0.000000;\n   0.000000;0.000000;0.000000;;\n   0.000000;0.000000;0.000000;;\n";
        if (!box.texture.empty())
            x += "   TextureFilename { \"" + box.texture + "\"; }\n";
        x += "  }\n";
    }
    x += " }\n";
    if (named) {
        x += " MeshMaterialName {\n  " + std::to_string(boxes.size()) + ";\n";
        for (std::size_t b = 0; b < boxes.size(); ++b)
            x += "  \"" + boxes[b].material + "\"" + (b + 1 == boxes.size() ? ";\n" : ",\n");
        x += " }\n";
    }
    x += "}\n";
    return x;
}

} // namespace orvane::tools
