#include "scene/field/field_water_area.h"

#include "scene/field/model.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orvane::scene {

namespace {

constexpr float nearest_w = 1e-4f;

// The box's corners under the matrix, in clip space.
std::array<D3DXVECTOR4, 8> clip_corners(const SModelBounds& bounds, const D3DXMATRIX& to_clip)
{
    std::array<D3DXVECTOR4, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const D3DXVECTOR3 corner(i & 1 ? bounds.maximum.x : bounds.minimum.x, i & 2 ? bounds.maximum.y : bounds.minimum.y,
                                 i & 4 ? bounds.maximum.z : bounds.minimum.z);
        D3DXVec3Transform(&corners[std::size_t(i)], &corner, &to_clip);
    }
    return corners;
}

// Whether every corner lies outside one plane of the view volume.
bool outside_view(const std::array<D3DXVECTOR4, 8>& corners)
{
    const auto all = [&](auto outside) { return std::all_of(corners.begin(), corners.end(), outside); };
    return all([](const D3DXVECTOR4& c) { return c.x < -c.w; }) || all([](const D3DXVECTOR4& c) { return c.x > c.w; }) ||
           all([](const D3DXVECTOR4& c) { return c.y < -c.w; }) || all([](const D3DXVECTOR4& c) { return c.y > c.w; }) ||
           all([](const D3DXVECTOR4& c) { return c.z < 0; }) || all([](const D3DXVECTOR4& c) { return c.z > c.w; });
}

} // namespace

std::optional<view_area_t> FieldWaterArea(const D3DXMATRIX& view_projection)
{
    view_area_t area{1, 1, -1, -1};
    float wave = 0;
    bool seen = false;
    for (const CModel* model : model_layer().registry) {
        const SModelBounds* bounds = (model->flags & CModel::drawn) && model->mesh ? bounds_of(model->mesh) : nullptr;
        if (!bounds || !bounds->water || bounds->minimum.x > bounds->maximum.x)
            continue;
        const D3DXMATRIX to_clip = model->local * model->world * view_projection;
        const std::array<D3DXVECTOR4, 8> corners = clip_corners(*bounds, to_clip);
        if (outside_view(corners))
            continue;
        seen = true;
        wave = std::max(wave, bounds->water_wave);
        for (const D3DXVECTOR4& c : corners) {
            if (c.w < nearest_w) {
                // A corner at or behind the eye: its box may reach anywhere on the view.
                area = view_area_t{};
                break;
            }
            area.left = std::min(area.left, c.x / c.w);
            area.right = std::max(area.right, c.x / c.w);
            area.bottom = std::min(area.bottom, c.y / c.w);
            area.top = std::max(area.top, c.y / c.w);
        }
    }
    if (!seen)
        return std::nullopt;
    // A ripple of `wave` moves where the water reads by up to that share of the target: twice
    // that in the projection's units.
    const float margin = 2 * wave;
    area.left = std::max(area.left - margin, -1.0f);
    area.bottom = std::max(area.bottom - margin, -1.0f);
    area.right = std::min(area.right + margin, 1.0f);
    area.top = std::min(area.top + margin, 1.0f);
    if (!(area.left < area.right && area.bottom < area.top))
        return std::nullopt;
    return area;
}

RECT TargetPart(const view_area_t& area, UINT width, UINT height)
{
    const auto pixels = [](float at, UINT size, bool up) {
        const float scaled = at * float(size);
        return LONG(std::clamp(up ? std::ceil(scaled) : std::floor(scaled), 0.0f, float(size)));
    };
    return {pixels(area.left * 0.5f + 0.5f, width, false), pixels(0.5f - area.top * 0.5f, height, false),
            pixels(area.right * 0.5f + 0.5f, width, true), pixels(0.5f - area.bottom * 0.5f, height, true)};
}

D3DXMATRIX CroppedProjection(const D3DXMATRIX& projection, const RECT& part, UINT width, UINT height)
{
    const float left = 2.0f * float(part.left) / float(width) - 1, right = 2.0f * float(part.right) / float(width) - 1;
    const float top = 1 - 2.0f * float(part.top) / float(height), bottom = 1 - 2.0f * float(part.bottom) / float(height);
    const float half_width = (right - left) * 0.5f, half_height = (top - bottom) * 0.5f;
    D3DXMATRIX crop;
    D3DXMatrixIdentity(&crop);
    crop._11 = 1 / half_width;
    crop._41 = -(left + right) * 0.5f / half_width;
    crop._22 = 1 / half_height;
    crop._42 = -(top + bottom) * 0.5f / half_height;
    return projection * crop;
}

} // namespace orvane::scene
