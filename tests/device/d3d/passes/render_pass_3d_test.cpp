// The 3D render pass on the null device: the order of render passes, effect groups and 2D
// layers with and without a field map, the states each part draws in, blob shadows, and the
// camera the device is left with.
#include "device/d3d/d3d_app_fixture.h"

#include "core/has_3d.h"
#include "device/d3d/passes/field_view.h"
#include "device/d3d/passes/render_pass_3d.h"
#include "device/d3d/passes/round_shadow.h"
#include "platform/d3d9/null_renderer.h"

#include <cmath>
#include <string>

namespace orvane::test {
namespace {

using core::has_3d_t;

DWORD render_state(D3DRENDERSTATETYPE state)
{
    DWORD value = 0;
    D3D_GetDevice()->GetRenderState(state, &value);
    return value;
}

// Records every pass it is rendered in, with the states it finds.
struct pass_recorder : render::node_t {
    explicit pass_recorder(std::string& log) : log(log) {}
    void prepare(const render::camera_info_t* camera) override
    {
        log += "prepare ";
        prepared_with = camera;
    }
    void render(const render::params_t& params) override
    {
        log += "p" + std::to_string(params.pass) + " ";
        frames.push_back(params.frame);
        blending[params.pass] = render_state(D3DRS_ALPHABLENDENABLE);
        depth_writes[params.pass] = render_state(D3DRS_ZWRITEENABLE);
        EXPECT_TRUE(core::in_3d_pass());
    }
    std::string& log;
    const render::camera_info_t* prepared_with = nullptr;
    std::vector<std::uint32_t> frames;
    DWORD blending[8]{};
    DWORD depth_writes[8]{};
};

struct effect_recorder : core::effect_port_t {
    explicit effect_recorder(std::string& log) : log(log) { core::install_effect_port(this); }
    ~effect_recorder() override { core::install_effect_port(nullptr); }
    void draw_effect_layer(int group, int filter) override
    {
        log += "E" + std::to_string(group) + " ";
        EXPECT_EQ(filter, -1);
    }
    std::string& log;
};

class render_pass_3d : public d3d_app_test {
protected:
    void SetUp() override
    {
        d3d_app_test::SetUp();
        core::install_d3d_layer3d_port();
        part.implement->renders.add(node);
    }
    void TearDown() override
    {
        core::install_layer3d_device_port(nullptr);
        d3d_app_test::TearDown();
    }

    void draw_frame()
    {
        core::render_3d_pass(
            layer, [this] { log += "P "; },
            [this](has_3d_t::LAYER which) { log += which == has_3d_t::back ? "L0 " : "L1 "; });
    }

    std::string log;
    effect_recorder effects{log};
    has_3d_t part;
    has_3d_t::implement_t& layer = *part.implement;
    std::shared_ptr<pass_recorder> node = std::make_shared<pass_recorder>(log);
};

TEST_F(render_pass_3d, own_sequence_without_a_field_map)
{
    const D3DRENDERSTATETYPE watched[] = {D3DRS_ALPHABLENDENABLE, D3DRS_ZENABLE, D3DRS_ZWRITEENABLE, D3DRS_SRCBLEND,
                                          D3DRS_DESTBLEND, D3DRS_BLENDOP, D3DRS_LIGHTING, D3DRS_FOGENABLE,
                                          D3DRS_ALPHATESTENABLE, D3DRS_CULLMODE};
    std::vector<DWORD> before;
    for (D3DRENDERSTATETYPE state : watched)
        before.push_back(render_state(state));

    draw_frame();
    EXPECT_EQ(log, "prepare P p0 p1 E0 L0 p2 p3 E6 p4 E2 p5 E5 p6 p7 L1 E8 ");
    EXPECT_EQ(node->prepared_with, &core::camera_info());
    EXPECT_EQ(node->blending[0], 1u);
    EXPECT_EQ(node->depth_writes[0], 0u);
    EXPECT_EQ(node->blending[1], 0u); // the opaque pass draws without blending
    EXPECT_EQ(node->blending[2], 1u);
    EXPECT_FALSE(core::in_3d_pass());

    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(render_state(watched[i]), before[i]) << "state " << watched[i];

    draw_frame();
    EXPECT_EQ(layer.render_frame, 2u);
    EXPECT_EQ(node->frames.back(), 2u);
}

TEST_F(render_pass_3d, field_stages_interleave_nodes_effects_and_layers)
{
    part.load_field(nullptr);
    draw_frame();
    // An empty field: no pass 0 of the layer's own, the stages in the field renderer's order.
    EXPECT_EQ(log, "prepare P p1 E0 L0 p2 p3 E6 p4 E2 p5 E5 p6 p7 L1 E8 ");
}

TEST_F(render_pass_3d, reflection_passes_of_the_field_leave_the_layer_out)
{
    struct reflecting_scene : core::scene_port_t {
        reflecting_scene() { core::install_scene_port(this); }
        ~reflecting_scene() override { core::install_scene_port(nullptr); }
        void draw_field_map(core::field_map_t& map, const core::SFieldSetting& live, const RECT& screen) override
        {
            for (int stage : core::field_scene_stages)
                hook_(stage, 0x20, &map, hook_user_);
            core::scene_port_t::draw_field_map(map, live, screen);
        }
    } scene;
    part.load_field(nullptr);
    draw_frame();
    EXPECT_EQ(log, "prepare P p1 E0 L0 p2 p3 E6 p4 E2 p5 E5 p6 p7 L1 E8 ");
}

TEST_F(render_pass_3d, blob_shadows_draw_once_per_frame_darkening_without_depth_writes)
{
    part.load_field(nullptr);
    auto shadow = std::make_shared<core::ROUND_SHADOW::shadow_t>(nullptr);
    const core::ROUND_SHADOW::vertex_t quad[4] = {{-1, 0, -1, 0x80FFFFFF, 0, 0}, {1, 0, -1, 0x80FFFFFF, 1, 0},
                                                   {-1, 0, 1, 0x80FFFFFF, 0, 1}, {1, 0, 1, 0x80FFFFFF, 1, 1}};
    ASSERT_TRUE(shadow->add_quad(quad));
    auto gone = std::make_shared<core::ROUND_SHADOW::shadow_t>(nullptr);
    layer.shadows = {shadow, gone};
    gone.reset();

    auto* recorder = platform::d3d9::null_renderer_of(device);
    recorder->draws.clear();
    draw_frame();
    ASSERT_EQ(recorder->draws.size(), 1u);
    const auto& draw = recorder->draws[0];
    EXPECT_EQ(draw.type, D3DPT_TRIANGLELIST);
    EXPECT_EQ(draw.primitive_count, 2u);
    EXPECT_EQ(draw.stride, 24u);
    EXPECT_EQ(draw.state.fvf, 322u);
    EXPECT_EQ(draw.state.render[D3DRS_BLENDOP], DWORD(D3DBLENDOP_REVSUBTRACT));
    EXPECT_EQ(draw.state.render[D3DRS_ZWRITEENABLE], 0u);
    EXPECT_EQ(draw.state.render[D3DRS_ALPHABLENDENABLE], 1u);
    EXPECT_EQ(draw.state.sampler[0][D3DSAMP_MIPFILTER], DWORD(D3DTEXF_NONE));
    EXPECT_TRUE(shadow->indices.empty());
    EXPECT_EQ(layer.shadows.size(), 1u); // the expired batch left the list
    EXPECT_EQ(shadow->last_frame, std::int64_t(layer.render_frame));

    // Refilled within the same frame number, nothing more is drawn.
    ASSERT_TRUE(shadow->add_quad(quad));
    render::params_t same_frame{&core::camera_info(), 0, layer.render_frame, false, false};
    shadow->draw(same_frame);
    EXPECT_EQ(recorder->draws.size(), 1u);
    EXPECT_EQ(shadow->draw_count, 1); // -1 before the first drawing
    EXPECT_EQ(shadow->indices.size(), 6u);
}

TEST_F(render_pass_3d, the_device_is_left_with_the_field_camera)
{
    part.load_field([](core::field_work_t& work) {
        work.setting.camera = graphic::raw_camera_t{{1, 2, 3, 0, 0, 50}};
        work.setting.camera_offset = {0, 1, 0};
        work.setting.perspective = graphic::_FLDPERS{{0.5f, 2.0f, 1.0f, 500.0f}};
        return true;
    });
    draw_frame();
    const D3DApp& app = *D3D_GetApp();
    EXPECT_EQ(app.eye, (D3DXVECTOR3{1, 2, -47}));
    EXPECT_EQ(app.look_at, (D3DXVECTOR3{1, 3, 3}));
    EXPECT_FLOAT_EQ(app.fov, 0.5f);
    EXPECT_FLOAT_EQ(app.far_z, 500.0f);
    EXPECT_EQ(app.viewport.Width, 640u);
    EXPECT_EQ(app.viewport.Height, 480u);
    const render::camera_info_t& camera = core::camera_info();
    EXPECT_EQ(camera.eye, app.eye);
    EXPECT_NEAR(camera.distance, std::sqrt(50.0f * 50.0f + 1.0f), 1e-4f);
    EXPECT_NEAR(camera.forward.z, 50.0f / camera.distance, 1e-5f);
    EXPECT_NEAR(camera.right.x, 1.0f, 1e-5f);
}

TEST_F(d3d_app_test, field_lights_and_fog)
{
    core::SFieldSetting setting;
    device->SetRenderState(D3DRS_LIGHTING, TRUE);
    device->LightEnable(0, TRUE);
    ApplyFieldLights(setting); // no light enabled: lighting off and nothing else
    EXPECT_EQ(render_state(D3DRS_LIGHTING), 0u);
    BOOL enabled = FALSE;
    device->GetLightEnable(0, &enabled);
    EXPECT_TRUE(enabled);

    setting.light_enabled[0] = 1;
    setting.brightness = 2.0f;
    ApplyFieldLights(setting);
    EXPECT_EQ(render_state(D3DRS_LIGHTING), 1u);
    D3DLIGHT9 light{};
    device->GetLight(0, &light);
    EXPECT_FLOAT_EQ(light.Diffuse.r, 1.4f);
    device->GetLightEnable(1, &enabled);
    EXPECT_FALSE(enabled);

    setting.fog = 1;
    setting.fog_start = 10;
    setting.fog_end = 100;
    setting.fog_follow_distance = 120; // the camera stands 40 nearer: start clamps at 0
    setting.camera[graphic::raw_camera_t::distance] = 80;
    core::apply_field_ambient_and_fog(setting);
    EXPECT_EQ(render_state(D3DRS_FOGENABLE), 1u);
    EXPECT_EQ(render_state(D3DRS_FOGVERTEXMODE), DWORD(D3DFOG_LINEAR));
    EXPECT_EQ(render_state(D3DRS_RANGEFOGENABLE), 1u);
    EXPECT_EQ(std::bit_cast<float>(render_state(D3DRS_FOGSTART)), 0.0f);
    EXPECT_EQ(std::bit_cast<float>(render_state(D3DRS_FOGEND)), 60.0f);
}

} // namespace
} // namespace orvane::test
