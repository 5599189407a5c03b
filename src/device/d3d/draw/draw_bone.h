#pragma once
// Draw nodes that hand their children a drawing context of their own: a local transform over
// the parent's, an opacity multiplied into the parent's, a blend preset, and the texture filter
// the combined transform needs.
#include "core/draw_node.h"
#include "core/graphic_context.h"
#include "device/d3d/draw/graphic_scopes.h"

namespace orvane::draw {

class has_bone_t : public node_t {
public:
    has_bone_t(priority_id priority, float depth) : node_t(priority, depth) {}

    // Both derive the child context; drawing also applies its filter and blend meanwhile.
    void prepare(graphic::context_t& parent) override;
    void draw(graphic::context_t& parent) override;

    // The children's context under a parent context.
    graphic::context_t child_context(const graphic::context_t& parent) const;

    graphic::matrix_ptr transform = graphic::identity_matrix();
    std::int32_t blend = -1; // a blend preset; -1 keeps the parent's
    double alpha = 1.0;

protected:
    virtual void prepare_children(graphic::context_t& /*child*/, graphic::context_t& /*parent*/) {}
    virtual void draw_children(graphic::context_t& child) = 0;

private:
    // The last combined transform, kept with the two it was made of: a node standing still under
    // the same parent hands its children the same matrix every frame instead of a new one.
    graphic::matrix_ptr combined_transform(const graphic::matrix_ptr& parent) const;
    mutable graphic::matrix_ptr combined_, combined_local_, combined_parent_;
};

namespace detail {

class container_t : public draw::container_t {
public:
    // Re-sorts when needed, then draws every live node with the context, in order.
    void draw_all(graphic::context_t& context);
};

} // namespace detail

class has_children_t : public has_bone_t {
public:
    has_children_t(priority_id priority, float depth) : has_bone_t(priority, depth) {}

    detail::container_t children;

protected:
    void prepare_children(graphic::context_t& child, graphic::context_t& parent) override;
    void draw_children(graphic::context_t& child) override;
};

} // namespace orvane::draw
