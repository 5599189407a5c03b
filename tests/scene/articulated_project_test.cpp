#include "articulated_fixture.h"

#include "articulated/parts_source.h"
#include "foundation/files/path_table.h"
#include "platform/text/cp932.h"
#include "scene/articulated/project_cache.h"
#include "scene/articulated/project_files.h"

#include <map>

namespace orvane::test {
namespace {

namespace shared = articulated::shared;
using articulated::SsAnimePack;
using articulated::SsPartAnime;

// One pack "body" of parts root > mid > tip over a 16 × 8 cell map "atlas" (cells a and b).
constexpr std::string_view small_project = R"(project small
cellmap atlas atlas.png
cell a 0 0 8 8
cell b 8 0 8 8
pack body
maps ATLAS.SSCE
part root -
part mid root
part tip mid
anime idle frames 10
key tip POSX 0 3
key tip CELL 0 0:a
key root HIDE 0 0
)";

TEST(ArticulatedPaths, CanonicalPathsJoinsAndDirectories)
{
    const struct {
        const char* path;
        const char* canonical;
    } cases[] = {
        {"/a/./b/../c.sspj", "/a/c.sspj"},
        {"a\\b\\..\\..\\..\\c", "..\\c"},   // above a relative start: kept
        {"/..\\x", "/x"},                   // above the root: dropped
        {"/a//b\\\\c", "/a/b\\c"},          // doubled separators collapse, each kept as written
        {"dir\\sub\\.\\", "dir\\sub\\"},
        {"\x95\\\\x", "\x95\\\\x"},         // a backslash second byte is no separator
    };
    for (const auto& c : cases)
        EXPECT_EQ(shared::CanonicalPath(c.path), c.canonical) << c.path;
    EXPECT_EQ(shared::DirectoryOf("/a/b\\c.png"), "/a/b\\");
    EXPECT_EQ(shared::DirectoryOf("c.png"), "");
    EXPECT_EQ(shared::DirectoryOf("\x95\\.png"), "") << "the second byte of a character";
    EXPECT_EQ(shared::JoinPath("/p/q/", "..\\img"), "/p/img");
    EXPECT_EQ(shared::JoinPath("", "img\\."), "img");
    EXPECT_EQ(shared::JoinPath("/p/", "/abs"), "/abs");
    EXPECT_EQ(shared::UpperName("ab\x83\x61z"), "AB\x83\x61Z") << "trail bytes are no letters";
}

TEST(ArticulatedPaths, NamesResolveInTheArticulatedFolderAndKeysDropTheDataFolders)
{
    const std::string program = platform::text::utf16_to_cp932(program_folder());
    // (Without an extension a missing project would take the category's fallback extension.)
    const std::string normalised = shared::NormalizePath("knight.sspj");
    EXPECT_EQ(normalised, shared::UpperName(program + "articulated\\knight.sspj"));
    EXPECT_EQ(shared::ProjectKey(normalised), "KNIGHT.SSPJ");
    EXPECT_EQ(shared::ProjectKey(shared::NormalizePath((program + "articulated/./sub/../knight.sspj").c_str())),
              "KNIGHT.SSPJ")
        << "the same key from an absolute path with other separators";
    EXPECT_EQ(shared::ProjectKey(shared::NormalizePath((program + "bmp/x.png").c_str())), "BMP\\X.PNG");
    EXPECT_EQ(shared::ProjectKey("/ELSEWHERE/X.SSPJ"), "\\ELSEWHERE\\X.SSPJ");
}

// The loaders read through a stub file layer holding these files.
std::map<std::string, std::string>& stub_files()
{
    static std::map<std::string, std::string> files;
    return files;
}

std::vector<std::string>& stub_requests()
{
    static std::vector<std::string> requests;
    return requests;
}

file_bytes stub_source(std::string_view path, std::uint32_t* size)
{
    stub_requests().emplace_back(path);
    const auto found = stub_files().find(std::string(path));
    if (found == stub_files().end())
        return nullptr;
    file_bytes bytes(new char[found->second.size() + 4]());
    std::copy(found->second.begin(), found->second.end(), bytes.get());
    *size = std::uint32_t(found->second.size());
    return bytes;
}

class ArticulatedLoaders : public testing::Test {
protected:
    void SetUp() override
    {
        stub_files().clear();
        stub_requests().clear();
        previous_ = shared::SetFileSource(stub_source);
    }
    void TearDown() override { shared::SetFileSource(previous_); }

    // The small project's files under these names.
    void add_small_project(const std::string& directory)
    {
        for (auto& made : tools::parts_files_from_text(small_project, "small.parts"))
            stub_files()[directory + made.name] = std::string(made.bytes.begin(), made.bytes.end());
    }

private:
    shared::file_source_t previous_ = nullptr;
};

TEST_F(ArticulatedLoaders, DamagedFilesGiveNoObject)
{
    add_small_project("");
    const std::string pack = stub_files()["body.ssae"];
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"not XML", "just some words"},
        {"truncated", pack.substr(0, pack.size() / 2)},
        {"another root", "<SpriteStudioCellMap><name>x</name></SpriteStudioCellMap>"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        stub_files()["bad.ssae"] = c.bytes;
        EXPECT_EQ(shared::LoadAnimePackFile("bad.ssae"), nullptr) << c.name;
    }
    EXPECT_EQ(shared::LoadCellMapFile("missing.ssce"), nullptr);
    EXPECT_EQ(shared::LoadProjectFile("missing.sspj"), nullptr);
}

TEST_F(ArticulatedLoaders, MalformedElementsKeepTheirDefaults)
{
    stub_files()["odd.ssae"] = R"(<SpriteStudioAnimePack><settings><fps>fast</fps><sortMode>random</sortMode></settings>
        <Model><partList><value><name>p</name><arrayIndex>x</arrayIndex><parentIndex>99999999999</parentIndex>
        <type>sprite</type><show>yes</show><ineheritRates><HIDE>0.25</HIDE></ineheritRates></value></partList></Model>
        <animeList><anime><name>a</name><partAnimes><partAnime><partName>p</partName><attributes>
        <attribute tag="WHAT"><key time="3" ipType="wavy"><value>1</value></key></attribute>
        </attributes></partAnime></partAnimes></anime></animeList></SpriteStudioAnimePack>)";
    const auto pack = shared::LoadAnimePackFile("odd.ssae");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->settings.fps, 30);
    EXPECT_EQ(pack->settings.sort_mode, 0);
    ASSERT_EQ(pack->parts.size(), 1u);
    EXPECT_EQ(pack->parts[0].array_index, 0);
    EXPECT_EQ(pack->parts[0].parent_index, -1);
    EXPECT_EQ(pack->parts[0].type, articulated::SsPart::type_normal);
    EXPECT_TRUE(pack->parts[0].show);
    EXPECT_EQ(pack->parts[0].inherit_rates[articulated::attr_hide], 0.25f);
    EXPECT_EQ(pack->parts[0].inherit_rates[articulated::attr_alph], 1.0f);
    const auto& attribute = pack->animations.at(0).part_animes.at(0).attributes.at(0);
    EXPECT_EQ(attribute.kind, -1);
    EXPECT_EQ(attribute.keys.at(3).interpolation, articulated::ip_none);
}

TEST_F(ArticulatedLoaders, BaseDirectoriesJoinTheProjectDirectory)
{
    const std::string project = R"(<SpriteStudioProject><settings><animeBaseDirectory>packs</animeBaseDirectory>
        <cellMapBaseDirectory>..\maps</cellMapBaseDirectory></settings>
        <cellmapNames><value>m.ssce</value></cellmapNames><animepackNames><value>p.ssae</value></animepackNames>
        </SpriteStudioProject>)";
    stub_files()["proj.sspj"] = project;
    stub_files()["/data/chars/proj.sspj"] = project;
    ASSERT_NE(shared::LoadProjectFile("proj.sspj"), nullptr);
    ASSERT_NE(shared::LoadProjectFile("/data/chars/proj.sspj"), nullptr);
    EXPECT_EQ(stub_requests(), (std::vector<std::string>{"proj.sspj", "packs\\p.ssae", "..\\maps\\m.ssce",
                                                          "/data/chars/proj.sspj", "/data/chars/packs\\p.ssae",
                                                          "/data/maps\\m.ssce"}))
        << "a project without directory joins its base directories to none";
}

class ArticulatedCache : public articulated_test {};

std::shared_ptr<articulated::SsProject> project_at(const std::string& path)
{
    return shared::GetProject(shared::NormalizePath(path.c_str()));
}

const SsPartAnime* part_anime(const SsAnimePack& pack, const std::string& part)
{
    for (const SsPartAnime& anime : pack.animations.at(0).part_animes)
        if (anime.part_name == part)
            return &anime;
    return nullptr;
}

TEST_F(ArticulatedCache, OneProjectPerPathInAnyCaseAndItsLookupTables)
{
    write_parts(small_project, "chars");
    write_image("chars/atlas.png", 16, 8);
    const auto project = project_at(file("chars/small.sspj"));
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project_at(file("CHARS/./Small.SSPJ")), project);
    EXPECT_EQ(project_at(file("chars/x/../SMALL.sspj")), project);

    const SsAnimePack* pack = shared::FindPack(project.get(), "BODY");
    ASSERT_NE(pack, nullptr);
    ASSERT_NE(shared::FindAnimation(pack, "Idle"), nullptr);
    ASSERT_EQ(pack->cell_maps.size(), 1u);
    ASSERT_NE(pack->cell_maps[0], nullptr) << "\"ATLAS.SSCE\" names the cell map atlas";
    EXPECT_NE(shared::FindCell(pack->cell_maps[0], "b"), nullptr);
    EXPECT_EQ(shared::FindCell(pack->cell_maps[0], "B"), nullptr) << "cells by exact name";
    ASSERT_NE(pack->cell_maps[0]->texture, nullptr);
    EXPECT_DOUBLE_EQ(pack->cell_maps[0]->u_scale, 1.0 / 16);
    EXPECT_DOUBLE_EQ(pack->cell_maps[0]->v_scale, 1.0 / 8);

    // CELL first; the tip links past the unanimated mid to the root; the root has no parent.
    const SsPartAnime* tip = part_anime(*pack, "tip");
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->attributes.at(0).kind, articulated::attr_cell);
    EXPECT_EQ(tip->attributes.at(1).kind, articulated::attr_posx);
    EXPECT_EQ(tip->parent, part_anime(*pack, "root"));
    EXPECT_EQ(part_anime(*pack, "root")->parent, nullptr);
}

TEST_F(ArticulatedCache, RelativeAndAbsolutePathsShareAndTheLastHolderLetsTheProjectGo)
{
    const std::filesystem::path folder =
        std::filesystem::path(platform::text::utf16_to_utf8(program_folder())) / "articulated";
    std::filesystem::create_directories(folder);
    struct cleanup_t {
        std::filesystem::path folder;
        ~cleanup_t() { std::filesystem::remove_all(folder); }
    } cleanup{folder};
    auto write_named = [&](std::string_view pack_name) {
        std::string source(small_project);
        source.replace(source.find("pack body"), 9, "pack " + std::string(pack_name));
        source.replace(source.find("project small"), 13, "project sharetest");
        for (auto& made : tools::parts_files_from_text(source, "t.parts"))
            write_file_bytes(folder / made.name, std::string_view(reinterpret_cast<const char*>(made.bytes.data()), made.bytes.size()));
    };
    write_named("first");
    auto held = project_at("sharetest");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(project_at((folder / "SHARETEST.sspj").string()), held);
    std::weak_ptr<articulated::SsProject> watch = held;

    write_named("second");
    EXPECT_NE(shared::FindPack(project_at("SHARETEST").get(), "first"), nullptr) << "still shared, not read again";
    held.reset();
    EXPECT_TRUE(watch.expired());
    const auto again = project_at("sharetest");
    EXPECT_NE(shared::FindPack(again.get(), "second"), nullptr) << "read again once nobody held it";
}

TEST_F(ArticulatedCache, ExpiredEntriesArePurgedWhenTheCacheGrewBySixteen)
{
    write_image("p/atlas.png", 16, 8);
    for (int i = 0; i < 16; ++i) {
        std::string source(small_project);
        source.replace(source.find("small"), 5, "p" + std::to_string(i));
        write_parts(source, "p");
    }
    for (int i = 0; i < 15; ++i)
        EXPECT_NE(project_at(file("p/p" + std::to_string(i) + ".sspj")), nullptr);
    EXPECT_EQ(shared::ProjectCacheSize(), 15u) << "expired entries stay until a purge";
    EXPECT_EQ(shared::TextureCacheSize(), 1u);
    const auto last = project_at(file("p/p15.sspj"));
    EXPECT_EQ(shared::ProjectCacheSize(), 1u) << "the sixteenth entry purged the expired ones";
    EXPECT_EQ(shared::TextureCacheSize(), 1u) << "the live project keeps its texture";
    EXPECT_EQ(project_at(file("p/missing.sspj")), nullptr);
    EXPECT_EQ(shared::ProjectCacheSize(), 2u) << "a failed load leaves its empty entry";
    EXPECT_NE(log_text().find("articulated::shared::GetProject: error: Articulated project load error. \""),
              std::string::npos);
}

TEST_F(ArticulatedCache, TexturesAreTriedByFileNameQuietlyThenByTheirFullPath)
{
    constexpr std::string_view source = R"(project tex
cellmap near pics/near.png
cellmap deep pics/deep.png
cellmap none pics/none.png
pack body
)";
    write_parts(source, "t");
    write_image("t/near.png", 8, 8);      // found by its file name in the image directory
    write_image("t/pics/deep.png", 4, 2); // found only with its folder
    const auto project = project_at(file("t/tex.sspj"));
    ASSERT_NE(project, nullptr);
    ASSERT_EQ(project->cell_maps.size(), 3u);
    EXPECT_NE(project->cell_maps[0]->texture, nullptr);
    EXPECT_NE(project->cell_maps[1]->texture, nullptr);
    EXPECT_EQ(project->cell_maps[2]->texture, nullptr);
    EXPECT_EQ(project->cell_maps[2]->u_scale, 0);
    const std::string log = log_text();
    EXPECT_EQ(log.find("DEEP.PNG"), std::string::npos) << "the quiet attempts log nothing:\n" << log;
    EXPECT_NE(log.find("pics/none.png"), std::string::npos) << "the full path of a missing image is logged:\n" << log;
}

TEST_F(ArticulatedCache, PartsWhoseParentsLoopEndTheAncestorWalk)
{
    // a's parent b and b's parent c have no part animation, and c's parent is b again.
    write_parts("project loop\npack ring\n", "l");
    write_file_bytes(folder / "l/ring.ssae", R"(<SpriteStudioAnimePack><name>ring</name><Model><partList>
        <value><name>a</name><arrayIndex>0</arrayIndex><parentIndex>1</parentIndex></value>
        <value><name>b</name><arrayIndex>1</arrayIndex><parentIndex>2</parentIndex></value>
        <value><name>c</name><arrayIndex>2</arrayIndex><parentIndex>1</parentIndex></value>
        </partList></Model><animeList><anime><name>spin</name><partAnimes>
        <partAnime><partName>a</partName></partAnime></partAnimes></anime></animeList></SpriteStudioAnimePack>)");
    const auto project = project_at(file("l/loop.sspj"));
    ASSERT_NE(project, nullptr);
    const SsAnimePack* pack = shared::FindPack(project.get(), "ring");
    ASSERT_NE(pack, nullptr);
    const SsPartAnime* a = part_anime(*pack, "a");
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a->part, nullptr);
    EXPECT_EQ(a->parent, nullptr);
}

} // namespace
} // namespace orvane::test
