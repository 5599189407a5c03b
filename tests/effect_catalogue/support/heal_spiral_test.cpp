// The heal spirals: the spiral ticks of a long frame at their own times, the ids' sizes and colours,
// the cross form's fountain and its bursts on the reset clock (a negative count bursts as none),
// SetActive of both classes, and the simple heal's falling crosses and two bursts once its holder
// has registered it.
#include "kit/catalogue_kit.h"
#include "support/support_particles.h"

#include "effect/catalogue/support/heal_spiral.h"
#include "effect/catalogue/support/simple_heal.h"

#include <cmath>

namespace orvane::test {
namespace {

// A step of exact binary fractions: the spiral ends at frame 45 (0.703 s), and the reset clock
// reaches 0.05, 0.10 and 0.15 s at its frames 4, 7 and 10.
constexpr double heal_spiral_dt = 1.0 / 64.0;
constexpr int heal_spiral_end_frame = 45;
const D3DXVECTOR3 heal_spiral_foot(1, 0, 2);
constexpr double heal_simple_dt = 1.0 / 32.0;

// The simple heal's falling crosses made up to a frame of the binary step, as whole 0.01 s ticks.
int heal_simple_drops(int frame)
{
    return int(std::trunc(frame * heal_simple_dt / 0.01));
}

catalogue_start_t heal_spiral(std::int32_t bursts, bool crossForm, float reach = 1.0f)
{
    return [=] {
        return static_cast<CEffect*>(
            new efEffect::CHeal(reach, 1.0f, heal_spiral_foot, 0xC85050F0, bursts, crossForm));
    };
}

SEffectRequest heal_spiral_request(std::int32_t id, float value1, float value2)
{
    SEffectRequest request = plain_request(id);
    request.position = heal_spiral_foot;
    request.param1.f = value1;
    request.param2.f = value2;
    return request;
}

// The two points of the spiral at time tau for a reach.
std::pair<D3DXVECTOR3, D3DXVECTOR3> heal_spiral_pair(double tau, float reach)
{
    const float u = float(std::min(tau, 0.7) / 0.7);
    const float angle = 4.0f * 3.1415927f * u;
    const float radius = 3.0f * reach * std::pow(1.0f - u, 0.25f);
    const D3DXVECTOR3 offset(radius * std::cos(angle), 0, radius * std::sin(angle));
    const D3DXVECTOR3 centre = heal_spiral_foot + D3DXVECTOR3(0, 5.0f * reach * u, 0);
    return {centre - offset, centre + offset};
}

void heal_spiral_expect_near(const D3DXVECTOR3& seen, const D3DXVECTOR3& expected, const std::string& what)
{
    EXPECT_NEAR(seen.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(seen.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(seen.z, expected.z, 1e-4f) << what;
}

// One frame of 0.1 s after the first update: five pairs, at t - dt, t - dt + 0.02, ...
void heal_spiral_expect_five_pairs(float reach)
{
    const auto sparkles = group_five_particles();
    ASSERT_EQ(sparkles.size(), 10u);
    for (int m = 0; m < 5; ++m) {
        const auto [first, second] = heal_spiral_pair(0.02 * m, reach);
        heal_spiral_expect_near(sparkles[2 * m]->initial.position, first, "pair " + std::to_string(m));
        heal_spiral_expect_near(sparkles[2 * m + 1]->initial.position, second, "pair " + std::to_string(m));
    }
}

bool heal_spiral_is_fountain(const CBillboard& p)
{
    return p.positionTween.interpolator == &TweenBallistic;
}

bool heal_spiral_is_cross_star(const CBillboard& p)
{
    return is_heal_cross_part(p) && p.initial.size.x == 0.0f;
}

// The frames the spiral and its fountain take at the binary step: ends in its fountain's frame.
void heal_spiral_expect_fountain_end(const catalogue_run_t& run)
{
    EXPECT_EQ(run.last_listed_frame(), heal_spiral_end_frame - 1);
    EXPECT_EQ(run.frames[heal_spiral_end_frame].effects, 0);
    EXPECT_EQ(particles_where(heal_spiral_is_fountain).size(), 32u);
    EXPECT_EQ(particles_where(is_heal_cross_part).size(), 0u);
    EXPECT_EQ(run.sounds, std::vector<std::string>{"ef071"});
}

std::vector<catalogue_case_t> heal_spiral_cases()
{
    return {
        {"a_tenth_of_a_second_winds_five_pairs_at_their_own_times", heal_spiral(0, false), long_frames(2, 0.1),
         [](const catalogue_run_t& run) {
             heal_spiral_expect_five_pairs(1.0f);
             const CBillboard& ball = *group_five_particles().front();
             EXPECT_EQ(ball.initial.colour, 0xC85050F0u) << "the ball form keeps the colour";
             EXPECT_EQ(ball.positionTween.interpolator, &TweenOffset3);
             EXPECT_EQ(ball.positionTween.ease, &EaseSquare);
             EXPECT_LE(ball.positionTween.a.y, -0.5f);
             EXPECT_GE(ball.positionTween.a.y, -1.0f);
             EXPECT_EQ(ball.alphaTween.interpolator, &TweenEnvelope);
             EXPECT_EQ(ball.alphaTween.a, 0.1f);
             EXPECT_EQ(ball.alphaTween.b, 0.7f);
             EXPECT_GE(ball.lifetime, 0.5);
             EXPECT_LT(ball.lifetime, 0.8);
             EXPECT_EQ(run.sounds, std::vector<std::string>{"ef071"});
         }},
        {"id_318_without_value2_has_reach_one", by_request(heal_spiral_request(318, 0, 0)), long_frames(2, 0.1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.started, nullptr) << "318 keeps nothing";
             EXPECT_EQ(run.last().effects, 1);
             heal_spiral_expect_five_pairs(1.0f);
             EXPECT_EQ(group_five_particles().front()->initial.colour, 0xC828C828u);
         }},
        {"id_318_with_value2_two_is_twice_as_wide_and_high", by_request(heal_spiral_request(318, 0, 2)),
         long_frames(2, 0.1), [](const catalogue_run_t&) { heal_spiral_expect_five_pairs(2.0f); }},
        {"id_319_is_the_ball_form_in_its_own_colour", by_request(heal_spiral_request(319, 5, 0)),
         steady_frames(50, heal_spiral_dt), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.started, nullptr);
             EXPECT_EQ(group_five_particles().front()->initial.colour, 0xC85014F0u);
             EXPECT_EQ(run.frames[heal_spiral_end_frame - 1].effects, 1);
             EXPECT_EQ(run.frames[heal_spiral_end_frame].effects, 0) << "value1 makes no bursts";
             EXPECT_EQ(particles_where(heal_spiral_is_fountain).size(), 0u);
         }},
        {"the_ball_form_ends_at_0_7_seconds", heal_spiral(4, false), steady_frames(50, heal_spiral_dt),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), heal_spiral_end_frame - 1);
             EXPECT_EQ(particles_where(heal_spiral_is_fountain).size(), 0u);
             EXPECT_EQ(run.sounds, std::vector<std::string>{"ef071"});
         }},
        {"the_cross_form_without_bursts_ends_at_its_fountain", heal_spiral(0, true),
         steady_frames(50, heal_spiral_dt), heal_spiral_expect_fountain_end},
        {"a_negative_burst_count_ends_as_none", by_request(heal_spiral_request(348, -3, 0)),
         steady_frames(50, heal_spiral_dt), heal_spiral_expect_fountain_end},
        {"a_burst_count_beyond_the_int_range_bursts_on", by_request(heal_spiral_request(348, 1e10f, 0)),
         steady_frames(heal_spiral_end_frame + 40, heal_spiral_dt), [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.last().started_listed);
             // 39 frames = 0.61 s on the reset clock: twelve pairs, one every 0.05 s.
             EXPECT_EQ(particles_where(heal_spiral_is_cross_star).size(), 2u * 12u);
         }},
        {"the_cross_form_sparkles_blink_and_turn", heal_spiral(0, true), long_frames(2, 0.1),
         [](const catalogue_run_t&) {
             for (const CBillboard* cross : group_five_particles()) {
                 EXPECT_EQ(cross->initial.colour, 0x005050F0u) << "the colour's RGB with alpha 0";
                 EXPECT_EQ(cross->alphaTween.ease, &EaseAbsSin10);
                 EXPECT_GE(cross->alphaTween.a, float(128 * 200 / 255) / 255.0f);
                 EXPECT_LE(cross->alphaTween.a, float(254 * 200 / 255) / 255.0f);
                 const float turn = std::abs(cross->rotationTween.a - cross->initial.rotation);
                 EXPECT_GE(turn, 3.1415f);
                 EXPECT_LE(turn, 6.2832f);
                 EXPECT_GE(cross->lifetime, 2.2 * 0.5);
                 EXPECT_LT(cross->lifetime, 2.2 * 0.8);
             }
         }},
        {"three_bursts_come_0_05_seconds_apart_on_the_reset_clock", by_request(heal_spiral_request(349, 3.7f, 0)),
         steady_frames(60, heal_spiral_dt), [](const catalogue_run_t& run) {
             ASSERT_NE(run.started, nullptr) << "349 answers its heal";
             const int reset = heal_spiral_end_frame;
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef071", "ef108"}));
             // A heal cross is a star and a halo: four particles a burst.
             const auto fountain = run.frames[reset].particles[5];
             EXPECT_EQ(run.frames[reset + 3].particles[5], fountain);
             EXPECT_EQ(run.frames[reset + 4].particles[5], fountain + 4);
             EXPECT_EQ(run.frames[reset + 6].particles[5], fountain + 4);
             EXPECT_EQ(run.frames[reset + 7].particles[5], fountain + 8);
             EXPECT_EQ(run.last_listed_frame(), reset + 9);
             const auto stars = particles_where(heal_spiral_is_cross_star);
             ASSERT_EQ(stars.size(), 6u);
             for (const CBillboard* star : stars) {
                 EXPECT_EQ(star->initial.colour, 0xFF9664F0u);
                 EXPECT_FLOAT_EQ(star->initial.rotation, 0.7853982f);
                 const D3DXVECTOR3 offset = star->initial.position - (heal_spiral_foot + D3DXVECTOR3(0, 2.5f, 0));
                 const float distance = D3DXVec3Length(&offset);
                 EXPECT_GE(distance, 3.0f * 0.7f - 1e-4f);
                 EXPECT_LE(distance, 3.0f * 1.5f + 1e-4f);
             }
         }},
        {"the_simple_heal_drops_crosses_and_bursts_twice", by_request(plain_request(281)),
         steady_frames(16, heal_simple_dt), [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.answered_unregistered);
             EXPECT_TRUE(run.sounds.empty());
             // One falling cross a 0.01 s tick; a star and a halo for each heal cross of the bursts
             // at 0.1 s (frame 4, 0.125 s) and 0.2 s (frame 7); the end at 0.4 s (frame 13).
             for (int frame = 0; frame <= 13; ++frame) {
                 const int bursts = (frame >= 4) + (frame >= 7);
                 EXPECT_EQ(run.frames[frame].particles[5], heal_simple_drops(frame) + 4 * bursts) << frame;
             }
             EXPECT_EQ(run.last_listed_frame(), 12);
             EXPECT_EQ(run.last().particles[5], heal_simple_drops(13) + 8) << "nothing after the end";
             for (const CBillboard* star : particles_where(heal_spiral_is_cross_star))
                 EXPECT_EQ(star->initial.colour, 0xFF5050F0u);
             const CBillboard& cross = *group_five_particles().front();
             EXPECT_EQ(cross.initial.colour, 0x005050F0u);
             EXPECT_EQ(cross.positionTween.interpolator, &TweenLerp3);
             EXPECT_EQ(cross.positionTween.ease, &EaseSquare);
             const float fall = cross.initial.position.y - cross.positionTween.a.y;
             EXPECT_GE(fall, 3.0f);
             EXPECT_LE(fall, 5.0f);
             EXPECT_GE(cross.alphaTween.a, float(128 * 200 / 255) / 255.0f);
             EXPECT_LE(cross.alphaTween.a, float(254 * 200 / 255) / 255.0f);
         }},
    };
}

class HealSpiralCases : public CatalogueCaseTest {};
TEST_P(HealSpiralCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, HealSpiralCases, testing::ValuesIn(heal_spiral_cases()), case_name);

// The holder's switch, between frames.
class HealSpiralHolderTest : public CatalogueKitTest {};

TEST_F(HealSpiralHolderTest, SetActiveWithZeroEndsEitherClassAtItsNextUpdateAndOtherValuesChangeNothing)
{
    CEffect* heal = nullptr;
    catalogue_run_t spiral = run([&] { return heal = new efEffect::CHeal(1, 1, heal_spiral_foot, 0xC85050F0, 0, true); },
                                 steady_frames(5));
    heal->SetActive(5);
    run_more(spiral, steady_frames(5));
    EXPECT_TRUE(spiral.last().started_listed);
    EXPECT_GT(spiral.last().particles[5], spiral.frames[4].particles[5]) << "still winding";
    heal->SetActive(0);
    run_more(spiral, steady_frames(1));
    EXPECT_FALSE(spiral.last().started_listed);

    catalogue_run_t simple = run(by_request(plain_request(281)), steady_frames(3));
    auto* held = const_cast<CEffect*>(simple.started);
    held->SetActive(5);
    run_more(simple, steady_frames(1));
    EXPECT_TRUE(simple.last().started_listed);
    held->SetActive(0);
    const int before = simple.last().particles[5];
    run_more(simple, steady_frames(1));
    EXPECT_FALSE(simple.last().started_listed);
    EXPECT_EQ(simple.last().particles[5], before) << "nothing more made";
}

TEST_F(HealSpiralHolderTest, TheSimpleHealDoesNothingUntilItsHolderRegistersIt)
{
    auto* simple = new efEffect::CSimpleHeal(heal_spiral_foot, 1.0f, 0x5050F0, 200, 2, 0, false);
    catalogue_run_t waiting = run(by_spawn([] {}), steady_frames(30, 0.02));
    EXPECT_EQ(waiting.last().all_particles(), 0);
    EXPECT_EQ(simple->time, 0.0);
    simple->Register(1);
    simple->flags |= effect_owner_held;
    run_more(waiting, steady_frames(3, 0.02));
    EXPECT_GT(waiting.last().particles[5], 0);
    delete simple;
}

} // namespace
} // namespace orvane::test
