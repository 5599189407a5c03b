// A puppet's sprite drawn in the first render pass on the GL device, half behind a wall: its
// opaque pixels are depth-tested and write depth, its soft edges are drawn after them without.
#include "scene/puppet/sprite_holder.h"

#include "../puppet/puppet_node.h"
#include "../scene/test_sprite.h"
#include "scene3d_gl_fixture.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace orvane::test {
namespace {

constexpr D3DCOLOR opaque_red = 0xFFFF0000, soft_red = 0x80FF0000, near_blue = 0xFF0000FF, far_green = 0xFF00FF00,
                   between_yellow = 0xFFFFFF00;

class PuppetSpritePixels : public scene3d_gl_test {
protected:
    void TearDown() override
    {
        holder.reset();
        scene3d_gl_test::TearDown();
    }

    // A 64 x 64 cell standing on its point: opaque in the middle, a soft band 8 texels wide
    // around it.
    void make_holder()
    {
        D3DTexture* texture = texture_64([](int x, int y) {
            const bool inner = x >= 8 && x < 56 && y >= 8 && y < 56;
            return inner ? opaque_red : soft_red;
        });
        sprite_file_builder file;
        file.cells = {{0, 1, 0, 0, 64, 64, -32, -64}};
        file.animes = {{"SHOW", "p1"}};
        auto sprite = sprite_over(file, [texture](const std::string&) { return texture; });
        sprite->flags &= ~scene::ISprite::play_visible;
        holder = std::make_unique<puppet::sprite_t>(0, std::move(sprite));
        ASSERT_TRUE(holder->play("SHOW", false));
        const float position[3] = {0, -1, 0};
        const float scale[2] = {1, 1};
        const float extra[3] = {0, 0, std::numeric_limits<float>::quiet_NaN()};
        holder->place(nullptr, position, scale, extra, 0xFFFFFFFF);
    }

    // Left of x = 0 a wall in front of the puppet, right of it one behind; then the puppet in
    // pass 1, and when asked a quad between the puppet and the far wall.
    void draw(bool quad_between)
    {
        begin_scene(0xFF000000);
        quad({{-10, 10, -2}, {0, 10, -2}, {-10, -10, -2}, {0, -10, -2}}, near_blue);
        quad({{0, 10, 2}, {10, 10, 2}, {0, -10, 2}, {10, -10, 2}}, far_green);
        render::params_t params;
        params.pass = 1;
        holder->render(params, 255, node);
        if (quad_between)
            quad({{-10, 10, 1}, {10, 10, 1}, {-10, -10, 1}, {10, -10, 1}}, between_yellow);
        end_scene();
    }

    // The pixel `texels` right of the cell's middle (negative: left), half-way up.
    D3DCOLOR texel_across(int texels)
    {
        const D3DXVECTOR3 foot(0, -1, 0);
        const POINT at_foot = screen_of(foot);
        const float pixels = pixels_per_unit(foot) / 64;
        return at(at_foot.x + int(std::lround(texels * pixels)), at_foot.y - int(std::lround(32 * pixels)));
    }

    std::unique_ptr<puppet::sprite_t> holder;
    puppet_node_t node;
};

TEST_F(PuppetSpritePixels, OpaquePixelsWriteDepthAndSoftEdgesBlendAfterThem)
{
    look(D3DXVECTOR3(0, 0, -4), D3DXVECTOR3(0, 0, 0));
    make_holder();
    draw(false);
    EXPECT_EQ(texel_across(16), opaque_red & 0xFFFFFF);
    const D3DCOLOR edge = texel_across(28);
    EXPECT_NEAR(int(edge >> 16 & 0xFF), 128, 3) << std::hex << edge;
    EXPECT_NEAR(int(edge >> 8 & 0xFF), 127, 3) << std::hex << edge;
    EXPECT_EQ(edge & 0xFF, 0u) << std::hex << edge;
    // Behind the near wall nothing of it shows, soft edges included.
    EXPECT_EQ(texel_across(-16), near_blue & 0xFFFFFF);
    EXPECT_EQ(texel_across(-28), near_blue & 0xFFFFFF);

    // A quad behind the puppet is hidden by its opaque pixels only.
    draw(true);
    EXPECT_EQ(texel_across(16), opaque_red & 0xFFFFFF);
    EXPECT_EQ(texel_across(28), between_yellow & 0xFFFFFF);
    EXPECT_EQ(texel_across(-16), near_blue & 0xFFFFFF);
}

} // namespace
} // namespace orvane::test
