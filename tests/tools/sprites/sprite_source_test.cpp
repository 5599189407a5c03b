#include "sprites/sprite_source.h"

#include "../source_fault.h"
#include "device/d3d/resources/d3d_texture.h"
#include "scene/sprite/sprite_file.h"

#include <gtest/gtest.h>

#include <cstring>

namespace orvane {
namespace {

// The file written from `text` read back as the program reads it; the texture paths it asked for.
struct read_back_t {
    scene::sprite_data_t data;
    std::vector<std::string> texture_paths;
    bool read = false;
};

std::unique_ptr<read_back_t> write_and_read(const std::string& text)
{
    auto back = std::make_unique<read_back_t>();
    const std::vector<std::uint8_t> bytes = tools::sprite_file_from_text(text, "dir/test.sprite");
    const scene::sprite_loaders_t loaders{[&](const std::string& path) {
                                              back->texture_paths.push_back(path);
                                              return new D3DTexture();
                                          },
                                          [](const std::string&) { return std::make_shared<sound::buffer_t>(); }};
    back->read = scene::read_sprite_file(bytes, "dir/test.spr", loaders, back->data);
    return back;
}

std::uint32_t point(std::int16_t x, std::int16_t y) { return std::uint32_t(std::uint16_t(x)) | std::uint32_t(std::uint16_t(y)) << 16; }

struct version_case {
    const char* version;
    bool spx, lists, extensions;
};

TEST(SpriteSource, EveryVersionReadsBackAsWritten)
{
    const version_case cases[] = {
        {"SPA2", false, false, false}, {"SPA3", false, true, false}, {"SPA4", false, true, false},
        {"SPA5", false, true, true},   {"SPX0", true, false, false}, {"SPX3", true, true, false},
        {"SPX4", true, true, false},   {"SPX5", true, true, true},
    };
    for (const version_case& c : cases) {
        std::string text = std::string("# a test sprite\nsprite ") + c.version + "\n" +
                           "texture a.png 2\n"
                           "texture sub/b.png\n"
                           "cell 0 1 0 0 8 8 -4 -8\n"
                           "cell 1 1 8 0 8 16\n"
                           "cell 1 2 0 8 16 8 3 4\n";
        if (c.extensions)
            text += "extend 1 1 0.5 0 -0.25 2 1 1\n";
        if (c.lists)
            text += "points 2 1,2 -3,-4\npoints 0\n";
        text += "anime Run s50p1-3\n"
                "anime run p2\n"
                "anime Walk p1,2 s30 p-4\n";
        text += c.spx ? "anime Move p1 m1.5 -2 0.25\n" : "anime Move p1 m-4,6\n";
        const auto back = write_and_read(text);
        ASSERT_TRUE(back->read) << c.version;
        const scene::sprite_data_t& d = back->data;
        EXPECT_EQ(d.spx, c.spx) << c.version;
        EXPECT_EQ(back->texture_paths, (std::vector<std::string>{"dir/a.png", "dir/sub/b.png"})) << c.version;
        EXPECT_EQ(d.texture_blends, (std::vector<std::int32_t>{2, 0})) << c.version;

        ASSERT_EQ(d.cells.size(), 3u) << c.version;
        const auto rect = [](const scene::sprite_cell_t& cell) {
            return std::vector<std::int32_t>{std::int32_t(cell.texture), cell.id, cell.left, cell.top, cell.right,
                                             cell.bottom, cell.offset_x, cell.offset_y};
        };
        EXPECT_EQ(rect(d.cells[0]), (std::vector<std::int32_t>{0, 1, 0, 0, 8, 8, -4, -8})) << c.version;
        EXPECT_EQ(rect(d.cells[1]), (std::vector<std::int32_t>{1, 1, 8, 0, 16, 16, 0, 0})) << c.version;
        EXPECT_EQ(rect(d.cells[2]), (std::vector<std::int32_t>{1, 2, 0, 8, 16, 16, 3, 4})) << c.version;
        // The extension names the second cell of frame 1.
        EXPECT_EQ(d.cells[1].rotation[0], c.extensions ? 0.5f : 0.0f) << c.version;
        EXPECT_EQ(d.cells[1].rotation[2], c.extensions ? -0.25f : 0.0f) << c.version;
        EXPECT_EQ(d.cells[1].scale[0], c.extensions ? 2.0f : 1.0f) << c.version;
        EXPECT_EQ(d.cells[0].scale[0], 1.0f) << c.version;

        // Lists up to the highest frame named; frames not named have empty ones.
        const std::vector<std::vector<std::uint32_t>> lists{{}, {}, {point(1, 2), point(-3, -4)}};
        EXPECT_EQ(d.points, c.lists ? lists : std::vector<std::vector<std::uint32_t>>{}) << c.version;

        // Labels in any case find the first of two names that differ only in case.
        ASSERT_EQ(d.animes.size(), 4u) << c.version;
        EXPECT_EQ(d.labels.at("RUN"), 0) << c.version;
        EXPECT_EQ(d.labels.at("WALK"), 2) << c.version;
        EXPECT_EQ(d.animes[1].name, "run") << c.version;
        // s50 p1-3: three frames of 50 ms; p2: one of 20; p1,2 then s30 p-4: 2 x 20 + 4 x 30.
        const std::vector<std::pair<std::int32_t, std::int32_t>> totals{{150, 3}, {20, 1}, {160, 6}, {20, 1}};
        for (std::size_t i = 0; i < totals.size(); ++i) {
            EXPECT_EQ(d.animes[i].total_ms, totals[i].first) << c.version << " " << i;
            EXPECT_EQ(d.animes[i].frames, totals[i].second) << c.version << " " << i;
        }
        // The move reads back in the family's form.
        const std::size_t move = d.animes[3].commands + 3;
        ASSERT_EQ(d.stream[move], scene::word_move) << c.version;
        if (c.spx) {
            float y;
            const std::uint16_t halves[2] = {d.stream[move + 3], d.stream[move + 4]};
            std::memcpy(&y, halves, 4);
            EXPECT_EQ(y, -2.0f) << c.version;
        } else {
            EXPECT_EQ(std::int16_t(d.stream[move + 1]), -4) << c.version;
            EXPECT_EQ(std::int16_t(d.stream[move + 2]), 6) << c.version;
        }
    }
}

TEST(SpriteSource, AVersionThreeListHoldsOnePointOrNone)
{
    const auto back = write_and_read("sprite SPA3\ntexture a.png\ncell 0 0 0 0 1 1\npoints 1 5,6\n");
    ASSERT_TRUE(back->read);
    EXPECT_EQ(back->data.points, (std::vector<std::vector<std::uint32_t>>{{}, {point(5, 6)}}));
}

TEST(SpriteSource, ASourceItCannotWriteIsRefusedWithItsLineAndColumn)
{
    struct fault_case {
        const char* text;
        const char* message;
    };
    const fault_case cases[] = {
        {"texture a.png\n", "(1,1): error: the first line names the version"},
        {"sprite SPA6\n", "(1,8): error: \"SPA6\" is none of"},
        {"sprite SPA4\ncell 0 1 0 0 8 8\n", "(2,6): error: \"0\" is not a whole number from 0 to -1"},
        {"sprite SPA4\ntexture a.png\ncell 0 1 0 0 -8 8\n", "(3,14): error"},
        {"sprite SPA4\ntexture a.png\ncell 0 1 0 0 8 8 1\n", "(3,18): error: an offset needs both"},
        {"sprite SPA4\ntexture a.png\ncell 0 1 0 0 8 8\ncell 0 2 0 0 8 8\ncell 0 1 0 0 8 8\n",
         "(5,8): error: the cells of a frame stand together"},
        {"sprite SPA2\npoints 1 1,1\n", "(2,1): error: versions 0 and 2 carry no point lists"},
        {"sprite SPA3\npoints 1 1,1 2,2 3,3\n", "(2,18): error: a version 3 list holds at most two points"},
        {"sprite SPA4\npoints 1 1;1\n", "(2,10): error: \"1;1\" is no point"},
        {"sprite SPA4\npoints 1 32767,32767\n", "(2,10): error: 32767,32767 stands for no point"},
        {"sprite SPA4\ntexture a.png\ncell 0 1 0 0 8 8\nextend 1 0 0 0 0 1 1 1\n",
         "(4,1): error: only version 5 files turn or scale cells"},
        {"sprite SPA5\ntexture a.png\ncell 0 1 0 0 8 8\nextend 1 1 0 0 0 1 1 1\n", "(4,10): error: frame 1 has no cell 1"},
        {"sprite SPA4\nanime A  p1 2 #\n", "(2,15): error: the command text cannot be read on from here"},
        {"sprite SPA4\nanime A p1,65280\n", "(2,12): error: the command text cannot be read on from here"},
        {"sprite SPA4\nanime ABCDEFGHIJKLMNOPQRSTUVWXYZ012345 p1\n", "(2,7): error: a label holds at most 31 bytes"},
        {"sprite SPA4\nframe 1\n", "(2,1): error: \"frame\" is none of"},
        {"# nothing\n", "error: no \"sprite <version>\" line"},
    };
    for (const fault_case& c : cases)
        test::expect_fault([&] { tools::sprite_file_from_text(c.text, "s.sprite"); }, c.message);
}

} // namespace
} // namespace orvane
