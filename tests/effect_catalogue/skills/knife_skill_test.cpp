// The knife flash (three flashes 0.04 s apart along its rotation, none in the first update, a long
// frame making only those still owed before it ends) and the knife recipes: the derived alphas in
// integer steps, 65 at size 7 whatever the scale, 157 and 203 by the request's scale, 204 and 707
// along their stroke angle and mirrored by the facing, 708's narrower knife over its square of
// novas, the twin violet knives of 159, 243, 376 and 435, 641's three waves of sprays without a
// knife, their sparks spread over 0.2 s after each wave, and 710's flurry; degenerate scales
// staying finite.
#include "hits/laid_particles.h"
#include "hits/nova_columns.h"
#include "kit/catalogue_kit.h"
#include "skills/knife_flashes.h"

#include "effect/catalogue/skills/knife_bursts.h"
#include "effect/catalogue/skills/knife_skill.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 knife_point(1, 2, -1);
constexpr float knife_pi = 3.14159265f;
const std::vector<std::string> burst_65_sounds{"ef909", "ef933", "ef044", "ef703"};

SEffectRequest knife_request(std::int32_t id, float scale, float param = 0, float facing = 1)
{
    SEffectRequest request = plain_request(id);
    request.position = knife_point;
    request.scale = scale;
    request.param1.f = param;
    request.direction = D3DXVECTOR3(facing, 0, 0);
    return request;
}

// The drifting sparks of a knife burst in the colour.
std::vector<const CBillboard*> knife_sparks_of(std::uint32_t colour)
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* p : laid_in(5))
        if (p->initial.colour == colour && p->lifetime == 0.4 && p->positionTween.interpolator == &TweenLerp3)
            found.push_back(p);
    return found;
}

int billboards_of(const D3DXVECTOR2& target, std::uint32_t colour)
{
    int found = 0;
    for (std::int32_t group : {5, 6})
        for (const CBillboard* p : laid_in(group))
            found += p->initial.colour == colour && std::abs(p->sizeTween.a.x - target.x) < 1e-4f;
    return found;
}

// A knife flash after its frames: every one of them `width` wide along the rotation.
void expect_flashes(std::size_t count, float width, float rotation, std::uint32_t colour)
{
    const std::vector<const CBillboard*> flashes = knife_flashes();
    ASSERT_EQ(flashes.size(), count);
    for (const CBillboard* flash : flashes) {
        EXPECT_NEAR(flash->sizeTween.a.x, width, 1e-4f);
        EXPECT_NEAR(flash->initial.size.y, width / 20, 1e-5f) << "stretch 1";
        EXPECT_NEAR(flash->initial.rotation, rotation, 1e-5f);
        EXPECT_EQ(flash->initial.colour, colour);
        EXPECT_FALSE(flash->depthTest);
    }
}

catalogue_start_t knife(float stretch = 2.0f)
{
    return [=] { return new efEffect::CKnifeSkill(knife_point, 0xC0FF8040u, 0.3f, stretch, 8.0f); };
}

std::vector<catalogue_case_t> knife_cases()
{
    return {
        {"the_knife_flashes_at_0_04_0_08_and_0_12_s_and_ends_with_the_third", knife(), steady_frames(10, 1.0 / 64),
         [](const catalogue_run_t& run) {
             // The census of frame i is at t = i / 64 s: the first update has no step.
             EXPECT_EQ(run.frames[0].particles[5], 0) << "none at t = 0";
             EXPECT_EQ(run.frames[2].particles[5], 0);
             EXPECT_EQ(run.frames[3].particles[5], 1) << "the first once 0.04 s is reached";
             EXPECT_EQ(run.frames[5].particles[5], 1);
             EXPECT_EQ(run.frames[6].particles[5], 2) << "0.08 s";
             EXPECT_EQ(run.frames[7].particles[5], 2);
             EXPECT_EQ(run.frames[8].particles[5], 3) << "0.12 s";
             EXPECT_EQ(run.last_listed_frame(), 7) << "ended in the frame of the third";
             const std::vector<const CBillboard*> flashes = knife_flashes();
             ASSERT_EQ(flashes.size(), 3u);
             EXPECT_EQ(flashes[0]->initial.size, D3DXVECTOR2(0, 8.0f / 20 * 2));
             EXPECT_EQ(flashes[0]->sizeTween.a, D3DXVECTOR2(8, 0));
             EXPECT_FLOAT_EQ(flashes[0]->initial.rotation, 0.3f);
             EXPECT_EQ(flashes[0]->initial.colour, 0xC0FF8040u);
             EXPECT_FALSE(flashes[0]->depthTest);
         }},
        {"a_frame_of_six_ticks_makes_the_three_flashes_and_ends", knife(1.0f), long_frames(2, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[1].particles[5], 3);
             EXPECT_EQ(run.last_listed_frame(), 0) << "gone after the long frame";
         }},
        {"a_long_frame_after_two_flashes_makes_only_the_third", knife(1.0f), steady_frames(3, 0.09),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[1].particles[5], 2) << "0.04 and 0.08 s";
             EXPECT_EQ(run.frames[2].particles[5], 3) << "ticks at 0.12 and 0.16 s, only one owed";
             EXPECT_EQ(run.last_listed_frame(), 1);
         }},
        {"id_65_is_size_7_whatever_the_scale", by_request(knife_request(65, 3)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(billboards_of({2.2f * 7, 0}, 0x50644BC8u), 3);
             EXPECT_EQ(billboards_of({2.6f * 7, 0}, 0x50FFFFFFu), 2);
             EXPECT_EQ(knife_sparks_of(0xC86464C8u).size(), 32u);
             std::vector<std::string> sounds = burst_65_sounds;
             sounds.push_back("sb022");
             EXPECT_EQ(run.sounds, sounds);
             ASSERT_EQ(registered_of<efEffect::CKnifeSkill>().size(), 1u);
         }},
        {"id_65s_knife_is_52_5_wide_and_level", by_request(knife_request(65, 0.5f)), steady_frames(10, 0.02),
         [](const catalogue_run_t&) { expect_flashes(3, 52.5f, 0, 0x786464C8u); }},
        {"id_203_takes_the_request_scale_in_blue", by_request(knife_request(203, 2)), steady_frames(10, 0.02),
         [](const catalogue_run_t& run) {
             // s' = 1.6: rings and hit flashes 3.2 wide, the knife 12.
             EXPECT_EQ(billboards_of({3.2f, 0}, 0x646464C8u), 2) << "rings at half the alpha";
             EXPECT_EQ(billboards_of({3.2f, 3.2f}, 0xA06464C8u), 2) << "hit flashes at four fifths";
             expect_flashes(3, 12.0f, -0.1f, 0x786464C8u);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef908", "sb020"}));
         }},
        {"ids_250_and_303_are_203s", by_spawn([] {
             by_request(knife_request(250, 1))();
             by_request(knife_request(303, 1))();
         }),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(billboards_of({1.6f, 0}, 0x646464C8u), 4);
             EXPECT_EQ(run.sounds.size(), 4u);
         }},
        {"id_157_is_violet", by_request(knife_request(157, 1)), steady_frames(10, 0.02),
         [](const catalogue_run_t&) {
             EXPECT_EQ(billboards_of({1.6f, 0}, 0x64643296u), 2);
             expect_flashes(3, 6.0f, -0.1f, 0x78643296u);
         }},
        {"id_204_mirrors_its_stroke_for_a_negative_facing", by_request(knife_request(204, 2, -30, -1)),
         steady_frames(10, 0.02),
         [](const catalogue_run_t& run) {
             // -30 becomes 330, mirrored to 30 degrees.
             expect_flashes(3, 15.0f, 30 * knife_pi / 180, 0x786464C8u);
             EXPECT_EQ(billboards_of({4.4f, 0}, 0x50644BC8u), 3) << "sized by the request";
             EXPECT_EQ(run.sounds, burst_65_sounds);
         }},
        {"ids_251_and_304_keep_the_stroke_of_a_positive_facing", by_spawn([] {
             by_request(knife_request(251, 1, 45, 1))();
             by_request(knife_request(304, 1, 45, 1))();
         }),
         steady_frames(10, 0.02), [](const catalogue_run_t&) { expect_flashes(6, 7.5f, knife_pi / 4, 0x786464C8u); }},
        {"id_707_is_red_its_knife_at_three_fifths_of_0xDC", by_request(knife_request(707, 1, 90, 1)),
         steady_frames(10, 0.02),
         [](const catalogue_run_t&) {
             expect_flashes(3, 7.5f, knife_pi / 2, 0x84C85032u);
             EXPECT_EQ(knife_sparks_of(0xDCC85032u).size(), 32u);
         }},
        {"id_708_narrows_its_knife_over_a_square_of_novas", by_request(knife_request(708, 10)),
         steady_frames(10, 0.02),
         [](const catalogue_run_t&) {
             expect_flashes(3, 7.5f * 6, knife_pi / 2, 0x84C85032u);
             EXPECT_EQ(nova_columns().size(), 9u);
         }},
        {"id_159_throws_two_violet_knives_slanted_down", by_request(knife_request(159, 2)), steady_frames(10, 0.02),
         [](const catalogue_run_t& run) {
             expect_flashes(6, 15.0f, -knife_pi / 2 - 0.1f, 0x78643296u);
             EXPECT_EQ(knife_sparks_of(0xC8643296u).size(), 64u);
             EXPECT_EQ(billboards_of({4.4f, 0}, 0x80808080u), 6) << "grey discs in group 6";
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"sb006", "ef908", "ef909", "ef933", "ef044", "ef703"}));
         }},
        {"ids_243_and_376_are_159s", by_spawn([] {
             by_request(knife_request(243, 1))();
             by_request(knife_request(376, 1))();
         }),
         zero_frames(1), [](const catalogue_run_t&) { EXPECT_EQ(registered_of<efEffect::CKnifeSkill>().size(), 4u); }},
        {"id_435_throws_two_knives_straight_down", by_request(knife_request(435, 2)), steady_frames(10, 0.02),
         [](const catalogue_run_t& run) {
             expect_flashes(6, 15.0f, -knife_pi / 2, 0x78643296u);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef908", "ef909", "ef933", "ef044"}));
         }},
        {"id_641_sprays_three_waves_without_a_knife", by_request(knife_request(641, 1)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(registered_of<efEffect::CKnifeSkill>().empty());
             const std::vector<const CBillboard*> sparks = knife_sparks_of(0xC86464C8u);
             ASSERT_EQ(sparks.size(), 96u);
             for (std::size_t i = 0; i < sparks.size(); ++i) {
                 const double wave = 0.15 * double(i / 32);
                 EXPECT_LE(sparks[i]->age, -wave + 1e-12) << i;
                 EXPECT_GE(sparks[i]->age, -wave - 0.2) << "spread over 0.2 s after the wave";
             }
             EXPECT_EQ(run.sounds.size(), 12u);
             EXPECT_EQ(run.sounds[4], "ef909 after 0.15 at 100");
         }},
        {"id_710_flurries_without_a_knife", by_request(knife_request(710, 1)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(registered_of<efEffect::CKnifeSkill>().empty());
             EXPECT_EQ(billboards_of({2.2f, 0}, 0x50644BC8u), 6);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"sb005", "sb001", "sb006", "ef933", "ef044", "ef703"}));
         }},
        {"knives_of_scale_0_and_below_stay_finite", by_spawn([] {
             for (std::int32_t id : {65, 157, 159, 203, 204, 435, 641, 707, 708, 710})
                 for (float scale : {0.0f, -2.0f})
                     by_request(knife_request(id, scale, -400))();
         }),
         steady_frames(30, 0.02), [](const catalogue_run_t&) {
             for (std::int32_t group : {5, 6})
                 for (const CBillboard* p : laid_in(group)) {
                     EXPECT_TRUE(std::isfinite(p->current.size.x) && std::isfinite(p->current.size.y));
                     EXPECT_TRUE(std::isfinite(p->current.position.x) && std::isfinite(p->current.position.y) &&
                                 std::isfinite(p->current.position.z));
                     EXPECT_TRUE(std::isfinite(p->current.rotation));
                 }
         }},
    };
}

class KnifeSkillTest : public CatalogueCaseTest {};

TEST_P(KnifeSkillTest, Run) { run_case(); }

INSTANTIATE_TEST_SUITE_P(Catalogue, KnifeSkillTest, testing::ValuesIn(knife_cases()), case_name);

// The shares of a caller's alpha truncate in integers before they are multiplied.
TEST(KnifeAlphas, the_shares_of_the_alpha_are_integer_steps)
{
    struct share_t {
        std::uint32_t colour, half, threeFifths, fourFifths;
    };
    const share_t shares[] = {
        {0xC8123456u, 0x64123456u, 0x78123456u, 0xA0123456u},
        {0xFF123456u, 0x7F123456u, 0x99123456u, 0xCC123456u},
        {0x04ABCDEFu, 0x02ABCDEFu, 0x00ABCDEFu, 0x00ABCDEFu},
        {0x09ABCDEFu, 0x04ABCDEFu, 0x03ABCDEFu, 0x04ABCDEFu},
        {0x00ABCDEFu, 0x00ABCDEFu, 0x00ABCDEFu, 0x00ABCDEFu},
    };
    for (const share_t& share : shares) {
        EXPECT_EQ(efEffect::with_half_alpha(share.colour), share.half) << std::hex << share.colour;
        EXPECT_EQ(efEffect::with_three_fifths_alpha(share.colour), share.threeFifths) << std::hex << share.colour;
        EXPECT_EQ(efEffect::with_four_fifths_alpha(share.colour), share.fourFifths) << std::hex << share.colour;
    }
}

} // namespace
} // namespace orvane::test
