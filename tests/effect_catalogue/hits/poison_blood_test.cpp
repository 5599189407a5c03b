// The poison spray and the blood bursts: bubbles only by completed tenths of a second, the spray's
// heading from the request's facing and its orientation at the poles, the burst's large splat at
// once and its small ones from 0.28 s, all 25 even at size 0, the single drop.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/hits/blood_burst.h"
#include "effect/catalogue/hits/bubble_poison.h"
#include "hits/hit_request.h"
#include "hits/laid_particles.h"

#include <cmath>

namespace orvane::test {
namespace {

const D3DXVECTOR3 poison_point(1, 2, 3);

catalogue_start_t poison_request(std::int32_t id, float scale, float facing = 0.0f)
{
    return hit_request(id, poison_point, scale, facing);
}

void expect_sheet(const CBillboard& particle, float cell, std::uint32_t columns, double lifetime)
{
    const auto* sprite = dynamic_cast<const CBBSprite*>(&particle);
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->anim.cellWidth, cell);
    EXPECT_FLOAT_EQ(sprite->anim.cellHeight, cell);
    EXPECT_EQ(sprite->anim.columns, columns);
    EXPECT_EQ(sprite->anim.rows, columns);
    EXPECT_EQ(sprite->anim.frameCount, 4u);
    EXPECT_EQ(sprite->anim.firstFrame, 0u);
    EXPECT_EQ(sprite->anim.mode, 2);
    EXPECT_DOUBLE_EQ(sprite->anim.duration, lifetime);
    EXPECT_DOUBLE_EQ(sprite->lifetime, lifetime);
    EXPECT_FALSE(sprite->depthTest);
    EXPECT_EQ(sprite->group, 2);
}

void expect_envelope(const CBillboard& particle, float in, float out)
{
    EXPECT_EQ(particle.alphaTween.interpolator, &TweenEnvelope);
    EXPECT_FLOAT_EQ(particle.alphaTween.a, in);
    EXPECT_FLOAT_EQ(particle.alphaTween.b, out);
}

// Each bubble travels m = 0.8 to 1.2 sizes along the heading and at most 0.6 m across it.
void expect_sprayed_along(const D3DXVECTOR3& heading, float size, std::uint32_t colour)
{
    const auto bubbles = laid_in(2);
    ASSERT_FALSE(bubbles.empty());
    for (const CBillboard* bubble : bubbles) {
        expect_sheet(*bubble, 0.5f, 2, 0.7);
        expect_envelope(*bubble, 0.1f, 0.7f);
        EXPECT_EQ(bubble->initial.colour, colour);
        EXPECT_EQ(bubble->initial.position, poison_point);
        EXPECT_GE(bubble->initial.size.x, 0.6f);
        EXPECT_LT(bubble->initial.size.x, 1.0f);
        EXPECT_EQ(bubble->positionTween.interpolator, &TweenLerp3);
        EXPECT_EQ(bubble->positionTween.ease, &EaseSqrt);
        const D3DXVECTOR3 travel = bubble->positionTween.a - poison_point;
        const float along = D3DXVec3Dot(&travel, &heading);
        EXPECT_GE(along, 0.8f * size - 1e-4f);
        EXPECT_LT(along, 1.2f * size + 1e-4f);
        const D3DXVECTOR3 across = travel - heading * along;
        EXPECT_LE(D3DXVec3Length(&across), 0.6f * along + 1e-4f);
    }
}

void expect_splat(const CBillboard& splat, float half, double age)
{
    expect_sheet(splat, 0.25f, 4, 0.7);
    expect_envelope(splat, 0.1f, 0.8f);
    EXPECT_EQ(splat.initial.colour, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(splat.initial.size.x, half);
    EXPECT_FLOAT_EQ(splat.sizeTween.a.x, 2.0f * half);
    EXPECT_FLOAT_EQ(splat.sizeTween.a.y, 2.0f * half);
    EXPECT_NEAR(splat.age, age, 1e-12);
}

// Size s: the small splats lie within 3.8 s/3 of the point, half sizes s/6 to s/3, one every
// 0.02 s from 0.28 s; the large one last in the batch, on the point, at once.
void expect_blood_burst(float size)
{
    const float f = size / 3.0f;
    const auto splats = laid_in(2);
    ASSERT_EQ(splats.size(), 25u);
    for (std::size_t i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        const CBillboard& splat = *splats[i];
        EXPECT_NEAR(splat.age, -0.28 - 0.02 * double(i), 1e-12);
        expect_sheet(splat, 0.25f, 4, 0.7);
        EXPECT_GE(splat.initial.size.x, 0.5f * f);
        EXPECT_LE(splat.initial.size.x, f);
        const D3DXVECTOR3 off = splat.initial.position - poison_point;
        EXPECT_LE(D3DXVec3Length(&off), 3.8f * f + 1e-4f);
    }
    expect_splat(*splats[24], 2.8f * f, 0.0);
    EXPECT_EQ(splats[24]->initial.position, poison_point);
}

std::vector<catalogue_case_t> poison_blood_cases()
{
    const std::vector<std::string> burst_sounds{"ef098", "sb022", "sb023"};
    return {
        {"spray_first_update_blows_nothing", poison_request(576, 3), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().particles[2], 0);
             EXPECT_EQ(run.last().group_live[16], 1);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef807z", "ef703", "ef061"}));
         }},
        {"spray_frame_over_three_periods_blows_thirty", poison_request(576, 3), long_frames(2, 0.35),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].particles[2], 0);
             EXPECT_EQ(run.frames[1].particles[2], 30);
         }},
        {"spray_by_half_a_second_at_sixty_frames", poison_request(577, 3), steady_frames(34),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().particles[2], 50);
             expect_sprayed_along(D3DXVECTOR3(0, 0, 1), 3.0f, 0xC8C86432);
         }},
        {"spray_ends_after_its_hundredth_bubble", poison_request(576, 3), long_frames(2, 1.05),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[1].particles[2], 100);
             EXPECT_EQ(run.last().group_live[16], 0);
         }},
        {"spray_facing_zero_goes_along_z", poison_request(576, 2), long_frames(2, 0.15),
         [](const catalogue_run_t&) { expect_sprayed_along(D3DXVECTOR3(0, 0, 1), 2.0f, 0xC832C832); }},
        {"spray_facing_a_quarter_turn_goes_along_x", poison_request(576, 2, 1.5707964f), long_frames(2, 0.15),
         [](const catalogue_run_t&) { expect_sprayed_along(D3DXVECTOR3(1, 0, 0), 2.0f, 0xC832C832); }},
        {"burst_opens_large_then_small", poison_request(513, 3), zero_frames(1),
         [burst_sounds](const catalogue_run_t& run) {
             expect_blood_burst(3.0f);
             EXPECT_EQ(run.sounds, burst_sounds);
         }},
        {"burst_of_id_26_takes_a_third", poison_request(26, 6), zero_frames(1),
         [](const catalogue_run_t&) { expect_blood_burst(2.0f); }},
        {"burst_of_size_zero_still_makes_all_25", by_spawn([] { efEffect::SpawnBloodBurst(poison_point, 0.0f); }),
         zero_frames(1), [](const catalogue_run_t&) { expect_blood_burst(0.0f); }},
        {"burst_small_splats_open_one_every_fiftieth", poison_request(513, 3), steady_frames(21, 0.02),
         [](const catalogue_run_t&) {
             // After 0.4 s the large splat and the splats of 0.28 to 0.40 s have started.
             int started = 0;
             for (const CBillboard* splat : laid_in(2))
                 started += splat->age >= 0.0 ? 1 : 0;
             EXPECT_EQ(started, 1 + 7);
         }},
        {"drop_is_one_large_splat", poison_request(467, 3), zero_frames(1),
         [](const catalogue_run_t& run) {
             const auto splats = laid_in(2);
             ASSERT_EQ(splats.size(), 1u);
             expect_splat(*splats[0], 2.8f, 0.0);
             EXPECT_EQ(run.sounds, std::vector<std::string>{"se089"});
         }},
    };
}

class PoisonBloodCases : public CatalogueCaseTest {};

TEST_P(PoisonBloodCases, Run)
{
    run_case();
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PoisonBloodCases, testing::ValuesIn(poison_blood_cases()), case_name);

class BubblePoisonOrientation : public CatalogueKitTest {};

D3DXVECTOR3 turned_up(const efEffect::CBubblePoison& spray)
{
    D3DXVECTOR3 out;
    const D3DXVECTOR3 up(0, 1, 0);
    D3DXVec3TransformCoord(&out, &up, &spray.spray_orientation());
    return out;
}

TEST_F(BubblePoisonOrientation, StraightDownIsAHalfTurnAndStraightUpNone)
{
    const auto* down = new efEffect::CBubblePoison(poison_point, D3DXVECTOR3(0, -1, 0), 0xC832C832, 1.0f);
    const D3DXVECTOR3 flipped = turned_up(*down);
    EXPECT_NEAR(flipped.y, -1.0f, 1e-5f);
    EXPECT_NEAR(std::hypot(flipped.x, flipped.z), 0.0f, 1e-5f);

    const auto* up = new efEffect::CBubblePoison(poison_point, D3DXVECTOR3(0, 1, 0), 0xC832C832, 1.0f);
    D3DXMATRIX identity;
    D3DXMatrixIdentity(&identity);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_NEAR(up->spray_orientation()(row, column), identity(row, column), 1e-6f);
}

} // namespace
} // namespace orvane::test
