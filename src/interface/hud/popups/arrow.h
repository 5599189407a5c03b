#pragma once
// The targeting arrow: a ribbon arcing from a point near the acting unit to its target, ending
// in an arrowhead. Built once; its sides are laid out in screen space so that it keeps its width
// on screen, then taken back into the scene. Drawn over the scene in the 3D pass 7.
#include "core/render_node.h"
#include "device/d3d/app/device_line.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>
#include <vector>

namespace orvane::Interface {

// The half-transparent fill and the opaque half-bright edge made from one colour.
std::uint32_t arrow_fill_colour(std::uint32_t colour);
std::uint32_t arrow_edge_colour(std::uint32_t colour);

class arrow_t final : public render::node_t {
public:
    struct vertex_t {
        float x, y, z;
        std::uint32_t colour;
    };
    static constexpr int sample_steps = 30;

    // Ends that coincide or are not numbers give an empty arrow that draws nothing. Laid out
    // under the camera of the frame in progress, or the one given.
    arrow_t(std::uint32_t colour, const D3DXVECTOR3& from, const D3DXVECTOR3& to, float height);
    arrow_t(std::uint32_t colour, const D3DXVECTOR3& from, const D3DXVECTOR3& to, float height,
            const render::camera_info_t& camera);
    arrow_t(const arrow_t&) = delete;
    arrow_t& operator=(const arrow_t&) = delete;

    void render(const render::params_t& params) override;

    const std::vector<vertex_t>& fill_vertices() const { return fill_; }
    const std::vector<vertex_t>& edge_vertices() const { return edge_; }
    const std::vector<std::uint16_t>& indices() const { return indices_; }
    const std::vector<D3DXVECTOR3>& outline() const { return outline_; }
    // The sample where the shaft ends and the head begins (0 for an empty arrow).
    int head_sample() const { return head_sample_; }
    bool has_line() const { return line_.get() != nullptr; }

private:
    void build(const D3DXVECTOR3& from, const D3DXVECTOR3& to, float height, const render::camera_info_t& camera);

    std::vector<vertex_t> fill_;
    std::vector<vertex_t> edge_;
    std::vector<std::uint16_t> indices_;
    std::vector<D3DXVECTOR3> outline_;
    std::uint32_t fill_colour_;
    std::uint32_t edge_colour_;
    graphic::device_line_t line_;
    int head_sample_ = 0;
};

} // namespace orvane::Interface
