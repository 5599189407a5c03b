// The spark bursts: twenty sparks of fixed sizes flying out by the size (staying put at size 0),
// the orange bursts 285 and 286 with their late smoke, and the blue bubble burst 287 with its
// half-narrowing streaks, all still making every particle and sound at scale 0.
#include "hits/laid_particles.h"
#include "kit/catalogue_kit.h"

#include "effect/catalogue/hits/spark_bursts.h"

#include <cmath>

namespace orvane::test {
namespace {

const D3DXVECTOR3 burst_point(-2, 1, 3);

catalogue_start_t spark_burst(float size)
{
    return by_spawn([=] { efEffect::SpawnBall02Burst(burst_point, size); });
}

catalogue_start_t burst_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = burst_point;
    request.scale = scale;
    return by_request(request);
}

// The twenty sparks in colour: the first ten 0.28 to 0.42 wide, the rest half that, each flying
// 1.68 to 2.52 sizes out, fast at first, after at most 0.07 s.
void expect_sparks(const std::vector<const CBillboard*>& sparks, std::uint32_t colour, float size, bool fresh = true)
{
    ASSERT_EQ(sparks.size(), 20u);
    for (std::size_t i = 0; i < sparks.size(); ++i) {
        const CBillboard* spark = sparks[i];
        const float f = i < 10 ? 1.0f : 0.5f;
        EXPECT_EQ(spark->initial.colour, colour);
        EXPECT_GE(spark->initial.size.x, 0.28f * f - 1e-6f) << i;
        EXPECT_LT(spark->initial.size.x, 0.42f * f + 1e-6f) << i;
        EXPECT_DOUBLE_EQ(spark->lifetime, 0.49);
        EXPECT_EQ(spark->positionTween.ease, &EaseSqrt);
        const D3DXVECTOR3 flight = spark->positionTween.a - burst_point;
        EXPECT_GE(D3DXVec3Length(&flight), 1.68f * size - 1e-4f);
        EXPECT_LE(D3DXVec3Length(&flight), 2.52f * size + 1e-4f);
        if (fresh) {
            EXPECT_LE(spark->age, 0.0);
            EXPECT_GT(spark->age, -0.07);
        }
        EXPECT_FALSE(spark->depthTest);
    }
}

// The sparks in a colour (not the streaks, not the smoke).
std::vector<const CBillboard*> coloured(std::uint32_t colour)
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* particle : laid_in(5))
        if (particle->initial.colour == colour && !dynamic_cast<const CPrimitive*>(particle) &&
            particle->positionTween.interpolator != &TweenBallistic)
            found.push_back(particle);
    return found;
}

// The smoke puffs are the ballistic ones: twenty, 0.1 s late.
std::vector<const CBillboard*> smoke_puffs()
{
    std::vector<const CBillboard*> puffs;
    for (const CBillboard* particle : laid_in(5))
        if (particle->positionTween.interpolator == &TweenBallistic)
            puffs.push_back(particle);
    return puffs;
}

std::vector<catalogue_case_t> spark_burst_cases()
{
    return {
        {"sparks_fly_out_by_the_size", spark_burst(2), zero_frames(1),
         [](const catalogue_run_t&) { expect_sparks(laid_in(5), 0xA0C85032, 2); }},
        {"size_zero_keeps_twenty_full_sparks_on_the_point", spark_burst(0), steady_frames(20),
         [](const catalogue_run_t&) {
             const auto sparks = laid_in(5);
             expect_sparks(sparks, 0xA0C85032, 0, false);
             for (const CBillboard* spark : sparks)
                 expect_near_point(spark->current.position, burst_point);
         }},
        {"id_285_lays_its_burst_with_smoke_a_tenth_late", burst_request(285, 2), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"sb002", "sb005", "ef064"}));
             EXPECT_EQ(run.last().particles[5], 3 + 8 + 2 + 20 + 20);
             const auto puffs = smoke_puffs();
             ASSERT_EQ(puffs.size(), 20u);
             for (const CBillboard* puff : puffs) {
                 EXPECT_NEAR(puff->age, -0.1, 1e-12);
                 EXPECT_DOUBLE_EQ(puff->lifetime, 0.5);
                 EXPECT_FLOAT_EQ(puff->initial.position.y, burst_point.y - 0.3f);
                 EXPECT_FALSE(puff->depthTest);
             }
             expect_sparks(coloured(0xA0C85032), 0xA0C85032, 1.2f);
         }},
        {"id_286_adds_twelve_slashes_and_a_sound", burst_request(286, 2), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"sb002", "sb005", "ef064", "ef060"}));
             EXPECT_EQ(run.last().particles[5], 3 + 8 + 12 + 2 + 20 + 20);
         }},
        {"id_285_at_scale_zero_still_makes_everything", burst_request(285, 0), steady_frames(30),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].particles[5], 3 + 8 + 2 + 20 + 20);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"sb002", "sb005", "ef064"}));
             for (const CBillboard* particle : laid_in(5)) {
                 EXPECT_TRUE(std::isfinite(particle->current.position.x));
                 EXPECT_TRUE(std::isfinite(particle->current.size.x));
             }
         }},
        {"id_287_is_blue_with_white_bubbles_and_half_narrowing_streaks", burst_request(287, 2), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"sb002", "sb005"}));
             EXPECT_EQ(run.last().particles[5], 3 + 8 + 2 + 20);
             expect_sparks(coloured(0xA0FFFFFF), 0xA0FFFFFF, 2);
             int streaks = 0;
             for (const CBillboard* particle : laid_in(5))
                 if (const auto* streak = dynamic_cast<const CPrimitive*>(particle)) {
                     ++streaks;
                     EXPECT_EQ(streak->initial.colour, 0x8C6464C8u);
                     EXPECT_FLOAT_EQ(streak->sizeTween.a.x, streak->initial.size.x / 2.0f);
                     EXPECT_GE(streak->initial.size.x, 1.4f * 0.075f - 1e-6f);
                     EXPECT_LT(streak->initial.size.x, 2.1f * 0.075f + 1e-6f);
                     EXPECT_NEAR(streak->lifetime, 0.21, 1e-12);
                 }
             EXPECT_EQ(streaks, 8);
         }},
        {"id_287_at_scale_zero_keeps_its_bubbles_and_streak_widths", burst_request(287, 0), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().particles[5], 3 + 8 + 2 + 20);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"sb002", "sb005"}));
             expect_sparks(coloured(0xA0FFFFFF), 0xA0FFFFFF, 0);
         }},
    };
}

class SparkBurstCases : public CatalogueCaseTest {};
TEST_P(SparkBurstCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, SparkBurstCases, testing::ValuesIn(spark_burst_cases()), case_name);

} // namespace
} // namespace orvane::test
