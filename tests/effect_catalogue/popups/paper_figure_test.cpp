// The paper figure of 705: its rise and rest, its upright stand (also at size 0), and the combos,
// ball trail and sounds that wait until 0.7 s.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/popups/paper_figure.h"
#include "effect/catalogue/support/combo.h"
#include "effect/toolkit/billboard_kinds.h"
#include "hits/laid_particles.h"

#include <cmath>

namespace orvane::test {
namespace {

const D3DXVECTOR3 figure_foot(1, 2, 3);

SEffectRequest figure_request(float scale)
{
    SEffectRequest request = plain_request(705);
    request.position = figure_foot;
    request.scale = scale;
    return request;
}

const CPrimitive* the_figure()
{
    for (const CBillboard* particle : laid_in(2))
        if (const auto* figure = dynamic_cast<const CPrimitive*>(particle); figure && figure->lifetime == 1.0)
            return figure;
    return nullptr;
}

int combos()
{
    int count = 0;
    for (const CEffect* effect : EffectSlots)
        count += dynamic_cast<const efEffect::CCombo*>(effect) != nullptr;
    return count;
}

TEST(PaperFigureCurve, ShootsUpToThreeAtAThirdAndRestsAtOneFromSixTenths)
{
    struct point_t {
        double x;
        float value;
    };
    for (const point_t& p : {point_t{0.0, 0.0f}, point_t{0.15, 3.0f * std::sqrt(0.5f)}, point_t{0.3, 3.0f},
                             point_t{0.45, 2.5f}, point_t{0.6, 1.0f}, point_t{0.8, 1.0f}, point_t{1.0, 1.0f}})
        EXPECT_NEAR(efEffect::EasePopSettle(p.x), p.value, 1e-5f) << p.x;
}

std::vector<catalogue_case_t> paper_figure_cases()
{
    return {
        {"705_stands_the_figure_up_and_rests_it_a_size_above_the_point", by_request(figure_request(2.0f)),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             const CPrimitive* figure = the_figure();
             ASSERT_NE(figure, nullptr);
             EXPECT_EQ(figure->initial.position, figure_foot);
             EXPECT_EQ(figure->initial.size, D3DXVECTOR2(0, 0));
             EXPECT_EQ(figure->initial.colour, 0xFFFFFFFFu);
             EXPECT_EQ(figure->axis, D3DXVECTOR3(0, 1, 0));
             EXPECT_TRUE(figure->tiltToAxis);
             EXPECT_TRUE(figure->faceCamera);
             EXPECT_TRUE(figure->depthTest);
             EXPECT_EQ(figure->sizeTween.interpolator, &TweenPop);
             EXPECT_EQ(figure->sizeTween.a, D3DXVECTOR2(1, 1));
             // Where the figure stands over its life: 3 sizes up at 0.3 s, one size from 0.6 s.
             for (const auto& [age, height] : {std::pair{0.3, 6.0f}, std::pair{0.6, 2.0f}, std::pair{0.95, 2.0f}}) {
                 D3DXVECTOR3 at;
                 figure->positionTween.evaluate(at, figure->initial.position, age, figure->lifetime);
                 EXPECT_NEAR(at.y, figure_foot.y + height, 1e-4f) << age;
                 EXPECT_EQ(at.x, figure_foot.x);
             }
             // The follow-ups wait: two combos not started, a trail of balls 0.7 s late, the sounds.
             EXPECT_EQ(combos(), 2);
             EXPECT_EQ(run.last().particles[2], 1);
             const auto balls = laid_in(5);
             EXPECT_EQ(balls.size(), 30u);
             for (const CBillboard* ball : balls)
                 EXPECT_LE(ball->age, -0.7 + 1e-9);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef082 after 0.7 at 100", "ef109 after 0.7 at 100"}));
         }},
        {"the_combos_begin_at_0_7_s_while_the_figure_rests", by_request(figure_request(2.0f)), long_frames(19, 0.04),
         [](const catalogue_run_t& run) {
             // The combos count from the first frame: -0.7 + 0.04 (f + 1) reaches 0 in frame 17.
             for (int frame = 0; frame < 17; ++frame) {
                 EXPECT_EQ(run.frames[std::size_t(frame)].particles[2], 1) << frame;
                 EXPECT_EQ(run.frames[std::size_t(frame)].particles[5], 30) << frame;
             }
             EXPECT_GT(run.frames[17].particles[2], 1);
             EXPECT_GT(run.frames[17].particles[5], 30);
             // Only the white combo of group 2 sounds.
             EXPECT_EQ(run.sounds,
                       (std::vector<std::string>{"ef082 after 0.7 at 100", "ef109 after 0.7 at 100", "ef802"}));
             EXPECT_NE(the_figure(), nullptr);
         }},
        {"a_figure_of_size_0_stands_upright", by_request(figure_request(0.0f)), zero_frames(1),
         [](const catalogue_run_t&) {
             const CPrimitive* figure = the_figure();
             ASSERT_NE(figure, nullptr);
             EXPECT_EQ(figure->axis, D3DXVECTOR3(0, 1, 0));
             EXPECT_TRUE(figure->tiltToAxis);
         }},
    };
}

class PaperFigureCases : public CatalogueCaseTest {};
TEST_P(PaperFigureCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, PaperFigureCases, testing::ValuesIn(paper_figure_cases()), case_name);

} // namespace
} // namespace orvane::test
