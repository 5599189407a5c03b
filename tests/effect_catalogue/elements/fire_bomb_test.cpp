// Fire bursts, fire bombs, the moving fire and the smoke billboard: what a burst makes and when
// (smoke, hopping balls, rings with their flame walls), the groups and depth tests, the bomb's
// third ring and longer life, the large bomb's late flat rings, the moving fire's trail and end,
// the ids against their colours and sounds.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/fire.h"
#include "effect/catalogue/elements/fire_bomb.h"
#include "effect/catalogue/elements/move_fire.h"
#include "effect/catalogue/elements/smoke_billboard.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"

#include <cmath>

namespace orvane::test {
namespace {

const D3DXVECTOR3 flare_point(2, 0, -1);

struct flare_shape_t {
    float ringRadius = 3;
    float ballSpread = 9;
    std::int32_t ballCount = 13;
    bool overlay = false;
    double ballInterval = 0.035;
};

catalogue_start_t flare_burst(flare_shape_t shape)
{
    return [shape] {
        return static_cast<CEffect*>(new efEffect::CFire(flare_point, 3, shape.ringRadius, 0.45f, shape.ballSpread,
                                                         shape.ballCount, 0xA06464C8, 0xC83232C8, shape.overlay,
                                                         shape.ballInterval, 1.4));
    };
}

catalogue_start_t flare_bomb(flare_shape_t shape)
{
    return [shape] {
        return static_cast<CEffect*>(new efEffect::CMolotov(flare_point, 3, shape.ringRadius, 0.45f, shape.ballSpread,
                                                            shape.ballCount, 0xA0C85032, 0xC8F0321F, shape.overlay,
                                                            shape.ballInterval, 1.4));
    };
}

// Frames whose times add up exactly, so that a moment on a tenth falls in one known frame.
dt_schedule_t flare_sixty_fourths(int frames)
{
    return steady_frames(frames, 1.0 / 64);
}

// What a burst laid, told apart by their make: smoke lives 0.6 s and swells to 2.4 times its
// size, balls hop, rings are primitives.
bool flare_is_smoke(const CBillboard* p)
{
    return p->lifetime == 0.6 && p->positionTween.interpolator == &TweenBallistic;
}
bool flare_is_ball(const CBillboard* p)
{
    return p->positionTween.interpolator == &TweenHop;
}
bool flare_is_ring(const CBillboard* p)
{
    return dynamic_cast<const CPrimitive*>(p) != nullptr;
}

template <typename Kind>
std::vector<const CBillboard*> flare_laid(std::int32_t group, Kind kind)
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* particle : laid_in(group))
        if (kind(particle))
            found.push_back(particle);
    return found;
}

int flare_models_in(std::int32_t group)
{
    int count = 0;
    for (const CEffectModel* model : registered_models())
        count += model->group == group;
    return count;
}

// The frame counts after which a burst had made each of its rings.
std::vector<int> flare_ring_frames(const catalogue_run_t& run)
{
    std::vector<int> frames;
    for (std::size_t i = 1; i < run.frames.size(); ++i)
        if (run.frames[i].models > run.frames[i - 1].models)
            frames.push_back(int(i));
    return frames;
}

std::vector<catalogue_case_t> flare_burst_cases()
{
    return {
        {"a_burst_smokes_for_half_a_second_and_makes_two_rings_and_its_balls", flare_burst({}), flare_sixty_fourths(40),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 31) << "the update reaching 0.5 s ends it";
             EXPECT_EQ(flare_laid(5, flare_is_ball).size(), 13u);
             EXPECT_EQ(flare_laid(5, flare_is_ring).size(), 2u);
             EXPECT_EQ(flare_ring_frames(run), (std::vector<int>{7, 13})) << "at 0.1 s and 0.2 s";
             EXPECT_EQ(flare_models_in(5), 2);
             for (const CBillboard* smoke : flare_laid(5, flare_is_smoke))
                 EXPECT_TRUE(smoke->depthTest);
         }},
        {"ring_radius_0_makes_no_ring_or_wall_and_still_smokes_half_a_second", flare_burst({.ringRadius = 0}),
         flare_sixty_fourths(40), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 31);
             EXPECT_TRUE(flare_laid(5, flare_is_ring).empty());
             for (const effect_census_t& frame : run.frames)
                 EXPECT_EQ(frame.models, 0);
             EXPECT_EQ(flare_laid(5, flare_is_ball).size(), 13u);
         }},
        {"ball_interval_0_makes_no_ball", flare_burst({.ballInterval = 0}), flare_sixty_fourths(40),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 31);
             EXPECT_TRUE(flare_laid(5, flare_is_ball).empty());
             EXPECT_FALSE(flare_laid(5, flare_is_smoke).empty());
         }},
        {"ball_count_0_makes_no_ball", flare_burst({.ballCount = 0}), long_frames(3),
         [](const catalogue_run_t&) { EXPECT_TRUE(flare_laid(5, flare_is_ball).empty()); }},
        {"spread_0_hops_every_ball_straight_up_on_the_spot", flare_burst({.ballSpread = 0}), long_frames(2),
         [](const catalogue_run_t&) {
             const auto balls = flare_laid(5, flare_is_ball);
             ASSERT_EQ(balls.size(), 7u);
             for (const CBillboard* ball : balls) {
                 EXPECT_EQ(ball->positionTween.a, D3DXVECTOR3(0, 0, 0));
                 EXPECT_EQ(ball->initial.position, flare_point);
             }
         }},
        {"a_ball_hops_out_one_to_two_spreads_and_up_one_to_one_and_a_half", flare_burst({}), long_frames(2),
         [](const catalogue_run_t&) {
             for (const CBillboard* ball : flare_laid(5, flare_is_ball)) {
                 const D3DXVECTOR3 hop = ball->positionTween.a;
                 const float reach = std::hypot(hop.x, hop.z);
                 EXPECT_GE(reach, 9 - 1e-4f);
                 EXPECT_LT(reach, 18 + 1e-4f);
                 EXPECT_GE(hop.y, 9);
                 EXPECT_LT(hop.y, 13.5f);
                 EXPECT_GE(ball->lifetime, 0.9 * 1.4);
                 EXPECT_LT(ball->lifetime, 1.1 * 1.4);
                 EXPECT_EQ(ball->initial.colour, 0xC83232C8u);
                 EXPECT_TRUE(ball->depthTest);
             }
         }},
        {"one_long_frame_makes_the_ball_count_and_two_rings_at_most", flare_burst({}), long_frames(2, 1.0),
         [](const catalogue_run_t& run) {
             EXPECT_FALSE(run.last().started_listed);
             EXPECT_EQ(flare_laid(5, flare_is_ball).size(), 13u);
             EXPECT_EQ(flare_laid(5, flare_is_ring).size(), 2u);
             EXPECT_EQ(run.last().models, 2);
             EXPECT_GE(flare_laid(5, flare_is_smoke).size(), 99u) << "every tick of the frame";
         }},
        {"balls_due_after_the_end_are_never_made", flare_burst({.ballInterval = 0.12}), flare_sixty_fourths(60),
         [](const catalogue_run_t&) { EXPECT_EQ(flare_laid(5, flare_is_ball).size(), 4u) << "0.12 s to 0.48 s"; }},
        {"the_overlay_moves_smoke_rings_and_walls_to_group_3_and_leaves_the_balls",
         flare_burst({.overlay = true}), long_frames(2, 0.3), [](const catalogue_run_t&) {
             EXPECT_FALSE(flare_laid(3, flare_is_smoke).empty());
             EXPECT_EQ(flare_laid(3, flare_is_ring).size(), 2u);
             EXPECT_EQ(flare_models_in(3), 2);
             EXPECT_TRUE(flare_laid(3, flare_is_ball).empty());
             EXPECT_FALSE(flare_laid(5, flare_is_ball).empty());
             EXPECT_TRUE(flare_laid(5, flare_is_smoke).empty());
             EXPECT_EQ(flare_models_in(5), 0);
         }},
        {"a_ring_widens_from_1_248_to_4_16_radii_under_a_squatting_wall", flare_burst({}), long_frames(2, 0.1),
         [](const catalogue_run_t&) {
             const auto rings = flare_laid(5, flare_is_ring);
             ASSERT_EQ(rings.size(), 1u);
             EXPECT_NEAR(rings[0]->initial.size.x, 1.248f * 3, 1e-5f);
             EXPECT_NEAR(rings[0]->sizeTween.a.x, 4.16f * 3, 1e-5f);
             EXPECT_NEAR(rings[0]->initial.position.y, 0.1f, 1e-6f);
             EXPECT_EQ(rings[0]->lifetime, 0.7);
             const auto models = registered_models();
             ASSERT_EQ(models.size(), 1u);
             const CEffectModel& wall = *models[0];
             EXPECT_EQ(wall.start.scale, D3DXVECTOR3(0.78f * 3, 2.0f * 3, 0.78f * 3));
             EXPECT_EQ(wall.scaleTween.a, D3DXVECTOR3(2.6f * 3, 0.5f * 3, 2.6f * 3));
             EXPECT_EQ(wall.start.topColour, 0x006464C8u) << "the top ring is see-through";
             EXPECT_EQ(wall.start.bottomColour, 0x646464C8u) << "0xA0 x 0.625";
             EXPECT_EQ(wall.start.uvRect, D3DXVECTOR4(0, 0, 4, 1));
             EXPECT_NEAR(wall.spinTween.a - wall.start.spin, 0.15707964f, 1e-6f);
             EXPECT_FALSE(wall.cull);
             EXPECT_TRUE(wall.depthTest);
             EXPECT_EQ(wall.lifetime, 0.7);
         }},
    };
}

std::vector<catalogue_case_t> flare_bomb_cases()
{
    return {
        {"a_bomb_rings_at_0_18_0_36_and_0_54_s_and_lives_0_8_s", flare_bomb({}), flare_sixty_fourths(60),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(flare_ring_frames(run), (std::vector<int>{12, 24, 35}));
             EXPECT_EQ(run.last_listed_frame(), 51) << "the update reaching 0.8 s ends it";
         }},
        {"a_bomb_with_the_overlay_asked_still_draws_in_group_5_over_the_scene", flare_bomb({.overlay = true}),
         long_frames(2, 0.4), [](const catalogue_run_t&) {
             EXPECT_TRUE(laid_in(3).empty());
             EXPECT_EQ(flare_models_in(3), 0);
             EXPECT_EQ(flare_models_in(5), 2);
             for (const CBillboard* particle : flare_laid(5, [](const CBillboard* p) { return !flare_is_ball(p); }))
                 EXPECT_FALSE(particle->depthTest);
             for (const CEffectModel* wall : registered_models())
                 EXPECT_FALSE(wall->depthTest);
             for (const CBillboard* ball : flare_laid(5, flare_is_ball))
                 EXPECT_TRUE(ball->depthTest);
         }},
        {"one_long_frame_makes_three_rings_at_most", flare_bomb({}), long_frames(2, 2.0),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(flare_laid(5, flare_is_ring).size(), 3u);
             EXPECT_EQ(run.last().models, 3);
             EXPECT_FALSE(run.last().started_listed);
         }},
        {"ring_radius_0_still_lasts_0_8_s", flare_bomb({.ringRadius = 0}), flare_sixty_fourths(60),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 51);
             EXPECT_TRUE(flare_laid(5, flare_is_ring).empty());
         }},
    };
}

SEffectRequest flare_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = flare_point;
    request.scale = scale;
    return request;
}

const CBillboard* flare_first_ball()
{
    const auto balls = flare_laid(5, flare_is_ball);
    return balls.empty() ? nullptr : balls.front();
}

struct flare_id_t {
    std::int32_t id;
    float scale;
    std::uint32_t fireColour, ballColour;
    // Smoke size, ball size and count, as the burst's balls show them.
    float smokeSize, ballSize;
    std::vector<std::string> sounds;
    bool overlay;
};

std::vector<catalogue_case_t> flare_id_cases()
{
    const std::vector<flare_id_t> ids = {
        {60, 6, 0xA06464C8, 0xC83232C8, 3, 0.45f, {"ef064", "ef228", "ef704"}, true},
        {60, 7, 0xA06464C8, 0xC83232C8, 3.5f, 0.525f, {"ef064", "ef228", "ef704", "ef703"}, true},
        {60, 3, 0xA06464C8, 0xC83232C8, 1.5f, 0.225f, {"ef064", "ef228"}, true},
        {215, 6, 0xA0C85032, 0xC8F0321F, 3, 0.45f, {"ef063", "ef064", "ef704"}, true},
        {528, 1, 0xA0C85032, 0xC8F0321F, 2, 0.4f, {"ef063", "ef064"}, false},
        {333, 6, 0xA0C85032, 0xC8F0321F, 6, 0.6f, {"ef063", "ef064"}, false},
        {529, 1, 0xA0C85032, 0xC8F0321F, 3, 0.45f, {"ef063", "ef064", "ef704"}, false},
        {46, 1, 0xA0C85032, 0xC8F0321F, 3, 0.45f, {"ef063", "ef064", "ef704"}, false},
        {334, 2, 0xA0C85032, 0xC8F0321F, 2, 0.4f, {"ef063", "ef064", "ef704"}, false},
        {530, 1, 0xA0C85032, 0xC8F0321F, 4, 0.5f, {"ef063", "ef064", "ef704", "ef703"}, false},
        {335, 8, 0xA0C85032, 0xC8F0321F, 8, 0.7f, {"ef063", "ef064", "ef704", "ef703"}, false},
        {531, 1, 0x786464C8, 0xC83232C8, 2, 0.4f, {"ef063", "ef064"}, false},
        {532, 1, 0x786464C8, 0xC83232C8, 3, 0.45f, {"ef063", "ef064", "ef704"}, false},
        {533, 1, 0x786464C8, 0xC83232C8, 4, 0.5f, {"ef063", "ef064", "ef704", "ef703"}, false},
    };
    std::vector<catalogue_case_t> cases;
    for (const flare_id_t& item : ids)
        cases.push_back(
            {"id_" + std::to_string(item.id) + "_at_scale_" + std::to_string(int(item.scale)),
             by_request(flare_request(item.id, item.scale)), long_frames(2, 0.1), [item](const catalogue_run_t& run) {
                 EXPECT_EQ(run.sounds, item.sounds);
                 const std::int32_t smokeGroup = item.overlay ? 3 : 5;
                 const auto smoke = flare_laid(smokeGroup, flare_is_smoke);
                 ASSERT_FALSE(smoke.empty());
                 for (const CBillboard* puff : smoke) {
                     EXPECT_EQ(puff->initial.colour, item.fireColour);
                     // 0.4 to 0.6 of 0.8 to 1.2 smoke sizes.
                     EXPECT_GE(puff->initial.size.x, 0.32f * item.smokeSize - 1e-5f);
                     EXPECT_LT(puff->initial.size.x, 0.72f * item.smokeSize + 1e-5f);
                 }
                 const CBillboard* ball = flare_first_ball();
                 ASSERT_NE(ball, nullptr);
                 EXPECT_EQ(ball->initial.colour, item.ballColour);
                 EXPECT_GE(ball->initial.size.x, 0.75f * item.ballSize - 1e-5f);
                 EXPECT_LT(ball->initial.size.x, 1.25f * item.ballSize + 1e-5f);
             }});
    return cases;
}

// The large bomb's flat rings wait 0.1 s and 0.18 s; the bomb's own rings come from 0.18 s.
std::vector<catalogue_case_t> flare_late_ring_cases()
{
    auto late_rings = [](std::int32_t id, float size) {
        return catalogue_case_t{
            "id_" + std::to_string(id) + "_lays_its_flat_rings_late", by_request(flare_request(id, 1)),
            zero_frames(1), [size](const catalogue_run_t&) {
                const auto rings = flare_laid(5, flare_is_ring);
                ASSERT_EQ(rings.size(), 3u);
                const double ages[] = {-0.1, -0.18, -0.1};
                const float sizes[] = {4.2f * size, 4.2f * size, 6.0f * size};
                for (std::size_t i = 0; i < 3; ++i) {
                    EXPECT_EQ(rings[i]->age, ages[i]) << i;
                    EXPECT_NEAR(rings[i]->sizeTween.a.x, sizes[i], 1e-5f) << i;
                    EXPECT_EQ(rings[i]->lifetime, 0.4);
                }
            }};
    };
    return {late_rings(530, 4), late_rings(533, 4)};
}

std::vector<catalogue_case_t> flare_cases()
{
    std::vector<catalogue_case_t> cases;
    for (auto&& part : {flare_burst_cases(), flare_bomb_cases(), flare_id_cases(), flare_late_ring_cases()})
        cases.insert(cases.end(), part.begin(), part.end());
    return cases;
}

class FireBombCases : public CatalogueCaseTest {};
TEST_P(FireBombCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, FireBombCases, testing::ValuesIn(flare_cases()), case_name);

// The moving fire.
SEffectRequest flare_move_request(std::int32_t id, float travelTime)
{
    SEffectRequest request = plain_request(id);
    request.position = D3DXVECTOR3(0, 1, 0);
    request.target = D3DXVECTOR3(10, 1, 0);
    request.scale = 2;
    request.param1.f = travelTime;
    return request;
}

catalogue_start_t flare_move_fire(double travelTime)
{
    return [travelTime] {
        return static_cast<CEffect*>(new efEffect::CMoveFire({0, 1, 0}, {10, 1, 0}, 0x786464C8, travelTime, 2));
    };
}

std::vector<const CBillboard*> flare_move_puffs()
{
    return flare_laid(5, [](const CBillboard* p) { return p->lifetime == 0.4; });
}

const CBBAfter* flare_move_ball()
{
    for (const CBillboard* particle : laid_in(5))
        if (const auto* ball = dynamic_cast<const CBBAfter*>(particle))
            return ball;
    return nullptr;
}

std::vector<catalogue_case_t> flare_move_cases()
{
    std::vector<catalogue_case_t> cases = {
        {"the_ball_flies_from_0_01_s_with_its_sounds_leaving_after_images", by_request(flare_move_request(526, 0.5f)),
         steady_frames(2), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef044", "ef064"}));
             const CBBAfter* ball = flare_move_ball();
             ASSERT_NE(ball, nullptr);
             EXPECT_EQ(ball->lifetime, 0.5);
             EXPECT_EQ(ball->afterImageInterval, 0.033);
             EXPECT_EQ(ball->afterImageLifetime, 0.3);
             EXPECT_EQ(ball->initial.size, D3DXVECTOR2(5, 5));
             EXPECT_EQ(ball->initial.colour, 0xA0C85032u);
             EXPECT_EQ(ball->positionTween.a, D3DXVECTOR3(10, 1, 0));
         }},
        {"the_trail_drops_a_puff_every_0_025_s_along_the_path_and_ends_at_its_end", flare_move_fire(0.2),
         steady_frames(16), [](const catalogue_run_t& run) {
             // Its ticks fall at 0.025 s steps; the one reckoned at 0.2 s or later ends it.
             EXPECT_GE(run.last_listed_frame(), 12);
             EXPECT_LE(run.last_listed_frame(), 13);
             const auto puffs = flare_move_puffs();
             EXPECT_GE(puffs.size(), 8u);
             EXPECT_LE(puffs.size(), 9u);
             float last = -1;
             for (const CBillboard* puff : puffs) {
                 EXPECT_EQ(puff->initial.colour, 0x786464C8u);
                 EXPECT_FLOAT_EQ(puff->initial.position.y, 1);
                 EXPECT_GE(puff->initial.position.x, last) << "along the flight";
                 last = puff->initial.position.x;
             }
             // The last tick is reckoned from the frame before it, a little past the end.
             EXPECT_GE(last, 10);
             EXPECT_LT(last, 11);
         }},
    };
    for (const auto& [travelTime, name] : {std::pair{0.0f, "no"}, std::pair{-1.0f, "a_negative"}})
        cases.push_back({std::string(name) + "_travel_time_ends_at_the_first_puff",
                         flare_move_fire(travelTime), steady_frames(10),
                         [](const catalogue_run_t& run) {
                             EXPECT_EQ(run.last_listed_frame(), 1) << "the first tick is at 0.025 s";
                             ASSERT_EQ(flare_move_puffs().size(), 1u);
                             EXPECT_EQ(flare_move_puffs()[0]->initial.position, D3DXVECTOR3(10, 1, 0));
                         }});
    return cases;
}

class MoveFireCases : public CatalogueCaseTest {};
TEST_P(MoveFireCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, MoveFireCases, testing::ValuesIn(flare_move_cases()), case_name);

// The smoke billboard alone.
class SmokeBillboardTest : public CatalogueKitTest {};

TEST_F(SmokeBillboardTest, rises_three_and_a_half_to_five_sizes_and_drifts_at_most_its_braked_throw)
{
    const float size = 2;
    for (int i = 0; i < 20; ++i)
        ASSERT_NE(efEffect::SpawnSmokeBillboard(flare_point, 0xA0FFFFFF, 0.6, size, true, 0, 5, 5), nullptr);
    run(by_spawn([] {}), steady_frames(35));
    for (const CBillboard* puff : laid_in(5)) {
        // Near the end of its life the braked throw has turned back.
        const D3DXVECTOR3 moved = puff->current.position - flare_point;
        const float f = float(puff->age / 0.6);
        EXPECT_GT(f, 0.9f);
        EXPECT_GE(moved.y, size * (f + 5 * f * f / 2) - 1e-3f);
        EXPECT_LT(moved.y, size * (f + 8 * f * f / 2) + 1e-3f);
        // 5 sizes a life at most, braked by 1.3 to 1.6 of it.
        EXPECT_LT(std::hypot(moved.x, moved.z), 5 * size * (f - 1.3f * f * f / 2) + 1e-3f);
        EXPECT_NEAR(puff->current.size.x, puff->initial.size.x * (1 + 1.4f * f), 1e-3f);
        EXPECT_GE(puff->initial.size.x, 0.4f * size);
        EXPECT_LT(puff->initial.size.x, 0.6f * size);
    }
}

TEST_F(SmokeBillboardTest, a_negative_start_time_waits_then_runs_its_whole_lifetime)
{
    CBillboard* puff = efEffect::SpawnSmokeBillboard(flare_point, 0xA0FFFFFF, 0.6, 1, true, -0.25, 5, 5);
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->age, -0.25);
    catalogue_run_t frames = run(by_spawn([] {}), steady_frames(12));
    EXPECT_EQ(laid_in(5).size(), 1u);
    EXPECT_EQ(laid_in(5)[0]->current.position, flare_point) << "still waiting at 0.2 s";
    run_more(frames, steady_frames(38));
    EXPECT_EQ(laid_in(5).size(), 1u) << "0.6 s of life after the wait, at 0.83 s";
    run_more(frames, steady_frames(3));
    EXPECT_TRUE(laid_in(5).empty());
}

TEST_F(SmokeBillboardTest, the_no_depth_form_draws_over_the_scene_whatever_is_asked)
{
    CBillboard* puff = efEffect::SpawnSmokeBillboardNoDepth(flare_point, 0xA0FFFFFF, 0.6, 1, true, 0, 5, 2);
    ASSERT_NE(puff, nullptr);
    EXPECT_FALSE(puff->depthTest);
    EXPECT_EQ(puff->group, 2);
}

} // namespace
} // namespace orvane::test
