// The status cloud: its two phases by time, its sounds and end, the ids' colours, groups, rings
// and trails (scale 0 included), and the combined cloud of 503.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/status/bat_status.h"
#include "hits/laid_particles.h"

#include <cmath>

namespace orvane::test {
namespace {

catalogue_start_t status_cloud(std::int32_t bubbleGroup)
{
    return [=] {
        return static_cast<CEffect*>(new efEffect::CBatStatus(D3DXVECTOR3(1, 0, 1), 0xA032C832, 0x7832C832, bubbleGroup));
    };
}

SEffectRequest status_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.scale = scale;
    return request;
}

// How far a particle starts from the point `lift` above the cloud's position (1, 0, 1).
float status_shell_reach(const CBillboard& particle, float lift)
{
    const D3DXVECTOR3 offset = particle.initial.position - D3DXVECTOR3(1, lift, 1);
    return std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
}

int status_bubbles_in(std::int32_t group)
{
    int count = 0;
    for (const CBillboard* particle : laid_in(group))
        count += dynamic_cast<const CBBSprite*>(particle) != nullptr;
    return count;
}

// The colours of what a status id laid, checked once its bubbles have come.
catalogue_case_t status_colours_case(const char* name, std::int32_t id, std::uint32_t smoke, std::uint32_t bubbles,
                                     std::int32_t bubbleGroup)
{
    return {name, by_request(status_request(id, 0)), long_frames(2, 0.75), [=](const catalogue_run_t& run) {
                EXPECT_EQ(run.last().group_live[16], 1);
                for (const CBillboard* particle : laid_in(2))
                    if (!dynamic_cast<const CBBSprite*>(particle))
                        EXPECT_EQ(particle->initial.colour, smoke);
                EXPECT_GT(status_bubbles_in(bubbleGroup), 0);
                for (const CBillboard* particle : laid_in(bubbleGroup))
                    if (dynamic_cast<const CBBSprite*>(particle))
                        EXPECT_EQ(particle->initial.colour, bubbles);
            }};
}

std::vector<catalogue_case_t> status_cases()
{
    return {
        {"the_cloud_sounds_and_makes_nothing_in_its_first_update", status_cloud(5), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef072", "ef098"}));
             EXPECT_EQ(run.last().all_particles(), 0);
             EXPECT_TRUE(run.last().started_listed);
         }},
        {"a_frame_crossing_seven_tenths_makes_all_its_periods_bubbles", status_cloud(5), long_frames(3, 0.375),
         [](const catalogue_run_t& run) {
             // 0.375 s: nine smoke triples; 0.75 s: nine more ticks, all bubbles.
             EXPECT_EQ(run.frames[1].particles[2], 9 * 3);
             EXPECT_EQ(run.frames[2].particles[2], 9 * 3);
             EXPECT_EQ(status_bubbles_in(5), 9);
         }},
        {"the_smoke_colour_reaches_the_puffs_whole", status_cloud(5), long_frames(2, 0.375),
         [](const catalogue_run_t&) {
             ASSERT_EQ(laid_in(2).size(), 27u);
             for (const CBillboard* puff : laid_in(2))
                 EXPECT_EQ(puff->initial.colour, 0xA032C832u);
         }},
        {"the_puffs_fall_from_five_units_up_and_the_bubbles_rise_from_two_and_a_half", status_cloud(2),
         long_frames(3, 0.375),
         [](const catalogue_run_t&) {
             for (const CBillboard* particle : laid_in(2)) {
                 if (dynamic_cast<const CBBSprite*>(particle)) {
                     const float reach = status_shell_reach(*particle, 2.5f);
                     EXPECT_GE(reach, 2.0f - 1e-4f);
                     EXPECT_LE(reach, 6.0f + 1e-4f);
                     EXPECT_FALSE(particle->depthTest);
                     EXPECT_EQ(particle->lifetime, 1.0);
                 } else {
                     const float reach = status_shell_reach(*particle, 5.0f);
                     EXPECT_GE(reach, 1.0f - 1e-4f);
                     EXPECT_LE(reach, 3.0f + 1e-4f);
                 }
             }
             EXPECT_EQ(status_bubbles_in(2), 9);
         }},
        {"it_ends_at_one_point_two_seconds", status_cloud(5), long_frames(6, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.frames[4].started_listed);
             EXPECT_FALSE(run.frames[5].started_listed);
         }},
        {"scale_zero_gives_no_ring_but_trails_of_one_point_eight", by_request(status_request(492, 0)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().group_live[16], 1);
             ASSERT_EQ(laid_in(5).size(), 90u);
             for (const CBillboard* ball : laid_in(5)) {
                 EXPECT_LE(std::hypot(ball->initial.position.x, ball->initial.position.z), 1.8f + 1e-5f);
                 EXPECT_GE(ball->initial.size.x, 0.2f * 1.8f - 1e-5f);
                 EXPECT_LE(ball->initial.size.x, 0.4f * 1.8f + 1e-5f);
             }
         }},
        {"a_unit_scale_adds_its_ring_a_third_into_its_widening", by_request(status_request(492, 3)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().group_live[16], 2);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef072", "ef098"}));
         }},
        status_colours_case("the_green_cloud_of_492", 492, 0xA032C832, 0x7832C832, 5),
        status_colours_case("the_pink_cloud_of_493", 493, 0xA0C86496, 0x78C86496, 5),
        status_colours_case("the_orange_cloud_of_494", 494, 0xA0C86432, 0x78C86432, 5),
        status_colours_case("the_white_cloud_of_495", 495, 0x78FFFFFF, 0x5AFFFFFF, 5),
        status_colours_case("the_purple_cloud_of_496", 496, 0xA0643296, 0x78643296, 5),
        status_colours_case("the_grey_cloud_of_497", 497, 0xA0505050, 0x78505050, 5),
        status_colours_case("the_red_cloud_of_498", 498, 0xA0C83232, 0x78C83232, 5),
        status_colours_case("the_dark_cloud_of_499_bubbles_in_group_two", 499, 0x78000000, 0xF0000000, 2),
        status_colours_case("the_yellow_cloud_of_500", 500, 0xA0969632, 0x78969632, 5),
        status_colours_case("the_flame_cloud_of_501", 501, 0xA0C85032, 0x78C85032, 5),
        status_colours_case("the_blue_cloud_of_502", 502, 0xA03232C8, 0x783232C8, 5),
        {"the_dark_cloud_lays_its_trails_dark", by_request(status_request(499, 3)), zero_frames(1),
         [](const catalogue_run_t&) {
             ASSERT_EQ(laid_in(5).size(), 90u);
             for (const CBillboard* ball : laid_in(5))
                 EXPECT_EQ(ball->colorTween.a.w, 240.0f / 255.0f);
         }},
        {"582_makes_two_clouds_one_dark_one_purple", by_request(status_request(582, 3)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().group_live[16], 4);
             EXPECT_EQ(laid_in(5).size(), 180u);
         }},
        {"503_shows_every_condition_at_once", by_request(status_request(503, 3)), zero_frames(1),
         [](const catalogue_run_t& run) {
             // Five clouds, a ring for each and a last dark ring; dark trails in group 2, white in 5.
             EXPECT_EQ(run.last().group_live[16], 11);
             EXPECT_EQ(laid_in(2).size(), 90u);
             EXPECT_EQ(laid_in(5).size(), 90u);
             EXPECT_EQ(run.sounds.size(), 10u);
         }},
        {"503_of_scale_zero_has_no_rings", by_request(status_request(503, 0)), zero_frames(1),
         [](const catalogue_run_t& run) { EXPECT_EQ(run.last().group_live[16], 5); }},
    };
}

class StatusCloudCases : public CatalogueCaseTest {};
TEST_P(StatusCloudCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, StatusCloudCases, testing::ValuesIn(status_cases()), case_name);

} // namespace
} // namespace orvane::test
