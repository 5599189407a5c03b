#pragma once
// The part of the view that the field's water may cover, so the water views are drawn only
// there, or not at all while no water is in sight.
#include "platform/d3d9/d3d9_types.h"

#include <optional>

namespace orvane::scene {

// A rectangle in the projection's units: -1 to 1 across the view, y upwards.
struct view_area_t {
    float left = -1, bottom = -1, right = 1, top = 1;
};

// The area that the boxes of the drawn models with water cover under the view x projection,
// widened by their largest ripple and cut to the view; none when no such box lies in the view.
std::optional<view_area_t> FieldWaterArea(const D3DXMATRIX& view_projection);

// The whole pixels of a target of the given size that the area covers (the area mapped onto
// the whole target), rounded outwards.
RECT TargetPart(const view_area_t& area, UINT width, UINT height);

// The projection that maps the part of the target onto a viewport of the part alone, so that
// everything drawn lands on the pixels the projection put it on over the whole target.
D3DXMATRIX CroppedProjection(const D3DXMATRIX& projection, const RECT& part, UINT width, UINT height);

} // namespace orvane::scene
