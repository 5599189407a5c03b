// The fireball strike: the colours of each variant (unlisted ones white), the sizes of 659 and of
// the presets whatever the request, the five landing bursts' starts, a flight of no time ending at
// once without a trail, and the trail's last puffs past the end in a frame that straddles it.
#include "hits/laid_particles.h"
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/fire.h"
#include "effect/catalogue/projectiles/fireball_strike.h"

#include <algorithm>

namespace orvane::test {
namespace {

const D3DXVECTOR3 thrower(1.0f, 2.0f, 3.0f);
const D3DXVECTOR3 landing(21.0f, 2.0f, 3.0f);

SEffectRequest strike_request(std::int32_t id, float scale, std::int32_t variant, float flight)
{
    SEffectRequest request = plain_request(id);
    request.position = thrower;
    request.target = landing;
    request.scale = scale;
    request.variant = variant;
    request.param1.f = flight;
    return request;
}

// The flying ball: the one after-image particle of the strike.
const CBBAfter* flying_ball()
{
    const CBBAfter* found = nullptr;
    for (const CBillboard* particle : laid_in(5))
        if (const auto* ball = dynamic_cast<const CBBAfter*>(particle)) {
            EXPECT_EQ(found, nullptr) << "one ball";
            found = ball;
        }
    return found;
}

// The fire puffs of the colour: the spray's and the trail's (0.4 s each).
std::vector<const CBillboard*> puffs_of(std::uint32_t colour)
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* particle : laid_in(5))
        if (!dynamic_cast<const CBBAfter*>(particle) && particle->lifetime == 0.4 && particle->initial.colour == colour)
            found.push_back(particle);
    return found;
}

std::vector<double> landing_starts()
{
    std::vector<double> starts;
    for (const efEffect::CFire* fire : registered_of<efEffect::CFire>())
        starts.push_back(-fire->time);
    std::sort(starts.begin(), starts.end());
    return starts;
}

// Right after the start: the ball's colour and size, eight spray puffs of its colour at the thrower,
// the five bursts waiting for the flight and 0.15 s and 0.3 s more, and the sounds.
void expect_strike(std::uint32_t colour, float size, double flight)
{
    const CBBAfter* ball = flying_ball();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->initial.colour, colour);
    EXPECT_EQ(ball->initial.size, D3DXVECTOR2(size, size));
    EXPECT_EQ(ball->lifetime, flight);
    EXPECT_EQ(ball->positionTween.a, landing);
    const auto spray = puffs_of(colour);
    ASSERT_EQ(spray.size(), 8u);
    for (const CBillboard* puff : spray)
        EXPECT_EQ(puff->initial.position, thrower);
    const std::vector<double> starts = landing_starts();
    ASSERT_EQ(starts.size(), 5u);
    const double want[] = {flight, flight + 0.15, flight + 0.15, flight + 0.3, flight + 0.3};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(starts[i], want[i], 1e-12);
}

std::vector<std::string> strike_sounds(const char* late)
{
    const std::string after = late;
    return {"ef064", "ef063", "ef063" + after, "ef064" + after, "ef704" + after, "ef703" + after};
}

catalogue_case_t colour_case(std::int32_t id, std::int32_t variant, std::uint32_t colour)
{
    return {"id" + std::to_string(id) + "_variant_" + std::to_string(variant < 0 ? 100 - variant : variant),
            by_request(strike_request(id, 2.0f, variant, 0.5f)), zero_frames(1), [colour, id](const catalogue_run_t& run) {
                expect_strike(colour, id == 659 ? 2.0f : 3.0f, 0.5);
                EXPECT_EQ(run.sounds, strike_sounds(" after 0.5 at 100"));
            }};
}

std::vector<catalogue_case_t> fireball_cases()
{
    std::vector<catalogue_case_t> cases;
    for (const std::int32_t unlisted : {0, 2, 3, 6, 8, -1})
        cases.push_back(colour_case(659, unlisted, 0x96FFFFFF));
    cases.push_back(colour_case(659, 1, 0xC8C85032));
    cases.push_back(colour_case(659, 4, 0x96969632));
    cases.push_back(colour_case(659, 5, 0x96C86496));
    cases.push_back(colour_case(659, 7, 0x966464C8));
    // The presets ignore the request's scale and variant.
    cases.push_back(colour_case(78, 4, 0xC8C85032));
    cases.push_back(colour_case(79, 1, 0x966464C8));
    cases.push_back({"id659_at_scale_0_is_size_3", by_request(strike_request(659, 0.0f, 1, 0.5f)), zero_frames(1),
                     [](const catalogue_run_t&) { expect_strike(0xC8C85032, 3.0f, 0.5); }});
    cases.push_back({"id78_at_scale_0_is_size_3", by_request(strike_request(78, 0.0f, 0, 0.5f)), zero_frames(1),
                     [](const catalogue_run_t&) { expect_strike(0xC8C85032, 3.0f, 0.5); }});
    cases.push_back({"no_flight_time_lands_at_once_without_trail", by_request(strike_request(659, 2.0f, 1, 0.0f)),
                     steady_frames(3), [](const catalogue_run_t& run) {
                         EXPECT_TRUE(registered_of<efEffect::CFireball>().empty());
                         EXPECT_EQ(puffs_of(0xC8C85032).size(), 8u) << "the spray only";
                         const std::vector<double> starts = landing_starts();
                         // Three frames on: the middle burst has started, the pairs wait 0.15 s and 0.3 s from the start.
                         ASSERT_EQ(starts.size(), 5u);
                         EXPECT_LE(starts[0], 0.0);
                         EXPECT_NEAR(starts[1], 0.15 - 3.0 / 60.0, 1e-9);
                         EXPECT_NEAR(starts[3], 0.3 - 3.0 / 60.0, 1e-9);
                         EXPECT_EQ(run.sounds, strike_sounds(""));
                     }});
    return cases;
}

class FireballStrikeTest : public CatalogueCaseTest {};

TEST_P(FireballStrikeTest, Run)
{
    run_case();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, FireballStrikeTest, testing::ValuesIn(fireball_cases()), case_name);

class FireballFlightTest : public CatalogueKitTest {};

// Two frames of 0.07 s over a 0.1 s flight of ten units: ticks at 0 and 0.025 in the first, at
// 0.07, 0.095 and 0.12 in the second, which passes the end (x = 12) and ends the ball.
TEST_F(FireballFlightTest, TheTrailKeepsItsTicksInTheFrameThatStraddlesTheEnd)
{
    const D3DXVECTOR3 end(10.0f, 0.0f, 0.0f);
    const catalogue_run_t flight = run([&] { return new efEffect::CFireball({}, end, 0xC8C85032, 0.1, 1.0f); },
                                       long_frames(3, 0.07));
    EXPECT_EQ(flight.last_listed_frame(), 1);
    std::vector<float> xs;
    for (const CBillboard* puff : puffs_of(0xC8C85032))
        xs.push_back(puff->initial.position.x);
    const std::vector<float> want = {0.0f, 2.5f, 7.0f, 9.5f, 12.0f};
    ASSERT_EQ(xs.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(xs[i], want[i], 1e-4f);
    EXPECT_EQ(flight.sounds, (std::vector<std::string>{"ef064", "ef063"}));
}

} // namespace
} // namespace orvane::test
