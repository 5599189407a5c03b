// The area healing's rising crosses sized by the radius, its burst and ring of heal crosses, an
// intensity of 0 hiding only the later rising crosses; the small healings 20 and 24, the healing
// rain of 390 with its late spiral; the combo of 5 by variant; the impact presets' rotations.
#include "hits/laid_particles.h"
#include "kit/catalogue_kit.h"

#include "effect/catalogue/support/area_healing.h"
#include "effect/catalogue/support/combo.h"
#include "effect/toolkit/easing.h"

#include <cmath>

namespace orvane::test {
namespace {

const D3DXVECTOR3 heal_area_point(2, 1, -2);

catalogue_start_t area_healing(float radius, float height, float bigCross, bool dimmed = false)
{
    return [=] {
        auto* healing = new efEffect::CAreaHealing(heal_area_point, 1.0f, bigCross, radius, height);
        if (dimmed)
            healing->SetActive(0);
        return static_cast<CEffect*>(healing);
    };
}

catalogue_start_t heal_request(std::int32_t id, float scale, float param1 = 0.0f, std::int32_t variant = 0)
{
    SEffectRequest request = plain_request(id);
    request.position = heal_area_point;
    request.scale = scale;
    request.param1.f = param1;
    request.variant = variant;
    return by_request(request);
}

bool blinks(const CBillboard* particle)
{
    return particle->alphaTween.ease == &EaseAbsSin10;
}

std::vector<const CBillboard*> rising_crosses()
{
    std::vector<const CBillboard*> crosses;
    for (const CBillboard* particle : laid_in(5))
        if (blinks(particle))
            crosses.push_back(particle);
    return crosses;
}

// The heal crosses' stars: opaque when laid.
std::vector<const CBillboard*> heal_stars()
{
    std::vector<const CBillboard*> stars;
    for (const CBillboard* particle : laid_in(5))
        if (!blinks(particle) && particle->initial.colour >> 24 == 0xFF)
            stars.push_back(particle);
    return stars;
}

// The big heal cross of the burst: a star of the size on the centre at half height.
bool has_big_cross_at(const D3DXVECTOR3& middle, float size)
{
    for (const CBillboard* star : heal_stars()) {
        const D3DXVECTOR3 off = star->initial.position - middle;
        if (D3DXVec3Length(&off) < 1e-5f && std::abs(star->lifetime - 0.8333333) < 1e-9)
            return std::abs(star->sizeTween.a.x - size) < 1e-5f || std::abs(star->sizeTween.a.y - size) < 1e-5f;
    }
    return false;
}

void expect_cross_sizes_of(float crossSize)
{
    const auto crosses = rising_crosses();
    ASSERT_FALSE(crosses.empty());
    float largest = 0.0f;
    for (const CBillboard* cross : crosses) {
        EXPECT_GE(cross->initial.size.x, 0.4f * crossSize - 1e-5f);
        EXPECT_LT(cross->initial.size.x, 1.0f * crossSize + 1e-5f);
        largest = std::max(largest, cross->initial.size.x);
    }
    EXPECT_GT(largest, 0.7f * crossSize);
}

std::vector<catalogue_case_t> area_healing_cases()
{
    return {
        {"radius_three_keeps_the_size_factor", area_healing(3, 2, 1.2f), long_frames(2, 0.1),
         [](const catalogue_run_t& run) {
             // 15 ticks of two crosses in the first tenth of a second.
             EXPECT_EQ(rising_crosses().size(), 30u);
             expect_cross_sizes_of(1.0f);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef071"}));
         }},
        {"radius_nine_doubles_it", area_healing(9, 2, 1.2f), long_frames(2, 0.1),
         [](const catalogue_run_t&) { expect_cross_sizes_of(2.0f); }},
        {"rising_crosses_start_on_the_disc_and_climb", area_healing(4, 2, 1.2f), long_frames(2, 0.2),
         [](const catalogue_run_t&) {
             for (const CBillboard* cross : rising_crosses()) {
                 const D3DXVECTOR3 off = cross->initial.position - heal_area_point;
                 EXPECT_LE(std::hypot(off.x, off.z), 4.0f + 1e-4f);
                 EXPECT_GE(off.y, 0.0f);
                 EXPECT_LT(off.y, 1.0f + 1e-5f);
                 const float climb = cross->positionTween.a.y - cross->initial.position.y;
                 EXPECT_GE(climb, 1.0f - 1e-5f);
                 EXPECT_LT(climb, 2.0f + 1e-5f);
                 EXPECT_EQ(cross->initial.colour, 0x006464C8u);
                 EXPECT_GT(cross->alphaTween.a, 0.0f);
                 EXPECT_DOUBLE_EQ(cross->timeScale, 1.5);
             }
         }},
        {"the_burst_lays_the_big_cross_and_six_ticks_of_ring_crosses_then_ends", area_healing(3, 2, 1.2f),
         steady_frames(60),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef071", "ef112"}));
             // 7/15 s and six ticks of 0.05 s.
             EXPECT_GE(run.last_listed_frame(), 44);
             EXPECT_LE(run.last_listed_frame(), 50);
             EXPECT_TRUE(has_big_cross_at(heal_area_point + D3DXVECTOR3(0, 1, 0), 1.2f));
         }},
        {"the_ring_crosses_lie_level_at_half_height", area_healing(5, 4, 0.0f), long_frames(5, 0.3),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef071", "ef108"}));
             const auto stars = heal_stars();
             EXPECT_EQ(stars.size(), 12u) << "six ticks of two";
             for (const CBillboard* star : stars) {
                 const D3DXVECTOR3 off = star->initial.position - heal_area_point;
                 EXPECT_FLOAT_EQ(off.y, 2.0f);
                 EXPECT_GE(std::hypot(off.x, off.z), 0.6f * 5.0f - 1e-4f);
                 EXPECT_LT(std::hypot(off.x, off.z), 1.3f * 5.0f + 1e-4f);
             }
         }},
        {"intensity_zero_hides_later_rising_crosses_but_keeps_heal_crosses_and_runs_on", area_healing(3, 2, 1.2f, true),
         steady_frames(40),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.last().started_listed);
             ASSERT_FALSE(rising_crosses().empty());
             for (const CBillboard* cross : rising_crosses())
                 EXPECT_EQ(cross->alphaTween.a, 0.0f);
             ASSERT_FALSE(heal_stars().empty());
         }},
        {"radius_zero_and_height_zero_stay_on_the_point", area_healing(0, 0, 0.0f), steady_frames(60),
         [](const catalogue_run_t& run) {
             EXPECT_FALSE(run.last().started_listed);
             for (const CBillboard* particle : laid_in(5)) {
                 expect_near_point(particle->initial.position, heal_area_point);
                 EXPECT_TRUE(std::isfinite(particle->current.size.x));
             }
         }},
        {"id_23_is_the_area_of_the_scale_with_its_big_cross", heal_request(23, 2, 3), steady_frames(40),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(registered_of<efEffect::CAreaHealing>().size(), 1u);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef071", "ef112"}));
             EXPECT_TRUE(has_big_cross_at(heal_area_point + D3DXVECTOR3(0, 1.5f, 0), 2.4f));
         }},
    };
}

class AreaHealingCases : public CatalogueCaseTest {};
TEST_P(AreaHealingCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, AreaHealingCases, testing::ValuesIn(area_healing_cases()), case_name);

// The spirals of the small healings: without afterglow they end at their burst.
void expect_small_spiral(const catalogue_run_t& run, std::uint32_t rgb)
{
    EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef071"}));
    EXPECT_FALSE(run.last().started_listed);
    EXPECT_EQ(run.last().effects, 0);
    const auto crosses = laid_in(5);
    ASSERT_FALSE(crosses.empty());
    for (const CBillboard* cross : crosses)
        EXPECT_EQ(cross->initial.colour, rgb);
}

std::vector<const CPrimitive*> rain_lights()
{
    std::vector<const CPrimitive*> lights;
    for (const CBillboard* particle : laid_in(5))
        if (const auto* light = dynamic_cast<const CPrimitive*>(particle))
            lights.push_back(light);
    return lights;
}

std::vector<catalogue_case_t> small_healing_cases()
{
    return {
        {"id_20_is_the_blue_spiral_ending_at_its_burst", heal_request(20, 3, 2), steady_frames(40),
         [](const catalogue_run_t& run) { expect_small_spiral(run, 0x006464C8u); }},
        {"id_24_is_the_violet_one", heal_request(24, 3, 2), steady_frames(40),
         [](const catalogue_run_t& run) { expect_small_spiral(run, 0x00A050F0u); }},
        {"id_604_is_the_violet_one_too", heal_request(604, 3, 2), steady_frames(40),
         [](const catalogue_run_t& run) { expect_small_spiral(run, 0x00A050F0u); }},
        {"id_390_rains_forty_lights_and_crosses_over_0_78_s_before_its_late_spiral", heal_request(390, 2, 3),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef071"}));
             const auto lights = rain_lights();
             ASSERT_EQ(lights.size(), 40u);
             for (std::size_t i = 0; i < lights.size(); ++i) {
                 const CPrimitive* light = lights[i];
                 EXPECT_NEAR(light->age, -0.02 * double(i), 1e-12);
                 const D3DXVECTOR3 foot = light->positionTween.a;
                 EXPECT_FLOAT_EQ(foot.y, heal_area_point.y) << "falls to the floor";
                 EXPECT_LE(std::hypot(foot.x - heal_area_point.x, foot.z - heal_area_point.z), 2.6f + 1e-4f);
                 EXPECT_GE(light->initial.position.y - foot.y, 1.4f * 3.0f - 1e-4f);
                 EXPECT_LT(light->initial.position.y - foot.y, 1.75f * 3.0f + 1e-4f);
                 EXPECT_EQ(light->initial.colour, 0xC8FFFFFFu);
                 EXPECT_TRUE(light->tiltToAxis && light->faceCamera && light->depthTest);
             }
             EXPECT_NEAR(lights.back()->age, -0.78, 1e-12);
             std::vector<const CBillboard*> crosses;
             for (const CBillboard* particle : laid_in(5))
                 if (!dynamic_cast<const CPrimitive*>(particle))
                     crosses.push_back(particle);
             ASSERT_EQ(crosses.size(), 40u);
             EXPECT_NEAR(crosses.back()->age, -0.78, 1e-12);
             for (const CBillboard* cross : crosses) {
                 EXPECT_EQ(cross->initial.colour, 0xFFFFFFFFu);
                 EXPECT_FLOAT_EQ(cross->initial.rotation, 0.7853982f);
                 EXPECT_FALSE(cross->depthTest);
             }
             const auto spirals = registered_of<efEffect::CHealing>();
             ASSERT_EQ(spirals.size(), 1u);
             EXPECT_NEAR(spirals.front()->time, -0.3, 1e-12);
         }},
        {"id_390_spiral_starts_winding_after_0_3_s", heal_request(390, 2, 3), steady_frames(17),
         [](const catalogue_run_t&) {
             for (const CBillboard* particle : laid_in(5))
                 EXPECT_NE(particle->initial.colour & 0x00FFFFFFu, 0x00A050F0u) << "no spiral cross yet at 0.28 s";
         }},
    };
}

class SmallHealingCases : public CatalogueCaseTest {};
TEST_P(SmallHealingCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, SmallHealingCases, testing::ValuesIn(small_healing_cases()), case_name);

// Id 5's combo, on the overlay: its ground ring in the variant's first colour.
catalogue_case_t combo_case(const char* name, std::int32_t variant, std::uint32_t firstRgb)
{
    return {name, heal_request(5, 2, 0, variant), zero_frames(1), [firstRgb](const catalogue_run_t& run) {
                EXPECT_FALSE(EffectOverlay);
                const auto combos = registered_of<efEffect::CCombo>();
                ASSERT_EQ(combos.size(), 1u);
                EXPECT_EQ(combos.front()->updateMask, 2);
                const auto laid = laid_in(5);
                ASSERT_FALSE(laid.empty());
                EXPECT_EQ(laid.front()->initial.colour, 0xFF000000u | firstRgb);
                EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef802"}));
            }};
}

// The impact presets turn their burst's core by the request's first parameter.
catalogue_case_t preset_case(const char* name, std::int32_t id, float rotation)
{
    return {name, heal_request(id, 2, rotation), zero_frames(1), [rotation](const catalogue_run_t& run) {
                const auto laid = laid_in(5);
                ASSERT_FALSE(laid.empty());
                EXPECT_FLOAT_EQ(laid.front()->initial.rotation, rotation);
                EXPECT_TRUE(run.sounds.empty());
            }};
}

std::vector<catalogue_case_t> combo_preset_cases()
{
    return {
        combo_case("id_5_variant_1_red", 1, 0xC85050),
        combo_case("id_5_variant_2_blue", 2, 0x6464C8),
        combo_case("id_5_variant_7_repeats_2", 7, 0x6464C8),
        combo_case("id_5_variant_3_green", 3, 0x64FA14),
        combo_case("id_5_variant_6_orange", 6, 0xC86432),
        combo_case("id_5_variant_0_falls_back_to_grey", 0, 0xA0A0A0),
        combo_case("id_5_variant_8_falls_back_to_grey", 8, 0xA0A0A0),
        combo_case("id_5_variant_minus_1_falls_back_to_grey", -1, 0xA0A0A0),
        preset_case("id_13_turns_by_the_first_parameter", 13, 0.7f),
        preset_case("id_14_turns_by_the_first_parameter", 14, 1.1f),
        preset_case("id_15_turns_by_the_first_parameter", 15, -0.4f),
        preset_case("id_16_turns_by_the_first_parameter", 16, 2.0f),
        {"id_17_is_the_red_ring_with_its_flash", heal_request(17, 2), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_GT(run.last().particles[5], 12) << "twelve slashes, shines and the flash";
             EXPECT_TRUE(run.sounds.empty());
         }},
        {"id_84_turns_each_of_its_eight_impacts_its_own_way", heal_request(84, 2), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef810", "ef061", "ef014"}));
             EXPECT_GT(run.last().particles[5], 8 * 10);
         }},
        {"impact_presets_of_scale_zero_stay_finite", heal_request(14, 0), steady_frames(30),
         [](const catalogue_run_t&) {
             for (const CBillboard* particle : laid_in(5)) {
                 EXPECT_TRUE(std::isfinite(particle->current.position.x));
                 EXPECT_TRUE(std::isfinite(particle->current.size.y));
             }
         }},
    };
}

class ComboPresetCases : public CatalogueCaseTest {};
TEST_P(ComboPresetCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, ComboPresetCases, testing::ValuesIn(combo_preset_cases()), case_name);

} // namespace
} // namespace orvane::test
