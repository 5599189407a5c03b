// The ice bomb and its crystals: the ring curves, the burst's fires (colours by ray, lifetimes in
// the bomb's time) and crystals (start times, common end, positions and directions worked out from
// the bomb's table), a crystal built once however long the frame, the closing sounds by scale,
// every crystal leaving the registry at its lifetime, id 212 from start to end, degenerate sizes.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/spells/bomb_parts.h"
#include "effect/catalogue/spells/cadrie_bomb.h"
#include "effect/catalogue/spells/crush_ice.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orvane::test {
namespace {

const D3DXVECTOR3 ice_bomb_point(3, 0, -1);
constexpr float ice_bomb_pi = 3.1415927f;

catalogue_start_t ice_bomb(float size, double duration)
{
    return [=] { return static_cast<CEffect*>(new efEffect::CCadrieBomb(ice_bomb_point, size, duration)); };
}

catalogue_start_t crush_ice(float scale, bool centre, double lifetime)
{
    return [=] {
        return static_cast<CEffect*>(
            new efEffect::CCrushIce(ice_bomb_point, D3DXVECTOR3(0, 1, 0), scale, centre, lifetime));
    };
}

// Frame 0 is the bomb's first update; frame 1 jumps to its burst at 0.3 of the duration.
dt_schedule_t ice_bomb_to_burst(double duration)
{
    return {"to_burst", 0.3 * duration, 2, false};
}

// The crystals as made, earliest start first.
std::vector<const efEffect::CCrushIce*> crystals_by_start()
{
    auto crystals = registered_of<efEffect::CCrushIce>();
    std::sort(crystals.begin(), crystals.end(),
              [](const efEffect::CCrushIce* a, const efEffect::CCrushIce* b) { return a->time > b->time; });
    return crystals;
}

bool is_mote(const CBillboard* particle)
{
    return !dynamic_cast<const CPrimitive*>(particle) && particle->positionTween.interpolator == &TweenBallistic;
}

// Delay share, angle (none for the middle) and scale share of each crystal, as the bomb lays them.
struct crystal_row_t {
    double delay;
    float angle;
    float scale;
    bool centre;
};

constexpr crystal_row_t crystal_rows[] = {
    {0.30, ice_bomb_pi / 3, 0.4f, false},  {0.36, ice_bomb_pi, 0.4f, false},
    {0.42, -ice_bomb_pi / 3, 0.4f, false}, {0.48, 2 * ice_bomb_pi / 3, 0.4f, false},
    {0.54, 0.0f, 0.4f, false},             {0.62, -2 * ice_bomb_pi / 3, 0.4f, false},
    {0.82, 0.0f, 0.6f, true},
};

void expect_crystals_of(float size, double duration)
{
    const auto crystals = crystals_by_start();
    ASSERT_EQ(crystals.size(), 7u);
    for (std::size_t k = 0; k < crystals.size(); ++k) {
        const crystal_row_t& row = crystal_rows[k];
        const efEffect::CCrushIce& crystal = *crystals[k];
        const double delay = row.delay * duration;
        EXPECT_NEAR(-crystal.time, delay, 1e-9) << k;
        EXPECT_NEAR(-crystal.time + crystal.Lifetime(), duration, 1e-9) << "every crystal ends with the bomb's time";
        EXPECT_EQ(crystal.Centre(), row.centre) << k;
        EXPECT_FLOAT_EQ(crystal.Scale(), row.scale * size) << k;
        const D3DXVECTOR3 v = row.centre ? D3DXVECTOR3(0, 0, 0) : D3DXVECTOR3(std::cos(row.angle), 0, std::sin(row.angle));
        expect_near_point(crystal.Position(), ice_bomb_point - v * (0.5f * size), 1e-4f);
        const float length = std::sqrt(v.x * v.x + 4 + v.z * v.z);
        expect_near_point(crystal.Direction(), D3DXVECTOR3(-v.x, 2, -v.z) / length);
    }
}

std::vector<std::string> closing_sounds(std::initializer_list<const char*> extra)
{
    std::vector<std::string> sounds{"ef376", "ef051", "ef095", "ef376"};
    sounds.insert(sounds.end(), extra.begin(), extra.end());
    return sounds;
}

std::vector<catalogue_case_t> ice_bomb_cases()
{
    std::vector<catalogue_case_t> cases{
        {"the_burst_at_0_9_s_lays_the_crystals_by_the_table_and_ends_the_bomb", ice_bomb(17, 3.0),
         ice_bomb_to_burst(3.0), [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.frames[0].started_listed);
             EXPECT_FALSE(run.frames[1].started_listed);
             expect_crystals_of(17, 3.0);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef063", "ef064", "ef077"}));
         }},
        {"another_duration_scales_every_start_and_the_common_end", ice_bomb(4, 1.5), ice_bomb_to_burst(1.5),
         [](const catalogue_run_t&) { expect_crystals_of(4, 1.5); }},
        {"the_32_fires_alternate_colours_by_ray_and_both_of_a_ray_share_it", ice_bomb(17, 3.0),
         ice_bomb_to_burst(3.0), [](const catalogue_run_t&) {
             const auto fires = registered_of<efEffect::CCadrieBombFire>();
             ASSERT_EQ(fires.size(), 32u);
             for (std::size_t k = 0; k < fires.size(); ++k) {
                 const std::size_t ray = k / 2;
                 const float a = float(ray) * ice_bomb_pi / 8;
                 const float reach = k % 2 == 0 ? 17.0f : 8.5f;
                 expect_near_point(fires[k]->Position(),
                                   ice_bomb_point + D3DXVECTOR3(std::cos(a), 0, std::sin(a)) * reach, 1e-4f);
                 EXPECT_EQ(fires[k]->Colour(), ray % 2 == 0 ? 0xC85032C8u : 0xC83232C8u) << k;
                 EXPECT_GE(fires[k]->Lifetime(), 0.9);
                 EXPECT_LT(fires[k]->Lifetime(), 2.1);
             }
         }},
        {"the_three_rings_slide_in_and_the_flash_ring_opens_at_0_2_of_the_time", ice_bomb(2, 1.0),
         steady_frames(16, 1.0 / 64), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].particles[5], 3);
             int sliding = 0;
             for (const CBillboard* ring : laid_in(5))
                 if (ring->lifetime == 1.0) {
                     ++sliding;
                     EXPECT_EQ(ring->positionTween.ease, &efEffect::EaseSqrtFifthHold);
                     EXPECT_EQ(ring->positionTween.a, ice_bomb_point + D3DXVECTOR3(0, 0.1f, 0));
                     EXPECT_EQ(ring->colorTween.ease, &efEffect::EaseRampFifthToHalf);
                 }
             EXPECT_EQ(sliding, 3);
             EXPECT_EQ(run.frames[12].particles[5], 3) << "12/64 s is before 0.2 s";
             EXPECT_EQ(run.frames[13].particles[5], 4);
         }},
        {"a_fire_throws_a_mote_every_0_05_s_and_ends_at_its_lifetime",
         [] {
             return static_cast<CEffect*>(new efEffect::CCadrieBombFire(0.5, ice_bomb_point, 1.7f, 0xC85032C8u));
         },
         steady_frames(40, 1.0 / 64), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 31) << "frame 32 reaches 0.5 s";
             int motes = 0;
             for (const CBillboard* particle : laid_in(5))
                 if (is_mote(particle)) {
                     ++motes;
                     EXPECT_EQ(particle->initial.colour, 0xC85032C8u);
                     EXPECT_FALSE(particle->depthTest);
                     EXPECT_EQ(particle->lifetime, 0.7);
                 }
             EXPECT_EQ(motes, 10);
         }},
        {"a_long_frame_builds_a_crystal_once", crush_ice(1.0f, false, 2.0), long_frames(3, 0.5),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].models, 0) << "nothing in the first update";
             EXPECT_EQ(run.frames[1].models, 1);
             EXPECT_EQ(run.frames[2].models, 1);
             EXPECT_EQ(run.frames[2].all_particles(), run.frames[1].all_particles());
             const auto models = registered_models();
             ASSERT_EQ(models.size(), 1u);
             EXPECT_NEAR(models[0]->lifetime, 1.5, 1e-12) << "the rest of the crystal's lifetime";
             EXPECT_EQ(models[0]->start.scale, D3DXVECTOR3(1, 0, 1));
             EXPECT_EQ(models[0]->scaleTween.a, D3DXVECTOR3(1, 3, 1));
         }},
        {"a_crystal_whose_frame_never_moves_is_never_built_and_waits", crush_ice(1.0f, true, 0.5), zero_frames(5),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.last().started_listed);
             EXPECT_EQ(run.last().models, 0);
             EXPECT_TRUE(run.sounds.empty());
         }},
    };
    // The closing sounds by scale (the middle crystal of 212 has 0.6 x 17), and an outer crystal of
    // any scale closing silently: every crystal leaves the registry at its lifetime.
    struct closing_t {
        std::string name;
        float scale;
        bool centre;
        std::vector<std::string> sounds;
    };
    for (const closing_t& item :
         {closing_t{"middle_at_10_2_plays_all_four", 10.2f, true, closing_sounds({"ef806", "ef803"})},
          closing_t{"middle_at_0_7_adds_ef806", 0.7f, true, closing_sounds({"ef806"})},
          closing_t{"middle_at_0_5_plays_two", 0.5f, true, closing_sounds({})},
          closing_t{"outer_at_10_2_closes_silently", 10.2f, false, {"ef376", "ef051"}}})
        cases.push_back({"crystal_" + item.name + "_and_ends_at_its_lifetime", crush_ice(item.scale, item.centre, 0.5),
                         steady_frames(40, 1.0 / 64), [item](const catalogue_run_t& run) {
                             EXPECT_EQ(run.sounds, item.sounds);
                             EXPECT_EQ(run.last_listed_frame(), 31) << "frame 32 reaches 0.5 s";
                         }});
    cases.push_back({"id_212_chants_bursts_and_leaves_nothing", by_request(plain_request(212)), steady_frames(420),
                     [](const catalogue_run_t& run) {
                         std::vector<std::string> sounds{"ef805", "ef063", "ef064", "ef077"};
                         for (int k = 0; k < 7; ++k) {
                             sounds.push_back("ef376");
                             sounds.push_back("ef051");
                         }
                         for (const char* closing : {"ef095", "ef376", "ef806", "ef803"})
                             sounds.push_back(closing);
                         EXPECT_EQ(run.sounds, sounds);
                         EXPECT_EQ(run.last().effects, 0) << "the outer crystals too";
                         EXPECT_EQ(run.last().all_particles(), 0);
                     }});
    for (const auto& [name, size, duration] :
         {std::tuple<std::string, float, double>{"size_0", 0.0f, 3.0}, {"size_below_0", -2.0f, 3.0},
          {"duration_0", 17.0f, 0.0}})
        cases.push_back({"a_bomb_of_" + name + "_ends_and_leaves_nothing", ice_bomb(size, duration),
                         steady_frames(420), [](const catalogue_run_t& run) {
                             EXPECT_EQ(run.last().effects, 0);
                             EXPECT_EQ(run.last().all_particles(), 0);
                         }});
    return cases;
}

class IceBombCases : public CatalogueCaseTest {};

TEST_P(IceBombCases, Run)
{
    run_case();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, IceBombCases, testing::ValuesIn(ice_bomb_cases()), case_name);

TEST(BombRingCurves, FollowTheirFormulasAcrossTheirBreaks)
{
    for (const auto& [x, ramp, hold] :
         {std::tuple<double, float, float>{-0.1, 0.0f, 0.0f}, {0.0, 0.0f, 0.0f}, {0.05, 0.0f, 0.5f},
          {0.2, 0.0f, 1.0f}, {0.35, 0.5f, 1.0f}, {0.5, 1.0f, 1.0f}, {0.9, 1.0f, 1.0f}, {1.0, 1.0f, 1.0f}}) {
        EXPECT_NEAR(efEffect::EaseRampFifthToHalf(x), ramp, 1e-6f) << x;
        EXPECT_NEAR(efEffect::EaseSqrtFifthHold(x), hold, 1e-6f) << x;
    }
}

} // namespace
} // namespace orvane::test
