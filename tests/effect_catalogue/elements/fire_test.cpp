// Fire balls, fire shots and fire bursts: where the hidden head flies (read from the effect's
// screen rectangles, whose centre is the head), how long each lives, the puffs it drops, the
// muzzle fan, the star of the burst and its update class, and the ids against their colours.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/fire_ball.h"
#include "effect/catalogue/elements/fire_burst.h"
#include "effect/catalogue/elements/fire_shoot.h"
#include "effect/factory/play_effect.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"

#include <cmath>
#include <numbers>

namespace orvane::test {
namespace {

constexpr float fire_pi = std::numbers::pi_v<float>;

SEffectRequest fire_request(std::int32_t id, D3DXVECTOR3 position, float direction, float value1, float value2 = 0)
{
    SEffectRequest request = plain_request(id);
    request.position = position;
    request.direction = D3DXVECTOR3(direction, 0, 0);
    request.param1.f = value1;
    request.param2.f = value2;
    return request;
}

// The centres of the rectangles the started effect reports: its head (and the star's heads), in
// x and y. None once it has left the registry.
std::vector<D3DXVECTOR2> fire_heads(const catalogue_run_t& run)
{
    std::vector<D3DXVECTOR2> centres;
    if (!run.last().started_listed)
        return centres;
    std::vector<effect_screen_rect_t> rects;
    const_cast<CEffect*>(run.started)->CollectScreenRects(rects);
    for (const auto& [left, top, right, bottom] : rects)
        centres.emplace_back((left + right) / 2, (top + bottom) / 2);
    return centres;
}

void expect_head_at(const catalogue_run_t& run, D3DXVECTOR2 expected)
{
    const std::vector<D3DXVECTOR2> heads = fire_heads(run);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_NEAR(heads[0].x, expected.x, 1e-3f);
    EXPECT_NEAR(heads[0].y, expected.y, 1e-3f);
}

bool fire_is_trail(const CBillboard* particle)
{
    return dynamic_cast<const CBBAfter*>(particle) != nullptr;
}

// Fire puffs live 0.4 s; the trails' after-images 0.3 s.
std::vector<const CBillboard*> fire_puffs()
{
    std::vector<const CBillboard*> puffs;
    for (const CBillboard* particle : laid_in(5))
        if (!fire_is_trail(particle) && particle->lifetime == 0.4)
            puffs.push_back(particle);
    return puffs;
}

std::vector<const CBillboard*> fire_trails()
{
    std::vector<const CBillboard*> trails;
    for (const CBillboard* particle : laid_in(5))
        if (fire_is_trail(particle))
            trails.push_back(particle);
    return trails;
}

int fire_puffs_at(const D3DXVECTOR3& point)
{
    int count = 0;
    for (const CBillboard* puff : fire_puffs()) {
        const D3DXVECTOR3 off = puff->initial.position - point;
        count += D3DXVec3Length(&off) < 1e-3f;
    }
    return count;
}

// The start of the burst's star: the request's draws burned first, so that the burst's parity draw
// falls elsewhere in the sequence.
catalogue_start_t fire_burst_after_draws(int draws)
{
    return [draws] {
        for (int i = 0; i < draws; ++i)
            effect_random().next();
        return PlayEffect(fire_request(122, {0, 18, 0}, 1, 0.5f));
    };
}

// The star's bolt directions in degrees, a frame after the burst at (0, 0).
std::vector<float> fire_star_degrees(const catalogue_run_t& run)
{
    std::vector<float> degrees;
    for (const D3DXVECTOR2& head : fire_heads(run)) {
        float a = std::atan2(head.y, head.x) * 180 / fire_pi;
        degrees.push_back(a < -0.01f ? a + 360 : a);
    }
    return degrees;
}

void expect_star(const catalogue_run_t& run, float offset)
{
    const std::vector<float> degrees = fire_star_degrees(run);
    ASSERT_EQ(degrees.size(), 8u);
    for (std::size_t i = 0; i < degrees.size(); ++i)
        EXPECT_NEAR(degrees[i], float(i) * 45 + offset, 1e-2f) << i;
}

bool fire_all_in_class(std::int32_t updateClass)
{
    for (const CBillboard* particle : laid_in(5))
        if (particle->updateMask != updateClass)
            return false;
    for (const CEffect* effect : EffectSlots)
        if (effect && dynamic_cast<const CEffectModel*>(effect) && effect->updateMask != updateClass)
            return false;
    return true;
}

std::vector<catalogue_case_t> fire_ball_cases()
{
    return {
        {"a_ball_dropping_from_10_is_halfway_at_a_quarter_second",
         by_request(fire_request(110, {0, 10, 0}, 0, -1)), long_frames(2),
         [](const catalogue_run_t& run) {
             expect_head_at(run, {0, 5});
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef064", "ef063"}));
             EXPECT_FALSE(run.answered_unregistered) << "the id answers it registered";
         }},
        {"a_ball_dropping_from_10_falls_for_half_a_second", by_request(fire_request(110, {0, 10, 0}, 0, -1)),
         steady_frames(40), [](const catalogue_run_t& run) {
             EXPECT_NEAR(run.last_listed_frame(), 29, 1);
             EXPECT_FALSE(fire_puffs().empty()) << "its last puffs outlive it";
         }},
        {"a_diagonal_ball_lands_at_the_cut_after_0_707_s",
         [] { return static_cast<CEffect*>(new efEffect::CFireBall({0, 10, 0}, 1, -1, 1, 0xC8C85032, 0)); },
         steady_frames(60),
         [](const catalogue_run_t& run) {
             // 0.7071 s: listed until the frame before t reaches it (43 / 60 s).
             EXPECT_NEAR(run.last_listed_frame(), 42, 1);
         }},
        {"a_diagonal_ball_flies_toward_the_cut", by_request(fire_request(110, {0, 10, 0}, 1, -1)),
         long_frames(3), [](const catalogue_run_t& run) {
             // Half a second of 0.7071 along the line to (10, 0).
             const float share = 0.5f / 0.70710678f;
             expect_head_at(run, {10 * share, 10 - 10 * share});
         }},
        {"a_breath_ball_of_angle_a_quarter_flies_down_right", by_request(fire_request(119, {0, 10, 0}, 1, 0.25f)),
         long_frames(3), [](const catalogue_run_t& run) { expect_head_at(run, {7.0711f, 2.9289f}); }},
        {"a_breath_ball_of_side_minus_one_flies_down_left", by_request(fire_request(120, {0, 10, 0}, -1, 0.25f)),
         long_frames(3), [](const catalogue_run_t& run) { expect_head_at(run, {-7.0711f, 2.9289f}); }},
        {"a_rotating_ball_of_a_quarter_turn_starts_up_and_turns_left",
         [] { return static_cast<CEffect*>(new efEffect::CRotateFireBall({0, 0, 0}, 0.25f, 2, 0)); },
         long_frames(2), [](const catalogue_run_t& run) {
             // A twelfth of its turn and of its 10 units out, counter-clockwise from the top.
             const float b = fire_pi / 2 + fire_pi / 6, r = 10.0f / 12;
             expect_head_at(run, {r * std::cos(b), r * std::sin(b)});
         }},
        {"a_rotating_ball_of_minus_a_quarter_starts_down_and_turns_left",
         [] { return static_cast<CEffect*>(new efEffect::CRotateFireBall({0, 0, 0}, -0.25f, 2, 0)); },
         long_frames(2), [](const catalogue_run_t& run) {
             const float b = -fire_pi / 2 - fire_pi / 6, r = 10.0f / 12;
             expect_head_at(run, {r * std::cos(b), r * std::sin(b)});
         }},
        {"a_rotating_ball_ends_after_3_s_out_at_5_scales_where_it_started",
         by_request(fire_request(118, {0, 0, 0}, 1, 0.25f)), long_frames(12), [](const catalogue_run_t& run) {
             // At 2.75 s: 11/12 of the way out and round.
             const float b = fire_pi / 2 + 2 * fire_pi * 11 / 12, r = 5.0f * 11 / 12;
             expect_head_at(run, {r * std::cos(b), r * std::sin(b)});
         }},
        {"a_rotating_ball_is_gone_at_3_s", by_request(fire_request(118, {0, 0, 0}, 1, 0.25f)), long_frames(13),
         [](const catalogue_run_t& run) { EXPECT_EQ(run.last_listed_frame(), 11); }},
        {"a_ball_starting_on_the_ground_ends_in_its_first_update", by_request(fire_request(111, {0, 0, 0}, 0, -1)),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_FALSE(run.last().started_listed);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef064", "ef063"}));
         }},
        {"the_first_update_drops_no_puff_and_a_tenth_of_a_second_four",
         by_request(fire_request(110, {0, 10, 0}, 0, -1)), long_frames(2, 0.1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].particles[5], 1) << "the trail alone";
             EXPECT_EQ(fire_puffs().size(), 4u);
             for (const CBillboard* puff : fire_puffs())
                 EXPECT_FALSE(puff->depthTest);
         }},
        {"a_ball_thrown_upward_flies_its_20_units_in_a_second", by_request(fire_request(112, {0, 10, 0}, 0, 1)),
         long_frames(3), [](const catalogue_run_t& run) {
             expect_head_at(run, {0, 20});
             EXPECT_EQ(run.last_listed_frame(), 2);
         }},
        {"a_ball_thrown_upward_is_gone_after_a_second", by_request(fire_request(112, {0, 10, 0}, 0, 1)),
         long_frames(6), [](const catalogue_run_t& run) { EXPECT_EQ(run.last_listed_frame(), 3); }},
        {"a_ball_of_no_direction_stays_a_second_at_its_start", by_request(fire_request(113, {0, 10, 0}, 0, 0)),
         long_frames(6), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 3);
             for (const CBillboard* puff : fire_puffs())
                 EXPECT_EQ(puff->initial.position, D3DXVECTOR3(0, 10, -1));
         }},
    };
}

std::vector<catalogue_case_t> fire_shot_cases()
{
    std::vector<catalogue_case_t> cases;
    for (std::int32_t id : {114, 115, 116}) {
        const std::string name = "high_shot_" + std::to_string(id);
        // 20 a second for a tenth of 5 s: 10 units, on an arc 5 above the chord's middle, landing.
        cases.push_back({name + "_is_at_the_top_of_its_arc_at_a_quarter_second",
                         by_request(fire_request(id, {0, 0, 0}, 1, 20, 5)), long_frames(2),
                         [](const catalogue_run_t& run) { expect_head_at(run, {5, 5}); }});
        cases.push_back({name + "_comes_down_the_second_half", by_request(fire_request(id, {0, 0, 0}, 1, 20, 5)),
                         long_frames(4, 0.125), [](const catalogue_run_t& run) { expect_head_at(run, {7.5f, 3.75f}); }});
        cases.push_back({name + "_lands_at_half_a_second", by_request(fire_request(id, {0, 0, 0}, 1, 20, 5)),
                         long_frames(3), [](const catalogue_run_t& run) {
                             EXPECT_EQ(run.last_listed_frame(), 1);
                             EXPECT_TRUE(run.answered_unregistered);
                         }});
    }
    for (std::int32_t id : {96, 142}) {
        const std::string name = "straight_shot_" + std::to_string(id);
        cases.push_back({name + "_is_50_along_at_2_5_s", by_request(fire_request(id, {0, 0, 0}, 1, 20, 5)),
                         long_frames(11), [](const catalogue_run_t& run) { expect_head_at(run, {50, 0}); }});
        cases.push_back({name + "_flies_5_s", by_request(fire_request(id, {0, 0, 0}, 1, 20, 5)), long_frames(21),
                         [](const catalogue_run_t& run) { EXPECT_EQ(run.last_listed_frame(), 19); }});
    }
    cases.push_back({"no_speed_and_no_flight_time_give_20_and_1_s", by_request(fire_request(96, {0, 0, 0}, 1, 0, 0)),
                     long_frames(3), [](const catalogue_run_t& run) { expect_head_at(run, {10, 0}); }});
    cases.push_back({"no_flight_time_flies_1_s", by_request(fire_request(96, {0, 0, 0}, 1, 0, 0)), long_frames(6),
                     [](const catalogue_run_t& run) { EXPECT_EQ(run.last_listed_frame(), 3); }});
    cases.push_back({"a_delayed_shot_waits_out_its_delay_before_its_head_moves",
                     [] {
                         return static_cast<CEffect*>(
                             new efEffect::CFireShoot({0, 0, 0}, 1, 20, 1, 0, 1, 0xC8C85032, -0.5));
                     },
                     long_frames(3), [](const catalogue_run_t& run) {
                         // Two frames of delay (the second ends it and makes the first update),
                         // then a quarter second of flight at 20 a second.
                         expect_head_at(run, {5, 0});
                     }});
    cases.push_back({"a_negative_flight_time_ends_the_shot_at_its_first_update",
                     by_request(fire_request(96, {0, 0, 0}, 1, 20, -1)), zero_frames(1),
                     [](const catalogue_run_t& run) { EXPECT_FALSE(run.last().started_listed); }});
    cases.push_back({"direction_0_shoots_down_with_a_fan_that_moves_only_up_and_down",
                     by_request(fire_request(96, {0, 30, 0}, 0, 20, 1)), long_frames(2, 0.1),
                     [](const catalogue_run_t& run) {
                         expect_head_at(run, {0, 28});
                         int up = 0, down = 0;
                         for (const CBillboard* puff : fire_puffs()) {
                             if (puff->initial.position != D3DXVECTOR3(0, 30, 0))
                                 continue;
                             // Its own throw is level and brakes along itself: with no extra
                             // sideways speed its start velocity and its acceleration point the
                             // same way across the ground.
                             const D3DXVECTOR3& v = puff->positionTween.a;
                             const D3DXVECTOR3& a = puff->positionTween.b;
                             EXPECT_NEAR(v.x * a.z - v.z * a.x, 0.0f, 1e-3f);
                             up += v.y > 0, down += v.y < 0;
                         }
                         EXPECT_EQ(up, 4);
                         EXPECT_EQ(down, 4);
                     }});
    cases.push_back({"the_fan_leans_to_the_side_of_the_shot", by_request(fire_request(96, {0, 30, 0}, -1, 20, 1)),
                     zero_frames(1), [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.frames[0].particles[5], 3 + 8 + 1) << "flash, fan and trail; no puff yet";
                         int across = 0;
                         for (const CBillboard* puff : fire_puffs()) {
                             const D3DXVECTOR3& v = puff->positionTween.a;
                             const D3DXVECTOR3& a = puff->positionTween.b;
                             across += std::abs(v.x * a.z - v.z * a.x) > 1e-3f;
                             EXPECT_FALSE(puff->depthTest);
                         }
                         EXPECT_EQ(across, 8);
                     }});
    cases.push_back({"a_shot_keeps_its_puffs_and_trail_behind_the_scenery",
                     by_request(fire_request(96, {0, 0, 0}, 1, 20, 5)), long_frames(2, 0.1),
                     [](const catalogue_run_t&) {
                         ASSERT_EQ(fire_trails().size(), 1u);
                         EXPECT_TRUE(fire_trails()[0]->depthTest);
                         int tested = 0;
                         for (const CBillboard* puff : fire_puffs())
                             tested += puff->depthTest;
                         EXPECT_EQ(tested, 4) << "the tenth of a second's puffs; the fan's are untested";
                     }});
    return cases;
}

std::vector<catalogue_case_t> fire_burst_cases()
{
    return {
        {"a_burst_of_half_a_turn_falls_straight_down", by_request(fire_request(122, {0, 18, 0}, 1, 0.5f)),
         long_frames(3), [](const catalogue_run_t& run) {
             // 18 units in 1 s.
             expect_head_at(run, {0, 9});
             EXPECT_EQ(run.last().models, 0);
             EXPECT_TRUE(run.answered_unregistered);
         }},
        {"it_bursts_on_the_ground_when_it_arrives", by_request(fire_request(122, {0, 18, 0}, 1, 0.5f)),
         long_frames(5), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[3].models, 0);
             EXPECT_EQ(run.frames[4].models, 1) << "the ring";
             const std::vector<D3DXVECTOR2> heads = fire_heads(run);
             ASSERT_EQ(heads.size(), 8u);
             for (const D3DXVECTOR2& head : heads)
                 EXPECT_LT(std::hypot(head.x, head.y), 1e-3f);
             EXPECT_EQ(run.sounds,
                       (std::vector<std::string>{"ef064", "ef063", "ef060", "ef061", "ef064", "ef063"}));
             // Ten ticks of the burst frame, a puff at every bolt each.
             EXPECT_EQ(fire_puffs_at({0, 0, -1}), 80);
         }},
        {"a_burst_of_a_quarter_turn_bursts_above_the_ground", by_request(fire_request(123, {0, 18, 0}, 1, 0.25f)),
         long_frames(5), [](const catalogue_run_t& run) {
             // 1.22 x 18 along -45 degrees.
             const float reach = std::sqrt(18.0f * 18 + 18.0f * 18 / 2) / std::sqrt(2.0f);
             const std::vector<D3DXVECTOR2> heads = fire_heads(run);
             ASSERT_EQ(heads.size(), 8u);
             EXPECT_NEAR(heads[0].x, reach, 1e-3f);
             EXPECT_NEAR(heads[0].y, 18 - reach, 1e-3f);
             EXPECT_GT(heads[0].y, 2.0f);
         }},
        {"a_mirrored_burst_leans_left", by_request(fire_request(124, {0, 18, 0}, -1, 0.25f)), long_frames(3),
         [](const catalogue_run_t& run) {
             const float reach = std::sqrt(18.0f * 18 + 18.0f * 18 / 2) / std::sqrt(2.0f);
             expect_head_at(run, {-reach / 2, 18 - reach / 2});
         }},
        // The generator's state after the draws: the burst's own draw even, then odd.
        {"the_star_lies_between_the_axes_after_an_even_draw", fire_burst_after_draws(4), long_frames(6),
         [](const catalogue_run_t& run) { expect_star(run, 22.5f); }},
        {"the_star_lies_on_the_axes_after_an_odd_draw", fire_burst_after_draws(0), long_frames(6),
         [](const catalogue_run_t& run) { expect_star(run, 0); }},
        {"the_star_ends_after_its_bolts", by_request(fire_request(125, {0, 18, 0}, 1, 0.5f)), long_frames(12),
         [](const catalogue_run_t& run) {
             // Burst at 1 s, bolts of 1.5 s gone at 2.5 s.
             EXPECT_EQ(run.last_listed_frame(), 9);
         }},
        {"a_second_value_runs_the_whole_burst_in_the_overlay_class",
         by_request(fire_request(121, {0, 18, 0}, 1, 0.5f, 1)), long_frames(6), [](const catalogue_run_t& run) {
             EXPECT_FALSE(EffectOverlay) << "off after the call";
             EXPECT_EQ(run.started->updateMask, 2);
             EXPECT_EQ(run.last().models, 1);
             EXPECT_TRUE(fire_all_in_class(2));
         }},
        {"no_second_value_leaves_it_in_the_plain_class", by_request(fire_request(121, {0, 18, 0}, 1, 0.5f)),
         long_frames(6), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.started->updateMask, 1);
             EXPECT_TRUE(fire_all_in_class(1));
         }},
        {"a_level_first_bolt_bursts_where_it_starts", by_request(fire_request(122, {0, 18, 0}, 1, 0)),
         long_frames(5), [](const catalogue_run_t& run) {
             for (const D3DXVECTOR2& head : fire_heads(run)) {
                 EXPECT_NEAR(head.x, 0, 1e-3f);
                 EXPECT_NEAR(head.y, 18, 1e-3f);
             }
             EXPECT_EQ(run.last().models, 1);
         }},
        {"a_level_first_bolt_to_the_left_bursts_where_it_starts", by_request(fire_request(122, {0, 18, 0}, -1, 0)),
         long_frames(3), [](const catalogue_run_t& run) { expect_head_at(run, {0, 18}); }},
        {"a_burst_on_the_ground_bursts_in_its_first_update", by_request(fire_request(122, {0, 0, 0}, 1, 0.5f)),
         zero_frames(1), [](const catalogue_run_t& run) { EXPECT_EQ(run.last().models, 1); }},
    };
}

// The ids against their colours: the trail flies in the id's colour.
std::vector<catalogue_case_t> fire_colour_cases()
{
    struct fire_colour_t {
        std::int32_t id;
        std::uint32_t colour;
    };
    const fire_colour_t rows[] = {{96, 0xC8C85032},  {110, 0xC8C85032}, {111, 0xC86464C8}, {112, 0xC8969632},
                                  {113, 0xC8643296}, {114, 0xC86464C8}, {115, 0xC8969632}, {116, 0xC8643296},
                                  {117, 0xC8643296}, {118, 0xC8C85032}, {119, 0xC8969632}, {120, 0xC8643296},
                                  {121, 0xC832C832}, {122, 0xC8C85032}, {123, 0xC86464C8}, {124, 0xC8969632},
                                  {125, 0xC8643296}, {142, 0xC8C85032}, {158, 0xC8643296}};
    std::vector<catalogue_case_t> cases;
    for (const fire_colour_t& row : rows)
        cases.push_back({"id_" + std::to_string(row.id) + "_trails_its_colour",
                         by_request(fire_request(row.id, {0, 10, 0}, 1, 0.5f, 1)), zero_frames(1),
                         [row](const catalogue_run_t& run) {
                             ASSERT_EQ(fire_trails().size(), 1u);
                             EXPECT_EQ(fire_trails()[0]->initial.colour, row.colour);
                             EXPECT_EQ(run.sounds.size(), 2u);
                         }});
    return cases;
}

std::vector<catalogue_case_t> fire_cases()
{
    std::vector<catalogue_case_t> cases = fire_ball_cases();
    for (auto* more : {&fire_shot_cases, &fire_burst_cases, &fire_colour_cases})
        for (catalogue_case_t& item : more())
            cases.push_back(std::move(item));
    return cases;
}

class FireCases : public CatalogueCaseTest {};

TEST_P(FireCases, Run)
{
    run_case();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, FireCases, testing::ValuesIn(fire_cases()), case_name);

TEST(FireBallPath, CutAtTheGround)
{
    struct path_case_t {
        const char* name;
        D3DXVECTOR3 start, heading, end;
        double duration;
    };
    const float d = std::sqrt(0.5f);
    const path_case_t cases[] = {
        {"straight down", {0, 10, -1}, {0, -1, 0}, {0, 0, -1}, 0.5},
        {"down right", {0, 10, -1}, {d, -d, 0}, {10, 0, -1}, 0.70710678},
        {"from below the reach", {0, 30, 0}, {0, -1, 0}, {0, 0, 0}, 1.5},
        {"on the ground", {3, 0, 0}, {0, -1, 0}, {3, 0, 0}, 0.0},
        // The faults: no cut ahead of the ball.
        {"upward", {0, 10, 0}, {0, 1, 0}, {0, 30, 0}, 1.0},
        {"level", {0, 10, 0}, {1, 0, 0}, {20, 10, 0}, 1.0},
        {"level on the ground", {0, 0, 0}, {1, 0, 0}, {20, 0, 0}, 1.0},
        {"no heading", {0, 10, 0}, {0, 0, 0}, {0, 10, 0}, 1.0},
    };
    for (const path_case_t& c : cases) {
        SCOPED_TRACE(c.name);
        const efEffect::fire_ball_path_t path = efEffect::ground_cut_path(c.start, c.heading);
        EXPECT_NEAR(path.end.x, c.end.x, 1e-4f);
        EXPECT_NEAR(path.end.y, c.end.y, 1e-4f);
        EXPECT_NEAR(path.end.z, c.end.z, 1e-4f);
        EXPECT_NEAR(path.duration, c.duration, 1e-6);
    }
}

TEST(FireBurstReach, FromTheHeightAlongTheAngle)
{
    EXPECT_NEAR(efEffect::fire_burst_reach(18, -fire_pi / 2), 18.0f, 1e-4f);
    EXPECT_NEAR(efEffect::fire_burst_reach(10, -fire_pi / 4), 10 * std::sqrt(1.5f), 1e-4f) << "1.22 x the height";
    EXPECT_EQ(efEffect::fire_burst_reach(10, 0), 0.0f) << "level";
    EXPECT_EQ(efEffect::fire_burst_reach(10, fire_pi), 0.0f) << "level, mirrored";
    EXPECT_EQ(efEffect::fire_burst_reach(0, -fire_pi / 2), 0.0f);
}

} // namespace
} // namespace orvane::test
