#include "device/d3d/d3d_app_fixture.h"

#include "device/d3d/draw/draw_bone.h"
#include "device/d3d/draw/graphic_blend.h"
#include "device/d3d/draw/graphic_context.h"

#include <memory>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

using draw_bone_test = d3d_app_test;

// Records what it was prepared and drawn with, and the blend preset in force while drawn.
class recording_node : public draw::node_t {
public:
    recording_node(std::string name, draw::priority_id priority, std::vector<std::string>& order)
        : draw::node_t(priority, 0.0f), name_(std::move(name)), order_(order)
    {
    }
    void prepare(graphic::context_t& context) override { prepared_alpha = context.alpha; }
    void draw(graphic::context_t& context) override
    {
        order_.push_back(name_);
        drawn_alpha = context.alpha;
        blend_in_force = graphic::raw_blend_t::current()->id;
        transform = context.transform;
    }
    double prepared_alpha = -1, drawn_alpha = -1;
    int blend_in_force = 0;
    graphic::matrix_ptr transform;

private:
    std::string name_;
    std::vector<std::string>& order_;
};

graphic::matrix_ptr matrix(const D3DXMATRIX& m)
{
    return std::make_shared<D3DXMATRIXA16>(m);
}

// A node standing still under the same parent hands its children the same combined matrix
// frame after frame; a new transform of either makes a new one.
TEST_F(draw_bone_test, the_combined_transform_is_made_again_only_when_a_transform_changes)
{
    draw::has_children_t layer(0, 0.0f);
    D3DXMATRIX m;
    layer.transform = matrix(*D3DXMatrixScaling(&m, 2, 2, 1));
    graphic::context_t parent;
    parent.transform = matrix(*D3DXMatrixTranslation(&m, 10, 20, 0));
    const graphic::matrix_ptr first = layer.child_context(parent).transform;
    EXPECT_EQ(layer.child_context(parent).transform, first);

    layer.transform = matrix(*D3DXMatrixScaling(&m, 3, 3, 1));
    const graphic::matrix_ptr scaled = layer.child_context(parent).transform;
    EXPECT_NE(scaled, first);
    D3DXVECTOR3 point(1, 1, 0), placed;
    D3DXVec3TransformCoord(&placed, &point, scaled.get());
    EXPECT_EQ(placed, D3DXVECTOR3(13, 23, 0));

    parent.transform = matrix(*D3DXMatrixTranslation(&m, 0, 5, 0));
    const graphic::matrix_ptr moved = layer.child_context(parent).transform;
    EXPECT_NE(moved, scaled);
    D3DXVec3TransformCoord(&placed, &point, moved.get());
    EXPECT_EQ(placed, D3DXVECTOR3(3, 8, 0));
}

TEST_F(draw_bone_test, the_child_context_combines_transform_opacity_blend_and_filter)
{
    draw::has_children_t layer(0, 0.0f);
    graphic::context_t parent;
    D3DXMATRIX m;
    parent.transform = matrix(*D3DXMatrixTranslation(&m, 10, 20, 0));
    parent.filter = 1;
    parent.current_blend = 1;
    parent.blend = 2;
    parent.alpha = 0.5;

    // The identity keeps the parent's transform and point filtering; the parent's blend is inherited.
    graphic::context_t child = layer.child_context(parent);
    EXPECT_EQ(child.transform, parent.transform);
    EXPECT_EQ(child.filter, 1u);
    EXPECT_TRUE(child.point);
    EXPECT_EQ(child.current_blend, 2);
    EXPECT_EQ(child.blend, 2);
    EXPECT_EQ(child.alpha, 0.5);

    // A scale before the parent's translation: linear filtering, and the child's own blend.
    layer.transform = matrix(*D3DXMatrixScaling(&m, 2, 2, 1));
    layer.alpha = 0.5;
    layer.blend = 3;
    child = layer.child_context(parent);
    D3DXVECTOR3 point(1, 1, 0), placed;
    D3DXVec3TransformCoord(&placed, &point, child.transform.get());
    EXPECT_EQ(placed, D3DXVECTOR3(12, 22, 0));
    EXPECT_EQ(child.current_filter, 1u);
    EXPECT_EQ(child.filter, 2u);
    EXPECT_FALSE(child.point);
    EXPECT_EQ(child.current_blend, 2);
    EXPECT_EQ(child.blend, 3);
    EXPECT_EQ(child.alpha, 0.25);
}

TEST_F(draw_bone_test, children_are_prepared_and_drawn_in_order_under_the_layers_context)
{
    std::vector<std::string> order;
    draw::has_children_t layer(0, 0.0f);
    layer.alpha = 0.5;
    layer.blend = 6;
    auto late = std::make_shared<recording_node>("late", 5, order);
    auto early = std::make_shared<recording_node>("early", -5, order);
    layer.children.add(late);
    layer.children.add(early);

    graphic::apply_blend(1);
    graphic::context_t root;
    root.transform = graphic::identity_matrix();
    root.current_blend = 1;
    root.blend = 1;
    root.alpha = 0.8;
    layer.prepare(root);
    EXPECT_DOUBLE_EQ(early->prepared_alpha, 0.4);
    layer.draw(root);

    EXPECT_EQ(order, (std::vector<std::string>{"early", "late"}));
    EXPECT_DOUBLE_EQ(late->drawn_alpha, 0.4);
    EXPECT_EQ(late->blend_in_force, 6);
    EXPECT_EQ(late->transform, graphic::identity_matrix());
    EXPECT_EQ(graphic::raw_blend_t::current()->id, 1) << "the layer's blend ends with its draw";
}

} // namespace
} // namespace orvane::test
