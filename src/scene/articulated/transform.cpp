#include "scene/articulated/transform.h"

#include "device/d3d/d3d_app.h"
#include "scene/articulated/articulated.h"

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

} // namespace detail

void CArticulated::ProjectVertices()
{
    parts_.vertices_dirty = false;
    for (detail::SPartState* part : parts_.draw_list) {
        for (std::size_t i = 0; i < part->vertex_count(); ++i) {
            D3DXVECTOR3 placed;
            D3DXVec3TransformCoord(&placed, &part->corners[i], &transform_.matrix);
            part->vertices[i].x = placed.x;
            part->vertices[i].y = placed.y;
            part->vertices[i].z = transform_.position.z;
        }
    }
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
    const float depth = transform_.position.z;
    if (depth < 0 || depth > 1)
        return out;
    if (parts_.frame_dirty)
        parts_.Evaluate({current(), frame_});
    if (transform_.dirty)
        transform_.Update(*this, camera, true);
    if (parts_.vertices_dirty)
        ProjectVertices();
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
        left = right = std::trunc(px);
        top = bottom = std::trunc(py);
    }
    return {left + 0.5f, top + 0.5f, right + 0.5f, bottom + 0.5f};
}

} // namespace orvane::articulated
