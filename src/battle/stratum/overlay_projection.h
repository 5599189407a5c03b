#pragma once
// What both kinds of floor overlay share: world vertices held by the overlay (or by the floor,
// for the grid), projected to the screen only when the camera moved, and the items with a
// vertex on screen picked out of them.
#include "platform/d3d9/d3d9_types.h"
#include "platform/d3dx/d3dx_math.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace orvane::core {
class core_t;
}

namespace orvane::stratum::implement_t {

using vertex_list = std::vector<D3DXVECTOR3>;
using source_ptr = std::shared_ptr<const vertex_list>;

// The colour with its alpha scaled by numerator / 255 (integer division).
D3DCOLOR scale_alpha(D3DCOLOR colour, std::uint32_t numerator);

// The projection of a source, kept until the camera's change counter moves.
class source_projection_t {
public:
    source_projection_t(source_ptr source, std::size_t per_item);

    // With a source and a camera moved since the last projection: projects the source and
    // answers the indices of the items (groups of per_item vertices) of which at least one
    // vertex lies on screen, in order. Otherwise nothing.
    std::optional<std::vector<std::size_t>> refresh();

    const vertex_list& source() const { return *source_; }
    const vertex_list& projected() const { return projected_; }
    std::size_t per_item() const { return per_item_; }

private:
    source_ptr source_;
    std::size_t per_item_;
    std::optional<std::uint32_t> camera_mark_;
    vertex_list projected_;
};

// Builds an overlay and attaches it to the core when there is one.
template <class Overlay, class... Args>
std::shared_ptr<Overlay> make_attached(core::core_t* core, Args&&... args)
{
    auto overlay = std::make_shared<Overlay>(std::forward<Args>(args)...);
    if (core)
        overlay->attach(*core, overlay);
    return overlay;
}

} // namespace orvane::stratum::implement_t
