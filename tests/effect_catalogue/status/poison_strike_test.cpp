// The poison strike of id 395: the green slash triple with its streaks and shards 1.4 scales up,
// 0.025 s late, its two hit sounds, then the poison cloud of the scale with its sounds.
#include "hits/laid_particles.h"
#include "kit/catalogue_kit.h"

#include "effect/catalogue/status/bat_poison.h"

#include <cmath>

namespace orvane::test {
namespace {

const D3DXVECTOR3 strike_point(-1, 0.5f, 2);

catalogue_start_t strike_request(float scale)
{
    SEffectRequest request = plain_request(395);
    request.position = strike_point;
    request.scale = scale;
    return by_request(request);
}

std::vector<const CPrimitive*> strike_streaks(std::uint32_t colour)
{
    std::vector<const CPrimitive*> found;
    for (const CBillboard* particle : laid_in(5))
        if (const auto* streak = dynamic_cast<const CPrimitive*>(particle))
            if (streak->initial.colour == colour)
                found.push_back(streak);
    return found;
}

void expect_late_strike_streaks(std::uint32_t colour, std::size_t count, float scale)
{
    const auto streaks = strike_streaks(colour);
    ASSERT_EQ(streaks.size(), count);
    for (const CPrimitive* streak : streaks) {
        expect_near_point(streak->initial.position, strike_point + D3DXVECTOR3(0, 1.4f * scale, 0), 1e-4f);
        EXPECT_LE(streak->age, -0.025 + 1e-12);
    }
}

std::vector<catalogue_case_t> strike_cases()
{
    return {
        {"the_strike_stands_above_the_unit_and_the_cloud_follows", strike_request(2), zero_frames(1),
         [](const catalogue_run_t& run) {
             expect_late_strike_streaks(0x8C32C832, 8, 2);
             expect_late_strike_streaks(0xF0145014, 12, 2);
             const std::vector<std::string> ending{"sb020", "sb023", "ef072", "ef807z", "ef098", "ef098"};
             ASSERT_GE(run.sounds.size(), ending.size());
             EXPECT_EQ(std::vector<std::string>(run.sounds.end() - std::ptrdiff_t(ending.size()), run.sounds.end()),
                       ending);
             EXPECT_EQ(registered_of<efEffect::CBatPoison>().size(), 1u);
         }},
        {"scale_zero_strikes_on_the_unit_and_stays_finite", strike_request(0), steady_frames(40),
         [](const catalogue_run_t&) {
             for (const CBillboard* particle : laid_in(5)) {
                 EXPECT_TRUE(std::isfinite(particle->current.position.x));
                 EXPECT_TRUE(std::isfinite(particle->current.size.x));
             }
         }},
    };
}

class PoisonStrikeCases : public CatalogueCaseTest {};
TEST_P(PoisonStrikeCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, PoisonStrikeCases, testing::ValuesIn(strike_cases()), case_name);

} // namespace
} // namespace orvane::test
