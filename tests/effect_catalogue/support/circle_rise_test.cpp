// The stacked circle auras: their curves at the ends and breaks against the formulas, the spiral
// path, each recipe's rings and sounds, and a scale of 0 collapsing the rings while the sounds keep
// their times.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/support/circle_rise_curves.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/vertex_mgr.h"

#include <cmath>
#include <numbers>

namespace orvane::test {
namespace {

struct curve_point_t {
    const char* name;
    EaseFunction curve;
    double x;
    double want;
};

TEST(CircleRiseCurves, MeetTheirFormulasAtTheEndsAndBreaks)
{
    const curve_point_t points[] = {
        {"hold then fall at 0", &efEffect::EaseHoldThenFall, 0.0, 1.0},
        {"hold then fall just before 0.2", &efEffect::EaseHoldThenFall, 0.199, 1.0},
        {"hold then fall at 0.2", &efEffect::EaseHoldThenFall, 0.2, 1.0},
        {"hold then fall at 0.4", &efEffect::EaseHoldThenFall, 0.4, 1.0 - (0.4 - 0.2) / 0.4},
        {"hold then fall at 0.6", &efEffect::EaseHoldThenFall, 0.6, 0.0},
        {"hold then fall at 1", &efEffect::EaseHoldThenFall, 1.0, 0.0},
        {"late rise 65 at 0.65", &efEffect::EaseLateRise65, 0.65, 0.0},
        {"late rise 65 at 0.8", &efEffect::EaseLateRise65, 0.8, (0.8 - 0.65) / 0.35},
        {"late rise 65 at 1", &efEffect::EaseLateRise65, 1.0, 1.0},
        {"late rise 30 at 0.29", &efEffect::EaseLateRise30, 0.29, 0.0},
        {"late rise 30 at 0.3", &efEffect::EaseLateRise30, 0.3, 0.0},
        {"late rise 30 at 1", &efEffect::EaseLateRise30, 1.0, 1.0},
        {"double pulse at 0.2", &efEffect::EaseDoublePulse, 0.2, 0.0},
        {"double pulse at 0.4", &efEffect::EaseDoublePulse, 0.4, 1.0},
        {"double pulse at 0.5", &efEffect::EaseDoublePulse, 0.5, std::sin(std::numbers::pi * 0.3 / 0.4)},
        {"double pulse at 0.6", &efEffect::EaseDoublePulse, 0.6, 0.0},
        {"double pulse at 0.7", &efEffect::EaseDoublePulse, 0.7, std::sin(std::numbers::pi / 2.0 * 0.1 / 0.2)},
        {"double pulse at 0.8", &efEffect::EaseDoublePulse, 0.8, 1.0},
        {"double pulse at 1", &efEffect::EaseDoublePulse, 1.0, 1.0},
    };
    for (const curve_point_t& point : points)
        EXPECT_NEAR(point.curve(point.x), point.want, 1e-6) << point.name;
}

TEST(CircleRiseCurves, TheSpiralPathTurnsItsRadiusAndAngleWithTheCurve)
{
    const D3DXVECTOR3 start(1.0f, 2.0f, 3.0f);
    const D3DXVECTOR3 a(4.0f, 0.5f, float(std::numbers::pi));
    D3DXVECTOR3 out;
    // Held: the curve is 1, so the radius is whole and the angle A.y + A.z.
    EXPECT_TRUE(efEffect::TweenSpiralXZ(out, start, 0.1, 2.0, &efEffect::EaseHoldThenFall, a, {}));
    const float held = 0.5f + float(std::numbers::pi);
    expect_near_point(out, start + D3DXVECTOR3(4.0f * std::sin(held), 0.0f, 4.0f * std::cos(held)));
    // Half way down the fall: half the radius at A.y + A.z / 2.
    efEffect::TweenSpiralXZ(out, start, 0.8, 2.0, &efEffect::EaseHoldThenFall, a, {});
    const float angle = 0.5f + float(std::numbers::pi) / 2.0f;
    expect_near_point(out, start + D3DXVECTOR3(2.0f * std::sin(angle), 0.0f, 2.0f * std::cos(angle)));
    // Drawn in: on the start.
    efEffect::TweenSpiralXZ(out, start, 1.5, 2.0, &efEffect::EaseHoldThenFall, a, {});
    expect_near_point(out, start);
}

std::vector<const CPrimitive*> rings()
{
    std::vector<const CPrimitive*> found;
    if (const CVertexMgr* batch = VertexMgrTable[5])
        for (const CBillboard* particle : batch->particles)
            if (const auto* ring = dynamic_cast<const CPrimitive*>(particle))
                found.push_back(ring);
    return found;
}

catalogue_start_t circle_rise(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = D3DXVECTOR3(1.0f, 2.0f, 3.0f);
    request.scale = scale;
    return by_request(request);
}

const std::vector<std::string> sounds_388 = {"ef075", "ef075b after 0.15 at 100", "ef075b after 0.3 at 100",
                                             "ef098 after 1.3 at 100", "ef103 after 1.3 at 100"};
const std::vector<std::string> sounds_638 = {"ef098", "ef103 after 0.42 at 100"};
const std::vector<std::string> sounds_648 = {"ef098", "se027 after 0.28 at 100", "se027 after 0.84 at 100"};

// The level heights 0, s/4 and s/2 over the position, each ring flat and facing up.
void expect_stacked(const std::vector<const CPrimitive*>& stack, float scale, std::size_t perLevel)
{
    ASSERT_EQ(stack.size(), 3 * perLevel);
    for (std::size_t i = 0; i < stack.size(); ++i) {
        const float height = 2.0f + float(i / perLevel) * scale / 4.0f;
        EXPECT_FLOAT_EQ(stack[i]->initial.position.y, height);
        EXPECT_EQ(stack[i]->initial.size, D3DXVECTOR2(scale, scale));
        EXPECT_EQ(stack[i]->axis, D3DXVECTOR3(0.0f, 1.0f, 0.0f));
        EXPECT_FALSE(stack[i]->tiltToAxis);
        EXPECT_TRUE(stack[i]->depthTest);
        EXPECT_FLOAT_EQ(stack[i]->alphaTween.a, 0.2f);
    }
}

std::vector<catalogue_case_t> circle_rise_cases()
{
    return {
        {"rings_388_stand_out_and_spiral_in", circle_rise(388, 2.0f), zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto stack = rings();
             expect_stacked(stack, 2.0f, 1);
             for (std::size_t k = 0; k < stack.size(); ++k) {
                 EXPECT_EQ(stack[k]->initial.colour, 0xFF643296u);
                 EXPECT_EQ(stack[k]->lifetime, 2.0);
                 EXPECT_EQ(stack[k]->positionTween.a,
                           D3DXVECTOR3(4.0f, 2.0f * float(std::numbers::pi) * float(k) / 3.0f, 2.0f * float(std::numbers::pi)));
                 EXPECT_EQ(stack[k]->sizeTween.a, D3DXVECTOR2(0.0f, 0.0f));
                 EXPECT_FLOAT_EQ(stack[k]->alphaTween.b, 1.0f);
             }
             EXPECT_EQ(run.sounds, sounds_388);
         }},
        {"rings_388_are_held_out_at_their_start", circle_rise(388, 2.0f), steady_frames(2),
         [](const catalogue_run_t&) {
             for (const CPrimitive* ring : rings()) {
                 const D3DXVECTOR3 out = ring->current.position - ring->initial.position;
                 EXPECT_NEAR(std::hypot(out.x, out.z), 4.0f, 1e-4f);
             }
         }},
        {"rings_638_shrink_late_in_pairs", circle_rise(638, 2.0f), zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto stack = rings();
             expect_stacked(stack, 2.0f, 2);
             for (std::size_t i = 0; i < stack.size(); ++i) {
                 EXPECT_EQ(stack[i]->initial.colour, i % 2 == 0 ? 0xFFC86432u : 0xFFC83232u);
                 EXPECT_EQ(stack[i]->lifetime, 1.4);
                 EXPECT_EQ(stack[i]->sizeTween.ease, &efEffect::EaseLateRise30);
                 EXPECT_EQ(stack[i]->sizeTween.a, D3DXVECTOR2(0.0f, 0.0f));
             }
             EXPECT_EQ(run.sounds, sounds_638);
         }},
        {"rings_648_pulse_to_half_size", circle_rise(648, 2.0f), zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto stack = rings();
             expect_stacked(stack, 2.0f, 2);
             for (std::size_t i = 0; i < stack.size(); ++i) {
                 EXPECT_EQ(stack[i]->initial.colour, i % 2 == 0 ? 0xFFC86496u : 0xFF50283Cu);
                 EXPECT_EQ(stack[i]->sizeTween.ease, &efEffect::EaseDoublePulse);
                 EXPECT_EQ(stack[i]->sizeTween.a, D3DXVECTOR2(1.0f, 1.0f));
                 EXPECT_FLOAT_EQ(stack[i]->alphaTween.b, 0.9f);
             }
             EXPECT_EQ(run.sounds, sounds_648);
         }},
        {"scale_zero_collapses_388_onto_the_point_on_time", circle_rise(388, 0.0f), steady_frames(3),
         [](const catalogue_run_t& run) {
             for (const CPrimitive* ring : rings()) {
                 expect_near_point(ring->current.position, D3DXVECTOR3(1.0f, 2.0f, 3.0f));
                 EXPECT_EQ(ring->current.size, D3DXVECTOR2(0.0f, 0.0f));
             }
             EXPECT_EQ(run.sounds, sounds_388);
         }},
        {"scale_zero_collapses_648_on_time", circle_rise(648, 0.0f), steady_frames(3),
         [](const catalogue_run_t& run) {
             for (const CPrimitive* ring : rings()) {
                 expect_near_point(ring->current.position, D3DXVECTOR3(1.0f, 2.0f, 3.0f));
                 EXPECT_EQ(ring->current.size, D3DXVECTOR2(0.0f, 0.0f));
             }
             EXPECT_EQ(run.sounds, sounds_648);
         }},
    };
}

class CircleRiseCases : public CatalogueCaseTest {};
TEST_P(CircleRiseCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, CircleRiseCases, testing::ValuesIn(circle_rise_cases()), case_name);

} // namespace
} // namespace orvane::test
