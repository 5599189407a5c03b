// The musical note's cell, bob and pulse (603 with a cell, with a negative parameter, the fourth
// row and beyond the sheet); the ring band's shape, sides, delay and refused mesh; the ball
// fountain's bands, spray and swirls sharing its delay.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/ball_fountain.h"
#include "effect/catalogue/popups/musical_note.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"
#include "platform/d3d9/null_renderer.h"

#include <cmath>

namespace orvane::test {
namespace {

const D3DXVECTOR3 fountain_point(1, 0, 2);

SEffectRequest note_request(float parameter)
{
    SEffectRequest request = plain_request(603);
    request.position = fountain_point;
    request.scale = 2.0f;
    request.param1.f = parameter;
    return request;
}

const CBillboard& the_note()
{
    const auto notes = laid_in(2);
    EXPECT_EQ(notes.size(), 1u);
    return *notes.at(0);
}

D3DXVECTOR4 cell_rect(float left, float top)
{
    return {left, top, left + 0.25f, top + 0.25f};
}

catalogue_case_t note_cell_case(const char* name, float parameter, D3DXVECTOR4 rect)
{
    return {name, by_request(note_request(parameter)), zero_frames(1),
            [rect](const catalogue_run_t&) { EXPECT_EQ(the_note().initial.uv, rect); }};
}

std::vector<catalogue_case_t> note_cases()
{
    return {
        {"603_floats_its_cell_bobbing_and_pulsing", by_request(note_request(6.0f)), zero_frames(1),
         [](const catalogue_run_t&) {
             const CBillboard& note = the_note();
             EXPECT_EQ(note.initial.uv, cell_rect(0.5f, 0.25f));
             EXPECT_EQ(note.lifetime, 0.8);
             EXPECT_EQ(note.initial.colour, 0xFFFFFFFFu);
             EXPECT_TRUE(note.depthTest);
             const float s0 = note.initial.size.x;
             EXPECT_GE(s0, 1.6f);
             EXPECT_LT(s0, 2.0f);
             EXPECT_GE(note.sizeTween.a.x, 1.1f * s0 - 1e-5f);
             EXPECT_LT(note.sizeTween.a.x, 1.5f * s0 + 1e-5f);
             EXPECT_EQ(note.sizeTween.ease, &EaseSineArch4);
             EXPECT_LE(std::abs(note.initial.rotation), 0.3141593f);
             // Up or down by at most a size, then back.
             EXPECT_EQ(note.positionTween.ease, &EaseSineArch2);
             const D3DXVECTOR3 bob = note.positionTween.a - note.initial.position;
             EXPECT_EQ(bob.x, 0.0f);
             EXPECT_EQ(bob.z, 0.0f);
             EXPECT_LE(std::abs(bob.y), 2.0f);
             // In front of the position (towards -z), one to two sizes up.
             EXPECT_LT(note.initial.position.z, fountain_point.z);
             EXPECT_GE(note.initial.position.y, 2.0f);
             EXPECT_LT(note.initial.position.y, 4.0f);
         }},
        note_cell_case("603_cell_0_is_the_top_left", 0.0f, cell_rect(0, 0)),
        note_cell_case("603_cell_13_is_in_the_fourth_row", 13.7f, cell_rect(0.25f, 0.75f)),
        note_cell_case("603_cell_17_lies_below_the_sheet", 17.0f, cell_rect(0.25f, 1.0f)),
        {"603_with_a_negative_parameter_picks_one_of_the_first_twelve", by_spawn([] {}), zero_frames(1),
         [](const catalogue_run_t&) {
             std::set<std::pair<float, float>> cells;
             for (int round = 0; round < 60; ++round) {
                 by_request(note_request(-1.0f))();
                 const CBillboard& note = *laid_in(2).back();
                 EXPECT_LT(note.initial.uv.y, 0.75f) << "never the fourth row";
                 cells.insert({note.initial.uv.x, note.initial.uv.y});
             }
             EXPECT_GT(cells.size(), 6u);
         }},
    };
}

std::vector<const CEffectModel*> bands()
{
    return registered_models();
}

std::vector<catalogue_case_t> fountain_cases()
{
    return {
        {"700_raises_four_bands_a_spray_and_six_swirls_one_after_another",
         [] {
             SEffectRequest request = plain_request(700);
             request.position = fountain_point;
             request.scale = 2.0f;
             return by_request(request)();
         },
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef105"}));
             struct band_t {
                 std::int32_t group;
                 std::uint32_t colour;
                 D3DXVECTOR3 reach;
                 bool cull;
             };
             const band_t expected[] = {{2, 0xFF5AC8FF, {1.6f, 16, 1.6f}, false},
                                        {2, 0xFF5AC8FF, {2, 8, 2}, false},
                                        {5, 0x40FFFFFF, {1.6f, 16, 1.6f}, true},
                                        {5, 0x40FFFFFF, {2, 8, 2}, true}};
             ASSERT_EQ(bands().size(), 4u);
             for (std::size_t i = 0; i < 4; ++i) {
                 const CEffectModel& band = *bands()[i];
                 EXPECT_EQ(band.group, expected[i].group) << i;
                 EXPECT_EQ(band.start.bottomColour, expected[i].colour) << i;
                 EXPECT_EQ(band.start.topColour, expected[i].colour & 0x00FFFFFFu) << "transparent at the top";
                 EXPECT_EQ(band.scaleTween.a, expected[i].reach) << i;
                 EXPECT_EQ(band.scaleTween.interpolator, &TweenSineArc);
                 EXPECT_EQ(band.cull, expected[i].cull) << i;
                 EXPECT_EQ(band.start.uvRect, D3DXVECTOR4(0, 0, 4, 1));
                 EXPECT_EQ(band.lifetime, 0.5);
             }
             // The band widens straight while it rises to its height at half its life and sinks.
             D3DXVECTOR3 scale;
             bands()[0]->scaleTween.evaluate(scale, bands()[0]->start.scale, 0.25, 0.5);
             EXPECT_NEAR(scale.x, 0.8f, 1e-5f);
             EXPECT_NEAR(scale.y, 16.0f, 1e-4f);
             std::vector<double> swirlDelays;
             int spray = 0;
             for (const CBillboard* particle : laid_in(5)) {
                 if (dynamic_cast<const CPrimitive*>(particle))
                     swirlDelays.push_back(-particle->age);
                 else
                     ++spray;
             }
             EXPECT_EQ(spray, 12);
             ASSERT_EQ(swirlDelays.size(), 6u);
             for (std::size_t i = 0; i < 6; ++i)
                 EXPECT_NEAR(swirlDelays[i], 0.25 + 0.08 * double(i), 1e-9);
         }},
        {"a_delayed_fountain_delays_its_bands_spray_and_swirls_alike",
         by_spawn([] { efEffect::SpawnBallFountain(fountain_point, 1.0f, 0.3); }), zero_frames(1),
         [](const catalogue_run_t&) {
             ASSERT_EQ(bands().size(), 4u);
             for (const CEffectModel* band : bands())
                 EXPECT_DOUBLE_EQ(band->time, -0.3);
             std::vector<double> swirlDelays;
             for (const CBillboard* particle : laid_in(5)) {
                 if (dynamic_cast<const CPrimitive*>(particle))
                     swirlDelays.push_back(-particle->age);
                 else
                     EXPECT_NEAR(particle->age, -0.3, 1e-9) << "the spray";
             }
             ASSERT_EQ(swirlDelays.size(), 6u);
             EXPECT_NEAR(swirlDelays.front(), 0.55, 1e-9);
             EXPECT_NEAR(swirlDelays.back(), 0.95, 1e-9);
         }},
        {"a_band_whose_mesh_is_refused_is_answered_unchanged",
         by_spawn([] {
             platform::d3d9::null_renderer_of(D3D_GetDevice())->vertex_buffers_before_refusal = 0;
             const CEffectModel* band = efEffect::SpawnRingBand(fountain_point, 0xFF5AC8FF, 2, 8, 2, 5, 0.5, 0.3);
             ASSERT_NE(band, nullptr);
             EXPECT_EQ(band->texture, nullptr);
             EXPECT_TRUE(TweenKeeps(band->scaleTween));
             EXPECT_EQ(band->start.topColour, 0xFF5AC8FFu);
             EXPECT_EQ(band->time, 0.0);
         }),
         zero_frames(1), [](const catalogue_run_t&) { EXPECT_EQ(bands().size(), 1u); }},
    };
}

std::vector<catalogue_case_t> note_fountain_cases()
{
    std::vector<catalogue_case_t> all = note_cases();
    for (const catalogue_case_t& item : fountain_cases())
        all.push_back(item);
    return all;
}

class NoteFountainCases : public CatalogueCaseTest {};
TEST_P(NoteFountainCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, NoteFountainCases, testing::ValuesIn(note_fountain_cases()), case_name);

} // namespace
} // namespace orvane::test
