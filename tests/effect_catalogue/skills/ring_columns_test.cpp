// The ring columns: each ring's height and start within its column, the five thin columns round
// the larger one, the rising sparks' start disc, rise and stretch, and each id's spark count.
#include "kit/catalogue_kit.h"

#include "effect/factory/play_effect.h"
#include "effect/toolkit/billboard_kinds.h"
#include "hits/laid_particles.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace orvane::test {
namespace {

const D3DXVECTOR3 column_point(-1, 2, 4);
constexpr float column_h = 9.0f;

SEffectRequest column_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = column_point;
    request.scale = scale;
    return request;
}

std::vector<const CPrimitive*> column_rings()
{
    std::vector<const CPrimitive*> rings;
    for (const CBillboard* particle : laid_in(5))
        if (const auto* ring = dynamic_cast<const CPrimitive*>(particle))
            rings.push_back(ring);
    return rings;
}

std::vector<const CBillboard*> column_sparks()
{
    std::vector<const CBillboard*> sparks;
    for (const CBillboard* particle : laid_in(5))
        if (!dynamic_cast<const CPrimitive*>(particle))
            sparks.push_back(particle);
    return sparks;
}

// Ten rings from `first` on make one column standing at the foot with the half size.
void expect_column(const std::vector<const CPrimitive*>& rings, std::size_t first, const D3DXVECTOR3& foot, float size)
{
    ASSERT_GE(rings.size(), first + 10);
    for (int i = 0; i < 10; ++i) {
        const CPrimitive& ring = *rings[first + std::size_t(i)];
        expect_near_point(ring.initial.position, foot + D3DXVECTOR3(0, column_h * float(i) / 10.0f, 0), 1e-5f);
        EXPECT_EQ(ring.initial.size, D3DXVECTOR2(size, size));
        EXPECT_NEAR(ring.age, -0.06 * i, 1e-7) << "the rings start from the bottom up";
        EXPECT_FLOAT_EQ(ring.initial.rotation, 0.06f * float(i));
        EXPECT_FLOAT_EQ(ring.rotationTween.a, 0.06f * float(i) + 0.4f);
        EXPECT_EQ(ring.initial.colour, 0x502828C8u);
        EXPECT_EQ(ring.lifetime, 1.4);
        EXPECT_FALSE(ring.tiltToAxis);
        EXPECT_EQ(ring.alphaTween.a, 0.1f);
        EXPECT_EQ(ring.alphaTween.b, 0.7f);
    }
}

void expect_sparks(std::size_t count, float scale)
{
    const std::vector<const CBillboard*> sparks = column_sparks();
    ASSERT_EQ(sparks.size(), count);
    std::map<double, int> perDelay;
    for (const CBillboard* spark : sparks) {
        const D3DXVECTOR3 start = spark->initial.position;
        EXPECT_NEAR(start.y, column_point.y + column_h / 5.0f, 1e-5f) << "a fifth of the column up";
        EXPECT_LE(std::hypot(start.x - column_point.x, start.z - column_point.z), 1.2f * scale + 1e-5f);
        const float rise = spark->positionTween.a.y - start.y;
        EXPECT_GE(rise, 0.8f * column_h - 1e-4f);
        EXPECT_LT(rise, 1.6f * column_h);
        EXPECT_EQ(spark->positionTween.a.x, start.x);
        EXPECT_EQ(spark->initial.size, D3DXVECTOR2(0, 0));
        EXPECT_FLOAT_EQ(spark->sizeTween.a.x, scale / 6.0f);
        EXPECT_FLOAT_EQ(spark->sizeTween.a.y, 4.0f * scale / 6.0f);
        EXPECT_GE(spark->lifetime, 0.8);
        EXPECT_LT(spark->lifetime, 1.2);
        EXPECT_EQ(spark->initial.colour, 0x646464C8u);
        ++perDelay[std::round(-spark->age * 100.0) / 100.0];
    }
    ASSERT_EQ(perDelay.size(), 10u) << "ten steps 0.05 s apart";
    EXPECT_EQ(perDelay.begin()->first, 0.0);
    EXPECT_EQ(perDelay.rbegin()->first, 0.45);
    for (const auto& [delay, n] : perDelay)
        EXPECT_EQ(std::size_t(n), count / 10) << delay;
}

catalogue_case_t one_column(std::int32_t id, std::size_t sparks, std::vector<std::string> sounds)
{
    return {"id_" + std::to_string(id) + "_one_column_and_" + std::to_string(sparks) + "_sparks",
            by_request(column_request(id, 2.0f)), zero_frames(1), [=](const catalogue_run_t& run) {
                EXPECT_EQ(run.started, nullptr);
                EXPECT_EQ(run.sounds, sounds);
                const std::vector<const CPrimitive*> rings = column_rings();
                ASSERT_EQ(rings.size(), 10u);
                expect_column(rings, 0, column_point, 2.0f);
                expect_sparks(sparks, 2.0f);
            }};
}

catalogue_case_t five_columns(std::int32_t id)
{
    return {"id_" + std::to_string(id) + "_five_thin_columns_round_a_larger_one", by_request(column_request(id, 2.0f)),
            zero_frames(1), [](const catalogue_run_t& run) {
                EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef805", "ef071", "ef108", "ef107"}));
                const std::vector<const CPrimitive*> rings = column_rings();
                ASSERT_EQ(rings.size(), 60u);
                for (int k = 0; k < 5; ++k) {
                    const float angle = 2.0f * std::numbers::pi_v<float> * float(k) / 5.0f;
                    const D3DXVECTOR3 foot = column_point + D3DXVECTOR3(1.2f * std::sin(angle), 0, 1.2f * std::cos(angle));
                    expect_column(rings, std::size_t(10 * k), foot, 0.8f);
                }
                expect_column(rings, 50, column_point, 2.0f);
                expect_sparks(30, 2.0f);
            }};
}

std::vector<catalogue_case_t> ring_column_cases()
{
    const std::vector<std::string> columnSounds{"ef805", "ef071", "ef108"};
    return {
        one_column(234, 10, columnSounds),
        one_column(235, 20, columnSounds),
        one_column(247, 20, columnSounds),
        one_column(262, 20, columnSounds),
        five_columns(236),
        five_columns(263),
        five_columns(377),
        {"the_top_ring_shows_0_54_s_after_the_first_and_all_are_gone_by_1_94_s", by_request(column_request(235, 1.0f)),
         steady_frames(1 + 124, 1.0 / 64.0),
         [](const catalogue_run_t& run) {
             // 124 steps: 1.9375 s, short of the top ring's 0.54 + 1.4 s.
             EXPECT_EQ(column_rings().size(), 1u);
             EXPECT_GT(run.frames[40].particles[5], 0);
         }},
        {"scale_0_and_below_give_zero_sized_finite_particles",
         by_spawn([] {
             PlayEffect(column_request(236, 0.0f));
             PlayEffect(column_request(234, -2.0f));
         }),
         steady_frames(20),
         [](const catalogue_run_t&) {
             for (const CBillboard* particle : laid_in(5)) {
                 EXPECT_TRUE(std::isfinite(particle->current.position.x) && std::isfinite(particle->current.position.z));
                 EXPECT_TRUE(std::isfinite(particle->current.size.x) && std::isfinite(particle->current.size.y));
             }
         }},
    };
}

class RingColumnCases : public CatalogueCaseTest {};

TEST_P(RingColumnCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, RingColumnCases, testing::ValuesIn(ring_column_cases()), case_name);

} // namespace
} // namespace orvane::test
