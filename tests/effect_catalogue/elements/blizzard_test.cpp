// The blizzard: its streaks and flakes tick by tick, its two shapes (with the holder's rectangle, or
// registered alone and widest across its middle), its rings and the storms built from it.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/blizzard.h"
#include "effect/factory/play_effect.h"
#include "effect/toolkit/billboard.h"
#include "hits/laid_particles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 blizzard_point(1, 2, 3);
constexpr float blizzard_slant = -1.9198622f;
constexpr float blizzard_pi = 3.1415927f;

// Id 100 at the point: its rectangle lives value1 seconds; ring and spread are the scale.
SEffectRequest blizzard_request(std::int32_t id, float value1 = 0.5f, float scale = 2.0f)
{
    SEffectRequest request = plain_request(id);
    request.position = blizzard_point;
    request.param1.f = value1;
    request.scale = scale;
    return request;
}

catalogue_start_t blizzard_alone(float spread)
{
    return [spread] {
        return static_cast<CEffect*>(new efEffect::CBlizzard(blizzard_point, true, true, 3.0, 0.0, 8.0f, spread));
    };
}

// Streaks live 0.3 to 0.4 s, flakes 0.6 to 0.8 s; the rings live the blizzard's duration.
bool is_blizzard_streak(const CBillboard& p) { return p.lifetime >= 0.3 && p.lifetime < 0.4; }
bool is_blizzard_flake(const CBillboard& p) { return p.lifetime >= 0.6 && p.lifetime < 0.8; }

std::vector<const CBillboard*> blizzard_laid(bool (*is)(const CBillboard&))
{
    std::vector<const CBillboard*> laid;
    for (const CBillboard* p : laid_in(5))
        if (is(*p))
            laid.push_back(p);
    return laid;
}

std::vector<const CBillboard*> blizzard_rings()
{
    return blizzard_laid([](const CBillboard& p) { return p.initial.colour == 0x786464C8u; });
}

// A white with an alpha byte of 160 to 239.
void expect_blizzard_white(std::uint32_t colour)
{
    EXPECT_EQ(colour & 0x00FFFFFFu, 0x00FFFFFFu);
    EXPECT_GE(colour >> 24, 160u);
    EXPECT_LT(colour >> 24, 240u);
}

// The streaks of a blizzard of spread b: odd ones (-110 degrees) on the +x side a little higher,
// even ones (70 degrees) on the -x side a little lower, no farther out than b m, with m from the
// height (1 with the rectangle).
void expect_blizzard_streaks(float b, bool held)
{
    const auto streaks = blizzard_laid(is_blizzard_streak);
    ASSERT_FALSE(streaks.empty());
    int odd = 0;
    for (const CBillboard* p : streaks) {
        const bool isOdd = p->initial.rotation == blizzard_slant;
        if (!isOdd) {
            EXPECT_FLOAT_EQ(p->initial.rotation, blizzard_pi + blizzard_slant);
        }
        odd += isOdd;
        const D3DXVECTOR3& at = p->initial.position;
        const float sigma = (at.y - blizzard_point.y - (isOdd ? 0.3f : -0.3f) * b) / b;
        EXPECT_GE(sigma, -1.0f - 1e-5f);
        EXPECT_LT(sigma, 1.0f + 1e-5f);
        const float m = held ? 1.0f : 2.0f - std::fabs(sigma);
        const float across = isOdd ? at.x - blizzard_point.x : blizzard_point.x - at.x;
        EXPECT_GE(across, 0.0f);
        EXPECT_LE(across, b * m + 1e-4f);
        // Id 100 stands one unit nearer.
        EXPECT_EQ(at.z, held ? blizzard_point.z - 1 : blizzard_point.z);
        // Grows to (w, m h) with h of 0.2 to 0.4 b and w of 0.002 to 0.02 h; its pivot to 2.7-3.2.
        const D3DXVECTOR2 size = p->sizeTween.a;
        EXPECT_GE(size.y, 0.2f * b * m - 1e-4f);
        EXPECT_LE(size.y, 0.4f * b * m + 1e-4f);
        EXPECT_GE(size.x, 0.002f * size.y / m - 1e-6f);
        EXPECT_LE(size.x, 0.02f * size.y / m + 1e-6f);
        EXPECT_GE(p->pivotTween.a.y, 2.7f);
        EXPECT_LT(p->pivotTween.a.y, 3.2f);
        expect_blizzard_white(p->initial.colour);
    }
    EXPECT_EQ(2 * odd, int(streaks.size()));
}

// The flakes of a blizzard of spread b: each starts at b m on the +x side, with m and the height
// factor q from its height draw (1 and 1 with the rectangle).
void expect_blizzard_flakes(float b, bool held)
{
    const auto flakes = blizzard_laid(is_blizzard_flake);
    ASSERT_FALSE(flakes.empty());
    for (const CBillboard* p : flakes) {
        const D3DXVECTOR3& at = p->initial.position;
        const float m = (at.x - blizzard_point.x) / b;
        const float q = held ? 1.0f : 1.2f;
        const float sigma = (at.y - blizzard_point.y - 0.3f * b) / (q * b);
        EXPECT_GE(sigma, -1.0f - 1e-5f);
        EXPECT_LT(sigma, 1.0f + 1e-5f);
        EXPECT_NEAR(m, held ? 1.0f : 0.5f * std::cos((0.5f * sigma - 0.2f) * blizzard_pi) + 1.0f, 1e-4f);
        EXPECT_GE(m, 0.7f);
        EXPECT_LE(m, 1.5f + 1e-5f);
        // Half as wide as high, 0.05 to 0.1 b high.
        EXPECT_FLOAT_EQ(p->initial.size.x * 2, p->initial.size.y);
        EXPECT_GE(p->initial.size.y, 0.05f * b - 1e-5f);
        EXPECT_LE(p->initial.size.y, 0.1f * b + 1e-5f);
        EXPECT_EQ(p->initial.rotation, blizzard_slant);
        EXPECT_FALSE(p->depthTest);
        expect_blizzard_white(p->initial.colour);
        // Half way through its life it is twice its reach along the slant; at its end back at its start.
        D3DXVECTOR3 middle, end;
        p->positionTween.evaluate(middle, at, p->lifetime / 2, p->lifetime);
        p->positionTween.evaluate(end, at, p->lifetime, p->lifetime);
        EXPECT_NEAR(middle.x, at.x - 2 * b * m * 0.9396926f, 1e-3f);
        EXPECT_NEAR(middle.y, at.y - 2 * b * m * 0.3420201f, 1e-3f);
        EXPECT_NEAR(end.x, at.x, 1e-5f);
        EXPECT_NEAR(end.y, at.y, 1e-5f);
        EXPECT_EQ(end.z, at.z);
    }
}

std::vector<effect_screen_rect_t> blizzard_rects(const catalogue_run_t& run)
{
    std::vector<effect_screen_rect_t> rects;
    const_cast<CEffect*>(run.started)->CollectScreenRects(rects);
    return rects;
}

std::vector<catalogue_case_t> blizzard_cases()
{
    std::vector<catalogue_case_t> cases;
    cases.push_back({"id_100_plays_its_sounds_and_its_first_update_shows_the_ring_alone",
                     by_request(blizzard_request(100)), zero_frames(1), [](const catalogue_run_t& run) {
                         EXPECT_FALSE(run.answered_unregistered) << "the entry registers it";
                         EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef077b", "ef117c", "ef121"}));
                         EXPECT_EQ(run.last().effects, 1);
                         ASSERT_EQ(run.last().particles[5], 1);
                         const auto rings = blizzard_rings();
                         ASSERT_EQ(rings.size(), 1u);
                         // One unit nearer, as long as the rectangle, growing to the scale.
                         EXPECT_EQ(rings[0]->initial.position, blizzard_point - D3DXVECTOR3(0, 0, 1));
                         EXPECT_DOUBLE_EQ(rings[0]->lifetime, double(0.5f));
                         EXPECT_EQ(rings[0]->sizeTween.a, D3DXVECTOR2(2, 2));
                         EXPECT_EQ(rings[0]->sizeTween.ease, &EaseSixteenthRoot);
                         EXPECT_FALSE(rings[0]->depthTest);
                     }});
    cases.push_back({"frames_of_a_sixtieth_give_4_or_8_streaks_and_1_or_2_flakes_in_turn",
                     by_request(blizzard_request(100)), steady_frames(18), [](const catalogue_run_t& run) {
                         // Nothing has died before 0.3 s: each frame adds its ticks' particles, one
                         // or two ticks' worth by turns.
                         int ones = 0, twos = 0;
                         for (std::size_t k = 1; k < run.frames.size(); ++k) {
                             const int added = run.frames[k].particles[5] - run.frames[k - 1].particles[5];
                             EXPECT_TRUE(added == 5 || added == 10) << k << ": " << added;
                             ones += added == 5;
                             twos += added == 10;
                         }
                         EXPECT_GE(ones, 5);
                         EXPECT_GE(twos, 10);
                         const std::size_t ticks = std::size_t(ones + 2 * twos);
                         // 17 / 60 s: about 28 ticks (t - dt may drop one at a multiple of 0.01 s).
                         EXPECT_GE(ticks, 27u);
                         EXPECT_LE(ticks, 28u);
                         EXPECT_EQ(blizzard_laid(is_blizzard_streak).size(), 4 * ticks);
                         EXPECT_EQ(blizzard_laid(is_blizzard_flake).size(), ticks);
                     }});
    cases.push_back({"a_long_frame_emits_every_tick_it_spans", by_request(blizzard_request(100)),
                     long_frames(2, 0.255), [](const catalogue_run_t&) {
                         EXPECT_EQ(blizzard_laid(is_blizzard_streak).size(), 4u * 25u);
                         EXPECT_EQ(blizzard_laid(is_blizzard_flake).size(), 25u);
                     }});
    cases.push_back({"with_its_rectangle_streaks_and_flakes_keep_the_spread",
                     by_request(blizzard_request(100)), steady_frames(18), [](const catalogue_run_t&) {
                         expect_blizzard_streaks(2.0f, true);
                         expect_blizzard_flakes(2.0f, true);
                     }});
    cases.push_back({"alone_the_storm_is_widest_across_its_middle", blizzard_alone(3.0f), long_frames(2, 0.3),
                     [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.last().group_live[16], 1);
                         expect_blizzard_streaks(3.0f, false);
                         expect_blizzard_flakes(3.0f, false);
                         float widest = 0;
                         for (const CBillboard* p : blizzard_laid(is_blizzard_flake))
                             widest = std::max(widest, (p->initial.position.x - blizzard_point.x) / 3.0f);
                         EXPECT_GT(widest, 1.45f) << "a flake drawn near 0.4 reaches 1.5";
                     }});
    cases.push_back({"alone_it_emits_for_its_duration_and_reports_nothing", blizzard_alone(3.0f),
                     steady_frames(190), [](const catalogue_run_t& run) {
                         EXPECT_TRUE(run.frames[178].started_listed);
                         EXPECT_FALSE(run.last().started_listed);
                         EXPECT_EQ(run.frames[1].particles[5] - run.frames[0].particles[5], 5);
                     }});
    cases.push_back({"id_100_ends_with_its_rectangle_after_value1_seconds_and_reports_it_while_it_lives",
                     by_request(blizzard_request(100, 0.51f)), steady_frames(33), [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.last_listed_frame(), 30);
                         EXPECT_EQ(run.last().effects, 0);
                     }});
    cases.push_back({"the_rectangle_stands_for_it_nearly_full_size_at_once", by_request(blizzard_request(100, 0.5f)),
                     steady_frames(4), [](const catalogue_run_t& run) {
                         const auto rects = blizzard_rects(run);
                         ASSERT_EQ(rects.size(), 1u);
                         // 3 / 60 of 0.5 s: the sixteenth root of 0.1 is 0.866.
                         const float half = 2.0f * std::pow(0.1f, 1.0f / 16.0f);
                         EXPECT_NEAR(rects[0][0], blizzard_point.x - half, 1e-4f);
                         EXPECT_NEAR(rects[0][1], blizzard_point.y + half, 1e-4f);
                         EXPECT_NEAR(rects[0][2], blizzard_point.x + half, 1e-4f);
                         EXPECT_NEAR(rects[0][3], blizzard_point.y - half, 1e-4f);
                     }});
    for (const float value1 : {0.0f, -1.0f, std::nanf("")})
        cases.push_back({"a_duration_of_" + std::string(value1 == 0 ? "0" : value1 < 0 ? "minus_1" : "nan") +
                             "_ends_it_with_its_rectangle_at_the_first_update",
                         by_request(blizzard_request(100, value1)), zero_frames(2), [](const catalogue_run_t& run) {
                             EXPECT_EQ(run.last_listed_frame(), -1);
                             EXPECT_EQ(run.last().effects, 0);
                         }});
    cases.push_back({"paused_it_neither_ages_its_rectangle_nor_emits", by_request(blizzard_request(100, 0.2f)),
                     paused_frames(30), [](const catalogue_run_t& run) {
                         EXPECT_TRUE(run.last().started_listed);
                         EXPECT_EQ(run.last().particles[5], 1);
                     }});
    cases.push_back({"scale_0_gives_zero_sized_particles", by_request(blizzard_request(100, 0.5f, 0.0f)),
                     steady_frames(10), [](const catalogue_run_t& run) {
                         ASSERT_GT(run.last().particles[5], 1);
                         for (const CBillboard* p : laid_in(5)) {
                             EXPECT_EQ(p->initial.size, D3DXVECTOR2(0, 0));
                             EXPECT_EQ(p->sizeTween.a, D3DXVECTOR2(0, 0));
                             EXPECT_TRUE(std::isfinite(p->current.position.x));
                         }
                     }});
    cases.push_back({"id_668_registers_two_ringed_blizzards", by_request(blizzard_request(668)), zero_frames(1),
                     [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef077b", "ef117c", "ef121"}));
                         EXPECT_EQ(run.last().effects, 2);
                         EXPECT_EQ(run.last().group_live[16], 2);
                         const auto rings = blizzard_rings();
                         ASSERT_EQ(rings.size(), 2u);
                         for (const CBillboard* ring : rings) {
                             EXPECT_EQ(ring->sizeTween.a, D3DXVECTOR2(16, 16));
                             EXPECT_DOUBLE_EQ(ring->lifetime, 3.0);
                         }
                     }});
    cases.push_back({"id_669_registers_four_blizzards_and_four_rings", by_request(blizzard_request(669)),
                     zero_frames(1), [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef077b", "ef117c", "ef121", "ef075"}));
                         EXPECT_EQ(run.last().effects, 4);
                         EXPECT_EQ(run.last().group_live[16], 4);
                         const auto rings = blizzard_rings();
                         ASSERT_EQ(rings.size(), 4u);
                         const float sizes[4] = {16, 22, 16, 22};
                         for (std::size_t i = 0; i < 4; ++i)
                             EXPECT_EQ(rings[i]->sizeTween.a.x, sizes[i]) << i;
                     }});
    cases.push_back({"id_685_registers_four_blizzards_and_no_ring_silently", by_request(blizzard_request(685)),
                     zero_frames(1), [](const catalogue_run_t& run) {
                         EXPECT_TRUE(run.sounds.empty());
                         EXPECT_EQ(run.last().effects, 4);
                         EXPECT_EQ(run.last().particles[5], 0);
                     }});
    cases.push_back({"id_684_registers_two_blizzards_without_rings", by_request(blizzard_request(684)),
                     steady_frames(2), [](const catalogue_run_t& run) {
                         EXPECT_TRUE(run.sounds.empty());
                         EXPECT_EQ(run.last().effects, 2);
                         EXPECT_TRUE(blizzard_rings().empty());
                     }});
    cases.push_back({"the_storms_end_at_3_s_and_their_streaks_and_flakes_outlive_them",
                     by_request(blizzard_request(669)), long_frames(13, 0.25), [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.frames[11].effects, 4);
                         EXPECT_EQ(run.last().effects, 0);
                         EXPECT_FALSE(blizzard_laid(is_blizzard_flake).empty());
                     }});
    return cases;
}

class BlizzardCases : public CatalogueCaseTest {};

TEST_P(BlizzardCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, BlizzardCases, testing::ValuesIn(blizzard_cases()), case_name);

} // namespace
} // namespace orvane::test
