// The light pillar of the Veyra skill: the opening's beam, glows and bolts, the waiting glow, the
// rings at 0.01 s, the nine bands however long the frame, the scale-0 beam, and the ids that build
// pillars (196, 344, 463, 617) with their delays and sizes; and the pillars' size curve.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/skills/snap_hold_fade.h"
#include "effect/catalogue/skills/veyra_skill.h"
#include "effect/lightning/thunder.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"

#include <cmath>
#include <string>
#include <vector>

namespace orvane::test {
// Named, so that no unity batch meets two helpers of one name.
namespace veyra_skill_cases {

const D3DXVECTOR3 pillar_foot(1, 2, 3);
const std::vector<std::string> pillar_sounds{"ef909", "ef153", "ef933", "ef931", "ef930b", "ef803"};

catalogue_start_t pillar_of(bool bluish, double delay, float size)
{
    return [=] { return static_cast<CEffect*>(new efEffect::CVeyraSkill7(pillar_foot, bluish, delay, size)); };
}

std::vector<const CPrimitive*> quads_coloured(std::uint32_t colour)
{
    std::vector<const CPrimitive*> found;
    for (const CBillboard* p : laid_in(5))
        if (const auto* quad = dynamic_cast<const CPrimitive*>(p); quad && quad->initial.colour == colour)
            found.push_back(quad);
    return found;
}

std::vector<const CEffectModel*> bands_coloured(std::uint32_t colour)
{
    std::vector<const CEffectModel*> bands;
    for (const CEffectModel* model : registered_models())
        if (model->start.bottomColour == colour)
            bands.push_back(model);
    return bands;
}

std::vector<std::string> sounds_after(double delay)
{
    std::vector<std::string> sounds;
    for (const std::string& sound : pillar_sounds)
        sounds.push_back(delay == 0 ? sound : sound + " after " + (delay == 1 ? "1" : "0.5") + " at 100");
    return sounds;
}

void expect_beam(float size, float edge, double delay)
{
    const auto beams = quads_coloured(0xA0FFFFFFu);
    ASSERT_EQ(beams.size(), 1u);
    const CPrimitive& beam = *beams[0];
    EXPECT_EQ(beam.initial.position, pillar_foot);
    EXPECT_EQ(beam.initial.size, D3DXVECTOR2(0, 40));
    EXPECT_EQ(beam.initial.pivot, D3DXVECTOR2(0, 1));
    EXPECT_EQ(beam.initial.uv, D3DXVECTOR4(0.25f, 0, 0.5f, edge));
    EXPECT_TRUE(std::isfinite(beam.initial.uv.w));
    EXPECT_EQ(beam.axis, D3DXVECTOR3(0, 1, 0));
    EXPECT_TRUE(beam.faceCamera);
    EXPECT_EQ(beam.sizeTween.ease, &EaseSnapHoldFade);
    EXPECT_EQ(beam.sizeTween.a, D3DXVECTOR2(0.25f * size, 40));
    EXPECT_EQ(beam.uvTween.a, D3DXVECTOR4(0, -5, 0, -5));
    EXPECT_DOUBLE_EQ(beam.lifetime, 1.3);
    EXPECT_DOUBLE_EQ(beam.age, -delay);
    EXPECT_FALSE(beam.depthTest);
}

std::vector<catalogue_case_t> veyra_cases()
{
    return {
        {"the_opening_beam_glows_bolts_and_sounds", pillar_of(true, 0.0, 2.0f), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, sounds_after(0));
             expect_beam(2.0f, 10.0f, 0.0);
             const auto glows = quads_coloured(0xA06464C8u);
             ASSERT_EQ(glows.size(), 3u);
             const float sizes[] = {2.0f, 2.4f, 2.88f};
             for (std::size_t k = 0; k < 3; ++k) {
                 EXPECT_FLOAT_EQ(glows[k]->sizeTween.a.x, sizes[k]);
                 EXPECT_EQ(glows[k]->sizeTween.ease, &EaseSnapHoldFade);
                 EXPECT_FALSE(glows[k]->depthTest);
                 EXPECT_EQ(glows[k]->initial.size, D3DXVECTOR2(0, 0));
             }
             const auto bolts = registered_of<::CLightningVolt>();
             ASSERT_EQ(bolts.size(), 4u);
             const D3DXVECTOR3 offsets[] = {{0.5f, 0, 0}, {-0.5f, 0, 0}, {0, 0, 0.5f}, {0, 0, -0.5f}};
             for (std::size_t i = 0; i < 4; ++i) {
                 EXPECT_EQ(bolts[i]->end, pillar_foot + offsets[i]);
                 EXPECT_EQ(bolts[i]->start, pillar_foot + offsets[i] + D3DXVECTOR3(0, 40, 0));
                 EXPECT_FLOAT_EQ(bolts[i]->width, 0.175f);
                 EXPECT_DOUBLE_EQ(bolts[i]->lifetime, 1.3);
                 EXPECT_TRUE(bolts[i]->taperEnds);
                 EXPECT_FALSE(bolts[i]->depthTest);
             }
             EXPECT_TRUE(quads_coloured(0xFF6464C8u).empty()) << "no waiting glow without a delay";
             EXPECT_TRUE(bands_coloured(0x786464C8u).empty());
         }},
        {"a_delay_waits_the_opening_and_lays_a_glow_over_the_wait", pillar_of(false, 0.5, 2.0f), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, sounds_after(0.5));
             expect_beam(2.0f, 10.0f, 0.5);
             for (const CPrimitive* glow : quads_coloured(0xA0C86432u))
                 EXPECT_DOUBLE_EQ(glow->age, -0.5);
             for (const ::CLightningVolt* bolt : registered_of<::CLightningVolt>())
                 EXPECT_DOUBLE_EQ(bolt->time, -0.5);
             const auto waiting = quads_coloured(0xFFC86432u);
             ASSERT_EQ(waiting.size(), 1u);
             EXPECT_EQ(waiting[0]->initial.size, D3DXVECTOR2(1, 1));
             EXPECT_DOUBLE_EQ(waiting[0]->lifetime, 1.5);
             EXPECT_DOUBLE_EQ(waiting[0]->age, 0.0);
             EXPECT_FLOAT_EQ(waiting[0]->alphaTween.a, 0.5f / 1.5f);
             EXPECT_FLOAT_EQ(waiting[0]->alphaTween.b, 1.0f / 1.5f);
             EXPECT_FALSE(waiting[0]->depthTest);
         }},
        {"a_scale_of_0_gives_the_beam_the_edge_of_scale_1", pillar_of(true, 0.0, 0.0f), zero_frames(1),
         [](const catalogue_run_t&) { expect_beam(0.0f, 20.0f, 0.0); }},
        {"the_rings_come_once_after_a_hundredth", pillar_of(true, 0.0, 2.0f), steady_frames(3),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].particles[5], run.frames[1].particles[5] - 3);
             std::vector<float> rings;
             for (const CBillboard* p : laid_in(5))
                 if (!dynamic_cast<const CPrimitive*>(p))
                     rings.push_back(p->sizeTween.a.x);
             EXPECT_EQ(rings, (std::vector<float>{4, 4, 8}));
         }},
        {"steady_frames_lay_a_band_every_tenth_and_end_with_the_ninth", pillar_of(true, 0.0, 2.0f),
         steady_frames(70),
         [](const catalogue_run_t& run) {
             EXPECT_GE(run.last_listed_frame(), 52);
             EXPECT_LE(run.last_listed_frame(), 54);
             EXPECT_EQ(run.frames[4].models, 0);
             EXPECT_EQ(run.frames[7].models, 1) << "the first band at 0.1 s";
         }},
        {"a_long_frame_lays_the_nine_bands_and_ends", pillar_of(false, 0.0, 2.0f), long_frames(2, 2.0),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 0);
             const auto bands = bands_coloured(0x78C86432u);
             ASSERT_EQ(bands.size(), 9u);
             for (const CEffectModel* band : bands) {
                 EXPECT_EQ(band->start.scale, D3DXVECTOR3(0.6f, 2.4f, 0.6f));
                 EXPECT_EQ(band->start.topColour, 0x00C86432u);
                 EXPECT_EQ(band->start.uvRect, D3DXVECTOR4(0, 0, 2, 1));
                 EXPECT_EQ(band->scaleTween.a, D3DXVECTOR3(2, 0.6f, 2));
                 EXPECT_FLOAT_EQ(band->spinTween.a, band->start.spin + 3.1415927f / 10);
                 EXPECT_GE(band->start.spin, 0.0f);
                 EXPECT_LT(band->start.spin, 6.2831855f);
                 EXPECT_FALSE(band->depthTest);
                 EXPECT_FALSE(band->cull);
                 EXPECT_DOUBLE_EQ(band->lifetime, 0.4);
             }
         }},
        {"id_196_a_bluish_pillar_of_the_scale", by_request(plain_request(196)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.started, nullptr);
             const auto pillars = registered_of<efEffect::CVeyraSkill7>();
             ASSERT_EQ(pillars.size(), 1u);
             EXPECT_DOUBLE_EQ(pillars[0]->time, 0.0);
             EXPECT_EQ(quads_coloured(0xA06464C8u).size(), 3u);
             EXPECT_EQ(run.sounds, sounds_after(0));
         }},
        {"id_344_waits_its_first_parameter_itself", by_request([] {
             SEffectRequest r = plain_request(344);
             r.position = pillar_foot;
             r.param1.f = 1.0f;
             return r;
         }()),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto pillars = registered_of<efEffect::CVeyraSkill7>();
             ASSERT_EQ(pillars.size(), 1u);
             EXPECT_DOUBLE_EQ(pillars[0]->time, -1.0) << "its rings and bands wait too";
             EXPECT_EQ(run.sounds, sounds_after(1));
             expect_beam(1.75f, 20.0f / 1.75f, 1.0);
         }},
        {"id_463_eight_pillars_each_a_second_late", by_request(plain_request(463)), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto pillars = registered_of<efEffect::CVeyraSkill7>();
             ASSERT_EQ(pillars.size(), 8u);
             for (const efEffect::CVeyraSkill7* pillar : pillars)
                 EXPECT_DOUBLE_EQ(pillar->time, -1.0);
             EXPECT_EQ(quads_coloured(0xFF6464C8u).size(), 8u) << "each waits with its glow";
         }},
        {"id_617_at_scale_0_builds_size_6", by_request([] {
             SEffectRequest r = plain_request(617);
             r.scale = 0;
             return r;
         }()),
         zero_frames(1),
         [](const catalogue_run_t&) {
             const auto pillars = registered_of<efEffect::CVeyraSkill7>();
             ASSERT_EQ(pillars.size(), 6u);
             std::vector<float> widths;
             for (const CPrimitive* beam : quads_coloured(0xA0FFFFFFu))
                 widths.push_back(beam->sizeTween.a.x);
             EXPECT_EQ(widths, (std::vector<float>{1.5f, 1.5f, 1.5f, 1.5f, 1.5f, 2.25f}));
             for (const CPrimitive* beam : quads_coloured(0xA0FFFFFFu))
                 EXPECT_TRUE(std::isfinite(beam->initial.uv.w));
             for (const efEffect::CVeyraSkill7* pillar : pillars)
                 EXPECT_DOUBLE_EQ(pillar->time, 0.0) << "only the constructor's delay";
             EXPECT_EQ(quads_coloured(0xFFC86432u).size(), 5u);
         }},
    };
}

class VeyraSkillCases : public CatalogueCaseTest {};
TEST_P(VeyraSkillCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, VeyraSkillCases, testing::ValuesIn(veyra_cases()), case_name);

TEST(SnapHoldFade, opens_in_the_first_twentieth_holds_and_closes_over_the_last_three_tenths)
{
    const struct {
        double x;
        float want;
    } points[] = {{0.0, 0.0f}, {0.025, 0.5f}, {0.05, 1.0f}, {0.4, 1.0f}, {0.7, 1.0f}, {0.85, 0.5f}, {1.0, 0.0f}};
    for (const auto& point : points)
        EXPECT_NEAR(EaseSnapHoldFade(point.x), point.want, 1e-6f) << point.x;
}

} // namespace veyra_skill_cases
} // namespace orvane::test
