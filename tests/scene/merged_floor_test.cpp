// The floor's copies of one mesh drawn merged by the opaque group: the same triangles in the
// same places as the copies drawn one by one, the copies out of view, hidden or skipped by their
// hook left out, nearest first, a moved copy drawn where it is now, and the copies that differ from
// draw to draw drawing themselves.
#include "field_draw_fixture.h"
#include "scene/field/field_scene_pass.h"
#include "scene/field/merged_floor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>

namespace orvane::test {
namespace {

// A tile of two materials: ground (red) at height 0 and a ledge (green) half a unit up, nearer
// the eye along +z than the ground's centre.
std::string tile_source()
{
    return "frame Top\nmesh Tile\nmaterial ground 1 0 0 1\nmaterial ledge 0 1 0 1\n" +
           floor_quad(0, -1, -1, 1, 1, 0, 0) + floor_quad(4, -1, -1, 1, -0.5f, 0.5f, 1);
}

constexpr const char* tile_text = "@material ground @blend copy\n@material ledge @blend copy\n";

using triangle_t = std::array<long, 9>;

// The triangles of the draws by material colour, in world space, rounded to a thousandth.
std::map<std::string, std::vector<triangle_t>> world_triangles(const std::vector<platform::d3d9::draw_record_t>& draws)
{
    std::map<std::string, std::vector<triangle_t>> found;
    for (const auto& draw : draws) {
        const D3DCOLORVALUE& c = draw.state.material.Diffuse;
        std::vector<triangle_t>& list = found[c.r > 0.5f ? "ground" : c.g > 0.5f ? "ledge" : "other"];
        const auto position = std::find_if(draw.elements.begin(), draw.elements.end(), [](const D3DVERTEXELEMENT9& e) {
            return e.Usage == D3DDECLUSAGE_POSITION;
        });
        const std::uint32_t base = *std::min_element(draw.indices.begin(), draw.indices.end());
        D3DXMATRIX world;
        std::memcpy(static_cast<void*>(&world), &draw.state.world[0], sizeof world);
        for (std::size_t i = 0; i + 2 < draw.indices.size(); i += 3) {
            triangle_t triangle{};
            for (std::size_t corner = 0; corner < 3; ++corner) {
                D3DXVECTOR3 p;
                std::memcpy(&p, draw.vertices.data() + (draw.indices[i + corner] - base) * draw.stride + position->Offset,
                            sizeof p);
                D3DXVec3TransformCoord(&p, &p, &world);
                for (std::size_t axis = 0; axis < 3; ++axis)
                    triangle[corner * 3 + axis] = std::lround((&p.x)[axis] * 1000.0f);
            }
            list.push_back(triangle);
        }
    }
    for (auto& [name, list] : found)
        std::sort(list.begin(), list.end());
    return found;
}

// A placement turned about y by quarter turns and moved.
D3DXMATRIX placed(float x, float z, int quarter_turns = 0)
{
    D3DXMATRIX turn, move;
    D3DXMatrixRotationY(&turn, float(quarter_turns) * 1.5707963f);
    D3DXMatrixTranslation(&move, x, 0, z);
    return turn * move;
}

class MergedFloor : public FieldDrawTest {
protected:
    void SetUp() override
    {
        FieldDrawTest::SetUp();
        look_ahead();
    }
    void TearDown() override
    {
        for (scene::CFieldMap* each : maps_)
            each->Release();
        maps_.clear();
        FieldDrawTest::TearDown();
    }

    // A copy of the tile at the placement; `own_file` gives it a mesh file of its own, so that
    // it shares its mesh with no other copy.
    scene::CModel* place(const D3DXMATRIX& placement, bool own_file = false, const char* text = tile_text)
    {
        const std::string name = own_file ? "tile" + std::to_string(maps_.size()) : "tile";
        const std::string path = mesh_file(name, tile_source());
        const auto extension = material_text(text);
        maps_.push_back(new scene::CFieldMap);
        scene::CModel* model = maps_.back()->Load(path.c_str(), extension.get(), nullptr, &placement, false);
        EXPECT_NE(model, nullptr);
        return model;
    }
    std::vector<platform::d3d9::draw_record_t> draw_floor()
    {
        scene::CModel::UpdateGroupLayerTable();
        recorder->draws.clear();
        scene::DrawModelGroupNearestFirst(1, scene::field_mask::plain_and_see_through, nullptr);
        return std::move(recorder->draws);
    }

    std::vector<scene::CFieldMap*> maps_;
};

// Copies in view at several turns and places, one behind the eye, one hidden, one its hook skips.
struct floor_layout_t {
    std::vector<scene::CModel*> in_view;
    scene::CModel* behind;
    scene::CModel* hidden;
    scene::CModel* skipped;
};

int& draw_hook_calls()
{
    static int calls = 0;
    return calls;
}

floor_layout_t lay_floor(const std::function<scene::CModel*(const D3DXMATRIX&)>& place)
{
    floor_layout_t layout;
    layout.in_view = {place(placed(0, 10)), place(placed(3, 20, 1)), place(placed(-3, 30, 2)), place(placed(2, 15, 3))};
    layout.behind = place(placed(0, -30));
    layout.hidden = place(placed(0, 12));
    layout.hidden->flags &= ~scene::CModel::drawn;
    layout.skipped = place(placed(-2, 25));
    layout.skipped->draw_hook = [](scene::CModel*, int phase, int, int, std::uint32_t, void*, void*) {
        ++draw_hook_calls();
        return phase == 1 ? 1 : 0;
    };
    layout.in_view[1]->draw_hook = [](scene::CModel*, int, int, int, std::uint32_t, void*, void*) {
        ++draw_hook_calls();
        return 0;
    };
    return layout;
}

TEST_F(MergedFloor, CopiesOfOneMeshDrawOnceAMaterialWithTheTrianglesTheyDrewOneByOne)
{
    draw_hook_calls() = 0;
    lay_floor([&](const D3DXMATRIX& at) { return place(at, true); });
    const auto one_by_one = draw_floor();
    const int hooks_one_by_one = draw_hook_calls();
    EXPECT_EQ(one_by_one.size(), 8u) << "four copies in view, two materials each";
    for (scene::CFieldMap* each : maps_)
        each->Release();
    maps_.clear();

    draw_hook_calls() = 0;
    lay_floor([&](const D3DXMATRIX& at) { return place(at); });
    const auto merged = draw_floor();
    ASSERT_EQ(merged.size(), 2u) << "one draw a material";
    for (const auto& draw : merged) {
        D3DXMATRIX identity;
        D3DXMatrixIdentity(&identity);
        EXPECT_EQ(std::memcmp(&draw.state.world[0], &identity, sizeof identity), 0) << "vertices in world space";
    }
    EXPECT_EQ(world_triangles(merged), world_triangles(one_by_one));
    EXPECT_EQ(draw_hook_calls(), hooks_one_by_one) << "every hook asked before and after as the copy drew";
    EXPECT_EQ(draw_hook_calls(), 3) << "the skipping hook once, the other twice";
}

TEST_F(MergedFloor, PiecesDrawByTheirNearestCopyAndCopiesNearestFirst)
{
    for (const float z : {30.0f, 10.0f, 20.0f})
        place(placed(0, z));
    const auto draws = draw_floor();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_GT(draws[0].state.material.Diffuse.g, 0.5f) << "the ledge's nearest centre is nearer than the ground's";
    for (const auto& draw : draws) {
        // Two triangles a copy: the first pair's depth is the nearest copy's, the last pair's the farthest.
        const auto depth_of = [&](std::size_t triangle) {
            const std::uint32_t base = *std::min_element(draw.indices.begin(), draw.indices.end());
            D3DXVECTOR3 p;
            std::memcpy(&p, draw.vertices.data() + (draw.indices[triangle * 3] - base) * draw.stride, sizeof p);
            return p.z;
        };
        ASSERT_EQ(draw.indices.size(), 18u);
        EXPECT_LT(depth_of(0), 12.0f);
        EXPECT_GT(depth_of(2), 18.0f);
        EXPECT_LT(depth_of(2), 22.0f);
        EXPECT_GT(depth_of(5), 28.0f);
    }
}

TEST_F(MergedFloor, AMovedCopyDrawsWhereItIsNowAndTheFloorMergesAgain)
{
    place(placed(0, 10));
    scene::CModel* moving = place(placed(0, 20));
    ASSERT_EQ(draw_floor().size(), 2u);
    moving->SetMatrix(placed(5, 40));
    const auto moved = draw_floor();
    EXPECT_EQ(moved.size(), 4u) << "the moved copy draws itself in this frame";
    const auto again = draw_floor();
    EXPECT_EQ(again.size(), 2u) << "merged again in the next";
    EXPECT_EQ(world_triangles(again), world_triangles(moved));
    const auto triangles = world_triangles(again)["ground"];
    EXPECT_TRUE(std::any_of(triangles.begin(), triangles.end(), [](const triangle_t& t) { return t[2] > 39000; }))
        << "the moved copy's ground lies at its new place";
}

TEST_F(MergedFloor, ADrawOfSubsetsOutsideTheMergedOnesDrawsEachCopysOwn)
{
    const char* pocket_ledge = "@material ground @blend copy\n@material ledge @poket\n";
    for (const float z : {10.0f, 20.0f})
        place(placed(0, z), false, pocket_ledge);
    EXPECT_EQ(draw_floor().size(), 1u) << "the grounds merged";
    scene::CModel::UpdateGroupLayerTable();
    scene::DrawModelGroupNearestFirst(1, scene::field_mask::pocket, nullptr);
    EXPECT_EQ(recorder->draws.size(), 2u) << "each copy's pocket ledge";
}

// A see-through wall fades for all its copies at once (its settings and vertex alpha are the
// mesh's): while faded it leaves the opaque group, and the alpha it comes back with is drawn.
TEST_F(MergedFloor, MergedWallsLeaveWhileFadedAndDrawTheAlphaTheirMeshHolds)
{
    const char* wall = "@material ground @blend copy @trans\n@material ledge @blend copy\n";
    for (const float z : {10.0f, 20.0f})
        place(placed(0, z), false, wall);
    ASSERT_EQ(draw_floor().size(), 2u) << "the walls and the ledges merged";
    scene::CModel& first = *maps_.front()->model;
    scene::SModelSubset& ground = records(first)[0];
    ground.group = 9;
    EXPECT_EQ(draw_floor().size(), 1u) << "only the ledges while the walls are faded";
    ground.group = 1;
    // The fade's last write: half alpha into every vertex colour of the wall.
    ID3DXMesh& mesh = *container(first).drawn_mesh();
    const int colour = platform::d3dx::element_offset(mesh.elements(), D3DDECLUSAGE_COLOR, 0);
    ASSERT_GE(colour, 0);
    for (const std::uint32_t v : ground.vertex_indices)
        mesh.vertex_data()[v * mesh.GetNumBytesPerVertex() + std::size_t(colour) + 3] = std::byte{0x80};
    const auto draws = draw_floor();
    ASSERT_EQ(draws.size(), 2u);
    const auto& walls = draws[0].state.material.Diffuse.r > 0.5f ? draws[0] : draws[1];
    ASSERT_EQ(walls.vertices.size(), 8 * walls.stride);
    for (std::size_t v = 0; v < 8; ++v)
        EXPECT_EQ(walls.vertices[v * walls.stride + std::size_t(colour) + 3], std::byte{0x80}) << "vertex " << v;
}

// Copies whose draw depends on the copy keep their own draws: one draw a copy and material.
TEST_F(MergedFloor, CopiesThatDrawDifferentlyFromCopyToCopyDrawThemselves)
{
    D3DXMATRIX scaled;
    D3DXMatrixScaling(&scaled, 2, 2, 2);
    scaled._43 = 20;
    const struct {
        const char* name;
        std::function<void(scene::CModel&)> change;
        D3DXMATRIX second;
        const char* text;
    } cases[] = {
        {"mirrored", [](scene::CModel& m) { m.flags |= scene::CModel::mirrored; }, placed(0, 20), tile_text},
        {"scaled", [](scene::CModel&) {}, scaled, tile_text},
        {"turned to the camera", [](scene::CModel&) {}, placed(0, 20),
         "@material ground @blend copy @trace 0 1 0\n@material ledge @blend copy\n"},
        {"scrolled", [](scene::CModel&) {}, placed(0, 20),
         "@material ground @blend copy @scroll 1 0.5 0.5\n@material ledge @blend copy\n"},
    };
    for (const auto& c : cases) {
        place(placed(0, 10), false, c.text);
        scene::CModel* second = place(c.second, false, c.text);
        c.change(*second);
        EXPECT_EQ(draw_floor().size(), 4u) << c.name;
        for (scene::CFieldMap* each : maps_)
            each->Release();
        maps_.clear();
    }
}

} // namespace
} // namespace orvane::test
