// The black hole with its lightning ball and rings, and the glow figures: the sphere lighting up
// row by row, the halo facing the camera, their colours and their blinking rings.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/glow_figures.h"
#include "effect/factory/play_effect.h"
#include "effect/lightning/thunder_ball.h"
#include "effect/toolkit/billboard.h"
#include "effect/toolkit/effect_view.h"
#include "hits/laid_particles.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 black_hole_point(1, 2, 3);
constexpr float black_hole_pi = std::numbers::pi_v<float>;

SEffectRequest black_hole_request(float value1 = 1.0f, double startTime = 0.0, float scale = 2.0f)
{
    SEffectRequest request = plain_request(107);
    request.position = black_hole_point;
    request.param1.f = value1;
    request.startTime = startTime;
    request.scale = scale;
    return request;
}

const CThunderBall* black_hole_ball()
{
    for (const CEffect* effect : EffectSlots)
        if (const auto* ball = dynamic_cast<const CThunderBall*>(effect))
            return ball;
    return nullptr;
}

// The rings of a black hole living that long: the purple one in group 5, the white ones in 6.
std::vector<const CBillboard*> black_hole_rings(std::int32_t group, double duration)
{
    const std::uint32_t colour = group == 5 ? 0xB4643296u : 0xFFFFFFFFu;
    std::vector<const CBillboard*> rings;
    for (const CBillboard* p : laid_in(group))
        if (p->initial.colour == colour && p->lifetime == duration)
            rings.push_back(p);
    return rings;
}

std::vector<effect_screen_rect_t> black_hole_rects(const catalogue_run_t& run)
{
    std::vector<effect_screen_rect_t> rects;
    const_cast<CEffect*>(run.started)->CollectScreenRects(rects);
    return rects;
}

void expect_no_black_hole_ball(const catalogue_run_t& run)
{
    for (const effect_census_t& frame : run.frames)
        EXPECT_EQ(frame.thunder_balls, 0);
    EXPECT_TRUE(black_hole_rings(5, 1.0).empty());
    EXPECT_TRUE(black_hole_rings(6, 1.0).empty());
}

std::vector<catalogue_case_t> black_hole_cases()
{
    std::vector<catalogue_case_t> cases;
    cases.push_back({"id_107_plays_five_sounds_and_answers_it_registered_with_its_rectangle",
                     by_request(black_hole_request()), zero_frames(1), [](const catalogue_run_t& run) {
                         EXPECT_FALSE(run.answered_unregistered);
                         EXPECT_EQ(run.sounds,
                                   (std::vector<std::string>{"ef146b", "ef153", "ef931", "ef940", "ef077b"}));
                         EXPECT_EQ(run.last().effects, 1);
                         EXPECT_EQ(run.last().group_live[16], 0) << "no ball yet";
                         ASSERT_EQ(black_hole_rects(run).size(), 1u);
                     }});
    cases.push_back({"the_ball_and_rings_come_once_0_01_s_in", by_request(black_hole_request()), steady_frames(30),
                     [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.frames[0].thunder_balls, 0);
                         for (std::size_t k = 1; k < run.frames.size(); ++k)
                             EXPECT_EQ(run.frames[k].thunder_balls, 1) << k;
                         const CThunderBall* ball = black_hole_ball();
                         ASSERT_NE(ball, nullptr);
                         EXPECT_EQ(ball->centre, black_hole_point);
                         EXPECT_FLOAT_EQ(ball->size, 2.2f);
                         EXPECT_FLOAT_EQ(ball->widthFactor, 2.0f / 15.0f);
                         EXPECT_TRUE(ball->blue);
                         EXPECT_DOUBLE_EQ(ball->duration, 1.0);
                         const auto purple = black_hole_rings(5, 1.0);
                         const auto white = black_hole_rings(6, 1.0);
                         ASSERT_EQ(purple.size(), 1u);
                         ASSERT_EQ(white.size(), 2u);
                         EXPECT_EQ(purple[0]->sizeTween.a, D3DXVECTOR2(2.8f, 2.8f));
                         for (const CBillboard* ring : white)
                             EXPECT_EQ(ring->sizeTween.a, D3DXVECTOR2(2, 2));
                         for (const CBillboard* ring : {purple[0], white[0], white[1]}) {
                             EXPECT_EQ(ring->initial.position, black_hole_point);
                             EXPECT_EQ(ring->sizeTween.ease, &EaseSixteenthRoot);
                             EXPECT_FALSE(ring->depthTest);
                         }
                     }});
    cases.push_back({"a_long_first_step_still_makes_them_once", by_request(black_hole_request()), long_frames(2),
                     [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.last().thunder_balls, 1);
                         EXPECT_EQ(black_hole_rings(5, 1.0).size(), 1u);
                         EXPECT_EQ(black_hole_rings(6, 1.0).size(), 2u);
                     }});
    cases.push_back({"a_start_time_above_0_01_never_makes_them", by_request(black_hole_request(1.0f, 0.02)),
                     steady_frames(20), [](const catalogue_run_t& run) {
                         expect_no_black_hole_ball(run);
                         EXPECT_TRUE(run.last().started_listed);
                         EXPECT_EQ(black_hole_rects(run).size(), 1u);
                     }});
    cases.push_back({"it_ends_with_its_rectangle", by_request(black_hole_request(0.51f)), steady_frames(33),
                     [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.last_listed_frame(), 30);
                         EXPECT_EQ(black_hole_rings(5, double(0.51f)).size(), 1u) << "the rings outlive it";
                     }});
    for (const float value1 : {0.0f, -2.0f})
        cases.push_back({"a_duration_of_" + std::string(value1 == 0 ? "0" : "minus_2") +
                             "_ends_it_at_the_first_update_without_a_ball",
                         by_request(black_hole_request(value1)), steady_frames(3), [](const catalogue_run_t& run) {
                             EXPECT_EQ(run.last_listed_frame(), -1);
                             for (const effect_census_t& frame : run.frames)
                                 EXPECT_EQ(frame.thunder_balls, 0);
                         }});
    cases.push_back({"scale_0_gives_zero_sized_rings", by_request(black_hole_request(1.0f, 0.0, 0.0f)),
                     steady_frames(3), [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.last().thunder_balls, 1);
                         for (const std::int32_t group : {5, 6})
                             for (const CBillboard* ring : black_hole_rings(group, 1.0))
                                 EXPECT_EQ(ring->sizeTween.a, D3DXVECTOR2(0, 0));
                         EXPECT_EQ(black_hole_rings(6, 1.0).size(), 2u);
                     }});
    return cases;
}

class BlackHoleCases : public CatalogueCaseTest {};

TEST_P(BlackHoleCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, BlackHoleCases, testing::ValuesIn(black_hole_cases()), case_name);

class BlackHoleFrames : public CatalogueKitTest {};

TEST_F(BlackHoleFrames, ADelayedBlackHoleMakesItsBallInTheUpdateThatReaches0_01SAfterTheDelay)
{
    catalogue_run_t run = this->run(by_request(black_hole_request(1.0f, -0.1)), zero_frames(0));
    double previous = run.started->time;
    for (int frame = 0; frame < 20; ++frame) {
        run_more(run, steady_frames(1));
        const double now = run.started->time;
        EXPECT_EQ(run.last().thunder_balls, now >= 0.01 ? 1 : 0) << frame << ": " << previous << " -> " << now;
        previous = now;
    }
    EXPECT_GE(previous, 0.01);
}

const D3DXVECTOR3 glow_point(1, 2, 3);

SEffectRequest glow_request(std::int32_t id, std::int32_t variant, float scale = 2.0f)
{
    SEffectRequest request = plain_request(id);
    request.position = glow_point;
    request.variant = variant;
    request.scale = scale;
    return request;
}

// What the figures laid of one half size, in order: their glows are a fifth of the scale, their
// rings the scale.
std::vector<const CBillboard*> glow_laid(float halfSize)
{
    std::vector<const CBillboard*> laid;
    for (const CBillboard* p : laid_in(5))
        if (p->initial.size.x == halfSize)
            laid.push_back(p);
    return laid;
}

void expect_glow_near(const CBillboard& glow, const D3DXVECTOR3& at, const std::string& what)
{
    EXPECT_NEAR(glow.initial.position.x, at.x, 1e-5f) << what;
    EXPECT_NEAR(glow.initial.position.y, at.y, 1e-5f) << what;
    EXPECT_NEAR(glow.initial.position.z, at.z, 1e-5f) << what;
}

// A halo under a fixed view: its first glow and its sixteenth (a quarter turn on).
struct glow_halo_view_t {
    std::string name;
    float yaw, pitch, roll;
    D3DXVECTOR3 right, forward;
    D3DXVECTOR3 first, quarter;
};

std::vector<catalogue_case_t> glow_figure_cases()
{
    std::vector<catalogue_case_t> cases;
    cases.push_back({"the_sphere_lights_thirty_rows_of_six_upward_and_all_go_out_at_1_6_s",
                     by_request(glow_request(128, 3)), zero_frames(1), [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef048", "ef075b", "ef228 after 0.4 at 100",
                                                                         "ef109b after 0.4 at 100"}));
                         const auto glows = glow_laid(0.4f);
                         ASSERT_EQ(glows.size(), 180u);
                         for (int i = 0; i < 30; ++i) {
                             const double f = i / 30.0;
                             const double a = black_hole_pi * f - black_hole_pi / 2;
                             for (int k = 0; k < 6; ++k) {
                                 const double b = k * black_hole_pi / 3;
                                 const CBillboard& glow = *glows[std::size_t(6 * i + k)];
                                 const std::string what = std::to_string(i) + "/" + std::to_string(k);
                                 expect_glow_near(glow,
                                                  glow_point + D3DXVECTOR3(float(std::cos(a) * std::cos(b)), float(std::sin(a)),
                                                                           float(std::cos(a) * std::sin(b))) *
                                                                  2.0f,
                                                  what);
                                 EXPECT_NEAR(glow.age, -0.4 * f, 1e-6) << what;
                                 EXPECT_NEAR(glow.lifetime - glow.age, 1.6, 1e-6) << what << ": out at 1.6 s";
                                 EXPECT_EQ(glow.initial.colour, 0xA064F064u);
                                 EXPECT_EQ(glow.initial.size, D3DXVECTOR2(0.4f, 0.4f));
                                 EXPECT_TRUE(glow.depthTest);
                             }
                         }
                         // The bottom pole holds a whole row; the top row is at 84 degrees.
                         for (int k = 0; k < 6; ++k)
                             expect_glow_near(*glows[std::size_t(k)], glow_point - D3DXVECTOR3(0, 2, 0), "pole");
                         EXPECT_NEAR(glows[179]->initial.position.y, glow_point.y + 2 * std::sin((29.0f / 30.0f - 0.5f) * black_hole_pi),
                                     1e-4f);
                         const auto rings = glow_laid(2.0f);
                         ASSERT_EQ(rings.size(), 3u);
                         for (const CBillboard* ring : rings) {
                             EXPECT_EQ(ring->initial.position, glow_point);
                             EXPECT_EQ(ring->initial.colour, 0xA064F064u);
                             EXPECT_DOUBLE_EQ(ring->lifetime, 1.2);
                             EXPECT_DOUBLE_EQ(ring->age, -0.4);
                             EXPECT_EQ(ring->alphaTween.ease, &EaseBlink);
                             EXPECT_FALSE(ring->depthTest);
                         }
                     }});
    cases.push_back({"variant_7_gives_the_sphere_white_glows_but_the_halo_blue_ones",
                     by_spawn([] {
                         efEffect::SpawnGlowSphere(glow_point, 7, 2.0f);
                         efEffect::SpawnGlowHalo(glow_point, 7, 1.0f);
                     }),
                     zero_frames(1), [](const catalogue_run_t&) {
                         for (const CBillboard* glow : glow_laid(0.4f))
                             EXPECT_EQ(glow->initial.colour, 0xA0FFFFFFu);
                         for (const CBillboard* glow : glow_laid(0.2f))
                             EXPECT_EQ(glow->initial.colour, 0xFF3232C8u);
                     }});
    const glow_halo_view_t views[] = {
        {"no_turn", 0, 0, 0, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}},
        {"camera_along_x", black_hole_pi / 2, 0, 0, {0, 0, -1}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}},
        {"camera_down_heading_along_x", black_hole_pi / 2, black_hole_pi / 2, 0, {0, 0, -1}, {0, -1, 0},
         {1, 0, 0}, {0, 0, -1}},
        {"rolled_a_quarter", 0, 0, black_hole_pi / 2, {1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 1, 0}},
    };
    for (const glow_halo_view_t& view : views)
        cases.push_back({"the_halo_faces_a_camera_" + view.name,
                         [view] {
                             EffectView& seen = GetEffectView();
                             seen.yaw = view.yaw;
                             seen.pitch = view.pitch;
                             seen.roll = view.roll;
                             seen.right = view.right;
                             seen.forward = view.forward;
                             return PlayEffect(glow_request(675, 1));
                         },
                         zero_frames(1), [view](const catalogue_run_t& run) {
                             EXPECT_TRUE(run.sounds.empty());
                             const auto glows = glow_laid(0.4f);
                             ASSERT_EQ(glows.size(), 60u);
                             expect_glow_near(*glows[0], glow_point + view.first * 2.0f, "first");
                             expect_glow_near(*glows[15], glow_point + view.quarter * 2.0f, "quarter");
                             for (const CBillboard* glow : glows) {
                                 EXPECT_DOUBLE_EQ(glow->lifetime, 0.6);
                                 EXPECT_EQ(glow->initial.colour, 0xE6C83232u);
                                 EXPECT_TRUE(glow->depthTest);
                                 const D3DXVECTOR3 out = glow->initial.position - glow_point;
                                 EXPECT_NEAR(D3DXVec3Length(&out), 2.0f, 1e-5f);
                             }
                             const auto rings = glow_laid(2.0f);
                             ASSERT_EQ(rings.size(), 3u);
                             for (const CBillboard* ring : rings) {
                                 EXPECT_DOUBLE_EQ(ring->lifetime, 0.6);
                                 EXPECT_TRUE(ring->depthTest);
                                 EXPECT_EQ(ring->alphaTween.ease, &EaseBlink);
                             }
                         }});
    return cases;
}

class GlowFigureCases : public CatalogueCaseTest {};

TEST_P(GlowFigureCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, GlowFigureCases, testing::ValuesIn(glow_figure_cases()), case_name);

TEST(GlowFigureColours, EachVariantHasItsColourAndEveryOtherTakesTheLast)
{
    using efEffect::glow_figure;
    const struct {
        std::int32_t variant;
        std::uint32_t sphere, halo;
    } rows[] = {{1, 0xE6C83232u, 0xE6C83232u}, {2, 0xFF3232C8u, 0xFF3232C8u}, {3, 0xA064F064u, 0xA064F064u},
                {4, 0xA0969632u, 0xA0969632u}, {5, 0xF0643296u, 0xF0643296u}, {6, 0xB4C86432u, 0xB4C86432u},
                {7, 0xA0FFFFFFu, 0xFF3232C8u}, {8, 0xA0FFFFFFu, 0xA06464C8u}, {0, 0xA0FFFFFFu, 0xA06464C8u},
                {-1, 0xA0FFFFFFu, 0xA06464C8u}, {2147483647, 0xA0FFFFFFu, 0xA06464C8u},
                {-2147483647 - 1, 0xA0FFFFFFu, 0xA06464C8u}};
    for (const auto& row : rows) {
        EXPECT_EQ(efEffect::glow_figure_colour(glow_figure::sphere, row.variant), row.sphere) << row.variant;
        EXPECT_EQ(efEffect::glow_figure_colour(glow_figure::halo, row.variant), row.halo) << row.variant;
    }
}

class GlowFigureFrames : public CatalogueKitTest {};

TEST_F(GlowFigureFrames, EachBlinkingRingShowsFullyInAboutHalfOfTheFramesDrawingOnlyTheEffectsGenerator)
{
    const Xorshift::xorshift128_t program = program_random();
    catalogue_run_t run = this->run(by_request(glow_request(675, 2)), zero_frames(1));
    int shown = 0, samples = 0;
    for (int frame = 0; frame < 34; ++frame) {
        run_more(run, steady_frames(1));
        const auto rings = glow_laid(2.0f);
        ASSERT_EQ(rings.size(), 3u) << frame;
        for (const CBillboard* ring : rings) {
            const std::uint32_t alpha = ring->current.colour >> 24;
            EXPECT_TRUE(alpha == 0 || alpha == 0xFF) << frame << ": " << alpha;
            shown += alpha == 0xFF;
            ++samples;
        }
    }
    EXPECT_GT(shown, samples * 3 / 10);
    EXPECT_LT(shown, samples * 7 / 10);
    EXPECT_EQ(program_random().w, program.w);
}

} // namespace
} // namespace orvane::test
