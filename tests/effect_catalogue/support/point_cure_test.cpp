// The point cure: at most nine swirls, the finish at 0.4 s in its full and plain forms, the ids'
// points, colours and crosses, and the holder's alpha and anchor.
#include "kit/catalogue_kit.h"
#include "support/support_particles.h"

#include "effect/catalogue/support/point_cure.h"

#include <cmath>

namespace orvane::test {
namespace {

const D3DXVECTOR3 cure_point(1, 2, 3);

bool is_swirl(const CBillboard& p)
{
    return dynamic_cast<const CPrimitive*>(&p) != nullptr;
}

bool is_cure_ball(const CBillboard& p)
{
    return p.positionTween.interpolator == &TweenLerp3;
}

bool is_cure_cross(const CBillboard& p)
{
    return p.sizeTween.ease == &EaseSineArch;
}

bool is_cure_ring(const CBillboard& p)
{
    return !is_swirl(p) && p.sizeTween.ease == &EaseSqrt;
}

catalogue_start_t point_cure(bool full, std::function<void(CEffect&)> holder = nullptr)
{
    return [=] {
        CEffect* cure = new efEffect::CPointCure(cure_point, 2.0f, 0xC8C85032, full, 1.5f);
        if (holder)
            holder(*cure);
        return cure;
    };
}

// The frame in which the engine's clock first reaches 0.4 s at a steady rate.
int cure_end_frame(double dt)
{
    double t = 0.0;
    for (int frame = 1;; ++frame) {
        t += dt;
        if (t >= 0.4)
            return frame;
    }
}

void expect_finish(const catalogue_run_t& run, bool full, std::uint32_t colour, float crossReach)
{
    EXPECT_EQ(particles_where(is_cure_ball).size(), 32u);
    for (const CBillboard* ball : particles_where(is_cure_ball)) {
        EXPECT_EQ(ball->initial.colour, ((colour >> 1) & 0x7F000000u) | (colour & 0x00FFFFFFu)) << "alpha halved";
        EXPECT_TRUE(ball->depthTest);
    }
    const auto crosses = particles_where(is_cure_cross);
    ASSERT_EQ(crosses.size(), full ? 2u : 1u);
    EXPECT_FLOAT_EQ(crosses[0]->initial.rotation, 0.7853982f);
    for (const CBillboard* cross : crosses) {
        EXPECT_EQ(cross->initial.colour, colour | 0xFF000000u);
        EXPECT_FLOAT_EQ(cross->sizeTween.a.x, crossReach);
        EXPECT_FALSE(cross->depthTest);
    }
    const auto rings = particles_where(is_cure_ring);
    if (full) {
        EXPECT_EQ(crosses[1]->initial.rotation, 0.0f) << "the upright cross";
        ASSERT_EQ(rings.size(), 1u);
        EXPECT_FLOAT_EQ(rings[0]->sizeTween.a.x, 1.25f * crossReach);
        EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef70z", "ef014 after 0.1 at 100"}));
    } else {
        EXPECT_TRUE(rings.empty());
        EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef70z", "ef228 after 0.1 at 100"}));
    }
}

struct cure_id_t {
    std::int32_t id;
    bool raised;
    std::uint32_t colour;
    bool full;
    float crossScale;
};

catalogue_case_t cure_id_case(const cure_id_t& row)
{
    SEffectRequest request = plain_request(row.id);
    request.position = cure_point;
    request.scale = 3.0f;
    return {"id_" + std::to_string(row.id), by_request(request), long_frames(2, 0.5),
            [=](const catalogue_run_t& run) {
                expect_finish(run, row.full, row.colour, 2.0f * 3.0f * row.crossScale);
                const D3DXVECTOR3 point = cure_point + D3DXVECTOR3(0, row.raised ? 3.0f : 0.0f, 0);
                for (const CBillboard* particle : group_five_particles())
                    EXPECT_EQ(particle->initial.position, point);
            }};
}

std::vector<catalogue_case_t> point_cure_cases()
{
    const double step = 1.0 / 32.0;
    std::vector<catalogue_case_t> cases{
        {"nine_swirls_then_the_full_finish_at_four_tenths", point_cure(true), steady_frames(cure_end_frame(step) + 1, step),
         [step](const catalogue_run_t& run) {
             const int end = cure_end_frame(step);
             EXPECT_TRUE(run.frames[std::size_t(end) - 1].started_listed);
             EXPECT_FALSE(run.frames[std::size_t(end)].started_listed);
             const auto swirls = particles_where(is_swirl);
             ASSERT_EQ(swirls.size(), 9u);
             for (const CBillboard* swirl : swirls) {
                 const auto& primitive = static_cast<const CPrimitive&>(*swirl);
                 EXPECT_TRUE(primitive.tiltToAxis);
                 EXPECT_NEAR(std::hypot(primitive.axis.x, primitive.axis.y, primitive.axis.z), 1.0f, 1e-5f);
                 EXPECT_FLOAT_EQ(swirl->sizeTween.a.x, 1.4f * 2.0f);
                 EXPECT_FLOAT_EQ(swirl->rotationTween.a, 6.2831855f) << "one full turn";
                 EXPECT_EQ(swirl->initial.colour, 0xC8C85032u);
             }
             expect_finish(run, true, 0xC8C85032, 2.0f * 2.0f * 1.5f);
         }},
        {"the_plain_form_at_sixty_frames", point_cure(false), steady_frames(cure_end_frame(1.0 / 60.0) + 1),
         [](const catalogue_run_t& run) {
             EXPECT_FALSE(run.last().started_listed);
             EXPECT_EQ(particles_where(is_swirl).size(), 9u);
             expect_finish(run, false, 0xC8C85032, 2.0f * 2.0f * 1.5f);
         }},
        {"one_long_frame_makes_nine_swirls_then_the_next_finishes", point_cure(false), long_frames(3, 0.29),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[1].particles[5], 9);
             EXPECT_TRUE(run.frames[1].started_listed);
             EXPECT_FALSE(run.frames[2].started_listed);
         }},
        {"a_frame_past_the_swirl_time_makes_none", point_cure(false), long_frames(2, 0.35),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(particles_where(is_swirl).empty());
             EXPECT_TRUE(run.last().started_listed);
         }},
        {"the_holder_sets_only_the_alpha_byte",
         point_cure(false, [](CEffect& cure) { cure.SetActive(0x12345640); }), long_frames(2, 0.1),
         [](const catalogue_run_t&) {
             for (const CBillboard* swirl : particles_where(is_swirl))
                 EXPECT_EQ(swirl->initial.colour, 0x40C85032u);
         }},
        {"the_holder_moves_the_anchor",
         point_cure(true, [](CEffect& cure) { cure.SetPosition(D3DXVECTOR3(5, 6, 7)); }), long_frames(3, 0.25),
         [](const catalogue_run_t&) {
             for (const CBillboard* particle : group_five_particles())
                 EXPECT_EQ(particle->initial.position, D3DXVECTOR3(5, 6, 7));
         }},
        {"scale_zero_gives_zero_sized_crosses",
         [] {
             SEffectRequest request = plain_request(214);
             request.scale = 0.0f;
             return by_request(request)();
         },
         long_frames(2, 0.5),
         [](const catalogue_run_t& run) {
             EXPECT_FALSE(run.last().started_listed);
             ASSERT_EQ(particles_where(is_cure_cross).size(), 2u);
             for (const CBillboard* particle : group_five_particles()) {
                 EXPECT_EQ(particle->initial.size, D3DXVECTOR2(0, 0));
                 if (!is_cure_ball(*particle)) {
                     EXPECT_EQ(particle->sizeTween.a, D3DXVECTOR2(0, 0));
                 }
             }
         }},
    };
    const cure_id_t ids[] = {
        {213, true, 0xC8C86496, false, 1.0f}, {214, true, 0xC8C85032, true, 1.0f},
        {676, false, 0xC864FA14, false, 1.0f}, {677, false, 0xC864FA14, true, 1.2f},
        {678, false, 0xC8FFD700, false, 1.0f}, {679, false, 0xFFFF6446, false, 1.0f},
        {680, false, 0xFFFF6446, true, 1.2f},
    };
    for (const cure_id_t& row : ids)
        cases.push_back(cure_id_case(row));
    return cases;
}

class PointCureCases : public CatalogueCaseTest {};
TEST_P(PointCureCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, PointCureCases, testing::ValuesIn(point_cure_cases()), case_name);

} // namespace
} // namespace orvane::test
