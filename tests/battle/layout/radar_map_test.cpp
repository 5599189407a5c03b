#include "battle/kit/null_device.h"
#include "battle/layout/rogue_map.h"
#include "core/view_rect.h"
#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "foundation/log/log.h"
#include "platform/d3d9/null_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using ROGUE::CRogueMap;
using ROGUE::SCell;

namespace {

// A4R4G4B4 forms of the radar's colours.
constexpr std::uint16_t clear = 0x0000, grey = 0xf666, white = 0xffff, blue = 0xf44f, dark = 0xf000;

class radar_map_test : public testing::Test {
protected:
    void SetUp() override { orvane::log_start(); }
    void TearDown() override
    {
        orvane::core::view_rect() = {};
        orvane::core::view_scale() = 1.0;
    }
    orvane::test::null_device_scope device;

    static std::string log_text()
    {
        std::ifstream in(orvane::log_file_path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// Rows of '#' (rock) and '.' (room floor).
void shape(CRogueMap& map, const std::vector<std::string>& rows)
{
    map.floor_height = std::int32_t(rows.size());
    map.floor_width = std::int32_t(rows[0].size());
    map.cells.clear();
    for (const std::string& row : rows)
        for (char c : row)
            map.cells.emplace_back(-1, c == '#' ? SCell::kind_rock : SCell::kind_room, c == '#' ? 0 : 1, c != '#');
}

void set_flags(CRogueMap& map, std::int32_t x, std::int32_t y, std::uint32_t flags)
{
    map.cells[std::size_t(y * map.floor_width + x)].set_flags(flags);
}

using orvane::test::texels_t;

texels_t texels(D3DTexture* texture)
{
    return orvane::test::read_texels16(texture);
}

// Every pixel of cell (x, y) at cell size 8 has `colour`.
void expect_cell(const texels_t& t, std::int32_t x, std::int32_t y, std::uint16_t colour, const char* what)
{
    EXPECT_TRUE(t.square_is(x * 8, y * 8, 8, colour)) << what << " cell (" << x << "," << y << ")";
}

TEST_F(radar_map_test, builds_two_transparent_a4r4g4b4_layers_of_the_floor_size)
{
    struct case_t {
        std::int32_t asked, cell_size, side;
        bool open;
    };
    const case_t cases[] = {{0, 8, 440, true}, {-3, 8, 440, true}, {4, 4, 220, false}};
    for (const case_t& c : cases) {
        CRogueMap map;
        shape(map, std::vector<std::string>(55, std::string(55, '#')));
        ASSERT_TRUE(map.build_radar_map(c.asked, c.open));
        EXPECT_EQ(map.radar_cell_size, c.cell_size);
        ASSERT_NE(map.radar_map, nullptr);
        EXPECT_EQ(map.radar_map->name, "RadarMap");
        EXPECT_EQ(map.radar_map->width, UINT(c.side));
        EXPECT_EQ(map.radar_map->height, UINT(c.side));
        EXPECT_EQ(map.radar_map->format, D3DFMT_A4R4G4B4);
        EXPECT_EQ(map.radar_map->plain_texture()->GetLevelCount(), 1u);
        EXPECT_NE(map.radar_map->backup, nullptr) << "backed up";
        EXPECT_EQ(map.open_map != nullptr, c.open);
        if (c.open) {
            EXPECT_EQ(map.open_map->name, "OpenMap");
            EXPECT_EQ(map.open_map->width, UINT(c.side));
            EXPECT_TRUE(texels(map.open_map).all(clear));
        }
        EXPECT_TRUE(texels(map.radar_map).all(clear)) << "deep rock stays transparent";
    }
}

TEST_F(radar_map_test, walls_get_a_white_edge_with_a_grey_shade_toward_floor_even_diagonally)
{
    CRogueMap map;
    shape(map, {"##", "#."});
    ASSERT_TRUE(map.build_radar_map(8, true));
    const texels_t t = texels(map.radar_map);
    // (0,0) touches floor only diagonally: a 3 × 3 corner, its inner 2 × 2 white.
    for (std::int32_t y = 0; y < 8; ++y)
        for (std::int32_t x = 0; x < 8; ++x) {
            const std::uint16_t want = x >= 6 && y >= 6 ? white : x >= 5 && y >= 5 ? grey : clear;
            ASSERT_EQ(t.at(x, y), want) << "corner cell pixel (" << x << "," << y << ")";
        }
    // (1,0) has floor below: the bottom band over the full width.
    for (std::int32_t y = 0; y < 8; ++y)
        for (std::int32_t x = 8; x < 16; ++x)
            ASSERT_EQ(t.at(x, y), y >= 6 ? white : y == 5 ? grey : clear) << "band pixel (" << x << "," << y << ")";
    // (0,1) has floor to its right: the right band.
    for (std::int32_t y = 8; y < 16; ++y)
        for (std::int32_t x = 0; x < 8; ++x)
            ASSERT_EQ(t.at(x, y), x >= 6 ? white : x == 5 ? grey : clear) << "band pixel (" << x << "," << y << ")";
    expect_cell(t, 1, 1, blue, "floor");
}

TEST_F(radar_map_test, open_map_shows_known_cells_and_the_walls_around_them)
{
    CRogueMap map;
    shape(map, {"#####", "#...#", "#####", "#####"});
    ASSERT_TRUE(map.build_radar_map(0, true));
    map.update_radar_map();
    const texels_t none = texels(map.open_map);
    EXPECT_TRUE(none.all(clear)) << "no flags: nothing shows";

    for (auto& cell : map.cells)
        cell.set_flags(SCell::flag_revealed);
    set_flags(map, 2, 1, SCell::flag_lit | SCell::flag_revealed);
    map.update_radar_map();
    const texels_t t = texels(map.open_map);
    expect_cell(t, 1, 1, dark, "revealed floor");
    expect_cell(t, 3, 1, dark, "revealed floor");
    expect_cell(t, 2, 1, white, "visited floor");
    expect_cell(t, 0, 0, white, "wall touching floor");
    expect_cell(t, 4, 2, white, "wall touching floor");
    // Revealed deep rock has revealed rock around it: a wall shows white once anything next to
    // it is known, so only the flags decide, not the floor.
    expect_cell(t, 0, 3, white, "rock next to revealed rock");

    // The forgotten floor: flags cleared, the mask empty again.
    for (auto& cell : map.cells)
        cell.set_flags(0);
    map.update_radar_map();
    EXPECT_EQ(texels(map.open_map), none);
}

TEST_F(radar_map_test, mark_explored_flags_only_floor_cells_and_draws_as_a_full_update_would)
{
    struct case_t {
        std::int32_t x0, y0, x1, y1;
        std::vector<std::pair<int, int>> flagged;
    };
    const case_t cases[] = {
        {-3, -3, 1, 1, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
        {3, 2, 9, 9, {{3, 2}, {4, 2}, {3, 3}, {4, 3}}},
        {INT_MIN, 3, INT_MAX, INT_MAX, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}},
        {5, 0, 9, 9, {}},
        {2, 2, 1, 1, {}},
    };
    for (const case_t& c : cases) {
        CRogueMap map, reference;
        for (CRogueMap* m : {&map, &reference}) {
            shape(*m, {"#####", "#...#", "#.#.#", "#####"});
            ASSERT_TRUE(m->build_radar_map(0, true));
        }
        map.mark_explored(c.x0, c.y0, c.x1, c.y1);
        for (std::int32_t y = 0; y < 4; ++y)
            for (std::int32_t x = 0; x < 5; ++x) {
                const bool want = std::find(c.flagged.begin(), c.flagged.end(), std::pair{int(x), int(y)}) != c.flagged.end();
                EXPECT_EQ(map.cells[std::size_t(y * 5 + x)].flags(), want ? SCell::flag_explored : 0u)
                    << "(" << x << "," << y << ") after " << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1;
            }
        reference.cells = map.cells;
        reference.update_radar_map();
        EXPECT_EQ(texels(map.open_map), texels(reference.open_map)) << c.x0 << "," << c.y0;
    }
}

TEST_F(radar_map_test, lighting_a_list_of_cells_redraws_as_a_full_update_would)
{
    const std::vector<std::string> rows{"#######", "#..#..#", "#.....#", "##.#..#", "#######"};
    const auto at = [&](std::int32_t x, std::int32_t y) { return y * std::int32_t(rows[0].size()) + x; };
    struct case_t {
        const char* what;
        std::vector<std::pair<int, int>> marked_before; // lit and explored, drawn whole
        std::vector<std::int32_t> lit;                  // then lit and explored as a list
    };
    const case_t cases[] = {
        {"one cell on an empty map", {}, {at(2, 2)}},
        {"neighbours in one list", {}, {at(1, 1), at(2, 1), at(1, 2), at(2, 2)}},
        {"beside cells lit before", {{4, 1}, {5, 1}}, {at(4, 2), at(5, 2)}},
        {"cells again that were lit", {{2, 2}}, {at(2, 2), at(2, 3)}},
        {"floor corners and the last cell", {}, {at(0, 0), at(6, 4), at(1, 1)}},
        {"indices off the floor are skipped", {}, {-1, at(5, 3), at(6, 4) + 1}},
    };
    for (const case_t& c : cases) {
        CRogueMap map, reference;
        for (CRogueMap* m : {&map, &reference}) {
            shape(*m, rows);
            ASSERT_TRUE(m->build_radar_map(0, true));
        }
        for (auto [x, y] : c.marked_before)
            set_flags(map, x, y, SCell::flag_lit | SCell::flag_explored);
        set_flags(map, 4, 3, SCell::flag_revealed);
        map.update_radar_map();
        for (std::int32_t index : c.lit)
            if (index >= 0 && std::size_t(index) < map.cells.size())
                map.cells[std::size_t(index)].set_flags(map.cells[std::size_t(index)].flags() | SCell::flag_lit
                                                        | SCell::flag_explored);
        map.update_radar_cells(c.lit);
        reference.cells = map.cells;
        reference.update_radar_map();
        EXPECT_EQ(texels(map.open_map), texels(reference.open_map)) << c.what;
    }
}

TEST_F(radar_map_test, device_loss_and_reset_restore_the_same_texels)
{
    CRogueMap map;
    shape(map, {"######", "#..#.#", "#....#", "######"});
    ASSERT_TRUE(map.build_radar_map(0, true));
    map.mark_explored(1, 1, 2, 2);
    set_flags(map, 4, 1, SCell::flag_lit);
    map.update_radar_map();
    const texels_t radar = texels(map.radar_map), open = texels(map.open_map);

    map.on_device_reset(false);
    EXPECT_EQ(map.radar_map, nullptr);
    EXPECT_EQ(map.open_map, nullptr);
    map.draw_radar_map(1, false);
    EXPECT_TRUE(orvane::platform::d3d9::null_renderer_of(D3D_GetDevice())->draws.empty()) << "nothing to draw";

    map.on_device_reset(true);
    ASSERT_NE(map.radar_map, nullptr);
    ASSERT_NE(map.open_map, nullptr);
    EXPECT_EQ(texels(map.radar_map), radar);
    EXPECT_EQ(texels(map.open_map), open);
}

TEST_F(radar_map_test, a_floor_too_large_for_one_texture_has_no_radar_and_one_log_line)
{
    CRogueMap map;
    shape(map, {std::string(1100, '.')});
    EXPECT_FALSE(map.build_radar_map(0, true));
    EXPECT_EQ(map.radar_map, nullptr);
    EXPECT_EQ(map.open_map, nullptr);
    map.mark_explored(0, 0, 3, 0);
    map.update_radar_map();
    map.draw_radar_map(1, true);
    EXPECT_TRUE(orvane::platform::d3d9::null_renderer_of(D3D_GetDevice())->draws.empty());
    EXPECT_EQ(map.cells[2].flags(), SCell::flag_explored) << "the floor keeps its flags";
    const std::string log = log_text();
    EXPECT_NE(log.find("radar: error: RadarMap of 8800 x 8 pixels exceeds the device's texture size"), std::string::npos)
        << log;
    std::size_t errors = 0;
    for (std::size_t at = log.find("error"); at != std::string::npos; at = log.find("error", at + 1))
        ++errors;
    EXPECT_EQ(errors, 1u) << log;
}

TEST_F(radar_map_test, draws_in_the_lower_right_corner_or_centred_modulated_by_the_open_map)
{
    struct case_t {
        bool centred;
        float left, top;
    };
    // A 10 × 5 floor at cell size 8 is 80 × 40 pixels; scale 2 on a view scale of 0.5 makes
    // 2 × 0.5 / 8 screen pixels a texel: 10 × 5 inside the 600 × 360 view at (20, 40).
    const case_t cases[] = {{false, 20 + 600 - 10, 40 + 360 - 5}, {true, 20 + (600 - 10) / 2.0f, 40 + (360 - 5) / 2.0f}};
    for (const case_t& c : cases) {
        orvane::core::view_rect() = {20, 40, 620, 400};
        orvane::core::view_scale() = 0.5;
        CRogueMap map;
        shape(map, std::vector<std::string>(5, std::string(10, '.')));
        ASSERT_TRUE(map.build_radar_map(0, true));
        auto* null = orvane::platform::d3d9::null_renderer_of(D3D_GetDevice());
        null->draws.clear();
        map.draw_radar_map(2, c.centred);
        EXPECT_EQ(map.radar_mode, c.centred ? 1 : 0);
        EXPECT_FLOAT_EQ(map.radar_scale, 0.125f);
        EXPECT_FLOAT_EQ(map.drawn_width, 10.0f);
        EXPECT_FLOAT_EQ(map.drawn_height, 5.0f);
        ASSERT_EQ(null->draws.size(), 1u);
        const auto& draw = null->draws[0];
        EXPECT_EQ(draw.state.stage[1][D3DTSS_COLOROP], DWORD(D3DTOP_MODULATE));
        EXPECT_EQ(draw.state.stage[1][D3DTSS_ALPHAOP], DWORD(D3DTOP_MODULATE));
        EXPECT_EQ(draw.state.stage[1][D3DTSS_TEXCOORDINDEX], 0u);
        EXPECT_EQ(draw.state.textures[1], map.open_map->texture);
        EXPECT_EQ(draw.state.textures[0], map.radar_map->texture);
        float first[5];
        std::memcpy(first, draw.vertices.data(), sizeof first);
        EXPECT_FLOAT_EQ(first[0], c.left - 0.5f);
        EXPECT_FLOAT_EQ(first[1], c.top - 0.5f);
        std::uint32_t colour;
        std::memcpy(&colour, draw.vertices.data() + 16, 4);
        EXPECT_EQ(colour, 0x9cffffffu);

        DWORD op = 0, index = 0;
        IDirect3DBaseTexture9* stage1 = reinterpret_cast<IDirect3DBaseTexture9*>(1);
        D3D_GetDevice()->GetTextureStageState(1, D3DTSS_COLOROP, &op);
        D3D_GetDevice()->GetTextureStageState(1, D3DTSS_TEXCOORDINDEX, &index);
        D3D_GetDevice()->GetTexture(1, &stage1);
        EXPECT_EQ(op, DWORD(D3DTOP_DISABLE));
        EXPECT_EQ(index, 1u);
        EXPECT_EQ(stage1, nullptr);
    }
}

} // namespace
