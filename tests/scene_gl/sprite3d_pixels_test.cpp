// Sprites standing in the 3D scene on the GL device, against scene geometry in the depth buffer:
// a wall that hides part of them, a floor their lower edge must not sink into, and the lights.
#include "scene/sprite/sprite.h"

#include "scene3d_gl_fixture.h"
#include "../scene/test_sprite.h"

#include <cmath>
#include <numbers>

namespace orvane::test {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr D3DCOLOR cell_red = 0xFFFF0000, cell_white = 0xFFFFFFFF, wall_blue = 0xFF0000FF, wall_green = 0xFF00FF00,
                   floor_grey = 0xFF808080, backdrop_colour = 0xFF000000;

class Sprite3DPixels : public scene3d_gl_test {
protected:
    void TearDown() override
    {
        shown.reset();
        d3d_app_gl_test::TearDown();
    }

    // A sprite of one 64 x 64 cell of one colour, offset as given from its point.
    scene::ISprite& sprite(D3DCOLOR colour, std::int16_t offset_x, std::int16_t offset_y)
    {
        D3DTexture* texture = texture_64([colour](int, int) { return colour; });
        sprite_file_builder file;
        file.cells = {{0, 1, 0, 0, 64, 64, offset_x, offset_y}};
        file.animes = {{"SHOW", "p1"}};
        shown = sprite_over(file, [texture](const std::string&) { return texture; });
        shown->Play("SHOW", core::sprite_t::play_running);
        return *shown;
    }

    std::unique_ptr<scene::ISprite> shown;
};

TEST_F(Sprite3DPixels, AnUprightSpriteShowsInFrontOfTheWallBehindItAndHidesBehindTheWallInFrontOfIt)
{
    look(D3DXVECTOR3(0, 0, -10), D3DXVECTOR3(0, 0, 0));
    // Standing on its point, the depth kept at the point (no pull toward the eye).
    scene::ISprite& s = sprite(cell_red, -32, -64);
    s.flags |= scene::ISprite::flag_upright;
    s.camera_pull = 0;
    s.y = -1;
    begin_scene(backdrop_colour);
    // Left of x = 0 a wall one unit behind the sprite, right of it one a unit in front.
    quad({{-10, 10, 1}, {0, 10, 1}, {-10, -10, 1}, {0, -10, 1}}, wall_green);
    quad({{0, 10, -1}, {10, 10, -1}, {0, -10, -1}, {10, -10, -1}}, wall_blue);
    s.Draw3D(5);
    end_scene();
    const POINT foot = screen_of(D3DXVECTOR3(0, -1, 0));
    const POINT head = screen_of(D3DXVECTOR3(0, 0, 0)); // one unit (64 texels) up
    const int middle_y = (foot.y + head.y) / 2;
    EXPECT_EQ(at(foot.x - 6, middle_y), cell_red & 0xFFFFFF) << "its left half, in front of the far wall";
    EXPECT_EQ(at(foot.x + 6, middle_y), wall_blue & 0xFFFFFF) << "its right half, behind the near wall";
    EXPECT_EQ(at(foot.x - 6, head.y - 6), wall_green & 0xFFFFFF) << "above its head";
}

TEST_F(Sprite3DPixels, TheGroundClampKeepsTheLowerEdgeOutOfTheFloorUnderACameraLookingDown)
{
    look(D3DXVECTOR3(0, 5, -10), D3DXVECTOR3(0, 0, 0));
    // Its lower half hangs below its point, a quarter above the floor, and its depth is pushed a
    // unit away from the eye: unclamped, its lower edge sinks into the floor.
    struct clamp_case {
        std::uint32_t flag;
        D3DCOLOR near_lower_edge;
    };
    for (const clamp_case& c : {clamp_case{scene::ISprite::flag_upright, floor_grey},
                                clamp_case{scene::ISprite::flag_ground_clamp, cell_red}}) {
        scene::ISprite& s = sprite(cell_red, -32, -32);
        s.flags |= c.flag;
        s.camera_pull = -1;
        s.y = 0.25f;
        begin_scene(backdrop_colour);
        quad({{-10, 0, 10}, {10, 0, 10}, {-10, 0, -10}, {10, 0, -10}}, floor_grey);
        s.Draw3D(5);
        end_scene();
        const D3DXVECTOR3 standing(0, 0.25f, 0);
        const POINT point = screen_of(standing);
        const int lower_edge = point.y + int(0.5f * pixels_per_unit(standing));
        EXPECT_EQ(at(point.x, lower_edge - 3), c.near_lower_edge & 0xFFFFFF) << c.flag;
    }
}

TEST_F(Sprite3DPixels, ALitSpriteWithoutLightsTakesOnlyTheAmbientLight)
{
    look(D3DXVECTOR3(0, 0, -10), D3DXVECTOR3(0, 0, 0));
    scene::ISprite& s = sprite(cell_white, -32, -32);
    s.flags |= scene::ISprite::flag_lit;
    begin_scene(backdrop_colour);
    device->SetRenderState(D3DRS_LIGHTING, TRUE);
    device->SetRenderState(D3DRS_AMBIENT, 0xFF404040);
    for (DWORD i = 0; i < 8; ++i)
        device->LightEnable(i, FALSE);
    s.Draw3D(5);
    end_scene();
    const POINT middle = screen_of(D3DXVECTOR3(0, 0, 0));
    EXPECT_EQ(at(middle.x, middle.y), 0x404040u);
}

// The diffuse light a directional light gives a surface of that normal.
float lambert(const D3DXVECTOR3& normal, const D3DXVECTOR3& light_direction)
{
    D3DXVECTOR3 to_light = -light_direction;
    D3DXVec3Normalize(&to_light, &to_light);
    return std::max(0.0f, D3DXVec3Dot(&normal, &to_light));
}

TEST_F(Sprite3DPixels, TwoLightsTurnTheSpriteByTheirWeights)
{
    look(D3DXVECTOR3(0, 0, -10), D3DXVECTOR3(0, 0, 0));
    scene::ISprite& s = sprite(cell_white, -32, -32);
    s.flags |= scene::ISprite::flag_lit;
    // A cell_white light from the upper left and a half-bright one from the right.
    D3DLIGHT9 lights[2]{};
    const D3DXVECTOR3 directions[2] = {D3DXVECTOR3(1, -1, 1), D3DXVECTOR3(-1, 0, 0.5f)};
    const float brightness[2] = {1.0f, 0.5f};
    for (int i = 0; i < 2; ++i) {
        lights[i].Type = D3DLIGHT_DIRECTIONAL;
        lights[i].Diffuse = {brightness[i], brightness[i], brightness[i], 1};
        lights[i].Direction = {directions[i].x, directions[i].y, directions[i].z};
    }
    begin_scene(backdrop_colour);
    device->SetRenderState(D3DRS_LIGHTING, TRUE);
    device->SetRenderState(D3DRS_AMBIENT, 0);
    for (DWORD i = 0; i < 8; ++i)
        device->LightEnable(i, i < 2);
    device->SetLight(0, &lights[0]);
    device->SetLight(1, &lights[1]);
    s.Draw3D(5);
    end_scene();

    // The normal as the weights give it: each light's half-way vector with the view, the lighter
    // one pulling the heavier's by half their ratio.
    const D3DXVECTOR3 view(0, 0, 1);
    D3DXVECTOR3 half_way[2];
    for (int i = 0; i < 2; ++i) {
        D3DXVECTOR3 direction = directions[i];
        D3DXVec3Normalize(&direction, &direction);
        D3DXVECTOR3 sum = (direction + view) * 0.5f;
        D3DXVec3Normalize(&half_way[i], &sum);
    }
    const float f = brightness[1] / brightness[0] * 0.5f;
    D3DXVECTOR3 blended = half_way[0] + (half_way[1] - half_way[0]) * f, normal;
    D3DXVec3Normalize(&normal, &blended);
    normal = -normal;
    const float light = std::min(1.0f, lambert(normal, directions[0]) * brightness[0] + lambert(normal, directions[1]) * brightness[1]);
    const POINT middle = screen_of(D3DXVECTOR3(0, 0, 0));
    const D3DCOLOR seen = at(middle.x, middle.y);
    EXPECT_NEAR(int(seen & 0xFF), int(std::lround(light * 255)), 3) << std::hex << seen;
    EXPECT_GT(int(seen & 0xFF), 0);
}

} // namespace
} // namespace orvane::test
