// The bubbling pools: the bubbles one every 0.02 s over a disc that fills outwards, the puff and
// the four columns also without bubbles, a pool of scale 0, and the pools of ids 31, 362 and 363
// with their colours and sounds.
#include "hits/laid_particles.h"
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/smoke.h"
#include "effect/catalogue/status/poison_bubbles.h"

#include <cmath>

namespace orvane::test {
namespace {

const D3DXVECTOR3 pool_point(1, 2, -1);

std::vector<const CBBSprite*> pool_bubbles()
{
    std::vector<const CBBSprite*> bubbles;
    for (const CBillboard* particle : laid_in(5))
        if (const auto* bubble = dynamic_cast<const CBBSprite*>(particle))
            bubbles.push_back(bubble);
    return bubbles;
}

catalogue_start_t bubble_pool(std::uint32_t colour, float scale, std::int32_t count)
{
    return by_spawn([=] { efEffect::SpawnBubbles(pool_point, colour, scale, count); });
}

catalogue_start_t pool_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = pool_point;
    request.scale = scale;
    return by_request(request);
}

// The four columns skip the first 0.4 s of their emission.
void expect_four_columns()
{
    const auto columns = registered_of<efEffect::CSmoke>();
    ASSERT_EQ(columns.size(), 4u);
    for (const efEffect::CSmoke* column : columns)
        EXPECT_DOUBLE_EQ(column->time, 0.4);
}

void expect_pool_of(std::uint32_t colour, float scale, std::size_t count)
{
    const auto bubbles = pool_bubbles();
    ASSERT_EQ(bubbles.size(), count);
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        const CBBSprite* bubble = bubbles[i];
        EXPECT_EQ(bubble->initial.colour, colour);
        EXPECT_NEAR(bubble->age, -0.02 * double(i), 1e-12);
        const D3DXVECTOR3 offset = bubble->initial.position - pool_point;
        const float radius = 4.0f * std::sqrt(float(i) / float(count)) * scale / 3.0f;
        EXPECT_NEAR(std::hypot(offset.x, offset.z), radius, 1e-4f) << "bubble " << i;
        EXPECT_GE(offset.y, 0.0f);
        EXPECT_LT(offset.y, 2.5f * scale / 3.0f + 1e-5f);
        EXPECT_GE(bubble->initial.size.x, 0.15f * scale / 3.0f - 1e-6f);
        EXPECT_LT(bubble->initial.size.x, 0.25f * scale / 3.0f + 1e-6f);
        EXPECT_EQ(bubble->anim.frameCount, 4u);
        EXPECT_EQ(bubble->anim.mode, 2);
        EXPECT_FALSE(bubble->depthTest);
        const float rise = bubble->positionTween.a.y - bubble->initial.position.y;
        EXPECT_GE(rise, 1.5f * scale / 6.0f - 1e-5f);
        EXPECT_LT(rise, 2.5f * scale / 6.0f + 1e-5f);
    }
    expect_four_columns();
}

std::vector<catalogue_case_t> pool_cases()
{
    const std::vector<std::string> poison_sounds{"ef072", "ef807z", "ef098", "ef077b"};
    return {
        {"no_bubbles_still_puffs_and_columns", bubble_pool(0xA032C832, 3, 0), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(pool_bubbles().empty());
             EXPECT_EQ(run.last().all_particles(), 2) << "the colour puff's two particles";
             expect_four_columns();
         }},
        {"a_negative_count_is_no_bubbles", bubble_pool(0xA032C832, 3, -5), zero_frames(1),
         [](const catalogue_run_t&) {
             EXPECT_TRUE(pool_bubbles().empty());
             expect_four_columns();
         }},
        {"bubbles_fill_the_disc_outwards_one_every_fiftieth", bubble_pool(0xA0C86496, 6, 10), zero_frames(1),
         [](const catalogue_run_t&) { expect_pool_of(0xA0C86496, 6, 10); }},
        {"scale_zero_stacks_empty_bubbles_on_the_point", bubble_pool(0xA032C832, 0, 8), steady_frames(90),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames.front().started_listed, false);
             for (const CBillboard* particle : laid_in(5)) {
                 EXPECT_TRUE(std::isfinite(particle->current.position.x));
                 EXPECT_TRUE(std::isfinite(particle->current.size.x));
             }
         }},
        {"id_31_pool_is_green_with_the_poison_sounds", pool_request(31, 3), zero_frames(1),
         [poison_sounds](const catalogue_run_t& run) {
             expect_pool_of(0xA032C832, 3, 60);
             EXPECT_EQ(run.sounds, poison_sounds);
         }},
        {"id_362_is_the_same_pool", pool_request(362, 1.5f), zero_frames(1),
         [poison_sounds](const catalogue_run_t& run) {
             expect_pool_of(0xA032C832, 1.5f, 60);
             EXPECT_EQ(run.sounds, poison_sounds);
         }},
        {"id_363_pool_is_pink_with_its_three_sounds", pool_request(363, 3), zero_frames(1),
         [](const catalogue_run_t& run) {
             expect_pool_of(0xA0C86496, 3, 60);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef072", "ef098", "ef077b"}));
         }},
        {"the_last_of_sixty_shows_after_1_18_s_and_all_are_gone_by_2_3_s", pool_request(31, 3), steady_frames(140),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(pool_bubbles().empty());
             EXPECT_EQ(run.last().effects, 0);
         }},
    };
}

class PoolCases : public CatalogueCaseTest {};
TEST_P(PoolCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, PoolCases, testing::ValuesIn(pool_cases()), case_name);

} // namespace
} // namespace orvane::test
