#include "core/core.h"
#include "core/display_aspect.h"
#include "core/graphic_context.h"
#include "core/has_3d.h"
#include "fake_ports.h"
#include "foundation/log/log.h"
#include "foundation/runtime/random.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace orvane;
using core::has_3d_t;
using graphic::_FLDPERS;
using graphic::raw_camera_t;

namespace {

struct fake_model : core::field_model_t {
    void clear_draw_hook() override
    {
        ++hook_clears;
        hooked_to = nullptr;
    }
    void hook_to_layer(core::has_3d_implement_t& layer) override { hooked_to = &layer; }
    bool has_animation() const override { return animated; }
    HRESULT set_animation(int set, double blend) override
    {
        started.push_back({set, blend});
        return result;
    }
    const char* object_name() const override { return name; }

    bool animated = true;
    HRESULT result = S_OK;
    const char* name = nullptr;
    int hook_clears = 0;
    core::has_3d_implement_t* hooked_to = nullptr;
    std::vector<std::pair<int, double>> started;
};

struct fake_scene : core::scene_port_t {
    fake_scene() { core::install_scene_port(this); }
    ~fake_scene() override { core::install_scene_port(nullptr); }
    core::field_map_ptr make_field_map() override
    {
        ++maps_made;
        live_at_making.push_back(live_maps);
        ++live_maps;
        const core::field_map_ptr made = core::scene_port_t::make_field_map();
        // Shares the map's life; counts it down as the last holder lets go.
        return core::field_map_ptr(made.get(), [this, made](core::field_map_t*) { --live_maps; });
    }
    void update_models(double dt) override { model_updates.push_back(dt); }
    bool hooked() const { return hook_ != nullptr; }

    int maps_made = 0;
    int live_maps = 0;
    std::vector<int> live_at_making; // maps alive as each map was made
    std::vector<double> model_updates;
};

struct effect_update {
    double dt;
    std::uint32_t mask;
    bool in_3d_pass;
    bool overlay;
};

struct fake_effects : core::effect_port_t {
    fake_effects() { core::install_effect_port(this); }
    ~fake_effects() override { core::install_effect_port(nullptr); }
    void update_effects(double dt) override { updates.push_back({dt, mask, core::in_3d_pass(), overlay}); }
    std::uint32_t exchange_update_mask(std::uint32_t next) override { return std::exchange(mask, next); }
    bool exchange_effect_overlay(bool on) override { return std::exchange(overlay, on); }
    void refresh_effect_view() override { calls += "r"; }
    void apply_effect_lights() override { calls += "l"; }
    void mark_effect_view_stale() override { calls += "s"; }

    std::uint32_t mask = 0xFFFFFFFF;
    bool overlay = false;
    std::vector<effect_update> updates;
    std::string calls;
};

struct fake_device : core::layer3d_device_port_t {
    fake_device() { core::install_layer3d_device_port(this); }
    ~fake_device() override { core::install_layer3d_device_port(nullptr); }
    void build_view(const core::SFieldSetting& live) override
    {
        // A shaking view draws its offsets from the program's generator.
        if (live.shake_amplitude != 0)
            shake_draws.push_back(program_random().next());
        views.push_back(live.camera);
    }
    void set_projection(const core::SFieldSetting& live) override { projections.push_back(live.perspective); }
    void field_stage(core::has_3d_implement_t&, int stage) override { stages.push_back(stage); }

    std::vector<raw_camera_t> views;
    std::vector<_FLDPERS> projections;
    std::vector<std::uint32_t> shake_draws;
    std::vector<int> stages;
};

struct fake_minimap : core::minimap_t {
    void begin_drawing() override { calls += "b"; }
    void end_drawing() override { calls += "e"; }
    std::string calls;
};

advancer::state_t step_state(double dt, bool held)
{
    advancer::state_t state;
    state.dt = dt;
    state.held = held;
    state.advance_dt = held ? 0.0 : dt;
    return state;
}

class Layer3d : public testing::Test {
protected:
    void TearDown() override { core::display_aspect() = 16.0 / 9.0; }

    fake_scene scene;
    fake_effects effects;
    fake_device device;
    has_3d_t part;
    has_3d_t::implement_t& layer = *part.implement;
};

} // namespace

TEST_F(Layer3d, LoadFieldSetsUpTheLayerForTheNewField)
{
    core::display_aspect() = 4.0 / 3.0;
    auto animated = std::make_shared<fake_model>();
    auto still = std::make_shared<fake_model>();
    still->animated = false;
    const bool answer = part.load_field([&](core::field_work_t& work) {
        work.setting.perspective[_FLDPERS::fov] = 0.6f;
        work.setting.camera = raw_camera_t{{1, 2, 3, 0.5f, 0.25f, 50}};
        work.models = {animated, nullptr, still};
        return true;
    });
    EXPECT_TRUE(answer);
    EXPECT_EQ(scene.maps_made, 1);
    ASSERT_TRUE(layer.field_map);
    // A 4:3 screen widens the loaded field of view before the live copy is taken.
    EXPECT_NEAR(layer.field.definition.perspective[_FLDPERS::fov], 0.8f, 1e-6f);
    EXPECT_NEAR(layer.field.live.perspective[_FLDPERS::fov], 0.8f, 1e-6f);
    EXPECT_NEAR((*layer.field.perspective)[_FLDPERS::fov], 0.8f, 1e-6f);
    EXPECT_NE(layer.field.target_camera, graphic::default_camera());
    EXPECT_EQ(layer.field.target_camera->values, layer.field.live.camera.values);
    ASSERT_EQ(layer.models.size(), 2u); // the empty entry is dropped
    ASSERT_EQ(animated->started.size(), 1u);
    EXPECT_EQ(animated->started[0], (std::pair<int, double>{0, 0.0}));
    EXPECT_TRUE(still->started.empty());

    // The field renderer reaches the layer at each stage of its scene pass.
    scene.draw_field_map(*layer.field_map, layer.field.live, RECT{0, 0, 1280, 720});
    EXPECT_EQ(device.stages, (std::vector<int>{1, 5, 6, 14, 9, 13, 15}));

    // The next field lets go of the models' hooks, and of the old map before it makes its own.
    EXPECT_FALSE(part.load_field(nullptr));
    EXPECT_EQ(animated->hook_clears, 1);
    EXPECT_EQ(still->hook_clears, 1);
    EXPECT_TRUE(layer.models.empty());
    EXPECT_EQ(scene.live_at_making, (std::vector<int>{0, 0}));
    EXPECT_EQ(scene.live_maps, 1);
}

// The mini-map hooks the models of the field it finds, and the layer hooks those of every field
// loaded while the mini-map lives; a field loaded after it has gone keeps its models unhooked.
TEST_F(Layer3d, FieldsLoadedWhileTheMiniMapLivesHookTheirModels)
{
    auto first = std::make_shared<fake_model>();
    part.load_field([&](core::field_work_t& work) {
        work.models = {first};
        return true;
    });
    EXPECT_EQ(first->hooked_to, nullptr) << "no mini-map yet";
    auto map = std::make_shared<fake_minimap>();
    layer.minimap = map;
    layer.hook_models();
    EXPECT_EQ(first->hooked_to, &layer);

    auto second = std::make_shared<fake_model>();
    part.load_field([&](core::field_work_t& work) {
        work.models = {nullptr, second};
        return true;
    });
    EXPECT_EQ(first->hooked_to, nullptr) << "the old field's models are let go";
    EXPECT_EQ(second->hooked_to, &layer);

    map.reset();
    auto third = std::make_shared<fake_model>();
    part.load_field([&](core::field_work_t& work) {
        work.models = {third};
        return true;
    });
    EXPECT_EQ(third->hooked_to, nullptr);
}

TEST_F(Layer3d, FieldThatFailsStillLeavesALayerReadyToDraw)
{
    const bool answer = part.load_field([](core::field_work_t& work) {
        work.setting.ambient = 0xFF102030;
        return false;
    });
    EXPECT_FALSE(answer);
    EXPECT_TRUE(layer.field_map);
    EXPECT_EQ(layer.field.live.ambient, 0xFF102030u);
    EXPECT_TRUE(scene.hooked());
}

TEST_F(Layer3d, FailedAnimationStartIsLoggedAndIgnored)
{
    log_start();
    auto model = std::make_shared<fake_model>();
    model->result = E_FAIL;
    EXPECT_TRUE(part.load_field([&](core::field_work_t& work) {
        work.models.push_back(model);
        return true;
    }));
    EXPECT_EQ(layer.models.size(), 1u);
    std::ifstream in(log_file_path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("D3DObject::SetAnimation: "), std::string::npos) << text.str();
    EXPECT_NE(text.str().find(" \"(no name):(NULL)\""), std::string::npos) << text.str();
}

TEST_F(Layer3d, HeldModeMovesTheCameraButNotModelsOrEffects)
{
    part.load_field(nullptr);
    layer.set_look_at(6, 0, 0, 2.0f);
    layer.advance(step_state(1.0 / 60, true));
    EXPECT_FLOAT_EQ(layer.field.live.camera[raw_camera_t::x], 2.0f);
    ASSERT_EQ(scene.model_updates.size(), 1u);
    EXPECT_EQ(scene.model_updates[0], 0.0);
    ASSERT_EQ(effects.updates.size(), 1u);
    EXPECT_EQ(effects.updates[0].dt, 0.0);
    EXPECT_EQ(effects.updates[0].mask, 0xFFFFFFFFu); // plain update: no mask installed
    EXPECT_FALSE(effects.updates[0].in_3d_pass);
    EXPECT_FALSE(effects.updates[0].overlay);
    EXPECT_EQ(effects.calls, "rls");
    ASSERT_EQ(device.views.size(), 1u);
    EXPECT_FLOAT_EQ(device.views[0][raw_camera_t::x], 2.0f);
    EXPECT_EQ(device.projections.size(), 1u);

    layer.advance(step_state(1.0 / 60, false));
    EXPECT_EQ(scene.model_updates.back(), 1.0 / 60);
    EXPECT_EQ(effects.updates.back().dt, 1.0 / 60);
}

TEST_F(Layer3d, FrozenEffectsUpdateMaskedInsideThe3dPass)
{
    auto freeze = std::make_shared<int>(1);
    layer.effect_freeze = freeze;
    part.load_field(nullptr);
    layer.advance(step_state(0.5, false));
    ASSERT_EQ(effects.updates.size(), 1u);
    EXPECT_EQ(effects.updates[0].mask, 2u);
    EXPECT_TRUE(effects.updates[0].in_3d_pass);
    EXPECT_TRUE(effects.updates[0].overlay);
    EXPECT_EQ(effects.mask, 0xFFFFFFFFu); // the mask, the overlay and the flag are put back
    EXPECT_FALSE(effects.overlay);
    EXPECT_FALSE(core::in_3d_pass());
    EXPECT_TRUE(scene.model_updates.empty()); // models stand still while effects are frozen
}

TEST_F(Layer3d, PerspectiveFollowsItsTargetBySmoothing)
{
    part.load_field([](core::field_work_t& work) {
        work.setting.perspective_smoothing = {9, 1, 1, 1};
        return true;
    });
    const float start = layer.field.live.perspective[_FLDPERS::fov];
    graphic::detach_fldpers(layer.field.perspective)[_FLDPERS::fov] = start + 1.0f;
    layer.advance(step_state(1.0 / 60, false));
    EXPECT_NEAR(layer.field.live.perspective[_FLDPERS::fov], start + 0.1f, 1e-5f);
}

TEST_F(Layer3d, ShakingCameraLeavesTheGameRandomSequenceAlone)
{
    part.load_field(nullptr);
    Xorshift::xorshift128_t& game = program_random();
    const Xorshift::xorshift128_t saved = game;
    layer.field.shakes.push_back({0.2f, 0.2f, 0.0, 0.5});
    layer.advance(step_state(0.25, false));
    EXPECT_NEAR(layer.field.live.shake_amplitude, 0.1f, 1e-6f);
    ASSERT_EQ(device.shake_draws.size(), 1u);
    EXPECT_EQ(game.x, saved.x);
    EXPECT_EQ(game.w, saved.w);
    layer.advance(step_state(0.25, false));
    EXPECT_EQ(layer.field.live.shake_amplitude, 0.0f);
    EXPECT_EQ(device.shake_draws.size(), 1u); // the shake is over
}

TEST_F(Layer3d, LightSlotsDebugLinesAndMinimapHook)
{
    D3DLIGHT9 light{};
    light.Type = D3DLIGHT_POINT;
    EXPECT_FALSE(layer.set_light(8, light));
    EXPECT_TRUE(layer.set_light(0, light));
    EXPECT_EQ(layer.field.live.lights[0].Type, D3DLIGHT_POINT);
    EXPECT_EQ(layer.find_free_light(), 0); // setting a light does not take its slot
    layer.field.live.light_enabled.fill(1);
    EXPECT_EQ(layer.find_free_light(), -1);

    layer.field.live.camera = raw_camera_t{{1, 2, 3, 0, 0, 10}};
    EXPECT_STREQ(layer.line(0), "At(1,2,3)  Axis:0 Angle:0 Dis:10  Orth(1,2,-7)");
    EXPECT_EQ(std::string(layer.line(1)).rfind("Fov:", 0), 0u);
    EXPECT_EQ(layer.line(2), nullptr);

    layer.model_hook(true, 1); // no mini-map: nothing happens
    auto map = std::make_shared<fake_minimap>();
    layer.minimap = map;
    layer.model_hook(true, 1);
    layer.model_hook(true, 9);
    layer.model_hook(true, 4);
    layer.model_hook(false, 2);
    EXPECT_EQ(map->calls, "bebe");
    EXPECT_FALSE(map->drawing);
}

namespace {

// A mode with a 3D part, as the dungeon is made.
struct field_core : core::core_t, has_3d_t {
    explicit field_core(std::weak_ptr<core::core_t> self) : core::core_t(std::move(self), this, nullptr)
    {
        on_activate();
    }
};

} // namespace

TEST(Layer3dInCore, AdvancesWithItsCoreAndGivesUpTheRenderHookWhenGone)
{
    fake_scene scene;
    fake_effects effects;
    fake_device device;
    test::fake_input_port input;
    test::fake_shell_port shell;
    auto mode = pre_shared::make_pre_shared<field_core>();
    auto token = std::make_shared<int>(1);
    mode->life_tokens.tokens.push_back(token);
    EXPECT_EQ(mode->implement->core, mode.get());
    mode->load_field(nullptr);
    mode->advance_frame(nullptr, false, 0.0);
    EXPECT_EQ(device.views.size(), 1u);

    // The overlay's text layer shows the camera and perspective lines.
    graphic::context_t context;
    mode->debug_overlay->text->draw(context);
    const auto& lines = mode->debug_overlay->text->lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(std::string(lines[0]).rfind("At(", 0), 0u);
    EXPECT_EQ(std::string(lines[1]).rfind("Fov:", 0), 0u);

    // Under a scenario scene on top, the mode's effects still update in full.
    alignas(8) static char body_storage[8];
    auto* body = reinterpret_cast<CProcess*>(body_storage);
    shell.on_top = false;
    shell.top_name = "Script";
    mode->advance_frame(body, false, 0.1);
    ASSERT_FALSE(effects.updates.empty());
    EXPECT_EQ(effects.updates.back().mask, 0x7FFFFFFFu);
    EXPECT_TRUE(effects.updates.back().in_3d_pass);
    EXPECT_TRUE(effects.updates.back().overlay);
    EXPECT_FALSE(effects.overlay);

    EXPECT_TRUE(scene.hooked());
    mode.reset();
    EXPECT_FALSE(scene.hooked());
}
