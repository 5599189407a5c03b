// The chant aura: its ring window and period, the streak triples with their colours, sizes and
// alphas, the colour sets, the duration and the holder's four setters.
#include "kit/catalogue_kit.h"
#include "support/support_particles.h"

#include "effect/catalogue/support/aria.h"

namespace orvane::test {
namespace {

const D3DXVECTOR3 aria_point(1, 2, 3);

bool is_aria_streak(const CBillboard& p)
{
    return p.pivotTween.ease == &EaseSquare;
}

bool is_aria_ring(const CBillboard& p)
{
    return p.sizeTween.ease == &EaseSquare && !is_aria_streak(p);
}

catalogue_start_t aria_request(std::int32_t id, float value1, float value2, std::int32_t variant = 0,
                               std::function<void(CEffect&)> holder = nullptr)
{
    return [=] {
        SEffectRequest request = plain_request(id);
        request.position = aria_point;
        request.param1.f = value1;
        request.param2.f = value2;
        request.variant = variant;
        request.scale = 2.0f;
        CEffect* aria = by_request(request)();
        if (holder && aria)
            holder(*aria);
        return aria;
    };
}

std::vector<std::uint32_t> streak_rgbs()
{
    std::vector<std::uint32_t> rgbs;
    for (const CBillboard* streak : particles_where(is_aria_streak))
        rgbs.push_back(streak->initial.colour & 0x00FFFFFFu);
    return rgbs;
}

catalogue_case_t colour_set_case(std::int32_t id, float value1, std::int32_t variant, std::uint32_t tall,
                                 std::uint32_t first, std::uint32_t second)
{
    return {"set_" + std::to_string(id) + "_" + std::to_string(std::int32_t(value1)) + "_" + std::to_string(variant),
            aria_request(id, value1, 1.0f, variant), long_frames(2, 0.1),
            [=](const catalogue_run_t&) {
                const auto rgbs = streak_rgbs();
                ASSERT_EQ(rgbs.size(), 9u);
                for (std::size_t i = 0; i < rgbs.size(); i += 3)
                    EXPECT_EQ((std::vector<std::uint32_t>{rgbs[i], rgbs[i + 1], rgbs[i + 2]}),
                              (std::vector<std::uint32_t>{tall, first, second}));
            }};
}

std::vector<catalogue_case_t> aria_cases()
{
    return {
        {"a_half_second_frame_makes_one_ring_and_sixteen_triples", aria_request(129, 1, 0), long_frames(2, 0.5),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef805"}));
             EXPECT_EQ(run.frames[0].particles[5], 0);
             const auto rings = particles_where(is_aria_ring);
             ASSERT_EQ(rings.size(), 1u);
             EXPECT_EQ(rings[0]->initial.colour, 0xFFFF6446u);
             EXPECT_FLOAT_EQ(rings[0]->sizeTween.a.x, 2.4f * 1.5f);
             EXPECT_FALSE(rings[0]->depthTest);
             EXPECT_EQ(rings[0]->initial.position, aria_point - D3DXVECTOR3(0, 0, 1));
             const auto streaks = particles_where(is_aria_streak);
             ASSERT_EQ(streaks.size(), 48u);
             for (std::size_t i = 0; i < streaks.size(); ++i) {
                 const CBillboard& streak = *streaks[i];
                 const bool tall = i % 3 == 0;
                 const float h = streak.initial.size.y / 1.5f;
                 EXPECT_GE(h, tall ? 3.0f : 1.6f);
                 EXPECT_LE(h, tall ? 4.0f : 2.6f);
                 const float across = streak.initial.size.x / streak.initial.size.y;
                 EXPECT_GE(across, tall ? 0.005f : 0.05f);
                 EXPECT_LE(across, tall ? 0.01f : 0.1f);
                 const std::uint32_t alpha = streak.initial.colour >> 24;
                 EXPECT_GE(alpha, 160u);
                 EXPECT_LE(alpha, 254u);
                 EXPECT_GE(streak.initial.pivot.y, 1.8f);
                 EXPECT_LE(streak.initial.pivot.y, 2.4f);
                 EXPECT_GE(streak.lifetime, 0.5);
                 EXPECT_LE(streak.lifetime, 0.6);
                 EXPECT_EQ(streak.initial.uv, D3DXVECTOR4(0, 1, 0.25f, 0));
                 EXPECT_FALSE(streak.depthTest);
             }
         }},
        {"a_chant_too_short_for_its_ring_window_makes_none", aria_request(129, 1, 0.35f), steady_frames(30),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(particles_where(is_aria_ring).empty());
             EXPECT_FALSE(run.last().started_listed);
         }},
        {"rings_every_fifth_of_a_second_from_three_tenths", aria_request(129, 1, 3.0f), steady_frames(58),
         [](const catalogue_run_t&) {
             EXPECT_EQ(particles_where(is_aria_ring).size(), 3u) << "at 0.4, 0.6 and 0.8 s";
         }},
        {"no_ring_in_the_last_tenth", aria_request(129, 1, 0.75f), steady_frames(50),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(particles_where(is_aria_ring).size(), 2u) << "at 0.4 and 0.6 s, none at 0.8 s";
             EXPECT_FALSE(run.last().started_listed);
         }},
        {"without_a_second_value_the_chant_lasts_1_2_s", aria_request(129, 1, 0), steady_frames(80),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.frames[70].started_listed);
             EXPECT_FALSE(run.last().started_listed);
         }},
        {"the_holder_moves_the_anchor_without_the_offset",
         aria_request(129, 1, 0, 0, [](CEffect& aria) { aria.SetPosition(aria_point); }), long_frames(2, 0.1),
         [](const catalogue_run_t&) {
             for (const CBillboard* streak : particles_where(is_aria_streak))
                 EXPECT_EQ(streak->initial.position, aria_point);
         }},
        {"the_size_factor_scales_the_streaks",
         aria_request(129, 1, 0, 0, [](CEffect& aria) { aria.SetParam(2.0f); }), long_frames(2, 0.1),
         [](const catalogue_run_t&) {
             for (const CBillboard* streak : particles_where(is_aria_streak))
                 EXPECT_GE(streak->initial.size.y, 1.6f * 3.0f);
         }},
        {"the_ring_switch_off_stops_rings_not_streaks",
         aria_request(129, 1, 0, 0, [](CEffect& aria) { EXPECT_FALSE(aria.SetFlag(0, 0)); }), long_frames(2, 0.5),
         [](const catalogue_run_t&) {
             EXPECT_TRUE(particles_where(is_aria_ring).empty());
             EXPECT_EQ(particles_where(is_aria_streak).size(), 48u);
         }},
        {"intensity_zero_hides_new_streaks_and_the_aura_lasts",
         aria_request(129, 1, 1.0f, 0, [](CEffect& aria) { aria.SetActive(0); }), long_frames(7, 0.2),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.frames[4].started_listed);
             EXPECT_FALSE(run.last().started_listed);
             EXPECT_FALSE(particles_where(is_aria_streak).empty());
             for (const CBillboard* streak : particles_where(is_aria_streak))
                 EXPECT_EQ(streak->initial.colour >> 24, 0u);
             const auto rings = particles_where(is_aria_ring);
             ASSERT_FALSE(rings.empty());
             for (const CBillboard* ring : rings)
                 EXPECT_EQ(ring->initial.colour, 0x00FF6446u);
         }},
        {"id_649_lasts_value1_in_the_variant_set",
         [] {
             SEffectRequest request = plain_request(649);
             request.variant = 7;
             request.param1.f = 0.25f;
             return by_request(request)();
         },
         long_frames(3, 0.2),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.frames[1].started_listed);
             EXPECT_FALSE(run.frames[2].started_listed);
             EXPECT_EQ(streak_rgbs()[0], 0x5FBEFFu);
         }},
        colour_set_case(129, 0, 0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF),
        colour_set_case(129, 8, 0, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF),
        colour_set_case(129, 2.9f, 0, 0x6464C8, 0x3232C8, 0x643296),
        colour_set_case(332, 4, 0, 0x969632, 0xC89664, 0x3C3C14),
        colour_set_case(649, 1, 5, 0xC86496, 0x643296, 0x28143C),
        {"id_211_chants_above_the_bomb_in_its_own_colours", aria_request(211, 0, 0), long_frames(2, 0.1),
         [](const catalogue_run_t&) {
             const auto streaks = particles_where(is_aria_streak);
             ASSERT_EQ(streaks.size(), 9u);
             EXPECT_EQ(streaks[0]->initial.colour & 0x00FFFFFFu, 0xC86432u) << "the handler's alpha byte is not the alpha";
             EXPECT_EQ(streaks[0]->initial.position, aria_point + D3DXVECTOR3(0, 4, -1));
         }},
    };
}

class AriaCases : public CatalogueCaseTest {};
TEST_P(AriaCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, AriaCases, testing::ValuesIn(aria_cases()), case_name);

} // namespace
} // namespace orvane::test
