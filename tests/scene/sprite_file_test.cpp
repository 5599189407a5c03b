#include "scene/sprite/sprite_file.h"

#include "device/d3d/resources/d3d_texture.h"
#include "sprite_file_builder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orvane {
namespace {

using scene::compile_sprite_anime;

std::vector<std::uint16_t> floats(std::initializer_list<float> values)
{
    std::vector<std::uint16_t> words;
    for (float f : values) {
        std::uint16_t halves[2];
        std::memcpy(halves, &f, 4);
        words.insert(words.end(), {halves[0], halves[1]});
    }
    return words;
}

struct compile_case {
    const char* text;
    bool spx;
    std::vector<std::uint16_t> words;
    std::int32_t total_ms, frames;
    std::size_t stopped_at = std::string_view::npos;
};

TEST(SpriteAnimationText, CompilesToTheWordsOfThePlayer)
{
    std::vector<std::uint16_t> spx_move{0xFFFC};
    for (std::uint16_t w : floats({1.5f, -2.0f, 0.25f}))
        spx_move.push_back(w);
    const compile_case cases[] = {
        {"p1,2,3", false, {0xFFFD, 1, 2, 3, 0xFF01}, 60, 3},
        {"s50p-3", false, {0xFFFE, 50, 0xFFFD, 1, 2, 3, 0xFF01}, 150, 3},
        {"P4-6 s10 p-2", false, {0xFFFD, 4, 5, 6, 0xFF01, 0xFFFE, 10, 0xFFFD, 1, 2, 0xFF01}, 80, 5},
        // A line break ends the list; the digit after it is no command: all words go, the counts stay.
        {"p1 2\n3", false, {}, 40, 2, 5},
        {"pAb", false, {0xFFFD, 0xFF03, 0, 0xFF03, 1, 0xFF01}, 0, 0},
        {"pm", false, {0xFFFD, 0xFF01, 0xFFFC, 0, 0}, 0, 0},
        {"m-4,6", false, {0xFFFC, std::uint16_t(-4), 6}, 0, 0},
        {"m1.5 -2 0.25", true, spx_move, 0, 0},
        {"s1.9", false, {0xFFFE, 1}, 0, 0},
        // A frame number among the control words cannot be shown.
        {"p65280", false, {}, 0, 0, 1},
        // Numbers no 32-bit integer holds are malformed, not truncated; what came before them still counts.
        {"s70000p1", false, {0xFFFE, 4464, 0xFFFD, 1, 0xFF01}, 4464, 1},
        {"p1s99999999999p2", false, {}, 20, 1, 3},
        {"p1-99999999999999999999", false, {}, 20, 1, 3},
        {"p99999999999999999999", false, {}, 0, 0, 1},
        {"m3,-99999999999", false, {}, 0, 0, 3},
        // A sound with no closing bracket is malformed.
        {"p1(se001", false, {}, 20, 1, 2},
    };
    for (const compile_case& c : cases) {
        const auto compiled = compile_sprite_anime(c.text, c.spx, [](const std::string&) { return -1; });
        EXPECT_EQ(compiled.words, c.words) << c.text;
        EXPECT_EQ(compiled.total_ms, c.total_ms) << c.text;
        EXPECT_EQ(compiled.frames, c.frames) << c.text;
        EXPECT_EQ(compiled.stopped_at, c.stopped_at) << c.text;
    }
}

TEST(SpriteAnimationText, SoundsAreNumberedAndOnesThatCannotLoadAreLeftOut)
{
    std::vector<std::string> asked;
    const auto add = [&](const std::string& name) {
        asked.push_back(name);
        return name == "gone" ? -1 : int(asked.size()) - 1;
    };
    const auto compiled = compile_sprite_anime("p1(se001)2(gone)3", false, add);
    EXPECT_EQ(compiled.words, (std::vector<std::uint16_t>{0xFFFD, 1, 0xFF04, 0, 2, 3, 0xFF01}));
    EXPECT_EQ(asked, (std::vector<std::string>{"se001", "gone"}));
    EXPECT_EQ(compiled.frames, 3);
}

// Textures made without a device; the file's record releases them.
scene::sprite_loaders_t counting_loaders(std::vector<std::string>& paths, bool fail = false)
{
    return {[&paths, fail](const std::string& path) -> D3DTexture* {
                paths.push_back(path);
                return fail ? nullptr : new D3DTexture();
            },
            nullptr};
}

bool read(const test::sprite_file_builder& file, scene::sprite_data_t& data, std::vector<std::string>& paths,
          bool fail = false)
{
    const std::string bytes = file.bytes();
    return scene::read_sprite_file({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                                   "sprite\\chars\\hero.spr", counting_loaders(paths, fail), data);
}

TEST(SpriteFile, ReadsEveryVersionsPointListsCellsAndAnimations)
{
    struct version_case {
        const char* magic;
        std::vector<std::vector<std::uint32_t>> written, read;
    };
    const std::uint32_t p1 = 0x0005FFFE, p2 = 0xFFF00010; // (-2, 5) and (16, -16)
    const version_case cases[] = {
        {"SPA2", {}, {}},
        {"SPX0", {}, {}},
        {"SPA3", {{p1, p2}, {scene::no_point, p1}, {p2, scene::no_point}}, {{p1, p2}, {}, {p2}}},
        {"SPX3", {{p1, p2}}, {{p1, p2}}},
        {"SPA4", {{p1}, {}, {p1, p2, p1}}, {{p1}, {}, {p1, p2, p1}}},
        {"SPA5", {{p2}, {p1, p2}}, {{p2}, {p1, p2}}},
    };
    for (const version_case& c : cases) {
        test::sprite_file_builder file;
        file.magic = c.magic;
        file.textures = {{"a.png", 2}, {"sub\\b.png", 7}};
        file.points = c.written;
        file.cells = {{1, 3, 10, 20, 30, 40, -5, -6}};
        file.animes = {{"Walk", "p3"}, {"walk", "p1"}, {"IDLE", "s40p3"}};
        scene::sprite_data_t data;
        std::vector<std::string> paths;
        ASSERT_TRUE(read(file, data, paths)) << c.magic;
        EXPECT_EQ(data.spx, c.magic[2] == 'X') << c.magic;
        EXPECT_EQ(paths, (std::vector<std::string>{"sprite\\chars\\a.png", "sprite\\chars\\sub\\b.png"}));
        EXPECT_EQ(data.texture_blends, (std::vector<std::int32_t>{2, 7}));
        EXPECT_EQ(data.points, c.read) << c.magic;
        ASSERT_EQ(data.cells.size(), 1u);
        const scene::sprite_cell_t& cell = data.cells[0];
        EXPECT_EQ(cell.texture, 1u);
        EXPECT_EQ(cell.id, 3);
        EXPECT_EQ((std::vector<std::int32_t>{cell.left, cell.top, cell.right, cell.bottom, cell.offset_x, cell.offset_y}),
                  (std::vector<std::int32_t>{10, 20, 40, 60, -5, -6}));
        // Names differing only in letter case: the first one wins.
        EXPECT_EQ(data.labels.at("WALK"), 0);
        EXPECT_EQ(data.labels.at("IDLE"), 2);
        EXPECT_EQ(data.animes[2].total_ms, 40);
        const std::vector<std::uint16_t> idle(data.stream.begin() + std::ptrdiff_t(data.animes[2].commands),
                                              data.stream.end());
        EXPECT_EQ(idle, (std::vector<std::uint16_t>{0xFFFE, 40, 0xFFFD, 3, 0xFF01, 0xFFFF}));
        // The block: its size, then the name padded to whole words.
        const std::size_t block = data.animes[2].block;
        EXPECT_EQ(data.stream[block], (data.stream.size() - block) * 2);
        EXPECT_EQ(data.animes[2].commands, block + 1 + 3); // "IDLE" and its terminator: three words
    }
}

TEST(SpriteFile, CellExtensionsApplyToTheCellTheyNameOnly)
{
    test::sprite_file_builder file;
    file.magic = "SPA5";
    file.cells = {{0, 1, 0, 0, 4, 4, 0, 0}, {0, 2, 0, 0, 4, 4, 0, 0}, {0, 2, 4, 0, 4, 4, 0, 0}};
    file.animes = {{"A", "p1"}};
    scene::sprite_data_t plain;
    std::vector<std::string> paths;
    ASSERT_TRUE(read(file, plain, paths));
    for (const scene::sprite_cell_t& cell : plain.cells) {
        EXPECT_EQ(cell.rotation[2], 0.0f);
        EXPECT_EQ(cell.scale[0], 1.0f);
    }
    file.extension_block = true;
    file.extensions = {{2, 1, {0, 0, 0.5f}, {2, 3, 4}}, {1, 1, {1, 1, 1}, {9, 9, 9}}, {7, 0, {1, 1, 1}, {9, 9, 9}}};
    scene::sprite_data_t extended;
    ASSERT_TRUE(read(file, extended, paths));
    EXPECT_EQ(extended.cells[2].rotation[2], 0.5f);
    EXPECT_EQ(extended.cells[2].scale[1], 3.0f);
    // The second cell of id 1 is a cell of id 2, and id 7 has no cell: both records are ignored.
    EXPECT_EQ(extended.cells[0].scale[0], 1.0f);
    EXPECT_EQ(extended.cells[1].scale[0], 1.0f);
}

TEST(SpriteFile, RefusesFilesItCannotReadWhole)
{
    test::sprite_file_builder good;
    good.cells = {{0, 1, 0, 0, 4, 4, 0, 0}};
    good.animes = {{"A", "p1"}};
    std::vector<std::string> paths;
    const std::string bytes = good.bytes();
    struct bad_case {
        const char* what;
        std::string bytes;
    };
    std::string other_magic = bytes;
    other_magic.replace(0, 4, "SPA6");
    std::string long_count = bytes;
    long_count[6] = char(0x7F); // 127 cells

    std::string text_outside = bytes;
    text_outside[bytes.size() - 1 - 4] = char(0xFF); // the animation text's offset, high byte
    const bad_case cases[] = {
        {"short header", bytes.substr(0, 10)},
        {"unknown version", other_magic},
        {"cells beyond the end", long_count},
        {"animation text beyond the end", text_outside},
        {"cut short", bytes.substr(0, bytes.size() - 1)},
    };
    for (const bad_case& c : cases) {
        scene::sprite_data_t data;
        EXPECT_FALSE(scene::read_sprite_file({reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()},
                                             "x.spr", counting_loaders(paths), data))
            << c.what;
        EXPECT_TRUE(data.cells.empty() && data.textures.empty() && data.animes.empty()) << c.what;
    }
    scene::sprite_data_t no_texture;
    EXPECT_FALSE(read(good, no_texture, paths, true));
}

} // namespace
} // namespace orvane
