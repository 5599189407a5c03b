// Skill hit 10: its opening, the four streams with their stamped travel fractions, the end, the
// failures of its meshes, and the presets of the ids that use it.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/hits/skill_hit10.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"
#include "platform/d3d9/null_renderer.h"

#include <cmath>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 skill_point(1, 2, 3);
const std::vector<std::string> skill_opening_sounds{"se910", "se911", "ef060", "ef073", "ef704"};

catalogue_start_t skill_hit(const D3DXVECTOR3& direction, bool sounds, float size = 0.5f)
{
    return [=] { return static_cast<CEffect*>(new efEffect::CSkillHit10(skill_point, direction, sounds, size)); };
}

std::vector<const CEffectModel*> skill_models()
{
    std::vector<const CEffectModel*> models;
    for (const CEffect* effect : EffectSlots)
        if (const auto* model = dynamic_cast<const CEffectModel*>(effect))
            models.push_back(model);
    return models;
}

std::vector<const CBillboard*> skill_laid(std::uint32_t rgb, bool primitive)
{
    std::vector<const CBillboard*> laid;
    for (const CBillboard* p : laid_in(5))
        if ((p->initial.colour & 0x00FFFFFFu) == rgb && (dynamic_cast<const CPrimitive*>(p) != nullptr) == primitive)
            laid.push_back(p);
    return laid;
}

// The point of a travel fraction on a path of reach 12 x 0.5 along the direction.
D3DXVECTOR3 skill_path(const D3DXVECTOR3& direction, double f)
{
    return skill_point + direction * float(0.9 * 6.0 * f);
}

void expect_skill_at(const D3DXVECTOR3& got, const D3DXVECTOR3& want, std::size_t k)
{
    EXPECT_NEAR(got.x, want.x, 1e-4f) << k;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << k;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << k;
}

class SkillHit10Cases : public CatalogueCaseTest {};

std::vector<catalogue_case_t> skill_hit10_cases()
{
    const D3DXVECTOR3 slant(2, 1, 0);
    return {
        {"first_update_emits_nothing", skill_hit(slant, true), zero_frames(2),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().models, 0);
             EXPECT_EQ(run.last().all_particles(), 0);
             EXPECT_TRUE(run.sounds.empty());
             EXPECT_TRUE(run.last().started_listed);
         }},
        {"opening_comes_in_the_first_frame_reaching_a_hundredth", skill_hit(slant, true), steady_frames(3, 0.005),
         [slant](const catalogue_run_t& run) {
             ASSERT_GE(run.frames.size(), 2u);
             EXPECT_EQ(run.frames[run.frames.size() - 2].models, 0);
             EXPECT_EQ(run.last().models, 2) << "two funnels";
             const auto funnels = skill_models();
             ASSERT_EQ(funnels.size(), 2u);
             EXPECT_GT(funnels[0]->spinTween.a, 0.0f);
             EXPECT_LT(funnels[1]->spinTween.a, 0.0f) << "the second twists the other way";
             expect_skill_at(funnels[0]->start.position, skill_point + slant * 0.8f, 0);
             EXPECT_EQ(funnels[0]->scaleTween.a, D3DXVECTOR3(6, -2, 6));
             EXPECT_EQ(funnels[0]->axis, slant) << "the direction as given";
             EXPECT_EQ(run.sounds, skill_opening_sounds);
         }},
        {"one_frame_past_the_end_emits_every_tick_with_its_stamp_and_ends", skill_hit(slant, true),
         steady_frames(2, 0.37),
         [slant](const catalogue_run_t& run) {
             EXPECT_FALSE(run.last().started_listed);
             EXPECT_EQ(run.sounds, skill_opening_sounds);
             // Two funnels and four cones (trunc(0.37 / 0.08)); no column past 0.3 s.
             const auto models = skill_models();
             ASSERT_EQ(models.size(), 6u);
             for (std::size_t k = 0; k < 4; ++k) {
                 const double f = 0.08 * double(k) / 0.35;
                 expect_skill_at(models[2 + k]->start.position, skill_path(slant, f), k);
                 EXPECT_NEAR(models[2 + k]->scaleTween.a.x, 6 * std::sqrt(1 - f), 1e-4) << k;
             }
             const auto discs = skill_laid(0x3232C8, true);
             ASSERT_EQ(discs.size(), 4u);
             expect_skill_at(discs[1]->initial.position, skill_path(slant, 0.08 / 0.35) - slant * 0.1f, 1);
             // Streaks: trunc(0.37 / 0.015) = 24, 0.01 s apart although their period is 0.015 s.
             const auto streaks = skill_laid(0xC83232, true);
             ASSERT_EQ(streaks.size(), 24u);
             for (std::size_t k = 0; k < streaks.size(); ++k) {
                 expect_skill_at(streaks[k]->initial.position, skill_path(slant, 0.01 * double(k) / 0.35), k);
                 const std::uint32_t alpha = streaks[k]->initial.colour >> 24;
                 EXPECT_GE(alpha, 100u);
                 EXPECT_LT(alpha, 150u);
             }
             // Sprays: trunc(0.37 / 0.045) = 8 ticks of eight balls, 0.08 s apart (travel stops
             // at 0.35 s) although their period is 0.045 s.
             const auto balls = skill_laid(0xC86432, false);
             ASSERT_EQ(balls.size(), 64u);
             for (std::size_t k = 0; k < balls.size(); ++k) {
                 const double stamp = std::min(0.35, 0.08 * double(k / 8));
                 expect_skill_at(balls[k]->initial.position, skill_path(slant, stamp / 0.35), k);
             }
         }},
        {"sound_flag_clear_is_silent", skill_hit(slant, false), steady_frames(30),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.sounds.empty());
             EXPECT_GT(run.last().models, 2);
         }},
        {"straight_up_stays_over_the_point", skill_hit(D3DXVECTOR3(0, 1, 0), true), steady_frames(2, 0.2),
         [](const catalogue_run_t& run) {
             for (const CEffectModel* model : skill_models()) {
                 EXPECT_FLOAT_EQ(model->start.position.x, skill_point.x);
                 EXPECT_FLOAT_EQ(model->start.position.z, skill_point.z);
             }
             for (const CBillboard* p : skill_laid(0xC83232, true))
                 EXPECT_FLOAT_EQ(p->initial.position.x, skill_point.x);
             EXPECT_GT(run.last().models, 2);
         }},
        {"zero_direction_keeps_the_burst_on_the_point", skill_hit(D3DXVECTOR3(0, 0, 0), true), steady_frames(30),
         [](const catalogue_run_t&) {
             for (const CEffectModel* model : skill_models())
                 EXPECT_EQ(model->start.position, skill_point);
         }},
        {"columns_rise_until_three_tenths", skill_hit(slant, true), steady_frames(21),
         [](const catalogue_run_t& run) {
             int columns = 0;
             for (const CEffectModel* model : skill_models())
                 columns += model->lifetime == 0.29;
             EXPECT_EQ(columns, 3) << "ticks at 0.08, 0.16 and 0.24 s; none at 0.32";
             EXPECT_EQ(skill_laid(0xC89664, true).size(), 3u) << "a ground disc under each";
             EXPECT_TRUE(run.last().started_listed);
         }},
    };
}

TEST_P(SkillHit10Cases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, SkillHit10Cases, testing::ValuesIn(skill_hit10_cases()), case_name);

// A band or column mesh that cannot be made ends the burst; a funnel's only skips itself. (The
// engine gives an effect's first update no step: the schedules start with that frame.)
class SkillHit10Meshes : public CatalogueKitTest {
protected:
    void refuse_after(int buffers)
    {
        platform::d3d9::null_renderer_of(D3D_GetDevice())->vertex_buffers_before_refusal = buffers;
    }
};

TEST_F(SkillHit10Meshes, a_failed_funnel_skips_itself_and_a_failed_cone_ends_the_burst)
{
    refuse_after(0);
    const catalogue_run_t funnel = run(skill_hit(D3DXVECTOR3(0, 1, 0), true), steady_frames(2, 0.05));
    EXPECT_EQ(funnel.last().models, 1) << "the second funnel";
    EXPECT_TRUE(funnel.last().started_listed);
    EXPECT_EQ(funnel.sounds, skill_opening_sounds);

    reset_effect_engine();
    // Both funnels made, then the first cone refused (one refusal only).
    refuse_after(2);
    const catalogue_run_t cone = run(skill_hit(D3DXVECTOR3(0, 1, 0), true), steady_frames(2, 0.09));
    EXPECT_FALSE(cone.last().started_listed);
    EXPECT_EQ(cone.last().models, 2);
}

class SkillHit10Presets : public CatalogueCaseTest {};

int skill_hits_listed()
{
    int hits = 0;
    for (const CEffect* effect : EffectSlots)
        hits += dynamic_cast<const efEffect::CSkillHit10*>(effect) != nullptr;
    return hits;
}

SEffectRequest skill_request(std::int32_t id)
{
    SEffectRequest request = plain_request(id);
    request.position = skill_point;
    request.scale = 3;
    return request;
}

std::vector<catalogue_case_t> skill_hit10_preset_cases()
{
    return {
        {"id_181_two_rings_and_one_hit", by_request(skill_request(181)), zero_frames(1),
         [](const catalogue_run_t&) {
             EXPECT_EQ(skill_hits_listed(), 1);
             const auto rings = laid_in(5);
             ASSERT_EQ(rings.size(), 2u);
             EXPECT_EQ(rings[0]->initial.colour, 0x64FFFFFFu);
             EXPECT_DOUBLE_EQ(rings[1]->age, -0.08);
         }},
        {"id_184_a_hit_and_six_around", by_request(skill_request(184)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(skill_hits_listed(), 7);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef078c", "ef079"}));
         }},
        {"id_224_six_late_hits_around_one", by_request(skill_request(224)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(skill_hits_listed(), 7);
             EXPECT_EQ(laid_in(5).size(), 17u) << "two rings per hit, three more";
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef933", "ef933 after 0.3 at 100", "ef073 after 0.3 at 100",
                                                             "ef704 after 0.3 at 100"}));
         }},
        {"id_433_side_pairs_only_the_first_heard", by_request(skill_request(433)), steady_frames(40),
         [](const catalogue_run_t& run) {
             int opened = 0;
             for (const std::string& sound : run.sounds)
                 opened += sound == "se911";
             EXPECT_EQ(opened, 3) << "the central hit and the first pair";
             EXPECT_EQ(run.sounds.front(), "ef933");
         }},
        {"id_180_columns_rings_smoke", by_request(skill_request(180)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().models, 8) << "six columns and two shock rings";
             EXPECT_EQ(laid_in(5).size(), 6u) << "a ground disc under each column";
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"se910", "ef060", "ef073"}));
         }},
    };
}

TEST_P(SkillHit10Presets, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, SkillHit10Presets, testing::ValuesIn(skill_hit10_preset_cases()), case_name);

} // namespace
} // namespace orvane::test
