// The thrust hit (cones, rings, spikes, a failing cone mesh), the sparks and the ice thrust, the
// flare's rectangle, the spiral columns, and the heroine's skill hits with their slash line.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/game_catalogue.h"
#include "effect/catalogue/hits/selka_skill.h"
#include "effect/catalogue/hits/thrust_hit.h"
#include "effect/catalogue/hits/thrust_spawners.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_draws.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"
#include "platform/d3d9/null_renderer.h"
#include "recording_catalogue.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 thrust_point(1, 2, 3);
const std::vector<std::string> thrust_sounds{"ef704", "ef933"};
const std::vector<std::string> thrust_spark_sounds{"ef061", "sb006"};

// The generator as the spawner found it, so a check can draw the same numbers again.
Xorshift::xorshift128_t thrust_draws_from;

SEffectRequest thrust_request(std::int32_t id, float scale, float facing)
{
    SEffectRequest request = plain_request(id);
    request.position = thrust_point;
    request.scale = scale;
    request.direction = D3DXVECTOR3(facing, 0, 0);
    return request;
}

catalogue_start_t thrust_at(const D3DXVECTOR3& direction, bool cold, float size)
{
    return [=] { return static_cast<CEffect*>(new efEffect::CHitThrust2(thrust_point, direction, cold, size)); };
}

// The same with the device refusing the vertex buffers after the given number.
catalogue_start_t thrust_refusing_after(int buffers)
{
    return [buffers] {
        platform::d3d9::null_renderer_of(D3D_GetDevice())->vertex_buffers_before_refusal = buffers;
        return thrust_at(D3DXVECTOR3(1, 0, 0), false, 2)();
    };
}

std::vector<const CEffectModel*> thrust_models(double lifetime)
{
    std::vector<const CEffectModel*> models;
    for (const CEffect* effect : EffectSlots)
        if (const auto* model = dynamic_cast<const CEffectModel*>(effect); model && model->lifetime == lifetime)
            models.push_back(model);
    return models;
}

constexpr double cone_life = 0.3, ring_life = 0.225, spike_life = 0.2;

std::vector<const CBillboard*> thrust_laid(std::uint32_t rgb, bool primitive = false)
{
    std::vector<const CBillboard*> laid;
    for (const CBillboard* p : laid_in(5))
        if ((p->initial.colour & 0x00FFFFFFu) == rgb && (dynamic_cast<const CPrimitive*>(p) != nullptr) == primitive)
            laid.push_back(p);
    return laid;
}

std::vector<const CBillboard*> thrust_laid_argb(std::uint32_t argb)
{
    std::vector<const CBillboard*> laid;
    for (const CBillboard* p : laid_in(5))
        if (p->initial.colour == argb && !dynamic_cast<const CPrimitive*>(p))
            laid.push_back(p);
    return laid;
}

void expect_thrust_vector(const D3DXVECTOR3& got, const D3DXVECTOR3& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-5f);
    EXPECT_NEAR(got.y, want.y, 1e-5f);
    EXPECT_NEAR(got.z, want.z, 1e-5f);
}

void expect_start_ages_within(const std::vector<const CBillboard*>& laid, double earliest)
{
    for (const CBillboard* p : laid) {
        EXPECT_LE(p->age, 0.0);
        EXPECT_GE(p->age, earliest);
    }
}

// The 24 white sparks of a burst of that size.
void expect_spark_burst(float size)
{
    std::vector<const CBillboard*> sparks;
    for (const CBillboard* p : thrust_laid(0xFFFFFF))
        if ((p->initial.colour >> 24) >= 160)
            sparks.push_back(p);
    ASSERT_EQ(sparks.size(), 24u);
    for (const CBillboard* spark : sparks) {
        const float height = spark->sizeTween.a.y;
        EXPECT_GE(height, 2.4f * 0.35f * size * 0.9999f);
        EXPECT_LT(height, 3.9f * 0.35f * size * 1.0001f);
        EXPECT_GE(spark->sizeTween.a.x, 0.002f * height * 0.9999f);
        EXPECT_LT(spark->sizeTween.a.x, 0.02f * height * 1.0001f);
        const std::uint32_t alpha = spark->initial.colour >> 24;
        EXPECT_GE(alpha, 160u);
        EXPECT_LT(alpha, 240u);
        EXPECT_GE(spark->pivotTween.a.y, 2.7f);
        EXPECT_LE(spark->pivotTween.a.y, 3.2f);
    }
    expect_start_ages_within(sparks, -0.2);
}

// The catalogue with the sword flash of the other half of the catalogue recorded.
class thrust_sword_flashes_t : public effect::game_catalogue_t {
public:
    CEffect* SpawnSwordFlash(const D3DXVECTOR3& position, bool heavy, float size, float angle, float facing,
                             float streak_length, float burst_size, bool ground, std::int32_t variant,
                             double delay) override
    {
        std::string call = "SpawnSwordFlash(" + describe_argument(position);
        for (const std::string& argument :
             {describe_argument(heavy), describe_argument(size), describe_argument(angle), describe_argument(facing),
              describe_argument(streak_length), describe_argument(burst_size), describe_argument(ground),
              describe_argument(variant), describe_argument(delay)})
            call += ", " + argument;
        calls.push_back(call + ")");
        return nullptr;
    }

    std::vector<std::string> calls;
};

thrust_sword_flashes_t thrust_sword_flashes;

catalogue_start_t selka_request(std::int32_t id, float scale)
{
    return [=] {
        thrust_sword_flashes.calls.clear();
        effect::install_catalogue(&thrust_sword_flashes);
        return by_request(thrust_request(id, scale, 1))();
    };
}

std::vector<const efEffect::CSelkaSkill1*> selka_lines_listed()
{
    std::vector<const efEffect::CSelkaSkill1*> listed;
    for (const CEffect* effect : EffectSlots)
        if (const auto* line = dynamic_cast<const efEffect::CSelkaSkill1*>(effect))
            listed.push_back(line);
    return listed;
}

catalogue_start_t selka_line()
{
    return [] { return static_cast<CEffect*>(new efEffect::CSelkaSkill1(thrust_point, 40, 0x78C85032, -0.1f)); };
}

// The lines laid so far (the slash line's colour), each checked against its width.
std::vector<const CBillboard*> selka_laid_lines(std::uint32_t argb, float width)
{
    const auto lines = thrust_laid_argb(argb);
    for (const CBillboard* line : lines) {
        EXPECT_EQ(line->sizeTween.a, D3DXVECTOR2(width, 0));
        EXPECT_EQ(line->initial.size, D3DXVECTOR2(0, 3));
        EXPECT_FLOAT_EQ(line->initial.rotation, -0.1f);
        EXPECT_FALSE(line->depthTest);
    }
    return lines;
}

std::vector<std::string> sword_flash_of(float size)
{
    char text[160];
    std::snprintf(text, sizeof text, "SpawnSwordFlash((1, 2, 3), true, %g, 3.40282e+38, 3.40282e+38, 3, %g, true, 4, 0)",
                  double(size), double(size / 2));
    return {text};
}

void expect_eased_rings(const std::vector<const CBillboard*>& rings, std::size_t count, float size)
{
    ASSERT_EQ(rings.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(rings[i]->sizeTween.a, D3DXVECTOR2(size, size)) << i;
        EXPECT_DOUBLE_EQ(rings[i]->age, -0.05 * double(i)) << i;
    }
}

class ThrustHitCases : public CatalogueCaseTest {};

std::vector<catalogue_case_t> thrust_cases()
{
    const D3DXVECTOR3 along_x(1, 0, 0);
    std::vector<catalogue_case_t> cases = {
        {"id_137_sprays_sparks_then_thrusts_with_no_cone_in_its_first_update",
         by_request(thrust_request(137, 2, 1)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef061", "sb006", "ef704", "ef933"}));
             EXPECT_FALSE(run.answered_unregistered) << "the thrust registers itself";
             EXPECT_TRUE(run.last().started_listed);
             EXPECT_EQ(run.last().models, 0);
             expect_spark_burst(2);
         }},
        {"the_sparks_draw_in_order", [] {
             thrust_draws_from = effect_random();
             efEffect::SpawnSparkBurst(thrust_request(137, 2, 1));
             return static_cast<CEffect*>(nullptr);
         },
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, thrust_spark_sounds);
             const auto sparks = thrust_laid(0xFFFFFF);
             ASSERT_EQ(sparks.size(), 24u);
             effect_random() = thrust_draws_from;
             const double lifetime = 0.4 + 0.1 * effect_unit();
             const float g = 1.5f * (0.9999999f * effect_unit() + 1.6f);
             const float rotation = effect_unit() * effect_turn;
             const float w = effect_unit();
             const std::uint32_t alpha = 160u + effect_word() % 80u;
             const float t = effect_unit();
             const double age = -0.2 * effect_unit();
             const float height = g * 0.35f * 2;
             const CBillboard& first = *sparks[0];
             EXPECT_DOUBLE_EQ(first.lifetime, lifetime);
             EXPECT_EQ(first.sizeTween.a, D3DXVECTOR2((0.018f * w + 0.002f) * height, height));
             EXPECT_FLOAT_EQ(first.initial.rotation, rotation);
             EXPECT_EQ(first.initial.colour, alpha << 24 | 0xFFFFFFu);
             EXPECT_FLOAT_EQ(first.pivotTween.a.y, 2.7f + 0.5f * t);
             EXPECT_DOUBLE_EQ(first.age, age);
             EXPECT_EQ(first.initial.position, thrust_point);
         }},
        {"cones_open_in_the_first_frame_reaching_five_thousandths", thrust_at(along_x, false, 2),
         steady_frames(3, 0.004),
         [along_x](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, thrust_sounds);
             EXPECT_EQ(run.frames[1].models, 0) << "t = 0.004";
             EXPECT_EQ(run.last().models, 2);
             const auto cones = thrust_models(cone_life);
             ASSERT_EQ(cones.size(), 2u);
             for (const CEffectModel* cone : cones) {
                 expect_thrust_vector(cone->start.position, thrust_point - along_x * 2.25f);
                 EXPECT_EQ(cone->start.scale, D3DXVECTOR3(0, 3, 0));
                 EXPECT_EQ(cone->scaleTween.a, D3DXVECTOR3(4, 3, 4));
                 EXPECT_EQ(cone->start.topColour, 0x64FF6446u) << "alpha 100 over the warm tint";
                 EXPECT_EQ(cone->start.bottomColour, 0x64FF6446u);
                 EXPECT_EQ(cone->start.uvRect, D3DXVECTOR4(0, 0.01f, 2, 1));
                 EXPECT_EQ(cone->axis, along_x);
                 EXPECT_TRUE(cone->aimAxis);
             }
             EXPECT_GE(cones[0]->spinTween.a, 0.0f);
             EXPECT_LE(cones[1]->spinTween.a, 0.0f) << "the second twists the other way";
             EXPECT_LT(std::abs(cones[0]->spinTween.a), 3.1416f / 4);
         }},
        {"cold_cones_are_sky_blue", thrust_at(along_x, true, 2), steady_frames(3, 0.004),
         [](const catalogue_run_t&) {
             const auto cones = thrust_models(cone_life);
             ASSERT_EQ(cones.size(), 2u);
             EXPECT_EQ(cones[0]->start.topColour, 0x6487CDEBu);
         }},
        {"a_frame_over_two_spike_periods_makes_both_and_the_count_ends_at_five", thrust_at(along_x, false, 2),
         steady_frames(5, 0.06),
         [](const catalogue_run_t&) {
             // Spikes at 0.06 (one), 0.12 (two), 0.18 (two: the count was 3) and none at 0.24.
             const auto spikes = thrust_models(spike_life);
             ASSERT_EQ(spikes.size(), 5u);
             for (const CEffectModel* spike : spikes) {
                 EXPECT_EQ(spike->start.position, thrust_point);
                 EXPECT_EQ(spike->start.scale, D3DXVECTOR3(2, 0, 2));
                 EXPECT_EQ(spike->scaleTween.a, D3DXVECTOR3(0, 12, 0));
                 EXPECT_EQ(spike->start.topColour, 0x32FF6446u);
                 EXPECT_EQ(spike->start.bottomColour, 0x64FF6446u);
                 EXPECT_EQ(spike->uvTween.a, D3DXVECTOR4(0, 0, 1, 1));
             }
             const auto rings = thrust_laid(0xC89664, true);
             ASSERT_EQ(rings.size(), 5u) << "a ring with each spike";
             EXPECT_EQ(rings[0]->sizeTween.a, D3DXVECTOR2(2.6f, 2.6f));
             EXPECT_EQ(rings[0]->initial.size, D3DXVECTOR2(0, 0));
         }},
        {"rings_halfway_start_out_along_the_direction_and_end_narrower", thrust_at(D3DXVECTOR3(0, 2, 0), false, 2),
         steady_frames(2, 0.2),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.last().started_listed);
             const auto rings = thrust_models(ring_life);
             ASSERT_EQ(rings.size(), 4u) << "trunc(0.2 / 0.045)";
             const float g = float(0.2 / 0.35);
             for (const CEffectModel* ring : rings) {
                 expect_thrust_vector(ring->start.position, thrust_point + D3DXVECTOR3(0, 2, 0) * (6 * g));
                 EXPECT_NEAR(ring->scaleTween.a.x, std::sqrt(1 - g) * 4, 1e-5f);
                 EXPECT_EQ(ring->scaleTween.a.y, 2.0f);
                 EXPECT_EQ(ring->start.topColour, 0x96C86432u) << "ring alphas 150 and 100";
                 EXPECT_EQ(ring->start.bottomColour, 0x64C86432u);
             }
         }},
        {"a_frame_past_the_end_sends_rings_from_the_full_reach_with_no_width_and_ends",
         thrust_at(along_x, true, 2), steady_frames(2, 0.4),
         [along_x](const catalogue_run_t& run) {
             EXPECT_FALSE(run.last().started_listed);
             const auto rings = thrust_models(ring_life);
             ASSERT_EQ(rings.size(), 8u);
             for (const CEffectModel* ring : rings) {
                 expect_thrust_vector(ring->start.position, thrust_point + along_x * 6.0f);
                 EXPECT_EQ(ring->scaleTween.a, D3DXVECTOR3(0, 2, 0));
                 EXPECT_EQ(ring->start.topColour, 0x966464C8u);
             }
             EXPECT_EQ(thrust_models(spike_life).size(), 11u) << "the count is looked at once a frame";
             EXPECT_EQ(thrust_laid(0x6464C8, true).size(), 11u);
         }},
        {"rings_at_a_steady_rate_start_further_out_the_narrower_they_end", thrust_at(along_x, false, 1),
         steady_frames(21),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.last().started_listed) << "t = 1/3 s";
             auto rings = thrust_models(ring_life);
             ASSERT_GE(rings.size(), 4u);
             std::sort(rings.begin(), rings.end(), [](const CEffectModel* a, const CEffectModel* b) {
                 return a->start.position.x < b->start.position.x;
             });
             float width_before = 2;
             for (const CEffectModel* ring : rings) {
                 const float reach = ring->start.position.x - thrust_point.x;
                 EXPECT_GT(reach, 0.0f);
                 EXPECT_LT(reach, 3.0f);
                 EXPECT_NEAR(ring->scaleTween.a.x, 2 * std::sqrt(1 - reach / 3), 1e-5f);
                 EXPECT_LT(ring->scaleTween.a.x, width_before);
                 width_before = ring->scaleTween.a.x;
             }
         }},
        {"a_first_cone_that_fails_ends_it_in_that_update", thrust_refusing_after(0), steady_frames(3, 0.004),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.frames[1].started_listed);
             EXPECT_FALSE(run.last().started_listed);
             EXPECT_EQ(run.last().models, 0);
         }},
        {"a_second_cone_that_fails_ends_it_with_the_first_made", thrust_refusing_after(1), steady_frames(3, 0.004),
         [](const catalogue_run_t& run) {
             EXPECT_FALSE(run.last().started_listed);
             EXPECT_EQ(run.last().models, 1);
         }},
        {"id_138_throws_shards_and_sparks", by_request(thrust_request(138, 2, 1)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef703", "ef095", "ef061", "sb006", "ef704", "ef933"}));
             const auto shards = thrust_laid(0x6464C8);
             ASSERT_EQ(shards.size(), 12u);
             for (const CBillboard* shard : shards) {
                 EXPECT_GE(shard->initial.size.x, 0.2f);
                 EXPECT_LE(shard->initial.size.x, 0.4f);
                 const D3DXVECTOR3 out = shard->positionTween.a - thrust_point;
                 EXPECT_EQ(out.z, 0.0f) << "in the upright plane";
                 EXPECT_GE(std::hypot(out.x, out.y), 1.6f * 0.9999f);
                 EXPECT_LE(std::hypot(out.x, out.y), 2.4f * 1.0001f);
                 EXPECT_FALSE(shard->depthTest);
             }
             expect_start_ages_within(shards, -0.2);
             expect_spark_burst(2);
         }},
        {"id_138_answers_a_cold_thrust_of_half_its_scale", by_request(thrust_request(138, 2, 1)),
         steady_frames(2, 0.01),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.last().started_listed);
             const auto cones = thrust_models(cone_life);
             ASSERT_EQ(cones.size(), 2u);
             EXPECT_EQ(cones[0]->start.topColour, 0x6487CDEBu);
             expect_thrust_vector(cones[0]->start.position, thrust_point - D3DXVECTOR3(1, 0, 0) * 2.25f);
             EXPECT_EQ(cones[0]->scaleTween.a, D3DXVECTOR3(2, 3, 2));
         }},
        {"id_573_thrusts_along_the_heading_of_its_facing", by_request(thrust_request(573, 1, 0.5f)),
         steady_frames(2, 0.01),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, thrust_sounds);
             const auto cones = thrust_models(cone_life);
             ASSERT_EQ(cones.size(), 2u);
             expect_thrust_vector(cones[0]->axis, D3DXVECTOR3(std::sin(0.5f), 0, std::cos(0.5f)));
             EXPECT_EQ(cones[0]->start.topColour, 0x64FF6446u);
             EXPECT_EQ(cones[0]->scaleTween.a, D3DXVECTOR3(2, 3, 2)) << "the whole scale";
         }},
        {"id_574_is_its_cold_twin", by_request(thrust_request(574, 1, 0)), steady_frames(2, 0.01),
         [](const catalogue_run_t&) {
             const auto cones = thrust_models(cone_life);
             ASSERT_EQ(cones.size(), 2u);
             expect_thrust_vector(cones[0]->axis, D3DXVECTOR3(0, 0, 1));
             EXPECT_EQ(cones[0]->start.topColour, 0x6487CDEBu);
         }},
        {"id_144_answers_its_flare_which_lives_six_tenths_once_registered", by_request(thrust_request(144, 3, 0.5f)),
         long_frames(5),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.answered_unregistered);
             EXPECT_EQ(run.last_listed_frame(), 2) << "ages 0, 0.25, 0.5; ended at 0.75";
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef909", "ef060 after 0.1 at 100", "ef061 after 0.1 at 100",
                                                             "ef933", "ef063 after 0.1 at 100", "ef064 after 0.1 at 100",
                                                             "ef061", "sb006", "ef704", "ef933"}))
                 << "the heavy slash flash's, then the thrust's";
         }},
        {"the_flare_counts_from_its_start_time", [] {
             SEffectRequest request = thrust_request(144, 3, 0.5f);
             request.startTime = -0.5;
             return by_request(request)();
         },
         long_frames(6),
         [](const catalogue_run_t& run) {
             // Waits until the second frame, then ages 0, 0.25, 0.5 and ends at 0.75.
             EXPECT_EQ(run.last_listed_frame(), 3);
         }},
        {"the_flare_reports_its_rectangle_beside_the_point", by_request(thrust_request(144, 3, 0.5f)), zero_frames(1),
         [](const catalogue_run_t& run) {
             std::vector<effect_screen_rect_t> rects;
             const_cast<CEffect*>(run.started)->CollectScreenRects(rects);
             ASSERT_EQ(rects.size(), 1u);
             // Half sizes 4.2 and 3.6, the pivot 0.3 toward the left.
             EXPECT_NEAR(rects[0][0], 1 - 0.7f * 4.2f, 1e-5f);
             EXPECT_NEAR(rects[0][1], 2 + 3.6f, 1e-5f);
             EXPECT_NEAR(rects[0][2], 1 + 1.3f * 4.2f, 1e-5f);
             EXPECT_NEAR(rects[0][3], 2 - 3.6f, 1e-5f);
             // The sparks, and the slash flash's 3 streaks, 2 hit flashes, 12 slashes and 160 swirl puffs.
             EXPECT_EQ(run.last().particles[5], 24 + 177) << "the rectangle is not drawn";
         }},
        {"id_141_of_scale_0_still_raises_twenty_columns_and_two_glows_of_no_size",
         by_request(thrust_request(141, 0, 1)), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, std::vector<std::string>{"ef104"});
             const auto columns = thrust_laid(0x6464C8);
             ASSERT_EQ(columns.size(), 22u) << "20 columns and 2 glows";
             for (std::size_t i = 0; i < 20; ++i) {
                 const CBillboard& column = *columns[i];
                 const float z = 0.05f * float(i);
                 EXPECT_GE(column.sizeTween.a.y, 5 * 0.9f * z * 0.9999f) << i;
                 EXPECT_LE(column.sizeTween.a.y, 5 * 1.1f * z * 1.0001f) << i;
                 EXPECT_FLOAT_EQ(column.sizeTween.a.x, column.sizeTween.a.y / 4) << i;
                 EXPECT_EQ(column.initial.position, thrust_point) << i;
                 EXPECT_EQ(column.initial.pivot, D3DXVECTOR2(0, -1)) << i;
                 EXPECT_FLOAT_EQ(column.rotationTween.a, i % 2 == 1 ? 3.14159265f : -3.14159265f) << i;
                 EXPECT_DOUBLE_EQ(column.age, -0.05 * double(i)) << i;
             }
             for (std::size_t i = 20; i < 22; ++i) {
                 EXPECT_EQ(columns[i]->sizeTween.a, D3DXVECTOR2(0, 0));
                 EXPECT_EQ(columns[i]->lifetime, 1.5);
             }
         }},
        {"spiral_columns_stand_one_scale_below_the_point", by_request(thrust_request(141, 2, 1)), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto lit = thrust_laid(0x6464C8);
             ASSERT_EQ(lit.size(), 22u);
             EXPECT_EQ(lit[0]->initial.position, thrust_point - D3DXVECTOR3(0, 2, 0));
             EXPECT_EQ(lit[20]->sizeTween.a, D3DXVECTOR2(5, 10));
             EXPECT_EQ(lit[21]->sizeTween.a, D3DXVECTOR2(10, 20));
         }},
        // The heroine's skill hits.
        {"the_slash_line_makes_nothing_in_its_first_update", selka_line(), zero_frames(3),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().all_particles(), 0);
             EXPECT_TRUE(run.last().started_listed);
         }},
        {"a_frame_over_two_periods_makes_two_lines_and_the_third_ends_it", selka_line(), steady_frames(3, 0.09),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.frames[1].started_listed);
             EXPECT_EQ(run.frames[1].particles[5], 2);
             EXPECT_FALSE(run.last().started_listed);
             EXPECT_EQ(selka_laid_lines(0x78C85032, 40).size(), 3u) << "the second of that frame's periods makes none";
         }},
        {"at_a_steady_rate_the_lines_come_at_four_eight_and_twelve_hundredths", selka_line(), steady_frames(10),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[2].particles[5], 0);
             EXPECT_EQ(run.frames[3].particles[5], 1);
             EXPECT_EQ(run.frames[5].particles[5], 2);
             EXPECT_EQ(run.last_listed_frame(), 7) << "the third line at 8/60 s ends it";
             EXPECT_EQ(selka_laid_lines(0x78C85032, 40).size(), 3u);
         }},
        {"id_540_ignores_the_scale", selka_request(540, 5), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.started, nullptr);
             EXPECT_TRUE(thrust_sword_flashes.calls.empty());
             expect_eased_rings(thrust_laid_argb(0xA06464C8), 2, 12);
             EXPECT_EQ(selka_lines_listed().size(), 1u);
         }},
        {"id_540_draws_wide_lines", selka_request(540, 5), steady_frames(4, 0.05),
         [](const catalogue_run_t&) {
             EXPECT_EQ(selka_laid_lines(0x786464C8, 70).size(), 3u);
             EXPECT_TRUE(selka_lines_listed().empty());
         }},
        {"id_541_of_scale_0_is_an_orange_slash_of_size_6", selka_request(541, 0), zero_frames(1),
         [](const catalogue_run_t&) {
             EXPECT_TRUE(thrust_sword_flashes.calls.empty());
             expect_eased_rings(thrust_laid_argb(0x64C86496), 3, 9);
             EXPECT_EQ(selka_lines_listed().size(), 1u);
         }},
        {"id_541_draws_narrow_orange_lines", selka_request(541, 0), steady_frames(2, 0.05),
         [](const catalogue_run_t&) { EXPECT_EQ(selka_laid_lines(0x78C85032, 40).size(), 1u); }},
        {"id_614_of_scale_0_is_a_gold_slash_with_a_sword_flash", selka_request(614, 0), zero_frames(1),
         [](const catalogue_run_t&) {
             EXPECT_EQ(thrust_sword_flashes.calls, sword_flash_of(6));
             EXPECT_TRUE(thrust_laid_argb(0x64C86496).empty()) << "no orange rings";
         }},
        {"id_614_draws_narrow_gold_lines", selka_request(614, 0), steady_frames(2, 0.05),
         [](const catalogue_run_t&) { EXPECT_EQ(selka_laid_lines(0x78969632, 40).size(), 1u); }},
        {"the_slash_throws_32_sparks_from_half_to_nine_tenths_of_their_distance", selka_request(541, 2),
         zero_frames(1),
         [](const catalogue_run_t&) {
             std::vector<const CBillboard*> sparks;
             for (const CBillboard* p : thrust_laid(0xC85032))
                 if (p->lifetime == 0.4)
                     sparks.push_back(p);
             ASSERT_EQ(sparks.size(), 32u);
             for (const CBillboard* spark : sparks) {
                 const D3DXVECTOR3 start = spark->initial.position - thrust_point;
                 const D3DXVECTOR3 end = spark->positionTween.a - thrust_point;
                 EXPECT_LE(D3DXVec3Length(&start), 0.8f * 1.0001f);
                 expect_thrust_vector(end, start * 1.8f);
                 const float k = spark->sizeTween.a.x;
                 EXPECT_GE(k, 0.15f);
                 EXPECT_LE(k, 1.2f * 1.0001f);
                 EXPECT_FLOAT_EQ(spark->initial.size.x, 0.5f * k);
                 EXPECT_FALSE(spark->depthTest);
             }
             expect_start_ages_within(sparks, -0.2);
         }},
        {"id_545_of_scale_0_is_orange_sparks_of_size_12", selka_request(545, 0), zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, thrust_spark_sounds);
             EXPECT_TRUE(thrust_sword_flashes.calls.empty());
             expect_spark_burst(12);
             expect_eased_rings(thrust_laid_argb(0x64C85032), 2, 24);
             ASSERT_EQ(thrust_laid_argb(0x64FFFFFF).size(), 1u);
             EXPECT_EQ(thrust_laid_argb(0x64FFFFFF)[0]->sizeTween.a, D3DXVECTOR2(48, 48));
         }},
        {"id_545_draws_broad_lines", selka_request(545, 0), steady_frames(2, 0.05),
         [](const catalogue_run_t&) { EXPECT_EQ(selka_laid_lines(0x78C85032, 80).size(), 1u); }},
        {"id_615_of_scale_0_is_gold_sparks_with_a_sword_flash", selka_request(615, 0), zero_frames(1),
         [](const catalogue_run_t&) {
             EXPECT_EQ(thrust_sword_flashes.calls, sword_flash_of(12));
             expect_eased_rings(thrust_laid_argb(0x64969632), 2, 24);
         }},
    };
    return cases;
}

TEST_P(ThrustHitCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, ThrustHitCases, testing::ValuesIn(thrust_cases()), case_name);

} // namespace
} // namespace orvane::test
