// The fire bomb and its meteors: the scatter's 33 fires (their own durations, the outer ones
// heard), the middle fire without motes and its glow, a meteor's flight with and without its
// trail (a trail the registry has deleted is never fed again; the meteor still bursts and ends on
// time), one long frame after the launch, the flame streak, id 211 from start to end.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/spells/quina_bomb.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"

#include <algorithm>
#include <cmath>

namespace orvane::test {
namespace {

const D3DXVECTOR3 fire_bomb_point(-2, 0, 4);

// The meteor's trail as the registry holds it, or null.
CEffectBeam* registered_trail()
{
    for (CEffect* effect : EffectSlots)
        if (auto* trail = dynamic_cast<CEffectBeam*>(effect))
            return trail;
    return nullptr;
}

catalogue_start_t meteor(bool central, bool withTrail)
{
    return [=] {
        auto* thrown = new efEffect::CQuinaBombMeteo(fire_bomb_point, 30.0f, central, true, 1.0, 1.19f);
        if (!withTrail)
            delete registered_trail();
        return static_cast<CEffect*>(thrown);
    };
}

bool is_streak(const CBillboard* particle)
{
    const auto* primitive = dynamic_cast<const CPrimitive*>(particle);
    return primitive && primitive->tiltToAxis && primitive->faceCamera;
}

int streaks()
{
    const auto laid = laid_in(5);
    return int(std::count_if(laid.begin(), laid.end(), is_streak));
}

int count_of(const std::vector<std::string>& sounds, const std::string& id)
{
    return int(std::count(sounds.begin(), sounds.end(), id));
}

std::vector<catalogue_case_t> fire_bomb_cases()
{
    return {
        {"the_scatter_at_0_9_s_makes_32_ring_fires_of_their_own_durations_and_the_middle_fire",
         [] { return static_cast<CEffect*>(new efEffect::CQuinaBomb(fire_bomb_point, 17, 3.0)); },
         dt_schedule_t{"to_scatter", 0.9, 2, false}, [](const catalogue_run_t& run) {
             EXPECT_FALSE(run.frames[1].started_listed);
             const auto fires = registered_of<efEffect::CQuinaBombFire>();
             ASSERT_EQ(fires.size(), 33u);
             int paired = 0;
             for (std::size_t ray = 0; ray < 16; ++ray) {
                 const efEffect::CQuinaBombFire& outer = *fires[2 * ray];
                 const efEffect::CQuinaBombFire& inner = *fires[2 * ray + 1];
                 EXPECT_TRUE(outer.MeteorSound());
                 EXPECT_FALSE(inner.MeteorSound());
                 EXPECT_FALSE(outer.NoMotes());
                 for (const efEffect::CQuinaBombFire* fire : {&outer, &inner}) {
                     EXPECT_GE(fire->Duration(), 0.9);
                     EXPECT_LT(fire->Duration(), 2.1);
                 }
                 paired += outer.Duration() == inner.Duration();
                 const float a = float(ray) * 3.1415927f / 8;
                 expect_near_point(inner.Position(),
                                   fire_bomb_point + D3DXVECTOR3(std::cos(a), 0, std::sin(a)) * 8.5f, 1e-4f);
             }
             EXPECT_EQ(paired, 0) << "the two fires of a ray draw their own durations";
             const efEffect::CQuinaBombFire& middle = *fires.back();
             EXPECT_TRUE(middle.NoMotes());
             EXPECT_TRUE(middle.MeteorSound());
             EXPECT_DOUBLE_EQ(middle.Duration(), 2.4);
             expect_near_point(middle.Position(), fire_bomb_point);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef063", "ef064", "ef077"}));
         }},
        {"the_middle_fire_makes_no_mote_glows_half_a_second_before_its_end_and_throws_the_middle_meteor",
         [] { return static_cast<CEffect*>(new efEffect::CQuinaBombFire(fire_bomb_point, 5.1f, true, true, 1.0)); },
         steady_frames(66, 1.0 / 64), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[31].particles[5], 0);
             EXPECT_EQ(run.frames[32].particles[5], 1) << "the glow at 0.5 s";
             EXPECT_EQ(run.last_listed_frame(), 63) << "frame 64 reaches 1 s";
             const auto meteors = registered_of<efEffect::CQuinaBombMeteo>();
             ASSERT_EQ(meteors.size(), 1u);
             EXPECT_TRUE(meteors[0]->Central());
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef933"}));
         }},
        {"a_ring_fire_throws_a_mote_every_0_05_s",
         [] { return static_cast<CEffect*>(new efEffect::CQuinaBombFire(fire_bomb_point, 1.7f, false, false, 1.0)); },
         steady_frames(32, 1.0 / 64), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[31].particles[5], 9) << "ticks at 0.05 to 0.45 s, the glow at 0.5 s not yet";
             EXPECT_TRUE(run.sounds.empty()) << "its meteor unheard";
         }},
        {"a_meteor_with_its_trail_feeds_it_and_streaks_in_the_second_half", meteor(false, true),
         steady_frames(58, 1.0 / 64), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().beams, 1);
             EXPECT_GT(streaks(), 0);
             const CEffectBeam* trail = registered_trail();
             ASSERT_NE(trail, nullptr);
             EXPECT_EQ(trail->lastIndex, 53) << "its first point and one in each frame with a 1/60 s tick (53 by 57/64 s)";
             EXPECT_FALSE(trail->fadeAlpha);
             EXPECT_EQ(trail->texULeft, 0.5f);
             EXPECT_EQ(trail->texURight, 0.75f);
         }},
        {"a_middle_meteor_feeds_its_trail_only_from_the_top_of_its_arc", meteor(true, true),
         steady_frames(40, 1.0 / 64), [](const catalogue_run_t&) {
             const CEffectBeam* trail = registered_trail();
             ASSERT_NE(trail, nullptr);
             EXPECT_EQ(trail->lastIndex, 7) << "the 1/60 s ticks of frames 32 to 39, from 0.5 s on";
             expect_near_point(trail->points[0], fire_bomb_point + D3DXVECTOR3(0, 30, 0));
         }},
        {"a_meteor_without_its_trail_adds_no_streak", meteor(false, false), steady_frames(58, 1.0 / 64),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().beams, 0);
             EXPECT_EQ(streaks(), 0);
         }},
        {"a_meteor_without_its_trail_still_bursts_at_its_fall_time_and_ends_0_6_s_later", meteor(false, false),
         steady_frames(110, 1.0 / 64), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef933", "ef060", "ef061"}));
             EXPECT_EQ(run.frames[63].effects, 1) << "before the impact only the meteor";
             EXPECT_GT(run.frames[64].effects, 1) << "the fire ball of the impact at 1 s";
             EXPECT_EQ(run.last_listed_frame(), 102) << "frame 103 reaches 1.6 s";
         }},
        {"the_middle_meteor_without_its_trail_bursts_into_the_explosion", meteor(true, false),
         steady_frames(110, 1.0 / 64), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef933", "ef929b", "ef078b", "ef079"}));
             EXPECT_EQ(run.last_listed_frame(), 102);
         }},
    };
}

class MeteorBombCases : public CatalogueCaseTest {};

TEST_P(MeteorBombCases, Run)
{
    run_case();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, MeteorBombCases, testing::ValuesIn(fire_bomb_cases()), case_name);

class MeteorBombFrames : public CatalogueKitTest {};

// The registry deletes the trail in mid-flight: the meteor lets go of it, is never the one to
// touch it again, and still bursts and ends on time.
TEST_F(MeteorBombFrames, AMeteorWhoseTrailGoesInFlightStopsFeedingItAndEndsOnTime)
{
    catalogue_run_t run = this->run(meteor(false, true), steady_frames(40, 1.0 / 64));
    const auto meteors = registered_of<efEffect::CQuinaBombMeteo>();
    ASSERT_EQ(meteors.size(), 1u);
    ASSERT_NE(meteors[0]->Trail(), nullptr);
    delete registered_trail();
    EXPECT_EQ(meteors[0]->Trail(), nullptr);
    run_more(run, steady_frames(70, 1.0 / 64));
    EXPECT_EQ(run.last_listed_frame(), 102);
    EXPECT_EQ(count_of(run.sounds, "ef060"), 1);
    EXPECT_EQ(streaks(), 0) << "the streaks of the first 0.6 s have faded and no new one came";
}

// Every beam point expires in one 2 s frame after the meteors have launched; everything still
// ends, and nothing is left.
TEST_F(MeteorBombFrames, Id211WithATwoSecondFrameAfterTheLaunchEndsAndLeavesNothing)
{
    catalogue_run_t run = this->run(by_request(plain_request(211)), steady_frames(150));
    EXPECT_GT(run.last().beams, 0) << "meteors in flight";
    run_more(run, long_frames(2, 2.0));
    run_more(run, steady_frames(360));
    EXPECT_EQ(run.last().effects, 0);
    EXPECT_EQ(run.last().all_particles(), 0);
}

TEST_F(MeteorBombFrames, Id211ChantsScattersThrowsSeventeenHeardMeteorsAndTheExplosion)
{
    const catalogue_run_t run = this->run(by_request(plain_request(211)), steady_frames(480));
    ASSERT_GE(run.sounds.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(run.sounds.begin(), run.sounds.begin() + 4),
              (std::vector<std::string>{"ef805", "ef063", "ef064", "ef077"}));
    EXPECT_EQ(count_of(run.sounds, "ef933"), 17) << "the outer ring and the middle";
    EXPECT_EQ(count_of(run.sounds, "ef060"), 16);
    EXPECT_EQ(count_of(run.sounds, "ef061"), 16);
    EXPECT_EQ(count_of(run.sounds, "ef929b"), 1);
    EXPECT_EQ(run.last().effects, 0);
    EXPECT_EQ(run.last().all_particles(), 0);
}

TEST_F(MeteorBombFrames, AFlameStreakStandsAlongItsRiseOutAndUp)
{
    efEffect::SpawnFlameStreak(fire_bomb_point, 2.0f, 0.5);
    const auto laid = laid_in(5);
    ASSERT_EQ(laid.size(), 1u);
    const auto* streak = dynamic_cast<const CPrimitive*>(laid[0]);
    ASSERT_NE(streak, nullptr);
    EXPECT_TRUE(streak->tiltToAxis && streak->faceCamera);
    EXPECT_GE(streak->lifetime, 0.2);
    EXPECT_LT(streak->lifetime, 0.3);
    const D3DXVECTOR3 from = streak->initial.position - fire_bomb_point;
    const D3DXVECTOR3 to = streak->positionTween.a - fire_bomb_point;
    const float r = std::hypot(from.x, from.z);
    EXPECT_GE(r, 1.4f - 1e-4f);
    EXPECT_LT(r, 1.8f + 1e-4f);
    EXPECT_FLOAT_EQ(from.y, 0.0f);
    EXPECT_NEAR(std::hypot(to.x, to.z), 1.25f * r, 1e-4f);
    EXPECT_GE(to.y, 4.0f - 1e-4f);
    EXPECT_LT(to.y, 5.0f + 1e-4f);
    D3DXVECTOR3 along = to - from;
    D3DXVec3Normalize(&along, &along);
    expect_near_point(streak->axis, along);
    EXPECT_EQ(streak->initial.colour & 0xFFFFFFu, 0xFF5032u);
    EXPECT_GE(streak->initial.colour >> 24, 153u);
}

} // namespace
} // namespace orvane::test
