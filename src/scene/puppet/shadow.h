#pragma once
// A puppet's round blob shadow: a textured square lying just above the floor under the puppet
// (or under the centre of its shadow points), its opacity following the puppet's. All puppet
// shadows of the process append to one shared batch, which the scene draws once a frame.
#include "device/d3d/passes/round_shadow.h"
#include "scene/puppet/holder.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace orvane::core {
class has_3d_implement_t;
}

namespace orvane::puppet {

class shadow_t {
public:
    // The locators of the shadow points and room for their positions.
    struct points_t {
        std::vector<std::unique_ptr<locater_t>> locaters;
        std::vector<D3DXVECTOR3> scratch;
    };

    // Made by make_shadow, which hands the owning pointer first.
    shadow_t(const std::shared_ptr<shadow_t>& self, core::has_3d_implement_t& scene, float size, const float offset[3],
             std::vector<std::unique_ptr<locater_t>> locaters, float opacity_percent);
    virtual ~shadow_t() = default;

    // The puppet's alpha (0-255): above 255 after the opacity factor, the square is drawn in
    // several layers of less alpha.
    void set_alpha(std::int32_t alpha);
    // Places the square and appends it once per drawing of the batch.
    void update(const float position[3], float width);

    const std::shared_ptr<core::ROUND_SHADOW::shadow_t>& geometry() const { return geometry_; }
    std::uint32_t vertex_colour() const { return vertex_colour_; }
    std::int32_t layers() const { return layers_; }
    float opacity_factor() const { return opacity_factor_; }
    float size() const { return size_; }
    float opacity_percent() const { return opacity_percent_; }
    const float* offset() const { return offset_; }
    const std::array<core::ROUND_SHADOW::vertex_t, 4>& vertices() const { return vertices_; }

    // Written by the node's preparation.
    float puppet_position[3] = {0, 0, 0};
    float puppet_width = 0;

private:
    D3DXVECTOR3 centre_of(const float position[3]);

    std::shared_ptr<core::ROUND_SHADOW::shadow_t> geometry_;
    std::unique_ptr<points_t> points_;
    float opacity_percent_;
    std::int32_t alpha_ = 0;
    float opacity_factor_ = 1;
    std::uint32_t vertex_colour_ = 0;
    std::int32_t layers_ = 1;
    D3DXVECTOR3 centre_{0, 0, 0};
    float offset_[3];
    bool has_offset_;
    float width_ = 0;
    float size_;
    D3DXMATRIX matrix_{};
    std::int32_t frame_stamp_ = 1;
    std::array<core::ROUND_SHADOW::vertex_t, 4> vertices_;
};

// The shared batch, made (with its texture and an entry in the scene's shadow list) when no
// shadow holds it.
std::shared_ptr<core::ROUND_SHADOW::shadow_t> shared_shadow_geometry(core::has_3d_implement_t& scene);

std::shared_ptr<shadow_t> make_shadow(core::has_3d_implement_t& scene, float size, const float offset[3],
                                      std::vector<std::unique_ptr<locater_t>> locaters, float opacity_percent);

} // namespace orvane::puppet
