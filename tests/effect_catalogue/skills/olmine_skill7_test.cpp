// The seventh skill's blast: the circles turned to the facing, the 256 balls along the line and
// 613's smoke, the lead cone, a pair of cones every 0.02 s ending with the tenth (also within one
// long frame), cone lengths that do not grow with the scale, the sparks round the direction, and a
// scale of 0 taken as 6.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/skills/olmine_skill7.h"
#include "effect/factory/play_effect.h"
#include "effect/registry/frame_loops.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"

#include <cmath>

namespace orvane::test {
namespace {

const D3DXVECTOR3 blast_point(1, 0, -2);

SEffectRequest blast_request(std::int32_t id, float scale, float facing)
{
    SEffectRequest request = plain_request(id);
    request.position = blast_point;
    request.scale = scale;
    request.direction.x = facing;
    return request;
}

D3DXVECTOR3 facing_direction(float facing)
{
    return {std::sin(facing), 0.0f, std::cos(facing)};
}

std::vector<const CBillboard*> blast_balls()
{
    std::vector<const CBillboard*> balls;
    for (const CBillboard* p : laid_in(5))
        if (!dynamic_cast<const CPrimitive*>(p) && p->initial.colour == 0xC8C83232u)
            balls.push_back(p);
    return balls;
}

std::vector<const CBillboard*> blast_smoke()
{
    std::vector<const CBillboard*> smoke;
    for (const CBillboard* p : laid_in(5))
        if (p->initial.colour == 0xC8C85032u)
            smoke.push_back(p);
    return smoke;
}

std::vector<const CPrimitive*> blast_circles()
{
    std::vector<const CPrimitive*> circles;
    for (const CBillboard* p : laid_in(5))
        if (const auto* circle = dynamic_cast<const CPrimitive*>(p); circle && !circle->faceCamera)
            circles.push_back(circle);
    return circles;
}

std::vector<const CPrimitive*> blast_sparks()
{
    std::vector<const CPrimitive*> sparks;
    for (const CBillboard* p : laid_in(5))
        if (const auto* spark = dynamic_cast<const CPrimitive*>(p); spark && spark->faceCamera)
            sparks.push_back(spark);
    return sparks;
}

float distance(const D3DXVECTOR3& a, const D3DXVECTOR3& b)
{
    const D3DXVECTOR3 off = a - b;
    return D3DXVec3Length(&off);
}

void expect_start(float scale, float facing, bool smoke)
{
    const D3DXVECTOR3 d = facing_direction(facing);
    const std::vector<const CPrimitive*> circles = blast_circles();
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[0]->sizeTween.a.x, 3.0f * scale);
    EXPECT_EQ(circles[1]->sizeTween.a.x, 3.0f * scale);
    EXPECT_DOUBLE_EQ(circles[1]->age, -0.08);
    EXPECT_EQ(circles[2]->sizeTween.a.x, 6.0f * scale);
    EXPECT_EQ(circles[2]->initial.colour, 0x64FFFFFFu);
    for (const CPrimitive* circle : circles) {
        expect_near_point(circle->axis, d);
        EXPECT_EQ(circle->lifetime, 0.4);
    }
    const std::vector<const CBillboard*> balls = blast_balls();
    ASSERT_EQ(balls.size(), 256u);
    for (std::size_t i = 0; i < balls.size(); ++i) {
        const CBillboard& ball = *balls[i];
        const float f = float(i) / 256.0f;
        // Within 1.7 sizes of its point on the line.
        EXPECT_LE(distance(ball.initial.position, blast_point + d * (5 * scale * f)), 1.7f * scale + 1e-4f);
        EXPECT_GE(-ball.age, 0.2 * f - 1e-6);
        EXPECT_LT(-ball.age, 0.2 * f + 0.1 + 1e-6);
        EXPECT_FALSE(ball.depthTest);
        EXPECT_EQ(ball.lifetime, 0.3);
        EXPECT_FLOAT_EQ(ball.initial.size.x, 0.5f * ball.sizeTween.a.x);
    }
    const std::vector<const CBillboard*> puffs = blast_smoke();
    EXPECT_EQ(puffs.size(), smoke ? 32u : 0u);
    for (std::size_t k = 0; k < puffs.size(); ++k) {
        EXPECT_NEAR(-puffs[k]->age, 0.2 * double(8 * k) / 256.0, 1e-6);
        EXPECT_FALSE(puffs[k]->depthTest);
    }
}

const std::vector<std::string> blast_sounds{"ef073", "ef044", "ef082", "ef703", "ef810", "ef933"};

std::vector<catalogue_case_t> olmine_cases()
{
    return {
        {"554_circles_balls_and_the_lead_cone_along_the_facing", by_request(blast_request(554, 3.0f, 0.5f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.started, nullptr);
             EXPECT_EQ(run.sounds, blast_sounds);
             expect_start(3.0f, 0.5f, false);
             const std::vector<const CEffectModel*> models = registered_models();
             ASSERT_EQ(models.size(), 1u);
             const CEffectModel& lead = *models[0];
             const D3DXVECTOR3 d = facing_direction(0.5f);
             expect_near_point(lead.start.position, blast_point + d * 7.5f, 1e-4f);
             expect_near_point(lead.start.scale, D3DXVECTOR3(4.5f, -7.5f, 4.5f), 1e-4f);
             expect_near_point(lead.positionTween.a, blast_point + d * 30.0f, 1e-4f);
             expect_near_point(lead.scaleTween.a, D3DXVECTOR3(0, -30, 0), 1e-4f);
             EXPECT_EQ(lead.lifetime, 0.56);
             EXPECT_EQ(lead.group, 5);
             EXPECT_EQ(lead.start.topColour, 0x00FF6446u);
             EXPECT_EQ(lead.start.bottomColour, 0x96FF6446u);
             EXPECT_TRUE(lead.aimAxis);
             expect_near_point(lead.axis, d);
             EXPECT_FALSE(lead.depthTest);
             EXPECT_EQ(lead.start.uvRect, D3DXVECTOR4(0, 0, 3, 1));
             ASSERT_EQ(registered_of<efEffect::COlmineSkill7>().size(), 1u);
         }},
        {"613_adds_a_smoke_puff_to_every_eighth_ball", by_request(blast_request(613, 2.0f, -1.0f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, blast_sounds);
             expect_start(2.0f, -1.0f, true);
         }},
        {"a_scale_of_0_is_6", by_request(blast_request(554, 0.0f, 0.0f)), zero_frames(1),
         [](const catalogue_run_t&) { expect_start(6.0f, 0.0f, false); }},
        {"a_pair_of_cones_every_0_02_s_until_the_tenth_ends_it", by_request(blast_request(554, 1.0f, 1.5707964f)),
         steady_frames(1 + 26, 1.0 / 128.0),
         [](const catalogue_run_t& run) {
             // 25 steps of 1/128 s cross 0.02, 0.04, ... 0.18 s: nine pairs; the 26th crosses 0.2 s.
             EXPECT_EQ(run.frames[25].models, 1 + 18);
             EXPECT_EQ(run.frames[25].effects - run.frames[25].models, 1) << "the blast still runs";
             EXPECT_TRUE(registered_of<efEffect::COlmineSkill7>().empty()) << "ended with the tenth pair";
             EXPECT_EQ(run.last().models, 1 + 20);
             const std::vector<const CEffectModel*> models = registered_models();
             const D3DXVECTOR3 d(1, 0, 0);
             for (int n = 0; n < 10; ++n)
                 for (int k = 0; k < 2; ++k) {
                     const float f = k == 0 ? 0.7f : 0.35f;
                     const CEffectModel& cone = *models[std::size_t(1 + 2 * n + k)];
                     const D3DXVECTOR3 base = blast_point + d * (float(n + 2) * 5.0f / 10.0f);
                     expect_near_point(cone.positionTween.a, base, 1e-4f);
                     expect_near_point(cone.start.position, base + d * 2.0f, 1e-4f);
                     // The length does not grow with the scale, the width does.
                     EXPECT_FLOAT_EQ(cone.start.scale.y, -8.0f * f);
                     EXPECT_FLOAT_EQ(cone.scaleTween.a.y, -2.0f * f);
                     EXPECT_FLOAT_EQ(cone.start.scale.x, 0.2f * 5.0f * f);
                     EXPECT_FLOAT_EQ(cone.scaleTween.a.x, 1.2f * 5.0f * f);
                     EXPECT_EQ(cone.lifetime, 0.4);
                 }
         }},
        {"one_long_frame_makes_the_ten_pairs_and_ends", by_request(blast_request(554, 1.0f, 0.0f)), long_frames(2, 0.5),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().models, 1 + 20);
             EXPECT_TRUE(registered_of<efEffect::COlmineSkill7>().empty());
             // Fifty sparks of 0.01 s ticks in the frame.
             EXPECT_EQ(blast_sparks().size(), 50u);
         }},
        {"the_sparks_stream_from_a_ring_round_the_direction", by_request(blast_request(554, 1.0f, 0.0f)),
         long_frames(2, 0.05),
         [](const catalogue_run_t&) {
             const std::vector<const CPrimitive*> sparks = blast_sparks();
             ASSERT_EQ(sparks.size(), 5u);
             const D3DXVECTOR3 d(0, 0, 1);
             for (const CPrimitive* spark : sparks) {
                 const D3DXVECTOR3 off = spark->initial.position - blast_point;
                 EXPECT_NEAR(D3DXVec3Dot(&off, &d), 0.0f, 1e-4f) << "on a ring across the direction";
                 const float r = D3DXVec3Length(&off);
                 EXPECT_GE(r, 1.5f - 1e-4f);
                 EXPECT_LT(r, 1.8f + 1e-4f);
                 const D3DXVECTOR3 travel = spark->positionTween.a - spark->initial.position;
                 EXPECT_GE(travel.z, 3.0f - 1e-4f);
                 EXPECT_LT(travel.z, 4.5f + 1e-4f);
                 expect_near_point(spark->axis, d);
                 EXPECT_TRUE(spark->tiltToAxis);
                 EXPECT_EQ(spark->initial.colour, 0x78C86432u);
                 EXPECT_GE(spark->lifetime, 0.12);
                 EXPECT_LT(spark->lifetime, 0.18);
             }
         }},
    };
}

class OlmineSkillCases : public CatalogueCaseTest {};

TEST_P(OlmineSkillCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, OlmineSkillCases, testing::ValuesIn(olmine_cases()), case_name);

} // namespace
} // namespace orvane::test
