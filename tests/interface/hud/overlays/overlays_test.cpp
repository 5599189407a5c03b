// The scope, loss and dark overlays: the scope's holders, hand-over and geometry over its size
// table, the loss's fades and the panels it reaches, and the dark's levels by key, its light
// and the field's ambient, with the mended cases (the ambient scaled once from the base, a fade
// out from the level reached, a companion panel made while the HUD is lost).
#include "interface/hud/status_fixture.h"

#include "core/has_3d.h"
#include "core/layer3d_ports.h"
#include "core/view_rect.h"
#include "device/d3d/passes/render_pass_3d.h"
#include "interface/actors/decorations/footer.h"
#include "interface/hud/panels/corner_drawers.h"
#include "interface/hud/overlays/dark.h"
#include "interface/hud/panels/dp_drawer.h"
#include "interface/hud/overlays/loss.h"
#include "interface/hud/panels/mp_drawer.h"
#include "interface/hud/panels/pc_drawer.h"
#include "interface/hud/overlays/scope.h"
#include "interface/hud/panels/vl_drawer.h"
#include "null_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

using Interface::dark_t;
using Interface::loss_t;
using Interface::scope_t;

advancer::state_t running(double dt)
{
    advancer::state_t state;
    state.running = true;
    state.dt = state.advance_dt = dt;
    return state;
}

class Overlays : public StatusTest {
protected:
    // Running game time for one node, in frames of `step`.
    static void run(advancer::node_t& node, double seconds, double step = 0.05)
    {
        for (double t = 0; t < seconds - 1e-9; t += step)
            node.advance(running(step));
    }
    std::shared_ptr<scope_t> scope() const { return cockpit->scope_overlay.lock(); }
    std::shared_ptr<dark_t> dark() const { return cockpit->dark_overlay.lock(); }
    core::SFieldSetting& live() { return mode->implement->field.live; }

    actor_rows_file rows{{{.id = 10, .kind = 'A', .number = 10}, {.id = 5, .kind = 'S', .number = 5}}};
};

// The grid's corner columns and rows as the hole's rounding gives them.
struct grid_lines_t {
    float x[4], y[4];
};

grid_lines_t expected_lines(const core::view_rect_t& view, double scale, int level)
{
    static const double bases[] = {80, 140, 200, 260, 320};
    static const float anchors[] = {0.43f, 0.4475f, 0.465f, 0.4825f, 0.5f};
    static const float fx[] = {1.0f, 1.0f, 1.1f, 1.2f, 1.3f};
    static const float fy[] = {1.0f, 1.0f, 0.966f, 0.933f, 0.9f};
    const int row = level < 0 ? 0 : level > 4 ? 4 : level;
    const float r = float(bases[row] * scale);
    const float rx = r * fx[row], ry = r * fy[row];
    const float l = float(view.left), t = float(view.top), rt = float(view.right), b = float(view.bottom);
    const float cx = l + (rt - l) * 0.5f, cy = t + (b - t) * anchors[row];
    // Half away from zero, then the texel-to-pixel offset.
    const auto line = [](float v) { return float(v < 0 ? -std::floor(-v + 0.5f) : std::floor(v + 0.5f)) - 0.5f; };
    grid_lines_t lines{};
    lines.x[1] = line(cx - rx);
    lines.x[2] = line(cx + rx);
    lines.x[0] = std::min(l - 0.5f, lines.x[1]);
    lines.x[3] = std::max(rt - 0.5f, lines.x[2]);
    lines.y[1] = line(cy - ry);
    lines.y[2] = line(cy + ry);
    lines.y[0] = std::min(t - 0.5f, lines.y[1]);
    lines.y[3] = std::max(b - 0.5f, lines.y[2]);
    return lines;
}

TEST_F(Overlays, TheScopeGridFollowsTheSizeTableAtTwoViewSizes)
{
    struct view_case_t {
        core::view_rect_t rect;
        double scale;
    };
    // The fixture's view (scale 2, picture at (40, 10)) and a small window of scale 0.5.
    const view_case_t views[] = {{{40, 10, 2600, 1450}, 2.0}, {{0, 0, 640, 360}, 0.5}};
    for (const view_case_t& v : views) {
        core::view_rect() = v.rect;
        core::view_scale() = v.scale;
        for (int level = -1; level <= 5; ++level) {
            const scope_t made(*mode, nullptr, level, true);
            const grid_lines_t lines = expected_lines(v.rect, v.scale, level);
            for (int i = 0; i < 16; ++i) {
                const scope_t::vertex_t& vertex = made.vertices[std::size_t(i)];
                EXPECT_EQ(vertex.x, lines.x[i % 4]) << "level " << level << " vertex " << i;
                EXPECT_EQ(vertex.y, lines.y[i / 4]) << "level " << level << " vertex " << i;
                EXPECT_EQ(vertex.u, i % 4 < 2 ? 0.0f : 1.0f);
                EXPECT_EQ(vertex.v, i / 4 < 2 ? 0.0f : 1.0f);
                EXPECT_EQ(vertex.rhw, 1.0f);
            }
        }
    }
    // The largest hole at scale 2 is wider than nothing but stays inside the view; the
    // smallest sits above the middle.
    core::view_rect() = {40, 10, 2600, 1450};
    core::view_scale() = 2.0;
    const scope_t small(*mode, nullptr, 0, true);
    EXPECT_EQ(small.vertices[5].x, 1320.0f - 160.0f - 0.5f);
    EXPECT_LT(small.vertices[5].y + small.vertices[10].y, 1450.0f + 10.0f - 1.0f);
}

TEST_F(Overlays, TheScopeIndexListCoversNineCells)
{
    const auto& indices = scope_t::indices();
    EXPECT_EQ(indices[0], 0);
    EXPECT_EQ(indices[2], 5);
    EXPECT_EQ(indices[3], 5);
    EXPECT_EQ(indices[4], 4);
    // The last quad starts at vertex 10.
    EXPECT_EQ(indices[48], 10);
    EXPECT_EQ(indices[50], 15);
    EXPECT_EQ(indices[52], 14);
}

TEST_F(Overlays, AScopeAskedTwiceWithOneLevelStaysUntilBothHoldersHaveGone)
{
    auto first = std::make_shared<int>(1);
    auto second = std::make_shared<int>(2);
    cockpit->scope(1, first, true);
    const std::shared_ptr<scope_t> made = scope();
    cockpit->scope(1, second, true);
    ASSERT_EQ(scope(), made);
    EXPECT_EQ(made->holders.size(), 2u);

    // The expired front holder stays behind the live one.
    first.reset();
    run(*made, 1.0);
    EXPECT_EQ(made->holders.size(), 2u);
    EXPECT_EQ(made->opacity, 1.0);
    EXPECT_NE(made->owner, nullptr);

    second.reset();
    run(*made, 0.3);
    EXPECT_TRUE(made->holders.empty());
    EXPECT_GT(made->opacity, 0.0);
    EXPECT_NE(made->owner, nullptr);
    run(*made, 0.05);
    EXPECT_EQ(made->owner, nullptr); // a third of a second
}

TEST_F(Overlays, ANewLevelHandsOverWhileTheOldScopeFadesOut)
{
    struct case_t {
        bool shown;
        double start;
    };
    for (const case_t c : {case_t{true, 1.0}, case_t{false, 0.0}}) {
        auto holder = std::make_shared<int>(1);
        cockpit->scope(1, holder, true);
        const std::shared_ptr<scope_t> old = scope();
        cockpit->scope(2, holder, c.shown);
        const std::shared_ptr<scope_t> fresh = scope();
        ASSERT_NE(fresh, old);
        EXPECT_TRUE(old->holders.empty());
        EXPECT_EQ(fresh->opacity, c.start);
        EXPECT_EQ(fresh->level, 2);

        old->advance(running(0.1));
        fresh->advance(running(0.1));
        EXPECT_NEAR(old->opacity, 0.7, 1e-12);
        EXPECT_NEAR(fresh->opacity, c.shown ? 1.0 : 0.3, 1e-12);
        // Game time standing moves nothing.
        advancer::state_t held = running(0.1);
        held.running = false;
        old->advance(held);
        EXPECT_NEAR(old->opacity, 0.7, 1e-12);
        run(*old, 0.25);
        EXPECT_EQ(old->owner, nullptr);
        holder.reset();
        run(*fresh, 0.5);
        EXPECT_EQ(fresh->owner, nullptr);
    }
}

TEST_F(Overlays, WithoutTheHolePictureTheScopeDrawsNothing)
{
    auto holder = std::make_shared<int>(1);
    cockpit->scope(4, holder, true);
    graphic::context_t context;
    scope()->draw(context);
    scope()->draw(context);
    EXPECT_EQ(scope()->hole, nullptr);
}

// The hole goes after the focus actor while a hold keeps the camera from following it, stays
// with it once the follow is back until the camera has caught up, and is at its anchor again
// then. The camera record is the one a frame of the 3D layer leaves on the null device.
TEST_F(Overlays, TheHoleGoesAfterTheFocusActorUntilTheCameraHasCaughtUp)
{
    null_device_scope device;
    auto record = std::make_shared<Interface::unit_actor_init_t>();
    record->unit_id = 7;
    record->row_id = 5;
    record->cell_x = 3;
    record->cell_y = 4;
    const std::shared_ptr<Interface::actor_t> actor = facade->impl->actors.create_actor(record);
    ASSERT_NE(actor, nullptr);
    const D3DXVECTOR3 at = actor->world_position;
    // The camera's target a little to the left of the actor and nearer.
    mode->implement->set_look_at(at.x - 10.0f, at.y, at.z - 5.0f, 1.0f);
    core::install_d3d_layer3d_port();
    core::render_3d_pass(*mode->implement, {}, {});
    core::install_layer3d_device_port(nullptr); // the default port again
    Interface::camera_focus_t& focus = facade->impl->focus;
    focus.focus_actor(7);
    const std::array<float, 2> offset = focus.screen_offset();
    ASSERT_GT(offset[0], 0.0f) << "the actor is right of the target on screen";
    ASSERT_LT(offset[1], 0.0f) << "and higher up";

    auto holder = std::make_shared<int>(1);
    cockpit->scope(2, holder, true);
    scope_t& made = *scope();
    const auto expect_grid = [](const scope_t::grid_t& actual, const scope_t::grid_t& expected, const char* when) {
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].x, expected[i].x) << when << " vertex " << i;
            EXPECT_EQ(actual[i].y, expected[i].y) << when << " vertex " << i;
        }
    };
    scope_t::grid_t anchored{}, moved{};
    made.build_geometry(anchored, 0.0f, 0.0f);
    made.build_geometry(moved, offset[0], offset[1]);
    ASSERT_GT(moved[5].x, anchored[5].x);
    ASSERT_LT(moved[5].y, anchored[5].y);

    // Followed by the camera: the hole stays at its anchor.
    expect_grid(made.placed_grid(), anchored, "followed");
    EXPECT_EQ(made.shifted, nullptr);
    // A hold stops the follow: the hole goes after the actor.
    auto hold = std::make_shared<int>(1);
    focus.holds.push_back(hold);
    expect_grid(made.placed_grid(), moved, "held");
    // The follow back on, the camera still behind: the hole stays with the actor.
    hold.reset();
    expect_grid(made.placed_grid(), moved, "catching up");
    // The camera on the actor: back at the anchor, the moved copy gone.
    mode->implement->set_look_at(at.x, at.y, at.z, 1.0f);
    expect_grid(made.placed_grid(), anchored, "caught up");
    EXPECT_EQ(made.shifted, nullptr);
    // Without a focus actor the hole is at its anchor too.
    focus.clear();
    expect_grid(made.placed_grid(), anchored, "no focus");
}

TEST_F(Overlays, LossOnAndOffImmediateOrFaded)
{
    cockpit->create_status_drawers(10, 3, {10, 2, 50}, {20, 4, 100}, 1);
    auto& player = *cockpit->pc_drawer;

    cockpit->loss(true, true);
    const std::shared_ptr<loss_t> loss = cockpit->loss_overlay.lock();
    ASSERT_NE(loss, nullptr);
    EXPECT_GT(player.loss_alpha, 0.0);
    EXPECT_LT(player.loss_alpha, 1e-300);
    EXPECT_EQ(cockpit->mp_drawer->loss_alpha, player.loss_alpha);
    EXPECT_EQ(cockpit->tp_drawer->loss_alpha, player.loss_alpha);
    loss->advance(running(0.01));
    EXPECT_EQ(player.loss_alpha, 0.0);
    EXPECT_EQ(cockpit->current_loss(), 0.0);

    cockpit->loss(false, true);
    EXPECT_LT(player.loss_alpha, 1.0);
    EXPECT_GT(player.loss_alpha, 0.999999);
    loss->advance(running(0.01));
    EXPECT_EQ(player.loss_alpha, 1.0);
    EXPECT_EQ(loss->owner, nullptr);
    EXPECT_EQ(cockpit->current_loss(), 1.0);

    // Faded: half a second out, the same back; on again while restoring fades out from there.
    cockpit->loss(true, false);
    const std::shared_ptr<loss_t> faded = cockpit->loss_overlay.lock();
    ASSERT_NE(faded, loss);
    faded->advance(running(0.2));
    EXPECT_NEAR(player.loss_alpha, 0.6, 1e-12);
    run(*faded, 0.4);
    EXPECT_EQ(player.loss_alpha, 0.0);
    cockpit->loss(false, false);
    faded->advance(running(0.1));
    EXPECT_NEAR(player.loss_alpha, 0.2, 1e-12);
    cockpit->loss(true, false);
    EXPECT_EQ(cockpit->loss_overlay.lock(), faded);
    faded->advance(running(0.05));
    EXPECT_NEAR(player.loss_alpha, 0.1, 1e-12);
}

TEST_F(Overlays, LossOffWithoutAnOverlayDoesNothing)
{
    cockpit->loss(false, true);
    EXPECT_TRUE(cockpit->loss_overlay.expired());
    EXPECT_EQ(cockpit->current_loss(), 1.0);
}

TEST_F(Overlays, TheLossHoldsTheFootersWhileItsTokenLives)
{
    cockpit->loss(true, false);
    const std::shared_ptr<loss_t> loss = cockpit->loss_overlay.lock();
    ASSERT_NE(loss->token, nullptr);
    ASSERT_FALSE(Interface::footer_holds.empty());
    EXPECT_EQ(Interface::footer_holds.back().lock(), loss->token);
    cockpit->loss(false, false);
    EXPECT_EQ(loss->token, nullptr);
    EXPECT_TRUE(Interface::footer_holds.back().expired());
}

TEST_F(Overlays, ACompanionPanelAddedDuringALossStaysHidden)
{
    cockpit->loss(true, true);
    cockpit->loss_overlay.lock()->advance(running(0.01));
    cockpit->add_valet_panel(7, 3, true, 10, 20);
    const auto panel = cockpit->find_valet_by_key(7);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->loss_alpha, 0.0);
    step(0.01); // the DP panel comes with the arrangement
    ASSERT_NE(cockpit->dp_panel.lock(), nullptr);
    EXPECT_EQ(cockpit->dp_panel.lock()->loss_alpha, 0.0);
}

TEST_F(Overlays, DarkLevelsByKeyStartAFreshOverlayAtTheHighest)
{
    cockpit->dark(0.5f, 1);
    const std::shared_ptr<dark_t> first = dark();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->target, 0.5);
    cockpit->dark(0.3f, 2);
    const std::shared_ptr<dark_t> second = dark();
    ASSERT_NE(second, first);
    EXPECT_FALSE(first->on);
    EXPECT_EQ(second->target, 0.5);
    cockpit->dark(0.0f, 1);
    const std::shared_ptr<dark_t> third = dark();
    EXPECT_FALSE(second->on);
    EXPECT_FLOAT_EQ(float(third->target), 0.3f);
    cockpit->dark(0.0f, 2);
    EXPECT_FALSE(third->on);
    EXPECT_EQ(dark(), third);
    // A NaN level removes the key like 0.
    cockpit->dark(0.4f, 3);
    const std::shared_ptr<dark_t> fourth = dark();
    cockpit->dark(std::numeric_limits<float>::quiet_NaN(), 3);
    EXPECT_FALSE(fourth->on);
    EXPECT_TRUE(cockpit->dark_levels->empty());
}

TEST_F(Overlays, TheDarkScalesTheBaseAmbientOnceAndGivesItAllBack)
{
    mode->implement->field.definition.ambient = 0x80C8640A;
    live().ambient = 0x80C8640A;
    EXPECT_FALSE(cockpit->dark_state().lit);

    cockpit->dark(0.5f, 1);
    const std::shared_ptr<dark_t> overlay = dark();
    run(*overlay, 0.75);
    ASSERT_EQ(overlay->state, dark_t::holding);
    const int slot = overlay->light_slot;
    ASSERT_EQ(slot, 0);
    EXPECT_EQ(live().light_enabled[0], 1);
    EXPECT_EQ(live().lights[0].Type, D3DLIGHT_DIRECTIONAL);
    EXPECT_EQ(live().lights[0].Diffuse.r, -0.5f);
    EXPECT_EQ(live().lights[0].Ambient.b, -0.5f);
    // Held for many frames, the ambient stays the base scaled once: (1 - 0.5) x + 0.5 truncated.
    run(*overlay, 2.0);
    EXPECT_EQ(live().ambient, 0x80643205u);
    const Interface::dark_state_t state = cockpit->dark_state();
    EXPECT_TRUE(state.lit);
    EXPECT_EQ(state.light_slot, 0);
    EXPECT_EQ(state.ambient, 0x80C8640Au);

    cockpit->dark(0.0f, 1);
    run(*overlay, 1.75, 0.25); // the first step only starts the fade-out
    EXPECT_EQ(live().ambient, 0x80C8640Au);
    EXPECT_EQ(live().light_enabled[0], 0);
    EXPECT_EQ(overlay->light_slot, -1);
    overlay->advance(running(0.05));
    EXPECT_EQ(overlay->owner, nullptr);
    EXPECT_FALSE(overlay->active);
    EXPECT_FALSE(cockpit->dark_state().lit);
}

TEST_F(Overlays, ADarkEndedDuringItsFadeInNeverGetsDarker)
{
    cockpit->dark(0.8f, 1);
    const std::shared_ptr<dark_t> overlay = dark();
    run(*overlay, 0.3);
    const double reached = overlay->level;
    EXPECT_NEAR(reached, 0.8 * 0.3 / 0.75, 1e-6);
    cockpit->dark(0.0f, 1);
    double previous = reached;
    for (int i = 0; i < 32; ++i) {
        overlay->advance(running(0.05));
        EXPECT_LE(overlay->level, previous);
        previous = overlay->level;
    }
    EXPECT_EQ(overlay->level, 0.0);
}

TEST_F(Overlays, WithoutAFreeLightSlotTheDarkScalesOnlyTheAmbient)
{
    live().light_enabled.fill(1);
    mode->implement->field.definition.ambient = 0xFF646464;
    live().ambient = 0xFF646464;
    cockpit->dark(0.5f, 1);
    run(*dark(), 1.0);
    EXPECT_EQ(dark()->light_slot, -1);
    EXPECT_EQ(live().ambient, 0xFF323232u);
    EXPECT_FALSE(cockpit->dark_state().lit);
}

} // namespace

namespace {

// The facade's entries reach the cockpit only when the chain runs them.
TEST_F(Overlays, TheFacadesEntriesRunTheCockpitsOperationsWhenReached)
{
    auto holder = std::make_shared<int>(1);
    const battle::presentation_command_ptr commands[] = {facade->scope(3, holder, false), facade->show_loss(true, true),
                                                         facade->dark(0.4f, 2)};
    EXPECT_EQ(scope(), nullptr);
    EXPECT_TRUE(cockpit->loss_overlay.expired());
    EXPECT_EQ(dark(), nullptr);
    for (const auto& command : commands)
        facade->main_container()->push(command);
    step(0.01);
    ASSERT_NE(scope(), nullptr);
    EXPECT_EQ(scope()->level, 3);
    EXPECT_LT(cockpit->current_loss(), 1.0);
    ASSERT_NE(dark(), nullptr);
    EXPECT_FLOAT_EQ(float(dark()->target), 0.4f);
}

// A restored floor's darkness shows under the floor's source: the rules' end of the darkness
// removes it and leaves an action's own darkening.
TEST_F(Overlays, TheRestoredDarknessIsTheFloorsSourceTheRulesEnd)
{
    for (const auto& command : {facade->show_darkness(0.6f), facade->dark(0.3f, 0)})
        facade->main_container()->push(command);
    step(0.01);
    ASSERT_NE(dark(), nullptr);
    EXPECT_FLOAT_EQ(float(dark()->target), 0.6f);
    facade->main_container()->push(facade->dark(0.0f, battle::floor_dark_source));
    step(0.01);
    ASSERT_NE(dark(), nullptr);
    EXPECT_FLOAT_EQ(float(dark()->target), 0.3f);
}

} // namespace
