#include "model_fixture.h"
#include "scene/field/material_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace orvane::test {
namespace {

using scene::SModelSubset;

TEST(MaterialHelpers, JoinToFolderTakesTheFolderOfOneAndTheNameOfTheOther)
{
    EXPECT_EQ(scene::JoinToFolder("mesh\\map\\grotto\\tile.x", "textures\\stone.png"), "mesh\\map\\grotto\\stone.png");
    EXPECT_EQ(scene::JoinToFolder("C:/game/model.x", "grass.png"), "C:/game/grass.png");
    EXPECT_EQ(scene::JoinToFolder("model.x", "a\\b.png"), "b.png");
    const std::string folder(5000, 'f');
    EXPECT_EQ(scene::JoinToFolder(folder + "\\m.x", "n.png").size(), 5006u) << "no length limit";
}

TEST(MaterialHelpers, ScrollMatricesMoveByTheFractionOfSpeedTimesTime)
{
    struct case_t {
        float speed_u, speed_v;
        double time;
        float u, v;
    };
    const case_t cases[] = {
        {0.5f, 0, 3, 0.5f, 0},       {0.5f, 0, 4, 0, 0},          {0.25f, 1.5f, 3, 0.75f, 0.5f},
        {-0.3f, 0, 2, -0.6f, 0},     {0, -1.25f, 1, 0, -0.25f},   {2, 3, 0, 0, 0},
    };
    for (const case_t& c : cases) {
        D3DXMATRIX m;
        scene::MakeScrollMatrix(&m, false, c.speed_u, c.speed_v, c.time, false);
        EXPECT_NEAR(m._31, c.u, 1e-6f) << c.speed_u << " " << c.time;
        EXPECT_NEAR(m._32, c.v, 1e-6f);
        EXPECT_EQ(m._11, 1.0f);
        EXPECT_EQ(m._22, 1.0f);
        EXPECT_EQ(m._33, 1.0f);
        EXPECT_EQ(m._12, 0.0f);
    }
    // Warped: scaling by (sx, sy, 0), then a turn of 2 pi / 100 about z.
    for (const bool wide : {true, false}) {
        const float sx = wide ? 0.98f : 0.6f, sy = wide ? 0.98f : 0.5f;
        const float turn = 0.062831856f;
        D3DXMATRIX m;
        scene::MakeScrollMatrix(&m, true, 0.5f, 0.25f, 3, wide);
        EXPECT_FLOAT_EQ(m._11, sx * std::cos(turn));
        EXPECT_FLOAT_EQ(m._12, sx * std::sin(turn));
        EXPECT_FLOAT_EQ(m._21, -sy * std::sin(turn));
        EXPECT_FLOAT_EQ(m._22, sy * std::cos(turn));
        EXPECT_EQ(m._33, 0.0f);
        EXPECT_FLOAT_EQ(m._31, 0.5f);
        EXPECT_FLOAT_EQ(m._32, 0.75f);
        EXPECT_EQ(m._44, 1.0f);
    }
}

// The common settings a binding would hang on a subset.
struct bound_material_t : scene::subset_extension_t {
    const scene::SCommonMaterialExtend* common() const override { return &settings; }
    scene::SCommonMaterialExtend settings;
};

class DrawWithStates : public ModelTest {
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        model = new scene::CModel;
        ASSERT_EQ(load_quads(model), S_OK);
        container = static_cast<D3DMesh*>(model->mesh->root->pMeshContainer);
    }
    void TearDown() override
    {
        model->Release();
        ModelTest::TearDown();
    }

    std::vector<std::array<DWORD, 5>> states_of_draws()
    {
        std::vector<std::array<DWORD, 5>> seen;
        for (const auto& draw : recorder->draws)
            seen.push_back({draw.state.render[D3DRS_CULLMODE], draw.state.render[D3DRS_ZENABLE],
                            draw.state.render[D3DRS_ZWRITEENABLE], draw.state.render[D3DRS_SRCBLEND],
                            draw.state.render[D3DRS_DESTBLEND]});
        recorder->draws.clear();
        return seen;
    }

    scene::CModel* model = nullptr;
    D3DMesh* container = nullptr;
};

TEST_F(DrawWithStates, OverridesApplyForTheDrawAndAreRestored)
{
    using states = std::array<DWORD, 5>; // cull, depth test, depth write, source and destination blend
    struct case_t {
        const char* name;
        std::int32_t zenable, zwrite, cull, group;
        bool mirrored, flip;
        std::vector<states> draws;
    };
    const std::int32_t none = scene::not_given;
    const states plain = {3, 1, 1, 5, 6};
    const case_t cases[] = {
        {"no override", none, none, none, 1, false, false, {plain}},
        {"cw_ccw", none, none, 12, 1, false, false, {{2, 1, 1, 5, 6}, {3, 1, 1, 5, 6}}},
        {"cw_ccw mirrored", none, none, 12, 1, true, false, {{3, 1, 1, 5, 6}, {2, 1, 1, 5, 6}}},
        {"cw_ccw mirrored and flipped", none, none, 12, 1, true, true, {{2, 1, 1, 5, 6}, {3, 1, 1, 5, 6}}},
        {"ccw_cw", none, none, 13, 1, false, false, {{3, 1, 1, 5, 6}, {2, 1, 1, 5, 6}}},
        {"cw", none, none, 2, 1, false, false, {{2, 1, 1, 5, 6}}},
        {"cw flipped", none, none, 2, 1, false, true, {{3, 1, 1, 5, 6}}},
        {"cull none", none, none, 1, 1, true, true, {{1, 1, 1, 5, 6}}},
        {"alpha group", none, none, none, 9, false, false, {{2, 1, 1, 5, 6}, {3, 1, 1, 5, 6}}},
        {"copya group", none, none, none, 2, false, false, {{3, 1, 1, 1, 2}, plain}},
        {"copya depth only", none, 2, none, 2, false, false, {{3, 1, 1, 1, 2}}},
        {"usew, no depth write", 2, 0, none, 1, false, false, {{3, 2, 0, 5, 6}}},
        {"depth off, write on", 0, 1, none, 1, false, false, {{3, 0, 1, 5, 6}}},
    };
    for (const case_t& c : cases) {
        SCOPED_TRACE(c.name);
        device->SetRenderState(D3DRS_CULLMODE, 3);
        device->SetRenderState(D3DRS_ZENABLE, 1);
        device->SetRenderState(D3DRS_ZWRITEENABLE, 1);
        device->SetRenderState(D3DRS_SRCBLEND, 5);
        device->SetRenderState(D3DRS_DESTBLEND, 6);
        SModelSubset& subset = (*scene::subsets_of(container))[0];
        auto bound = std::make_unique<bound_material_t>();
        bound->settings.zenable = c.zenable;
        bound->settings.zwrite = c.zwrite;
        bound->settings.cull = c.cull;
        subset.owned = std::move(bound);
        subset.group = c.group;
        EXPECT_EQ(scene::DrawSubsetWithStates(container, subset, c.mirrored, c.flip), S_OK);
        const std::vector<std::array<DWORD, 5>> seen = states_of_draws();
        EXPECT_EQ(seen, (std::vector<std::array<DWORD, 5>>(c.draws.begin(), c.draws.end())));
        for (const auto& [state, value] : {std::pair{D3DRS_CULLMODE, 3u}, {D3DRS_ZENABLE, 1u}, {D3DRS_ZWRITEENABLE, 1u},
                                           {D3DRS_SRCBLEND, 5u}, {D3DRS_DESTBLEND, 6u}}) {
            DWORD now = 0;
            device->GetRenderState(state, &now);
            EXPECT_EQ(now, value) << "state " << state << " put back";
        }
    }
}

TEST_F(DrawWithStates, ASubsetWithoutAMaterialTextDrawsOnceAsTheDeviceStands)
{
    device->SetRenderState(D3DRS_CULLMODE, 2);
    EXPECT_EQ(scene::DrawSubsetWithStates(container, (*scene::subsets_of(container))[1], true, false), S_OK);
    const std::vector<std::array<DWORD, 5>> seen = states_of_draws();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0][0], 2u);
}

TEST_F(ModelTest, SubsetNormalsNeedANormalElement)
{
    auto* model = new scene::CModel;
    const std::string flat = "frame Top\nmesh Tri\nmaterial - 1 1 1 1\nvertex 0 0 0\nvertex 1 0 0\nvertex 0 1 0\n"
                             "face 0 0 2 1\n";
    ASSERT_EQ(model->Load(mesh_file("flat", flat).c_str(), nullptr, nullptr, false, nullptr), S_OK);
    ID3DXMesh* mesh = static_cast<D3DMesh*>(model->mesh->root->pMeshContainer)->drawn_mesh();
    const std::vector<std::byte> before(mesh->vertex_data(), mesh->vertex_data() + mesh->GetNumVertices() * mesh->GetNumBytesPerVertex());
    const std::vector<std::uint32_t> all = {0, 1, 2};
    EXPECT_EQ(scene::SetSubsetNormals(mesh, all, D3DXVECTOR3(0, 1, 0)), E_FAIL);
    EXPECT_EQ(std::memcmp(before.data(), mesh->vertex_data(), before.size()), 0) << "nothing written";
    model->Release();

    model = new scene::CModel;
    ASSERT_EQ(load_quads(model, nullptr), S_OK);
    mesh = static_cast<D3DMesh*>(model->mesh->root->pMeshContainer)->drawn_mesh();
    const std::vector<std::uint32_t> listed = {1, 2, 99};
    EXPECT_EQ(scene::SetSubsetNormals(mesh, listed, D3DXVECTOR3(0, 1, 0)), S_OK);
    const int offset = D3D_FindDeclElement(mesh, D3DDECLUSAGE_NORMAL, 0);
    const auto normal_y = [&](DWORD v) {
        float y;
        std::memcpy(&y, mesh->vertex_data() + std::size_t(v) * mesh->GetNumBytesPerVertex() + offset + 4, 4);
        return y;
    };
    EXPECT_EQ(normal_y(0), 0.0f);
    EXPECT_EQ(normal_y(1), 1.0f);
    EXPECT_EQ(normal_y(2), 1.0f);
    EXPECT_EQ(normal_y(3), 0.0f);
    model->Release();
}

} // namespace
} // namespace orvane::test
