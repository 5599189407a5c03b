#pragma once
// Making and applying the drawing contexts of the 2D pass.
#include "core/graphic_context.h"
#include "device/d3d/draw/graphic_blend.h"
#include "device/d3d/draw/graphic_scopes.h"

#include <optional>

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

// The context's filter and blend preset where they differ from what is in force, for the
// scope's life; the blend is put back first. Held in place, so opening one allocates nothing.
class context_states_t {
public:
    explicit context_states_t(const context_t& context);
    context_states_t(const context_states_t&) = delete;
    context_states_t& operator=(const context_states_t&) = delete;

private:
    std::optional<filter_guard_t> filter_;
    std::optional<blend_keeper_t> blend_;
};

} // namespace orvane::graphic
