// Particles drawn by their batch on the GL device land where the projection puts them: a textured
// billboard, a flat and a camera-facing primitive, and a triangle with three corner colours.
#include "effect/toolkit/billboard_kinds.h"
#include "effect_gl_fixture.h"

namespace orvane::test {
namespace {

constexpr D3DCOLOR background = 0xFF000000;

class ParticlePixels : public effect_gl_test {
protected:
    void draw(CBillboard* particle, std::int32_t group = 0)
    {
        begin_scene(background);
        ASSERT_EQ(register_effect_primitive(particle), particle);
        draw_group(group);
        end_scene();
    }
};

TEST_F(ParticlePixels, a_textured_billboard_covers_its_projected_rectangle)
{
    look({0, 2, -10}, {0, 0, 0});
    D3DTexture* texture = texture_64([](int, int) { return 0xFF20C040; });
    const D3DXVECTOR3 position(1, 0.5f, 2);
    auto* particle = new CBillboard(SBillboardDesc(position, 1.0f, 0.5f, 0, 0xFFFFFFFF, {0, 0, 1, 1}), 10, 0);
    particle->texture = texture;
    draw(particle);
    // Half sizes in pixels: the world half sizes times the pixels a unit spans at that distance.
    const POINT centre = screen_of(position);
    const float per_unit = pixels_per_unit(position);
    const int hw = int(1.0f * per_unit), hh = int(0.5f * per_unit);
    ASSERT_GT(hw, 10);
    expect_colour(at(centre.x, centre.y), 0x20C040, 2, "centre");
    expect_colour(at(centre.x - hw + 3, centre.y - hh + 3), 0x20C040, 2, "inside the top-left corner");
    expect_colour(at(centre.x + hw - 3, centre.y + hh - 3), 0x20C040, 2, "inside the bottom-right corner");
    expect_colour(at(centre.x - hw - 3, centre.y), 0x000000, 0, "left of it");
    expect_colour(at(centre.x + hw + 3, centre.y), 0x000000, 0, "right of it");
    expect_colour(at(centre.x, centre.y - hh - 3), 0x000000, 0, "above it");
    expect_colour(at(centre.x, centre.y + hh + 3), 0x000000, 0, "below it");
}

TEST_F(ParticlePixels, a_flat_primitive_lies_on_the_ground_and_a_facing_one_stands_toward_the_camera)
{
    look({0, 8, -8}, {0, 0, 0});
    draw(new CPrimitive(SBillboardDesc({0, 0, 0}, 1, 1, 0, 0xFFE02020, {0, 0, 1, 1}), 0, false, {0, 1, 0}, 10));
    for (const D3DXVECTOR3& inside : {D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0.8f, 0, 0.8f), D3DXVECTOR3(-0.8f, 0, -0.8f)}) {
        const POINT p = screen_of(inside);
        expect_colour(at(p.x, p.y), 0xE02020, 2, "on the flat quad");
    }
    for (const D3DXVECTOR3& outside : {D3DXVECTOR3(0, 0, 1.5f), D3DXVECTOR3(1.5f, 0, 0), D3DXVECTOR3(0, 0.9f, 0)}) {
        const POINT p = screen_of(outside);
        expect_colour(at(p.x, p.y), 0x000000, 0, "beside it, or where it would stand");
    }
    ClearEffects();

    look({0, 0, -10}, {0, 0, 0});
    auto* facing = new CPrimitive(SBillboardDesc({0, 0, 0}, 0.5f, 1, 0, 0xFF2040E0, {0, 0, 1, 1}), 0, false, {0, 1, 0}, 10);
    facing->faceCamera = true;
    draw(facing);
    // Its long side (1 up and down) follows the vertical axis; 0.5 to each side.
    for (const D3DXVECTOR3& inside : {D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 0.9f, 0), D3DXVECTOR3(0.4f, -0.9f, 0)}) {
        const POINT p = screen_of(inside);
        expect_colour(at(p.x, p.y), 0x2040E0, 2, "on the standing quad");
    }
    for (const D3DXVECTOR3& outside : {D3DXVECTOR3(0.7f, 0, 0), D3DXVECTOR3(0, 1.2f, 0)}) {
        const POINT p = screen_of(outside);
        expect_colour(at(p.x, p.y), 0x000000, 0, "beside the standing quad");
    }
}

TEST_F(ParticlePixels, a_triangle_blends_its_three_corner_colours)
{
    look({0, 0, -10}, {0, 0, 0});
    auto* triangle = new CTriangle(SBillboardDesc({0, 0, 0}, 1, 1, 0, 0xFFFFFFFF, {0, 0, 1, 1}), 10, 0);
    triangle->corners[0] = {-2, -1.5f, 0};
    triangle->corners[1] = {0, 2, 0};
    triangle->corners[2] = {2, -1.5f, 0};
    triangle->colors[0] = 0xFFFF0000;
    triangle->colors[1] = 0xFF00FF00;
    triangle->colors[2] = 0xFF0000FF;
    draw(triangle);
    // Near each corner its own colour leads; at the centroid the three are even.
    const D3DXVECTOR3 centroid(0, -1.0f / 3.0f, 0);
    for (int k = 0; k < 3; ++k) {
        const D3DXVECTOR3 near_corner = triangle->corners[k] + (centroid - triangle->corners[k]) * 0.1f;
        const POINT p = screen_of(near_corner);
        const D3DCOLOR colour = at(p.x, p.y);
        const int own = int(triangle->colors[k] >> (16 - 8 * k) & 0xFF);
        const int lead = int(colour >> (16 - 8 * k) & 0xFF);
        EXPECT_EQ(own, 0xFF);
        EXPECT_GT(lead, 200) << "corner " << k << std::hex << " colour " << colour;
    }
    const POINT middle = screen_of(centroid);
    expect_colour(at(middle.x, middle.y), 0x555555, 6, "centroid");
    const POINT below = screen_of({0, -2, 0});
    expect_colour(at(below.x, below.y), 0x000000, 0, "outside");
}

} // namespace
} // namespace orvane::test
