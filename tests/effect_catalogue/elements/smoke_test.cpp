// The smoke ring and its puffs, the white puff and column, the smoke ball, the fireball and the
// standard explosion, the fire puff and the wind swirl: counts and timing by frame, the clamps, and the ids that play them.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/explode.h"
#include "effect/catalogue/elements/fire_puff.h"
#include "effect/catalogue/elements/smoke.h"
#include "effect/catalogue/elements/smoke_ball.h"
#include "effect/catalogue/elements/wind_swirl.h"
#include "effect/factory/effect_install.h"
#include "effect/toolkit/effect_draws.h"
#include "hits/laid_particles.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace orvane::test {
namespace {

const D3DXVECTOR3 smoke_centre(1, 2, 3);

std::uint32_t smoke_alpha_of(const CBillboard* particle)
{
    return particle->initial.colour >> 24;
}

float smoke_level_distance(const D3DXVECTOR3& point)
{
    return std::hypot(point.x - smoke_centre.x, point.z - smoke_centre.z);
}

catalogue_start_t smoke_ring_of(std::uint32_t colour, double period)
{
    return [colour, period] {
        return static_cast<CEffect*>(new efEffect::CSmoke(smoke_centre, 1.0f, 0.0f, 3.0f, colour, nullptr, period));
    };
}

// The point a particle's position channel gives after `age` seconds of a lifetime.
D3DXVECTOR3 smoke_point_at(const CBillboard& particle, double age)
{
    D3DXVECTOR3 out = particle.initial.position;
    particle.positionTween.evaluate(out, particle.initial.position, age, particle.lifetime);
    return out;
}

// Two fire puffs from the same generator state, the second with the other lifetime and the extra
// velocity given.
struct smoke_puff_pair_t {
    const CBillboard* first;
    const CBillboard* second;
};

smoke_puff_pair_t smoke_fire_puffs(double firstLifetime, double secondLifetime, const D3DXVECTOR3* extra)
{
    const Xorshift::xorshift128_t from = effect_random();
    const CBillboard* first = efEffect::SpawnFirePuff(smoke_centre, 0xC8C85032, 2.0f, nullptr, firstLifetime);
    effect_random() = from;
    const CBillboard* second = efEffect::SpawnFirePuff(smoke_centre, 0xC8C85032, 2.0f, extra, secondLifetime);
    return {first, second};
}

void smoke_expect_near(const D3DXVECTOR3& actual, const D3DXVECTOR3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A standard explosion of scale s: while the fireball lasts (its duration) one effect of group 16
// besides the smoke rings, and its puffs' end sizes within the clamped particle size's range.
catalogue_case_t smoke_explosion_case(const char* name, float s, double duration, float particleSize)
{
    return {name, by_spawn([s] { efEffect::SpawnExplosion(smoke_centre, 0xFFC85032, s); }), steady_frames(60),
            [=](const catalogue_run_t& run) {
                EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef060", "ef061"}));
                EXPECT_EQ(run.frames[0].models, 2);
                // Both smoke rings run their last 0.4 s; the fireball its duration.
                for (std::size_t frame = 1; frame < run.frames.size(); ++frame) {
                    const double t = double(frame) / 60.0;
                    if (std::abs(t - 0.4) < 0.02 || std::abs(t - duration) < 0.02)
                        continue;
                    const int rings = t < 0.4 ? 2 : 0;
                    const int fireball = t < duration ? 1 : 0;
                    EXPECT_EQ(run.frames[frame].group_live[16], rings + fireball) << t;
                }
                const auto puffs = laid_in(5);
                ASSERT_FALSE(puffs.empty());
                for (const CBillboard* puff : puffs) {
                    EXPECT_GE(puff->sizeTween.a.x, 0.7f * particleSize - 1e-4f);
                    EXPECT_LT(puff->sizeTween.a.x, 1.4f * particleSize + 1e-4f);
                    EXPECT_LT(smoke_alpha_of(puff), 200u);
                    EXPECT_FALSE(puff->depthTest);
                    EXPECT_EQ(puff->drawMask, -1);
                }
            }};
}

std::vector<catalogue_case_t> smoke_cases()
{
    return {
        {"smoke_with_period_0_emits_nothing_and_lasts_0_6_s", smoke_ring_of(0xA0F0F0F0, 0.0), steady_frames(40),
         [](const catalogue_run_t& run) {
             for (const effect_census_t& frame : run.frames)
                 EXPECT_EQ(frame.all_particles(), 0);
             EXPECT_TRUE(run.frames[35].started_listed);
             EXPECT_FALSE(run.frames[37].started_listed);
         }},
        {"smoke_of_alpha_0_stays_invisible", smoke_ring_of(0x00F0F0F0, 0.012), steady_frames(20),
         [](const catalogue_run_t&) {
             const auto smoke = laid_in(2);
             ASSERT_FALSE(smoke.empty());
             for (const CBillboard* particle : smoke) {
                 EXPECT_EQ(smoke_alpha_of(particle), 0u);
                 EXPECT_EQ(particle->colorTween.a.w, 0.0f);
             }
         }},
        {"smoke_of_alpha_255_is_clamped_to_255", smoke_ring_of(0xFFF0F0F0, 0.012), steady_frames(30),
         [](const catalogue_run_t&) {
             const auto smoke = laid_in(2);
             ASSERT_FALSE(smoke.empty());
             std::uint32_t highest = 0;
             for (const CBillboard* particle : smoke) {
                 EXPECT_GE(smoke_alpha_of(particle), 204u);
                 highest = std::max(highest, smoke_alpha_of(particle));
             }
             EXPECT_EQ(highest, 255u);
         }},
        {"smoke_ring_darkens_its_smoke_and_sheds_it_on_the_ring", smoke_ring_of(0xA0C86432, 0.012), steady_frames(30),
         [](const catalogue_run_t&) {
             for (const CBillboard* particle : laid_in(2)) {
                 const float f = particle->colorTween.a.x / (200.0f / 255.0f);
                 EXPECT_GE(f, 0.5f - 1e-5f);
                 EXPECT_LT(f, 0.8f + 1e-5f);
                 EXPECT_NEAR(particle->colorTween.a.y / (100.0f / 255.0f), f, 1e-5f);
                 EXPECT_NEAR(particle->colorTween.a.w, 160.0f / 255.0f, 1e-6f);
                 EXPECT_EQ(particle->colorTween.ease, &EaseSquare);
                 EXPECT_NEAR(particle->initial.position.y, smoke_centre.y, 1e-6f);
                 EXPECT_LE(smoke_level_distance(particle->initial.position), 2.5f + 1e-4f);
             }
         }},
        {"smoke_ring_starts_a_third_grown_and_runs_0_4_s",
         [] { return static_cast<CEffect*>(efEffect::SpawnSmokeRing(smoke_centre, 0xA0C8C8C8, 3.0f)); },
         steady_frames(30, 0.015), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].particles[2], 0);
             // The first particle at 0.215 s, on the ring of that time.
             const auto smoke = laid_in(2);
             ASSERT_FALSE(smoke.empty());
             EXPECT_NEAR(smoke_level_distance(smoke[0]->initial.position), 3.0f * 0.215f / 0.6f, 1e-4f);
             EXPECT_TRUE(run.frames[25].started_listed);
             EXPECT_FALSE(run.frames[27].started_listed);
         }},
        {"smoke_ball_alternates_its_colours_second_first",
         [] { return static_cast<CEffect*>(new efEffect::CSmokeBall(smoke_centre, 0xF0F0F0, 0xB4B4B4, 1.0)); },
         long_frames(2, 0.05), [](const catalogue_run_t&) {
             const auto puffs = laid_in(2);
             ASSERT_EQ(puffs.size(), 6u);
             for (std::size_t i = 0; i < puffs.size(); ++i) {
                 EXPECT_EQ(puffs[i]->initial.colour & 0xFFFFFFu, i < 3 ? 0xB4B4B4u : 0xF0F0F0u) << i;
                 EXPECT_GE(smoke_alpha_of(puffs[i]), 70u);
                 EXPECT_LT(smoke_alpha_of(puffs[i]), 140u);
             }
         }},
        {"smoke_ball_ends_at_one_over_its_rate",
         [] { return static_cast<CEffect*>(new efEffect::CSmokeBall(smoke_centre, 0xF0F0F0, 0xB4B4B4, 2.0)); },
         long_frames(3, 0.25), [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.frames[1].started_listed);
             EXPECT_FALSE(run.frames[2].started_listed);
         }},
        {"explode_of_duration_0_ends_at_once_without_a_puff",
         [] {
             return static_cast<CEffect*>(
                 new efEffect::CExplode(smoke_centre, 4.0f, false, 0xC8C85032, 1, false, 0.0, 1.0f, 0.0f));
         },
         zero_frames(1), [](const catalogue_run_t& run) {
             EXPECT_FALSE(run.frames[0].started_listed);
             EXPECT_EQ(run.frames[0].all_particles(), 0);
         }},
        {"explode_puffs_each_period_on_the_ring_of_its_own_time",
         [] {
             return static_cast<CEffect*>(
                 new efEffect::CExplode(smoke_centre, 20.0f, false, 0xC8C85032, 1, true, 1.0, 1.0f, 2.0f));
         },
         long_frames(2, 0.25), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].particles[5], 0);
             const auto puffs = laid_in(5);
             ASSERT_EQ(puffs.size(), 8u);
             // Periods at 0 and 0.1 s: radii 2 and 3.8, each puff at 0.8 to 1.2 of it.
             for (std::size_t i = 0; i < puffs.size(); ++i) {
                 const float radius = i < 4 ? 2.0f : 3.8f;
                 const float distance = smoke_level_distance(puffs[i]->initial.position);
                 EXPECT_GT(distance, 0.8f * radius - 1e-4f) << i;
                 EXPECT_LE(distance, 1.2f * radius + 1e-4f) << i;
                 EXPECT_TRUE(puffs[i]->depthTest);
                 EXPECT_EQ(puffs[i]->updateMask, 1);
                 EXPECT_EQ(puffs[i]->current.colour >> 24, 0u);
             }
         }},
        {"explode_spherical_fills_its_ball_at_twenty_bursts_a_second",
         [] {
             return static_cast<CEffect*>(new efEffect::CExplode(smoke_centre, efEffect::CExplode::filled, true,
                                                                 0xC8C85032, 1, false, 0.3, 1.0f, 2.0f));
         },
         long_frames(3, 0.12), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[1].particles[5], 4 * 2);
             EXPECT_EQ(run.frames[2].particles[5], 4 * 4);
             EXPECT_TRUE(run.frames[2].started_listed);
             for (const CBillboard* puff : laid_in(5)) {
                 const D3DXVECTOR3 offset = puff->initial.position - smoke_centre;
                 EXPECT_LE(D3DXVec3Length(&offset), 2.0f + 1e-4f);
             }
         }},
        smoke_explosion_case("explosion_below_its_clamps", 2.0f, 0.2, 3.8f),
        smoke_explosion_case("explosion_above_its_clamps", 13.0f, 0.8, 6.5f),
        {"explosion_481_heard", by_request(plain_request(481)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef060", "ef061", "ef073"}));
         }},
        {"explode_1_is_a_ball_of_the_request", by_request(plain_request(1)), long_frames(2, 0.05),
         [](const catalogue_run_t& run) { EXPECT_EQ(run.frames[1].particles[5], 4); }},
        {"smoke_of_the_port_is_a_ring_of_the_size",
         [] {
             return orvane::effect::engine_effect_port().make_smoke(smoke_centre, 3.0f, 0xA0F0F0F0, nullptr, 0.012, 1.0f,
                                                                     0.0f);
         },
         steady_frames(20), [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.last().started_listed);
             const auto smoke = laid_in(2);
             ASSERT_FALSE(smoke.empty());
             // The end radius is the port's size: the ring at 19/60 s is 3 x (19/60) / 0.6 wide.
             EXPECT_NEAR(smoke_level_distance(smoke.back()->initial.position), 3.0f * (19.0f / 60.0f) / 0.6f, 0.1f);
         }},
        {"smoke_ring_578_with_its_ground_ring_and_sound", by_request(plain_request(578)), steady_frames(10),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, std::vector<std::string>{"sb006"});
             EXPECT_EQ(run.frames[0].models, 1);
             EXPECT_EQ(run.frames[0].group_live[16], 1);
             EXPECT_GT(run.last().particles[2], 0);
         }},
        {"smoke_puff_139_is_two_particles", by_request(plain_request(139)), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto puffs = laid_in(2);
             ASSERT_EQ(puffs.size(), 2u);
             EXPECT_EQ(puffs[0]->initial.colour, 0xA0F0F0F0u);
             EXPECT_EQ(puffs[0]->positionTween.interpolator, &TweenOffset3);
         }},
        {"smoke_puff_2_and_the_ports_puff_are_two_white_particles_a_quarter_size_up",
         [] {
             SEffectRequest request = plain_request(2);
             request.position = smoke_centre;
             request.scale = 4.0f;
             by_request(request)();
             orvane::effect::engine_effect_port().spawn_smoke_puff(smoke_centre, 4.0f);
             return nullptr;
         },
         zero_frames(1),
         [](const catalogue_run_t&) {
             const auto puffs = laid_in(2);
             ASSERT_EQ(puffs.size(), 4u);
             for (const CBillboard* puff : puffs) {
                 EXPECT_EQ(puff->initial.colour, 0xA0F0F0F0u);
                 EXPECT_FLOAT_EQ(puff->initial.position.y, smoke_centre.y + 1.0f);
                 EXPECT_EQ(puff->age, 0.0);
                 // No drift: the puffs swell where they are.
                 EXPECT_TRUE(TweenKeeps(puff->positionTween));
             }
             EXPECT_EQ(puffs[0]->initial.position, smoke_centre + D3DXVECTOR3(0, 1, 0));
             EXPECT_EQ(puffs[2]->initial.position, smoke_centre + D3DXVECTOR3(0, 1, 0));
         }},
        {"smoke_column_3_skips_its_first_0_4_s_a_quarter_size_up", by_request(plain_request(3)),
         steady_frames(16, 0.015),
         [](const catalogue_run_t& run) {
             // 0.6 s of emission less the 0.4 s skipped: it goes in the frame that reaches 0.6 s.
             EXPECT_EQ(run.frames[0].group_live[16], 1);
             EXPECT_EQ(run.frames[12].group_live[16], 1);
             EXPECT_EQ(run.frames[14].group_live[16], 0);
             const auto smoke = laid_in(2);
             ASSERT_FALSE(smoke.empty());
             for (const CBillboard* puff : smoke) {
                 EXPECT_EQ(puff->initial.colour & 0x00FFFFFFu, 0x00F0F0F0u);
                 EXPECT_FLOAT_EQ(puff->initial.position.y, 0.25f);
                 // Shed on the ring that has already grown past two thirds of the size.
                 EXPECT_GE(std::hypot(puff->initial.position.x, puff->initial.position.z), 0.4f / 0.6f - 0.01f);
                 EXPECT_LE(std::hypot(puff->initial.position.x, puff->initial.position.z), 1.01f);
             }
         }},
        {"smoke_cloud_140_runs_its_last_0_2_s", by_request(plain_request(140)), steady_frames(16, 0.015),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].group_live[16], 1);
             EXPECT_EQ(run.frames[12].group_live[16], 1);
             EXPECT_EQ(run.frames[14].group_live[16], 0);
         }},
        {"fire_puff_path_is_one_of_its_life_fraction", by_spawn([] {}), zero_frames(1),
         [](const catalogue_run_t&) {
             const smoke_puff_pair_t pair = smoke_fire_puffs(0.4, 0.8, nullptr);
             ASSERT_NE(pair.first, nullptr);
             ASSERT_NE(pair.second, nullptr);
             for (const double fraction : {0.25, 0.5, 1.0})
                 smoke_expect_near(smoke_point_at(*pair.first, 0.4 * fraction),
                                   smoke_point_at(*pair.second, 0.8 * fraction));
             // Without an extra velocity it leaves level and only rises.
             EXPECT_EQ(pair.first->positionTween.a.y, 0.0f);
             EXPECT_GT(pair.first->positionTween.b.y, 0.0f);
             EXPECT_TRUE(pair.first->depthTest);
         }},
        {"fire_puff_extra_velocity_moves_it_by_exactly_that", by_spawn([] {}), zero_frames(1),
         [](const catalogue_run_t&) {
             const D3DXVECTOR3 extra(1, 2, -3);
             const smoke_puff_pair_t pair = smoke_fire_puffs(0.5, 0.5, &extra);
             smoke_expect_near(smoke_point_at(*pair.second, 0.5) - smoke_point_at(*pair.first, 0.5), extra);
             EXPECT_EQ(pair.first->positionTween.b, pair.second->positionTween.b);
         }},
        {"fire_puff_without_lifetime_stays_put", by_spawn([] {}), zero_frames(1),
         [](const catalogue_run_t&) {
             const D3DXVECTOR3 extra(1, 2, -3);
             for (const double lifetime : {0.0, -1.0}) {
                 const CBillboard* puff = efEffect::SpawnFirePuff(smoke_centre, 0xC8C85032, 2.0f, &extra, lifetime);
                 ASSERT_NE(puff, nullptr);
                 EXPECT_EQ(puff->positionTween.a, D3DXVECTOR3(0, 0, 0));
                 EXPECT_EQ(puff->positionTween.b, D3DXVECTOR3(0, 0, 0));
             }
         }},
        {"wind_swirl_turns_either_way_at_half_to_one_radian_a_second", by_spawn([] {}), zero_frames(1),
         [](const catalogue_run_t&) {
             int clockwise = 0;
             int counter = 0;
             for (int i = 0; i < 64; ++i) {
                 const CPrimitive* swirl = efEffect::SpawnWindSwirl(smoke_centre, 0x50643296, 0.8, 1.0f, 2.0f, 5);
                 ASSERT_NE(swirl, nullptr);
                 const float speed = swirl->rotationTween.a;
                 EXPECT_GE(std::abs(speed), 0.5f);
                 EXPECT_LE(std::abs(speed), 1.0f);
                 (speed > 0 ? clockwise : counter) += 1;
                 EXPECT_EQ(swirl->rotationTween.interpolator, &TweenOffset);
                 EXPECT_TRUE(swirl->tiltToAxis);
                 EXPECT_EQ(swirl->axis, D3DXVECTOR3(0, 1, 0));
                 EXPECT_EQ(swirl->sizeTween.a, D3DXVECTOR2(2.0f, 2.0f));
             }
             EXPECT_GT(clockwise, 10);
             EXPECT_GT(counter, 10);
         }},
        {"wind_column_464_waits_round_by_round", by_request(plain_request(464)), zero_frames(1),
         [](const catalogue_run_t& run) {
             // Each of its two mote glows plays its own sound first.
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef077b", "ef077b", "ef212", "ef213"}));
             std::vector<double> ages;
             for (const std::int32_t group : {2, 5})
                 for (const CBillboard* particle : laid_in(group))
                     if (dynamic_cast<const CPrimitive*>(particle) && particle->initial.size.x > 0)
                         ages.push_back(particle->age);
             EXPECT_EQ(ages.size(), 28u);
             EXPECT_EQ(std::count_if(ages.begin(), ages.end(), [](double age) { return std::abs(age + 0.6) < 1e-9; }),
                       4);
         }},
    };
}

class SmokeCases : public CatalogueCaseTest {};

TEST_P(SmokeCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, SmokeCases, testing::ValuesIn(smoke_cases()), case_name);

} // namespace
} // namespace orvane::test
