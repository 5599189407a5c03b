#pragma once
// Making and applying the drawing contexts of the 2D pass.
#include "core/graphic_context.h"
#include "device/d3d/graphic_scopes.h"

namespace orvane::graphic {

// The 1280 × 720 canvas mapped onto the view rectangle; made again when the view changes.
const matrix_ptr& canvas_transform();

// The context a 2D pass starts with: the canvas transform, the 2D filter, blend preset 1.
context_t make_root_context();

// Scale, rotation and translation; the shared identity answers at once.
bool decompose(const matrix_ptr& matrix, D3DXVECTOR3& scale, D3DXQUATERNION& rotation, D3DXVECTOR3& translation);

// (current filter, filter) of a child context: point filtering is kept only while nothing
// scales or rotates the picture.
struct filter_choice_t {
    std::uint32_t current_filter;
    std::uint32_t filter;
};
filter_choice_t choose_filter(std::uint32_t parent_filter, std::uint32_t forced_filter, const matrix_ptr& transform);

// Opens the context's filter scope and blend keeper where they differ from what is in force;
// end_context ends them (blend first) and lets the transform go.
void apply_context(context_t& context);
void end_context(context_t& context);

} // namespace orvane::graphic
