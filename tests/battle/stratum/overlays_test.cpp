#include "battle/kit/hand_floor.h"
#include "battle/kit/null_device.h"
#include "battle/stratum/floor_holder.h"
#include "battle/stratum/grid_world.h"
#include "battle/stratum/overlay_cache.h"
#include "battle/stratum/overlay_geometry.h"
#include "core/core.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/app/screen_projection.h"
#include "device/d3d/draw/graphic_context.h"
#include "device/d3d/resources/image_cache.h"
#include "foundation/log/log.h"
#include "images/image_source.h"
#include "platform/d3d9/null_renderer.h"
#include "platform/d3dx/d3dx_line.h"
#include "stratum_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

using namespace orvane;
using namespace orvane::stratum;
using namespace orvane::stratum::implement_t;
using ROGUE::Block;
using platform::d3d9::draw_record_t;

namespace {

namespace fs = std::filesystem;

// Room 1 (cells x 1-2, y 1-2) with an exit east, a passage to room 2 (x 6-7).
layout_function_t two_rooms()
{
    return [](ROGUE::CRogueMap& map) {
        test::draw_hand_floor(map, {"#########", "#11+++22#", "#11###22#", "#########"},
                              {{{Block::east, 3, 1}}, {{Block::west, 5, 1}}});
    };
}

// One walkable cell, (3, 3).
layout_function_t single_cell()
{
    return [](ROGUE::CRogueMap& map) {
        test::draw_hand_floor(map, {"#######", "#######", "#######", "###1###", "#######", "#######", "#######"}, {{}});
    };
}

D3DCOLOR alpha_of(D3DCOLOR colour)
{
    return colour >> 24;
}

// Floor overlays drawn through a core on the null device, under a camera above the floor.
class Overlays : public ::testing::Test {
protected:
    void SetUp() override
    {
        log_start();
        ASSERT_TRUE(holder.create(nullptr, core.get(), two_rooms()));
        D3D_SetPerspective(std::numbers::pi_v<float> / 4, 640.0f / 480.0f, 1.0f, 1000.0f);
        look_at({0, 0, 0});
    }
    void TearDown() override { set_grid_size(0, 0); }

    static void look_at(const D3DXVECTOR3& target)
    {
        D3D_SetCamera(target + D3DXVECTOR3(0, 50, -20), target, {0, 1, 0});
    }
    stratum_t& floor() { return *holder.floor(); }
    static platform::d3d9::null_renderer_t& null() { return *platform::d3d9::null_renderer_of(D3D_GetDevice()); }

    // One frame of the core's draw nodes: every prepare, then the draws in order; answers the
    // draw calls made.
    std::vector<draw_record_t> draw_frame()
    {
        null().draws.clear();
        graphic::context_t context = graphic::make_root_context();
        core->draws.for_each([&](draw::node_t& node) { node.prepare(context); });
        core->draws.sort_if_needed();
        core->draws.for_each([&](draw::node_t& node) { node.draw(context); });
        return null().draws;
    }
    void advance(double dt, bool running)
    {
        advancer::state_t state;
        state.dt = dt;
        state.running = running;
        core->advancers.for_each([&](advancer::node_t& node) { node.advance(state); });
    }

    test::null_device_scope device;
    std::shared_ptr<core::core_t> core = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
    floor_holder_t holder;
};

TEST(CameraChanges, move_only_when_the_camera_takes_another_value)
{
    test::null_device_scope device;
    const D3DXVECTOR3 eye{0, 10, -10}, at{0, 0, 0}, up{0, 1, 0};
    D3D_SetCamera(eye, at, up);
    D3D_SetPerspective(1.0f, 1.5f, 1.0f, 100.0f);
    D3DVIEWPORT9 viewport = D3D_GetApp()->viewport;
    const std::uint32_t start = D3D_CameraChanges();

    D3D_SetCamera(eye, at, up);
    D3D_SetPerspective(1.0f, 1.5f, 1.0f, 100.0f);
    D3D_SetViewport(&viewport);
    EXPECT_EQ(D3D_CameraChanges(), start) << "the same values again";

    D3D_SetCamera({0, 11, -10}, at, up);
    EXPECT_EQ(D3D_CameraChanges(), start + 1);
    D3D_SetPerspective(1.1f, 1.5f, 1.0f, 100.0f);
    EXPECT_EQ(D3D_CameraChanges(), start + 2);
    viewport.Width -= 10;
    D3D_SetViewport(&viewport);
    EXPECT_EQ(D3D_CameraChanges(), start + 3);

    D3DScreenProjection projection;
    ASSERT_TRUE(D3D_GetScreenProjection(projection));
    const D3DXVECTOR3 centre = projection.project(at);
    EXPECT_NEAR(centre.x, float(viewport.Width) / 2, 0.01f) << "the look-at point projects to the middle";
    EXPECT_NEAR(centre.y, float(viewport.Height) / 2, 0.01f);
    EXPECT_TRUE(projection.on_screen(centre));
    EXPECT_FALSE(projection.on_screen({float(viewport.Width), 0, 0})) << "the right edge is outside";
    EXPECT_TRUE(projection.on_screen({0, 0, 0}));
}

TEST_F(Overlays, drawers_take_their_priorities_and_scaled_alphas)
{
    const std::vector<cell_pos> cells{{1, 1}};
    struct line_case {
        D3DCOLOR colour;
        D3DCOLOR depth_tested, see_through;
    };
    for (const line_case& c : {line_case{0xFFFFFFFF, 0xBFFFFFFF, 0x40FFFFFF}, line_case{0x80123456, 0x5F123456, 0x20123456},
                               line_case{0x00ABCDEF, 0x00ABCDEF, 0x00ABCDEF}}) {
        const auto outlines = floor().cell_outlines(cells, c.colour);
        const auto& drawers = outlines->drawers();
        EXPECT_EQ(drawers[0]->priority(), draw::priority_id(0x80000003u));
        EXPECT_EQ(drawers[0]->colour, c.depth_tested);
        EXPECT_TRUE(drawers[0]->depth_test);
        EXPECT_EQ(drawers[1]->priority(), 6);
        EXPECT_EQ(drawers[1]->colour, c.see_through);
        EXPECT_FALSE(drawers[1]->depth_test);
        ASSERT_NE(outlines->line(), nullptr);
        EXPECT_TRUE(outlines->line()->GetAntialias());
        EXPECT_FLOAT_EQ(outlines->line()->GetWidth(), 3.0f) << "outlines are three display pixels wide";
    }
    EXPECT_FLOAT_EQ(floor().shared_source()->line()->GetWidth(), 1.0f);
    core::view_scale() = 1.5;
    EXPECT_FLOAT_EQ(floor().cell_outlines(cells, 0xFF000000)->line()->GetWidth(), 4.5f) << "the display scale counts";
    core::view_scale() = 1.0;

    const auto boxes = floor().cell_boxes(cells);
    EXPECT_EQ(boxes->colours()[0], 0x5FFF4000u);
    EXPECT_EQ(boxes->colours()[1], 0x20FF4000u);
    EXPECT_EQ(boxes->drawers()[0]->orvane::draw::node_t::priority(), draw::priority_id(0x80000003u));
    EXPECT_TRUE(boxes->drawers()[0]->depth_test);
    EXPECT_EQ(boxes->drawers()[1]->orvane::draw::node_t::priority(), 6);
    EXPECT_FALSE(boxes->drawers()[1]->depth_test);
}

TEST_F(Overlays, items_off_screen_are_culled_and_return_when_the_camera_moves_onto_them)
{
    const std::vector<cell_pos> cells{{1, 1}, {7, 2}};
    const auto outlines = floor().cell_outlines(cells, 0xFFFF0000);
    const auto boxes = floor().cell_boxes(cells);

    auto draws = draw_frame();
    EXPECT_EQ(outlines->visible().size(), 10u) << "both outlines";
    EXPECT_EQ(boxes->vertices().size(), 8u);
    EXPECT_EQ(boxes->indices(), (std::vector<std::uint16_t>{0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4}));
    EXPECT_FALSE(draws.empty());

    look_at({1000, 0, 0});
    draws = draw_frame();
    EXPECT_TRUE(outlines->visible().empty());
    EXPECT_TRUE(boxes->indices().empty());
    EXPECT_TRUE(draws.empty()) << "nothing on screen, no draw call";

    // Only the cell (7, 2) in view: a narrow view straight down at it.
    const D3DXVECTOR3 right_cell = cell_pos_to_world({7, 2});
    D3D_SetCamera(right_cell + D3DXVECTOR3(0, 8, -0.01f), right_cell, {0, 1, 0});
    draw_frame();
    ASSERT_EQ(outlines->visible().size(), 5u);
    EXPECT_FLOAT_EQ(outlines->visible()[0].x, right_cell.x - 2);
    ASSERT_EQ(boxes->vertices().size(), 4u);
    EXPECT_EQ(boxes->indices(), (std::vector<std::uint16_t>{0, 1, 2, 2, 3, 0}));
}

TEST_F(Overlays, projection_waits_for_the_camera_change_counter)
{
    const std::vector<cell_pos> cells{{1, 1}};
    const auto outlines = floor().cell_outlines(cells, 0xFFFF0000);
    draw_frame();
    ASSERT_EQ(outlines->visible().size(), 5u);

    // The kept view changed behind the counter's back: the old projection stands.
    D3DXMatrixIdentity(&D3D_GetApp()->view);
    D3D_GetApp()->view._41 = 5000;
    draw_frame();
    EXPECT_EQ(outlines->visible().size(), 5u);

    look_at({1000, 0, 0});
    draw_frame();
    EXPECT_TRUE(outlines->visible().empty());
}

TEST_F(Overlays, box_drawers_of_an_opaque_colour_pulse_between_nothing_and_191_or_64)
{
    const std::vector<cell_pos> cells{{1, 1}};
    const auto boxes = make_attached<base_box_t>(
        core.get(), std::make_shared<const vertex_list>(cell_square_vertices(cells)), D3DCOLOR(0xFFFF4000));
    struct step_case {
        double dt;
        bool running;
        double phase;
    };
    for (const step_case& c : {step_case{0, true, 0}, step_case{0.25, true, 0.5}, step_case{0.25, false, 0.5},
                               step_case{std::numbers::pi / 4 - 0.25, true, std::numbers::pi / 2},
                               step_case{std::numbers::pi / 4, true, std::numbers::pi}}) {
        advance(c.dt, c.running);
        const double expected_phase = c.phase;
        const auto draws = draw_frame();
        ASSERT_EQ(draws.size(), 2u);
        const double pulse = std::fabs(std::cos(expected_phase));
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_NEAR(boxes->drawers()[k]->phase, expected_phase, 1e-12);
            D3DCOLOR colour;
            std::memcpy(&colour, draws[k].vertices.data() + 16, 4);
            const double full = k == 0 ? 191 : 64;
            EXPECT_EQ(alpha_of(colour), D3DCOLOR(std::nearbyint(full * pulse))) << "phase " << expected_phase;
            EXPECT_EQ(colour & 0xFFFFFF, 0xFF4000u);
        }
    }
}

TEST_F(Overlays, a_box_draw_sets_its_states_and_puts_them_back)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    device->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    device->SetFVF(D3DFVF_XYZ);
    const std::vector<cell_pos> cells{{1, 1}};
    const auto boxes = floor().cell_boxes(cells);
    const auto draws = draw_frame();
    ASSERT_EQ(draws.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        const auto& state = draws[k].state;
        EXPECT_EQ(state.fvf, DWORD(D3DFVF_XYZRHW | D3DFVF_DIFFUSE));
        EXPECT_EQ(draws[k].stride, 20u);
        EXPECT_EQ(state.textures[0], nullptr);
        EXPECT_EQ(state.render[D3DRS_ALPHATESTENABLE], DWORD(FALSE));
        EXPECT_EQ(state.render[D3DRS_ZWRITEENABLE], DWORD(FALSE));
        EXPECT_EQ(state.render[D3DRS_CULLMODE], DWORD(D3DCULL_NONE));
        EXPECT_EQ(state.render[D3DRS_ZENABLE], DWORD(k == 0 ? D3DZB_TRUE : D3DZB_FALSE));
        EXPECT_EQ(draws[k].indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
    }
    DWORD value = 0;
    device->GetRenderState(D3DRS_CULLMODE, &value);
    EXPECT_EQ(value, DWORD(D3DCULL_CCW));
    device->GetRenderState(D3DRS_ZWRITEENABLE, &value);
    EXPECT_EQ(value, DWORD(TRUE));
    device->GetRenderState(D3DRS_ALPHATESTENABLE, &value);
    EXPECT_EQ(value, DWORD(TRUE));
    device->GetFVF(&value);
    EXPECT_EQ(value, DWORD(D3DFVF_XYZ));
}

TEST_F(Overlays, line_drawers_test_depth_by_their_flag_and_put_the_states_back)
{
    IDirect3DDevice9* device = D3D_GetDevice();
    device->SetRenderState(D3DRS_ZWRITEENABLE, TRUE);
    device->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    const std::vector<cell_pos> cells{{1, 1}};
    const auto outlines = floor().cell_outlines(cells, 0xFFFF0000);
    const auto draws = draw_frame();
    ASSERT_EQ(draws.size(), 2u) << "one line drawing a drawer";
    EXPECT_EQ(draws[0].state.render[D3DRS_ZENABLE], DWORD(D3DZB_TRUE));
    EXPECT_EQ(draws[1].state.render[D3DRS_ZENABLE], DWORD(D3DZB_FALSE));
    for (const auto& draw : draws)
        EXPECT_EQ(draw.state.render[D3DRS_ZWRITEENABLE], DWORD(FALSE));
    DWORD value = 0;
    device->GetRenderState(D3DRS_ZWRITEENABLE, &value);
    EXPECT_EQ(value, DWORD(TRUE));
    device->GetRenderState(D3DRS_ZENABLE, &value);
    EXPECT_EQ(value, DWORD(D3DZB_TRUE));
}

TEST_F(Overlays, a_line_set_listens_to_device_resets_while_it_lives)
{
    D3DApp* app = D3D_GetApp();
    const std::size_t before = app->reset_callbacks.size();
    const std::vector<cell_pos> cells{{1, 1}};
    auto outlines = floor().cell_outlines(cells, 0xFFFF0000);
    EXPECT_EQ(app->reset_callbacks.size(), before + 1);
    ASSERT_TRUE(SUCCEEDED(app->Reset(nullptr)));
    outlines.reset();
    EXPECT_EQ(app->reset_callbacks.size(), before);
}

TEST_F(Overlays, equal_requests_share_one_overlay_while_it_lives)
{
    const std::vector<cell_pos> cells{{1, 1}, {2, 1}};
    const std::vector<cell_pos> other{{2, 1}, {1, 1}};
    auto first = floor().cell_outlines(cells, 0xFFFF0000);
    EXPECT_EQ(floor().cell_outlines(cells, 0xFFFF0000), first);
    EXPECT_NE(floor().cell_outlines(cells, 0xFF00FF00), first) << "another colour";
    EXPECT_NE(floor().cell_outlines(other, 0xFFFF0000), first) << "another order";
    first.reset();
    auto again = floor().cell_outlines(cells, 0xFFFF0000);
    EXPECT_EQ(again->visible().size(), 0u) << "a new overlay, not yet prepared";
    EXPECT_EQ(floor().overlays->outlines.size(), 1u) << "the expired entries went as the list was walked";

    auto boxes = floor().cell_boxes(cells);
    EXPECT_EQ(floor().cell_boxes(cells), boxes);
    EXPECT_NE(floor().cell_boxes(other), boxes);

    auto grid = floor().shared_source();
    EXPECT_EQ(floor().shared_source(), grid);

    const cell_box area{1, 1, 3, 3};
    auto oblique = floor().oblique_rays(area);
    EXPECT_EQ(floor().oblique_rays(area), oblique);
    auto east = floor().make_grid_dir(area, 2);
    EXPECT_EQ(floor().make_grid_dir(area, 2), east);
    EXPECT_NE(floor().make_grid_dir(area, 6), east);
}

TEST_F(Overlays, rays_follow_walkable_cells_and_are_shared_by_the_groups)
{
    // A 2 x 2 area toward the east: rays from its two eastern cells.
    auto east = floor().make_grid_dir({1, 1, 3, 3}, 2);
    ASSERT_EQ(east->rays.size(), 2u);
    EXPECT_EQ(east->rays[0], floor().cell_ray({2, 1}, 2, grid_dir_colour));
    EXPECT_EQ(east->rays[1], floor().cell_ray({2, 2}, 2, grid_dir_colour));
    EXPECT_EQ(east->rays[0]->drawers()[0]->colour, scale_alpha(grid_dir_colour, 191));

    const auto oblique = floor().oblique_rays({1, 1, 3, 3});
    ASSERT_EQ(oblique->rays.size(), 4u);
    EXPECT_EQ(oblique->rays[0], floor().cell_ray({2, 1}, 1, oblique_colour));
    EXPECT_EQ(oblique->rays[3], floor().cell_ray({1, 1}, 7, oblique_colour));

    draw_frame();
    EXPECT_EQ(east->rays[0]->visible().size(), 25u) << "the passage and room 2's row, five cells";
    EXPECT_TRUE(east->rays[1]->visible().empty()) << "the first step leads into rock";
    for (const auto& ray : oblique->rays)
        EXPECT_TRUE(ray->visible().empty()) << "every diagonal from room 1's corners leaves it";

    // Alone, a ray into rock issues no draw call.
    east.reset();
    const auto into_rock = floor().cell_ray({1, 1}, 0, 0xFFFFFFFF);
    EXPECT_TRUE(draw_frame().empty()) << "the oblique rays are still alive but show nothing too";
    EXPECT_TRUE(into_rock->visible().empty());
}

TEST_F(Overlays, the_grid_of_a_floor_with_one_walkable_cell_is_its_four_edges)
{
    holder.release();
    set_grid_size(0, 0);
    ASSERT_TRUE(holder.create(nullptr, core.get(), single_cell()));
    look_at({0, 0, 0});
    const auto grid = floor().shared_source();
    draw_frame();
    ASSERT_EQ(grid->visible().size(), 8u);
    const D3DXVECTOR3 c = cell_pos_to_world({3, 3});
    for (const D3DXVECTOR3& v : grid->visible()) {
        EXPECT_FLOAT_EQ(std::fabs(v.x - c.x), 2.5f) << "a corner of the cell";
        EXPECT_FLOAT_EQ(std::fabs(v.z - c.z), 2.5f);
        EXPECT_FLOAT_EQ(v.y, 0.2f);
    }
}

// The frame's image beside the test program, drawn from the sample game's source.
class FrameOverlay : public Overlays {
protected:
    static fs::path image_path() { return platform::fs::module_path().parent_path() / "bmp" / "battle" / "waku02b.png"; }
    void write_image()
    {
        const fs::path source = fs::path(ORVANE_SAMPLE_GAME) / "bmp" / "battle" / "waku02b.image";
        const auto image = tools::image_from_text(test::read_file_bytes(source), source.string());
        const auto png = tools::encode_png(image);
        fs::create_directories(image_path().parent_path());
        test::write_file_bytes(image_path(), std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    }
    void TearDown() override
    {
        fs::remove(image_path());
        Overlays::TearDown();
    }
};

TEST_F(FrameOverlay, draws_its_three_layers_in_two_nodes)
{
    write_image();
    const cell_box area{1, 1, 3, 3};
    const auto frame = floor().make_grid_enclosed(area);
    ASSERT_NE(frame->texture(), nullptr);
    EXPECT_EQ(floor().make_grid_enclosed(area), frame);

    const D3DXVECTOR3 first = point_to_world_at({1 - 0.575f, 1 - 0.575f}, 0.2f);
    EXPECT_FLOAT_EQ(frame->vertices()[0].x, first.x);
    EXPECT_FLOAT_EQ(frame->vertices()[0].y, first.y);
    EXPECT_FLOAT_EQ(frame->vertices()[0].z, first.z);
    const D3DXVECTOR3 upper = point_to_world_at({2 + 0.7f, 2 + 0.7f}, 2.0f);
    EXPECT_FLOAT_EQ(frame->vertices()[10].x, upper.x);
    EXPECT_FLOAT_EQ(frame->vertices()[10].y, upper.y);
    EXPECT_EQ(frame->vertices()[0].diffuse, 0x80000000u);
    EXPECT_EQ(frame->vertices()[4].diffuse, 0xC0FFFFFFu);
    EXPECT_EQ(frame->vertices()[8].diffuse, 0x40FFFFFFu);
    EXPECT_EQ(frame->vertices()[2].u, 1.0f);
    EXPECT_EQ(frame->vertices()[2].v, 1.0f);

    const auto draws = draw_frame();
    ASSERT_EQ(draws.size(), 3u);
    for (const auto& draw : draws) {
        EXPECT_EQ(draw.state.fvf, DWORD(D3DFVF_XYZ | D3DFVF_DIFFUSE | D3DFVF_TEX1));
        EXPECT_EQ(draw.stride, 24u);
        EXPECT_EQ(draw.state.textures[0], frame->texture()->texture);
    }
    EXPECT_EQ(draws[0].indices, (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    EXPECT_EQ(draws[0].state.render[D3DRS_ALPHAREF], 96u);
    EXPECT_EQ(draws[0].state.render[D3DRS_ALPHAFUNC], DWORD(D3DCMP_GREATER));
    EXPECT_EQ(draws[0].state.render[D3DRS_ZWRITEENABLE], DWORD(TRUE));
    EXPECT_EQ(draws[0].state.render[D3DRS_ZENABLE], DWORD(D3DZB_TRUE));
    EXPECT_EQ(draws[1].indices, draws[0].indices);
    EXPECT_EQ(draws[1].state.render[D3DRS_ALPHAFUNC], DWORD(D3DCMP_LESSEQUAL));
    EXPECT_EQ(draws[1].state.render[D3DRS_ZWRITEENABLE], DWORD(FALSE));
    EXPECT_EQ(draws[2].indices, (std::vector<std::uint32_t>{8, 9, 10, 8, 10, 11}));
    EXPECT_EQ(draws[2].state.render[D3DRS_ZENABLE], DWORD(D3DZB_FALSE));
    EXPECT_EQ(draws[2].state.render[D3DRS_ZWRITEENABLE], DWORD(FALSE));
    IDirect3DBaseTexture9* bound = nullptr;
    D3D_GetDevice()->GetTexture(0, &bound);
    EXPECT_EQ(bound, nullptr) << "the stage's texture is put back";
    if (bound)
        bound->Release();
}

TEST_F(FrameOverlay, frames_of_released_areas_leave_the_map_and_a_missing_image_is_logged_once)
{
    write_image();
    auto kept = floor().make_grid_enclosed({1, 1, 3, 3});
    floor().make_grid_enclosed({6, 1, 8, 3}).reset();
    EXPECT_EQ(floor().overlays->frames.size(), 2u);
    floor().make_grid_enclosed({6, 1, 7, 2});
    EXPECT_EQ(floor().overlays->frames.size(), 2u) << "the expired entry went after the build";

    fs::remove(image_path());
    D3D_ClearImageCache();
    kept.reset();
    log_start();
    const auto frame = floor().make_grid_enclosed({1, 1, 3, 3});
    EXPECT_EQ(frame->texture(), nullptr);
    EXPECT_TRUE(draw_frame().empty()) << "the frame is not drawn";
    const std::string log = test::log_text();
    std::size_t lines = 0;
    for (std::size_t at = log.find("waku02b"); at != std::string::npos; at = log.find("waku02b", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << log;
}

} // namespace
