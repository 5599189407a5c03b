// The ground flame: where its columns stand for each sign of value1 and direction, the count
// truncated, the upper variant's larger rectangles and its closing sound, a delayed start, the
// rectangle's growth, a flame with no column, and the flame emitter's particles.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/flame.h"
#include "effect/catalogue/elements/ground_flame.h"
#include "effect/factory/play_effect.h"
#include "hits/laid_particles.h"

#include <algorithm>
#include <memory>

namespace orvane::test {
namespace {

// The request of a ground flame id at (1, 0, 2) with value1 and direction.
SEffectRequest flame_request(std::int32_t id, float value1, float direction, double startTime = 0.0)
{
    SEffectRequest request = plain_request(id);
    request.position = D3DXVECTOR3(1, 0, 2);
    request.param1.f = value1;
    request.direction = D3DXVECTOR3(direction, 0, 0);
    request.startTime = startTime;
    return request;
}

// The flame a case starts, kept so that its check can read the screen rectangles.
struct flame_probe_t {
    CEffect* flame = nullptr;

    std::vector<effect_screen_rect_t> rects() const
    {
        std::vector<effect_screen_rect_t> found;
        flame->CollectScreenRects(found);
        return found;
    }
};

struct flame_case_t {
    std::shared_ptr<flame_probe_t> probe = std::make_shared<flame_probe_t>();

    catalogue_start_t start(const SEffectRequest& request) const
    {
        return [probe = probe, request] { return probe->flame = PlayEffect(request); };
    }
};

// The column centres the rectangles stand on (left and right about the column point).
std::vector<float> column_xs(const flame_probe_t& probe)
{
    std::vector<float> xs;
    for (const effect_screen_rect_t& rect : probe.rects())
        xs.push_back((rect[0] + rect[2]) / 2.0f);
    return xs;
}

catalogue_case_t columns_case(const char* name, float value1, float direction, std::vector<float> expected)
{
    flame_case_t item;
    return {name, item.start(flame_request(97, value1, direction)), long_frames(5, 0.125),
            [probe = item.probe, expected](const catalogue_run_t&) { EXPECT_EQ(column_xs(*probe), expected); }};
}

// The first column's rectangle after the frames of 1/64 s: made at 7/64 s with that age, full once
// its age reaches 0.2 s.
catalogue_case_t growth_case(const char* name, int frames, bool full)
{
    flame_case_t item;
    return {name, item.start(flame_request(97, 1, 1)), steady_frames(frames, 1.0 / 64),
            [probe = item.probe, full](const catalogue_run_t&) {
                const std::vector<effect_screen_rect_t> rects = probe->rects();
                ASSERT_EQ(rects.size(), 1u);
                const float height = rects[0][1] - rects[0][3];
                if (full)
                    EXPECT_FLOAT_EQ(height, 3.0f);
                else
                    EXPECT_LT(height, 3.0f);
            }};
}

std::vector<catalogue_case_t> flame_cases()
{
    flame_case_t upper;
    flame_case_t plain;
    return {
        columns_case("three_columns_step_forward", 3, 2, {1, 4, 7}),
        columns_case("a_negative_value_steps_backward", -3, 2, {1, -2, -5}),
        columns_case("a_fractional_value_truncates", 2.9f, 2, {1, 4}),
        columns_case("no_direction_stacks_the_columns", 3, 0, {1, 1, 1}),
        columns_case("a_negative_direction_steps_backward", 3, -1, {1, -0.5f, -2}),
        {"the_upper_variant_grows_its_rectangles_a_fifth_larger", upper.start(flame_request(143, 3, 2)),
         long_frames(4, 0.125),
         [probe = upper.probe](const catalogue_run_t& run) {
             // The first rectangle is full grown; 1.2 scale wide either side, 3.6 high.
             const effect_screen_rect_t first = probe->rects().front();
             EXPECT_FLOAT_EQ(first[2] - first[0], 2.4f);
             EXPECT_FLOAT_EQ(first[1] - first[3], 3.6f);
             EXPECT_FLOAT_EQ(first[3], 0.3f);
             EXPECT_EQ(std::count(run.sounds.begin(), run.sounds.end(), "ef063"), 1);
             EXPECT_EQ(std::count(run.sounds.begin(), run.sounds.end(), "ef064"), 3);
         }},
        {"the_plain_variant_grows_its_rectangles_to_the_scale", plain.start(flame_request(126, 3, 2)),
         long_frames(4, 0.125),
         [probe = plain.probe](const catalogue_run_t& run) {
             const effect_screen_rect_t first = probe->rects().front();
             EXPECT_FLOAT_EQ(first[2] - first[0], 2.0f);
             EXPECT_FLOAT_EQ(first[1] - first[3], 3.0f);
             EXPECT_EQ(std::count(run.sounds.begin(), run.sounds.end(), "ef063"), 0);
         }},
        growth_case("the_first_rectangle_still_grows_just_before_its_tenth", 13, false),
        growth_case("the_first_rectangle_is_full_a_tenth_after_it_is_made", 14, true),
        {"a_start_half_a_second_late_makes_its_first_column_at_six_tenths", by_request(flame_request(97, 2, 1, -0.5)),
         steady_frames(40, 1.0 / 64),
         [](const catalogue_run_t& run) {
             // Frame k ends at (k + 1) / 64 s; the flame starts at 0.5 s.
             EXPECT_EQ(run.frames[36].group_live[16], 0);
             EXPECT_EQ(run.frames[37].group_live[16], 0);
             EXPECT_EQ(run.frames[38].group_live[16], 1);
         }},
        {"the_controller_ends_with_the_last_rectangle", by_request(flame_request(97, 2, 1)), long_frames(5, 0.25),
         [](const catalogue_run_t& run) {
             // Ends at (2 - 1) 0.1 + 0.8 = 0.9 s.
             EXPECT_TRUE(run.frames[3].started_listed);
             EXPECT_FALSE(run.frames[4].started_listed);
         }},
        {"half_a_column_makes_none_and_ends_at_once", by_request(flame_request(97, 0.5f, 1)), long_frames(3, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.answered_unregistered);
             EXPECT_FALSE(run.frames[0].started_listed);
             EXPECT_EQ(run.last().effects, 0);
             EXPECT_EQ(run.last().all_particles(), 0);
             EXPECT_TRUE(run.sounds.empty());
         }},
        {"each_column_starts_an_emitter_two_swirl_pairs_and_its_sound", by_request(flame_request(126, 1, 1)),
         steady_frames(8, 1.0 / 64),
         [](const catalogue_run_t& run) {
             // The column came at 7/64 s: its emitter, and four swirls.
             EXPECT_EQ(run.last().group_live[16], 1);
             EXPECT_EQ(run.last().particles[5], 4);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef064"}));
             for (const CBillboard* swirl : laid_in(5)) {
                 EXPECT_EQ(swirl->initial.colour, 0xC8643296u);
                 EXPECT_FLOAT_EQ(swirl->initial.position.y, 0.3f);
             }
         }},
        {"a_flame_throws_a_particle_every_three_hundredths_until_four_tenths",
         [] {
             return static_cast<CEffect*>(
                 new efEffect::CFlame(0.4, 0.4, 0.03, D3DXVECTOR3(0, 1, 0), 1.5f, 3.0f, 0xC8C85032));
         },
         long_frames(3, 0.375),
         [](const catalogue_run_t& run) {
             // 12 ticks by 0.375 s; the frame reaching 0.75 s adds its 13 and ends it.
             EXPECT_EQ(run.frames[1].particles[5], 12);
             EXPECT_EQ(run.frames[2].particles[5], 12 + 13);
             EXPECT_TRUE(run.frames[1].started_listed);
             EXPECT_FALSE(run.frames[2].started_listed);
             for (const CBillboard* flame : laid_in(5)) {
                 EXPECT_GE(flame->initial.size.x, 1.5f * 0.4f);
                 EXPECT_LE(flame->initial.size.x, 1.5f * 0.6f);
                 EXPECT_EQ(flame->initial.position, D3DXVECTOR3(0, 1, 0));
                 // It climbs 0.8 of the rise over its life.
                 EXPECT_FLOAT_EQ(flame->positionTween.a.y, 0.8f * 3.0f / 0.4f);
                 EXPECT_EQ(flame->initial.colour, 0xC8C85032u);
             }
         }},
    };
}

class GroundFlameCases : public CatalogueCaseTest {};
TEST_P(GroundFlameCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, GroundFlameCases, testing::ValuesIn(flame_cases()), case_name);

} // namespace
} // namespace orvane::test
