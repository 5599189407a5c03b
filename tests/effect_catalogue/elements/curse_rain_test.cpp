// The curse rain: exactly 700 drops, also when a frame holds more ticks than remain (it ends in
// that frame), the disc and the fall the same at every scale while the drops follow it, the
// droplets' alpha below the clamp, the splash waiting for the landing, and the rain's sounds.
#include "hits/laid_particles.h"
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/curse_rain.h"
#include "effect/toolkit/effect_model.h"

#include <cmath>
#include <numbers>

namespace orvane::test {
namespace {

const D3DXVECTOR3 rain_centre(4.0f, 1.0f, -2.0f);

SEffectRequest rain_request(float scale)
{
    SEffectRequest request = plain_request(422);
    request.position = rain_centre;
    request.scale = scale;
    return request;
}

std::vector<const CPrimitive*> streaks()
{
    std::vector<const CPrimitive*> found;
    for (const CBillboard* particle : laid_in(2))
        if (const auto* streak = dynamic_cast<const CPrimitive*>(particle))
            if (streak->initial.colour == 0xC8000000)
                found.push_back(streak);
    return found;
}

std::vector<const CBillboard*> droplets()
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* particle : laid_in(2))
        if (!dynamic_cast<const CPrimitive*>(particle))
            found.push_back(particle);
    return found;
}

// Every streak lands on the disc of radius 22 after falling 30 along the slant; its length follows
// the drop size.
void expect_rain_at(float scale)
{
    const auto fallen = streaks();
    ASSERT_FALSE(fallen.empty());
    const float angle = 1.4f * float(std::numbers::pi);
    const D3DXVECTOR3 fall(std::cos(angle), std::sin(angle), 0.0f);
    const float size = 10.0f * scale;
    for (const CPrimitive* streak : fallen) {
        const D3DXVECTOR3& point = streak->positionTween.a;
        EXPECT_LE(std::hypot(point.x - rain_centre.x, point.z - rain_centre.z), 22.0f + 1e-4f);
        EXPECT_EQ(point.y, rain_centre.y);
        expect_near_point(streak->initial.position, point - fall * 30.0f, 1e-4f);
        expect_near_point(streak->axis, -fall);
        EXPECT_GE(streak->sizeTween.a.y, 0.8f * size - 1e-4f);
        EXPECT_LT(streak->sizeTween.a.y, 1.2f * size + 1e-4f);
        EXPECT_EQ(streak->lifetime, 0.75);
        EXPECT_FALSE(streak->depthTest);
    }
    for (const CBillboard* droplet : droplets()) {
        const std::uint32_t alpha = droplet->initial.colour >> 24;
        EXPECT_GE(alpha, 70u);
        EXPECT_LE(alpha, 130u);
        EXPECT_EQ(droplet->initial.colour & 0x00FFFFFFu, 0u);
        EXPECT_LT(droplet->initial.size.x, 0.03f * size * 0.9f + 1e-4f);
        // The splash waits for the streak to land.
        EXPECT_NEAR(droplet->age, -0.75, 1.0 / 60.0 + 1e-9);
    }
}

// The spawner answers the rain (the id answers none), so the run can tell when it ends.
CEffect* rain_itself()
{
    return efEffect::SpawnCurseRain(rain_centre, 1.0f);
}

std::vector<catalogue_case_t> rain_cases()
{
    return {
        {"a_long_frame_makes_exactly_700_and_ends", rain_itself, long_frames(2, 2.5),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 0);
             EXPECT_EQ(streaks().size(), 700u);
             EXPECT_EQ(droplets().size(), 4u * 700u);
             EXPECT_EQ(registered_models().size(), 4u * 700u);
         }},
        {"steady_frames_end_at_two_seconds", rain_itself, steady_frames(125),
         [](const catalogue_run_t& run) {
             EXPECT_GE(run.last_listed_frame(), 118);
             EXPECT_LE(run.last_listed_frame(), 120);
         }},
        {"small_scale_keeps_disc_and_fall", by_request(rain_request(0.5f)), steady_frames(3),
         [](const catalogue_run_t&) { expect_rain_at(0.5f); }},
        {"large_scale_keeps_disc_and_fall", by_request(rain_request(3.0f)), steady_frames(3),
         [](const catalogue_run_t&) { expect_rain_at(3.0f); }},
        {"the_sounds_of_the_whole_rain_at_once", by_request(rain_request(1.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             ASSERT_EQ(run.sounds.size(), 1u + 3u + 5u + 80u);
             const std::vector<std::string> fixed = {
                 "ef940", "ef077", "ef077 after 1 at 100", "ef077 after 2 at 100", "ef807z after 0.75 at 100",
                 "ef807z after 1.25 at 100", "ef807z after 1.75 at 100", "ef807z after 2.25 at 100",
                 "ef807z after 2.75 at 100"};
             EXPECT_EQ(std::vector<std::string>(run.sounds.begin(), run.sounds.begin() + 9), fixed);
             for (std::size_t i = 9; i < run.sounds.size(); ++i) {
                 const std::string& sound = run.sounds[i];
                 EXPECT_EQ(sound.substr(0, 5), (i - 9) % 2 == 0 ? "ef703" : "ef704");
                 const double delay = std::stod(sound.substr(sound.find("after ") + 6));
                 EXPECT_GE(delay, 0.75);
                 EXPECT_LT(delay, 2.75);
             }
         }},
        {"no_scale_stays_finite", by_request(rain_request(0.0f)), steady_frames(60),
         [](const catalogue_run_t&) {
             for (const CBillboard* particle : laid_in(2)) {
                 const D3DXVECTOR3& at = particle->current.position;
                 EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
                 EXPECT_TRUE(std::isfinite(particle->current.size.x) && std::isfinite(particle->current.size.y));
             }
         }},
    };
}

class CurseRainTest : public CatalogueCaseTest {};

TEST_P(CurseRainTest, Run)
{
    run_case();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, CurseRainTest, testing::ValuesIn(rain_cases()), case_name);

} // namespace
} // namespace orvane::test
