// The radar: its modes and zooms, the dots of the visible markers in display-kind order, the
// blink, the pings' growth, fade, limits and reset, and standing still while hidden.
#include "actor_fixture.h"
#include "d3d_app_fixture.h"
#include "null_device.h"

#include "battle/layout/rogue_map.h"
#include "core/graphic_context.h"
#include "core/view_rect.h"
#include "core/has_3d.h"
#include "interface/hud/cockpit/cockpit.h"
#include "interface/hud/radar/minimap.h"
#include "interface/hud/radar/radar.h"
#include "platform/d3d9/null_renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace orvane;
using namespace orvane::test;

namespace {

using Interface::radar_t;

// The stage's actor table is what the radar reads.
class radar_stage_t : public test_stage_t {
public:
    using test_stage_t::test_stage_t;
    std::int32_t radar_actors_version() const override { return table->actors_made; }
    std::vector<std::weak_ptr<Interface::actor_t>> radar_actors() const override
    {
        std::vector<std::weak_ptr<Interface::actor_t>> all;
        table->for_each([&](Interface::actor_t& actor) { all.push_back(actor.weak_self()); });
        return all;
    }

    ROGUE::CRogueMap* radar_floor() const override { return floor; }

    Interface::actor_table_t* table = nullptr;
    ROGUE::CRogueMap* floor = nullptr;
};

class Radar : public ActorTest {
protected:
    void SetUp() override
    {
        ActorTest::SetUp();
        radar_stage = std::make_unique<radar_stage_t>(*mode, mode->implement.get());
        table = std::make_unique<Interface::actor_table_t>(*radar_stage);
        radar_stage->table = table.get();
        radar = std::make_unique<radar_t>(*radar_stage);
        radar->set_mode(2);
    }
    void TearDown() override
    {
        radar.reset();
        table.reset();
        radar_stage.reset();
        ActorTest::TearDown();
    }

    // A unit whose marker shows the display kind on the cell.
    std::shared_ptr<Interface::actor_t> dot(std::int32_t unit, std::int32_t display_kind, std::int32_t x = 3,
                                            std::int32_t y = 4)
    {
        auto made = record(unit, 5, x, y);
        made->marker_kind = display_kind;
        auto actor = table->create_actor(made);
        actor->marker.visible = true;
        return actor;
    }
    void run(double dt)
    {
        advancer::state_t state;
        state.running = true;
        state.dt = state.advance_dt = dt;
        radar->advance(state);
    }
    // One frame's geometry on a map whose top-left is (100, 50) with cells of 10 pixels.
    void build() { radar->build_geometry(layout); }
    std::size_t quads() const { return radar->vertices.size() / 4; }
    std::uint32_t alpha_of_quad(std::size_t quad) const { return radar->vertices[quad * 4].colour >> 24; }
    float width_of_quad(std::size_t quad) const
    {
        return radar->vertices[quad * 4 + 1].x - radar->vertices[quad * 4].x;
    }

    const radar_t::layout_t layout{100, 50, 10};
    std::unique_ptr<radar_stage_t> radar_stage;
    std::unique_ptr<radar_t> radar;
    actor_rows_file rows{{{.id = 5, .kind = 'S', .number = 5}}};
};

TEST_F(Radar, ModesAndZooms)
{
    stratum::grid_width = 40;
    stratum::grid_height = 30;
    radar_t fresh(*radar_stage);
    EXPECT_EQ(fresh.mode, 1);
    EXPECT_EQ(fresh.mini_zoom, 5.0f);
    EXPECT_EQ(fresh.full_cap, 8.0f);
    EXPECT_EQ(fresh.full_fraction, 0.75f);
    const struct {
        std::int32_t asked, mode;
        float zoom;
    } steps[] = {{0, 2, 5}, {2, 2, 5}, {3, 3, 8}, {1, 1, 8}, {2, 2, 5}, {0, 2, 5}};
    for (const auto& s : steps) {
        fresh.set_mode(s.asked);
        EXPECT_EQ(fresh.mode, s.mode) << s.asked;
        EXPECT_EQ(fresh.zoom, s.zoom) << s.asked;
    }
}

TEST_F(Radar, TheFullMapFitsFloorsOfEverySizeInWholeZooms)
{
    const struct {
        std::uint32_t width, height;
    } floors[] = {{40, 30}, {100, 60}, {150, 90}, {200, 100}, {120, 70}, {16, 12}};
    for (const auto& f : floors) {
        stratum::grid_width = f.width;
        stratum::grid_height = f.height;
        radar->set_mode(1);
        radar->set_mode(3);
        const float across = 1280.0f / float(f.width) * 0.75f, down = 720.0f / float(f.height) * 0.75f;
        EXPECT_EQ(radar->zoom, std::round(std::min({across, down, 8.0f}))) << f.width << " x " << f.height;
        EXPECT_EQ(radar->zoom, std::floor(radar->zoom));
    }
}

TEST_F(Radar, VisibleMarkersShowAsDotsInDisplayKindOrder)
{
    const auto enemy = dot(1, 8, 5, 6);
    const auto player = dot(2, 1, 3, 4);
    const auto hidden = dot(3, 2);
    hidden->marker.visible = false;
    const auto linked = dot(4, 3);
    auto link = std::make_shared<int>(0);
    linked->marker.linked = {link, std::weak_ptr<void>()};
    radar->tick = 0;
    build();
    ASSERT_EQ(quads(), 2u);
    // The player (kind 1) first, on cell (3, 4): its centre (135, 95), half size round(1.25 x 0.725 x 10).
    const radar_t::vertex_t& first = radar->vertices[0];
    EXPECT_EQ(first.x, 135.0f - 9.0f);
    EXPECT_EQ(first.y, 95.0f - 9.0f);
    EXPECT_EQ(first.colour, 0xFF00FF00u);
    EXPECT_EQ(std::make_pair(first.u, first.v), std::make_pair(0.5f, 0.0f));
    EXPECT_EQ(radar->vertices[4].x, 155.0f - 5.0f); // the enemy: round(0.75 x 0.725 x 10) = 5
    EXPECT_EQ(radar->vertices[4].colour, 0xFFFF0000u);
    EXPECT_EQ(radar->indices, (std::vector<std::uint16_t>{0, 1, 3, 0, 2, 3, 4, 5, 7, 4, 6, 7}));
    EXPECT_EQ(linked->marker.linked.size(), 1u) << "the expired entry at the end went";

    link.reset();
    build();
    EXPECT_EQ(quads(), 3u);
}

TEST_F(Radar, ABlinkingDotFadesOutAndBackThreeTimesEveryPiSeconds)
{
    dot(1, 13);
    for (const double t : {0.0, 0.2, 0.5, std::acos(-1.0) / 6, 1.0, 2.5}) {
        radar->run_time = t;
        radar->tick = 0;
        build();
        ASSERT_GE(quads(), 1u);
        EXPECT_EQ(alpha_of_quad(0), std::uint32_t(255 * std::fabs(std::cos(3 * t)))) << t;
        EXPECT_EQ(radar->vertices[0].colour & 0xFFFFFFu, 0xFFFFFFu);
    }
}

TEST_F(Radar, APingGrowsAndFadesOverItsSecondThenGoes)
{
    dot(1, 1);
    build(); // the first frame is a tick
    ASSERT_EQ(radar->pings.size(), 1u);
    double age = 0;
    for (const double dt : {0.0, 0.25, 0.25, 0.25, 0.249}) {
        run(dt);
        age += dt;
        build();
        SCOPED_TRACE(age);
        ASSERT_EQ(quads(), 2u);
        EXPECT_EQ(alpha_of_quad(1), std::uint32_t(int(192 - 160 * age * age)));
        const float size = float((1.1 + 3.4 * age) * 1.25) * 10;
        EXPECT_NEAR(width_of_quad(1), size, 1.0f);
        EXPECT_EQ(radar->vertices[4].u, 0.0f);
        EXPECT_EQ(radar->vertices[7].v, 0.5f);
    }
    EXPECT_EQ(alpha_of_quad(1), 32u);
    EXPECT_NEAR(width_of_quad(1) / (1.25f * 10), 4.5f, 0.1f);
    run(0.01);
    build(); // a second's running time: the old ping goes, the tick starts a new one
    ASSERT_EQ(radar->pings.size(), 1u);
    EXPECT_EQ(radar->pings.front().age, 0.0);
}

TEST_F(Radar, PingsCountAgainstTheirKindsLimitUntilReset)
{
    dot(1, 13);
    dot(2, 8);
    auto pings_of_kind = [&](std::int32_t kind) {
        int count = 0;
        for (const auto& ping : radar->pings)
            count += ping.kind == &radar_t::dot_kinds()[std::size_t(kind)];
        return count;
    };
    int ticks_13 = 0, ticks_8 = 0;
    for (int tick = 0; tick < 6; ++tick) {
        radar->tick = 1.0;
        const int before_13 = pings_of_kind(13), before_8 = pings_of_kind(8);
        build();
        ticks_13 += pings_of_kind(13) > before_13;
        ticks_8 += pings_of_kind(8) > before_8;
        radar->pings.clear();
    }
    EXPECT_EQ(ticks_13, 4);
    EXPECT_EQ(ticks_8, 6) << "unlimited";
    EXPECT_EQ(radar->ping_counts[13], 4);
    EXPECT_EQ(radar->ping_counts[8], 0);

    radar->ping_counts[13] = 0; // what the reset command writes
    radar->tick = 1.0;
    build();
    EXPECT_EQ(pings_of_kind(13), 1);
}

TEST_F(Radar, AHiddenRadarNeitherAgesPingsNorCounts)
{
    dot(1, 1);
    build();
    ASSERT_EQ(radar->pings.size(), 1u);
    radar->hidden = true;
    run(0.5);
    EXPECT_EQ(radar->pings.front().age, 0.0);
    EXPECT_EQ(radar->run_time, 0.0);
    radar->hidden = false;
    run(0.5);
    EXPECT_EQ(radar->pings.front().age, 0.5);
    advancer::state_t still;
    still.dt = 0.5;
    radar->advance(still);
    EXPECT_EQ(radar->run_time, 0.5) << "nothing while the core does not run";
}

TEST_F(Radar, EveryDotAndPingGoesInOneDrawWithItsStatesPutBack)
{
    IDirect3DDevice9* device = start_null_device_app();
    ASSERT_NE(device, nullptr);
    const platform::d3d9::null_renderer_t* renderer = platform::d3d9::null_renderer_of(device);
    ASSERT_NE(renderer, nullptr);
    dot(1, 1);
    dot(2, 8, 5, 6);
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    device->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    device->SetFVF(D3DFVF_XYZRHW);
    graphic::context_t context;
    radar->draw(context); // the first frame is a tick: both dots ping

    ASSERT_EQ(renderer->draws.size(), 1u);
    const platform::d3d9::draw_record_t& drawn = renderer->draws[0];
    EXPECT_EQ(drawn.type, D3DPT_TRIANGLELIST);
    EXPECT_EQ(drawn.primitive_count, 8u);
    EXPECT_EQ(drawn.stride, 28u);
    EXPECT_EQ(drawn.state.fvf, 0x144u);
    EXPECT_EQ(drawn.state.render[D3DRS_CULLMODE], DWORD(D3DCULL_NONE));
    EXPECT_EQ(drawn.state.render[D3DRS_ALPHATESTENABLE], DWORD(FALSE));
    EXPECT_EQ(drawn.state.render[D3DRS_ALPHABLENDENABLE], DWORD(TRUE));
    EXPECT_EQ(drawn.state.sampler[0][D3DSAMP_MAGFILTER], DWORD(D3DTEXF_LINEAR));
    DWORD value = 0;
    device->GetRenderState(D3DRS_CULLMODE, &value);
    EXPECT_EQ(value, DWORD(D3DCULL_CCW));
    device->GetRenderState(D3DRS_ALPHATESTENABLE, &value);
    EXPECT_EQ(value, DWORD(TRUE));
    device->GetSamplerState(0, D3DSAMP_MAGFILTER, &value);
    EXPECT_EQ(value, DWORD(D3DTEXF_POINT));
    device->GetFVF(&value);
    EXPECT_EQ(value, DWORD(D3DFVF_XYZRHW));

    radar->set_mode(1);
    radar->draw(context);
    EXPECT_EQ(renderer->draws.size(), 1u) << "nothing while off";
    stop_null_device_app();
}

TEST_F(Radar, TheFacadeSetsTheModeAndAnswersIt)
{
    EXPECT_EQ(facade->radar_mode(), 1) << "no radar yet";
    facade->refresh_radar();
    EXPECT_EQ(facade->impl->cockpit->radar, nullptr) << "a refresh makes none";
    // The mode answers as soon as the entry is made, before any container runs its command.
    facade->set_radar_mode(0);
    EXPECT_EQ(facade->radar_mode(), 2);
    facade->set_radar_mode(3);
    EXPECT_EQ(facade->radar_mode(), 3);
    facade->refresh_radar(); // no floor: nothing to redraw
}

// The first mode change makes the radar and the mini-map, which becomes the 3D layer's mini-map
// and hooks the field's models to the layer.
TEST_F(Radar, TheCockpitMakesItsRadarAndMiniMapOnce)
{
    struct field_model : core::field_model_t {
        void clear_draw_hook() override { hooked_to = nullptr; }
        void hook_to_layer(core::has_3d_implement_t& layer) override { hooked_to = &layer; }
        bool has_animation() const override { return false; }
        HRESULT set_animation(int, double) override { return S_OK; }
        const char* object_name() const override { return nullptr; }
        core::has_3d_implement_t* hooked_to = nullptr;
    };
    auto model = std::make_shared<field_model>();
    mode->implement->models.push_back(model);
    Interface::cockpit_t& cockpit = *facade->impl->cockpit;
    EXPECT_EQ(cockpit.radar, nullptr);
    cockpit.set_radar_mode(0);
    ASSERT_NE(cockpit.radar, nullptr);
    const radar_t* made = cockpit.radar.get();
    EXPECT_EQ(made->mode, 2);
    EXPECT_EQ(made->orvane::draw::node_t::priority(), 0x7fff8009);
    ASSERT_NE(cockpit.minimap, nullptr);
    EXPECT_EQ(mode->implement->minimap.lock(), cockpit.minimap);
    EXPECT_EQ(model->hooked_to, mode->implement.get());
    const Interface::minimap_t* minimap = cockpit.minimap.get();
    cockpit.set_radar_mode(3);
    EXPECT_EQ(cockpit.radar.get(), made);
    EXPECT_EQ(made->mode, 3);
    EXPECT_EQ(cockpit.minimap.get(), minimap);
}

// The open map is drawn again from the cells' flags when the radar leaves its first mode (the
// flags changed while it was off); other mode changes leave the picture as it was.
TEST_F(Radar, LeavingTheFirstModeDrawsTheOpenMapAgain)
{
    null_device_scope device; // the map's layers are textures of the application's device
    ROGUE::CRogueMap floor;
    floor.floor_width = 2;
    floor.floor_height = 1;
    for (int i = 0; i < 2; ++i)
        floor.cells.emplace_back(-1, ROGUE::SCell::kind_room, 1, true);
    ASSERT_TRUE(floor.build_radar_map(8, true));
    radar_stage->floor = &floor;
    const texels_t blank = read_texels16(floor.open_map);
    ASSERT_TRUE(blank.all(0));
    floor.cells[0].set_flags(ROGUE::SCell::flag_lit | ROGUE::SCell::flag_revealed);

    const struct {
        std::int32_t mode;
        bool redrawn;
    } steps[] = {{3, false}, {2, false}, {1, false}, {1, false}, {3, true}};
    for (const auto& s : steps) {
        radar->set_mode(s.mode);
        const texels_t shown = read_texels16(floor.open_map);
        EXPECT_EQ(shown != blank, s.redrawn) << "to mode " << s.mode;
        EXPECT_EQ(shown.square_is(0, 0, 8, 0xffff), s.redrawn) << "to mode " << s.mode;
    }
    radar_stage->floor = nullptr;
}

} // namespace
