// The floor's markings on the GL device through the core's 2D layers, as the 3D pass draws
// them, compared with golden images (tests/battle/goldens/overlay_*.golden; regenerated with
// ORVANE_REGENERATE_GOLDENS=1): the grid, outlines with filled cells, and the area frame.
#include "battle/stratum/floor_holder.h"
#include "battle/stratum/overlay_cache.h"
#include "core/core.h"
#include "device/d3d_gl/gl_app_fixture.h"
#include "foundation/types/pre_shared.h"
#include "e2e/golden_check.h"
#include "platform/fs/folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <numbers>

namespace orvane::test {
namespace {

namespace fs = std::filesystem;
using stratum::cell_pos;

constexpr D3DCOLOR background = 0xFF203040;

// A room of 4 × 3 cells with a passage cell east of it.
stratum::layout_function_t small_floor()
{
    return [](ROGUE::CRogueMap& map) {
        const char* rows[] = {"#######", "#1111+#", "#1111##", "#1111##", "#######"};
        map.floor_width = 7;
        map.floor_height = 5;
        for (const char* row : rows)
            for (const char* c = row; *c; ++c) {
                if (*c == '#')
                    map.cells.emplace_back();
                else if (*c == '+')
                    map.cells.emplace_back(0, ROGUE::Cell::kind_passage, -1, 1);
                else
                    map.cells.emplace_back(0, ROGUE::Cell::kind_room, 1, 1);
            }
        ROGUE::Block block;
        block.kind = ROGUE::Block::kind_room;
        block.room = 1;
        block.side.fill(ROGUE::Block::side_wall);
        block.side[ROGUE::Block::east] = ROGUE::Block::side_passage;
        block.point[ROGUE::Block::east] = {5, 1};
        map.width = 1;
        map.height = 1;
        map.blocks.push_back(block);
        map.rooms.push_back({0, 0, 1, 1});
        map.cell_rooms.push_back({});
    };
}

tools::rgba_image_t screenshot(const target_pixels& pixels)
{
    tools::rgba_image_t image{int(pixels.width), int(pixels.height), {}};
    image.pixels.reserve(pixels.values.size() * 4);
    for (D3DCOLOR value : pixels.values)
        image.pixels.insert(image.pixels.end(), {std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value), 0xFF});
    return image;
}

struct scene_t {
    const char* name;
    std::function<std::shared_ptr<void>(stratum::stratum_t&)> mark;
};

class overlay_pixels : public d3d_app_gl_test, public testing::WithParamInterface<scene_t> {
protected:
    static fs::path image_path() { return platform::fs::module_path().parent_path() / "bmp" / "battle" / "waku02b.png"; }

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(create_device(1280, 720));
        const fs::path source = fs::path(ORVANE_SAMPLE_GAME) / "bmp" / "battle" / "waku02b.image";
        const auto png = tools::encode_png(tools::image_from_text(read_file_bytes(source), source.string()));
        fs::create_directories(image_path().parent_path());
        write_file_bytes(image_path(), std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
        ASSERT_TRUE(holder.create(nullptr, core.get(), small_floor()));
        D3D_SetPerspective(std::numbers::pi_v<float> / 4, 1280.0f / 720.0f, 1.0f, 1000.0f);
        D3D_SetCamera({0, 30, -14}, {0, 0, 0}, {0, 1, 0});
    }
    void TearDown() override
    {
        holder.release();
        stratum::set_grid_size(0, 0);
        fs::remove(image_path());
        d3d_app_gl_test::TearDown();
    }

    // The frame's 2D layers over a cleared target, as the 3D pass draws them.
    target_pixels draw()
    {
        EXPECT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, background, 1.0f, 0), S_OK);
        EXPECT_EQ(device->BeginScene(), S_OK);
        core::prepare_2d_nodes(*core);
        core::draw_2d_layer(*core, core::has_3d_t::back);
        core::draw_2d_layer(*core, core::has_3d_t::front);
        EXPECT_EQ(device->EndScene(), S_OK);
        return read_render_target(device);
    }

    std::shared_ptr<core::core_t> core = pre_shared::make_pre_shared<core::core_t>(nullptr, nullptr);
    stratum::floor_holder_t holder;
};

TEST_P(overlay_pixels, the_marking_matches_its_golden)
{
    const scene_t& scene = GetParam();
    const auto marking = scene.mark(*holder.floor());
    const target_pixels pixels = draw();
    std::size_t changed = 0;
    for (D3DCOLOR value : pixels.values)
        changed += (value & 0xFFFFFF) != (background & 0xFFFFFF);
    EXPECT_GT(changed, 100u) << "the marking shows";
    e2e::expect_matches_golden(screenshot(pixels), std::string("overlay_") + scene.name);
}

const std::vector<cell_pos> outlined{{1, 1}, {2, 2}, {5, 1}};

INSTANTIATE_TEST_SUITE_P(
    scenes, overlay_pixels,
    testing::Values(scene_t{"grid", [](stratum::stratum_t& floor) -> std::shared_ptr<void> { return floor.shared_source(); }},
                    scene_t{"outline",
                            [](stratum::stratum_t& floor) -> std::shared_ptr<void> {
                                auto both = std::make_shared<std::pair<std::shared_ptr<void>, std::shared_ptr<void>>>();
                                both->first = floor.cell_outlines(outlined, 0xFFFF2020);
                                both->second = floor.cell_boxes(outlined);
                                return both;
                            }},
                    scene_t{"frame",
                            [](stratum::stratum_t& floor) -> std::shared_ptr<void> {
                                return floor.make_grid_enclosed({2, 1, 4, 3});
                            }}),
    [](const testing::TestParamInfo<scene_t>& info) { return info.param.name; });

} // namespace
} // namespace orvane::test
