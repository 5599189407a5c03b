// Falling petals: ten petals a hundredth of a second and none in a frame of no time, at least one
// petal for a count of 0, the delay, the landing at the absolute floor height, the tumble that
// keeps the height, and the leaf and petal ids (392, 393, 585, 701-704) with their handlers' values.
#include "hits/laid_particles.h"
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/falling_petals.h"
#include "effect/catalogue/elements/petal.h"

#include <cmath>

namespace orvane::test {
namespace {

const D3DXVECTOR3 petal_centre(1, 2, -1);

std::vector<const efEffect::CPetal*> petals_in(std::int32_t group)
{
    std::vector<const efEffect::CPetal*> petals;
    for (const CBillboard* particle : laid_in(group))
        if (const auto* petal = dynamic_cast<const efEffect::CPetal*>(particle))
            petals.push_back(petal);
    return petals;
}

catalogue_start_t petal_shower(std::int32_t count, float floorY = 0.0f, double delay = 0.0, bool threeStage = true)
{
    return [=] {
        return static_cast<CEffect*>(new efEffect::CSakura("sakura", petal_centre, 0xD2FFFFFF, 4.0f, count, floorY, 5,
                                                           threeStage, 1.0, delay, 0.5f));
    };
}

catalogue_start_t petal_request(std::int32_t id, float scale, float param1, float param2 = 0.0f)
{
    SEffectRequest request = plain_request(id);
    request.position = petal_centre;
    request.target = D3DXVECTOR3(4, 3, 2);
    request.scale = scale;
    request.param1.f = param1;
    request.param2.f = param2;
    return by_request(request);
}

// Ids 701 to 704: 120 petals of the kind in group 2, from two scales above the position, landing
// on its height, each living the time parameter (2 s for 0) times 0.9..1.1.
catalogue_case_t leaf_kind_case(const char* name, std::int32_t id, std::uint32_t colour, float sizeFactor,
                                float param1, double life)
{
    return {name, petal_request(id, 2, param1), long_frames(3, 0.07), [=](const catalogue_run_t& run) {
                EXPECT_FALSE(run.last().started_listed);
                const auto petals = petals_in(2);
                ASSERT_EQ(petals.size(), 120u);
                for (const efEffect::CPetal* petal : petals) {
                    EXPECT_EQ(petal->initial.colour, colour);
                    EXPECT_GE(petal->lifetime, 0.9 * life - 1e-9);
                    EXPECT_LT(petal->lifetime, 1.1 * life + 1e-9);
                    EXPECT_GE(petal->initial.size.x, 0.75f * sizeFactor * 2 - 1e-5f);
                    EXPECT_LT(petal->initial.size.x, 1.25f * sizeFactor * 2 + 1e-5f);
                    EXPECT_FLOAT_EQ(petal->path.b.y, petal_centre.y);
                    EXPECT_EQ(petal->path.interpolator, &TweenPetalPath);
                    const D3DXVECTOR3 off = petal->initial.position - (petal_centre + D3DXVECTOR3(0, 4, 0));
                    EXPECT_NEAR(D3DXVec3Length(&off), 1.0f, 1e-5f) << "one unit out of the centre";
                }
                EXPECT_TRUE(run.sounds.empty());
            }};
}

std::vector<catalogue_case_t> petal_cases()
{
    return {
        {"a_count_of_zero_still_makes_one_petal_and_ends", petal_shower(0), steady_frames(3),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].particles[5], 0) << "none in the first update";
             EXPECT_EQ(run.frames[1].particles[5], 1);
             EXPECT_EQ(run.last_listed_frame(), 0);
         }},
        {"a_negative_count_makes_one_petal_too", petal_shower(-7), steady_frames(3),
         [](const catalogue_run_t& run) { EXPECT_EQ(run.last().particles[5], 1); }},
        {"ten_petals_a_hundredth_in_long_frames_up_to_the_count", petal_shower(120), long_frames(4, 0.05),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[1].particles[5], 50);
             EXPECT_EQ(run.frames[2].particles[5], 100);
             EXPECT_EQ(run.frames[3].particles[5], 120);
             EXPECT_TRUE(run.frames[2].started_listed);
             EXPECT_FALSE(run.frames[3].started_listed);
         }},
        {"frames_of_no_time_make_none", petal_shower(120), zero_frames(6),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().all_particles(), 0);
             EXPECT_TRUE(run.last().started_listed);
         }},
        {"the_delay_holds_the_petals_back", petal_shower(120, 0.0f, 0.2), steady_frames(11),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().all_particles(), 0);
             EXPECT_TRUE(run.last().started_listed);
         }},
        {"petals_land_on_a_floor_above_the_centre", petal_shower(30, 5.0f), long_frames(2, 0.05),
         [](const catalogue_run_t&) {
             const auto petals = petals_in(5);
             ASSERT_EQ(petals.size(), 30u);
             for (const efEffect::CPetal* petal : petals) {
                 EXPECT_FLOAT_EQ(petal->path.b.y, 5.0f);
                 EXPECT_GT(petal->path.a.y, petal->initial.position.y) << "the burst goes up";
                 EXPECT_GE(petal->path.ease.value, 0);
                 EXPECT_LT(petal->path.ease.value, 100);
             }
         }},
        {"a_petal_tumbles_in_width_and_keeps_its_height_then_rests_on_the_floor", petal_shower(10, -3.0f),
         steady_frames(50),
         [](const catalogue_run_t&) {
             const auto petals = petals_in(5);
             ASSERT_EQ(petals.size(), 10u);
             for (const efEffect::CPetal* petal : petals) {
                 EXPECT_FLOAT_EQ(petal->current.size.y, petal->initial.size.y);
                 EXPECT_LE(petal->current.size.x, petal->initial.size.x + 1e-5f);
                 EXPECT_GE(petal->current.size.x, 0.0f);
                 if (petal->age >= 0.6 * petal->lifetime)
                     EXPECT_NEAR(petal->current.position.y, -3.0f, 1e-5f);
             }
         }},
        {"the_two_stage_motion_drifts_to_its_end", petal_shower(10, 0.0f, 0.0, false), steady_frames(2),
         [](const catalogue_run_t&) {
             for (const efEffect::CPetal* petal : petals_in(5)) {
                 EXPECT_EQ(petal->path.interpolator, &TweenPetalPath2);
                 EXPECT_EQ(petal->sizeTween.interpolator, &TweenPetalFlutter2);
             }
         }},
        leaf_kind_case("id_701_sakura_lives_two_seconds_for_a_time_of_zero", 701, 0xD2FFFFFF, 0.5f, 0.0f, 2.0),
        leaf_kind_case("id_702_maple", 702, 0xE1FFFFFF, 0.8f, 0.0f, 2.0),
        leaf_kind_case("id_703_ginkgo_lives_its_time", 703, 0xE1FFFFFF, 0.7f, 3.0f, 3.0),
        leaf_kind_case("id_704_plume", 704, 0xD2FFFFFF, 0.8f, 0.0f, 2.0),
        {"id_701_waits_its_second_parameter", petal_request(701, 2, 0, 0.5f), steady_frames(20),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().all_particles(), 0);
             EXPECT_EQ(run.last().effects, 1);
         }},
        {"id_701_of_scale_zero_stays_finite", petal_request(701, 0, 0), steady_frames(60),
         [](const catalogue_run_t&) {
             for (const efEffect::CPetal* petal : petals_in(2)) {
                 EXPECT_TRUE(std::isfinite(petal->current.position.x));
                 EXPECT_TRUE(std::isfinite(petal->current.position.y));
                 EXPECT_EQ(petal->current.size.y, 0.0f);
             }
         }},
        {"id_392_heals_then_two_waves_of_leaves_from_the_height", petal_request(392, 2, 3), long_frames(6, 0.1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef071"}));
             const auto leaves = petals_in(2);
             ASSERT_EQ(leaves.size(), 2u * 26u) << "trunc(13 x 2) each";
             for (const efEffect::CPetal* leaf : leaves) {
                 EXPECT_FLOAT_EQ(leaf->path.b.y, petal_centre.y);
                 EXPECT_GE(leaf->initial.size.x, 0.375f - 1e-5f);
                 EXPECT_LT(leaf->initial.size.x, 0.625f + 1e-5f);
                 // The burst point is 0.91 m out along the heading: m within 0.6..0.9 of 1.82 scales.
                 const D3DXVECTOR3 out = leaf->path.a - leaf->initial.position;
                 const D3DXVECTOR3 heading = leaf->initial.position - (petal_centre + D3DXVECTOR3(0, 3, 0));
                 const float m = std::hypot(out.x, out.z) / (0.91f * std::hypot(heading.x, heading.z));
                 EXPECT_GE(m, 0.6f * 1.82f * 2 - 1e-3f);
                 EXPECT_LT(m, 0.9f * 1.82f * 2 + 1e-3f);
             }
         }},
        {"id_393_heals_the_area_then_three_waves", petal_request(393, 2, 3), long_frames(8, 0.1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].effects, 4) << "the area healing and three waves";
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef071", "ef112"})) << "the area healing's burst";
             const auto leaves = petals_in(2);
             ASSERT_EQ(leaves.size(), 3u * 18u) << "trunc(9 x 2) each";
             for (const efEffect::CPetal* leaf : leaves) {
                 const D3DXVECTOR3 off = leaf->initial.position - (petal_centre + D3DXVECTOR3(0, 2.1f, 0));
                 EXPECT_NEAR(D3DXVec3Length(&off), 1.0f, 1e-5f);
             }
         }},
        {"id_585_showers_a_hundred_violet_petals_below_the_target_after_its_delay", petal_request(585, 1, 0.1f),
         long_frames(4, 0.1),
         [](const catalogue_run_t&) {
             const auto petals = petals_in(5);
             ASSERT_EQ(petals.size(), 100u);
             for (const efEffect::CPetal* petal : petals) {
                 EXPECT_EQ(petal->initial.colour, 0xF0643296u);
                 EXPECT_FLOAT_EQ(petal->path.b.y, 3.0f - 5.0f);
                 EXPECT_EQ(petal->path.interpolator, &TweenPetalPath2);
             }
         }},
    };
}

class PetalCases : public CatalogueCaseTest {};
TEST_P(PetalCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, PetalCases, testing::ValuesIn(petal_cases()), case_name);

} // namespace
} // namespace orvane::test
