#pragma once
// Cut-in pictures of one colour each beside the test program (written once per process), and the
// 2D quads a cut-in's draw leaves on the null device.
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/draw/screen_vertex.h"
#include "effect/catalogue/popups/cut_in.h"
#include "platform/d3d9/null_renderer.h"
#include "cut_in_picture_files.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace orvane::test {

struct cut_in_picture_file_t {
    const char* name;
    int width, height;
    std::uint32_t argb;
};

// Picture 1 of every animated case is twice as wide as high.
inline const cut_in_picture_file_t cut_in_picture_files[] = {
    {"cut010", 64, 32, 0xFFE02020}, {"cut020", 64, 32, 0xFF20E020}, {"cut005", 32, 32, 0xFF2020E0},
    {"cut012", 8, 8, 0xFF808080},   {"cutin03b", 8, 8, 0xFF808080}, {"cutin1234a", 8, 8, 0xFF808080},
    {"cutin150b", 8, 4, 0xFFC0C020}, {"cutin151b", 8, 8, 0xFF20C0C0}, {"cutin10a", 64, 32, 0xFFE02020},
    {"cutin20a", 16, 16, 0xFF20C0C0},
};

inline void write_cut_in_pictures()
{
    for (const cut_in_picture_file_t& file : cut_in_picture_files)
        write_cut_in_picture(file.name, file.width, file.height, [&file](int, int) { return file.argb; });
    // A damaged file counts as missing.
    const std::filesystem::path damaged = cut_in_picture_folder() / "cut013.png";
    std::ofstream(cut_in_part_path(damaged), std::ios::binary) << "\x89PNG damaged";
    std::filesystem::rename(cut_in_part_path(damaged), damaged);
}

// One textured quad of a draw: its corners (the half-pixel shift taken back), colour, texture
// coordinates across, depth and the states it was drawn in.
struct cut_in_quad_t {
    IDirect3DBaseTexture9* texture;
    float left, top, right, bottom;
    D3DCOLOR colour;
    float u0, u1;
    float z;
    DWORD colour_op, source_blend, destination_blend, depth_test, depth_writes, address_u, address_v;

    float centre_x() const { return (left + right) / 2; }
    float centre_y() const { return (top + bottom) / 2; }
};

// Draws the cut-in once and answers the quads of that draw, backdrops first.
inline std::vector<cut_in_quad_t> cut_in_drawn_quads(CEffect& cut_in)
{
    auto& renderer = *platform::d3d9::null_renderer_of(D3D_GetDevice());
    renderer.draws.clear();
    cut_in.Draw();
    std::vector<cut_in_quad_t> quads;
    for (const platform::d3d9::draw_record_t& draw : renderer.draws) {
        const auto vertex = [&](int corner) {
            TVertex v;
            std::memcpy(&v, draw.vertices.data() + std::size_t(corner) * draw.stride, sizeof v);
            return v;
        };
        const TVertex top_left = vertex(0), bottom_right = vertex(3);
        // A screen plane's vertices carry a specular colour before the texture coordinates.
        const bool plane = draw.stride == 32;
        float u0 = top_left.tu, u1 = bottom_right.tu;
        if (plane) {
            std::memcpy(&u0, draw.vertices.data() + 24, sizeof u0);
            std::memcpy(&u1, draw.vertices.data() + 3 * draw.stride + 24, sizeof u1);
        }
        const auto& s = draw.state;
        quads.push_back({s.textures[0], top_left.x + 0.5f, top_left.y + 0.5f, bottom_right.x + 0.5f,
                         bottom_right.y + 0.5f, top_left.diffuse, u0, u1, top_left.z, s.stage[0][D3DTSS_COLOROP],
                         s.render[D3DRS_SRCBLEND], s.render[D3DRS_DESTBLEND], s.render[D3DRS_ZENABLE],
                         s.render[D3DRS_ZWRITEENABLE], s.sampler[0][D3DSAMP_ADDRESSU], s.sampler[0][D3DSAMP_ADDRESSV]});
    }
    return quads;
}

} // namespace orvane::test
