// The Houmeizan: its opening pillar, rings and sounds, band and disc ticks before burst ticks, the
// end with the twentieth burst, the bursts' plane for a camera looking level, straight up and
// straight down, and ids 546 (always size 6) and 616 (6 for a scale of 0).
#include "kit/catalogue_kit.h"

#include "effect/catalogue/skills/houmeizan.h"
#include "effect/lightning/thunder.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_model.h"
#include "effect/toolkit/effect_view.h"
#include "hits/laid_particles.h"

#include <cmath>
#include <string>
#include <vector>

namespace orvane::test {
// Named, so that no unity batch meets two helpers of one name.
namespace houmeizan_cases {

const D3DXVECTOR3 burst_foot(1, 2, 3);
const std::vector<std::string> burst_sounds{"ef077", "ef078b", "ef153", "ef933", "ef931", "ef930", "ef803"};

catalogue_start_t burst_looking(const D3DXVECTOR3& forward, float size = 2.0f)
{
    return [=] {
        GetEffectView().forward = forward;
        return static_cast<CEffect*>(new efEffect::CHoumeizan(burst_foot, size));
    };
}

// The bolts of the bursts (0.7 s), apart from the pillar's (1 s).
std::vector<const ::CLightningVolt*> burst_bolts()
{
    std::vector<const ::CLightningVolt*> bolts;
    for (const ::CLightningVolt* bolt : registered_of<::CLightningVolt>())
        if (bolt->lifetime == 0.7)
            bolts.push_back(bolt);
    return bolts;
}

std::vector<const CPrimitive*> beams()
{
    std::vector<const CPrimitive*> found;
    for (const CBillboard* p : laid_in(5))
        if (const auto* beam = dynamic_cast<const CPrimitive*>(p); beam && beam->initial.colour == 0xA0FFFFFFu)
            found.push_back(beam);
    return found;
}

void expect_bolts_in_plane(const D3DXVECTOR3& normal)
{
    const auto bolts = burst_bolts();
    ASSERT_FALSE(bolts.empty());
    for (const ::CLightningVolt* bolt : bolts) {
        const D3DXVECTOR3 out = bolt->end - burst_foot;
        EXPECT_NEAR(D3DXVec3Dot(&out, &normal), 0.0f, 1e-3f);
        const float reach = D3DXVec3Length(&out);
        EXPECT_GE(reach, 40.0f - 1e-3f);
        EXPECT_LT(reach, 60.0f + 1e-3f);
        EXPECT_FALSE(bolt->depthTest);
    }
}

std::vector<catalogue_case_t> houmeizan_cases()
{
    return {
        {"the_opening_pillar_rings_and_sounds", burst_looking(D3DXVECTOR3(0, 0, 1)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, burst_sounds);
             const auto beam = beams();
             ASSERT_EQ(beam.size(), 1u);
             EXPECT_EQ(beam[0]->sizeTween.a, D3DXVECTOR2(1.0f, 40.0f));
             EXPECT_EQ(beam[0]->initial.uv.w, 5.0f);
             EXPECT_DOUBLE_EQ(beam[0]->lifetime, 1.0);
             EXPECT_TRUE(beam[0]->depthTest);
             const auto bolts = registered_of<::CLightningVolt>();
             ASSERT_EQ(bolts.size(), 4u);
             EXPECT_EQ(bolts[0]->end, burst_foot + D3DXVECTOR3(0.8f, 0, 0));
             EXPECT_FLOAT_EQ(bolts[0]->width, 0.35f);
             std::vector<float> rings;
             for (const CBillboard* p : laid_in(5))
                 if (!dynamic_cast<const CPrimitive*>(p))
                     rings.push_back(p->sizeTween.a.x);
             EXPECT_EQ(rings, (std::vector<float>{30, 30, 60})) << "sizes not scaled";
         }},
        {"band_and_disc_ticks_come_before_the_burst_ticks", burst_looking(D3DXVECTOR3(0, 0, 1)), long_frames(2, 0.1),
         [](const catalogue_run_t&) {
             int band_slot = -1, first_burst_slot = -1;
             for (std::size_t slot = 0; slot < EffectSlots.size(); ++slot) {
                 const CEffect* effect = EffectSlots[slot];
                 if (dynamic_cast<const CEffectModel*>(effect) && band_slot < 0)
                     band_slot = int(slot);
                 if (const auto* bolt = dynamic_cast<const ::CLightningVolt*>(effect);
                     bolt && bolt->lifetime == 0.7 && first_burst_slot < 0)
                     first_burst_slot = int(slot);
             }
             ASSERT_GE(band_slot, 0);
             ASSERT_GE(first_burst_slot, 0);
             EXPECT_LT(band_slot, first_burst_slot);
             EXPECT_EQ(registered_models().size(), 1u);
             EXPECT_EQ(burst_bolts().size(), 10u) << "five bursts of two bolts";
             int discs = 0;
             for (const CBillboard* p : laid_in(5))
                 discs += p->initial.colour == 0x646464C8u && dynamic_cast<const CPrimitive*>(p) ? 1 : 0;
             EXPECT_EQ(discs, 1);
         }},
        {"a_long_frame_ends_with_the_twentieth_burst", burst_looking(D3DXVECTOR3(0, 0, 1)), long_frames(3, 1.0),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 0);
             EXPECT_EQ(burst_bolts().size(), 40u);
             EXPECT_EQ(registered_models().size(), 12u) << "the frame's band ticks came first";
         }},
        {"steady_frames_end_at_four_tenths", burst_looking(D3DXVECTOR3(0, 0, 1)), steady_frames(30),
         [](const catalogue_run_t& run) {
             EXPECT_GE(run.last_listed_frame(), 23);
             EXPECT_LE(run.last_listed_frame(), 25);
         }},
        {"a_level_camera_throws_the_bolts_in_the_plane_facing_it", burst_looking(D3DXVECTOR3(0, 0, 1)),
         long_frames(2, 0.1), [](const catalogue_run_t&) { expect_bolts_in_plane(D3DXVECTOR3(0, 0, 1)); }},
        {"a_camera_looking_straight_up_throws_them_level", burst_looking(D3DXVECTOR3(0, 1, 0)), long_frames(2, 0.1),
         [](const catalogue_run_t&) { expect_bolts_in_plane(D3DXVECTOR3(0, 1, 0)); }},
        {"a_camera_looking_straight_down_throws_them_level", burst_looking(D3DXVECTOR3(0, -1, 0)),
         long_frames(2, 0.1), [](const catalogue_run_t&) { expect_bolts_in_plane(D3DXVECTOR3(0, 1, 0)); }},
        {"the_balls_fly_level_whatever_the_camera", burst_looking(D3DXVECTOR3(0, 0, 1)), long_frames(2, 0.02),
         [](const catalogue_run_t&) {
             int balls = 0;
             for (const CBillboard* p : laid_in(5)) {
                 if (p->initial.colour != 0x00643296u && p->initial.colour != 0x006464C8u)
                     continue;
                 ++balls;
                 EXPECT_EQ(p->positionTween.a.y, burst_foot.y);
                 EXPECT_FALSE(p->depthTest);
                 EXPECT_DOUBLE_EQ(p->lifetime, 0.7);
             }
             EXPECT_EQ(balls, 6);
         }},
        {"id_546_builds_size_6_at_any_scale", by_request([] {
             SEffectRequest r = plain_request(546);
             r.scale = 2;
             return r;
         }()),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             ASSERT_EQ(beams().size(), 1u);
             EXPECT_EQ(beams()[0]->sizeTween.a.x, 3.0f);
             EXPECT_EQ(registered_of<efEffect::CHoumeizan>().size(), 1u);
             EXPECT_EQ(run.sounds, burst_sounds);
         }},
        {"id_616_takes_6_for_a_scale_of_0", by_request([] {
             SEffectRequest r = plain_request(616);
             r.scale = 0;
             return r;
         }()),
         zero_frames(1),
         [](const catalogue_run_t&) {
             ASSERT_EQ(beams().size(), 1u);
             EXPECT_EQ(beams()[0]->sizeTween.a.x, 3.0f);
         }},
    };
}

class HoumeizanCases : public CatalogueCaseTest {};
TEST_P(HoumeizanCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, HoumeizanCases, testing::ValuesIn(houmeizan_cases()), case_name);

} // namespace houmeizan_cases
} // namespace orvane::test
