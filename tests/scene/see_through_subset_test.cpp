// See-through walls: the probe from the look-at point through the eye, the fade rate, the
// "alpha" group while faded, the vertex alpha, and the two-pass draw.
#include "field_draw_fixture.h"
#include "scene/field/field_material.h"

#include <cstring>

namespace orvane::test {
namespace {

constexpr std::size_t rock_subset = 0;

class SeeThroughTest : public FieldDrawTest {
protected:
    void SetUp() override
    {
        FieldDrawTest::SetUp();
        model_ = load("@material rock @trans");
        ASSERT_NE(model_, nullptr);
    }
    scene::SModelSubset& wall() { return records(*model_)[rock_subset]; }
    float alpha() { return scene::field_settings_of(wall()).renderer_value1; }
    void update(double elapsed)
    {
        ASSERT_EQ(wall().update(model_, model_->mesh->root, &container(*model_), &wall(), nullptr, elapsed), 1);
    }
    // The rock floor lies at y = 0 over x and z from 0 to 1.
    static void look(float eye_y, float look_at_y)
    {
        D3D_SetCamera(D3DXVECTOR3(0.5f, eye_y, 0.5f), D3DXVECTOR3(0.5f, look_at_y, 0.5f), D3DXVECTOR3(0, 0, 1));
    }

    scene::CModel* model_ = nullptr;
};

TEST_F(SeeThroughTest, AWallBetweenEyeAndLookAtFadesAndComesBackAtTheSameRate)
{
    look(3, -1);
    update(0.15);
    EXPECT_FLOAT_EQ(alpha(), 0.7f);
    EXPECT_EQ(wall().group, 9) << "faded walls draw in the alpha group";
    update(0.15);
    EXPECT_FLOAT_EQ(alpha(), 0.4f) << "at its minimum after (1 - 0.4) / 2 seconds";
    update(1.0);
    EXPECT_FLOAT_EQ(alpha(), 0.4f);

    look(3, 1);
    update(0.15);
    EXPECT_FLOAT_EQ(alpha(), 0.7f);
    EXPECT_EQ(wall().group, 9);
    update(0.15);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    EXPECT_EQ(wall().group, 1) << "opaque again in its own group";
}

TEST_F(SeeThroughTest, TheProbeRunsOnPastTheEyeButNotBehindTheLookAtPoint)
{
    struct case_t {
        const char* name;
        float eye_y, look_at_y;
        bool fades;
    };
    const case_t cases[] = {
        {"between", 2, -2, true},
        {"behind the eye", -1, -3, true},
        {"behind the look-at point", 3, 1, false},
    };
    for (const case_t& c : cases) {
        scene::field_settings_of(wall()).renderer_value1 = 1.0f;
        look(c.eye_y, c.look_at_y);
        update(0.1);
        EXPECT_EQ(alpha() < 1.0f, c.fades) << c.name;
    }
}

TEST_F(SeeThroughTest, VertexAlphaFollowsTheFadeTimesTheMaterialAlpha)
{
    ID3DXMesh* mesh = container(*model_).drawn_mesh();
    const int colour = D3D_FindDeclElement(mesh, D3DDECLUSAGE_COLOR, 0);
    if (colour < 0)
        GTEST_SKIP() << "the mesh has no vertex colours";
    look(3, -1);
    update(0.3);
    void* data = nullptr;
    ASSERT_EQ(mesh->LockVertexBuffer(D3DLOCK_READONLY, &data), S_OK);
    for (const std::uint32_t v : wall().vertex_indices) {
        D3DCOLOR c;
        std::memcpy(&c, static_cast<const std::byte*>(data) + v * mesh->GetNumBytesPerVertex() + colour, sizeof c);
        EXPECT_EQ(c >> 24, std::uint32_t(0.4f * 0.75f * 255.0f)) << "vertex " << v;
    }
    mesh->UnlockVertexBuffer();
}

TEST_F(SeeThroughTest, AFadedWallDrawsTwiceWithTheAlphaTestTurned)
{
    const auto opaque = draw(*model_, rock_subset);
    ASSERT_EQ(opaque.size(), 1u) << "an opaque wall is a plain draw";

    scene::field_settings_of(wall()).renderer_value1 = 0.5f;
    scene::field_settings_of(wall()).group = 4;
    device->SetRenderState(D3DRS_CULLMODE, D3DCULL_CCW);
    const auto faded = draw(*model_, rock_subset);
    ASSERT_EQ(faded.size(), 2u);
    EXPECT_EQ(faded[0].state.render[D3DRS_ALPHAFUNC], DWORD(D3DCMP_GREATEREQUAL));
    EXPECT_EQ(faded[0].state.render[D3DRS_ALPHAREF], 96u);
    EXPECT_EQ(faded[0].state.render[D3DRS_ZWRITEENABLE], DWORD(TRUE));
    EXPECT_EQ(faded[1].state.render[D3DRS_ALPHAFUNC], DWORD(D3DCMP_LESS));
    EXPECT_EQ(faded[1].state.render[D3DRS_ZWRITEENABLE], DWORD(FALSE));
    EXPECT_EQ(faded[0].state.render[D3DRS_CULLMODE], DWORD(D3DCULL_NONE));
    DWORD cull = 0;
    device->GetRenderState(D3DRS_CULLMODE, &cull);
    EXPECT_EQ(cull, DWORD(D3DCULL_CCW)) << "the cull mode comes back";

    // A "copy" wall writes its depth first, then blends over it.
    scene::field_settings_of(wall()).group = 1;
    const auto copied = draw(*model_, rock_subset);
    ASSERT_EQ(copied.size(), 2u);
    EXPECT_EQ(copied[0].state.render[D3DRS_SRCBLEND], DWORD(D3DBLEND_ZERO));
    EXPECT_EQ(copied[0].state.render[D3DRS_DESTBLEND], DWORD(D3DBLEND_ONE));
    EXPECT_EQ(copied[1].state.render[D3DRS_SRCBLEND], DWORD(D3DBLEND_SRCALPHA));
    EXPECT_EQ(copied[1].state.render[D3DRS_ZWRITEENABLE], DWORD(FALSE));
}

} // namespace
} // namespace orvane::test
