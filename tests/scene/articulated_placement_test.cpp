#include "articulated_fixture.h"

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

} // namespace
} // namespace orvane::test
