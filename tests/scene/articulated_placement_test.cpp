#include "articulated_fixture.h"

#include "device/d3d/app/d3d_app.h"
#include "scene/articulated/articulated.h"

#include <cmath>

namespace orvane::test {
namespace {

using articulated::CArticulated;

// One 16 × 16 part centred on the character's origin; a second, "tinted", coloured per corner
// and bent by corner offsets.
constexpr std::string_view square_project = R"(project square
cellmap atlas atlas.png
cell c 0 0 16 16
pack p
part root -
part square root
part tinted root
anime a frames 10
key root HIDE 0 0
key square CELL 0 c
key square HIDE 0 0
key tinted CELL 0 c
key tinted HIDE 0 0
key tinted POSX 0 100
key tinted VCOL 0 vertex:mix:FFFF0000,FF00FF00,FF0000FF,FF000000:1
key tinted VERT 0 1,1;0,0;0,0;0,0
)";

class ArticulatedPlacement : public articulated_test {
protected:
    void SetUp() override
    {
        articulated_test::SetUp();
        write_parts(square_project, "s");
        write_image("s/atlas.png", 16, 16);
        character = CArticulated::Create(file("s/square.sspj").c_str());
        ASSERT_NE(character, nullptr);
        character->Advance(0);
        character->SetPosition(100, 200, 0.5f);
    }
    void TearDown() override
    {
        character.reset();
        articulated_test::TearDown();
    }
    const TVertex& vertex(std::size_t i, const char* part = "square") const
    {
        for (const auto* state : character->parts().draw_list)
            if (state->part->name == part)
                return state->vertices[i];
        throw std::runtime_error("not drawn");
    }
    void expect_vertex(std::size_t i, float x, float y) const
    {
        EXPECT_NEAR(vertex(i).x, x, 1e-3f) << i;
        EXPECT_NEAR(vertex(i).y, y, 1e-3f) << i;
    }

    std::shared_ptr<CArticulated> character;
};

constexpr float quarter_turn = 1.5707964f;

TEST_F(ArticulatedPlacement, PositionRotationAboutAPivotAndFlips)
{
    character->Prepare(nullptr);
    expect_vertex(0, 92, 192);
    expect_vertex(3, 108, 208);
    EXPECT_EQ(vertex(0).z, 0.5f);

    character->SetRotation(0, 10);
    character->Prepare(nullptr);
    expect_vertex(0, 92, 192); // no turn: the pivot does not matter

    // A quarter turn about the point 10 pixels along y: LT (-8, -8) → (-2, -18).
    character->SetRotation(quarter_turn, 10);
    character->Prepare(nullptr);
    expect_vertex(0, 98, 182);

    // The automatic pivot is half the bounds' height at this scale, the bent part's LT corner
    // reaching one pixel higher: (8.5 - -8.5) / 2.
    character->SetRotation(quarter_turn, NAN);
    character->Prepare(nullptr);
    expect_vertex(0, 99.5f, 183.5f);

    character->SetRotation(0, 0);
    character->SetFlip(true, false);
    character->Prepare(nullptr);
    expect_vertex(0, 108, 192); // mirrored about the position
    character->SetFlip(false, true);
    character->SetScale(2, 0.5f);
    character->Prepare(nullptr);
    expect_vertex(0, 84, 204);
}

TEST_F(ArticulatedPlacement, BoundsOutsideTheDepthRangeAreThePosition)
{
    const auto inside = character->GetBounds(nullptr, {});
    EXPECT_EQ(inside, (std::array<float, 4>{92.5f, 191.5f, 208.5f, 208.5f}));
    EXPECT_EQ(character->GetBounds(nullptr, {2, 3}), (std::array<float, 4>{100.5f, 200.5f, 100.5f, 200.5f}))
        << "no part of those blends: the position";
    for (const float depth : {-0.1f, 1.1f}) {
        character->SetPosition(100, 200, depth);
        EXPECT_EQ(character->GetBounds(nullptr, {}), (std::array<float, 4>{100, 200, 100, 200})) << depth;
    }
}

TEST_F(ArticulatedPlacement, VertexColoursFromTheCharacterAndThePartsBlends)
{
    character->SetColor(0x80FFFFFF);
    character->SetAlpha(0.5f);
    character->Prepare(nullptr);
    EXPECT_EQ(vertex(0).diffuse, 0x40FFFFFFu) << "alpha byte 128 × 0.5";
    // Vertex blend, rate 1, mix: each corner its own colour (alpha × 0.5); the centre the mean.
    EXPECT_EQ(vertex(0, "tinted").diffuse, 0x80FF0000u);
    EXPECT_EQ(vertex(1, "tinted").diffuse, 0x8000FF00u);
    EXPECT_EQ(vertex(2, "tinted").diffuse, 0x800000FFu);
    EXPECT_EQ(vertex(3, "tinted").diffuse, 0x80000000u);
    EXPECT_EQ(vertex(4, "tinted").diffuse, 0x80404040u);
    character->SetAlpha(1);
    EXPECT_EQ(vertex(0).diffuse, 0x80FFFFFFu) << "applied at once while the frame stands";
}

// The camera of the 640 × 480 device: 45° field of view, looking from `eye` at the origin.
articulated::SViewCapture camera_from(const D3DXVECTOR3& eye)
{
    EXPECT_EQ(D3D_SetPerspective(0.7853982f, 640.0f / 480.0f, 1, 1000), S_OK);
    EXPECT_EQ(D3D_SetCamera(eye, D3DXVECTOR3(0, 0, 0), D3DXVECTOR3(0, 1, 0)), S_OK);
    articulated::SViewCapture camera;
    camera.Capture();
    return camera;
}

TEST_F(ArticulatedPlacement, ThreeDScaleFollowsTheWorldSizeAndTheCameraDistance)
{
    character->SetAnchor3D(0, 0, 0);
    character->SetWorldSize(2, 3);
    const auto near_camera = camera_from({0, 0, -10});
    character->GetBounds(&near_camera, {});
    const auto& placed = character->transform();
    EXPECT_NEAR(placed.position.x, 320, 1e-3f);
    EXPECT_NEAR(placed.position.y, 240, 1e-3f);
    EXPECT_GT(placed.position.z, 0);
    EXPECT_LT(placed.position.z, 1);
    // 480 pixels span 2 × 10 × tan(22.5°) at the anchor's distance.
    const float per_64_pixels = 64 * 20 * std::tan(0.3926991f) / 480;
    EXPECT_NEAR(placed.scale[0], 2 / per_64_pixels, 1e-3f);
    EXPECT_NEAR(placed.scale[1], 3 / per_64_pixels, 1e-3f);
    expect_vertex(0, 320 - 8 * placed.scale[0], 240 - 8 * placed.scale[1]);
    EXPECT_NEAR(vertex(0).z, placed.position.z, 1e-5f) << "a camera looking level: a screen-facing plane";

    const float near_scale = placed.scale[0];
    const auto far_camera = camera_from({0, 0, -20});
    character->GetBounds(&far_camera, {});
    EXPECT_NEAR(placed.scale[0], near_scale / 2, 1e-3f) << "64 pixels cover twice the distance";

    EXPECT_TRUE(character->SetWorldSize(4, 3));
    EXPECT_NEAR(placed.scale[0], near_scale / 2, 1e-3f) << "applied at the next placement";
    character->GetBounds(&far_camera, {});
    EXPECT_NEAR(placed.scale[0], near_scale, 1e-3f);
    EXPECT_NEAR(placed.scale[1], 3 / per_64_pixels / 2, 1e-3f);
}

TEST_F(ArticulatedPlacement, TheGroundKeepsPartsBelowItFromSinkingBehindIt)
{
    character->SetAnchor3D(0, 0, 0);
    character->SetWorldSize(1, 1);
    const auto from_above = camera_from({0, 10, -10});
    character->GetBounds(&from_above, {});
    std::array<float, 4> plane_depths;
    for (std::size_t i = 0; i < 4; ++i)
        plane_depths[i] = vertex(i).z;
    EXPECT_LT(plane_depths[0], plane_depths[2]) << "the plane through the anchor leans away at the top";

    character->SetGroundHeight(0);
    character->GetBounds(&from_above, {});
    EXPECT_EQ(vertex(0).z, plane_depths[0]) << "above the ground: unchanged";
    EXPECT_EQ(vertex(1).z, plane_depths[1]);
    EXPECT_LT(vertex(2).z, plane_depths[2]) << "below the ground: the ground's nearer depth";
    EXPECT_LT(vertex(3).z, plane_depths[3]);

    // Seen from below the ground clamps nothing.
    const auto from_below = camera_from({0, -10, -10});
    character->GetBounds(&from_below, {});
    std::array<float, 4> below_depths;
    for (std::size_t i = 0; i < 4; ++i)
        below_depths[i] = vertex(i).z;
    character->SetGroundHeight(NAN);
    character->GetBounds(&from_below, {});
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(vertex(i).z, below_depths[i]) << i;
}

} // namespace
} // namespace orvane::test
