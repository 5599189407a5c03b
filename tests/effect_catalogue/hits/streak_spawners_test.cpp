// The streak spawners (the draws of a streak in their order, counts, waits), the layered impact
// burst, the cross slashes across the view, the directed impact's angle and colours, and the
// compositions the standard hit ids lay.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/hits/hit_compositions.h"
#include "effect/catalogue/hits/impact_bursts.h"
#include "effect/catalogue/hits/streak_spawners.h"
#include "effect/factory/play_effect.h"
#include "effect/toolkit/direction.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_view.h"
#include "hits/laid_particles.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace orvane::test {
namespace {

const D3DXVECTOR3 streak_point(1, 2, 3);
constexpr float streak_pi = std::numbers::pi_v<float>;

// The generator as the spawner found it, so a check can draw the same numbers again.
Xorshift::xorshift128_t streak_draws_from;

catalogue_start_t streak_spawn(std::function<void()> spawn)
{
    return [spawn] {
        streak_draws_from = effect_random();
        spawn();
        return static_cast<CEffect*>(nullptr);
    };
}

SEffectRequest streak_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = streak_point;
    request.scale = scale;
    return request;
}

const CPrimitive& as_streak(const CBillboard* particle)
{
    const auto* streak = dynamic_cast<const CPrimitive*>(particle);
    EXPECT_NE(streak, nullptr);
    return *streak;
}

void expect_vector(const D3DXVECTOR3& actual, const D3DXVECTOR3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// What every streak shares: turned along its axis toward the camera, linear growth and travel,
// no depth test.
void expect_streak_form(const CPrimitive& streak, double lifetimeBase, float fadeOut)
{
    EXPECT_TRUE(streak.tiltToAxis);
    EXPECT_TRUE(streak.faceCamera);
    EXPECT_FALSE(streak.depthTest);
    EXPECT_EQ(streak.group, 5);
    EXPECT_DOUBLE_EQ(streak.lifetime, 0.35 * lifetimeBase);
    EXPECT_EQ(streak.initial.size.y, 0.0f);
    EXPECT_EQ(streak.sizeTween.interpolator, &TweenLerp2);
    EXPECT_EQ(streak.sizeTween.ease, &EaseLinear);
    EXPECT_EQ(streak.positionTween.interpolator, &TweenLerp3);
    EXPECT_EQ(streak.positionTween.ease, &EaseLinear);
    EXPECT_EQ(streak.alphaTween.interpolator, &TweenEnvelope);
    EXPECT_FLOAT_EQ(streak.alphaTween.a, 0.0f);
    EXPECT_FLOAT_EQ(streak.alphaTween.b, fadeOut);
}

catalogue_case_t nothing_for_count(const char* name, std::int32_t count)
{
    return {name, streak_spawn([count] {
                efEffect::SpawnHitShards(streak_point, 0xF0C83232, 1.0f, count, 1.0f, 1.0, 0.0);
                efEffect::SpawnHitSlash(streak_point, 0xF0C83232, 1.0f, count, 1.0f, 1.0, 0.0);
                efEffect::SpawnBallPrimitives(streak_point, 0xF0C83232, 1.0f, 1.0f, count, 1.0, 0.0);
            }),
            zero_frames(1), [](const catalogue_run_t&) { EXPECT_TRUE(laid_in(5).empty()); }};
}

// Every particle waits at least the start time, and at most 5 % of the lifetime base more (for the
// bursts' star rays, the lifetime base given stands for their 0.05 s).
catalogue_case_t streaks_wait(const char* name, std::function<void()> spawn, std::size_t count, double lifetimeBase)
{
    return {name, streak_spawn(spawn), zero_frames(1), [count, lifetimeBase](const catalogue_run_t&) {
                const auto laid = laid_in(5);
                EXPECT_EQ(laid.size(), count);
                for (const CBillboard* streak : laid) {
                    EXPECT_LE(streak->age, -0.3);
                    EXPECT_GE(streak->age, -0.3 - 0.05 * lifetimeBase - 1e-12);
                }
            }};
}

// A directed impact's four quads: the angle they are turned by, the ray's end and the colours.
void expect_directed(const std::vector<const CBillboard*>& laid, std::size_t first, float degrees, float scale,
                     std::uint32_t streak, std::uint32_t flash, double startTime)
{
    const float angle = degrees * streak_pi / 180.0f;
    for (std::size_t i = first; i < first + 4; ++i) {
        EXPECT_NEAR(laid.at(i)->initial.rotation, angle, 1e-5f);
        EXPECT_DOUBLE_EQ(laid[i]->lifetime, 0.2);
        EXPECT_NEAR(laid[i]->age, -startTime, 1e-12);
        EXPECT_FALSE(laid[i]->depthTest);
        EXPECT_EQ(laid[i]->initial.colour, i == first ? streak : flash);
    }
    const CBillboard& core = *laid[first];
    EXPECT_FLOAT_EQ(core.initial.size.x, 0.25f * scale);
    EXPECT_EQ(core.sizeTween.a, D3DXVECTOR2(0, 5.0f * scale));
    EXPECT_FLOAT_EQ(laid[first + 1]->sizeTween.a.x, 0.9f * scale);
    EXPECT_FLOAT_EQ(laid[first + 2]->sizeTween.a.x, 1.2f * scale);
    const CBillboard& ray = *laid[first + 3];
    EXPECT_FLOAT_EQ(ray.initial.size.x, 0.225f * scale);
    EXPECT_EQ(ray.sizeTween.a, D3DXVECTOR2(0.075f * scale, 1.5f * scale));
    const D3DXVECTOR3& at = ray.initial.position;
    expect_vector(ray.positionTween.a, at + D3DXVECTOR3(std::sin(angle), std::cos(angle), 0) * (4.0f * scale));
}

catalogue_case_t directed_case(const char* name, float degrees, float facing, std::int32_t variant, float shown,
                               std::uint32_t streak, std::uint32_t flash)
{
    SEffectRequest request = streak_request(291, 2.0f);
    request.param2.f = degrees;
    request.direction.x = facing;
    request.variant = variant;
    return {name, by_request(request), zero_frames(1), [=](const catalogue_run_t& run) {
                const auto laid = laid_in(5);
                ASSERT_EQ(laid.size(), 4u);
                expect_directed(laid, 0, shown, 2.0f, streak, flash, 0.0);
                EXPECT_EQ(run.sounds, std::vector<std::string>{"sb024"});
            }};
}

// The first cross slashes of a double cross slash lie at the position minus the turned offset,
// the position, and plus it.
catalogue_case_t cross_case(const char* name, D3DXVECTOR3 forward, D3DXVECTOR3 offset)
{
    SEffectRequest request = streak_request(600, 2.0f);
    request.param1.f = 0.5f;
    return {name,
            [request, forward] {
                GetEffectView().forward = forward;
                return PlayEffect(request);
            },
            zero_frames(1), [offset](const catalogue_run_t&) {
                const auto laid = laid_in(5);
                // Twelve slashes, eight balls, a circle flash (six glows, two rings), four shines.
                ASSERT_EQ(laid.size(), 12u + 8u + 8u + 12u);
                const D3DXVECTOR3 points[] = {streak_point - offset, streak_point, streak_point + offset};
                for (std::size_t i = 0; i < 12; ++i) {
                    SCOPED_TRACE(i);
                    const CBillboard& slash = *laid[i];
                    expect_vector(slash.initial.position, points[(i / 2) % 3]);
                    EXPECT_NEAR(slash.initial.rotation, i < 6 ? 0.5f : 0.5f + streak_pi, 1e-6f);
                    EXPECT_FLOAT_EQ(slash.initial.pivot.y, i % 2 ? -2.1f : -2.0f);
                    EXPECT_NEAR(slash.age, i % 2 ? -0.02 : 0.0, 1e-12);
                    // c = 3, d = 0.2 x 3 x 1.2.
                    EXPECT_FLOAT_EQ(slash.initial.size.x, 0.72f / 3.0f);
                    EXPECT_FLOAT_EQ(slash.initial.size.y, 3.0f);
                    EXPECT_EQ(slash.sizeTween.a, D3DXVECTOR2(0.72f, 0.3f));
                    EXPECT_EQ(slash.initial.colour, 0xC8C85032u);
                    EXPECT_DOUBLE_EQ(slash.lifetime, 0.2);
                }
                for (std::size_t i = 12; i < laid.size(); ++i)
                    EXPECT_LE(laid[i]->age, -0.2);
                expect_vector(laid[28]->initial.position, streak_point - offset);
                expect_vector(laid[34]->initial.position, streak_point + offset);
            }};
}

// The parts a composition lays: burst quads, balls, slashes, and the burst's colours.
struct composition_row_t {
    std::int32_t id;
    std::size_t burst, balls, slashes;
    std::uint32_t core, flash;
};

catalogue_case_t composition_case(const char* name, composition_row_t row)
{
    return {name, by_request(streak_request(row.id, 2.0f)), zero_frames(1), [row](const catalogue_run_t&) {
                const auto laid = laid_in(5);
                ASSERT_EQ(laid.size(), row.burst + row.balls + row.slashes);
                EXPECT_EQ(laid[0]->initial.colour, row.core);
                EXPECT_EQ(laid[1]->initial.colour, row.flash);
                for (std::size_t i = row.burst; i < laid.size(); ++i)
                    EXPECT_NE(dynamic_cast<const CPrimitive*>(laid[i]), nullptr) << i;
            }};
}

std::vector<catalogue_case_t> streak_cases()
{
    return {
        {"hit_shards_draw_in_order", streak_spawn([] {
             efEffect::SpawnHitShards(streak_point, 0xF0C83232, 2.0f, 5, 0.5f, 0.8, 0.1);
         }),
         zero_frames(1),
         [](const catalogue_run_t&) {
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 5u);
             effect_random() = streak_draws_from;
             const float a = effect_unit() * effect_turn;
             const float v = (0.8f + 0.4f * effect_unit()) * 2.0f;
             const float travel = -(1.2f + 0.6f * effect_unit()) * 2.0f;
             const double u = effect_unit_double();
             const CPrimitive& first = as_streak(laid[0]);
             expect_streak_form(first, 0.8, 0.7f);
             EXPECT_FLOAT_EQ(first.initial.rotation, a);
             expect_vector(first.axis, {std::sin(a), 0, std::cos(a)});
             EXPECT_FLOAT_EQ(first.initial.size.x, 0.21f * 0.5f * v);
             EXPECT_EQ(first.sizeTween.a, D3DXVECTOR2(0.07f * 0.5f * v, v));
             expect_vector(first.positionTween.a, streak_point + first.axis * travel);
             EXPECT_DOUBLE_EQ(first.age, -(0.05 * 0.8 * u) - 0.1);
             EXPECT_EQ(first.initial.colour, 0xF0C83232u);
         }},
        {"hit_slashes_stand_upright", streak_spawn([] {
             efEffect::SpawnHitSlash(streak_point, 0xF0C85032, 1.0f, 12, 1.0f, 0.8, 0.0);
         }),
         zero_frames(1),
         [](const catalogue_run_t&) {
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 12u);
             for (const CBillboard* particle : laid) {
                 const CPrimitive& slash = as_streak(particle);
                 expect_streak_form(slash, 0.8, 0.7f);
                 EXPECT_EQ(slash.axis.z, 0.0f);
                 EXPECT_NEAR(slash.axis.x, std::sin(slash.initial.rotation), 1e-6f);
                 EXPECT_NEAR(slash.axis.y, std::cos(slash.initial.rotation), 1e-6f);
             }
         }},
        {"hit_ring_draws_its_direction_after_the_travel", streak_spawn([] {
             efEffect::SpawnHitRing(streak_point, 0xC8C86432, 0.1f, 2.0f, 1.0, 0.0);
         }),
         zero_frames(1),
         [](const catalogue_run_t&) {
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 12u);
             effect_random() = streak_draws_from;
             const float a = effect_unit() * effect_turn;
             const float w = (1.4f + 0.7f * effect_unit()) * 0.1f;
             const float h = (0.4f + 0.2f * effect_unit()) * 2.0f;
             const float travel = -(1.2f + 0.6f * effect_unit()) * 2.0f;
             D3DXVECTOR3 direction;
             RandomDirection(&direction);
             const double u = effect_unit_double();
             const CPrimitive& first = as_streak(laid[0]);
             expect_streak_form(first, 1.0, 0.8f);
             EXPECT_FLOAT_EQ(first.initial.rotation, a);
             EXPECT_FLOAT_EQ(first.initial.size.x, w);
             EXPECT_EQ(first.sizeTween.a, D3DXVECTOR2(w / 3.0f, h));
             expect_vector(first.axis, direction);
             expect_vector(first.positionTween.a, streak_point + direction * travel);
             EXPECT_DOUBLE_EQ(first.age, -(0.05 * 1.0 * u));
         }},
        {"ball_primitives_are_narrow_and_long", streak_spawn([] {
             efEffect::SpawnBallPrimitives(streak_point, 0x8CC86432, 0.2f, 2.0f, 8, 0.6, 0.0);
         }),
         zero_frames(1),
         [](const catalogue_run_t&) {
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 8u);
             for (const CBillboard* particle : laid) {
                 const CPrimitive& ball = as_streak(particle);
                 expect_streak_form(ball, 0.6, 0.8f);
                 EXPECT_GE(ball.initial.size.x, 0.5f * 1.4f * 0.2f - 1e-6f);
                 EXPECT_LT(ball.initial.size.x, 0.5f * 2.1f * 0.2f);
                 EXPECT_GE(ball.sizeTween.a.y, 1.7f * 0.4f * 2.0f - 1e-5f);
                 EXPECT_LT(ball.sizeTween.a.y, 1.7f * 0.6f * 2.0f);
                 EXPECT_NEAR(D3DXVec3Length(&ball.axis), 1.0f, 1e-5f);
             }
         }},
        nothing_for_count("no_count_makes_no_streaks", 0),
        nothing_for_count("a_negative_count_makes_no_streaks", -2),
        {"the_hit_ring_always_makes_twelve", streak_spawn([] {
             efEffect::SpawnHitRing(streak_point, 0xC8C86432, 0.0f, 0.0f, 1.0, 0.0);
         }),
         zero_frames(1), [](const catalogue_run_t&) { EXPECT_EQ(laid_in(5).size(), 12u); }},
        streaks_wait("shards_wait_the_start_time",
                     [] { efEffect::SpawnHitShards(streak_point, 0xF0C83232, 1.0f, 6, 1.0f, 1.0, 0.3); }, 6, 1.0),
        streaks_wait("slashes_wait_the_start_time",
                     [] { efEffect::SpawnHitSlash(streak_point, 0xF0C83232, 1.0f, 6, 1.0f, 0.8, 0.3); }, 6, 0.8),
        streaks_wait("ring_waits_the_start_time",
                     [] { efEffect::SpawnHitRing(streak_point, 0xF0C83232, 0.1f, 1.0f, 1.0, 0.3); }, 12, 1.0),
        streaks_wait("balls_wait_the_start_time",
                     [] { efEffect::SpawnBallPrimitives(streak_point, 0xF0C83232, 0.1f, 1.0f, 4, 0.6, 0.3); }, 4,
                     0.6),
        streaks_wait("impact_burst_waits_the_start_time",
                     [] {
                         efEffect::SpawnImpactBurst(streak_point, 0xA0C85032, 1.0f, 0.0f, 0xDCC85032, 1.2f, true, 0.3);
                     },
                     6, 1.0),
        streaks_wait("slash_preset_waits_the_start_time",
                     // The star's second ray waits 0.05 s more.
                     [] { efEffect::SpawnHitSlashPreset(streak_point, 1.0f, 0.0f, 0.3); }, 6 + 8 + 12, 1.0),
        {"impact_burst_of_scale_three_grows_its_glows_taller_than_wide", streak_spawn([] {
             efEffect::SpawnImpactBurst(streak_point, 0xA0C85032, 2.0f, 0.4f, 0xDCC85032, 3.0f, true, 0.0);
         }),
         zero_frames(1),
         [](const catalogue_run_t&) {
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 6u);
             for (const CBillboard* quad : laid) {
                 EXPECT_FLOAT_EQ(quad->initial.rotation, 0.4f);
                 EXPECT_DOUBLE_EQ(quad->lifetime, 0.2);
                 EXPECT_FALSE(quad->depthTest);
             }
             EXPECT_EQ(laid[0]->initial.size, D3DXVECTOR2(0.3f * 2.0f * 3.0f, 0));
             EXPECT_EQ(laid[0]->sizeTween.a, D3DXVECTOR2(0, 10.0f));
             EXPECT_EQ(laid[0]->initial.colour, 0xA0C85032u);
             const float factors[] = {0.4f, 0.9f, 1.2f};
             for (std::size_t i = 0; i < 3; ++i) {
                 const CBillboard& glow = *laid[1 + i];
                 EXPECT_EQ(glow.initial.size, D3DXVECTOR2(0, 0));
                 EXPECT_EQ(glow.sizeTween.ease, &EaseSqrt);
                 EXPECT_FLOAT_EQ(glow.sizeTween.a.x, 1.6f * factors[i] * 2.0f);
                 EXPECT_FLOAT_EQ(glow.sizeTween.a.y, 3.0f * factors[i] * 2.0f);
                 EXPECT_EQ(glow.initial.colour, 0xDCC85032u);
             }
             for (std::size_t i = 0; i < 2; ++i) {
                 const CBillboard& ray = *laid[4 + i];
                 // T = 3: the ray starts 0.2 T x wide.
                 EXPECT_FLOAT_EQ(ray.initial.size.x, 0.2f * 3.0f * 3.0f);
                 EXPECT_FLOAT_EQ(ray.sizeTween.a.x, 0.2f * 3.0f * 3.0f / 3.0f);
                 EXPECT_FLOAT_EQ(ray.sizeTween.a.y, 3.0f);
                 EXPECT_FLOAT_EQ(ray.initial.pivot.y, 2.5f + 0.5f * float(i));
                 EXPECT_EQ(ray.initial.colour, 0x6EC85032u);
                 EXPECT_NEAR(ray.age, -0.05 * double(i), 1e-12);
             }
         }},
        {"impact_burst_up_to_scale_one_widens_fully_and_without_star_has_no_rays", streak_spawn([] {
             efEffect::SpawnImpactBurst(streak_point, 0xA0C85032, 2.0f, 0.0f, 0xDCC85032, 0.5f, false, 0.0);
         }),
         zero_frames(1),
         [](const catalogue_run_t&) {
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 4u);
             EXPECT_FLOAT_EQ(laid[3]->sizeTween.a.x, 1.2f * 2.0f);
             EXPECT_FLOAT_EQ(laid[3]->sizeTween.a.y, 1.2f * 2.0f * 0.5f);
         }},
        directed_case("directed_impact_brings_a_negative_angle_round", -90.0f, 1.0f, 3, 270.0f, 0x7864F064, 0xC864F064),
        directed_case("directed_impact_mirrors_for_a_negative_facing", -90.0f, -1.0f, 1, 90.0f, 0xB4C83232, 0xFFC83232),
        directed_case("directed_impact_brings_an_angle_above_a_turn_round", 450.0f, 1.0f, 0, 90.0f, 0x786464C8,
                      0xC86464C8),
        directed_case("directed_impact_of_an_unknown_variant_is_blue", 30.0f, 1.0f, 7, 30.0f, 0x786464C8, 0xC86464C8),
        {"each_hit_of_154_waits_for_its_sound", [] {
             SEffectRequest request = streak_request(154, 1.0f);
             request.param1.f = 3.0f;
             request.param2.f = 45.0f;
             request.variant = 6;
             return PlayEffect(request);
         },
         zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 12u);
             for (std::size_t hit = 0; hit < 3; ++hit)
                 expect_directed(laid, 4 * hit, 45.0f, 1.0f, 0x6EC86432, 0xDCC86432, 0.05 * double(hit));
             expect_vector(laid[0]->initial.position, streak_point);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"sb024", "sb024 after 0.05 at 100", "sb024 after 0.1 at 100"}));
         }},
        cross_case("double_cross_slash_lies_across_a_level_view", {0, -0.6f, 0.8f},
                   {1.2f * std::sin(0.5f - 0.4f * streak_pi), 1.2f * std::cos(0.5f - 0.4f * streak_pi), 0}),
        cross_case("double_cross_slash_turns_with_the_view", {1, -1, 0},
                   {0, 1.2f * std::cos(0.5f - 0.4f * streak_pi), -1.2f * std::sin(0.5f - 0.4f * streak_pi)}),
        cross_case("double_cross_slash_under_a_camera_looking_down_stays_unturned", {0, -1, 0},
                   {1.2f * std::sin(0.5f - 0.4f * streak_pi), 1.2f * std::cos(0.5f - 0.4f * streak_pi), 0}),
        composition_case("small_impact_of_166", {166, 6, 8, 0, 0xA0C85032, 0xDCC85032}),
        composition_case("slash_preset_of_167", {167, 6, 8, 12, 0xA0C85032, 0xDCC85032}),
        composition_case("wide_impact_of_169", {169, 4, 6, 12, 0x78DC4669, 0xC8DC4669}),
        composition_case("blue_small_impact_of_170", {170, 6, 4, 0, 0x8C5A5AE6, 0xC85A5AE6}),
        composition_case("impact_combo_of_171", {171, 6, 8, 12, 0x8C5A5AE6, 0xC85A5AE6}),
        {"hit_spark_a_of_12", by_request(streak_request(12, 1.0f)), zero_frames(1),
         [](const catalogue_run_t&) {
             // Sixteen balls, a circle flash of two pairs, twelve slashes.
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 16u + 6u + 4u + 12u);
             EXPECT_EQ(laid[0]->initial.colour, 0xC8C86432u);
             EXPECT_EQ(laid[22]->initial.colour, 0x78C83232u);
             EXPECT_EQ(laid.back()->initial.colour, 0xF0C83232u);
             EXPECT_FLOAT_EQ(laid.back()->sizeTween.a.x / laid.back()->sizeTween.a.y, 0.07f);
         }},
        {"hit_spark_b_of_163", by_request(streak_request(163, 1.0f)), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 12u + 6u + 12u);
             EXPECT_EQ(laid[0]->initial.colour, 0xC8C86432u);
             EXPECT_FLOAT_EQ(laid[12]->initial.size.x, 0.6f * 1.5f);
             EXPECT_FLOAT_EQ(laid[15]->initial.size.x, 0.6f * 2.0f);
         }},
        {"red_impact", streak_spawn([] { efEffect::SpawnRedImpact(streak_point, 2.0f); }), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto laid = laid_in(5);
             ASSERT_EQ(laid.size(), 12u + 6u);
             for (std::size_t i = 0; i < 12; ++i) {
                 EXPECT_EQ(laid[i]->initial.colour, 0xC8C83232u);
                 EXPECT_GE(laid[i]->initial.size.x, 1.4f * 0.15f - 1e-6f);
                 EXPECT_GE(laid[i]->sizeTween.a.y, 0.4f * 2.8f - 1e-5f);
                 EXPECT_DOUBLE_EQ(laid[i]->lifetime, 0.35 * 0.6);
             }
             EXPECT_FLOAT_EQ(laid[12]->initial.size.x, 0.6f * 3.0f);
             EXPECT_FLOAT_EQ(laid[15]->initial.size.x, 0.6f * 4.0f);
         }},
    };
}

class StreakSpawnerCases : public CatalogueCaseTest {};
TEST_P(StreakSpawnerCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, StreakSpawnerCases, testing::ValuesIn(streak_cases()), case_name);

} // namespace
} // namespace orvane::test
