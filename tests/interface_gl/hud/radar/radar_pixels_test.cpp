// The radar drawn on the GL device at 1280 x 720 over a dark screen with the sample's atlas, on a
// small floor without a map picture: the dots of four units of different kinds and a ping ring,
// as the small map in the bottom-right corner (mode 2) and as the whole floor centred (mode 3),
// against their goldens.
#include "actor_rows_fixture.h"
#include "battle/stratum/grid.h"
#include "core/core.h"
#include "core/view_rect.h"
#include "e2e/golden_check.h"
#include "images/image_source.h"
#include "interface/actors/actor/actor_table.h"
#include "interface/hud/radar/radar.h"

#include "interface_gl/pixel_stage.h"
#include "interface_gl/screenshot.h"
#include "widget_gl_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace orvane::test {
namespace {

class RadarPixels : public widget_gl_test {
protected:
    void SetUp() override
    {
        widget_gl_test::SetUp();
        std::ostringstream source;
        source << std::ifstream(ORVANE_SAMPLE_DATA "/game00/bmp/battle/radar.image").rdbuf();
        const tools::rgba_image_t atlas = tools::image_from_text(source.str(), "radar.image");
        write_image("battle/radar", atlas.width, atlas.height, [&](int x, int y) {
            const std::uint32_t rgba = atlas.pixel(x, y);
            return D3DCOLOR((rgba & 0xFF) << 24 | rgba >> 8);
        });
        saved_scale = core::view_scale();
        saved_rect = core::view_rect();
        core::view_scale() = 1.0;
        core::view_rect() = {0, 0, 1280, 720};
        stratum::set_grid_size(20, 10);
        core = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
        stage = std::make_unique<pixel_stage_t>(*core);
        table = std::make_unique<Interface::actor_table_t>(*stage);
        stage->table = table.get();
    }
    void TearDown() override
    {
        radar.reset();
        actors.clear();
        table.reset();
        stage.reset();
        core.reset();
        core::view_scale() = saved_scale;
        core::view_rect() = saved_rect;
        widget_gl_test::TearDown();
    }

    // Four units of different display kinds on the floor, then the radar in the mode after half
    // a second: the pings of the first tick have grown halfway.
    tools::rgba_image_t radar_in_mode(std::int32_t mode)
    {
        actor_rows_file rows({{.id = 5, .kind = 'Q', .number = 5}});
        const struct {
            std::int32_t unit, kind, x, y;
        } units[] = {{1, 1, 4, 3}, {2, 3, 10, 5}, {3, 8, 15, 2}, {4, 13, 7, 8}};
        for (const auto& u : units) {
            auto record = std::make_shared<Interface::unit_actor_init_t>();
            record->unit_id = u.unit;
            record->row_id = 5;
            record->cell_x = u.x;
            record->cell_y = u.y;
            const auto actor = table->create_actor(record);
            actor->marker.display_kind = u.kind;
            actor->marker.visible = true;
            actors.push_back(actor);
        }
        radar = std::make_unique<Interface::radar_t>(*stage);
        radar->set_mode(mode);
        fill({0, 0, 1280, 720}, 0xFF202020);
        graphic::context_t context;
        radar->draw(context); // the first frame is a tick: the pings start
        advancer::state_t state;
        state.running = true;
        state.dt = state.advance_dt = 0.5;
        radar->advance(state);
        fill({0, 0, 1280, 720}, 0xFF202020);
        radar->draw(context);
        capture();
        return screenshot_of(frame, int(screen_width), int(screen_height));
    }

    std::shared_ptr<core::core_t> core;
    std::unique_ptr<pixel_stage_t> stage;
    std::unique_ptr<Interface::actor_table_t> table;
    std::vector<std::shared_ptr<Interface::actor_t>> actors;
    std::unique_ptr<Interface::radar_t> radar;
    double saved_scale = 1.0;
    core::view_rect_t saved_rect;
};

TEST_F(RadarPixels, TheSmallMapInTheCornerMatchesItsGolden)
{
    e2e::expect_matches_golden(radar_in_mode(2), "radar_mini");
    EXPECT_FALSE(radar->pings.empty()) << "the tick's pings are still growing";
    EXPECT_EQ(px(5, 5), 0xFF202020u) << "far from the corner nothing is drawn";
}

TEST_F(RadarPixels, TheWholeFloorCentredMatchesItsGolden)
{
    e2e::expect_matches_golden(radar_in_mode(3), "radar_full");
    EXPECT_EQ(px(1275, 715), 0xFF202020u) << "the centred map leaves the corner alone";
}

} // namespace
} // namespace orvane::test
