// The ambient scene manager on the null device: spawn counts over interval boundaries and in the
// prewarm, the reuse of dead particles, the scene camera's jumps and turns and its projection,
// updates that change nothing, the kinds and rates that spawn nothing, the manager's lifetime,
// its batched draws, and the particles each kind makes from the effects' generator.
#include "effect/scene/scene_mgr.h"
#include "effect/scene/scene_settings.h"
#include "foundation/runtime/random.h"
#include "probe_particle.h"

#include <cmath>
#include <numbers>

namespace orvane::test {
namespace {

using platform::d3d9::draw_kind_t;

constexpr std::int32_t scenario_mask = std::int32_t(0x80000000u);

// The camera the device had, as the scene camera last set it.
struct seen_camera_t {
    D3DXVECTOR3 eye, look_at, up;
    float fov, aspect, near_z, far_z;
};

class SceneMgrTest : public ParticleTest {
protected:
    void SetUp() override
    {
        ParticleTest::SetUp();
        look({0, 5, -20}, {0, 0, 0});
        reset_scene();
        effect::install_effect_view();
        seed_effect_random();
    }
    void TearDown() override
    {
        reset_scene();
        ParticleTest::TearDown();
    }
    static void reset_scene()
    {
        SceneRelease();
        GetSceneInfo() = {};
        GetSceneCamera() = {};
    }

    // A manager with the settings, not prewarmed.
    static CSceneMgr& started(std::int32_t kind, double rate, float speed = 0.1f)
    {
        SceneSetInfo(kind, "", speed, 1, rate);
        SceneExec(false);
        return *SceneMgr;
    }
    // An update as the loop runs it: the manager's time first, then its Update.
    static void step(CSceneMgr& manager, double dt)
    {
        manager.time += dt;
        manager.Update(dt);
    }
    static std::size_t alive(const CSceneMgr& manager)
    {
        std::size_t count = 0;
        for (const auto& particle : manager.particles)
            count += particle && (particle->flags & scene_particle_alive) ? 1 : 0;
        return count;
    }
    // The kind's interval boundaries a step crosses, by the rule written out here.
    static double crossed(std::int32_t kind, double rate, double time, double dt)
    {
        const double base = kind == 1 ? 0.1 : kind >= 3 ? 0.005 : 0.05;
        const double e = base / rate;
        return std::trunc(time / e) - std::trunc((time - dt) / e);
    }
    // Notes the device's camera whenever the effect view is refreshed: the scene camera while
    // the manager holds it, the one it found after.
    void watch_cameras()
    {
        effect_hooks().refresh_view = [this] {
            RefreshEffectView();
            const D3DApp& app = *D3D_GetApp();
            seen.push_back({app.eye, app.look_at, app.up, app.fov, app.aspect, app.near_z, app.far_z});
        };
    }

    std::vector<seen_camera_t> seen;
};

TEST_F(SceneMgrTest, a_step_spawns_one_particle_for_each_interval_boundary_it_crosses)
{
    struct case_t {
        std::int32_t kind;
        double rate, time_before, dt;
    };
    const case_t cases[] = {
        {0, 1, 0.02, 0.125},  {1, 1, 0.05, 0.1},   {2, 0.5, 0.09, 0.02}, {3, 1, 0, 0.0125},
        {4, 2, 0.001, 0.01},  {0, 1, 0.01, 0.02},  {1, 0.5, 0.1, 0.25},  {3, 3, 0.5, 1.0 / 60},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " rate " << c.rate << " from " << c.time_before
                                        << " by " << c.dt);
        reset_scene();
        CSceneMgr& manager = started(c.kind, c.rate);
        manager.time = c.time_before;
        step(manager, c.dt);
        const double expected = crossed(c.kind, c.rate, c.time_before + c.dt, c.dt);
        EXPECT_EQ(double(manager.particles.size()), expected);
        EXPECT_EQ(double(alive(manager)), expected);
    }
    reset_scene();
    CSceneMgr& manager = started(0, 1);
    manager.time = 0.02;
    step(manager, 0.125);
    EXPECT_EQ(alive(manager), 2u) << "the boundaries at 0.05 and 0.1";
}

TEST_F(SceneMgrTest, the_prewarm_runs_the_kinds_steps_each_spawning_a_tenth_of_a_second)
{
    struct case_t {
        std::int32_t kind;
        int steps;
    };
    for (const case_t c : {case_t{0, 150}, case_t{1, 50}, case_t{2, 150}, case_t{3, 10}, case_t{4, 10}}) {
        SCOPED_TRACE(c.kind);
        reset_scene();
        SceneSetCamera(0, 0, 0, 1000);
        SceneSetInfo(c.kind, "", 0.1f, 1, 1);
        SceneExec(true);
        ASSERT_NE(SceneMgr, nullptr);
        const double each = crossed(c.kind, 1, 0, 0.1);
        EXPECT_EQ(alive(*SceneMgr), std::size_t(c.steps * each)) << "slow particles all live through it";
        EXPECT_EQ(SceneMgr->time, 0.0);
        EXPECT_NEAR(GetSceneCamera().time, c.steps * 0.1, 1e-9);
        if (c.kind == 3) {
            EXPECT_EQ(alive(*SceneMgr), 200u) << "ten steps of twenty";
        }
    }
}

TEST_F(SceneMgrTest, other_kinds_and_rate_zero_spawn_nothing_and_other_kinds_skip_the_prewarm)
{
    struct case_t {
        std::int32_t kind;
        double rate;
        double camera_time;
    };
    for (const case_t c : {case_t{7, 1, 0}, case_t{-1, 1, 0}, case_t{5, 0, 0}, case_t{0, 0, 15}, case_t{3, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.rate);
        reset_scene();
        SceneSetCamera(0, 0, 0, 1000);
        SceneSetInfo(c.kind, "", 1, 1, c.rate);
        SceneExec(true);
        EXPECT_NEAR(GetSceneCamera().time, c.camera_time, 1e-9);
        step(*SceneMgr, 0.5);
        EXPECT_TRUE(SceneMgr->particles.empty());
    }
}

TEST_F(SceneMgrTest, dead_particles_are_taken_again_by_the_next_spawns)
{
    CSceneMgr& manager = started(3, 1, 1);
    step(manager, 0.0125);
    ASSERT_EQ(alive(manager), 2u);
    const CBillboard* first = &*manager.particles[0];
    GetSceneInfo().rate = 0;
    step(manager, 2.0);
    EXPECT_EQ(alive(manager), 0u) << "a fast streak lives little more than a second";
    GetSceneInfo().rate = 1;
    manager.time = 0;
    step(manager, 0.0125);
    EXPECT_EQ(manager.particles.size(), 2u);
    EXPECT_EQ(alive(manager), 2u);
    EXPECT_EQ(&*manager.particles[0], first);
    EXPECT_DOUBLE_EQ(manager.particles[0]->age, 0.0125) << "made afresh";
}

TEST_F(SceneMgrTest, an_update_of_no_time_or_while_disabled_changes_nothing)
{
    SceneSetCamera(0, 0, 0, 0);
    SceneSetCamera(90, 0, 0, 2);
    CSceneMgr& manager = started(0, 1);
    step(manager, 0.125);
    ASSERT_EQ(alive(manager), 2u);
    const double camera_time = GetSceneCamera().time;
    const D3DXVECTOR3 position = manager.particles[0]->current.position;
    const double age = manager.particles[0]->age;
    watch_cameras();

    manager.Update(0);
    manager.updateEnabled = false;
    step(manager, 0.1);
    EXPECT_EQ(GetSceneCamera().time, camera_time);
    EXPECT_EQ(alive(manager), 2u);
    EXPECT_EQ(manager.particles[0]->age, age);
    EXPECT_EQ(manager.particles[0]->current.position, position);
    EXPECT_TRUE(seen.empty()) << "the scene camera is not even applied";
}

TEST_F(SceneMgrTest, the_scene_camera_jumps_or_turns_over_the_managers_updates_and_is_put_back)
{
    struct turn_t {
        SSceneAngles from, to; // degrees
        double duration, dt;
    };
    const turn_t turns[] = {
        {{0, 0, 0}, {45, 0, 0}, 0, 0.1},
        {{0, 0, 0}, {90, 0, 0}, 2, 0.5},
        {{0, 30, 0}, {0, -30, 0}, 1, 0.25},
        {{0, 0, 0}, {0, 0, 60}, 0.5, 0.2},
    };
    watch_cameras();
    const D3DApp& app = *D3D_GetApp();
    const D3DXMATRIX view_before = app.view;
    for (const turn_t& t : turns) {
        SCOPED_TRACE(testing::Message() << t.to.yaw << " " << t.to.pitch << " " << t.to.roll << " over " << t.duration);
        reset_scene();
        SceneSetCamera(t.from.yaw, t.from.pitch, t.from.roll, 0);
        SceneSetCamera(t.to.yaw, t.to.pitch, t.to.roll, t.duration);
        CSceneMgr& manager = started(7, 1);
        for (int update = 1; update <= 6; ++update) {
            seen.clear();
            step(manager, t.dt);
            ASSERT_EQ(seen.size(), 2u) << "once under the scene camera, once after";
            // A turn about one axis: its slerp is the angle moved evenly.
            const double s = t.duration == 0 ? 1.0 : std::min(update * t.dt, t.duration) / t.duration;
            const auto along = [s](float from, float to) { return (from + float(s) * (to - from)) * 0.017453292f; };
            D3DXMATRIX m;
            D3DXMatrixRotationYawPitchRoll(&m, along(t.from.yaw, t.to.yaw), along(t.from.pitch, t.to.pitch),
                                           along(t.from.roll, t.to.roll));
            const seen_camera_t& scene = seen[0];
            EXPECT_EQ(scene.eye, D3DXVECTOR3(0, 0, 0));
            EXPECT_NEAR(scene.look_at.x, m._13, 1e-5f) << update;
            EXPECT_NEAR(scene.look_at.y, m._23, 1e-5f) << update;
            EXPECT_NEAR(scene.look_at.z, m._33, 1e-5f) << update;
            EXPECT_NEAR(scene.up.x, m._12, 1e-5f) << update;
            EXPECT_NEAR(scene.up.y, m._22, 1e-5f) << update;
            EXPECT_NEAR(scene.up.z, m._32, 1e-5f) << update;
            const seen_camera_t& after = seen[1];
            EXPECT_EQ(after.eye, D3DXVECTOR3(0, 5, -20));
            EXPECT_EQ(after.look_at, D3DXVECTOR3(0, 0, 0));
            EXPECT_EQ(after.fov, std::numbers::pi_v<float> / 3);
            EXPECT_EQ(after.far_z, 100.0f);
            EXPECT_EQ(std::memcmp(&app.view, &view_before, sizeof view_before), 0);
        }
        EXPECT_EQ(GetSceneCamera().time, t.duration) << "the camera time stops at the duration";
    }
}

TEST_F(SceneMgrTest, the_scene_projects_with_its_field_of_view_over_the_layouts_aspect)
{
    watch_cameras();
    CSceneMgr& manager = started(7, 1);
    for (const auto& [degrees, fov] : {std::pair{0.0f, std::numbers::pi_v<float> / 3},
                                       std::pair{90.0f, 90 * 0.017453292f}}) {
        SceneSetFov(degrees);
        seen.clear();
        step(manager, 0.1);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen[0].fov, fov) << degrees;
        EXPECT_EQ(seen[0].aspect, 1280.0f / 720.0f);
        EXPECT_EQ(seen[0].near_z, 1.0f);
        EXPECT_EQ(seen[0].far_z, 2000.0f);
    }
}

TEST_F(SceneMgrTest, a_second_exec_keeps_the_manager_and_its_particles)
{
    SceneSetInfo(3, "", 0.1f, 1, 1);
    SceneExec(true);
    CSceneMgr* manager = SceneMgr;
    const double age = manager->particles[0]->age;
    manager->updateEnabled = false;
    manager->drawEnabled = false;
    SceneSetInfo(0, "", 0.1f, 1, 1);
    SceneExec(false);
    EXPECT_EQ(SceneMgr, manager);
    EXPECT_EQ(alive(*manager), 200u);
    EXPECT_EQ(manager->particles[0]->age, age);
    EXPECT_TRUE(manager->updateEnabled);
    EXPECT_TRUE(manager->drawEnabled);
}

TEST_F(SceneMgrTest, clearing_the_effects_or_releasing_the_scene_deletes_the_manager)
{
    SceneExec(false);
    ASSERT_NE(SceneMgr, nullptr);
    EXPECT_EQ(SceneMgr->group, 5);
    EXPECT_EQ(SceneMgr->updateMask, scenario_mask);
    EXPECT_EQ(SceneMgr->drawMask, scenario_mask);
    EXPECT_EQ(effect_group_live(5), 1);
    ClearEffects();
    EXPECT_EQ(SceneMgr, nullptr);
    EXPECT_EQ(effect_group_live(5), 0);

    {
        EffectOverlayScope overlay;
        SceneExec(false);
    }
    EXPECT_EQ(SceneMgr->updateMask, 2) << "made under the overlay switch";
    SceneRelease();
    EXPECT_EQ(SceneMgr, nullptr);
    EXPECT_TRUE(EffectSlots.empty() || EffectSlots.size() == EffectFreeSlots.size());
}

TEST_F(SceneMgrTest, the_dungeons_default_scene_replaces_any_running_one)
{
    SceneSetInfo(1, "", 1, 1, 1);
    SceneSetCamera(30, 0, 0, 2);
    SceneExec(true);
    SceneStartDefault();
    ASSERT_NE(SceneMgr, nullptr);
    const SSceneInfo& info = GetSceneInfo();
    EXPECT_EQ(info.kind, 4);
    EXPECT_EQ(info.texture, "ball_02");
    EXPECT_EQ(info.speed, 1.0f);
    EXPECT_EQ(info.rate, 1.0);
    EXPECT_EQ(GetSceneCamera().toAngles.yaw, 0.0f);
    EXPECT_EQ(GetSceneCamera().fromAngles.yaw, 0.0f);
    EXPECT_EQ(EffectSlots.size() - EffectFreeSlots.size(), 1u) << "the old manager is gone";
    EXPECT_EQ(alive(*SceneMgr), 200u);
}

TEST_F(SceneMgrTest, the_alive_particles_draw_in_batches_of_a_full_buffer_under_the_group_pass)
{
    // Two thousand slow streaks, about half of them in front of the scene camera.
    SceneSetInfo(3, "", 0.1f, 1, 10);
    SceneExec(true);
    SceneMgr->particles[1]->flags &= ~scene_particle_alive;
    UpdateEffects(0);
    renderer().draws.clear();
    DrawEffectLayer(5, scenario_mask);
    const auto& draws = renderer().draws;
    ASSERT_GE(draws.size(), 2u);
    UINT quads = 0;
    for (std::size_t k = 0; k < draws.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(draws[k].kind, draw_kind_t::indexed_up);
        EXPECT_EQ(draws[k].type, D3DPT_TRIANGLELIST);
        EXPECT_EQ(draws[k].stride, 32u);
        EXPECT_EQ(draws[k].state.fvf, billboard_fvf);
        EXPECT_EQ(draws[k].state.textures[0], nullptr) << "ball_02 is not there: untextured";
        if (k + 1 < draws.size()) {
            EXPECT_EQ(draws[k].primitive_count, 512u) << "full batches of 256 quads";
        }
        quads += draws[k].primitive_count / 2;
    }
    EXPECT_GT(quads, 256u);
    EXPECT_LT(quads, 1999u);
    EXPECT_EQ(D3D_GetApp()->look_at, D3DXVECTOR3(0, 0, 0)) << "the camera is put back";

    renderer().draws.clear();
    DrawEffectLayer(5, 1);
    EXPECT_TRUE(renderer().draws.empty()) << "only passes with bit 31";
    SceneMgr->drawEnabled = false;
    DrawEffectLayer(5, scenario_mask);
    EXPECT_TRUE(renderer().draws.empty());
}

TEST_F(SceneMgrTest, the_scene_draws_with_its_texture_when_it_loads)
{
    write("glow.png", solid_png(8, 8, 0xFFFFFFFF));
    SceneSetInfo(0, file("glow.png").c_str(), 0.1f, 1, 1);
    SceneExec(true);
    ASSERT_NE(SceneMgr->texture, nullptr);
    UpdateEffects(0);
    renderer().draws.clear();
    DrawEffectLayer(5, scenario_mask);
    ASSERT_FALSE(renderer().draws.empty());
    EXPECT_EQ(renderer().draws[0].state.textures[0], SceneMgr->texture->texture);
}

TEST_F(SceneMgrTest, a_seeded_generator_gives_the_same_particles_in_two_runs)
{
    double spawned = 0;
    const auto run = [this, &spawned] {
        reset_scene();
        seed_effect_random();
        CSceneMgr& manager = started(0, 1, 1);
        spawned = 0;
        for (int update = 0; update < 100; ++update) {
            step(manager, 1.0 / 60);
            spawned += crossed(0, 1, manager.time, 1.0 / 60);
        }
        std::vector<D3DXVECTOR3> positions;
        for (const auto& particle : manager.particles)
            positions.push_back(particle->current.position);
        return positions;
    };
    const std::vector<D3DXVECTOR3> first = run();
    const std::vector<D3DXVECTOR3> second = run();
    ASSERT_EQ(double(first.size()), spawned) << "a boundary every 0.05 s";
    ASSERT_GT(first.size(), 30u);
    EXPECT_EQ(first, second);
    EXPECT_NE(first[0].x, first[1].x) << "spread over the box";
}

// The effects' generator as the spawn draws from it: r single, u double, R a word.
class part_draws_t {
public:
    part_draws_t() : generator_(effect_random()) {}
    float r() { return random_range(generator_, 0.0f, 1.0f); }
    double u() { return canonical_double(generator_); }
    std::uint32_t R() { return generator_.next(); }

private:
    Xorshift::xorshift128_t generator_;
};

TEST_F(SceneMgrTest, particles_of_a_script_asking_speed_zero_have_finite_lives_and_sway)
{
    for (const std::int32_t kind : {0, 1, 2, 3}) {
        SCOPED_TRACE(kind);
        SceneSetInfo(kind, "", 0, 1, 1);
        const std::optional<SSceneParticle> made = MakeSceneParticle(GetSceneInfo(), D3DXVECTOR3(0, 0, 0));
        ASSERT_TRUE(made);
        EXPECT_TRUE(std::isfinite(made->lifetime));
        EXPECT_TRUE(std::isfinite(made->position.b.x) && std::isfinite(made->position.b.y));
    }
}

TEST_F(SceneMgrTest, a_swaying_flake_draws_its_values_in_order)
{
    SSceneInfo info;
    SceneSetInfo(0, "", 2, 3, 1);
    info = GetSceneInfo();
    const D3DXVECTOR3 at(1, 2, 3);
    part_draws_t draw;
    const std::optional<SSceneParticle> made = MakeSceneParticle(info, at);
    ASSERT_TRUE(made);
    const float dx = (2 * draw.r() - 1) * 50, dz = (2 * draw.r() - 1) * 50, k = (0.2f * draw.r() + 0.8f) * 2;
    const float w = (0.1f * draw.r() + 0.1f) * 3;
    const std::uint32_t alpha = 102 + draw.R() % 102;
    const float pi = std::numbers::pi_v<float>;
    const float omega = (draw.r() * pi / 3 + pi / 6) * k / 2, phi = 2 * pi * draw.r();
    EXPECT_EQ(made->desc.position, D3DXVECTOR3(1 + dx, 52, 3 + dz));
    EXPECT_EQ(made->desc.size, D3DXVECTOR2(w, w));
    EXPECT_EQ(made->desc.colour, 0x00FFFFFFu | alpha << 24);
    EXPECT_DOUBLE_EQ(made->lifetime, std::abs(100 / k) * 0.25);
    EXPECT_EQ(made->position.interpolator, &TweenSpiral);
    EXPECT_EQ(made->position.a, D3DXVECTOR3(1 + dx, 2 - 50 - (w + 1), 3 + dz));
    EXPECT_FLOAT_EQ(made->position.b.x, omega);
    EXPECT_FLOAT_EQ(made->position.b.y, 9 / (8 * w));
    EXPECT_FLOAT_EQ(made->position.b.z, phi);
    EXPECT_EQ(made->desc.pivot, D3DXVECTOR2(0, 0));
    EXPECT_EQ(made->desc.uv, D3DXVECTOR4(0, 0, 1, 1));
}

TEST_F(SceneMgrTest, a_drifting_mote_draws_its_values_in_order)
{
    SceneSetInfo(1, "", 2, 3, 1);
    const SSceneInfo info = GetSceneInfo();
    const D3DXVECTOR3 at(1, 2, 3);
    part_draws_t draw;
    const std::optional<SSceneParticle> made = MakeSceneParticle(info, at);
    ASSERT_TRUE(made);
    const float dx = (2 * draw.r() - 1) * 50, dz = (2 * draw.r() - 1) * 50, k = (0.2f * draw.r() + 0.8f) * 2;
    const float y = 2 - 20 + draw.r() * 40;
    const float w = (0.3f * draw.r() + 0.3f) * 3;
    const double lifetime = (2 * draw.u() + 2) / k;
    const std::uint32_t alpha = 160 + draw.R() % 95;
    const auto direction = [&draw] {
        const float a = draw.r() * 6.2831855f, b = draw.r() * 6.2831855f;
        return D3DXVECTOR3(std::cos(a) * std::cos(b), std::sin(b), std::sin(a) * std::cos(b));
    };
    const D3DXVECTOR3 d1 = direction();
    const float f1 = 0.6f * draw.r() + 0.7f;
    const D3DXVECTOR3 d2 = direction();
    const float f2 = 0.6f * draw.r() + 1.0f;
    EXPECT_EQ(made->desc.position, D3DXVECTOR3(1 + dx, y, 3 + dz));
    EXPECT_EQ(made->desc.size, D3DXVECTOR2(w, w));
    EXPECT_EQ(made->desc.colour, 0x00FFFFFFu | alpha << 24);
    EXPECT_DOUBLE_EQ(made->lifetime, lifetime);
    EXPECT_EQ(made->position.interpolator, &TweenBallistic);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ((&made->position.a.x)[i], (&d1.x)[i] * 2 * f1) << i;
        EXPECT_FLOAT_EQ((&made->position.b.x)[i], (&d2.x)[i] * 2 * f2) << i;
    }
    EXPECT_EQ(made->alpha.interpolator, &TweenEnvelope);
    EXPECT_EQ(made->alpha.a, 0.3f);
    EXPECT_EQ(made->alpha.b, 0.7f);
}

TEST_F(SceneMgrTest, the_streaks_draw_their_values_in_order)
{
    struct case_t {
        std::int32_t kind;
        std::uint32_t rgb;
    };
    for (const case_t c : {case_t{2, 0xC86428}, case_t{3, 0x6464C8}, case_t{4, 0x64C832}}) {
        SCOPED_TRACE(c.kind);
        SceneSetInfo(c.kind, "", 2, 3, 1);
        const SSceneInfo info = GetSceneInfo();
        part_draws_t draw;
        const std::optional<SSceneParticle> made = MakeSceneParticle(info, {0, 10, 0});
        ASSERT_TRUE(made);
        const float dx = (2 * draw.r() - 1) * 50, dz = (2 * draw.r() - 1) * 50, k = (0.2f * draw.r() + 0.8f) * 2;
        const bool swaying = c.kind == 2;
        const float w = swaying ? (0.2f * draw.r() + 0.2f) * 3 : (0.025f * draw.r() + 0.025f) * 3;
        const float h = swaying ? (0.4f * draw.r() + 1.3f) * w : (40 * draw.r() + 40) * w;
        const std::uint32_t alpha = swaying ? 128 + draw.R() % 127 : 102 + draw.R() % 102;
        EXPECT_EQ(made->desc.position, D3DXVECTOR3(dx, 60, dz));
        EXPECT_EQ(made->desc.size, D3DXVECTOR2(w, h));
        EXPECT_EQ(made->desc.colour, c.rgb | alpha << 24);
        EXPECT_DOUBLE_EQ(made->lifetime, std::abs(100 / k) * (swaying ? 0.1 : 0.01));
        EXPECT_EQ(made->position.a, D3DXVECTOR3(dx, 10 - 50 - (h + 1), dz));
        EXPECT_EQ(made->position.interpolator, swaying ? &TweenSpiral : &TweenLerp3);
        if (swaying) {
            EXPECT_FLOAT_EQ(made->position.b.y, 9 / (6 * w));
        }
    }
    SceneSetInfo(5, "", 2, 3, 1);
    EXPECT_FALSE(MakeSceneParticle(GetSceneInfo(), {0, 0, 0})) << "no other kind";
}

} // namespace
} // namespace orvane::test
