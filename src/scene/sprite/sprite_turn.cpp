#include "scene/sprite/sprite_turn.h"

#include <cmath>

namespace orvane::scene {

std::array<float, 3> cell_turn_angles(const sprite_cell_t& cell, bool mirror_x, bool mirror_y)
{
    const float roll = mirror_x != mirror_y ? cell.rotation[2] : -cell.rotation[2];
    return {mirror_x ? cell.rotation[0] : -cell.rotation[0], mirror_y ? -cell.rotation[1] : cell.rotation[1], roll};
}

void turn_cell(std::span<TVertex, 4> quad, const std::array<float, 3>& angles)
{
    const float mx = (quad[0].x + quad[3].x) / 2, my = (quad[0].y + quad[3].y) / 2;
    const float cr = std::cos(angles[2]), sr = std::sin(angles[2]);
    const float cp = std::cos(angles[0]), sp = std::sin(angles[0]);
    const float cy = std::cos(angles[1]), sy = std::sin(angles[1]);
    for (TVertex& v : quad) {
        float x = v.x - mx, y = v.y - my, z = 0;
        const float rx = x * cr - y * sr, ry = x * sr + y * cr;
        x = rx;
        y = ry;
        const float py = y * cp - z * sp, pz = y * sp + z * cp;
        y = py;
        z = pz;
        x = x * cy + z * sy;
        v.x = x + mx;
        v.y = y + my;
    }
}

void turn_about(std::span<TVertex, 4> quad, float centre_x, float centre_y, float angle)
{
    const float c = std::cos(angle), s = std::sin(angle);
    for (TVertex& v : quad) {
        const float x = v.x - centre_x, y = v.y - centre_y;
        v.x = centre_x + x * c - y * s;
        v.y = centre_y + x * s + y * c;
    }
}

} // namespace orvane::scene
