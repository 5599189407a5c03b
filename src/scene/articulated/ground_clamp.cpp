#include "scene/articulated/ground_clamp.h"

#include "device/d3d/app/d3d_app.h"

#include <algorithm>
#include <cmath>

namespace orvane::articulated::detail {

namespace {

// The plane of the last height asked for, shared by every character.
struct ground_plane_cache {
    float height = NAN;
    D3DXPLANE plane;

    const D3DXPLANE& at(float ground_height)
    {
        if (height != ground_height) {
            height = ground_height;
            const D3DXVECTOR3 point(0, ground_height, 0), up(0, 1, 0);
            D3DXPlaneFromPointNormal(&plane, &point, &up);
        }
        return plane;
    }
} ground_planes;

} // namespace

void ClampToGround(const std::vector<SPartState*>& parts, float ground_height)
{
    const D3DApp* app = D3D_GetApp();
    if (!app || !(app->look_at.y < app->eye.y) || !app->has_screen_inverse)
        return;
    const D3DXMATRIX& to_screen = app->screen;
    const D3DXMATRIX& to_scene = app->screen_inverse;
    const D3DXPLANE& ground = ground_planes.at(ground_height);
    for (SPartState* part : parts) {
        for (std::size_t i = 0; i < part->vertex_count(); ++i) {
            TVertex& vertex = part->vertices[i];
            const D3DXVECTOR3 screen(vertex.x, vertex.y, vertex.z);
            D3DXVECTOR3 seen, on_ground, ground_screen;
            D3DXVec3TransformCoord(&seen, &screen, &to_scene);
            if (!D3DXPlaneIntersectLine(&on_ground, &ground, &app->eye, &seen))
                continue;
            D3DXVec3TransformCoord(&ground_screen, &on_ground, &to_screen);
            vertex.z = std::min(vertex.z, ground_screen.z);
        }
    }
}

} // namespace orvane::articulated::detail
