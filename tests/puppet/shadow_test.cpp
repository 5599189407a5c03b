// The round blob shadow: its opacity factor and layers, the square it places (centred on the
// puppet or its shadow points, raised by an offset), appended once per drawing of the shared
// batch.
#include "fixed_locater.h"

#include "core/has_3d.h"
#include "scene/puppet/shadow.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

class PuppetShadow : public testing::Test {
protected:
    std::shared_ptr<puppet::shadow_t> make(float size, float percent, D3DXVECTOR3 offset = {0, 0, 0},
                                           std::vector<D3DXVECTOR3> points = {})
    {
        std::vector<std::unique_ptr<puppet::locater_t>> locaters;
        for (const D3DXVECTOR3& point : points)
            locaters.push_back(std::make_unique<fixed_locater_t>(point));
        const float at[3] = {offset.x, offset.y, offset.z};
        return puppet::make_shadow(layer, size, at, std::move(locaters), percent);
    }
    // The square's centre from its first and last corners.
    static D3DXVECTOR3 centre(const puppet::shadow_t& shadow)
    {
        const auto& v = shadow.vertices();
        return {(v[0].x + v[3].x) / 2, v[0].y, (v[0].z + v[3].z) / 2};
    }

    core::has_3d_t part;
    core::has_3d_implement_t& layer = *part.implement;
};

TEST_F(PuppetShadow, OpacityFactorAndLayers)
{
    struct row_t {
        float width, size, percent;
        std::int32_t alpha;
        std::uint32_t colour;
        std::int32_t layers;
    };
    const row_t rows[] = {
        {1, 1, 100, 255, 0xFFFFFFFF, 1},  // factor cbrt(1) = 1
        {1, 8, 80, 255, 0x99FFFFFF, 2},   // cbrt(8) = 2, capped to 1.5, x 0.8 = 1.2: 306 in two layers of 153
        {1, 8, 60, 200, 0xB4FFFFFF, 1},   // 1.5 x 0.6 = 0.9: 180
        {0, 8, 100, 255, 0x00FFFFFF, 1},  // width 0: factor 0
        {1, 8, 100, 255, 0xBFFFFFFF, 2},  // 1.5: 382 in two layers of 191
    };
    for (const row_t& row : rows) {
        SCOPED_TRACE(row.percent);
        auto shadow = make(row.size, row.percent);
        shadow->set_alpha(row.alpha);
        const float at[3] = {0, 0, 0};
        shadow->update(at, 0.5f);
        shadow->update(at, row.width);
        EXPECT_EQ(shadow->vertex_colour(), row.colour);
        EXPECT_EQ(shadow->layers(), row.layers);
        EXPECT_EQ(shadow->vertices()[2].diffuse, row.colour);
    }
}

TEST_F(PuppetShadow, AppendedOncePerDrawingAndNotWhenFaint)
{
    auto shadow = make(1, 80);
    auto other = make(2, 100);
    const std::shared_ptr<core::ROUND_SHADOW::shadow_t>& batch = shadow->geometry();
    EXPECT_EQ(other->geometry(), batch);
    ASSERT_EQ(layer.shadows.size(), 1u);
    EXPECT_EQ(layer.shadows[0].lock(), batch);
    EXPECT_EQ(batch->draw_count, -1);

    shadow->set_alpha(255);
    const float at[3] = {1, 0, 2};
    shadow->update(at, 8); // factor 1.5 x 0.8: two layers
    shadow->update(at, 8);
    EXPECT_EQ(batch->vertices.size(), 4u);
    EXPECT_EQ(batch->indices.size(), 12u);
    batch->draw(render::params_t{}); // no device: the batch only empties
    shadow->update(at, 8);
    EXPECT_EQ(batch->vertices.size(), 4u);
    EXPECT_EQ(batch->indices.size(), 12u);

    // Alpha 8 or less after the factor: nothing.
    other->set_alpha(7);
    other->update(at, 1); // factor cbrt(2) = 1.26: 8
    EXPECT_EQ(other->vertex_colour() >> 24, 8u);
    EXPECT_EQ(batch->vertices.size(), 4u);
}

TEST_F(PuppetShadow, TheSquareUnderThePuppet)
{
    auto shadow = make(2, 100);
    shadow->set_alpha(255);
    const float at[3] = {1, 5, 2};
    shadow->update(at, 1.5f);
    // Side 1.5 x 2 = 3 around (1, 2), at height 0.2 whatever the puppet's height.
    const auto& v = shadow->vertices();
    EXPECT_FLOAT_EQ(v[0].x, 1 - 1.5f);
    EXPECT_FLOAT_EQ(v[0].z, 2 - 1.5f);
    EXPECT_FLOAT_EQ(v[3].x, 1 + 1.5f);
    EXPECT_FLOAT_EQ(v[3].z, 2 + 1.5f);
    EXPECT_FLOAT_EQ(v[1].x, 1 + 1.5f);
    EXPECT_FLOAT_EQ(v[1].z, 2 - 1.5f);
    EXPECT_FLOAT_EQ(v[0].y, 0.2f);
    EXPECT_EQ(v[3].u, 1);
    EXPECT_EQ(v[3].v, 1);
    // An offset moves the centre and raises the square.
    auto raised = make(2, 100, {0.5f, 0.3f, -1});
    raised->set_alpha(255);
    raised->update(at, 1.5f);
    const D3DXVECTOR3 c = centre(*raised);
    EXPECT_FLOAT_EQ(c.x, 1.5f);
    EXPECT_FLOAT_EQ(c.z, 1);
    EXPECT_FLOAT_EQ(c.y, 0.2f + 0.3f);
}

TEST_F(PuppetShadow, ShadowPointsCentreTheSquare)
{
    struct row_t {
        std::vector<D3DXVECTOR3> points;
        D3DXVECTOR3 expected;
    };
    const row_t rows[] = {
        {{{4, 9, 6}}, {4, 0.2f, 6}},
        {{{0, 0, 0}, {2, 3, 4}}, {1, 0.2f, 2}},
        {{{-1, 0, 3}, {1, 0, 3}, {0, 0, 2}, {0, 0, 4}}, {0, 0.2f, 3}},
    };
    for (const row_t& row : rows) {
        SCOPED_TRACE(row.points.size());
        auto shadow = make(1, 100, {0, 0, 0}, row.points);
        shadow->set_alpha(255);
        const float at[3] = {10, 0, 10};
        shadow->update(at, 1);
        const D3DXVECTOR3 c = centre(*shadow);
        EXPECT_NEAR(c.x, row.expected.x, 1e-5);
        EXPECT_NEAR(c.z, row.expected.z, 1e-5);
        EXPECT_FLOAT_EQ(c.y, row.expected.y);
    }
}

} // namespace
} // namespace orvane::test
