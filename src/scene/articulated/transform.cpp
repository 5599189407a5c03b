#include "scene/articulated/transform.h"

#include "device/d3d/app/d3d_app.h"
#include "scene/articulated/articulated.h"
#include "scene/articulated/ground_clamp.h"

#include <algorithm>

namespace orvane::articulated {

SViewCapture::SViewCapture()
{
    D3DXMatrixIdentity(&view);
    D3DXMatrixIdentity(&projection);
    D3DXMatrixIdentity(&world);
    D3DXMatrixIdentity(&combined);
}

void SViewCapture::Capture()
{
    IDirect3DDevice9* device = D3D_GetDevice();
    if (!device)
        return;
    device->GetViewport(&viewport);
    device->GetTransform(D3DTS_VIEW, &view);
    device->GetTransform(D3DTS_PROJECTION, &projection);
    D3DXMatrixIdentity(&world);
    combined = view * projection * world;
}

namespace detail {

void STransform::Update(CArticulated& character, const SViewCapture* camera, bool force)
{
    if (!dirty && !force)
        return;
    dirty = false;
    D3DXMATRIX scaled;
    D3DXMatrixScaling(&scaled, scale[0], scale[1], 1);
    D3DXMATRIX m = scaled;
    if (rotation != 0) {
        float e = rotation_pivot * scale[1];
        if (std::isnan(rotation_pivot)) {
            // The automatic pivot: half the height of the bounds at this scale.
            matrix = scaled;
            character.parts_.vertices_dirty = true;
            const std::array<float, 4> bounds = character.GetBounds(camera, {});
            e = (bounds[3] - bounds[1]) / 2;
            m = scaled;
        }
        D3DXMATRIX up, turn, down;
        D3DXMatrixTranslation(&up, 0, e, 0);
        D3DXMatrixRotationZ(&turn, rotation);
        D3DXMatrixTranslation(&down, 0, -e, 0);
        m = m * up * turn * down;
    }
    D3DXMATRIX flip;
    if (flip_h)
        m = m * *D3DXMatrixScaling(&flip, -1, 1, 1);
    if (flip_v)
        m = m * *D3DXMatrixScaling(&flip, 1, -1, 1);
    D3DXMATRIX place;
    matrix = m * *D3DXMatrixTranslation(&place, position.x, position.y, position.z);
    character.parts_.vertices_dirty = true;
}

void STransform::Place3D(const SViewCapture& camera)
{
    // 64 screen pixels at the anchor's depth, across and down, measured back in the scene.
    constexpr float span = 64;
    const D3DXVECTOR3 anchors[2] = {anchor, anchor + D3DXVECTOR3(0, 1, 0)};
    D3DXVECTOR3 screen[2];
    D3DXVec3ProjectArray(screen, sizeof(D3DXVECTOR3), anchors, sizeof(D3DXVECTOR3), &camera.viewport,
                         &camera.projection, &camera.view, &camera.world, 2);
    const D3DXVECTOR3 spans[2] = {screen[0] + D3DXVECTOR3(span, 0, 0), screen[0] + D3DXVECTOR3(0, span, 0)};
    D3DXPLANE placed_plane;
    D3DXPlaneFromPoints(&placed_plane, &screen[0], &screen[1], &spans[0]);
    D3DXVECTOR3 scene[2];
    float placed_scale[2] = {0, 0};
    if (D3DXVec3UnprojectArray(scene, sizeof(D3DXVECTOR3), spans, sizeof(D3DXVECTOR3), &camera.viewport,
                               &camera.projection, &camera.view, &camera.world, 2)) {
        for (int axis = 0; axis < 2; ++axis) {
            const D3DXVECTOR3 covered = scene[axis] - anchor;
            const float distance = D3DXVec3Length(&covered);
            placed_scale[axis] = distance == 0 ? 0 : world_size[axis] / distance;
        }
    }
    // A camera turning about the anchor at one distance moves only the plane: the vertices'
    // depths must follow it too.
    if (placed_scale[0] == scale[0] && placed_scale[1] == scale[1] && screen[0] == position && placed_plane == plane)
        return;
    plane = placed_plane;
    scale[0] = placed_scale[0];
    scale[1] = placed_scale[1];
    position = screen[0];
    dirty = true;
}

} // namespace detail

void CArticulated::ProjectVertices()
{
    parts_.vertices_dirty = false;
    for (detail::SPartState* part : parts_.draw_list) {
        for (std::size_t i = 0; i < part->vertex_count(); ++i) {
            D3DXVECTOR3 placed;
            D3DXVec3TransformCoord(&placed, &part->corners[i], &transform_.matrix);
            if (!transform_.mode_3d) {
                placed.z = transform_.position.z;
            } else {
                // The vertex keeps its screen point and takes the depth of the plane there.
                const D3DXVECTOR3 near_point(placed.x, placed.y, 0), far_point(placed.x, placed.y, 1);
                D3DXVECTOR3 on_plane;
                if (D3DXPlaneIntersectLine(&on_plane, &transform_.plane, &near_point, &far_point))
                    placed = on_plane;
            }
            part->vertices[i].x = placed.x;
            part->vertices[i].y = placed.y;
            part->vertices[i].z = placed.z;
        }
    }
    if (transform_.mode_3d && !std::isnan(parts_.ground_height))
        detail::ClampToGround(parts_.draw_list, parts_.ground_height);
}

void CArticulated::Prepare(const SViewCapture* camera)
{
    if (parts_.frame_dirty)
        parts_.Evaluate({current(), frame_});
    transform_.Update(*this, camera);
    if (parts_.vertices_dirty)
        ProjectVertices();
}

std::array<float, 4> CArticulated::GetBounds(const SViewCapture* camera, const std::vector<std::int32_t>& filter)
{
    const float px = transform_.position.x, py = transform_.position.y;
    std::array<float, 4> out = {px, py, px, py};
    if (!parts_.visible)
        return out;
    const auto off_screen = [this] { return transform_.position.z < 0 || transform_.position.z > 1; };
    if (camera || transform_.mode_3d) {
        SViewCapture now;
        if (!camera) {
            now.Capture();
            camera = &now;
        }
        if (transform_.mode_3d)
            transform_.Place3D(*camera);
        if (off_screen())
            return out;
        Prepare(camera);
    } else {
        if (off_screen())
            return out;
        if (parts_.frame_dirty)
            parts_.Evaluate({current(), frame_});
        if (transform_.dirty)
            transform_.Update(*this, camera, true);
        if (parts_.vertices_dirty)
            ProjectVertices();
    }
    float left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (const detail::SPartState* part : parts_.draw_list) {
        if (part->part->type != SsPart::type_normal)
            continue;
        if (!filter.empty() && !std::binary_search(filter.begin(), filter.end(), part->blend_code))
            continue;
        for (std::size_t i = 0; i < part->vertex_count(); ++i) {
            const float x = std::trunc(part->vertices[i].x), y = std::trunc(part->vertices[i].y);
            left = any ? std::min(left, x) : x;
            right = any ? std::max(right, x) : x;
            top = any ? std::min(top, y) : y;
            bottom = any ? std::max(bottom, y) : y;
            any = true;
        }
    }
    if (!any) {
        left = right = std::trunc(transform_.position.x);
        top = bottom = std::trunc(transform_.position.y);
    }
    return {left + 0.5f, top + 0.5f, right + 0.5f, bottom + 0.5f};
}

} // namespace orvane::articulated
