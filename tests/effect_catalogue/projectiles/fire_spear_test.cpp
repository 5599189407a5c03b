// The fire spear and its volleys: the trail's lagged window and its period switch at the launch,
// the launch with and without rings, the end burst in the update that ends the spear, the
// sprite's late fade, the volley's launch order and common trail start, the rain's and barrage's
// alternating weapons, and every position finite for a thrower standing on its target.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/fire.h"
#include "effect/catalogue/projectiles/fire_spear.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/vertex_mgr.h"

#include <algorithm>
#include <cmath>

namespace orvane::test {
namespace {

const D3DXVECTOR3 spear_thrower(0.0f, 0.0f, 0.0f);
const D3DXVECTOR3 spear_hang(0.0f, 5.0f, -5.0f);
const D3DXVECTOR3 spear_target(0.0f, 0.0f, 10.0f);

struct spear_times_t {
    double rise, hang, flight, fire;
    float burst = 0.0f;
    std::int32_t launches = 0;
};

catalogue_start_t one_spear(const spear_times_t& times)
{
    return [=] {
        return static_cast<CEffect*>(new efEffect::CFireSpear("spear_n", spear_thrower, spear_hang, spear_target,
                                                              2.0f, times.burst, times.launches, times.rise,
                                                              times.hang, times.flight, times.fire));
    };
}

std::size_t count_of(const std::vector<std::string>& sounds, const std::string& id)
{
    return std::size_t(std::count(sounds.begin(), sounds.end(), id));
}

SEffectRequest request_at(std::int32_t id, float scale = 1.0f)
{
    SEffectRequest request = plain_request(id);
    request.target = D3DXVECTOR3(4.0f, 0.0f, 12.0f);
    request.scale = scale;
    return request;
}

std::vector<catalogue_case_t> spear_cases()
{
    return {
        {"no_trail_in_the_first_update_nor_for_the_frame_that_is_running",
         one_spear({0.05, 5.0, 1.0, 0.0}), steady_frames(3, 0.1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].particles[5], 0) << "dt 0";
             EXPECT_EQ(run.frames[2].particles[5], 0) << "the tick at 0.15 s falls into the frame ending at 0.2 s";
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef063", "ef064"})) << "the fire time 0";
         }},
        {"a_trail_tick_is_emitted_in_the_frame_after_its_own", one_spear({0.05, 5.0, 1.0, 0.0}),
         steady_frames(4, 0.1),
         [](const catalogue_run_t& run) { EXPECT_EQ(run.last().particles[5], 8) << "eight puffs along the shaft"; }},
        {"before_the_launch_a_tick_every_0_15_s", one_spear({0.05, 5.0, 1.0, 0.0}), steady_frames(6, 0.1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().particles[5], 16) << "the ticks at 0.15 and 0.3 s";
         }},
        {"after_the_launch_a_tick_every_0_025_s", one_spear({0.01, 0.01, 5.0, 0.0}), steady_frames(4, 0.1),
         [](const catalogue_run_t& run) {
             EXPECT_GE(run.last().particles[5], 8 * 7) << "about eight ticks over 0.2 s";
             EXPECT_LE(run.last().particles[5], 8 * 9);
         }},
        {"no_trail_before_the_fire_time", one_spear({0.05, 5.0, 1.0, 0.5}), steady_frames(5, 0.1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().particles[5], 0);
             EXPECT_TRUE(run.sounds.empty());
         }},
        {"no_fire_trail_for_a_negative_fire_time", one_spear({0.05, 5.0, 1.0, -1.0}), steady_frames(8, 0.1),
         [](const catalogue_run_t& run) { EXPECT_EQ(run.last().all_particles(), 0); }},
        {"a_launch_without_rings_plays_only_ef037", one_spear({0.1, 0.1, 0.1, -1.0}), steady_frames(5, 0.1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef037"}));
             EXPECT_EQ(run.last().all_particles(), 0);
         }},
        {"three_launch_ring_sets_with_ef044", one_spear({0.1, 0.1, 1.0, -1.0, 0.0f, 3}), steady_frames(8, 0.1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef044", "ef037"}));
             EXPECT_EQ(run.last().particles[5], 3 * 6) << "a flash and five rings a set";
         }},
        {"id_448_plays_only_ef037_at_0_35_s", by_request(request_at(448)), steady_frames(22, 1.0 / 64),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.sounds.empty());
             EXPECT_EQ(registered_of<efEffect::CFireSpear>().size(), 1u);
         }},
        {"id_448_plays_it_past_0_35_s", by_request(request_at(448)), steady_frames(40, 1.0 / 64),
         [](const catalogue_run_t& run) { EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef037"})); }},
        {"id_449_ends_at_0_6_s", by_request(request_at(449)), steady_frames(40, 0.1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[5].effects, 1);
             EXPECT_EQ(run.frames[6].effects, 0);
         }},
        {"id_436_plays_its_case_sounds_then_three_ring_sets_at_1_s", by_request(request_at(436)),
         steady_frames(18, 1.0 / 16),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef075b", "ef109b", "ef044", "ef037"}));
             EXPECT_EQ(run.frames[15].particles[5], 0);
             EXPECT_EQ(run.frames[16].particles[5], 18);
         }},
        {"id_439_ends_in_nine_fire_bursts_and_leaves_nothing", by_request(request_at(439, 2.0f)),
         steady_frames(40, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(count_of(run.sounds, "ef704"), 9u) << "nine fire bursts";
             EXPECT_EQ(run.last().effects, 0);
         }},
        {"id_438_gives_rings_impacts_and_sound_to_its_fifteen_spears", by_request(request_at(438)),
         steady_frames(12, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(count_of(run.sounds, "ef037"), 30u);
             EXPECT_EQ(count_of(run.sounds, "ef044"), 15u) << "the rings of the even weapons";
             EXPECT_EQ(count_of(run.sounds, "sb020"), 15u);
             EXPECT_EQ(count_of(run.sounds, "ef803 after 1.5 at 100"), 1u);
         }},
        {"id_440_gives_them_to_its_thirty_spears", by_request(request_at(440)), steady_frames(12, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(count_of(run.sounds, "ef037"), 60u);
             EXPECT_EQ(count_of(run.sounds, "ef044"), 30u);
             EXPECT_EQ(count_of(run.sounds, "sb020"), 30u);
             EXPECT_EQ(count_of(run.sounds, "sb022 after 2.25 at 100"), 1u);
         }},
    };
}

class SpearCases : public CatalogueCaseTest {};
TEST_P(SpearCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, SpearCases, testing::ValuesIn(spear_cases()), case_name);

class SpearFrames : public CatalogueKitTest {};

// The end burst comes in the update that ends the spear and in no other.
TEST_F(SpearFrames, TheEndBurstComesOnceInTheUpdateThatEndsTheSpear)
{
    for (const double fire : {-1.0, 0.0}) {
        SCOPED_TRACE(fire < 0 ? "impact" : "fire burst");
        const char* burstSound = fire < 0 ? "sb020" : "ef704";
        catalogue_run_t run = this->run(one_spear({0.1, 0.1, 0.1, fire, 3.0f}), steady_frames(3, 0.1));
        EXPECT_TRUE(run.last().started_listed);
        EXPECT_EQ(count_of(run.sounds, burstSound), 0u);
        run_more(run, steady_frames(1, 0.1));
        EXPECT_FALSE(run.last().started_listed);
        EXPECT_EQ(count_of(run.sounds, burstSound), 1u);
        EXPECT_EQ(registered_of<efEffect::CFire>().size(), fire < 0 ? 0u : 1u);
        run_more(run, steady_frames(5, 0.1));
        EXPECT_EQ(count_of(run.sounds, burstSound), 1u);
        ClearEffects();
    }
}

// The volley's spears all trail fire from 1.6 s; the one of the table's 0.0 launches first, at
// 2.0 s, the one of 0.4 last, at 2.8 s. A delayed spear's own time runs ahead of the call's less
// delay by less than a frame (its first update, of dt 0, comes in the frame its delay runs out),
// so the frames are sixteenths and each check is made where that cannot tip it.
TEST_F(SpearFrames, TheVolleyTrailsTogetherAndLaunchesInTheTablesOrder)
{
    const double dt = 1.0 / 16;
    catalogue_run_t run = this->run(by_request(request_at(439)), steady_frames(25, dt));
    EXPECT_EQ(count_of(run.sounds, "ef063"), 0u) << "1.5 s";
    run_more(run, steady_frames(2, dt));
    EXPECT_EQ(count_of(run.sounds, "ef063"), 9u) << "1.625 s";
    EXPECT_EQ(count_of(run.sounds, "ef037"), 0u);
    run_more(run, steady_frames(6, dt));
    ASSERT_EQ(count_of(run.sounds, "ef037"), 1u) << "2.0 s";
    const std::vector<const efEffect::CFireSpear*> spears = registered_of<efEffect::CFireSpear>();
    ASSERT_EQ(spears.size(), 9u);
    for (std::size_t i = 0; i < spears.size(); ++i)
        EXPECT_EQ(spears[i]->time >= 2.0, i == 4) << "spear " << i;
    run_more(run, steady_frames(11, dt));
    EXPECT_LE(count_of(run.sounds, "ef037"), 8u) << "2.6875 s";
    EXPECT_LT(spears[0]->time, 2.0) << "the table's 0.4 is the first spear's";
    run_more(run, steady_frames(3, dt));
    EXPECT_EQ(count_of(run.sounds, "ef037"), 9u) << "2.875 s";
    EXPECT_EQ(count_of(run.sounds, "ef044"), 9u) << "one ring set each";
}

// The sprite fades in over the rise and keeps its full alpha until 99 % of its life.
TEST_F(SpearFrames, TheSpriteFadesOnlyInItsLastHundredth)
{
    catalogue_run_t run = this->run(one_spear({0.5, 0.25, 0.25, -1.0}), steady_frames(1, 0.0));
    const auto* spear = registered_of<efEffect::CFireSpear>().at(0);
    const auto alpha = [&] { return spear->kept_sprite()->current.colour >> 24; };
    run_more(run, steady_frames(1, 0.25));
    EXPECT_NEAR(double(alpha()), 127.5, 1.0) << "half way up its rise";
    run_more(run, steady_frames(1, 0.5));
    EXPECT_EQ(alpha(), 255u);
    run_more(run, steady_frames(1, 0.24));
    EXPECT_EQ(alpha(), 255u) << "at 99 % of its life";
    expect_near_point(spear->kept_sprite()->current.position, spear->path_point(0.99));
}

// The spear's path over its three legs.
TEST_F(SpearFrames, ThePathRisesHangsAndFlies)
{
    const efEffect::CFireSpear spear("spear_n", spear_thrower, spear_hang, spear_target, 1.0f, 0.0f, 0, 0.5, 0.25, 0.25,
                               -1.0);
    expect_near_point(spear.path_point(0.0), spear_thrower);
    expect_near_point(spear.path_point(0.25), (spear_thrower + spear_hang) * 0.5f);
    expect_near_point(spear.path_point(0.6), spear_hang);
    expect_near_point(spear.path_point(0.875), (spear_hang + spear_target) * 0.5f);
    expect_near_point(spear.path_point(1.0), spear_target);
}

bool finite_point(const D3DXVECTOR3& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Every spear and particle stays finite when the thrower stands on the target (for the volley
// also straight above it).
class SpearOnTarget : public CatalogueKitTest, public testing::WithParamInterface<std::int32_t> {};

TEST_P(SpearOnTarget, EveryPositionIsFinite)
{
    for (const float above : {0.0f, 6.0f}) {
        SEffectRequest request = plain_request(GetParam());
        request.position = D3DXVECTOR3(1.0f, above, 2.0f);
        request.target = D3DXVECTOR3(1.0f, 0.0f, 2.0f);
        request.scale = 2.0f;
        catalogue_run_t run = this->run(by_request(request), steady_frames(1, 0.0));
        for (int frame = 0; frame < 16; ++frame) {
            for (const efEffect::CFireSpear* spear : registered_of<efEffect::CFireSpear>()) {
                ASSERT_TRUE(finite_point(spear->heading())) << "above " << above;
                ASSERT_TRUE(finite_point(spear->kept_sprite()->current.position)) << "above " << above;
            }
            for (const CVertexMgr* batch : VertexMgrTable)
                if (batch)
                    for (const CBillboard* particle : batch->particles)
                        if (particle)
                            ASSERT_TRUE(finite_point(particle->current.position)) << "above " << above;
            run_more(run, steady_frames(1, 0.2));
        }
        ClearEffects();
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SpearOnTarget, testing::Values(436, 438, 439, 440, 448, 449));

} // namespace
} // namespace orvane::test
