#include "scene/puppet/shadow.h"

#include "core/has_3d.h"
#include "device/d3d/draw/graphic_texture.h"
#include "foundation/files/path_table.h"
#include "foundation/types/pre_shared.h"

#include <algorithm>
#include <cmath>

namespace orvane::puppet {

namespace {

using core::ROUND_SHADOW::vertex_t;

constexpr int image_category = 18;
constexpr UINT shadow_mip_levels = 1;
// The square lies this high above the floor; shadow points centre it no lower than 1.
constexpr float floor_height = 0.2f;
constexpr float lowest_point_centre = 1.0f;
constexpr float largest_opacity_factor = 1.5f;
// A square of this alpha or less is not drawn.
constexpr std::uint32_t faintest_alpha = 8;

constexpr std::array<vertex_t, 4> unit_square = {{
    {-0.5f, 0, -0.5f, 0, 0, 0},
    {0.5f, 0, -0.5f, 0, 1, 0},
    {-0.5f, 0, 0.5f, 0, 0, 1},
    {0.5f, 0, 0.5f, 0, 1, 1},
}};

// Tries its file once: a missing picture draws untextured blobs after one log line.
class shadow_texture_t final : public graphic::file_texture_t {
public:
    using file_texture_t::file_texture_t;
    void load() override
    {
        if (tried_)
            return;
        tried_ = true;
        file_texture_t::load();
    }

private:
    bool tried_ = false;
};

std::weak_ptr<core::ROUND_SHADOW::shadow_t>& shared_geometry()
{
    static std::weak_ptr<core::ROUND_SHADOW::shadow_t> geometry;
    return geometry;
}

} // namespace

std::shared_ptr<core::ROUND_SHADOW::shadow_t> shared_shadow_geometry(core::has_3d_implement_t& scene)
{
    if (std::shared_ptr<core::ROUND_SHADOW::shadow_t> held = shared_geometry().lock())
        return held;
    const char* path = resolve_resource_path(data_path_table, image_category, "battle\\shadow");
    auto texture = std::make_shared<shadow_texture_t>(string_t(path ? path : ""), shadow_mip_levels);
    auto made = std::make_shared<core::ROUND_SHADOW::shadow_t>(std::move(texture));
    shared_geometry() = made;
    scene.shadows.push_back(made);
    return made;
}

shadow_t::shadow_t(const std::shared_ptr<shadow_t>&, core::has_3d_implement_t& scene, float size, const float offset[3],
                   std::vector<std::unique_ptr<locater_t>> locaters, float opacity_percent)
    : geometry_(shared_shadow_geometry(scene)), opacity_percent_(opacity_percent),
      offset_{offset[0], offset[1], offset[2]}, has_offset_(offset[0] != 0 || offset[1] != 0 || offset[2] != 0),
      size_(size), vertices_(unit_square)
{
    if (!locaters.empty()) {
        points_ = std::make_unique<points_t>();
        points_->locaters = std::move(locaters);
        if (points_->locaters.size() >= 3)
            points_->scratch.reserve(points_->locaters.size());
    }
}

void shadow_t::set_alpha(std::int32_t alpha)
{
    alpha_ = alpha;
    const std::int32_t scaled = std::max(0, std::int32_t(float(alpha) * opacity_factor_));
    // Whole layers of at most 255 each: 255 is one layer, 306 two of 153.
    layers_ = std::max(1, (scaled + 254) / 255);
    const std::uint32_t colour = std::uint32_t(scaled / layers_) << 24 | 0x00FFFFFF;
    if (colour == vertex_colour_)
        return;
    vertex_colour_ = colour;
    for (vertex_t& vertex : vertices_)
        vertex.diffuse = colour;
}

D3DXVECTOR3 shadow_t::centre_of(const float position[3])
{
    D3DXVECTOR3 centre(position[0], position[1], position[2]);
    if (!points_)
        return centre;
    std::vector<std::unique_ptr<locater_t>>& locaters = points_->locaters;
    if (locaters.size() == 1) {
        centre = locaters[0]->position();
    } else if (locaters.size() == 2) {
        const D3DXVECTOR3 a = locaters[0]->position();
        const D3DXVECTOR3 b = locaters[1]->position();
        centre = (a + b) * 0.5f;
    } else {
        points_->scratch.clear();
        for (const std::unique_ptr<locater_t>& locater : locaters)
            points_->scratch.push_back(locater->position());
        D3DXVECTOR3 sphere_centre;
        float radius = 0;
        if (SUCCEEDED(D3DXComputeBoundingSphere(points_->scratch.data(), DWORD(points_->scratch.size()),
                                                 sizeof(D3DXVECTOR3), &sphere_centre, &radius)))
            centre = sphere_centre;
    }
    centre.y = std::max(position[1], lowest_point_centre);
    return centre;
}

void shadow_t::update(const float position[3], float width)
{
    D3DXVECTOR3 centre = centre_of(position);
    if (has_offset_) {
        centre.x += offset_[0];
        centre.z += offset_[2];
    }
    const bool moved = centre.x != centre_.x || centre.y != centre_.y || centre.z != centre_.z;
    if (moved)
        centre_ = centre;
    const bool resized = width != width_;
    if (resized) {
        width_ = width;
        opacity_factor_ = std::min(std::cbrt(width * size_), largest_opacity_factor) * opacity_percent_ / 100.0f;
        set_alpha(alpha_);
    }
    if (moved || resized) {
        const float extent = width * size_;
        D3DXMATRIX scaling, translation;
        D3DXMatrixScaling(&scaling, extent, 0, extent);
        D3DXMatrixTranslation(&translation, centre_.x, floor_height, centre_.z);
        D3DXMatrixMultiply(&matrix_, &scaling, &translation);
        for (std::size_t corner = 0; corner < vertices_.size(); ++corner) {
            const D3DXVECTOR3 unit(unit_square[corner].x, unit_square[corner].y, unit_square[corner].z);
            D3DXVECTOR3 placed;
            D3DXVec3TransformCoord(&placed, &unit, &matrix_);
            vertices_[corner].x = placed.x;
            vertices_[corner].y = placed.y + (has_offset_ ? offset_[1] : 0.0f);
            vertices_[corner].z = placed.z;
        }
    }
    if ((vertex_colour_ >> 24) <= faintest_alpha || geometry_->draw_count == frame_stamp_)
        return;
    frame_stamp_ = geometry_->draw_count;
    // The batch's strip order gives the square's triangles 0 2 1 and 3 1 2.
    const vertex_t corners[4] = {vertices_[0], vertices_[2], vertices_[1], vertices_[3]};
    geometry_->add_quad(corners, std::uint32_t(layers_));
}

std::shared_ptr<shadow_t> make_shadow(core::has_3d_implement_t& scene, float size, const float offset[3],
                                      std::vector<std::unique_ptr<locater_t>> locaters, float opacity_percent)
{
    return pre_shared::make_pre_shared<shadow_t>(scene, size, offset, std::move(locaters), opacity_percent);
}

} // namespace orvane::puppet
