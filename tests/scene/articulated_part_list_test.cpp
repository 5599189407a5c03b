#include "articulated_fixture.h"

#include "images/image_source.h"
#include "scene/articulated/part_list.h"
#include "scene/articulated/project_cache.h"
#include "scene/articulated/project_files.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace orvane::test {
namespace {

namespace shared = articulated::shared;
using articulated::detail::CPartList;
using articulated::detail::SPartState;

// A project of one pack "p" and one animation "a" of 20 frames over the cell map "atlas"
// (64 × 32, cells a 8 × 4 and b 16 × 8), with the given parts and keys.
std::string project_source(std::string_view parts_and_keys, std::string_view pack_options = "")
{
    return std::string("project t\ncellmap atlas atlas.png\ncell a 0 0 8 4\ncell b 16 8 16 8 pivot 0.25 0\n"
                       "pack p ") +
           std::string(pack_options) + "\n" + std::string(parts_and_keys);
}

class ArticulatedPartList : public articulated_test {
protected:
    // Loads the source's project and builds the part list of its animation "a".
    void load(const std::string& source)
    {
        write_parts(source, "c");
        write_image("c/atlas.png", 64, 32);
        project = shared::GetProject(shared::NormalizePath(file("c/t.sspj").c_str()));
        ASSERT_NE(project, nullptr);
        ref.pack = shared::FindPack(project.get(), "p");
        ref.animation = shared::FindAnimation(ref.pack, "a");
        ASSERT_TRUE(ref.valid());
        list.Build(ref, "t");
    }
    void evaluate(std::int32_t frame) { list.Evaluate({ref, frame}); }
    // The names of the drawn parts in drawing order.
    std::string drawn() const
    {
        std::string names;
        for (const SPartState* state : list.draw_list)
            names += (names.empty() ? "" : " ") + state->part->name;
        return names;
    }
    const SPartState& state(const std::string& name) const
    {
        for (const SPartState& s : list.states)
            if (s.part->name == name)
                return s;
        throw std::runtime_error("no state " + name);
    }

    void TearDown() override
    {
        list.Build({});
        project.reset();
        articulated_test::TearDown();
    }

    std::shared_ptr<articulated::SsProject> project;
    articulated::SAnimeRef ref;
    CPartList list;
};

void expect_corner(const D3DXVECTOR3& corner, float x, float y)
{
    EXPECT_NEAR(corner.x, x, 1e-4f);
    EXPECT_NEAR(corner.y, y, 1e-4f);
}

TEST_F(ArticulatedPartList, HideKeysAndTheirInheritance)
{
    load(project_source(R"(part root -
part late -
part never -
part high root inherit self rate HIDE 0.6
part low root inherit self rate HIDE 0.4
part heir root rate HIDE 0.1
anime a frames 20
key root CELL 0 a
key root HIDE 0 1
key late CELL 0 a
key late HIDE 10 0
key never CELL 0 a
key high CELL 0 a
key high HIDE 0 0
key low CELL 0 a
key low HIDE 0 0
key heir CELL 0 a
key heir HIDE 0 0
)"));
    ASSERT_EQ(list.states.size(), 6u);
    EXPECT_EQ(state("high").parent, &state("root"));
    evaluate(5);
    EXPECT_EQ(drawn(), "low") << "a hidden parent hides the child whose HIDE rate is above 0.5, and the child "
                                 "that inherits the parent's rates (1)";
    evaluate(10);
    EXPECT_EQ(drawn(), "late low") << "a part whose first HIDE key is at 10 shows from 10; one without never";
}

TEST_F(ArticulatedPartList, PrioritiesSortAfterRoundingAndKeepTheStateOrder)
{
    load(project_source(R"(part first -
part second -
part third -
anime a frames 20
key first CELL 0 a
key first HIDE 0 0
key first PRIO 0 2.0
key second CELL 0 a
key second HIDE 0 0
key second PRIO 0 1.9995
key third CELL 0 a
key third HIDE 0 0
key third PRIO 0 1.5
)"));
    evaluate(0);
    EXPECT_EQ(drawn(), "third first second");
}

TEST_F(ArticulatedPartList, DepthSortUsesThePartsZ)
{
    load(project_source(R"(part near -
part far -
anime a frames 20
key near CELL 0 a
key near HIDE 0 0
key near POSZ 0 -5
key far CELL 0 a
key far HIDE 0 0
key far POSZ 0 -9
)",
                        "sort z"));
    evaluate(0);
    EXPECT_EQ(drawn(), "far near");
}

TEST_F(ArticulatedPartList, CellSelectionFallsBackToTheSearchByName)
{
    // The pack's first cell-map entry names no cell map of the project: its entry is null.
    load(project_source(R"(maps gone.ssce atlas.ssce
part one -
anime a frames 20
key one CELL 0 0:b
key one CELL 5 7:a
key one CELL 8 1:nothing
key one HIDE 0 0
)"));
    ASSERT_EQ(ref.pack->cell_maps.size(), 2u);
    EXPECT_EQ(ref.pack->cell_maps[0], nullptr);
    evaluate(0);
    const SPartState& one = state("one");
    ASSERT_NE(one.cell, nullptr);
    EXPECT_EQ(one.cell->name, "b");
    EXPECT_EQ(one.map_index, 1);
    evaluate(5);
    EXPECT_EQ(one.cell->name, "a") << "a map id beyond the list searches by name";
    evaluate(9);
    EXPECT_EQ(one.cell->name, "a") << "a name no map holds keeps the cell";
    EXPECT_EQ(one.map_index, 1);
}

TEST_F(ArticulatedPartList, OffsetsThatReachZeroGiveFourVertices)
{
    load(project_source(R"(part one -
anime a frames 20
key one CELL 0 b
key one HIDE 0 0
key one VERT 0 2,2;0,0;0,0;-2,-2 linear
key one VERT 10 0,0;0,0;0,0;0,0
)"));
    evaluate(5);
    const SPartState& one = state("one");
    EXPECT_EQ(one.centre_flag, 1);
    // Cell b: 16 × 8, pivot x 0.25: the corners start at (-12, -4); LT moves by (1, -1).
    expect_corner(one.corners[0], -11, -5);
    expect_corner(one.corners[3], 4 - 1, 4 + 1);
    expect_corner(one.corners[4], (-11 + 4 - 12 + 3) / 4.0f, (-5 - 4 + 4 + 5) / 4.0f);
    EXPECT_FLOAT_EQ(one.vertices[4].tu, (16 + 8) / 64.0f);
    EXPECT_FLOAT_EQ(one.vertices[4].tv, (8 + 4) / 32.0f);
    evaluate(10);
    EXPECT_EQ(one.centre_flag, 0);
    EXPECT_EQ(one.vertex_count(), 4u);
}

TEST_F(ArticulatedPartList, SizesFlipsAndTexureCoordinates)
{
    load(project_source(R"(part wide -
part turned -
anime a frames 20
key wide CELL 0 a
key wide HIDE 0 0
key wide SIZX 0 20
key turned CELL 0 a
key turned HIDE 0 0
key turned IFLV 0 1
key turned POSY 0 10
)"));
    evaluate(0);
    const SPartState& wide = state("wide");
    // 20 wide from SIZX, 4 high from the cell, centred.
    expect_corner(wide.corners[0], -10, -2);
    expect_corner(wide.corners[3], 10, 2);
    EXPECT_FLOAT_EQ(wide.vertices[1].tu, 8 / 64.0f);
    EXPECT_FLOAT_EQ(wide.vertices[2].tv, 4 / 32.0f);
    // The image flips vertically about its middle, alone; POSY counts upwards.
    const SPartState& turned = state("turned");
    expect_corner(turned.corners[0], -4, -10 + 2);
    expect_corner(turned.corners[2], -4, -10 - 2);
    expect_corner(turned.corners[1], 4, -10 + 2);
}

TEST_F(ArticulatedPartList, ChildrenComposeTheirParentsMatrix)
{
    load(project_source(R"(part arm -
part hand arm
anime a frames 20
key arm CELL 0 a
key arm HIDE 0 0
key arm POSX 0 10
key arm ROTZ 0 90
key arm SCLX 0 2
key arm ALPH 0 0.5
key hand CELL 0 a
key hand HIDE 0 0
key hand POSX 0 3
key hand ALPH 0 0.5
)"));
    evaluate(0);
    const SPartState& hand = state("hand");
    EXPECT_FLOAT_EQ(hand.alpha, 0.25f);
    // The hand's origin: 3 along x, scaled by 2, turned a quarter (ROTZ 90 is -90° on screen), then moved 10.
    D3DXVECTOR3 origin(4, 2, 0), placed; // the cell's centre in corner space
    D3DXVec3TransformCoord(&placed, &origin, &hand.matrix);
    EXPECT_NEAR(placed.x, 10, 1e-4f);
    EXPECT_NEAR(placed.y, -6, 1e-4f);
}

TEST_F(ArticulatedPartList, AnimatedPartsWhoseParentsLoopGetNoState)
{
    write_parts("project loop\npack ring\n", "l");
    write_file_bytes(folder / "l/ring.ssae", R"(<SpriteStudioAnimePack><name>ring</name><Model><partList>
        <value><name>a</name><arrayIndex>0</arrayIndex><parentIndex>1</parentIndex></value>
        <value><name>b</name><arrayIndex>1</arrayIndex><parentIndex>0</parentIndex></value>
        <value><name>c</name><arrayIndex>2</arrayIndex><parentIndex>-1</parentIndex></value>
        </partList></Model><animeList><anime><name>spin</name><partAnimes>
        <partAnime><partName>a</partName></partAnime><partAnime><partName>b</partName></partAnime>
        <partAnime><partName>c</partName></partAnime></partAnimes></anime></animeList></SpriteStudioAnimePack>)");
    project = shared::GetProject(shared::NormalizePath(file("l/loop.sspj").c_str()));
    ASSERT_NE(project, nullptr);
    ref.pack = shared::FindPack(project.get(), "ring");
    ref.animation = shared::FindAnimation(ref.pack, "spin");
    list.Build(ref, "loop.sspj");
    ASSERT_EQ(list.states.size(), 1u);
    EXPECT_EQ(list.states[0].part->name, "c");
    EXPECT_NE(log_text().find("articulated::detail::CPartList::Build: error: parent parts form a loop. \"loop.sspj\""),
              std::string::npos);
    evaluate(0);
}

// One frame of the sample character, part by part in drawing order.
std::string dump(const CPartList& list)
{
    std::ostringstream out;
    char line[160];
    for (const SPartState* state : list.draw_list) {
        out << state->part->name << " cell " << state->cell->name << " map " << state->map_index << " blend "
            << state->blend_code << "\n";
        for (std::size_t i = 0; i < state->vertex_count(); ++i) {
            const TVertex& v = state->vertices[i];
            const D3DXVECTOR3& c = state->corners[i];
            std::snprintf(line, sizeof line, "  %.4f %.4f uv %.4f %.4f\n", c.x, c.y, v.tu, v.tv);
            out << line;
        }
    }
    return out.str();
}

TEST_F(ArticulatedPartList, SampleCharacterFrameMatchesItsGolden)
{
    const std::filesystem::path data = ORVANE_SAMPLE_DATA "/game00/articulated";
    write_parts(read_file_bytes(data / "tinker.parts"), "s");
    const auto png = tools::encode_png(tools::image_from_text(read_file_bytes(data / "tinker.image"), "tinker.image"));
    write_file_bytes(folder / "s/tinker.png", std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    project = shared::GetProject(shared::NormalizePath(file("s/tinker.sspj").c_str()));
    ASSERT_NE(project, nullptr);
    ref.pack = shared::FindPack(project.get(), "attack");
    ref.animation = shared::FindAnimation(ref.pack, "ATTACK0_03");
    ASSERT_TRUE(ref.valid());
    list.Build(ref, "tinker");
    evaluate(7);
    const std::string text = dump(list);
    const std::filesystem::path golden = ORVANE_TEST_GOLDENS "/tinker_attack0_03_frame7.txt";
    if (std::getenv("ORVANE_REGENERATE_GOLDENS"))
        write_file_bytes(golden, text);
    EXPECT_EQ(text, read_file_bytes(golden));
}

} // namespace
} // namespace orvane::test
