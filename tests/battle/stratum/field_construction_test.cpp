#include "battle/kit/hand_floor.h"
#include "battle/kit/recording_field_loader.h"
#include "battle/stratum/field_shapes.h"
#include "battle/stratum/floor_holder.h"
#include "platform/fs/folders.h"
#include "stratum_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

using namespace orvane;
using namespace orvane::stratum;

namespace {

std::filesystem::path map_folder()
{
    return platform::fs::module_path().parent_path() / "mesh" / "map";
}

// Every cell rock, the inner ones walkable room cells where `room` says so.
layout_function_t room_layout(std::int32_t width, std::int32_t height, std::int32_t x0, std::int32_t y0,
                              std::int32_t x1, std::int32_t y1)
{
    std::vector<std::string> rows(std::size_t(height), std::string(std::size_t(width), '#'));
    for (std::int32_t y = y0; y < y1; ++y)
        for (std::int32_t x = x0; x < x1; ++x)
            rows[std::size_t(y)][std::size_t(x)] = '1';
    return [rows](ROGUE::CRogueMap& map) { test::draw_hand_floor(map, rows, {{}}); };
}

layout_function_t drawn_layout(std::vector<std::string> rows)
{
    return [rows](ROGUE::CRogueMap& map) { test::draw_hand_floor(map, rows, {{}}); };
}

Xorshift::xorshift128_t seeds_of(std::uint32_t x, std::uint32_t y, std::uint32_t z, std::uint32_t w)
{
    Xorshift::xorshift128_t seeds;
    seeds.x = x, seeds.y = y, seeds.z = z, seeds.w = w;
    return seeds;
}

class FieldConstruction : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::use_stratum_tables();
        std::filesystem::remove_all(map_folder());
        log_enabled = 1;
        log_start();
    }
    void TearDown() override
    {
        std::filesystem::remove_all(map_folder());
        set_grid_size(0, 0);
    }

    // Empty files in the field's folder: "14a.x", "bg05a.x", "env.txt" ... after "<base>_".
    static void provide(const std::string& folder, std::initializer_list<std::string> files,
                        const std::string& base = {})
    {
        std::filesystem::create_directories(map_folder() / folder);
        for (const std::string& file : files)
            std::ofstream(map_folder() / folder / ((base.empty() ? folder : base) + "_" + file));
    }

    bool build(const layout_function_t& layout, std::string_view name, std::int32_t mode = 0,
               Xorshift::xorshift128_t seeds = seeds_of(1, 2, 3, 4))
    {
        EXPECT_TRUE(holder.create(nullptr, nullptr, layout));
        core::field_work_t work{setting, map, models};
        return holder.floor()->build_floor_field(work, seeds, mode, name);
    }

    // The recorded model lines without the environment line.
    std::vector<std::string> model_calls() const
    {
        std::vector<std::string> out;
        for (const std::string& line : loader.calls)
            if (line.starts_with("model "))
                out.push_back(line);
        return out;
    }
    // The letter of each placed tile of a shape, in placing order.
    std::string letters_of(const std::string& folder, int shape) const
    {
        char prefix[64];
        std::snprintf(prefix, sizeof prefix, "model %s\\%s_%02d", folder.c_str(), folder.c_str(), shape);
        std::string letters;
        for (const std::string& line : loader.calls)
            if (line.starts_with(prefix))
                letters += line[std::strlen(prefix)];
        return letters;
    }

    test::recording_field_loader_t loader;
    floor_holder_t holder;
    core::SFieldSetting setting;
    core::field_map_t map;
    std::vector<core::field_model_ptr> models;
};

neighbourhood_t walkable_at(std::initializer_list<neighbour_t> cells, std::initializer_list<neighbour_t> passages = {})
{
    neighbourhood_t around;
    for (neighbour_t n : cells)
        around.walkable[n] = true;
    for (neighbour_t n : passages)
        around.passage[n] = true;
    return around;
}

} // namespace

TEST(FieldShapes, RockTilesFromTheirWalkableNeighbours)
{
    struct case_t {
        neighbourhood_t around;
        std::int32_t shape;
    };
    const case_t cases[] = {
        {walkable_at({south}), 2},
        {walkable_at({east}), 4},
        {walkable_at({west}), 6},
        {walkable_at({north, north_west}), 8},
        {walkable_at({east, south}), 10},
        {walkable_at({west, south}), 11},
        {walkable_at({north, east}), 12},
        {walkable_at({west, north}), 13},
        {walkable_at({south_east, north_west}), 1},
        {walkable_at({south_west, north_east}), 3},
        {walkable_at({north_east, north_west}), 7},
        {walkable_at({north_west}), 9},
        {walkable_at({}), 14},
        {walkable_at({north, south}), 14},
        {walkable_at({north, east, south}), 14},
        {walkable_at({north, east, south, west}), 14},
    };
    for (const case_t& c : cases) {
        EXPECT_EQ(rock_tile_shape(c.around, false), c.shape);
        EXPECT_EQ(rock_tile_shape(c.around, true), c.shape) << "no passage around: the plain rules";
    }
}

TEST(FieldShapes, CorridorMouthsComeFirstNearPassages)
{
    struct case_t {
        neighbourhood_t around;
        std::int32_t shape;
    };
    const case_t cases[] = {
        // W walkable, S a corridor cell and SW open ground: a mouth.
        {walkable_at({west, south, south_west}, {south}), 6},
        {walkable_at({east, north, north_east}, {north}), 4},
        {walkable_at({north, east, north_east}, {east}), 8},
        {walkable_at({south, west, south_west}, {west}), 2},
        // The diagonal is a corridor too: no mouth.
        {walkable_at({west, south, south_west}, {south, south_west}), 14},
        // Only the cell itself is a passage cell: still the corridor rules.
        {walkable_at({south}, {self}), 14},
    };
    for (const case_t& c : cases)
        EXPECT_EQ(rock_tile_shape(c.around, true), c.shape);
}

TEST(FieldShapes, PassagePieces)
{
    struct case_t {
        neighbourhood_t around;
        passage_piece_t piece;
    };
    const case_t cases[] = {
        {walkable_at({north, south}), {2, 'a'}},
        {walkable_at({north, south}, {north, south}), {2, 'a'}},
        {walkable_at({north, south}, {south}), {2, 'b'}},
        {walkable_at({north, south}, {north}), {2, 'c'}},
        {walkable_at({east, west}, {east}), {1, 'b'}},
        {walkable_at({east, west}, {west}), {1, 'c'}},
        {walkable_at({east, south}), {3, 'a'}},
        {walkable_at({south, west}), {3, 'b'}},
        {walkable_at({north, east}), {3, 'c'}},
        {walkable_at({north, west}), {3, 'd'}},
        {walkable_at({north, south, west}), {4, 'a'}},
        {walkable_at({north, east, south}), {4, 'b'}},
        {walkable_at({east, south, west}), {4, 'c'}},
        {walkable_at({north, east, west}), {4, 'd'}},
        {walkable_at({}), {5, 'a'}},
        {walkable_at({north}), {5, 'a'}},
        {walkable_at({north, east, south, west}), {5, 'a'}},
    };
    for (const case_t& c : cases) {
        EXPECT_EQ(passage_piece(c.around, true), c.piece) << c.piece.number << c.piece.letter;
        EXPECT_EQ(passage_piece(c.around, false), plain_passage_piece);
    }
}

TEST_F(FieldConstruction, NoTileModelPlacesNothing)
{
    provide("bare", {"env.txt", "water01a.x"});
    EXPECT_FALSE(build(room_layout(6, 6, 2, 2, 4, 4), "bare"));
    EXPECT_EQ(loader.calls, (std::vector<std::string>{"environment bare\\bare_env.txt"}));
    EXPECT_TRUE(models.empty());
    EXPECT_NE(test::log_text().find("no tile model for the field bare\\bare"), std::string::npos);
}

TEST_F(FieldConstruction, MissingEnvironmentTakesTheReplacementPerspective)
{
    provide("plain", {"14a.x", "05a.x"});
    setting.fog = 1;
    EXPECT_FALSE(build(room_layout(5, 5, 1, 1, 4, 4), "plain\\plain"));
    EXPECT_EQ(setting.fog, 0); // reset to the defaults first
    EXPECT_FLOAT_EQ(setting.camera[graphic::raw_camera_t::pitch], 0.87266463f);
    EXPECT_FLOAT_EQ(setting.camera[graphic::raw_camera_t::distance], 70.0f);
    EXPECT_FLOAT_EQ(setting.perspective[graphic::_FLDPERS::fov], 0.43633232f);
    EXPECT_FALSE(models.empty());
}

TEST_F(FieldConstruction, ModelPositionAndSideFile)
{
    provide("plain", {"env.txt", "14a.x", "14a.txt"});
    EXPECT_TRUE(build(room_layout(20, 10, 5, 5, 8, 8), "plain\\plain"));
    const std::vector<std::string> calls = model_calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "model plain\\plain_14a.x -45 -0.05 15 side plain\\plain_14a.txt");
    EXPECT_EQ(models.size(), calls.size());
}

TEST_F(FieldConstruction, VariantCountsStopAtTheFirstMissingLetter)
{
    provide("plain", {"env.txt", "14a.x", "05a.x", "05b.x", "05c.x", "05e.x"});
    EXPECT_TRUE(build(room_layout(12, 12, 1, 1, 11, 11), "plain\\plain"));
    const std::string letters = letters_of("plain", 5);
    EXPECT_EQ(letters.size(), 100u);
    EXPECT_EQ(std::set<char>(letters.begin(), letters.end()), (std::set<char>{'a', 'b', 'c'}));

    std::vector<std::string> all;
    for (char c = 'a'; c <= 'z'; ++c)
        all.push_back(std::string("05") + c + ".x");
    for (const std::string& file : all)
        std::ofstream(map_folder() / "plain" / ("plain_" + file));
    loader.calls.clear();
    holder.release();
    EXPECT_TRUE(build(room_layout(12, 12, 1, 1, 11, 11), "plain\\plain", 0, seeds_of(5, 6, 7, 8)));
    const std::string many = letters_of("plain", 5);
    EXPECT_GT(std::set<char>(many.begin(), many.end()).size(), 10u);
    EXPECT_EQ(many.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
}

TEST_F(FieldConstruction, VariantModesDrawFromACopyOfTheSeeds)
{
    provide("plain", {"env.txt", "14a.x", "05a.x", "05b.x"});
    const Xorshift::xorshift128_t seeds = seeds_of(11, 22, 33, 44);
    // Mode 1: a repeat only after three redraws gave the same variant again.
    EXPECT_TRUE(build(room_layout(7, 3, 1, 1, 6, 2), "plain\\plain", 1, seeds));
    Xorshift::xorshift128_t draws = seeds;
    std::string expected;
    int last = 0;
    for (int cell = 0; cell < 5; ++cell) {
        int v = int(uniform_below(draws, 2));
        for (int redraw = 0; redraw < 3 && v == last; ++redraw)
            v = int(uniform_below(draws, 2));
        last = v;
        expected += char('a' + v);
    }
    EXPECT_EQ(letters_of("plain", 5), expected);

    // Mode 2: the first variant below one half, else the second.
    loader.calls.clear();
    holder.release();
    EXPECT_TRUE(build(room_layout(7, 3, 1, 1, 6, 2), "plain\\plain", 2, seeds));
    draws = seeds;
    expected.clear();
    for (int cell = 0; cell < 5; ++cell)
        expected += canonical_double(draws) < 0.5 ? 'a' : 'b';
    EXPECT_EQ(letters_of("plain", 5), expected);
}

TEST_F(FieldConstruction, RockBorderAndWaterCoverTheMargins)
{
    struct case_t {
        const char* name;
        const char* folder;
        const char* base;
        std::size_t border; // tiles of the border strips
    };
    // A 4 x 4 floor: margins 6, 5, 6, 2 give 70 + 28 + 42 + 42 tiles; the tall ones of
    // "cave\lake" (its field row's flag 4) 6, 7, 6, 1 give 98 + 14 + 48 + 48.
    const case_t cases[] = {{"plain\\plain", "plain", "plain", 182}, {"cave\\lake", "cave", "lake", 208}};
    for (const case_t& c : cases) {
        provide(c.folder, {"env.txt", "14a.x", "05a.x", "water01a.x"}, c.base);
        loader.calls.clear();
        models.clear();
        holder.release();
        EXPECT_TRUE(build(room_layout(4, 4, 1, 1, 3, 3), c.name)) << c.name;
        const std::vector<std::string> calls = model_calls();
        std::size_t water = 0;
        for (const std::string& line : calls)
            water += line.find("water01a") != std::string::npos;
        EXPECT_EQ(water, 6u) << c.name; // ceil(16 / 6) x ceil(11 / 6), or ceil(12 / 6) when tall
        EXPECT_EQ(calls.size() - water - 4, c.border) << c.name;
    }
    EXPECT_EQ(model_calls().back(), "model cave\\lake_water01a.x 20 0 -5");
}

TEST_F(FieldConstruction, PassagePiecesAlongCorridors)
{
    // A corridor from room 1 east to room 2; bg01 exists only with letter a.
    const std::vector<std::string> rows{
        "##########",
        "#11++++22#",
        "#11####22#",
        "##########",
    };
    provide("tunnel", {"env.txt", "14a.x", "05a.x", "bg05a.x", "bg01a.x"});
    EXPECT_FALSE(build(drawn_layout(rows), "tunnel"));
    std::vector<std::string> passages;
    for (const std::string& line : model_calls())
        if (line.find("_bg") != std::string::npos)
            passages.push_back(line.substr(line.find("_bg") + 1, 5));
    // The ends open onto rooms: 'b' (only E a passage) first, 'c' (only W) last; they do not
    // exist, so the plain piece stands in after each failed load.
    EXPECT_EQ(passages, (std::vector<std::string>{"bg01b", "bg05a", "bg01a", "bg01a", "bg01c", "bg05a"}));
}
