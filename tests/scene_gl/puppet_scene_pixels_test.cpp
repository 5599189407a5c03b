// Sprite puppets prepared and drawn over a floor on the GL device as the 3D layer's passes do:
// a puppet at half opacity blends with the wall behind it, and a puppet pulled toward the camera draws
// in front of a wall that hides it otherwise, keeping its size on screen.
#include "scene/puppet/implement.h"
#include "scene/puppet/sprite_holder.h"

#include "../puppet/store_fixture.h"
#include "../scene/test_sprite.h"
#include "scene3d_gl_fixture.h"

#include <cmath>
#include <cstdlib>

namespace orvane::test {
namespace {

constexpr D3DCOLOR puppet_red = 0xFFFF0000, grey_floor = 0xFF808080, blue_wall = 0xFF0000FF;

class PuppetScenePixels : public scene3d_gl_test {
protected:
    void SetUp() override
    {
        scene3d_gl_test::SetUp();
        look(D3DXVECTOR3(0, 1, -8), D3DXVECTOR3(0, 1, 0));
        write_puppet_document(R"({"s": {}})");
        const D3DApp& app = *D3D_GetApp();
        camera.eye = app.eye;
        camera.viewport = app.viewport;
        D3DXMatrixMultiply(&camera.view_projection, &app.view, &app.projection);
    }
    void TearDown() override
    {
        node.reset();
        remove_puppet_document();
        scene3d_gl_test::TearDown();
    }

    // An opaque red cell standing on its foot point, shown as a resting motion.
    void make_puppet(float size)
    {
        D3DTexture* texture = texture_64([](int, int) { return puppet_red; });
        sprite_file_builder file;
        file.cells = {{0, 1, 0, 0, 64, 64, -32, -64}};
        file.animes = {{"SHOW", "p1"}};
        auto sprite = sprite_over(file, [texture](const std::string&) { return texture; });
        sprite->flags &= ~scene::ISprite::play_visible;
        node = std::make_shared<puppet::implement_t>(nullptr, nullptr, nullptr, 'S', string_t("pixel"), size,
                                                     std::make_unique<puppet::sprite_t>(0, std::move(sprite)), false);
        passive = node->add_passive(string_t("SHOW"), nullptr, 0, false);
    }

    // The grey floor (y = 0) and back wall (z = 5), a blue wall across at z = `wall` when asked,
    // then the puppet's passes.
    void draw(float wall = 0)
    {
        begin_scene(0xFF000000);
        quad({{-20, 0, 5}, {20, 0, 5}, {-20, 0, -6}, {20, 0, -6}}, grey_floor);
        quad({{-20, 10, 5}, {20, 10, 5}, {-20, 0, 5}, {20, 0, 5}}, grey_floor);
        if (wall != 0)
            quad({{-20, 10, wall}, {20, 10, wall}, {-20, -1, wall}, {20, -1, wall}}, blue_wall);
        // The 3D layer's stage states: the vertex alpha fades the texture.
        device->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_MODULATE);
        device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_TEXTURE);
        device->SetTextureStageState(0, D3DTSS_ALPHAARG2, D3DTA_DIFFUSE);
        node->prepare(&camera);
        for (std::int32_t pass : {1, 3, 5, 6}) {
            render::params_t params;
            params.camera = &camera;
            params.pass = pass;
            node->render(params);
        }
        end_scene();
    }

    // The red pixels' run along the screen row through the scene point.
    int red_run(const D3DXVECTOR3& point)
    {
        const POINT centre = screen_of(point);
        int run = 0;
        for (int x = 0; x < 640; ++x)
            run += at(x, centre.y) == (puppet_red & 0xFFFFFF) ? 1 : 0;
        return run;
    }

    render::camera_info_t camera;
    std::shared_ptr<puppet::implement_t> node;
    std::shared_ptr<puppet::implement_t::passive_t> passive;
};

TEST_F(PuppetScenePixels, HalfOpacityBlendsWithTheSceneBehind)
{
    make_puppet(1);
    node->offset[1] = 1; // unpulled
    node->base_position[1] = 0.2f;
    auto fade = node->add_shared_value(0.5);
    draw();
    const POINT middle = screen_of(D3DXVECTOR3(0, 1.7f, 0));
    const D3DCOLOR mixed = at(middle.x, middle.y);
    EXPECT_NEAR(int(mixed >> 16 & 0xFF), (0xFF + 0x80) / 2, 6) << std::hex << mixed;
    EXPECT_NEAR(int(mixed >> 8 & 0xFF), 0x80 / 2, 6) << std::hex << mixed;
    *fade = 1;
    draw();
    EXPECT_EQ(at(middle.x, middle.y), puppet_red & 0xFFFFFF);
}

TEST_F(PuppetScenePixels, APulledPuppetDrawsInFrontKeepingItsSize)
{
    make_puppet(2);
    node->set_scale(0, std::numeric_limits<float>::quiet_NaN()); // no pull
    node->update_pull();
    draw();
    const D3DXVECTOR3 middle(0, 1, 0);
    const int unpulled = red_run(middle);
    ASSERT_GT(unpulled, 20);
    // A wall 1 in front of it hides it.
    draw(-1);
    EXPECT_EQ(red_run(middle), 0);
    // Pulled by its height (2) toward the eye it stands before the wall, as large on screen.
    node->set_scale(1, std::numeric_limits<float>::quiet_NaN());
    draw(-1);
    EXPECT_NEAR(red_run(middle), unpulled, 2);
}

} // namespace
} // namespace orvane::test
