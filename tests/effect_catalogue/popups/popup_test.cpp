// The battle pop-ups: the places, sizes and sheet cells of the digits for several values, kinds,
// view distances and camera directions, the words with their echoes, and the kinds that show
// nothing.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/popups/popup.h"
#include "effect/catalogue/popups/popup_curves.h"
#include "effect/factory/play_effect.h"
#include "effect/toolkit/vertex_mgr.h"

#include <cmath>
#include <limits>

namespace orvane::test {
namespace {

constexpr float popup_w = 0.84f * 0.93f;
constexpr float popup_h = 1.05f * 0.93f;

std::vector<const CBillboard*> popup_particles()
{
    std::vector<const CBillboard*> found;
    if (const CVertexMgr* batch = VertexMgrTable[8])
        for (const CBillboard* particle : batch->particles)
            if (particle)
                found.push_back(particle);
    return found;
}

// Starts a pop-up under a camera looking along `forward` from `distance` away.
catalogue_start_t popup_under_view(D3DXVECTOR3 forward, float distance, std::function<CEffect*()> make)
{
    return [=] {
        GetEffectView().forward = forward;
        GetEffectView().distance = distance;
        return make();
    };
}

catalogue_start_t number_popup(std::int32_t value, std::int32_t kind, bool emphasised = false, float distance = 20.0f,
                               D3DXVECTOR3 forward = {0, 0, 1})
{
    return popup_under_view(forward, distance, [=] {
        return static_cast<CEffect*>(new efEffect::CPopup(D3DXVECTOR3(1, 2, 3), value, kind, emphasised));
    });
}

catalogue_start_t word_popup(std::int32_t kind, float distance = 20.0f)
{
    return popup_under_view({0, 0, 1}, distance, [=] {
        return static_cast<CEffect*>(new efEffect::CPopup(D3DXVECTOR3(1, 2, 3), kind));
    });
}

// The request of a pop-up id as the presentation sends it: the value in the first parameter, the
// emphasis flag in the second.
catalogue_start_t popup_request(std::int32_t id, std::int32_t value, std::int32_t flag)
{
    return popup_under_view({0, 0, 1}, 20.0f, [=] {
        SEffectRequest request = plain_request(id);
        request.position = D3DXVECTOR3(1, 2, 3);
        request.param1.i = value;
        request.param2.i = flag;
        return PlayEffect(request);
    });
}

// The digit a particle shows, read back from its cell of the sheet.
int shown_digit(const CBillboard& particle)
{
    return int(std::lround((particle.initial.uv.x * 320.0f - 1.0f) / 32.0f));
}

void expect_point(const CBillboard& particle, D3DXVECTOR3 expected)
{
    EXPECT_NEAR(particle.initial.position.x, expected.x, 1e-4f);
    EXPECT_NEAR(particle.initial.position.y, expected.y, 1e-4f);
    EXPECT_NEAR(particle.initial.position.z, expected.z, 1e-4f);
}

void expect_digits(const std::vector<int>& digits)
{
    const auto particles = popup_particles();
    ASSERT_EQ(particles.size(), digits.size());
    for (std::size_t i = 0; i < digits.size(); ++i)
        EXPECT_EQ(shown_digit(*particles[i]), digits[i]) << "place " << i;
}

// A one-frame effect: gone after its first update, its digits left to rise.
void expect_ended(const catalogue_run_t& run)
{
    EXPECT_FALSE(run.frames.front().started_listed);
    EXPECT_EQ(run.frames.front().effects, 0);
}

std::vector<catalogue_case_t> popup_cases()
{
    std::vector<catalogue_case_t> cases = {
        {"three_digits_rise_across_the_screen", number_popup(305, 2), zero_frames(1),
         [](const catalogue_run_t& run) {
             expect_ended(run);
             expect_digits({5, 0, 3});
             const auto p = popup_particles();
             // Looking along +z the row runs along +x, the least significant digit rightmost.
             expect_point(*p[0], {1 + 1.12f, 2, 3});
             expect_point(*p[1], {1, 2, 3});
             expect_point(*p[2], {1 - 1.12f, 2, 3});
             const D3DXVECTOR4 five = p[0]->initial.uv;
             EXPECT_FLOAT_EQ(five.x, 161.0f / 320);
             EXPECT_FLOAT_EQ(five.z, 191.0f / 320);
             EXPECT_FLOAT_EQ(five.y, 81.0f / 192);
             EXPECT_FLOAT_EQ(five.w, 119.0f / 192);
             EXPECT_FLOAT_EQ(p[0]->initial.size.x, popup_w);
             EXPECT_FLOAT_EQ(p[0]->initial.size.y, popup_h);
             EXPECT_EQ(p[0]->lifetime, 0.7);
             EXPECT_EQ(p[0]->group, 8);
             EXPECT_FALSE(p[0]->depthTest);
             EXPECT_EQ(p[0]->positionTween.interpolator, &TweenOffset3);
             EXPECT_EQ(p[0]->positionTween.ease, &EaseSqrt);
             EXPECT_FLOAT_EQ(p[0]->positionTween.a.y, 1.5f);
             EXPECT_FLOAT_EQ(p[0]->alphaTween.b, 0.75f);
         }},
        {"zero_is_one_digit_on_the_point", number_popup(0, 0), zero_frames(1),
         [](const catalogue_run_t&) {
             expect_digits({0});
             expect_point(*popup_particles()[0], {1, 2, 3});
         }},
        {"the_lowest_value_shows_ten_digits", number_popup(std::numeric_limits<std::int32_t>::min(), 1),
         zero_frames(1), [](const catalogue_run_t&) { expect_digits({8, 4, 6, 3, 8, 4, 7, 4, 1, 2}); }},
        {"a_negative_value_shows_its_magnitude", number_popup(-42, 3), zero_frames(1),
         [](const catalogue_run_t&) { expect_digits({2, 4}); }},
        {"the_largest_value_shows_ten_digits", number_popup(std::numeric_limits<std::int32_t>::max(), 0),
         zero_frames(1), [](const catalogue_run_t&) { expect_digits({7, 4, 6, 3, 8, 4, 7, 4, 1, 2}); }},
        {"kind_four_takes_the_short_bottom_row", number_popup(9, 4), zero_frames(1),
         [](const catalogue_run_t&) {
             const D3DXVECTOR4 uv = popup_particles()[0]->initial.uv;
             EXPECT_FLOAT_EQ(uv.x, 289.0f / 320);
             EXPECT_FLOAT_EQ(uv.y, 161.0f / 192);
             EXPECT_FLOAT_EQ(uv.w, 1.0f);
         }},
        {"at_distance_forty_the_scale_stays", number_popup(12, 0, false, 40.0f), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto p = popup_particles();
             EXPECT_FLOAT_EQ(p[0]->initial.size.x, popup_w);
             expect_point(*p[0], {1 + 0.56f, 2, 3});
         }},
        {"at_distance_eighty_everything_doubles", number_popup(12, 0, false, 80.0f), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto p = popup_particles();
             EXPECT_FLOAT_EQ(p[0]->initial.size.x, 2 * popup_w);
             EXPECT_FLOAT_EQ(p[0]->initial.size.y, 2 * popup_h);
             expect_point(*p[0], {1 + 1.12f, 2, 3});
             expect_point(*p[1], {1 - 1.12f, 2, 3});
             EXPECT_FLOAT_EQ(p[0]->positionTween.a.y, 3.0f);
         }},
        {"looking_along_minus_z_the_row_turns", number_popup(12, 0, false, 20.0f, {0, 0, -1}), zero_frames(1),
         [](const catalogue_run_t&) { expect_point(*popup_particles()[0], {1 - 0.56f, 2, 3}); }},
        {"looking_along_plus_x_the_row_runs_along_minus_z", number_popup(12, 0, false, 20.0f, {1, 0, 0}),
         zero_frames(1), [](const catalogue_run_t&) { expect_point(*popup_particles()[0], {1, 2, 3 - 0.56f}); }},
        {"a_camera_straight_down_lays_the_row_along_x", number_popup(12, 0, false, 20.0f, {0, -1, 0}),
         zero_frames(1), [](const catalogue_run_t&) { expect_point(*popup_particles()[0], {1 + 0.56f, 2, 3}); }},
        {"an_emphasised_number_slams_in_from_triple_size", number_popup(7, 0, true), zero_frames(1),
         [](const catalogue_run_t&) {
             const CBillboard& digit = *popup_particles()[0];
             expect_point(digit, {1, 2 + 0.75f * 1.5f, 3});
             EXPECT_FLOAT_EQ(digit.initial.size.x, 3 * 1.5f * popup_w);
             EXPECT_EQ(digit.sizeTween.interpolator, &TweenLerp2);
             EXPECT_EQ(digit.sizeTween.ease, &efEffect::PopupPopInCurve);
             EXPECT_FLOAT_EQ(digit.sizeTween.a.y, 1.5f * popup_h);
             EXPECT_TRUE(TweenKeeps(digit.positionTween)) << "no motion";
             EXPECT_FLOAT_EQ(digit.alphaTween.a, 0.2f);
         }},
        {"the_digits_fade_out_after_their_lifetime", number_popup(305, 2), steady_frames(50),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[30].particles[8], 3);
             EXPECT_EQ(run.last().particles[8], 0);
         }},
        {"a_miss_bounces_with_one_echo", word_popup(efEffect::popup_miss_word), zero_frames(1),
         [](const catalogue_run_t& run) {
             expect_ended(run);
             const auto p = popup_particles();
             ASSERT_EQ(p.size(), 2u);
             EXPECT_FLOAT_EQ(p[0]->initial.size.x, 1.75f);
             EXPECT_FLOAT_EQ(p[0]->initial.size.y, 0.875f);
             EXPECT_EQ(p[0]->positionTween.ease, &efEffect::PopupBounceCurve);
             EXPECT_FLOAT_EQ(p[0]->positionTween.a.y, 3.0f);
             EXPECT_EQ(p[0]->sizeTween.ease, &efEffect::PopupGrowCurve);
             EXPECT_FLOAT_EQ(p[0]->sizeTween.a.x, 3.5f);
             EXPECT_EQ(p[0]->lifetime, 1.2);
             expect_point(*p[1], {1, 3.5f, 3});
             EXPECT_EQ(p[1]->initial.colour, 0x28FFFFFFu);
             EXPECT_DOUBLE_EQ(p[1]->age, -0.36);
         }},
        {"a_level_up_has_two_echoes_far_away", word_popup(efEffect::popup_level_up_word, 80.0f), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto p = popup_particles();
             ASSERT_EQ(p.size(), 3u);
             EXPECT_FLOAT_EQ(p[0]->initial.size.x, 5.25f / 2);
             EXPECT_FLOAT_EQ(p[0]->positionTween.a.y, 6.0f);
             expect_point(*p[2], {1, 5, 3});
             EXPECT_DOUBLE_EQ(p[2]->age, -0.46);
             EXPECT_FLOAT_EQ(p[2]->sizeTween.a.x, 10.5f);
         }},
    };
    // The ids reach the class through the installed catalogue; each answers nothing.
    const std::vector<catalogue_case_t> requested = {
        {"id_693_rises_in_row_two", popup_request(693, 305, 0), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.started, nullptr);
             expect_ended(run);
             expect_digits({5, 0, 3});
             const CBillboard& five = *popup_particles()[0];
             EXPECT_FLOAT_EQ(five.initial.uv.y, 81.0f / 192);
             EXPECT_FLOAT_EQ(five.positionTween.a.y, 1.5f);
         }},
        {"id_690_flagged_slams_in_row_three", popup_request(690, 46, 1), zero_frames(1),
         [](const catalogue_run_t& run) {
             expect_ended(run);
             expect_digits({6, 4});
             const CBillboard& six = *popup_particles()[0];
             EXPECT_FLOAT_EQ(six.initial.uv.y, 121.0f / 192);
             EXPECT_EQ(six.sizeTween.ease, &efEffect::PopupPopInCurve);
         }},
        {"id_688_is_the_level_up_word", popup_request(688, 0, 0), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.started, nullptr);
             expect_ended(run);
             const auto p = popup_particles();
             ASSERT_EQ(p.size(), 3u);
             EXPECT_EQ(p[0]->positionTween.ease, &efEffect::PopupBounceCurve);
             EXPECT_DOUBLE_EQ(p[2]->age, -0.46);
         }},
    };
    cases.insert(cases.end(), requested.begin(), requested.end());
    for (std::int32_t kind : {5, 6, 7, 8, 9, 12, -1})
        cases.push_back({(kind < 0 ? "kind_minus_" + std::to_string(-kind) : "kind_" + std::to_string(kind)) + "_shows_nothing", number_popup(123, kind),
                         zero_frames(1), [](const catalogue_run_t& run) {
                             expect_ended(run);
                             EXPECT_EQ(run.last().all_particles(), 0);
                         }});
    return cases;
}

class PopupCases : public CatalogueCaseTest {};
TEST_P(PopupCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, PopupCases, testing::ValuesIn(popup_cases()), case_name);

TEST(PopupCurves, KnownPoints)
{
    struct point_t {
        float (*curve)(double);
        double x;
        float expected;
    };
    const point_t points[] = {
        {&efEffect::PopupBounceCurve, 0.0, 0.0f},   {&efEffect::PopupBounceCurve, 0.075, std::sqrt(0.5f)},
        {&efEffect::PopupBounceCurve, 0.15, 1.0f},  {&efEffect::PopupBounceCurve, 0.299999, 0.5f},
        {&efEffect::PopupBounceCurve, 0.4, 0.75f},  {&efEffect::PopupBounceCurve, 0.5, 0.5f},
        {&efEffect::PopupBounceCurve, 2.0, 0.5f},   {&efEffect::PopupGrowCurve, 0.15, 0.5f},
        {&efEffect::PopupGrowCurve, 0.3, 1.0f},     {&efEffect::PopupGrowCurve, 0.9, 1.0f},
        {&efEffect::PopupPopInCurve, 0.1, 0.25f},   {&efEffect::PopupPopInCurve, 0.2, 1.0f},
        {&efEffect::PopupPopInCurve, 0.7, 1.0f},
    };
    for (const point_t& p : points)
        EXPECT_NEAR(p.curve(p.x), p.expected, 1e-5f) << p.x;
}

} // namespace
} // namespace orvane::test
