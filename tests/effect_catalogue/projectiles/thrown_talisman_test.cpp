// The thrown paper talismans of 645-647: one to three throws 0.08 s apart, the landing time the routine
// answers, the colours by variant, the sealed talisman's glow and flashes, the dropped one's fall,
// and the sounds at the landing.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/projectiles/thrown_talisman.h"
#include "effect/toolkit/billboard_kinds.h"
#include "hits/laid_particles.h"

#include <numbers>

namespace orvane::test {
namespace {

const D3DXVECTOR3 charm_point(0, 2, 5);

catalogue_start_t charms(std::int32_t id, float param, std::int32_t variant = 0)
{
    SEffectRequest request = plain_request(id);
    request.position = charm_point;
    request.scale = 2.0f;
    request.variant = variant;
    request.param1.f = param;
    return by_request(request);
}

std::vector<double> delays_of(const std::vector<const CBillboard*>& particles)
{
    std::vector<double> delays;
    for (const CBillboard* particle : particles)
        delays.push_back(-particle->age);
    return delays;
}

std::vector<catalogue_case_t> thrown_talisman_cases()
{
    return {
        {"a_dropping_talisman_falls_away_and_sounds_its_landing", charms(645, 0.0f), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef037", "se023 after 0.7 at 100"}));
             const auto papers = laid_in(2);
             ASSERT_EQ(papers.size(), 2u);
             EXPECT_EQ(delays_of(papers), (std::vector<double>{0.0, 0.7}));
             // The throw spins in from 2.75 half-turns and shrinks onto its slant.
             EXPECT_FLOAT_EQ(papers[0]->initial.rotation, 2.75f * std::numbers::pi_v<float>);
             EXPECT_EQ(papers[0]->initial.size, D3DXVECTOR2(3.0f, 6.0f));
             EXPECT_EQ(papers[0]->sizeTween.a, D3DXVECTOR2(1.0f, 2.0f));
             EXPECT_FLOAT_EQ(papers[0]->rotationTween.a, -std::numbers::pi_v<float> / 4);
             EXPECT_FALSE(papers[0]->depthTest);
             // The drop falls 1.5 scales while it turns upright.
             EXPECT_EQ(papers[1]->positionTween.a, charm_point - D3DXVECTOR3(0, 3, 0));
             EXPECT_FLOAT_EQ(papers[1]->rotationTween.a, -std::numbers::pi_v<float> / 2);
             EXPECT_EQ(papers[1]->lifetime, 0.8);
             EXPECT_TRUE(laid_in(5).empty());
             for (const CBillboard* paper : papers)
                 EXPECT_EQ(paper->initial.colour, 0xFFFFFFFFu) << "white for variant 0";
         }},
        {"three_sealed_talismans_hold_glow_and_flash_in_the_variants_colour", charms(647, 1.0f, 3), zero_frames(1),
         [](const catalogue_run_t& run) {
             // The sounds follow the first throw's landing.
             EXPECT_EQ(run.sounds,
                       (std::vector<std::string>{"ef037", "ef906 after 0.7 at 90", "ef014 after 0.7 at 100"}));
             const auto papers = laid_in(2);
             // Each throw: the thrown paper, the held paper and its glow.
             ASSERT_EQ(papers.size(), 9u);
             const std::vector<double> delays = delays_of(papers);
             for (int throw_index = 0; throw_index < 3; ++throw_index) {
                 const double d = 0.08 * throw_index;
                 EXPECT_NEAR(delays[3 * throw_index], d, 1e-12);
                 EXPECT_NEAR(delays[3 * throw_index + 1], 0.7 + d, 1e-12);
                 EXPECT_NEAR(delays[3 * throw_index + 2], 0.7 + d, 1e-12);
                 EXPECT_EQ(papers[3 * throw_index]->initial.colour, 0xFF6EDC6Eu);
                 EXPECT_EQ(papers[3 * throw_index + 2]->initial.colour, 0x806EDC6Eu);
                 EXPECT_EQ(papers[3 * throw_index + 2]->sizeTween.a, D3DXVECTOR2(1.4f, 2.8f));
             }
             const auto flashes = laid_in(5);
             ASSERT_EQ(flashes.size(), 6u);
             EXPECT_NEAR(-flashes[0]->age, 0.7, 1e-12);
             EXPECT_NEAR(-flashes[1]->age, 0.78, 1e-12);
             EXPECT_NEAR(-flashes[5]->age, 0.78 + 0.16, 1e-12);
             EXPECT_EQ(flashes[0]->initial.colour, 0x806EDC6Eu);
         }},
        {"each_talisman_runs_out_after_its_landing", charms(646, 1.0f, 7), steady_frames(120),
         [](const catalogue_run_t& run) { EXPECT_EQ(run.last().all_particles(), 0); }},
    };
}

class ThrownTalismanCases : public CatalogueCaseTest {};
TEST_P(ThrownTalismanCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, ThrownTalismanCases, testing::ValuesIn(thrown_talisman_cases()), case_name);

TEST_F(CatalogueKitTest, ATalismanAnswersWhenItHasLandedAndTakesItsColourByVariant)
{
    EXPECT_DOUBLE_EQ(efEffect::SpawnTalisman(charm_point, 1, false, 0.3, 1.0f), 1.0);
    EXPECT_DOUBLE_EQ(efEffect::SpawnTalisman(charm_point, 8, true, 0.0, 1.0f), 0.7);
    const auto papers = laid_in(2);
    ASSERT_EQ(papers.size(), 5u);
    EXPECT_EQ(papers[0]->initial.colour, 0xFFFA5A32u);
    EXPECT_EQ(papers[2]->initial.colour, 0xFFFFFFFFu);
}

} // namespace
} // namespace orvane::test
