#include "device/d3d/draw/draw_bone.h"

#include "device/d3d/draw/graphic_context.h"

namespace orvane::draw {

namespace {

// The local transform applied before the parent's (row vectors); the identity shares.
graphic::matrix_ptr combine(const graphic::matrix_ptr& local, const graphic::matrix_ptr& parent)
{
    if (!parent || local == graphic::identity_matrix())
        return parent ? parent : local;
    if (parent == graphic::identity_matrix())
        return local;
    auto combined = std::make_shared<D3DXMATRIXA16>();
    D3DXMatrixMultiply(combined.get(), local.get(), parent.get());
    return combined;
}

} // namespace

graphic::matrix_ptr has_bone_t::combined_transform(const graphic::matrix_ptr& parent) const
{
    if (!parent || transform == graphic::identity_matrix() || parent == graphic::identity_matrix())
        return combine(transform, parent);
    // Matrices are never changed once shared, and the kept pointers keep both alive.
    if (!combined_ || combined_local_ != transform || combined_parent_ != parent) {
        combined_ = combine(transform, parent);
        combined_local_ = transform;
        combined_parent_ = parent;
    }
    return combined_;
}

graphic::context_t has_bone_t::child_context(const graphic::context_t& parent) const
{
    graphic::context_t child;
    child.transform = combined_transform(parent.transform);
    const graphic::filter_choice_t filters = graphic::choose_filter(parent.filter, 0, child.transform);
    child.current_filter = filters.current_filter;
    child.filter = filters.filter;
    child.point = child.filter < 2;
    child.current_blend = parent.blend != -1 ? parent.blend : parent.current_blend;
    child.blend = blend != -1 ? blend : parent.blend;
    child.alpha = alpha * parent.alpha;
    return child;
}

void has_bone_t::prepare(graphic::context_t& parent)
{
    graphic::context_t child = child_context(parent);
    prepare_children(child, parent);
}

void has_bone_t::draw(graphic::context_t& parent)
{
    graphic::context_t child = child_context(parent);
    const graphic::context_states_t states(child);
    draw_children(child);
}

void detail::container_t::draw_all(graphic::context_t& context)
{
    sort_if_needed();
    for_each([&](node_t& node) { node.draw(context); });
}

void has_children_t::prepare_children(graphic::context_t& child, graphic::context_t&)
{
    children.for_each([&](node_t& node) { node.prepare(child); });
}

void has_children_t::draw_children(graphic::context_t& child)
{
    children.draw_all(child);
}

} // namespace orvane::draw
