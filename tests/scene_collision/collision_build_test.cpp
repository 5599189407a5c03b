#include "collision_fixture.h"

#include "support/temp_folder.h"

#include <cmath>
#include <cstring>
#include <set>

namespace orvane::test {
namespace {

using scene::CCollision;
using scene::collision_outline_point_t;

bool is_zero(const collision_outline_point_t& point)
{
    collision_outline_point_t zero{};
    return std::memcmp(&point, &zero, sizeof zero) == 0;
}

TEST_F(CollisionTest, AQuadHasOneOutlineLoopOfFourInnerCorners)
{
    CCollision* quad = load("quad", floor_cells_source({{0, 0}}));
    ASSERT_NE(quad, nullptr);
    ASSERT_EQ(quad->face_count(), 2u);
    ASSERT_EQ(quad->outline().size(), 4u);
    // Following next from any point visits all four and comes back; previous runs the other way.
    std::set<int> seen;
    int at = 0;
    for (int i = 0; i < 4; ++i) {
        seen.insert(at);
        const collision_outline_point_t& point = quad->outline()[at];
        EXPECT_EQ(quad->outline()[point.next].previous, at);
        at = point.next;
    }
    EXPECT_EQ(at, 0);
    EXPECT_EQ(seen.size(), 4u);
    for (const collision_outline_point_t& point : quad->outline()) {
        // A room's corner: the outgoing normal points along the incoming edge back from the corner.
        EXPECT_FLOAT_EQ(point.corner_value, 1.0f);
        EXPECT_GE(point.outgoing_angle, 0.0f);
        EXPECT_LT(point.outgoing_angle, 6.2831855f);
        // The outgoing normal is a quarter turn from the outgoing direction, into the floor.
        EXPECT_NEAR(point.outgoing_normal.x, point.outgoing_direction.z, 1e-6f);
        EXPECT_NEAR(point.outgoing_normal.z, -point.outgoing_direction.x, 1e-6f);
        EXPECT_EQ(point.incoming_normal, quad->outline()[point.previous].outgoing_normal);
    }
    for (std::size_t f = 0; f < 2; ++f) {
        EXPECT_EQ(quad->face_frames()[f].normal, D3DXVECTOR3(0, 1, 0));
        EXPECT_EQ(quad->face_materials()[f], 0u);
    }
    // Centroids are sums times 0.33333334, not divisions by 3.
    const D3DXVECTOR3 a = quad->positions()[quad->indices()[0]], b = quad->positions()[quad->indices()[1]],
                      c = quad->positions()[quad->indices()[2]];
    EXPECT_EQ(quad->face_centroids()[0].x, (a.x + b.x + c.x) * 0.33333334f);
    EXPECT_EQ(quad->faces_by_material(), (std::vector<std::vector<std::uint16_t>>{{0, 1}}));
    EXPECT_EQ(quad->floor_faces_by_material(), (std::vector<std::vector<std::uint16_t>>{{0, 1}}));
    EXPECT_EQ(quad->normals()[0], D3DXVECTOR3(0, 1, 0));
    EXPECT_EQ(log_text(), "");
}

TEST_F(CollisionTest, AClosedMeshHasNoOutline)
{
    CCollision* box = load("box", closed_box_source());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->face_count(), 12u);
    for (const collision_outline_point_t& point : box->outline())
        EXPECT_TRUE(is_zero(point));
    for (std::uint32_t across : box->adjacency())
        EXPECT_LT(across, 12u);
}

TEST_F(CollisionTest, TheLShapeHasOneOutwardCorner)
{
    CCollision* floor = load("ell", floor_cells_source({{0, 0}, {1, 0}, {0, 1}}));
    ASSERT_NE(floor, nullptr);
    int outward = 0, inner = 0;
    for (std::size_t v = 0; v < floor->outline().size(); ++v) {
        const float value = floor->outline()[v].corner_value;
        if (value < 0) {
            ++outward;
            EXPECT_EQ(floor->positions()[v], D3DXVECTOR3(1, 0, 1));
            EXPECT_FLOAT_EQ(value, -1.0f);
        } else if (value > 0.001f) {
            ++inner;
        }
    }
    EXPECT_EQ(outward, 1);
    EXPECT_EQ(inner, 5);
}

TEST_F(CollisionTest, UprightFacesAreFloorsAndFacesTurnedSlightlyDownAreNot)
{
    const std::string source = "frame Top\nmesh Walls\nmaterial wall 1 1 1 1\n"
                               "vertex 0 0 0\nvertex 0 1 0\nvertex 1 0 0\n"
                               "vertex 0 0 5\nvertex 0 1 4.999\nvertex 1 0 5\n"
                               "face 0 0 1 2\nface 0 3 4 5\n";
    CCollision* walls = load("walls", source);
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->face_planes()[0].b, 0.0f);
    EXPECT_LT(walls->face_planes()[1].b, -0.0009f);
    EXPECT_EQ(walls->floor_faces_by_material(), (std::vector<std::vector<std::uint16_t>>{{0}}));
    EXPECT_EQ(walls->faces_by_material(), (std::vector<std::vector<std::uint16_t>>{{0, 1}}));
}

TEST_F(CollisionTest, TheLatestLoadIsCurrentUntilReleased)
{
    CCollision* first = load("first", floor_cells_source({{0, 0}}));
    EXPECT_EQ(scene::current_collision(), first);
    CCollision* second = load("second", floor_cells_source({{0, 0}, {1, 0}}));
    EXPECT_EQ(scene::current_collision(), second);
    EXPECT_EQ(second->name(), (folder / "second.x").string());

    // A load that fails leaves the current collision as it was.
    CCollision* failed = reinterpret_cast<CCollision*>(1);
    EXPECT_EQ(scene::Collision_Load(&failed, (folder / "missing.x").string().c_str()), E_FAIL);
    EXPECT_EQ(failed, nullptr);
    EXPECT_EQ(scene::current_collision(), second);
    EXPECT_EQ(scene::collision_registry().size(), 2u);

    second->Release();
    EXPECT_EQ(scene::current_collision(), first);
    first->Release();
    EXPECT_EQ(scene::current_collision(), nullptr);
    EXPECT_TRUE(scene::collision_registry().empty());
}

TEST_F(CollisionTest, FailedLoadsSayWhy)
{
    const std::string missing = (folder / "nowhere.x").string();
    const std::string empty_frame = (folder / "frame.x").string();
    write_file_bytes(empty_frame, "xof 0303txt 0032\nFrame Empty { }\n");
    struct case_t {
        std::string path;
        std::string line;
    };
    const case_t cases[] = {
        {missing, "Collision: Collision_Load: : loading error. " + missing + "\r\n"},
        {empty_frame, "Collision: Collision_Load: : "},
    };
    for (const case_t& c : cases) {
        log_start();
        CCollision* collision = nullptr;
        EXPECT_TRUE(FAILED(scene::Collision_Load(&collision, c.path.c_str())));
        EXPECT_EQ(collision, nullptr);
        EXPECT_EQ(lines_starting_with(log_text(), "Collision:").substr(0, c.line.size()), c.line) << log_text();
    }
    EXPECT_TRUE(scene::collision_registry().empty());
}

// A mesh made in memory: a triangle with 16- or 32-bit indices and the given attribute id.
ID3DXMesh* triangle_mesh(DWORD options, DWORD attribute)
{
    ID3DXMesh* mesh = nullptr;
    EXPECT_EQ(D3DXCreateMeshFVF(1, 3, options, D3DFVF_XYZ, nullptr, &mesh), S_OK);
    const D3DXVECTOR3 points[] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
    std::memcpy(mesh->vertex_data(), points, sizeof points);
    void* indices = nullptr;
    mesh->LockIndexBuffer(0, &indices);
    for (int i = 0; i < 3; ++i) {
        if (options & D3DXMESH_32BIT)
            static_cast<DWORD*>(indices)[i] = i;
        else
            static_cast<WORD*>(indices)[i] = WORD(i);
    }
    mesh->UnlockIndexBuffer();
    const D3DXATTRIBUTERANGE range{attribute, 0, 1, 0, 3};
    mesh->SetAttributeTable(&range, 1);
    return mesh;
}

TEST_F(CollisionTest, MeshesTheTablesCannotHoldAreRefusedOrKeptOutOfTheLists)
{
    D3DXMATERIAL material{};
    CCollision* collision = new CCollision;

    ID3DXMesh* wide = triangle_mesh(D3DXMESH_32BIT, 0);
    EXPECT_EQ(collision->SetCollisionFromMesh(wide, nullptr, &material, 1), E_FAIL);
    EXPECT_EQ(log_text(), "Collision: SetCollisionFromMesh: : invalid mesh-data.\r\n");
    wide->Release();

    // An attribute id past the materials: the face is kept, in no material's list.
    ID3DXMesh* stray = triangle_mesh(0, 5);
    EXPECT_EQ(collision->SetCollisionFromMesh(stray, nullptr, &material, 1), S_OK);
    EXPECT_EQ(collision->face_materials(), std::vector<std::uint32_t>{5});
    EXPECT_EQ(collision->faces_by_material(), (std::vector<std::vector<std::uint16_t>>{{}}));

    // Without materials no face tables are made.
    log_start();
    EXPECT_EQ(collision->SetCollisionFromMesh(stray, nullptr, nullptr, 0), E_FAIL);
    EXPECT_EQ(log_text(), "Collision: CreateFaceInfo: : error.\r\n");
    stray->Release();
    collision->Release();
}

TEST_F(CollisionTest, NextOpenEdgeCrossesClosedEdgesRoundAVertex)
{
    // Two cells side by side: round the shared corner (1, 0) from the first cell's bottom edge.
    CCollision* floor = load("pair", floor_cells_source({{0, 0}, {1, 0}}));
    ASSERT_NE(floor, nullptr);
    const auto& outline = floor->outline();
    // Every outline point's outgoing edge is found again by walking round it from its incoming one.
    for (std::size_t v = 0; v < outline.size(); ++v) {
        const collision_outline_point_t& point = outline[v];
        const collision_outline_point_t& before = outline[point.previous];
        const auto next = floor->next_open_edge(int(before.face), int(before.edge), int(v));
        EXPECT_EQ(next, std::make_pair(int(point.face), int(point.edge))) << "vertex " << v;
    }
    EXPECT_EQ(floor->next_open_edge(-1, 0, 0), std::make_pair(-1, -1));
    EXPECT_EQ(floor->next_open_edge(0, 0, 99), std::make_pair(-1, -1));
}

} // namespace
} // namespace orvane::test

namespace orvane::test {
namespace {

TEST_F(CollisionTest, TheSampleWayIsAnLWithOneOutwardCornerAtTheOrigin)
{
    const std::string source = read_file_bytes(ORVANE_SAMPLE_DATA "/game00/mesh/map/efftest/efftestwayB.mesh");
    scene::CCollision* way = load("efftestwayB", source);
    ASSERT_NE(way, nullptr);
    EXPECT_EQ(way->face_count(), 6u);
    int outward = 0;
    for (std::size_t v = 0; v < way->outline().size(); ++v)
        if (way->outline()[v].corner_value < 0) {
            ++outward;
            EXPECT_EQ(way->positions()[v], D3DXVECTOR3(0, 0, 0));
        }
    EXPECT_EQ(outward, 1);
    EXPECT_EQ(log_text(), "");
}

} // namespace
} // namespace orvane::test
