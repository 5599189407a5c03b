// The status panel with an equipment preview, an underline and the extra line, and the barn's
// money panel with a pending payment and a pending youkon change, drawn on the GL device at
// 1280 x 720, at 1600 x 900 (the view scaled by 1.25) and at 1440 x 1080 (scaled by 1.125 and
// letterboxed 135 pixels from the top), each against its golden.
#include "camp/viewers/dynamic_money_viewer.h"
#include "camp/viewers/status_panel.h"
#include "core/view_rect.h"
#include "data/record/game_variables.h"
#include "e2e/golden_check.h"
#include "images/image_source.h"

#include "camp_draws.h"
#include "panel_fixture.h"
#include "screenshot.h"
#include "widget_gl_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace orvane::camp::test {
namespace {

struct screen_t {
    UINT width, height;
    const char* golden;
};

imageinf_t icon_sheet_row()
{
    imageinf_t row = image_row(money_viewer_t::icon_image, 0);
    const std::string_view texture = "battle\\bt_icons16";
    std::copy(texture.begin(), texture.end(), row.bytes + imageinf_t::texture_offset);
    store_le<std::int32_t>(row.bytes + imageinf_t::icon_size_offset, 16);
    return row;
}

class PanelPixels : public orvane::test::widget_gl_test, public testing::WithParamInterface<screen_t> {
protected:
    PanelPixels()
        : units("btUnit", orvane::test::fld_table_bytes(std::vector<info::unitinf_t>{member_row()})),
          images("btImage", orvane::test::fld_table_bytes(
                                std::vector<imageinf_t>{icon_sheet_row(), image_row(0x21100010, 5), image_row(0x21000030, 4)}))
    {
        screen_width = GetParam().width;
        screen_height = GetParam().height;
    }

    static info::unitinf_t member_row()
    {
        info::unitinf_t row{};
        row.id = member;
        row.kind = 1;
        row.sub_kind = 0x08; // the blade slot: image 0x21000023, which has no row
        return row;
    }

    void SetUp() override
    {
        widget_gl_test::SetUp();
        // The sample's icon sheet, drawn from its source as the data tool draws it.
        std::ostringstream source;
        source << std::ifstream(ORVANE_SAMPLE_DATA "/game00/bmp/battle/bt_icons16.image").rdbuf();
        const tools::rgba_image_t sheet = tools::image_from_text(source.str(), "bt_icons16.image");
        write_image("battle/bt_icons16", sheet.width, sheet.height, [&](int x, int y) {
            const std::uint32_t rgba = sheet.pixel(x, y);
            return D3DCOLOR((rgba & 0xFF) << 24 | rgba >> 8);
        });
        info::unit_table().unload();
        image_table().unload();
        data::reset_game_record();
        data::set_variable(data::var_money, 1000);
        data::set_variable(data::var_youkon, 60);
        data::set_variable(data::var_status_a, 0x01000020);
        data::set_variable(data::var_status_b, member);
        battle::bt_text_table().needs_load = false;
        for (const auto& [id, text] : std::map<std::int32_t, const char*>{
                 {20, "=>"}, {31, "??"}, {160, "{%d}(empty)"}, {161, "Money"}, {162, "Price"}, {163, "Left"},
                 {201, "Bond"}, {222, "Youkon"}, {370, "{%d}%s"}, {371, "Level"}, {372, " (best %d)"},
                 {373, "%d to next level"}, {377, "Attack"}, {378, "Defence"}, {379, "Magic"}, {380, "Resist"}})
            battle::bt_text_table().groups[0].texts[id] = string_t(text);
        battle::bt_text_table().groups[1].texts[member] = string_t("Ayla");
        battle::bt_text_table().groups[1].texts[0x01000020] = string_t("Bram");
        saved_scale = core::view_scale();
        saved_rect = core::view_rect();
        core::apply_letterbox(int(screen_width), int(screen_height));
        io->plain.equipment_names = {u"", u"{4}Buckler", u""};
        io->previews[1] = {{10, 20, 30, 40}, {0, 5, -3, 0}, {u"", u"{4}Buckler", u""}};
        auto facility = std::make_shared<fake_facility_t>();
        facility->opened_by_scenario = true;
        ASSERT_EQ(open_camp_process(io, facility), 1);
    }
    void TearDown() override
    {
        if (camp_holder().body)
            camp_holder().body->Release();
        battle::reset_bt_text();
        data::reset_game_record();
        info::unit_table().unload();
        image_table().unload();
        core::view_scale() = saved_scale;
        core::view_rect() = saved_rect;
        widget_gl_test::TearDown();
    }

    std::shared_ptr<panel_io_t> io = std::make_shared<panel_io_t>();
    orvane::test::data_folder_file units;
    orvane::test::data_folder_file images;
    double saved_scale = 1.0;
    core::view_rect_t saved_rect;
};

TEST_P(PanelPixels, TheStatusAndBarnPanelsWithTheirPreviewsMatchTheirGolden)
{
    system_t& camp = *running_camp();
    const auto status = pre_shared::make_pre_shared<status_panel_t>(camp);
    status->refresh();
    data::item_t shield;
    shield.id = 1;
    const auto preview = status->show_equipment(shield, true, 1);
    const auto underline = status->show_remarkable(1);
    const auto money = pre_shared::make_pre_shared<dynamic_youkon_viewer_t>(camp, currency_money);
    const auto payment = money->preview_change(-300);
    const auto distributed = money->modify(-45);

    draw_camp(*running_camp());
    capture();
    e2e::expect_matches_golden(orvane::test::screenshot_of(frame, int(screen_width), int(screen_height)),
                               GetParam().golden);
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, PanelPixels,
                         testing::Values(screen_t{1280, 720, "camp_panels_1280x720"},
                                         screen_t{1600, 900, "camp_panels_1600x900"},
                                         screen_t{1440, 1080, "camp_panels_1440x1080"}),
                         [](const testing::TestParamInfo<screen_t>& info) { return std::string(info.param.golden); });

} // namespace
} // namespace orvane::camp::test
