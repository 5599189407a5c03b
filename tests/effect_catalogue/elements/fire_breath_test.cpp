// The fire breath: emitters per stream by span, running time by distance, the fan of five streams,
// the variant colours, the puffs of a frame that crosses the end, a target at the mouth, and the
// single streams of 216-219.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/fire_breath.h"
#include "hits/laid_particles.h"

#include <cmath>
#include <set>

namespace orvane::test {
namespace {

// A breath of 462 from the origin toward (10, 0, 0).
SEffectRequest breath_request(std::int32_t variant, float span)
{
    SEffectRequest request = plain_request(462);
    request.target = D3DXVECTOR3(10, 0, 0);
    request.variant = variant;
    request.param1.f = span;
    return request;
}

// A single stream of 216-219 toward the same target, one emitter.
SEffectRequest stream_request(std::int32_t id)
{
    SEffectRequest request = breath_request(0, 0.0f);
    request.id = id;
    return request;
}

catalogue_start_t breath_emitter(const D3DXVECTOR3& end)
{
    return [end] {
        return static_cast<CEffect*>(new efEffect::CFireBreath(D3DXVECTOR3(0, 0, 0), end, 2.0f, 0xC8C85032, 0.0));
    };
}

// Every puff of the breath tinted the colour.
std::function<void(const catalogue_run_t&)> breath_colour_is(std::uint32_t colour)
{
    return [colour](const catalogue_run_t&) {
        ASSERT_FALSE(laid_in(3).empty());
        for (const CBillboard* puff : laid_in(3))
            EXPECT_EQ(puff->initial.colour, colour);
    };
}

std::vector<catalogue_case_t> breath_cases()
{
    return {
        {"a_span_below_a_fifth_still_makes_one_emitter_a_stream", by_request(breath_request(1, 0.1f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().group_live[16], 5);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef064", "ef063"}));
         }},
        {"a_span_of_one_second_makes_five_emitters_a_stream", by_request(breath_request(1, 1.0f)), zero_frames(1),
         [](const catalogue_run_t& run) { EXPECT_EQ(run.last().group_live[16], 25); }},
        {"the_later_emitters_of_a_stream_wait_their_turn", by_request(breath_request(1, 1.0f)), long_frames(2, 0.05),
         [](const catalogue_run_t& run) {
             // Only the five first emitters have started: their puffs lie on the first half unit.
             ASSERT_FALSE(laid_in(3).empty());
             for (const CBillboard* puff : laid_in(3))
                 EXPECT_LE(std::hypot(puff->initial.position.x, puff->initial.position.z), 5.0f);
         }},
        {"variant_three_breathes_green_yellow", by_request(breath_request(3, 0.0f)), long_frames(2, 0.05),
         breath_colour_is(0xA064FA14)},
        {"variant_zero_breathes_the_default_orange", by_request(breath_request(0, 0.0f)), long_frames(2, 0.05),
         breath_colour_is(0xC8C85032)},
        {"variant_seven_breathes_the_default_orange", by_request(breath_request(7, 0.0f)), long_frames(2, 0.05),
         breath_colour_is(0xC8C85032)},
        {"the_fan_lies_eighteen_degrees_apart_about_the_line", by_request(breath_request(1, 0.0f)),
         long_frames(2, 0.05),
         [](const catalogue_run_t&) {
             std::set<long> degrees;
             for (const CBillboard* puff : laid_in(3)) {
                 const D3DXVECTOR3& p = puff->initial.position;
                 if (std::hypot(p.x, p.z) > 0.5f)
                     degrees.insert(std::lround(std::atan2(p.z, p.x) * 180.0 / 3.14159265358979));
             }
             EXPECT_EQ(degrees, (std::set<long>{-36, -18, 0, 18, 36}));
         }},
        {"thirty_units_away_an_emitter_runs_three_tenths", breath_emitter(D3DXVECTOR3(30, 0, 0)), long_frames(3, 0.15),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.frames[1].started_listed);
             EXPECT_FALSE(run.frames[2].started_listed);
         }},
        {"a_frame_crossing_the_end_drops_its_puffs_past_the_target", breath_emitter(D3DXVECTOR3(30, 0, 0)),
         long_frames(6, 9.0 / 128),
         [](const catalogue_run_t& run) {
             // The last frame runs from 0.28125 to 0.3515625 s: ticks 29 to 35, the last at
             // f = 0.34125 / 0.3.
             EXPECT_FALSE(run.last().started_listed);
             EXPECT_EQ(run.frames[5].particles[3] - run.frames[4].particles[3], 7);
             float farthest = 0;
             for (const CBillboard* puff : laid_in(3))
                 farthest = std::max(farthest, puff->initial.position.x);
             EXPECT_NEAR(farthest, 34.125f, 1e-3f);
         }},
        {"puffs_grow_from_a_fifth_at_the_mouth_to_the_whole_at_the_target", breath_emitter(D3DXVECTOR3(30, 0, 0)),
         long_frames(2, 0.3125),
         [](const catalogue_run_t&) {
             // Half size 2 r(0.7, 0.8) (0.8 f + 0.2), then 0.4 to 0.6 of it.
             for (const CBillboard* puff : laid_in(3)) {
                 const float f = puff->initial.position.x / 30.0f;
                 const float scaled = 2.0f * (0.8f * f + 0.2f);
                 EXPECT_GE(puff->initial.size.x, 0.7f * 0.4f * scaled - 1e-5f);
                 EXPECT_LE(puff->initial.size.x, 0.8f * 0.6f * scaled + 1e-5f);
                 EXPECT_EQ(puff->lifetime, 0.4);
                 EXPECT_TRUE(puff->depthTest);
                 // Its lift (1.5 to 2 half sizes over the squared life) raises it 0.75 to 1 half size.
                 const float lift = puff->positionTween.b.y * 0.4f * 0.4f;
                 EXPECT_GE(lift, 1.5f * 0.7f * scaled - 1e-4f);
                 EXPECT_LE(lift, 2.0f * 0.8f * scaled + 1e-4f);
             }
         }},
        {"a_target_at_the_mouth_drops_nothing_and_ends_at_once", breath_emitter(D3DXVECTOR3(0, 0, 0)),
         long_frames(2, 0.1),
         [](const catalogue_run_t& run) {
             EXPECT_FALSE(run.frames[0].started_listed);
             EXPECT_EQ(run.last().all_particles(), 0);
         }},
        {"a_single_stream_of_216_chains_its_emitters", by_request([] {
             SEffectRequest request = breath_request(0, 0.65f);
             request.id = 216;
             return request;
         }()),
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().group_live[16], 3);
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef064", "ef063"}));
         }},
        {"the_stream_of_217_is_blue", by_request(stream_request(217)), long_frames(2, 0.05),
         breath_colour_is(0xC86464C8)},
        {"the_stream_of_218_is_yellow", by_request(stream_request(218)), long_frames(2, 0.05),
         breath_colour_is(0xC8969632)},
        {"the_stream_of_219_is_green", by_request(stream_request(219)), long_frames(2, 0.05),
         breath_colour_is(0xC832C832)},
    };
}

class BreathCases : public CatalogueCaseTest {};
TEST_P(BreathCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, BreathCases, testing::ValuesIn(breath_cases()), case_name);

} // namespace
} // namespace orvane::test
