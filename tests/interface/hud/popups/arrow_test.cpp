// The targeting arrow: its colours, its head, its width held constant on screen, the order of
// its sides seen end-on, its outline, and a draw that puts back what it changed.
#include "d3d_app_fixture.h"
#include "facade_fixture.h"

#include "core/view_rect.h"
#include "foundation/runtime/numeric.h"
#include "interface/commands/presentation/implement.h"
#include "interface/hud/popups/arrow.h"
#include "platform/d3d9/null_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using namespace orvane;
using namespace orvane::test;

namespace {

using Interface::arrow_t;

constexpr float nan_value = std::numeric_limits<float>::quiet_NaN();

render::camera_info_t fixed_camera()
{
    render::camera_info_t camera;
    camera.viewport = {0, 0, 1280, 720, 0.0f, 1.0f};
    const D3DXVECTOR3 eye(0, 30, -30), at(0, 0, 0), up(0, 1, 0);
    D3DXMATRIX view, projection;
    D3DXMatrixLookAtLH(&view, &eye, &at, &up);
    D3DXMatrixPerspectiveFovLH(&projection, std::numbers::pi_v<float> / 4, 1280.0f / 720.0f, 1.0f, 1000.0f);
    D3DXMatrixMultiply(&camera.view_projection, &view, &projection);
    return camera;
}

D3DXVECTOR3 on_screen(const arrow_t::vertex_t& vertex, const render::camera_info_t& camera)
{
    const D3DXVECTOR3 point(vertex.x, vertex.y, vertex.z);
    D3DXVECTOR3 screen;
    D3DXVec3Project(&screen, &point, &camera.viewport, nullptr, nullptr, &camera.view_projection);
    return screen;
}

float screen_gap(const arrow_t& arrow, std::size_t pair, const render::camera_info_t& camera)
{
    const D3DXVECTOR3 a = on_screen(arrow.fill_vertices()[2 * pair], camera);
    const D3DXVECTOR3 b = on_screen(arrow.fill_vertices()[2 * pair + 1], camera);
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The head's first sample by the rule: the height change over a fifth of a step at the tip.
int expected_head(const D3DXVECTOR3& from, const D3DXVECTOR3& to, float height)
{
    const D3DXVECTOR3 d = to - from;
    const float length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const quadratic_t fit = fit_quadratic(0, 0, length / 2, d.y / 2 + height, length, d.y);
    const auto y = [&](float t) {
        const float u = t + float(fit.shift);
        return fit.a * u * u + fit.b * u + fit.c;
    };
    const float rise = std::fabs(y(length * 30.1f / 30) - y(length * 29.9f / 30));
    const int n = std::max(int(2500 / (1 + std::sqrt(std::atan2(rise, 0.2f))) / length / 30), 1);
    return std::max(30 - n, 1);
}

class Arrow : public testing::Test {
protected:
    void SetUp() override { core::view_scale() = 1.0; }
    void TearDown() override { core::view_scale() = 1.0; }

    render::camera_info_t camera = fixed_camera();
};

TEST_F(Arrow, FillHalvesTheAlphaAndTheEdgeIsOpaqueAtHalfBrightness)
{
    const struct {
        std::uint32_t colour, fill, edge;
    } cases[] = {
        {0xFFFF0000u, 0x7FFF0000u, 0xFF7F0000u},
        {0x80FFFFFFu, 0x40FFFFFFu, 0xFF7F7F7Fu},
        {0x00000000u, 0x00000000u, 0xFF000000u},
        {0xFE123456u, 0x7F123456u, 0xFF091A2Bu},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Interface::arrow_fill_colour(c.colour), c.fill) << std::hex << c.colour;
        EXPECT_EQ(Interface::arrow_edge_colour(c.colour), c.edge) << std::hex << c.colour;
    }
}

TEST_F(Arrow, TheMeshTheHeadAndTheOutlineOverShortFlatLongAndSteepArrows)
{
    const struct {
        const char* name;
        D3DXVECTOR3 from, to;
        float height;
    } cases[] = {
        {"short", {0, 0, 0}, {2, 0, 1}, 0.5f},
        {"flat end", {0, 0, 0}, {10, 5, 0}, -2.5f},
        {"long", {-40, 0, -20}, {40, 0, 20}, 3.0f},
        {"steep arc", {0, 0, 0}, {6, -4, 3}, 9.0f},
        {"end-on forward", {0, 0, 0}, {0.5f, 0, 20}, 2.0f},
        {"end-on backward", {0, 0, 20}, {0.5f, 0, 0}, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const arrow_t arrow(0xFFFF0000u, c.from, c.to, c.height, camera);
        const int head = arrow.head_sample();
        EXPECT_EQ(head, expected_head(c.from, c.to, c.height));
        EXPECT_GE(head, 1);
        EXPECT_LE(head, 29);
        ASSERT_EQ(arrow.fill_vertices().size(), 64u);
        ASSERT_EQ(arrow.edge_vertices().size(), 64u);
        ASSERT_EQ(arrow.indices().size(), 180u) << "30 quads, none between the shaft's end and the head";
        for (std::size_t i = 0; i < 64; ++i) {
            EXPECT_EQ(arrow.fill_vertices()[i].colour, 0x7FFF0000u);
            EXPECT_EQ(arrow.edge_vertices()[i].colour, 0xFF7F0000u);
            EXPECT_EQ(arrow.edge_vertices()[i].x, arrow.fill_vertices()[i].x);
        }
        for (std::uint16_t index : arrow.indices())
            EXPECT_LT(index, 64u);
        // The skipped quad is the one whose first pair is the shaft's end.
        for (std::size_t q = 0; q < 30; ++q)
            EXPECT_NE(arrow.indices()[6 * q], std::uint16_t(2 * head));

        const std::vector<D3DXVECTOR3>& outline = arrow.outline();
        ASSERT_EQ(outline.size(), 65u);
        EXPECT_EQ(outline.front(), outline.back());
        const auto at = [&](std::size_t i) {
            const arrow_t::vertex_t& v = arrow.fill_vertices()[i];
            return D3DXVECTOR3(v.x, v.y, v.z);
        };
        EXPECT_EQ(outline[0], at(63)) << "from the tip along one side";
        EXPECT_EQ(outline[31], at(1));
        EXPECT_EQ(outline[32], at(0)) << "back from the tail along the other";
        EXPECT_EQ(outline[63], at(62));
    }
}

TEST_F(Arrow, ALongArrowHasAOneStepHeadAndAShortOneAHeadOfAtMostTwentyNineSteps)
{
    EXPECT_EQ(arrow_t(0xFFFF0000u, {-400, 0, 0}, {400, 0, 0}, 1.0f, camera).head_sample(), 29);
    EXPECT_EQ(arrow_t(0xFFFF0000u, {0, 0, 0}, {0.01f, 0, 0}, 0.01f, camera).head_sample(), 1);
    EXPECT_EQ(arrow_t(0xFFFF0000u, {0, 0, 0}, {1e-15f, 0, 0}, 0.01f, camera).head_sample(), 1)
        << "a count beyond any int still gives the longest head";
}

TEST_F(Arrow, ItsWidthOnScreenFollowsTheSamplesAndTheViewScale)
{
    for (double scale : {1.0, 1.5}) {
        core::view_scale() = scale;
        const float s = float(scale);
        const arrow_t arrow(0xFFFF0000u, {-10, 0, -5}, {12, 0, 6}, 4.0f, camera);
        const int head = arrow.head_sample();
        const float tolerance = 0.02f * s;
        EXPECT_NEAR(screen_gap(arrow, 0, camera), 2 * 10 * s * 0.05f, tolerance) << "the tail";
        EXPECT_NEAR(screen_gap(arrow, std::size_t(head), camera), 2 * 10 * s * 1.0f, tolerance) << "the shaft's end";
        EXPECT_NEAR(screen_gap(arrow, std::size_t(head) + 1, camera), 2 * 10 * s * 3.0f, 3 * tolerance)
            << "the head's base";
        EXPECT_NEAR(screen_gap(arrow, 31, camera), 2 * 10 * s * 0.05f, tolerance) << "the tip";
        const std::size_t middle = std::size_t(head) / 2;
        const float f = float(middle) / float(head) * 0.95f;
        EXPECT_NEAR(screen_gap(arrow, middle, camera), 2 * 10 * s * (f + 0.05f), 2 * tolerance) << "the shaft";
    }
}

TEST_F(Arrow, SeenEndOnEachPairIsOrderedAlongTheScenesX)
{
    const arrow_t forward(0xFFFF0000u, {0, 0, 0}, {0.5f, 0, 20}, 2.0f, camera);
    const arrow_t backward(0xFFFF0000u, {0, 0, 20}, {0.5f, 0, 0}, 2.0f, camera);
    for (std::size_t pair = 0; pair < 32; ++pair) {
        EXPECT_GE(forward.fill_vertices()[2 * pair].x, forward.fill_vertices()[2 * pair + 1].x) << pair;
        EXPECT_LE(backward.fill_vertices()[2 * pair].x, backward.fill_vertices()[2 * pair + 1].x) << pair;
    }
}

TEST_F(Arrow, CoincidingOrMissingEndsGiveAnEmptyArrow)
{
    const D3DXVECTOR3 ends[][2] = {
        {{1, 2, 3}, {1, 2, 3}},
        {{nan_value, 0, 0}, {4, 0, 0}},
        {{0, 0, 0}, {4, nan_value, 0}},
    };
    for (const auto& pair : ends) {
        const arrow_t arrow(0xFFFF0000u, pair[0], pair[1], 1.0f, camera);
        EXPECT_TRUE(arrow.fill_vertices().empty());
        EXPECT_TRUE(arrow.indices().empty());
        EXPECT_TRUE(arrow.outline().empty());
    }
}

class ArrowDraw : public Arrow {
protected:
    void SetUp() override
    {
        Arrow::SetUp();
        device = start_null_device_app();
        ASSERT_NE(device, nullptr);
        renderer = platform::d3d9::null_renderer_of(device);
        for (const auto& [state, value] : changed_states)
            device->SetRenderState(state, value);
        device->SetFVF(D3DFVF_XYZRHW);
    }
    void TearDown() override
    {
        stop_null_device_app();
        Arrow::TearDown();
    }
    DWORD render_state(D3DRENDERSTATETYPE state) const
    {
        DWORD value = 0;
        device->GetRenderState(state, &value);
        return value;
    }
    std::vector<const platform::d3d9::draw_record_t*> triangle_draws() const
    {
        std::vector<const platform::d3d9::draw_record_t*> found;
        for (const auto& draw : renderer->draws)
            if (draw.kind == platform::d3d9::draw_kind_t::indexed_up && draw.type == D3DPT_TRIANGLELIST)
                found.push_back(&draw);
        return found;
    }

    // Values the arrow changes while it draws.
    const std::vector<std::pair<D3DRENDERSTATETYPE, DWORD>> changed_states = {
        {D3DRS_ALPHABLENDENABLE, FALSE}, {D3DRS_ZFUNC, D3DCMP_ALWAYS}, {D3DRS_ZWRITEENABLE, FALSE},
        {D3DRS_LIGHTING, TRUE},          {D3DRS_CULLMODE, D3DCULL_NONE}, {D3DRS_FOGENABLE, TRUE},
    };
    IDirect3DDevice9* device = nullptr;
    platform::d3d9::null_renderer_t* renderer = nullptr;
};

TEST_F(ArrowDraw, OnlyPassSevenDrawsEdgesThenFillOverAClearedDepthAndPutsTheStatesBack)
{
    const arrow_t arrow(0xFFFF0000u, {-10, 0, -5}, {12, 0, 6}, 4.0f, camera);
    ASSERT_TRUE(arrow.has_line());
    for (std::int32_t pass : {0, 1, 2, 3, 4, 5, 6, 8}) {
        render::params_t params;
        params.pass = pass;
        params.camera = &camera;
        const_cast<arrow_t&>(arrow).render(params);
    }
    EXPECT_TRUE(renderer->draws.empty());
    EXPECT_TRUE(renderer->clears.empty());
    for (const auto& [state, value] : changed_states)
        EXPECT_EQ(render_state(state), value) << state;

    render::params_t params;
    params.pass = 7;
    params.camera = &camera;
    const_cast<arrow_t&>(arrow).render(params);
    ASSERT_EQ(renderer->clears.size(), 1u);
    EXPECT_EQ(renderer->clears[0].call.flags, DWORD(D3DCLEAR_ZBUFFER));
    EXPECT_EQ(renderer->clears[0].call.z, 1.0f);
    const auto draws = triangle_draws();
    ASSERT_GE(draws.size(), 2u);
    const std::uint32_t expected_colours[] = {0xFF7F0000u, 0x7FFF0000u};
    const DWORD expected_culls[] = {D3DCULL_CW, D3DCULL_CCW};
    for (std::size_t i = 0; i < 2; ++i) {
        const platform::d3d9::draw_record_t& draw = *draws[i];
        EXPECT_EQ(draw.primitive_count, 60u);
        EXPECT_EQ(draw.stride, 16u);
        EXPECT_EQ(draw.state.fvf, DWORD(D3DFVF_XYZ | D3DFVF_DIFFUSE));
        EXPECT_EQ(draw.state.render[D3DRS_CULLMODE], expected_culls[i]);
        EXPECT_EQ(draw.state.render[D3DRS_ALPHABLENDENABLE], DWORD(TRUE));
        EXPECT_EQ(draw.state.render[D3DRS_ZFUNC], DWORD(D3DCMP_LESSEQUAL));
        EXPECT_EQ(draw.state.render[D3DRS_ZWRITEENABLE], DWORD(TRUE));
        EXPECT_EQ(draw.state.render[D3DRS_LIGHTING], DWORD(FALSE));
        EXPECT_EQ(draw.state.render[D3DRS_FOGENABLE], DWORD(FALSE));
        std::uint32_t colour = 0;
        std::memcpy(&colour, draw.vertices.data() + 12, sizeof colour);
        EXPECT_EQ(colour, expected_colours[i]);
    }
    EXPECT_GT(renderer->draws.size(), 2u) << "the outline follows";
    for (const auto& [state, value] : changed_states)
        EXPECT_EQ(render_state(state), value) << state;
    DWORD fvf = 0;
    device->GetFVF(&fvf);
    EXPECT_EQ(fvf, DWORD(D3DFVF_XYZRHW));
}

TEST_F(ArrowDraw, AStateThatCannotBeReadIsLeftAloneButTheCullModeIsSetForBothDraws)
{
    const arrow_t arrow(0xFFFF0000u, {-10, 0, -5}, {12, 0, 6}, 4.0f, camera);
    renderer->refused_render_state_reads = {D3DRS_ZFUNC, D3DRS_CULLMODE};
    renderer->refuse_fvf_read = true;
    render::params_t params;
    params.pass = 7;
    params.camera = &camera;
    const_cast<arrow_t&>(arrow).render(params);
    const auto draws = triangle_draws();
    ASSERT_GE(draws.size(), 2u);
    EXPECT_EQ(draws[0]->state.render[D3DRS_ZFUNC], DWORD(D3DCMP_ALWAYS)) << "not changed";
    EXPECT_EQ(draws[0]->state.fvf, DWORD(D3DFVF_XYZRHW)) << "not changed";
    EXPECT_EQ(draws[0]->state.render[D3DRS_CULLMODE], DWORD(D3DCULL_CW));
    EXPECT_EQ(draws[1]->state.render[D3DRS_CULLMODE], DWORD(D3DCULL_CCW));
    renderer->refused_render_state_reads.clear();
    renderer->refuse_fvf_read = false;
    EXPECT_EQ(render_state(D3DRS_ZFUNC), DWORD(D3DCMP_ALWAYS));
    EXPECT_EQ(render_state(D3DRS_LIGHTING), DWORD(TRUE)) << "a state that was read is restored";
}

TEST_F(ArrowDraw, AnEmptyArrowDrawsNothing)
{
    const arrow_t arrow(0xFFFF0000u, {1, 1, 1}, {1, 1, 1}, 1.0f, camera);
    render::params_t params;
    params.pass = 7;
    const_cast<arrow_t&>(arrow).render(params);
    EXPECT_TRUE(renderer->draws.empty());
    EXPECT_TRUE(renderer->clears.empty());
}

class ArrowEntry : public FacadeTest {};

TEST_F(ArrowEntry, TheSceneDrawsTheArrowWhileItsHolderKeepsIt)
{
    const auto count = [&] {
        std::size_t n = 0;
        mode->implement->renders.for_each([&](render::node_t&) { ++n; });
        return n;
    };
    const std::size_t before = count();
    std::shared_ptr<void> held = facade->make_arrow({-10, 0, -5}, {12, 0, 6}, 2.0f);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(count(), before + 1);
    held.reset();
    EXPECT_EQ(count(), before);
}

} // namespace
