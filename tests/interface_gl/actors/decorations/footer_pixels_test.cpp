// A footer drawn on the GL device at 1280 x 720 over a black screen, against its golden: a
// monster's gauge at half HP in the sample's frame, with the number over it, under an actor
// seen by a fixed camera.
#include "actor_rows_fixture.h"
#include "battle/stratum/grid.h"
#include "core/core.h"
#include "core/view_rect.h"
#include "e2e/golden_check.h"
#include "foundation/pak/little_endian.h"
#include "foundation/settings/settings.h"
#include "images/image_source.h"
#include "interface/actors/actor/actor_table.h"
#include "interface/actors/decorations/footer.h"
#include "ui/widget/image_rows.h"

#include "interface_gl/pixel_stage.h"
#include "interface_gl/screenshot.h"
#include "widget_gl_fixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace orvane::test {
namespace {

imageinf_t image_row(std::uint32_t id, const char* texture, std::array<std::int32_t, 4> source)
{
    imageinf_t row{};
    store_le<std::uint32_t>(row.bytes + imageinf_t::id_offset, id);
    std::memcpy(row.bytes + imageinf_t::texture_offset, texture, std::strlen(texture));
    for (int i = 0; i < 4; ++i)
        store_le<std::int32_t>(row.bytes + imageinf_t::source_offset + 4 * i, source[std::size_t(i)]);
    return row;
}

class FooterPixels : public widget_gl_test {
protected:
    void SetUp() override
    {
        widget_gl_test::SetUp();
        // The sample's footer sheet, drawn from its source as the data tool draws it.
        std::ostringstream source;
        source << std::ifstream(ORVANE_SAMPLE_DATA "/game00/bmp/battle/footer.image").rdbuf();
        const tools::rgba_image_t sheet = tools::image_from_text(source.str(), "footer.image");
        write_image("footer", sheet.width, sheet.height, [&](int x, int y) {
            const std::uint32_t rgba = sheet.pixel(x, y);
            return D3DCOLOR((rgba & 0xFF) << 24 | rgba >> 8);
        });
        saved_option = settings.btl_text_visible;
        saved_scale = core::view_scale();
        saved_rect = core::view_rect();
        core::view_scale() = 1.0;
        core::view_rect() = {0, 0, 1280, 720};
        stratum::set_grid_size(20, 10);
        core = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
        stage = std::make_unique<pixel_stage_t>(*core);
        table = std::make_unique<Interface::actor_table_t>(*stage);
        // Looking down at the floor: x across the screen, the floor's depth up it.
        camera.viewport = {0, 0, 1280, 720, 0.0f, 1.0f};
        camera.view_projection = D3DXMATRIX{};
        camera.view_projection._11 = 0.04f;
        camera.view_projection._32 = 0.06f;
        camera.view_projection._43 = 0.5f;
        camera.view_projection._44 = 1.0f;
    }
    void TearDown() override
    {
        table.reset();
        stage.reset();
        core.reset();
        image_table().unload();
        settings.btl_text_visible = saved_option;
        core::view_scale() = saved_scale;
        core::view_rect() = saved_rect;
        widget_gl_test::TearDown();
    }

    tools::rgba_image_t screenshot() const { return screenshot_of(frame, int(screen_width), int(screen_height)); }

    std::shared_ptr<core::core_t> core;
    std::unique_ptr<pixel_stage_t> stage;
    std::unique_ptr<Interface::actor_table_t> table;
    render::camera_info_t camera;
    std::uint32_t saved_option = 0;
    double saved_scale = 1.0;
    core::view_rect_t saved_rect;
};

TEST_F(FooterPixels, AMutantsFooterAtHalfHpMatchesItsGolden)
{
    // The sample's rows of the mutant's frame and gauge.
    const auto images = table_file<imageinf_t>(
        "btImage", {image_row(1215, "footer", {0, 24, 64, 32}), image_row(1225, "footer", {64, 24, 128, 32})});
    image_table().unload();
    actor_rows_file rows({{.id = 5, .kind = 'S', .number = 5}});
    settings.btl_text_visible = 1;
    auto record = std::make_shared<Interface::unit_actor_init_t>();
    record->unit_id = 7;
    record->row_id = 5;
    record->marker_kind = 8;
    record->cell_x = 12;
    record->cell_y = 3;
    const auto actor = table->create_actor(record);
    ASSERT_TRUE(actor);
    actor->set_footer_hp(20, 40, 0);
    Interface::footer_t& footer = *actor->footer;
    footer.camera = &camera;
    footer.input->details = true;
    graphic::context_t context;
    footer.prepare(context);
    footer.draw(context);
    capture();
    e2e::expect_matches_golden(screenshot(), "footer_half_hp");
}

} // namespace
} // namespace orvane::test
