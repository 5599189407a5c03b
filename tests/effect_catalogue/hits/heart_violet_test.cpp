// The heart pop and the violet presets: the heart's tilt below 0.2 rad either way and its final
// size three times its start over many pops, the flash made with every heart, the five impacts of
// 430 at their offsets with their sounds before the rotating hit's, and 566's two hits.
#include "hits/laid_particles.h"
#include "kit/catalogue_kit.h"

#include "effect/catalogue/hits/heart_violet.h"
#include "effect/catalogue/hits/rotate_hit.h"

#include <set>

namespace orvane::test {
namespace {

const D3DXVECTOR3 hit_point(1.0f, 2.0f, 3.0f);

SEffectRequest violet_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = hit_point;
    request.scale = scale;
    return request;
}

std::vector<const CBillboard*> hearts()
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* particle : laid_in(5))
        if (particle->initial.colour == 0xC8C86496 && particle->lifetime == 0.4)
            found.push_back(particle);
    return found;
}

std::vector<catalogue_case_t> violet_cases()
{
    return {
        {"hearts_tilt_below_a_fifth_and_swell_threefold",
         by_spawn([] {
             for (int i = 0; i < 300; ++i)
                 efEffect::SpawnHeartPop(hit_point, 2.0f);
         }),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto popped = hearts();
             ASSERT_EQ(popped.size(), 300u);
             for (const CBillboard* heart : popped) {
                 EXPECT_GE(heart->initial.rotation, -0.2f);
                 EXPECT_LT(heart->initial.rotation, 0.2f);
                 const float start = heart->initial.size.x;
                 EXPECT_EQ(heart->sizeTween.a, D3DXVECTOR2(3.0f * start, 3.0f * start));
                 EXPECT_GE(heart->sizeTween.a.x, 1.2f * 2.0f - 1e-4f);
                 EXPECT_LT(heart->sizeTween.a.x, 1.8f * 2.0f + 1e-4f);
                 EXPECT_EQ(heart->lifetime, 0.4);
                 EXPECT_FALSE(heart->depthTest);
             }
             EXPECT_TRUE(run.sounds.empty());
         }},
        {"id80_heart_with_its_flash", by_request(violet_request(80, 2.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(hearts().size(), 1u);
             // The shine flash's glows and core besides the heart.
             EXPECT_GT(laid_in(5).size(), 1u);
             EXPECT_TRUE(run.sounds.empty());
         }},
        {"id430_five_impacts_in_a_row_then_the_rotating_hit", by_request(violet_request(430, 4.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             std::set<float> rows;
             for (const CBillboard* particle : laid_in(5))
                 if (particle->initial.position.y == hit_point.y + 1.0f && particle->initial.position.x == hit_point.x)
                     rows.insert(particle->initial.position.z - hit_point.z);
             EXPECT_EQ(rows, (std::set<float>{-10.0f, -5.0f, 0.0f, 5.0f, 10.0f}));
             EXPECT_EQ(registered_of<efEffect::CRotateHit>().size(), 1u);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef014", "ef014", "ef014", "ef014", "ef014", "ef810",
                                                              "ef061"}));
         }},
        {"id566_rotating_hit_then_rotate_blow", by_request(violet_request(566, 4.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             ASSERT_GE(run.sounds.size(), 2u);
             EXPECT_EQ(run.sounds[0], "ef810");
             EXPECT_EQ(run.sounds[1], "ef061");
             EXPECT_GE(registered_of<efEffect::CRotateHit>().size(), 1u);
         }},
    };
}

class HeartVioletTest : public CatalogueCaseTest {};

TEST_P(HeartVioletTest, Run)
{
    run_case();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, HeartVioletTest, testing::ValuesIn(violet_cases()), case_name);

} // namespace
} // namespace orvane::test
