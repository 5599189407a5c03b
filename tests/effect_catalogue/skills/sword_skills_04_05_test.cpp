// Sword skills 04 and 05: 04's beam and glows with its sounds, its first band in the frame that
// reaches 0.1 s and its end with the sixth at 0.6 s, smoke at 100 puffs a second, a long frame
// making the remaining bands without smoke, a finite beam at scale 0 (197); 05's two puffs every
// 0.005 s on opposite arms starting at half the scale out and reaching about the scale, the ticks
// of the frame that passes 1 s made before it ends, and the rest of the skill with its rotate
// attack, six ground rings and sounds (198, 253, 254, 255).
#include "kit/catalogue_kit.h"

#include "effect/catalogue/skills/rotate_attack.h"
#include "effect/catalogue/skills/sword_skills_04_05.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"

#include <cmath>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 sword_point(2, 0, 1);
const std::vector<std::string> skill04_sounds{"ef909", "ef077", "ef933", "ef931", "ef803", "ef063", "ef064", "ef072"};
const std::vector<std::string> skill05_sounds{"ef060", "ef073", "ef704", "ef810", "ef810 after 0.3 at 100",
                                              "ef810 after 0.6 at 100", "ef933", "ef063", "ef064", "ef072"};

catalogue_start_t skill04(float scale)
{
    return [=] { return new efEffect::CSwordSkill04(sword_point, scale); };
}

catalogue_start_t skill05(float scale)
{
    return [=] { return new efEffect::CSwordSkill05(sword_point, scale); };
}

SEffectRequest sword_request(std::int32_t id, float scale)
{
    SEffectRequest request = plain_request(id);
    request.position = sword_point;
    request.scale = scale;
    return request;
}

std::vector<const CEffectModel*> bands()
{
    std::vector<const CEffectModel*> found;
    for (const CEffectModel* model : registered_models())
        if (model->start.bottomColour == 0x78C85032u)
            found.push_back(model);
    return found;
}

std::vector<const CBillboard*> quads_coloured(std::uint32_t colour)
{
    std::vector<const CBillboard*> found;
    for (const CBillboard* p : laid_in(5))
        if (!dynamic_cast<const CPrimitive*>(p) && p->initial.colour == colour)
            found.push_back(p);
    return found;
}

int smoke_puffs_of(const catalogue_run_t&) { return int(quads_coloured(0x64C83232u).size()); }

std::vector<catalogue_case_t> sword_skill_04_05_cases()
{
    return {
        {"skill_04_raises_its_beam_and_glows_with_its_sounds", skill04(2.0f), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, skill04_sounds);
             std::vector<const CPrimitive*> beams, glows;
             for (const CBillboard* p : laid_in(5))
                 if (const auto* primitive = dynamic_cast<const CPrimitive*>(p))
                     (primitive->initial.colour == 0xA0FFFFFFu ? beams : glows).push_back(primitive);
             ASSERT_EQ(beams.size(), 1u);
             const CPrimitive& beam = *beams[0];
             EXPECT_EQ(beam.initial.size, D3DXVECTOR2(0, 40));
             EXPECT_EQ(beam.initial.pivot, D3DXVECTOR2(0, 1));
             EXPECT_EQ(beam.initial.uv, D3DXVECTOR4(0.25f, 0, 0.5f, 10.0f));
             EXPECT_EQ(beam.sizeTween.a, D3DXVECTOR2(0.5f, 40));
             EXPECT_EQ(beam.uvTween.a, D3DXVECTOR4(0, -5, 0, -5));
             EXPECT_TRUE(beam.faceCamera);
             EXPECT_TRUE(beam.depthTest);
             EXPECT_DOUBLE_EQ(beam.lifetime, 1.0);
             ASSERT_EQ(glows.size(), 3u);
             const float sizes[3] = {2.0f, 2.4f, 2.88f};
             for (std::size_t k = 0; k < 3; ++k) {
                 EXPECT_EQ(glows[k]->initial.colour, 0xA0C85032u);
                 EXPECT_NEAR(glows[k]->sizeTween.a.x, sizes[k], 1e-5f);
                 EXPECT_FALSE(glows[k]->faceCamera || glows[k]->tiltToAxis);
             }
             EXPECT_TRUE(bands().empty());
         }},
        {"skill_04_at_scale_0_keeps_a_finite_beam_texture", skill04(0.0f), zero_frames(1),
         [](const catalogue_run_t&) {
             bool found = false;
             for (const CBillboard* p : laid_in(5))
                 if (p->initial.colour == 0xA0FFFFFFu) {
                     found = true;
                     EXPECT_EQ(p->initial.uv.w, 20.0f) << "the edge of scale 1";
                 }
             EXPECT_TRUE(found);
         }},
        {"skill_04_bands_come_each_tenth_and_the_sixth_ends_it", skill04(1.0f), steady_frames(50, 0.015625),
         [](const catalogue_run_t& run) {
             // 0.1 s is reached in frame 7 (0.109), 0.6 s in frame 39 (0.609).
             EXPECT_EQ(run.frames[6].models, 0) << "no band before 0.1 s";
             EXPECT_EQ(run.frames[7].models, 1);
             EXPECT_EQ(run.frames[12].models, 1);
             EXPECT_EQ(run.frames[13].models, 2) << "the second at 0.203 s";
             EXPECT_EQ(run.last_listed_frame(), 38);
             for (const CEffectModel* band : bands()) {
                 EXPECT_EQ(band->start.topColour, 0x00C85032u);
                 EXPECT_EQ(band->scaleTween.a, D3DXVECTOR3(1, 0.3f, 1));
                 EXPECT_TRUE(band->depthTest);
             }
         }},
        {"skill_04_smokes_at_100_puffs_a_second_from_its_first_update", skill04(1.0f), long_frames(2, 0.3),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(smoke_puffs_of(run), 30);
             for (const CBillboard* puff : quads_coloured(0x64C83232u)) {
                 const float out = std::hypot(puff->initial.position.x - sword_point.x,
                                              puff->initial.position.z - sword_point.z);
                 EXPECT_GE(out, 0.16f * (1 - 1e-5f));
                 EXPECT_LT(out, 0.4f * (1 + 1e-5f));
                 EXPECT_NEAR(puff->positionTween.a.y - puff->initial.position.y, 4.0f, 1e-5f);
             }
         }},
        {"skill_04_a_long_frame_makes_the_remaining_bands_without_smoke", skill04(1.0f), long_frames(3, 0.35),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 1);
             EXPECT_EQ(bands().size(), 6u);
             EXPECT_EQ(smoke_puffs_of(run), 35) << "the first long frame's smoke, none in the ending one";
         }},
        {"skill_05_sends_two_puffs_every_half_hundredth_on_opposite_arms", skill05(2.0f), long_frames(2, 0.05),
         [](const catalogue_run_t&) {
             const auto puffs = quads_coloured(0xC8C85032u);
             ASSERT_EQ(puffs.size(), 20u);
             const D3DXVECTOR3 first = puffs[0]->initial.position - sword_point;
             const D3DXVECTOR3 second = puffs[1]->initial.position - sword_point;
             expect_near_point(first, D3DXVECTOR3(0, 0, 1.0f));
             expect_near_point(second, -first);
             for (std::size_t i = 0; i < puffs.size(); i += 2) {
                 const float f = float(i / 2) * 0.005f;
                 const float r = (0.5f + 0.5f * f) * 2.0f;
                 const float a = 2.0f * 6.2831855f * f;
                 expect_near_point(puffs[i]->initial.position, sword_point + D3DXVECTOR3(r * std::sin(a), 0, r * std::cos(a)),
                                   1e-4f);
                 EXPECT_FALSE(puffs[i]->depthTest);
             }
         }},
        {"skill_05_makes_the_ticks_of_the_frame_that_passes_its_end", skill05(1.0f), long_frames(2, 1.2),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last_listed_frame(), 0);
             const auto puffs = quads_coloured(0xC8C85032u);
             ASSERT_EQ(puffs.size(), 480u) << "240 ticks to 1.2 s";
             const D3DXVECTOR3 last = puffs[478]->initial.position - sword_point;
             EXPECT_NEAR(std::hypot(last.x, last.z), 0.5f + 0.5f * 239.0f * 0.005f, 1e-4f) << "past the scale";
         }},
        {"id_198_opens_skill_05_with_its_rotate_attack_rings_and_sounds", by_request(sword_request(198, 3.0f)),
         zero_frames(1), [](const catalogue_run_t& run) {
             std::vector<std::string> sounds = skill05_sounds;
             sounds.push_back("ef077");
             ASSERT_GE(run.sounds.size(), sounds.size());
             EXPECT_EQ(std::vector<std::string>(run.sounds.end() - long(sounds.size()), run.sounds.end()), sounds);
             EXPECT_EQ(registered_of<efEffect::CRotateAttack>().size(), 1u);
             EXPECT_EQ(registered_of<efEffect::CSwordSkill05>().size(), 1u);
             std::vector<const CEffectModel*> rings;
             for (const CEffectModel* model : registered_models())
                 if (model->start.topColour == 0x64969632u)
                     rings.push_back(model);
             ASSERT_EQ(rings.size(), 6u);
             for (std::size_t i = 0; i < rings.size(); ++i) {
                 EXPECT_NEAR(rings[i]->time, -0.2 * double(i), 1e-12);
                 EXPECT_EQ(rings[i]->scaleTween.a, D3DXVECTOR3(12, 0, 12));
             }
         }},
        {"ids_253_and_254_open_skill_05_without_the_extra_sound", by_request(sword_request(254, 1.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             ASSERT_GE(run.sounds.size(), skill05_sounds.size());
             EXPECT_EQ(std::vector<std::string>(run.sounds.end() - long(skill05_sounds.size()), run.sounds.end()),
                       skill05_sounds);
             EXPECT_EQ(registered_of<efEffect::CSwordSkill05>().size(), 1u);
         }},
        {"id_255_lays_its_smoke_ring_and_sparks_before_skill_05", by_request(sword_request(255, 1.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds.back(), "ef077");
             EXPECT_EQ(registered_of<efEffect::CSwordSkill05>().size(), 1u);
             EXPECT_EQ(quads_coloured(0x64C83232u).size(), 100u) << "the smoke ring";
         }},
        {"id_197_rings_then_skill_04", by_request(sword_request(197, 1.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, skill04_sounds);
             EXPECT_EQ(registered_of<efEffect::CSwordSkill04>().size(), 1u);
         }},
    };
}

class SwordSkill0405Cases : public CatalogueCaseTest {};
TEST_P(SwordSkill0405Cases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, SwordSkill0405Cases, testing::ValuesIn(sword_skill_04_05_cases()), case_name);

} // namespace
} // namespace orvane::test
