// The player's panel, three companions' panels in their rows and the DP panel with three stacked
// bars, drawn on the GL device at 1280 x 720 from the sample game's pictures, fonts and tables,
// against their golden.
#include "core/core.h"
#include "core/fake_ports.h"
#include "core/view_rect.h"
#include "data/tables/config_documents.h"
#include "data/tables/tables.h"
#include "documents/data_folder.h"
#include "e2e/golden_check.h"
#include "images/image_source.h"
#include "interface/actors/rows/actor_rows.h"
#include "interface/hud/panels/dp_drawer.h"
#include "interface/hud/panels/pc_drawer.h"
#include "interface/hud/panels/vl_drawer.h"
#include "ui/widget/image_rows.h"

#include "interface_gl/screenshot.h"
#include "widget_gl_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <list>
#include <utility>
#include <sstream>

namespace orvane::test {
namespace {

const std::filesystem::path sample = ORVANE_SAMPLE_DATA "/game00";

std::string read_text(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class StatusPanelPixels : public widget_gl_test {
protected:
    void SetUp() override
    {
        widget_gl_test::SetUp();
        for (const char* picture : {"hud_player", "hud_valet", "hud_dp", "hud_level", "dp_bars", "digits_small",
                                    "digits_large", "ch010", "ch110"})
            write_picture(picture);
        for (const char* table : {"btImage.tsv", "btChCode.tsv", "btActor.tsv", "btDeviltry.tsv", "btConfig.json"})
            write_table(table);
        unload();
        saved_scale = std::exchange(core::view_scale(), 1.0); // the gauges' borders one pixel wide
        core = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
    }
    void TearDown() override
    {
        core.reset();
        core::view_scale() = saved_scale;
        tables.clear();
        unload();
        widget_gl_test::TearDown();
    }

    static void unload()
    {
        image_table().unload();
        charcode_table().unload();
        Interface::actor_rows().unload();
        info::deviltry_table().unload();
        data::unload_config_documents();
    }
    void write_picture(const std::string& name)
    {
        const auto source = sample / "bmp" / "battle" / (name + ".image");
        const std::vector<std::uint8_t> png = tools::encode_png(tools::image_from_text(read_text(source), source.string()));
        const auto path = platform::fs::module_path().parent_path() / "bmp" / "battle" / (name + ".png");
        std::filesystem::create_directories(path.parent_path());
        write_file_bytes(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
        image_files.push_back(path);
    }
    void write_table(const std::string& source_name)
    {
        const auto source = sample / "data" / source_name;
        const std::vector<std::uint8_t> bytes = tools::data_file_from_source(read_text(source), source);
        tables.emplace_back(source.stem().string(), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    tools::rgba_image_t screenshot() const { return screenshot_of(frame, int(screen_width), int(screen_height)); }

    fake_input_port input;
    fake_shell_port shell;
    std::list<data_folder_file> tables;
    std::shared_ptr<core::core_t> core;
    double saved_scale = 1.0;
};

TEST_F(StatusPanelPixels, ThePlayerCompanionAndDpPanelsMatchTheirGolden)
{
    const auto player = pre_shared::make_pre_shared<Interface::pc_drawer_t>(*core, 10, 12, true, 123.0, 200.0);
    struct companion_t {
        int key, level;
        double hp, max_hp;
    };
    // The third is below the sample's low ratio (0.2) and shows the low colour.
    const companion_t companions[] = {{110, 5, 40, 40}, {113, 9, 27, 55}, {120, 30, 9, 120}};
    std::vector<std::shared_ptr<Interface::vl_drawer_t>> panels;
    for (int row = 0; row < 3; ++row) {
        const companion_t& c = companions[row];
        panels.push_back(pre_shared::make_pre_shared<Interface::vl_drawer_t>(*core, c.key, c.level, true, c.hp, c.max_hp));
        panels.back()->place(row + 1, true);
    }
    const auto dp = pre_shared::make_pre_shared<Interface::dp_drawer_t>(*core, 1.0);
    dp->show(true);
    dp->set_value(80, true); // the sample's 100 DP: 33 a bar, so three bars
    ASSERT_EQ(dp->per_bar, 33);

    graphic::context_t context;
    core->draws.sort_if_needed();
    core->draws.for_each([&](draw::node_t& node) { node.draw(context); });
    capture();
    e2e::expect_matches_golden(screenshot(), "status_panels");
}

} // namespace
} // namespace orvane::test
