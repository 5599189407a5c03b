// The fire bomb storm, the fire tornado's overlapping rings, smoke arms and late eruption, the
// smoke ball's cloud growing from the centre outwards towards the camera, and the spiral climb.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/fire_bomb.h"
#include "effect/catalogue/elements/smoke_ball.h"
#include "effect/catalogue/elements/swirl_paths.h"
#include "effect/catalogue/skills/fire_storm.h"
#include "effect/toolkit/effect_model.h"
#include "effect/toolkit/effect_view.h"
#include "hits/laid_particles.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 tornado_point(1, 2, 3);
constexpr float tornado_pi = std::numbers::pi_v<float>;

SEffectRequest tornado_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = tornado_point;
    request.scale = scale;
    return request;
}

std::vector<const CBillboard*> spiral_puffs()
{
    std::vector<const CBillboard*> puffs;
    for (const CBillboard* p : laid_in(5))
        if (p->positionTween.interpolator == &efEffect::TweenSpiralRise)
            puffs.push_back(p);
    return puffs;
}

std::vector<catalogue_case_t> fire_tornado_cases()
{
    return {
        {"the_bomb_storm_throws_a_bomb_and_raises_a_blue_storm", by_request(tornado_request(715, 3.0f)),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             // Then the bomb's and the storm's own, from their first updates.
             ASSERT_GE(run.sounds.size(), 3u);
             EXPECT_EQ(std::vector<std::string>(run.sounds.begin(), run.sounds.begin() + 3),
                       (std::vector<std::string>{"ef063", "ef064", "ef704"}));
             EXPECT_EQ(registered_of<efEffect::CMolotov>().size(), 1u);
             const auto storms = registered_of<efEffect::CFireStorm>();
             ASSERT_EQ(storms.size(), 1u);
             EXPECT_TRUE(storms[0]->Blue());
             EXPECT_FLOAT_EQ(storms[0]->Scale(), 1.6f) << "the request's scale is not used";
         }},
        {"the_tornado_rings_overlap_and_its_bomb_and_storm_wait", by_request(tornado_request(714, 2.0f)),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef048", "ef075", "ef063 after 0.6 at 100",
                                                             "ef064 after 0.6 at 100", "ef704 after 0.6 at 100"}));
             const auto rings = registered_models();
             ASSERT_EQ(rings.size(), 5u);
             for (std::size_t i = 0; i < rings.size(); ++i) {
                 EXPECT_NEAR(rings[i]->time, -0.1 * double(i), 1e-12);
                 EXPECT_EQ(rings[i]->lifetime, 0.7);
                 EXPECT_EQ(rings[i]->scaleTween.a, D3DXVECTOR3(0, 0, 0)) << "closing in";
                 EXPECT_FLOAT_EQ(rings[i]->start.scale.x, 6.0f);
             }
             // The last ring starts at 0.4 s and ends at 1.1 s, after the bomb and the storm (0.6 s).
             const auto bombs = registered_of<efEffect::CMolotov>();
             const auto storms = registered_of<efEffect::CFireStorm>();
             ASSERT_TRUE(bombs.size() == 1 && storms.size() == 1);
             EXPECT_DOUBLE_EQ(bombs[0]->time, -0.6);
             EXPECT_DOUBLE_EQ(storms[0]->time, -0.6);
             EXPECT_FALSE(storms[0]->Blue());
             EXPECT_FLOAT_EQ(storms[0]->Scale(), 0.4f);
             const auto puffs = spiral_puffs();
             ASSERT_EQ(puffs.size(), 60u);
             for (std::size_t n = 0; n < puffs.size(); ++n) {
                 const std::size_t arm = n / 20, j = n % 20;
                 EXPECT_NEAR(puffs[n]->age, -(0.3 + 0.02 * double(j)), 1e-12);
                 EXPECT_FLOAT_EQ(puffs[n]->positionTween.a.x, float(arm) * 2.0f * tornado_pi / 3.0f);
                 EXPECT_FLOAT_EQ(puffs[n]->positionTween.a.y, 1.8f);
                 EXPECT_FLOAT_EQ(puffs[n]->positionTween.a.z, 10.0f);
                 EXPECT_TRUE(puffs[n]->depthTest);
             }
         }},
        {"the_tornado_ends_with_its_storm", by_request(tornado_request(714, 1.0f)), long_frames(40, 0.1),
         [](const catalogue_run_t& run) { EXPECT_EQ(run.last().effects, 0); }},
    };
}

class FireTornadoCases : public CatalogueCaseTest {};
TEST_P(FireTornadoCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, FireTornadoCases, testing::ValuesIn(fire_tornado_cases()), case_name);

class FireTornadoFrames : public CatalogueKitTest {};

// With a curve that ends at 1 the climb ends half a turn round (the start angle plus 3π) at its
// full height; halfway through the squared progress has climbed a quarter.
TEST_F(FireTornadoFrames, TheSpiralClimbEndsOppositeAtFullHeight)
{
    const D3DXVECTOR3 start(1, 2, 3);
    const D3DXVECTOR3 a(0.5f, 2.0f, 6.0f);
    D3DXVECTOR3 out;
    EXPECT_TRUE(efEffect::TweenSpiralRise(out, start, 0.8, 0.8, &EaseLinear, a, {}));
    expect_near_point(out, start + D3DXVECTOR3(2.0f * std::sin(0.5f + 3 * tornado_pi), 6.0f,
                                               2.0f * std::cos(0.5f + 3 * tornado_pi)));
    expect_near_point(out - start, -D3DXVECTOR3(2.0f * std::sin(0.5f), -6.0f, 2.0f * std::cos(0.5f)));
    efEffect::TweenSpiralRise(out, start, 0.4, 0.8, &EaseLinear, a, {});
    expect_near_point(out, start + D3DXVECTOR3(2.0f * std::sin(0.5f + 0.75f * tornado_pi), 1.5f,
                                               2.0f * std::cos(0.5f + 0.75f * tornado_pi)));
    efEffect::TweenSpiralRise(out, start, 0.0, 0.0, &EaseLinear, a, {});
    EXPECT_FLOAT_EQ(out.y, 8.0f) << "no lifetime: at the end";
}

// The cloud: 600 puffs from 0.5 s on, three a 0.005 s step, each step's disc wider (30 √f) and its
// puffs larger; the disc stands 10 units towards the camera. A camera looking along +z.
TEST_F(FireTornadoFrames, TheSmokeCloudGrowsFromTheCentreOutwardsTowardsTheCamera)
{
    EffectView& view = GetEffectView();
    const D3DXVECTOR3 saved = view.forward;
    view.forward = D3DXVECTOR3(0, 0, 1);
    const catalogue_run_t run = this->run(by_request(tornado_request(4, 1.0f)), zero_frames(1));
    view.forward = saved;
    EXPECT_EQ(run.sounds, std::vector<std::string>{"ef072"});
    EXPECT_EQ(registered_of<efEffect::CSmokeBall>().size(), 1u);
    const auto puffs = laid_in(2);
    ASSERT_EQ(puffs.size(), 600u);
    int last = 0;
    for (std::size_t n = 0; n < puffs.size(); ++n) {
        const CBillboard* p = puffs[n];
        const int i = int(n / 3);
        EXPECT_NEAR(p->age, -(0.5 + 0.005 * i), 1e-12);
        const float f = float(i) / 200.0f;
        const D3DXVECTOR3 offset = p->initial.position - tornado_point;
        EXPECT_NEAR(offset.z, -10.0f, 1e-4f) << "towards the camera";
        EXPECT_LE(std::hypot(offset.x, offset.y), 30.0f * std::sqrt(f) + 1e-4f);
        const float q = p->initial.size.x;
        EXPECT_GE(q, 2.0f * (1.0f + f) - 1e-4f);
        EXPECT_LE(q, 3.0f * (1.0f + f) + 1e-4f);
        EXPECT_EQ(p->initial.colour & 0x00FFFFFFu, i % 2 != 0 ? 0xF0F0F0u : 0xB4B4B4u);
        const std::uint32_t alpha = p->initial.colour >> 24;
        EXPECT_TRUE(alpha >= 140 && alpha < 200) << alpha;
        EXPECT_EQ(p->current.colour >> 24, 0u) << "faded in by its alpha channel";
        EXPECT_FALSE(p->depthTest);
        if (-p->age > 1.49)
            ++last;
    }
    EXPECT_EQ(last, 3) << "the last three start about 1.5 s in";
}

} // namespace
} // namespace orvane::test
