#include "articulated/parts_source.h"
#include "scene/articulated/ss_xml_read.h"
#include "tools/source_fault.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

namespace orvane::tools {
namespace {

std::string text_of(const named_file_t& file)
{
    return std::string(file.bytes.begin(), file.bytes.end());
}

const named_file_t& named(const std::vector<named_file_t>& files, const std::string& name)
{
    for (const named_file_t& file : files)
        if (file.name == name)
            return file;
    throw std::runtime_error("no file " + name);
}

TEST(PartsSource, WritesTheThreeKindsAsTheProgramReadsThem)
{
    const auto files = parts_files_from_text(R"(project hero images pics
cellmap body body.png filter nearest
cell torso 0 0 16 24 pivot 0 0.5 rotated
pack walk fps 12 sort z
part root - type null
part arm root blend add inherit self rate HIDE 0.25
anime go frames 8
key arm CELL 0 0:torso
key arm POSX 0 1.5 bezier 1 2 -1 0
key arm VCOL 4 vertex:mul:FF000000,FFFFFFFF,80808080,00000000:0.5
key arm VERT 2 1,2;3,4;5,6;7,8
)",
                                             "hero.parts");
    ASSERT_EQ(files.size(), 3u);

    articulated::SsProject project;
    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(text_of(named(files, "hero.sspj")).c_str()), tinyxml2::XML_SUCCESS);
    articulated::detail::read_project(*document.FirstChildElement("SpriteStudioProject"), project);
    EXPECT_EQ(project.settings.image_base_directory, "pics");
    EXPECT_EQ(project.cell_map_names, std::vector<std::string>{"body.ssce"});
    EXPECT_EQ(project.anime_pack_names, std::vector<std::string>{"walk.ssae"});

    articulated::SsCellMap map;
    ASSERT_EQ(document.Parse(text_of(named(files, "body.ssce")).c_str()), tinyxml2::XML_SUCCESS);
    articulated::detail::read_cell_map(*document.FirstChildElement("SpriteStudioCellMap"), map);
    EXPECT_EQ(map.image_path, "body.png");
    EXPECT_EQ(map.filter_mode, articulated::SsCellMap::filter_nearest);
    ASSERT_EQ(map.cells.size(), 1u);
    EXPECT_EQ(map.cells[0].height, 24);
    EXPECT_EQ(map.cells[0].pivot_y, 0.5f);
    EXPECT_TRUE(map.cells[0].rotated);

    articulated::SsAnimePack pack;
    ASSERT_EQ(document.Parse(text_of(named(files, "walk.ssae")).c_str()), tinyxml2::XML_SUCCESS);
    articulated::detail::read_anime_pack(*document.FirstChildElement("SpriteStudioAnimePack"), pack);
    EXPECT_EQ(pack.settings.fps, 12);
    EXPECT_EQ(pack.settings.sort_mode, articulated::SsAnimationSettings::sort_z);
    EXPECT_EQ(pack.cell_map_names, std::vector<std::string>{"body.ssce"}) << "every cell map unless given";
    ASSERT_EQ(pack.parts.size(), 2u);
    EXPECT_EQ(pack.parts[0].type, articulated::SsPart::type_null);
    EXPECT_EQ(pack.parts[1].parent_index, 0);
    EXPECT_EQ(pack.parts[1].alpha_blend_type, articulated::SsPart::blend_add);
    EXPECT_EQ(pack.parts[1].inherit_type, articulated::SsPart::inherit_self);
    EXPECT_EQ(pack.parts[1].inherit_rates[articulated::attr_hide], 0.25f);
    ASSERT_EQ(pack.animations.size(), 1u);
    EXPECT_EQ(pack.animations[0].settings.frame_count, 8);
    const auto& attributes = pack.animations[0].part_animes.at(0).attributes;
    ASSERT_EQ(attributes.size(), 4u);
    EXPECT_EQ(attributes[0].keys.at(0).value.member_or_empty("mapId").text(), "0");
    const articulated::SsKeyframe& moved = attributes[1].keys.at(0);
    EXPECT_EQ(moved.interpolation, articulated::ip_bezier);
    EXPECT_EQ(moved.curve.end_time, -1.0f);
    EXPECT_EQ(attributes[2].keys.at(4).value.member_or_empty("RB").member_or_empty("rgba").text(), "00000000");
    EXPECT_EQ(attributes[2].keys.at(4).value.member_or_empty("target").text(), "vertex");
    EXPECT_EQ(attributes[3].keys.at(2).value.member_or_empty("LB").text(), "5 6");
}

TEST(PartsSource, FaultsNameTheirLine)
{
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"cellmap a a.png\n", "(1): error: the source starts with \"project <name>\""},
        {"project p\ncell a 0 0 1 1\n", "(2): error: \"cell\" before any \"cellmap\""},
        {"project p\npack k\npart a nobody\n", "unknown parent part \"nobody\""},
        {"project p\npack k\npart a -\nanime x\nkey a SPIN 0 1\n", "unknown attribute \"SPIN\""},
        {"project p\npack k\npart a -\nanime x\nkey a POSX 0 1\nkey a POSX 0 2\n", "a second POSX key of \"a\" at frame 0"},
        {"project p\npack k\npart a -\nanime x\nkey a VCOL 0 whole:mix:red\n", "8 hexadecimal digits"},
        {"project p\npack k\npart a -\nanime x\nkey a POSX 0 1 wobbly\n", "unknown value \"wobbly\""},
        {"project p\npack k\npart a -\nanime x\nkey a VERT 0 1,2;3,4\n", "four \"<x>,<y>\""},
    };
    for (const auto& c : cases)
        test::expect_fault([&] { parts_files_from_text(c.source, "bad.parts"); }, c.message);
}

} // namespace
} // namespace orvane::tools
