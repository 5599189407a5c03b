#include "device/d3d/draw/graphic_context.h"

#include "core/view_rect.h"
#include "device/d3d/draw/graphic_blend.h"
#include "device/d3d/draw/graphic_states.h"
#include "platform/d3dx/d3dx_quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane::graphic {

const matrix_ptr& canvas_transform()
{
    // Made again only when the view rectangle changed (a new screen size).
    static matrix_ptr canvas;
    static core::view_rect_t built_for;
    const core::view_rect_t& view = core::view_rect();
    if (!canvas || view.left != built_for.left || view.top != built_for.top || view.right != built_for.right ||
        view.bottom != built_for.bottom) {
        D3DXMATRIX scale, move;
        D3DXMatrixScaling(&scale, float(view.right - view.left) / 1280.0f, float(view.bottom - view.top) / 720.0f, 1);
        D3DXMatrixTranslation(&move, float(view.left), float(view.top), 0);
        auto matrix = std::make_shared<D3DXMATRIXA16>();
        D3DXMatrixMultiply(matrix.get(), &scale, &move);
        canvas = std::move(matrix);
        built_for = view;
    }
    return canvas;
}

context_t make_root_context()
{
    context_t context;
    context.transform = canvas_transform();
    context.current_filter = 0;
    context.filter = point_or_linear_filter();
    context.point = context.filter < 2;
    context.current_blend = -1;
    context.blend = 1;
    context.alpha = 1.0;
    return context;
}

bool decompose(const matrix_ptr& matrix, D3DXVECTOR3& scale, D3DXQUATERNION& rotation, D3DXVECTOR3& translation)
{
    if (matrix == identity_matrix()) {
        scale = {1, 1, 1};
        rotation = {0, 0, 0, 1};
        translation = {0, 0, 0};
        return true;
    }
    return matrix && SUCCEEDED(D3DXMatrixDecompose(&scale, &rotation, &translation, matrix.get()));
}

filter_choice_t choose_filter(std::uint32_t parent_filter, std::uint32_t forced_filter, const matrix_ptr& transform)
{
    if (forced_filter != 0)
        return {parent_filter, forced_filter};
    if (parent_filter > 1)
        return {parent_filter, parent_filter};
    if (!transform || transform == identity_matrix() || *transform == *identity_matrix())
        return {parent_filter, 1};
    D3DXVECTOR3 scale, translation;
    D3DXQUATERNION rotation;
    if (!decompose(transform, scale, rotation, translation) || !(scale == D3DXVECTOR3(1, 1, 1)))
        return {parent_filter, 2};
    if (!(rotation == D3DXQUATERNION(0, 0, 0, 1))) {
        D3DXQUATERNION unit;
        D3DXQuaternionNormalize(&unit, &rotation);
        const float angle = std::fmod(2.0f * std::acos(std::clamp(unit.w, -1.0f, 1.0f)),
                                      2.0f * std::numbers::pi_v<float>);
        if (angle != 0)
            return {parent_filter, 2};
    }
    return {parent_filter, 1};
}

context_states_t::context_states_t(const context_t& context)
{
    if (context.filter != context.current_filter && context.filter != 0)
        filter_.emplace(context.filter);
    if (context.blend != context.current_blend && context.blend != -1)
        blend_.emplace(context.blend, context.current_blend);
}

} // namespace orvane::graphic
