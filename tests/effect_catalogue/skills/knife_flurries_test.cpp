// The knife whirl (206: the gust circling once, the burst 0.8 sizes ahead 0.15 s later with its 32
// balls spread over the next 0.2 s) and the knife flurries: 228's strikes on the point a quarter
// turn apart with its defaults, the general flurry's strikes on a ring round the point (none for a
// count of 0 or below), 66 and 389 sized for scale 8 whatever the request, 389's slashes, the thin
// callers' defaults, the knives' three quarters of the colour's alpha; degenerate scales staying
// finite.
#include "hits/laid_particles.h"
#include "skills/knife_strike_flashes.h"
#include "kit/catalogue_kit.h"
#include "skills/knife_flashes.h"

#include "effect/catalogue/pattern/catalogue_curves.h"
#include "effect/catalogue/skills/knife_flurries.h"
#include "effect/catalogue/skills/knife_skill.h"
#include "effect/catalogue/skills/knife_whirl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 flurry_point(1, 2, -1);
constexpr float flurry_pi = 3.14159265f;
constexpr std::uint32_t flurry_blue = 0xA06464C8u;
const std::vector<std::string> flurry_burst_sounds{"ef909", "ef933", "ef044", "ef703"};

SEffectRequest flurry_request(std::int32_t id, float scale, float param1 = 0, float param2 = 0, float facing = 1)
{
    SEffectRequest request = plain_request(id);
    request.position = flurry_point;
    request.scale = scale;
    request.param1.f = param1;
    request.param2.f = param2;
    request.direction = D3DXVECTOR3(facing, 0, 0);
    return request;
}

// The knives' start times (0 or a delay still to run), in the order they were made.
std::vector<double> flurry_knife_times()
{
    std::vector<double> times;
    for (const efEffect::CKnifeSkill* knife : registered_of<efEffect::CKnifeSkill>())
        times.push_back(knife->time);
    return times;
}

std::vector<double> flurry_times(int strikes, double interval)
{
    std::vector<double> times;
    for (int i = 0; i < strikes; ++i)
        times.push_back(-interval * i);
    return times;
}

std::vector<std::string> flurry_sounds(int strikes, double interval)
{
    std::vector<std::string> sounds{"ef908"};
    for (int i = 1; i < strikes; ++i) {
        char delay[32];
        std::snprintf(delay, sizeof delay, "%g", interval * i);
        sounds.push_back(std::string("ef908 after ") + delay + " at 100");
    }
    return sounds;
}

void expect_times(const std::vector<double>& got, const std::vector<double>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_NEAR(got[i], want[i], 1e-6) << i;
}

std::vector<const CBillboard*> whirl_gusts()
{
    return laid_in_if(5, [](const CBillboard* p) { return p->pivotTween.interpolator == &efEffect::ApplyPivotOrbit2; });
}

// Every flash of the strikes at the scale's size, each strike's point 1.4 sizes out on the ring
// round the point and 0.7 sizes up.
void expect_strikes_on_the_ring(std::size_t strikes, float scale)
{
    const std::vector<const CBillboard*> flashes = knife_strike_flashes();
    ASSERT_EQ(flashes.size(), 2 * strikes);
    for (const CBillboard* flash : flashes) {
        const D3DXVECTOR3 offset = flash->initial.position - flurry_point;
        EXPECT_NEAR(std::hypot(offset.x, offset.z), 1.4f * scale, 1e-4f);
        EXPECT_NEAR(offset.y, 0.7f * scale, 1e-5f);
        EXPECT_EQ(flash->sizeTween.a, D3DXVECTOR2(2 * scale, 2 * scale));
        EXPECT_EQ(flash->initial.colour, flurry_blue);
        EXPECT_FALSE(flash->depthTest);
    }
    for (std::size_t i = 0; i + 1 < flashes.size(); i += 2) {
        EXPECT_EQ(flashes[i]->initial.position, flashes[i + 1]->initial.position) << "a strike's two flashes";
        EXPECT_NEAR(flashes[i]->age - flashes[i + 1]->age, 0.05, 1e-9) << "0.05 s apart";
    }
}

struct flurry_default_t {
    std::int32_t id;
    float param1, param2;
    int strikes;
    double interval;
};

std::vector<catalogue_case_t> flurry_cases()
{
    std::vector<catalogue_case_t> cases = {
        {"id_206_whirls_a_gust_round_once", by_request(flurry_request(206, 2, 0, 0, 0.5f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             const std::vector<const CBillboard*> gusts = whirl_gusts();
             ASSERT_EQ(gusts.size(), 1u);
             const CBillboard* gust = gusts[0];
             ASSERT_NE(dynamic_cast<const CPrimitive*>(gust), nullptr) << "a quad in the world";
             EXPECT_FALSE(dynamic_cast<const CPrimitive*>(gust)->tiltToAxis);
             EXPECT_EQ(gust->initial.position, flurry_point);
             EXPECT_EQ(gust->initial.size, D3DXVECTOR2(0.6f, 0.6f));
             EXPECT_EQ(gust->sizeTween.a, D3DXVECTOR2(2, 2));
             EXPECT_NEAR(gust->initial.pivot.x, flurry_pi / 2, 1e-6f);
             EXPECT_NEAR(gust->initial.pivot.y, 5 * flurry_pi / 2, 1e-5f);
             EXPECT_EQ(gust->pivotTween.a, D3DXVECTOR2(0.5f, 0.5f));
             EXPECT_NEAR(gust->initial.rotation, 0.5f + flurry_pi / 2, 1e-6f) << "turned by the facing";
             EXPECT_NEAR(gust->rotationTween.a, 0.5f + flurry_pi / 2 - 2 * flurry_pi, 1e-5f) << "one turn back";
             EXPECT_EQ(gust->lifetime, 0.3);
             EXPECT_EQ(gust->initial.colour, 0xC86464C8u);
             EXPECT_FALSE(gust->depthTest);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef907"}));
             EXPECT_EQ(registered_of<efEffect::CKnifeSkill04>().size(), 1u);
         }},
        {"id_206_bursts_0_8_sizes_ahead_0_15_s_after_the_gust", by_request(flurry_request(206, 2, 0, 0, 0.5f)),
         steady_frames(5, 0.04),
         [](const catalogue_run_t& run) {
             // Frames end at 0.04, 0.08, 0.12, 0.16 and 0.20 s.
             EXPECT_EQ(run.frames[2].particles[5], 1) << "the gust alone at 0.12 s";
             EXPECT_EQ(run.frames[2].effects, 1) << "the burst waiting";
             EXPECT_GT(run.frames[3].particles[5], 60) << "the burst at 0.16 s";
             EXPECT_EQ(run.frames[3].effects, 0) << "ended after laying it";
             std::vector<std::string> sounds{"ef907"};
             sounds.insert(sounds.end(), flurry_burst_sounds.begin(), flurry_burst_sounds.end());
             EXPECT_EQ(run.sounds, sounds);
             const D3DXVECTOR3 centre = flurry_point + D3DXVECTOR3(std::sin(0.5f), 0, std::cos(0.5f)) * 1.6f;
             int rings = 0;
             for (const CBillboard* p : laid_in(5))
                 if (p->initial.colour == 0x50644BC8u) {
                     expect_near_point(p->initial.position, centre);
                     EXPECT_NEAR(p->sizeTween.a.x, 4.4f, 1e-5f);
                     ++rings;
                 }
             EXPECT_EQ(rings, 3);
             EXPECT_EQ(laid_count_of(5, 0x50FFFFFFu), 2) << "two white flashes";
             EXPECT_TRUE(registered_of<efEffect::CKnifeSkill>().empty()) << "no knife";
         }},
        {"id_206s_32_balls_start_within_0_2_s_of_the_burst", by_request(flurry_request(206, 1)),
         steady_frames(4, 0.04),
         [](const catalogue_run_t&) {
             // The burst came in the frame that ended at 0.16 s, 0.01 s past its delay.
             std::vector<const CBillboard*> balls;
             for (const CBillboard* p : laid_in(5))
                 if (p->initial.colour == 0xC86464C8u && p->positionTween.interpolator == &TweenLerp3)
                     balls.push_back(p);
             ASSERT_EQ(balls.size(), 32u);
             double earliest = 1, latest = -1;
             for (const CBillboard* ball : balls) {
                 EXPECT_LE(ball->age, 0.01 + 1e-9);
                 EXPECT_GE(ball->age, -0.2 - 1e-9);
                 earliest = std::min(earliest, ball->age);
                 latest = std::max(latest, ball->age);
                 const D3DXVECTOR3 centre = flurry_point + D3DXVECTOR3(std::sin(1.0f), 0, std::cos(1.0f)) * 0.8f;
                 const D3DXVECTOR3 out = ball->initial.position - centre;
                 const D3DXVECTOR3 end = ball->positionTween.a - centre;
                 EXPECT_LE(std::sqrt(out.x * out.x + out.y * out.y + out.z * out.z), 0.4f + 1e-5f);
                 expect_near_point(end, out * 1.8f, 1e-4f);
             }
             EXPECT_LT(earliest, -0.1) << "spread, not all at once";
             EXPECT_GT(latest, -0.1);
         }},
        {"id_228_below_one_strike_makes_two_0_2_s_apart", by_request(flurry_request(228, 1, 0.9f, 0)),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             expect_times(flurry_knife_times(), flurry_times(2, 0.2));
             EXPECT_EQ(run.sounds, flurry_sounds(2, 0.2));
             const std::vector<const CBillboard*> flashes = knife_strike_flashes();
             ASSERT_EQ(flashes.size(), 4u);
             for (const CBillboard* flash : flashes)
                 EXPECT_EQ(flash->initial.position, flurry_point) << "on the point itself";
             EXPECT_EQ(laid_count_of(5, 0xC8C86432u), 24) << "a hit ring of 12 for each";
         }},
        {"id_228_with_a_negative_interval_keeps_its_count", by_request(flurry_request(228, 1, 3, -1)),
         zero_frames(1), [](const catalogue_run_t&) { expect_times(flurry_knife_times(), flurry_times(3, 0.2)); }},
        {"id_228s_knives_turn_a_quarter_turn_each", by_request(flurry_request(228, 2, 4, 0.01f)),
         steady_frames(10, 1.0 / 64),
         [](const catalogue_run_t&) {
             const std::vector<const CBillboard*> flashes = knife_flashes();
             ASSERT_EQ(flashes.size(), 12u) << "three flashes of each of the four by 0.156 s";
             std::vector<float> turns;
             for (const CBillboard* flash : flashes) {
                 EXPECT_EQ(flash->initial.colour, 0x786464C8u);
                 EXPECT_NEAR(flash->sizeTween.a.x, 15.0f, 1e-5f);
                 EXPECT_NEAR(flash->initial.size.y, 15.0f / 20 * 0.7f, 1e-5f) << "stretch 0.7";
                 turns.push_back(flash->initial.rotation);
             }
             std::sort(turns.begin(), turns.end());
             for (std::size_t i = 0; i < turns.size(); ++i)
                 EXPECT_NEAR(turns[i], flurry_pi / 4 + float(i / 3) * flurry_pi / 2, 1e-5f) << i;
         }},
        {"ids_66_and_389_are_sized_for_scale_8", by_request(flurry_request(66, 2)), zero_frames(1),
         [](const catalogue_run_t& run) {
             expect_strikes_on_the_ring(16, 8);
             expect_times(flurry_knife_times(), flurry_times(16, 0.03));
             EXPECT_EQ(run.sounds, flurry_sounds(16, 0.03));
             EXPECT_EQ(laid_count_of(5, 0x786464C8u), 0) << "66 has no slashes";
         }},
        {"id_389_adds_16_slashes_to_each_of_its_24_strikes", by_request(flurry_request(389, 0.5f)), zero_frames(1),
         [](const catalogue_run_t&) {
             expect_strikes_on_the_ring(24, 8);
             expect_times(flurry_knife_times(), flurry_times(24, 0.03));
             EXPECT_EQ(laid_count_of(5, 0x786464C8u), 24 * 16) << "in three quarters of the alpha";
         }},
        {"id_207_strikes_16_times_by_the_request_scale", by_request(flurry_request(207, 3)), zero_frames(1),
         [](const catalogue_run_t&) {
             expect_strikes_on_the_ring(16, 3);
             expect_times(flurry_knife_times(), flurry_times(16, 0.03));
         }},
        {"the_general_flurry_makes_nothing_without_strikes", by_spawn([] {
             for (std::int32_t strikes : {0, -1, -16})
                 efEffect::SpawnKnifeSkill_66(flurry_point, strikes, 1, true, flurry_blue, 0.03);
         }),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].all_particles(), 0);
             EXPECT_EQ(run.frames[0].effects, 0);
             EXPECT_TRUE(run.sounds.empty());
         }},
        {"a_knife_of_alpha_1_is_clear", by_spawn([] {
             efEffect::SpawnKnifeSkill_66(flurry_point, 1, 1, true, 0x01FFFFFFu, 0.03);
         }),
         zero_frames(1),
         [](const catalogue_run_t&) { EXPECT_EQ(laid_count_of(5, 0x00FFFFFFu), 16) << "the slashes"; }},
        {"flurries_and_whirls_of_scale_0_and_below_stay_finite", by_spawn([] {
             for (std::int32_t id : {66, 206, 207, 228, 229, 230, 389})
                 for (float scale : {0.0f, -2.0f})
                     by_request(flurry_request(id, scale, -400, -3))();
         }),
         steady_frames(30, 0.02), [](const catalogue_run_t&) { expect_laid_finite(5); }},
    };
    // The thin callers: their defaults for no count and no interval, else what the request says.
    const flurry_default_t defaults[] = {
        {229, 0, 0, 6, 0.06}, {246, -2, -1, 6, 0.06}, {230, 0, 0, 16, 0.03},
        {378, 0.5f, 0, 16, 0.03}, {229, 3.7f, 0.25f, 3, 0.25}, {230, 2, 0.1f, 2, 0.1},
    };
    for (const flurry_default_t& item : defaults)
        cases.push_back({"id_" + std::to_string(item.id) + "_" + std::to_string(item.strikes) + "_strikes_" +
                             std::to_string(int(item.interval * 100)) + "_hundredths_apart",
                         by_request(flurry_request(item.id, 1, item.param1, item.param2)), zero_frames(1),
                         [item](const catalogue_run_t& run) {
                             expect_strikes_on_the_ring(std::size_t(item.strikes), 1);
                             expect_times(flurry_knife_times(), flurry_times(item.strikes, item.interval));
                             EXPECT_EQ(run.sounds, flurry_sounds(item.strikes, item.interval));
                         }});
    return cases;
}

class KnifeFlurryTest : public CatalogueCaseTest {};

TEST_P(KnifeFlurryTest, Run) { run_case(); }

INSTANTIATE_TEST_SUITE_P(Catalogue, KnifeFlurryTest, testing::ValuesIn(flurry_cases()), case_name);

// Three quarters of the alpha, rounded down: an alpha of 0 or 1 gives none.
TEST(KnifeAlphas, three_quarters_of_the_alpha_round_down)
{
    const std::uint32_t cases[][2] = {
        {0xA06464C8u, 0x786464C8u}, {0xFF123456u, 0xBF123456u}, {0x04ABCDEFu, 0x03ABCDEFu},
        {0x02ABCDEFu, 0x01ABCDEFu}, {0x01ABCDEFu, 0x00ABCDEFu}, {0x00ABCDEFu, 0x00ABCDEFu},
    };
    for (const auto& item : cases)
        EXPECT_EQ(efEffect::with_three_quarter_alpha(item[0]), item[1]) << std::hex << item[0];
}

} // namespace
} // namespace orvane::test
