// The sword skill: its band sets however long the frame, the sparks from 0.1 s, the lightning of
// the strong form (195) and none for 194, the facing, the end at 0.6 s and a stroke of size and
// height 0.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/skills/sword_skill.h"
#include "effect/lightning/thunder.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/easing.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"

#include <cmath>
#include <string>
#include <vector>

namespace orvane::test {
// Named, so that no unity batch meets two helpers of one name.
namespace sword_skill_cases {

const D3DXVECTOR3 stroke_origin(1, 2, 3);
const std::vector<std::string> stroke_sounds{"ef908", "ef933", "ef060"};
const std::vector<std::string> lightning_sounds{"ef908", "ef933", "ef060", "ef153", "ef931"};

SEffectRequest stroke_request(std::int32_t id, float scale, float facing)
{
    SEffectRequest request = plain_request(id);
    request.position = stroke_origin;
    request.scale = scale;
    request.direction = D3DXVECTOR3(facing, 0, 0);
    return request;
}

catalogue_start_t stroke_of(float facing, bool lightning, float size, float height)
{
    return [=] {
        return static_cast<CEffect*>(new efEffect::CSwordSkill(stroke_origin, facing, lightning, size, height));
    };
}

std::vector<const CPrimitive*> stroke_quads(const D3DXVECTOR2& size)
{
    std::vector<const CPrimitive*> quads;
    for (const CBillboard* p : laid_in(5))
        if (const auto* quad = dynamic_cast<const CPrimitive*>(p);
            quad && quad->initial.colour == 0x786464C8u && quad->initial.size == size)
            quads.push_back(quad);
    return quads;
}

std::vector<const CPrimitive*> stroke_sparks()
{
    std::vector<const CPrimitive*> sparks;
    for (const CBillboard* p : laid_in(5))
        if (const auto* spark = dynamic_cast<const CPrimitive*>(p); spark && spark->initial.colour == 0x646464C8u)
            sparks.push_back(spark);
    return sparks;
}

std::vector<const ::CLightningVolt*> stroke_arcs()
{
    return registered_of<::CLightningVolt>();
}

std::vector<catalogue_case_t> sword_skill_cases()
{
    return {
        {"a_long_frame_past_three_tenths_makes_three_band_sets", stroke_of(0.0f, false, 4.0f, 6.0f),
         long_frames(2, 0.5),
         [](const catalogue_run_t& run) {
             const auto* stroke = dynamic_cast<const efEffect::CSwordSkill*>(run.started);
             ASSERT_NE(stroke, nullptr);
             EXPECT_EQ(stroke->BandSets(), 3);
             const auto bands = registered_models();
             ASSERT_EQ(bands.size(), 3u);
             const D3DXVECTOR3 q = stroke_origin + D3DXVECTOR3(0, 0, 4);
             for (const CEffectModel* band : bands) {
                 EXPECT_EQ(band->start.position, q);
                 EXPECT_EQ(band->start.scale, D3DXVECTOR3(1.0f, 0.4f, 2.0f));
                 EXPECT_EQ(band->start.spin, 0.0f);
                 EXPECT_EQ(band->start.topColour, 0x006464C8u);
                 EXPECT_EQ(band->scaleTween.ease, &EaseSineArch);
                 EXPECT_EQ(band->scaleTween.a, D3DXVECTOR3(0.1f, 6.0f, 2.0f));
                 EXPECT_EQ(band->uvTween.a, D3DXVECTOR4(0.5f, 0, 0.5f, 0));
                 EXPECT_DOUBLE_EQ(band->lifetime, 0.4);
                 EXPECT_FALSE(band->cull);
             }
             EXPECT_EQ(stroke_quads(D3DXVECTOR2(1.5f, 3.0f)).size(), 3u) << "ground quads";
             const auto rings = stroke_quads(D3DXVECTOR2(0, 2.0f));
             ASSERT_EQ(rings.size(), 3u);
             EXPECT_EQ(rings[0]->sizeTween.a, D3DXVECTOR2(1.4f, 2.4f));
             EXPECT_EQ(run.last_listed_frame(), 1) << "alive at 0.5 s, ended at 1 s";
         }},
        {"no_sparks_before_a_tenth_then_one_every_fiftieth", stroke_of(0.0f, false, 4.0f, 6.0f), steady_frames(5),
         [](const catalogue_run_t&) { EXPECT_TRUE(stroke_sparks().empty()); }},
        {"sparks_fly_up_from_the_stroke_line_along_their_flight", stroke_of(1.5707964f, false, 4.0f, 5.0f),
         long_frames(2, 0.2),
         [](const catalogue_run_t&) {
             const auto sparks = stroke_sparks();
             ASSERT_EQ(sparks.size(), 10u) << "a long frame ending at 0.2 s lays its ten ticks";
             const D3DXVECTOR3 q = stroke_origin + D3DXVECTOR3(4, 0, 0);
             for (const CPrimitive* spark : sparks) {
                 const D3DXVECTOR3 from = spark->initial.position - q;
                 EXPECT_NEAR(from.y, 0, 1e-5f);
                 EXPECT_NEAR(from.z, 0, 1e-5f);
                 EXPECT_LE(std::abs(from.x), 0.9f * 4.0f + 1e-4f);
                 const D3DXVECTOR3 flight = spark->positionTween.a - spark->initial.position;
                 EXPECT_NEAR(flight.x, 0.2f * from.x, 1e-4f);
                 EXPECT_GE(flight.y, 0.6f * 5.0f - 1e-4f);
                 EXPECT_LT(flight.y, 0.9f * 5.0f);
                 D3DXVECTOR3 along;
                 D3DXVec3Normalize(&along, &flight);
                 expect_near_point(spark->axis, along);
                 EXPECT_TRUE(spark->tiltToAxis);
                 EXPECT_TRUE(spark->faceCamera);
                 EXPECT_GE(spark->lifetime, 0.2);
                 EXPECT_LT(spark->lifetime, 0.3);
             }
         }},
        {"it_ends_at_six_tenths", stroke_of(0.0f, false, 4.0f, 6.0f), steady_frames(45),
         [](const catalogue_run_t& run) {
             EXPECT_GE(run.last_listed_frame(), 34);
             EXPECT_LE(run.last_listed_frame(), 36);
         }},
        {"id_194_has_no_lightning", by_request(stroke_request(194, 4, 0)), steady_frames(45),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.started, nullptr);
             EXPECT_EQ(run.sounds, stroke_sounds);
             EXPECT_TRUE(stroke_arcs().empty());
             EXPECT_EQ(registered_of<efEffect::CSwordSkill>().size(), 0u) << "ended";
         }},
        {"id_195_strikes_three_arcs_once_at_a_tenth", by_request(stroke_request(195, 4, 1.5707964f)),
         steady_frames(12),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, lightning_sounds);
             const auto arcs = stroke_arcs();
             ASSERT_EQ(arcs.size(), 3u);
             const float rises[] = {0.3f, 0.6f, 0.9f};
             for (std::size_t k = 0; k < 3; ++k) {
                 expect_near_point(arcs[k]->start, stroke_origin + D3DXVECTOR3(1.2f, 0, 0), 1e-4f);
                 expect_near_point(arcs[k]->end, stroke_origin + D3DXVECTOR3(6.8f, 0, 0), 1e-4f);
                 expect_near_point(arcs[k]->middle, stroke_origin + D3DXVECTOR3(4, rises[k] * 10.0f, 0), 1e-4f);
                 EXPECT_FLOAT_EQ(arcs[k]->width, 0.4f);
                 EXPECT_FLOAT_EQ(arcs[k]->jitter, 1.6f);
                 EXPECT_DOUBLE_EQ(arcs[k]->lifetime, 0.5);
                 EXPECT_TRUE(arcs[k]->taperEnds);
             }
         }},
        {"a_stroke_of_size_and_height_0_stays_finite", stroke_of(0.0f, true, 0.0f, 0.0f), steady_frames(40),
         [](const catalogue_run_t&) {
             for (const CBillboard* p : laid_in(5)) {
                 EXPECT_TRUE(std::isfinite(p->initial.position.x));
                 if (const auto* quad = dynamic_cast<const CPrimitive*>(p)) {
                     EXPECT_TRUE(std::isfinite(quad->axis.x));
                     EXPECT_TRUE(std::isfinite(quad->axis.y));
                 }
             }
         }},
    };
}

class SwordSkillCases : public CatalogueCaseTest {};
TEST_P(SwordSkillCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, SwordSkillCases, testing::ValuesIn(sword_skill_cases()), case_name);

} // namespace sword_skill_cases
} // namespace orvane::test
