// Effect models on the GL device: a flat ring with the depth test over a floor, a model cut by its
// clip plane, and a texture window scrolled by the texture transform.
#include "effect/toolkit/effect_shapes.h"
#include "effect_gl_fixture.h"

namespace orvane::test {
namespace {

constexpr D3DCOLOR floor_grey = 0x404040;

class EffectModelPixels : public effect_gl_test {
protected:
    void SetUp() override
    {
        effect_gl_test::SetUp();
        look({0, 10, -6}, {0, 0, 0});
    }
    void floor_at(float y)
    {
        const D3DXVECTOR3 corners[4] = {{-10, y, 10}, {10, y, 10}, {-10, y, -10}, {10, y, -10}};
        quad(corners, 0xFF000000 | floor_grey);
    }
    D3DCOLOR at_point(const D3DXVECTOR3& point)
    {
        const POINT p = screen_of(point);
        return at(int(p.x), int(p.y));
    }
    // A red flat ring of size 4 half through its life: radii 1.41 to 2.83.
    static CEffectModel* red_ring(const D3DXVECTOR3& position)
    {
        CEffectModel* ring = SpawnCylinderModelEx(position, 4, 0xFFFF0000, 0xFFFF0000, 1, 1.0);
        EXPECT_NE(ring, nullptr);
        UpdateEffects(0);
        ring->time = 0.5;
        return ring;
    }
};

TEST_F(EffectModelPixels, a_flat_ring_with_the_depth_test_shows_above_the_floor_and_not_below_it)
{
    red_ring({0, 0.05f, 0});
    red_ring({0, -0.5f, 4});
    begin_scene(0xFF000000);
    floor_at(0);
    draw_group(5);
    end_scene();
    expect_colour(at_point({2.1f, 0, 0}), 0xFF0000, 4, "on the band");
    expect_colour(at_point({-2.1f, 0, 0}), 0xFF0000, 4, "on the band across");
    expect_colour(at_point({0, 0, 0}), floor_grey, 2, "in the hole");
    expect_colour(at_point({3.5f, 0, 0}), floor_grey, 2, "beyond the band");
    expect_colour(at_point({2.1f, 0, 4}), floor_grey, 2, "the ring below the floor stays hidden");
}

TEST_F(EffectModelPixels, a_model_with_its_clip_plane_keeps_only_the_side_in_front_of_it)
{
    CEffectModel* ring = red_ring({0, 0.05f, 0});
    ring->clip = true;
    const float keep_positive_x[4] = {1, 0, 0, 0};
    std::copy(keep_positive_x, keep_positive_x + 4, ring->clipPlane);
    begin_scene(0xFF000000);
    floor_at(0);
    draw_group(5);
    end_scene();
    expect_colour(at_point({2.1f, 0, 0}), 0xFF0000, 4, "kept");
    expect_colour(at_point({-2.1f, 0, 0}), floor_grey, 2, "cut away");
    DWORD clipping = 1;
    device->GetRenderState(D3DRS_CLIPPLANEENABLE, &clipping);
    EXPECT_EQ(clipping, 0u) << "the clip plane is off again after the draw";
}

TEST_F(EffectModelPixels, the_texture_window_scrolls_the_picture_across_the_model)
{
    struct case_t {
        D3DXVECTOR4 window;
        D3DCOLOR left, right;
    };
    const case_t cases[] = {
        {{0, 0, 1, 1}, 0xFF0000, 0x00FF00},
        // Half a picture on: the right half first, then the left wrapped round.
        {{0.5f, 0, 1.5f, 1}, 0x00FF00, 0xFF0000},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.window.x);
        auto* square = new CEffectModel({{0, 0, 0}, {1, 1, 1}, 0, 0xFFFFFFFF, 0xFFFFFFFF, c.window}, 5, 10.0);
        ASSERT_TRUE(square->model.CreateGrid(1, 1));
        void* data = nullptr;
        ASSERT_EQ(square->model.buffers->vertices.buffer->Lock(0, 0, &data, 0), S_OK);
        auto* v = static_cast<EffectMeshVertex*>(data);
        v[0] = {-2, 0.05f, -2, 0xFFFFFFFF, 0, 0};
        v[1] = {2, 0.05f, -2, 0xFFFFFFFF, 1, 0};
        v[2] = {-2, 0.05f, 2, 0xFFFFFFFF, 0, 1};
        v[3] = {2, 0.05f, 2, 0xFFFFFFFF, 1, 1};
        square->model.buffers->vertices.buffer->Unlock();
        square->texture = texture_64([](int x, int) { return x < 32 ? 0xFFFF0000u : 0xFF00FF00u; });
        begin_scene(0xFF000000);
        floor_at(0);
        draw_group(5);
        end_scene();
        expect_colour(at_point({-1, 0, 0}), c.left, 4, "left");
        expect_colour(at_point({1, 0, 0}), c.right, 4, "right");
        ClearEffects();
    }
}

} // namespace
} // namespace orvane::test
