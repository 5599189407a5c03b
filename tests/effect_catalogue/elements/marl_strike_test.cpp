// The falling model strike: its drop, squash, turn and fade on a written box model, the impact
// once, and the end without a model or after a frame that jumps past the end.
#include "kit/catalogue_kit.h"
#include "kit/written_model.h"

#include "device/d3d/mesh/d3dobject.h"
#include "effect/catalogue/elements/marl_strike.h"
#include "scene/field/field_map.h"
#include "scene/field/model.h"

#include <cmath>
#include <memory>

namespace orvane::test {
namespace {

const D3DXVECTOR3 marl_point(1, 2, 3);
constexpr float marl_scale = 3.5f;

SEffectRequest marl_request()
{
    SEffectRequest request = plain_request(208);
    request.position = marl_point;
    request.scale = marl_scale;
    request.direction = D3DXVECTOR3(0, 0, 0);
    return request;
}

// The strike's model: the newest live field map.
const scene::CModel& marl_model()
{
    return *scene::CFieldMap::Registry().back()->model;
}

int marl_alpha()
{
    return static_cast<const D3DMesh*>(marl_model().mesh->root->pMeshContainer)->alpha;
}

class MarlStrikeTest : public CatalogueKitTest {
protected:
    void TearDown() override
    {
        written.reset();
        CatalogueKitTest::TearDown();
        EXPECT_TRUE(scene::CFieldMap::Registry().empty()) << "the strike let its model go";
    }
    void write_model()
    {
        written = std::make_unique<written_box_model_t>("mesh/effect/obj033.x", "box -1 0 -1 1 2 1 255 255 255\n");
    }

    std::unique_ptr<written_box_model_t> written;
};

TEST_F(MarlStrikeTest, without_the_model_the_first_update_ends_it_after_its_sound)
{
    const catalogue_run_t strike = run(by_request(marl_request()), steady_frames(2));
    EXPECT_EQ(strike.sounds, std::vector<std::string>{"ef70z"});
    EXPECT_EQ(strike.last().effects, 0);
}

TEST_F(MarlStrikeTest, falls_squashes_lands_once_and_fades)
{
    write_model();
    catalogue_run_t strike = run(by_request(marl_request()), zero_frames(1));
    ASSERT_EQ(scene::CFieldMap::Registry().size(), 1u);
    const float k = marl_scale / 7;
    // The first update: 25 units up at the full scale k, turned by pi (facing 0).
    const D3DXMATRIX& world = marl_model().world;
    EXPECT_NEAR(world._42, marl_point.y + 25, 1e-4f);
    EXPECT_NEAR(world._41, marl_point.x, 1e-4f);
    EXPECT_NEAR(world._11, -k, 1e-5f);
    EXPECT_NEAR(world._22, k, 1e-5f);
    EXPECT_EQ(strike.sounds, std::vector<std::string>{"ef70z"});

    // Halfway down at 0.25 s.
    run_more(strike, steady_frames(1, 0.25));
    EXPECT_NEAR(world._42, marl_point.y + 12.5f, 1e-4f);
    EXPECT_EQ(strike.sounds.size(), 1u);

    // 0.6 s: sigma = sin(pi 0.1 / 0.35); landed, squashed, the impact heard once.
    run_more(strike, steady_frames(1, 0.35));
    const double sigma = std::sin(3.14159265358979 * 0.1 / 0.35);
    EXPECT_NEAR(world._42, marl_point.y, 1e-4f);
    EXPECT_NEAR(world._22, k * (0.5 + 0.5 * (1 - sigma)), 1e-4);
    EXPECT_NEAR(std::abs(world._11), k * (1 + sigma), 1e-4);
    EXPECT_EQ(strike.sounds, (std::vector<std::string>{"ef70z", "ef060", "ef061", "ef803"}));
    EXPECT_EQ(strike.last().models, 2) << "two shock rings";

    // 0.9 s: back to its shape; 1.25 s: half faded.
    run_more(strike, steady_frames(1, 0.3));
    EXPECT_NEAR(world._22, k, 1e-5f);
    run_more(strike, steady_frames(1, 0.35));
    EXPECT_NEAR(marl_alpha(), 127, 1);
    EXPECT_EQ(strike.sounds.size(), 4u);

    run_more(strike, steady_frames(1, 0.3));
    EXPECT_TRUE(scene::CFieldMap::Registry().empty()) << "freed when it ends";
}

TEST_F(MarlStrikeTest, a_frame_from_before_the_impact_past_the_end_skips_the_impact)
{
    write_model();
    const catalogue_run_t strike = run(by_request(marl_request()), steady_frames(2, 1.6));
    EXPECT_EQ(strike.sounds, std::vector<std::string>{"ef70z"});
    EXPECT_EQ(strike.last().models, 0);
    EXPECT_TRUE(scene::CFieldMap::Registry().empty());
}

TEST_F(MarlStrikeTest, two_strikes_never_share_a_model)
{
    write_model();
    run(by_request(marl_request()), zero_frames(1));
    run(by_request(marl_request()), zero_frames(1));
    ASSERT_EQ(scene::CFieldMap::Registry().size(), 2u);
    EXPECT_NE(scene::CFieldMap::Registry()[0], scene::CFieldMap::Registry()[1]);
}

} // namespace
} // namespace orvane::test
