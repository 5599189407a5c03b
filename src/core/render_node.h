#pragma once
#include "core/ptr_container.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>

namespace orvane::render {

// The camera of the frame being drawn, as billboards and puppets read it; the 3D render pass
// fills it before the render nodes are prepared.
struct camera_info_t {
    std::uint32_t serial = 0; // moves with every update
    D3DXVECTOR3 eye{0, 0, 0};
    D3DXVECTOR3 look_at{0, 0, 0};
    float distance = 0;
    float pitch = 0;
    float yaw = 0;
    // Unit vectors of the view: into the screen, to the right, up.
    D3DXVECTOR3 forward{0, 0, 1};
    D3DXVECTOR3 right{1, 0, 0};
    D3DXVECTOR3 up{0, 1, 0};
    D3DVIEWPORT9 viewport{};
    D3DXMATRIX view_projection{};
};

// What every render node is given in each pass of a frame.
struct params_t {
    const camera_info_t* camera = nullptr;
    std::int32_t pass = 0;
    std::uint32_t frame = 0;
    bool fog = false;
    bool force = false;
};

// Drawn in the 3D pass, the farthest (largest depth) first.
class node_t {
public:
    virtual ~node_t() = default;
    // Once per frame, before the passes.
    virtual void prepare(const camera_info_t* /*camera*/) {}
    // Once per pass; the pass number tells the node what to draw.
    virtual void render(const params_t& params) = 0;

    float depth() const { return depth_; }
    // Moves the render order counter when the depth changes, so containers re-sort.
    void set_depth(float depth)
    {
        if (depth == depth_)
            return;
        ++order_counter;
        depth_ = depth;
    }

    static inline std::uint32_t order_counter = 0;
    static constexpr bool sorted = true;
    static bool order_before(const node_t& a, const node_t& b) { return a.depth_ > b.depth_; }

private:
    float depth_ = 0;
};

using container_t = ptr_container::container_t<node_t>;

} // namespace orvane::render
