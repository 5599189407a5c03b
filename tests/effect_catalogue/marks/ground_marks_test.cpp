// The magic square and the skill circle: their ends by duration, by the finish switch and by the
// fourth ring (also in a long frame), their particles, and the ids that make them.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/marks/magic_square.h"
#include "effect/catalogue/marks/skill_circle.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"

#include <memory>

namespace orvane::test {
namespace {

const D3DXVECTOR3 mark_foot(2, 0, -1);

// A square a holder keeps and may switch later.
struct held_square_t {
    std::shared_ptr<CEffect*> square = std::make_shared<CEffect*>(nullptr);

    catalogue_start_t start(double duration, std::int32_t active) const
    {
        return [square = square, duration, active] {
            *square = new efEffect::CMagicSquare(mark_foot, 0x506464C8, 1.0f, 2.0f, duration);
            (*square)->SetActive(active);
            return *square;
        };
    }
};

catalogue_start_t skill_circle(double speed, std::uint32_t colour = 0xC8C85032)
{
    return [=] { return static_cast<CEffect*>(new efEffect::CSkill(mark_foot, colour, 3.0f, 12.0f, speed)); };
}

std::vector<const CEffectModel*> ring_walls()
{
    std::vector<const CEffectModel*> walls;
    for (const CEffect* effect : EffectSlots)
        if (const auto* wall = dynamic_cast<const CEffectModel*>(effect))
            walls.push_back(wall);
    return walls;
}

// The streaks of a skill circle: stood up on their axis, turned to the camera.
std::vector<const CPrimitive*> skill_streaks()
{
    std::vector<const CPrimitive*> streaks;
    for (const CBillboard* particle : laid_in(5))
        if (const auto* streak = dynamic_cast<const CPrimitive*>(particle); streak && streak->faceCamera)
            streaks.push_back(streak);
    return streaks;
}

SEffectRequest mark_request(std::int32_t id, float scale, std::int32_t variant = 0)
{
    SEffectRequest request = plain_request(id);
    request.position = mark_foot;
    request.scale = scale;
    request.variant = variant;
    return request;
}

std::vector<catalogue_case_t> mark_cases()
{
    held_square_t kept;
    return {
        {"a_square_of_no_duration_ends_at_once", held_square_t{}.start(0.0, 0), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_FALSE(run.last().started_listed);
             EXPECT_EQ(run.last().all_particles(), 0);
         }},
        {"a_square_lays_one_square_a_tenth_and_ends_at_its_duration", held_square_t{}.start(0.5, 0),
         long_frames(6, 0.125),
         [](const catalogue_run_t& run) {
             // 0.125, 0.25, 0.375: one square each; 0.5: its duration.
             EXPECT_EQ(run.frames[3].particles[5], 3);
             EXPECT_TRUE(run.frames[3].started_listed);
             EXPECT_FALSE(run.frames[4].started_listed);
             for (const CBillboard* particle : laid_in(5)) {
                 const auto* square = dynamic_cast<const CPrimitive*>(particle);
                 ASSERT_NE(square, nullptr);
                 EXPECT_FALSE(square->tiltToAxis);
                 EXPECT_EQ(square->axis, D3DXVECTOR3(0, 1, 0));
                 EXPECT_EQ(square->initial.position, mark_foot + D3DXVECTOR3(0, 0.3f, 0));
                 EXPECT_EQ(square->initial.size, D3DXVECTOR2(2, 2));
                 EXPECT_EQ(square->initial.colour, 0x506464C8u);
                 EXPECT_EQ(square->lifetime, 0.5);
                 EXPECT_TRUE(square->depthTest);
                 // Turned by its time times the spin, turning on by a fifth of the spin.
                 EXPECT_FLOAT_EQ(square->rotationTween.a, square->initial.rotation + 0.2f);
             }
         }},
        {"a_square_kept_by_its_holder_lives_past_its_duration", held_square_t{}.start(0.25, 5), long_frames(8, 0.125),
         [](const catalogue_run_t& run) { EXPECT_TRUE(run.last().started_listed); }},
        {"a_square_let_go_ends_at_the_next_update_after_its_duration", kept.start(0.25, 5), long_frames(6, 0.125),
         [square = kept.square](const catalogue_run_t& run) {
             ASSERT_TRUE(run.last().started_listed);
             (*square)->SetActive(0);
             UpdateEffects(0.125);
             EXPECT_FALSE(take_effect_census(*square).started_listed);
         }},
        {"a_skill_circle_rings_four_times_a_tenth_apart_and_goes", skill_circle(1.0), steady_frames(28, 1.0 / 64),
         [](const catalogue_run_t& run) {
             // Frames of 1/64 s: the rings come at 7, 13, 20 and 26 sixty-fourths.
             EXPECT_EQ(run.frames[6].models, 0);
             EXPECT_EQ(run.frames[7].models, 1);
             EXPECT_EQ(run.frames[12].models, 1);
             EXPECT_EQ(run.frames[13].models, 2);
             EXPECT_EQ(run.frames[20].models, 3);
             EXPECT_TRUE(run.frames[25].started_listed);
             EXPECT_FALSE(run.frames[26].started_listed);
         }},
        {"a_long_frame_still_stops_at_the_fourth_ring", skill_circle(1.0), long_frames(2, 1.0),
         [](const catalogue_run_t& run) {
             EXPECT_FALSE(run.last().started_listed);
             EXPECT_EQ(run.last().models, 4);
             // Fifty streaks, four ground circles.
             EXPECT_EQ(run.last().particles[5], 50 + 4);
         }},
        {"a_faster_circle_rings_sooner", skill_circle(2.0), steady_frames(15, 1.0 / 64),
         [](const catalogue_run_t& run) {
             // Periods of 0.05 s: the fourth ring at 13/64 s.
             EXPECT_TRUE(run.frames[12].started_listed);
             EXPECT_FALSE(run.frames[13].started_listed);
         }},
        {"the_streaks_rise_with_alpha_120_whatever_the_colour", skill_circle(1.0, 0x006464C8), long_frames(2, 0.05),
         [](const catalogue_run_t&) {
             ASSERT_FALSE(skill_streaks().empty());
             for (const CPrimitive* streak : skill_streaks()) {
                 EXPECT_EQ(streak->initial.colour, 0x786464C8u);
                 EXPECT_TRUE(streak->tiltToAxis);
                 EXPECT_EQ(streak->initial.position.y, 0.0f);
                 // Out and up: 1.25 times as far out, two to three sizes up.
                 const D3DXVECTOR3 from = streak->initial.position - mark_foot;
                 const D3DXVECTOR3 to = streak->positionTween.a - mark_foot;
                 EXPECT_NEAR(to.x, 1.25f * from.x, 1e-4f);
                 EXPECT_NEAR(to.z, 1.25f * from.z, 1e-4f);
                 EXPECT_GE(to.y, 6.0f);
                 EXPECT_LE(to.y, 9.0f);
                 EXPECT_NEAR(D3DXVec3Length(&streak->axis), 1.0f, 1e-5f);
             }
         }},
        {"a_skill_circle_asked_to_finish_ends_at_once",
         [] {
             CEffect* circle = skill_circle(1.0)();
             circle->SetActive(0);
             return circle;
         },
         zero_frames(1), [](const catalogue_run_t& run) { EXPECT_FALSE(run.last().started_listed); }},
        {"a_skill_circle_moved_by_its_holder_rings_at_the_new_place",
         [] {
             CEffect* circle = skill_circle(1.0)();
             circle->SetPosition(D3DXVECTOR3(9, 0, 9));
             return circle;
         },
         long_frames(2, 0.125),
         [](const catalogue_run_t&) {
             ASSERT_EQ(ring_walls().size(), 1u);
             EXPECT_EQ(ring_walls()[0]->start.position, D3DXVECTOR3(9, 0.3f, 9));
         }},
        {"510_stands_its_walls_four_sizes_high_at_least_a_unit_wide", by_request(mark_request(510, 1, 3)),
         long_frames(2, 0.125),
         [](const catalogue_run_t& run) {
             ASSERT_EQ(ring_walls().size(), 1u);
             const CEffectModel& wall = *ring_walls()[0];
             EXPECT_EQ(wall.start.scale, D3DXVECTOR3(0.7f * 3, 12, 0.7f * 3));
             EXPECT_EQ(wall.scaleTween.a, D3DXVECTOR3(3, 0, 3));
             EXPECT_EQ(wall.start.topColour, 0x6464FA14u);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef802"}));
         }},
        {"511_glows_blue_as_large_as_its_scale", by_request(mark_request(511, 5)), long_frames(2, 0.125),
         [](const catalogue_run_t& run) {
             ASSERT_EQ(ring_walls().size(), 1u);
             EXPECT_EQ(ring_walls()[0]->start.scale, D3DXVECTOR3(3.5f, 20, 3.5f));
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef107"}));
         }},
        {"9_lays_two_squares_with_three_ball_trails", by_request(mark_request(9, 2)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().group_live[16], 2);
             EXPECT_EQ(laid_in(5).size(), 90u);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef805"}));
         }},
        {"512_lays_a_wide_slow_square_under_a_small_one", by_request(mark_request(512, 2)), long_frames(2, 0.125),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().group_live[16], 2);
             std::vector<float> sizes;
             for (const CBillboard* square : laid_in(5))
                 sizes.push_back(square->initial.size.x);
             std::sort(sizes.begin(), sizes.end());
             EXPECT_EQ(sizes, (std::vector<float>{2.0f, 1.3f * 2.0f}));
         }},
    };
}

class GroundMarkCases : public CatalogueCaseTest {};
TEST_P(GroundMarkCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, GroundMarkCases, testing::ValuesIn(mark_cases()), case_name);

} // namespace
} // namespace orvane::test
