// The 3D frame of a core with a 3D layer on the GL device: the field camera puts a quad of
// world space in the middle of the picture, blob shadows darken the field under them, and the
// core's 2D layers land behind and in front.
#include "core/core.h"
#include "core/has_3d.h"
#include "device/d3d/passes/round_shadow.h"
#include "device/d3d_gl/gl_app_fixture.h"
#include "foundation/types/pre_shared.h"

namespace orvane::test {
namespace {

struct coloured_vertex_t {
    float x, y, z;
    D3DCOLOR colour;
};

// A square facing the camera on the plane z = 0, drawn in one pass.
class square_node_t : public render::node_t {
public:
    square_node_t(float left, float right, D3DCOLOR colour, std::int32_t pass) : pass_(pass)
    {
        corners_[0] = {left, 10, 0, colour};
        corners_[1] = {right, 10, 0, colour};
        corners_[2] = {left, -10, 0, colour};
        corners_[3] = {right, -10, 0, colour};
    }
    void render(const render::params_t& params) override
    {
        if (params.pass != pass_)
            return;
        IDirect3DDevice9* device = D3D_GetDevice();
        device->SetFVF(D3DFVF_XYZ | D3DFVF_DIFFUSE);
        device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, 2, corners_, sizeof(coloured_vertex_t));
    }

private:
    coloured_vertex_t corners_[4];
    std::int32_t pass_;
};

// A 2D rectangle of one colour in one of the core's 2D layers.
class rect_node_t : public draw::node_t {
public:
    rect_node_t(draw::priority_id priority, RECT rect, D3DCOLOR colour)
        : draw::node_t(priority, 0.0f), rect_(rect), colour_(colour)
    {
    }
    void draw(graphic::context_t&) override { EXPECT_EQ(D3D_ColorFill(&rect_, colour_), S_OK); }

private:
    RECT rect_;
    D3DCOLOR colour_;
};

// A field whose geometry is a white floor filling the picture.
struct white_field_scene : core::scene_port_t {
    white_field_scene() { core::install_scene_port(this); }
    ~white_field_scene() override { core::install_scene_port(nullptr); }
    void draw_field_map(core::field_map_t& map, const core::SFieldSetting& live, const RECT& screen) override
    {
        D3D_GetDevice()->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFFFFFFFF, 1.0f, 0);
        core::scene_port_t::draw_field_map(map, live, screen);
    }
};

struct field_core : core::core_t, core::has_3d_t {
    explicit field_core(std::weak_ptr<core::core_t> self) : core::core_t(std::move(self), this, nullptr)
    {
        on_activate();
    }
};

class layer3d_pixels : public d3d_app_gl_test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(create_device(1280, 720)); }
};

TEST_F(layer3d_pixels, camera_shadows_and_2d_layers)
{
    white_field_scene scene;
    auto mode = pre_shared::make_pre_shared<field_core>();
    mode->load_field([](core::field_work_t& work) {
        work.setting.camera = graphic::raw_camera_t{{0, 0, 0, 0, 0, 100}};
        work.setting.perspective = graphic::_FLDPERS{{0.7853982f, 16.0f / 9.0f, 1.0f, 1000.0f}};
        return true;
    });
    auto square = std::make_shared<square_node_t>(-10.0f, 10.0f, 0xFFFF0000, 1);
    mode->implement->renders.add(square);
    auto shadow = std::make_shared<core::ROUND_SHADOW::shadow_t>(nullptr);
    const D3DCOLOR half = 0x80FFFFFF;
    const core::ROUND_SHADOW::vertex_t quad[4] = {
        {-60, 10, 0, half, 0, 0}, {-40, 10, 0, half, 1, 0}, {-60, -10, 0, half, 0, 1}, {-40, -10, 0, half, 1, 1}};
    ASSERT_TRUE(shadow->add_quad(quad));
    mode->implement->shadows.push_back(shadow);
    auto back = std::make_shared<rect_node_t>(-5, RECT{0, 0, 200, 200}, 0xFF0000FF);
    auto front = std::make_shared<rect_node_t>(5, RECT{650, 340, 700, 380}, 0xFF00FF00);
    mode->draws.add(back);
    mode->draws.add(front);

    ASSERT_EQ(device->BeginScene(), S_OK);
    mode->draw_frame(nullptr);
    ASSERT_EQ(device->EndScene(), S_OK);

    // Half the view's height at the square's distance is 100 tan(π/8): 10 units are 87 rows.
    EXPECT_TRUE(near_colour(pixel(640, 360), 0xFFFF0000)) << "the square in the middle";
    EXPECT_TRUE(near_colour(pixel(640, 280), 0xFFFF0000)) << "its upper part";
    EXPECT_TRUE(near_colour(pixel(640, 265), 0xFFFFFFFF)) << "the field above it";
    EXPECT_TRUE(near_colour(pixel(205, 360), 0xFF7F7F7F, 2)) << "the shadow halves the white field";
    EXPECT_TRUE(near_colour(pixel(400, 360), 0xFFFFFFFF)) << "the field beside the shadow";
    EXPECT_TRUE(near_colour(pixel(100, 100), 0xFF0000FF)) << "the back 2D layer";
    EXPECT_TRUE(near_colour(pixel(660, 360), 0xFF00FF00)) << "the front 2D layer over the square";
}

} // namespace
} // namespace orvane::test
