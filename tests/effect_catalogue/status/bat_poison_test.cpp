// The poison marker's two phases by time, its end at 1.2 s, a marker of scale 0, the spawners'
// sounds and the rising ball burst's colours and delays.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/status/ball02_trail.h"
#include "effect/catalogue/status/bat_poison.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/vertex_mgr.h"

#include <cmath>

namespace orvane::test {
namespace {

catalogue_start_t poison_marker(float size, std::int32_t group = 5)
{
    return [=] {
        return static_cast<CEffect*>(
            new efEffect::CBatPoison(D3DXVECTOR3(1, 0, 1), size, 0.6f, 0xA032C832, 0x7832C832, group));
    };
}

catalogue_start_t by_spawner(void (*spawn)(const D3DXVECTOR3&, float), float scale)
{
    return [=] {
        spawn(D3DXVECTOR3(0, 0, 0), scale);
        return static_cast<CEffect*>(nullptr);
    };
}

int bubbles_in(std::int32_t group)
{
    int count = 0;
    if (const CVertexMgr* batch = VertexMgrTable[std::size_t(group)])
        for (const CBillboard* particle : batch->particles)
            count += dynamic_cast<const CBBSprite*>(particle) != nullptr;
    return count;
}

std::vector<catalogue_case_t> poison_cases()
{
    return {
        {"nothing_in_the_first_update", poison_marker(1), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().all_particles(), 0);
             EXPECT_TRUE(run.last().started_listed);
         }},
        {"a_tenth_of_a_second_gives_two_smoke_triples", poison_marker(1), long_frames(2, 0.1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().particles[2], 2 * 3);
             EXPECT_EQ(bubbles_in(5), 0);
         }},
        {"a_frame_crossing_the_bubble_moment_emits_bubbles_only", poison_marker(1), long_frames(3, 0.3),
         [](const catalogue_run_t& run) {
             // 0.3 s: seven smoke ticks; 0.6 s: seven or eight more ticks, all bubbles.
             const int smoke = run.frames[1].particles[2];
             EXPECT_EQ(smoke, 7 * 3);
             EXPECT_EQ(run.frames[2].particles[2], smoke);
             EXPECT_GE(bubbles_in(5), 7);
             EXPECT_EQ(run.frames[2].particles[5], bubbles_in(5));
         }},
        {"it_ends_at_one_point_two_seconds", poison_marker(1), steady_frames(80),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.frames[70].started_listed);
             EXPECT_FALSE(run.frames[73].started_listed);
             EXPECT_TRUE(run.sounds.empty());
         }},
        {"scale_zero_still_runs_its_time", poison_marker(0), steady_frames(80),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.frames[70].started_listed);
             EXPECT_GT(run.frames[70].all_particles(), 0);
         }},
        {"the_dark_marker_bubbles_in_group_two", poison_marker(1, 2), long_frames(2, 0.8),
         [](const catalogue_run_t&) { EXPECT_GT(bubbles_in(2), 0); }},
        {"the_marker_sounds", by_spawner(&efEffect::SpawnPoisonMarker, 3), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef072", "ef807z"}));
             EXPECT_EQ(run.last().effects, 1);
         }},
        {"the_burst_adds_thirty_balls", by_spawner(&efEffect::SpawnPoisonBurst, 3), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef072", "ef807z", "ef098"}));
             EXPECT_EQ(run.last().particles[5], 30);
         }},
        {"the_cloud_sounds_twice_around_its_column", by_spawner(&efEffect::SpawnPoisonCloud, 3), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef072", "ef807z", "ef098", "ef098"}));
         }},
    };
}

class PoisonCases : public CatalogueCaseTest {};
TEST_P(PoisonCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, PoisonCases, testing::ValuesIn(poison_cases()), case_name);

class BallTrailTest : public CatalogueKitTest {};

TEST_F(BallTrailTest, BallsLeaveOneEveryHundredthDimmedAndBrightenBack)
{
    efEffect::SpawnBall02Trail(D3DXVECTOR3(0, 1, 0), 0xC8C83232, 2.0f, 5, 0.3);
    ASSERT_NE(VertexMgrTable[5], nullptr);
    std::vector<const CBillboard*> balls;
    for (const CBillboard* particle : VertexMgrTable[5]->particles)
        if (particle)
            balls.push_back(particle);
    ASSERT_EQ(balls.size(), 30u);
    EXPECT_DOUBLE_EQ(balls.front()->age, -0.3);
    EXPECT_NEAR(balls.back()->age, -0.59, 1e-12);
    for (const CBillboard* ball : balls) {
        EXPECT_EQ(ball->initial.colour, 0x78C83232u) << "alpha 200 dimmed to 120";
        EXPECT_FLOAT_EQ(ball->colorTween.a.w, 200.0f / 255.0f);
        EXPECT_FLOAT_EQ(ball->initial.position.y, 1.0f);
        EXPECT_LE(std::hypot(ball->initial.position.x, ball->initial.position.z), 2.0f);
        EXPECT_FLOAT_EQ(ball->initial.size.y, 2.0f * ball->initial.size.x);
        EXPECT_GE(ball->positionTween.a.y - 1.0f, 12.0f);
        EXPECT_TRUE(ball->depthTest);
    }
}

TEST_F(BallTrailTest, RadiusZeroStacksEmptyBallsOnTheCentre)
{
    efEffect::SpawnBall02Trail(D3DXVECTOR3(2, 0, 2), 0x00FFFFFF, 0.0f, 5, 0.0);
    for (const CBillboard* ball : VertexMgrTable[5]->particles) {
        if (!ball)
            continue;
        EXPECT_EQ(ball->initial.size.x, 0.0f);
        EXPECT_EQ(ball->initial.position.x, 2.0f);
        EXPECT_EQ(ball->initial.colour >> 24, 0u);
    }
}

} // namespace
} // namespace orvane::test
