// The ice needle's rows of spike clusters, their spikes' growth and shatter, and the ice special's
// pillar of needles with its one rectangle.
#include "kit/catalogue_kit.h"

#include "device/d3d/app/d3d_app.h"
#include "device/d3d/resources/d3d_texture.h"
#include "effect/catalogue/elements/ice_curves.h"
#include "effect/catalogue/elements/ice_spike.h"
#include "effect/factory/play_effect.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_model.h"
#include "hits/laid_particles.h"
#include "platform/d3d9/null_renderer.h"

#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace orvane::test {
namespace {

const D3DXVECTOR3 ice_point(1, 2, 3);
const float ice_heights[5] = {2.3f, 1.5f, 1.5f, 1.0f, 1.0f};
// The spikes' axes of a cluster with step 1: normalise(1, 3, 0) with its x part times 0, -1, 1,
// -2, 2, turned about z by -0.3.
const D3DXVECTOR2 ice_axes[5] = {
    {0.2803551f, 0.9063118f}, {-0.0217488f, 0.9997635f}, {0.582459f, 0.8128601f}, {-0.3238528f, 1.0932152f},
    {0.8845629f, 0.7194084f}};

// Every cluster's spikes lean by the table, mirrored for a negative step.
void expect_ice_axes(const std::vector<const CEffectModel*>& spikes, float side)
{
    for (std::size_t k = 0; k < spikes.size(); ++k) {
        EXPECT_NEAR(spikes[k]->axis.x, side * ice_axes[k % 5].x, 1e-5f) << k;
        EXPECT_NEAR(spikes[k]->axis.y, ice_axes[k % 5].y, 1e-5f) << k;
        EXPECT_EQ(spikes[k]->axis.z, 0.0f) << k;
        EXPECT_TRUE(spikes[k]->aimAxis) << k;
    }
}

SEffectRequest ice_request(std::int32_t id, float value1, float direction, float scale = 1.0f)
{
    SEffectRequest request = plain_request(id);
    request.position = ice_point;
    request.param1.f = value1;
    request.direction = D3DXVECTOR3(direction, 0, 0);
    request.scale = scale;
    return request;
}

// The spike models in the registry, in the order they were made.
std::vector<const CEffectModel*> ice_spikes()
{
    std::vector<const CEffectModel*> spikes;
    for (const CEffect* effect : EffectSlots)
        if (const auto* model = dynamic_cast<const CEffectModel*>(effect))
            spikes.push_back(model);
    return spikes;
}

std::vector<effect_screen_rect_t> ice_rects(const catalogue_run_t& run)
{
    std::vector<effect_screen_rect_t> rects;
    const_cast<CEffect*>(run.started)->CollectScreenRects(rects);
    return rects;
}

// Cluster i of a row of n at scale 1 and direction d: its scale and its foot.
std::pair<float, D3DXVECTOR3> ice_cluster(int i, int n, float d)
{
    const float s = float(i + 1 + n) / float(2 * n);
    return {s, D3DXVECTOR3(ice_point.x + 1.5f * d * s * float(i), ice_point.y + 0.3f, ice_point.z)};
}

// Spikes of one cluster: five in a row, standing on its foot, growing to the spike table's heights.
void expect_ice_cluster(const std::vector<const CEffectModel*>& spikes, int first, float s, const D3DXVECTOR3& foot)
{
    ASSERT_GE(spikes.size(), std::size_t(first + 5));
    for (int k = 0; k < 5; ++k) {
        const CEffectModel& spike = *spikes[std::size_t(first + k)];
        EXPECT_NEAR(spike.start.position.x, foot.x, 1e-5f) << k;
        EXPECT_NEAR(spike.start.position.y, foot.y, 1e-5f) << k;
        EXPECT_EQ(spike.start.scale, D3DXVECTOR3(s, 0, s)) << k;
        EXPECT_NEAR(spike.scaleTween.a.y, ice_heights[k] * 3 * s, 1e-5f) << k;
        EXPECT_EQ(spike.scaleTween.ease, &efEffect::EaseRamp20);
        EXPECT_EQ(spike.onEndData, std::int32_t(2 * s)) << k;
    }
}

int count_ice_laid(std::int32_t group, bool (*is)(const CBillboard&))
{
    int n = 0;
    for (const CBillboard* p : laid_in(group))
        n += is(*p);
    return n;
}

bool is_ice_shard(const CBillboard& p) { return dynamic_cast<const CTriangle*>(&p) != nullptr; }
bool is_ice_sparkle(const CBillboard& p) { return dynamic_cast<const CBBAfter*>(&p) != nullptr; }
bool is_ice_chip(const CBillboard& p) { return !is_ice_shard(p) && p.initial.colour == 0xC86464C8u; }

// The frames of a steady 60 fps run until the clock passes t.
int ice_frames_past(double t)
{
    return int(t * 60.0) + 2;
}

std::vector<catalogue_case_t> ice_needle_cases()
{
    std::vector<catalogue_case_t> cases;
    for (const auto& [name, value1] : {std::pair{"value1_0", 0.0f}, {"value1_0_7", 0.7f}, {"value1_minus_0_9", -0.9f}})
        cases.push_back({std::string(name) + "_makes_one_full_scale_cluster_at_the_request_position",
                         by_request(ice_request(99, value1, 1, 2)), zero_frames(1), [](const catalogue_run_t& run) {
                             EXPECT_FALSE(run.answered_unregistered) << "the entry registers it";
                             EXPECT_EQ(run.last().models, 5);
                             expect_ice_cluster(ice_spikes(), 0, 2, ice_point + D3DXVECTOR3(0, 0.3f, 0));
                             // The kit has no "ice_00": the spikes stand untextured (and still
                             // shatter, as the shatter cases show).
                             for (const CEffectModel* spike : ice_spikes())
                                 EXPECT_EQ(spike->texture, nullptr);
                             EXPECT_EQ(run.last().particles[5], 2) << "two glows";
                             EXPECT_EQ(run.last().particles[2], 2) << "two swirls";
                             EXPECT_EQ(run.sounds, std::vector<std::string>{"ef051"});
                             EXPECT_EQ(ice_rects(run).size(), 1u);
                         }});
    // |value1| beyond the int range counts as the range's end: a row of about 2^31 clusters, the
    // first of about half the scale, on the side of value1's sign.
    for (const auto& [name, value1] : {std::pair{"value1_beyond_the_int_range", 1e10f}, {"value1_below_it", -1e10f}})
        cases.push_back({std::string(name) + "_clamps_to_the_largest_row", by_request(ice_request(99, value1, 1)),
                         zero_frames(1), [side = value1 > 0 ? 1.0f : -1.0f](const catalogue_run_t& run) {
                             const auto spikes = ice_spikes();
                             ASSERT_EQ(spikes.size(), 5u);
                             EXPECT_FLOAT_EQ(spikes[0]->start.scale.x, 0.5f);
                             expect_ice_axes(spikes, side);
                             EXPECT_TRUE(run.last().started_listed);
                         }});
    cases.push_back({"a_row_of_four_gives_each_cluster_its_scale_and_place", by_request(ice_request(145, 4, 1)),
                     steady_frames(ice_frames_past(0.54)), [](const catalogue_run_t& run) {
                         const auto spikes = ice_spikes();
                         ASSERT_EQ(spikes.size(), 20u);
                         const float xs[4] = {0, 1.125f, 2.625f, 4.5f};
                         for (int i = 0; i < 4; ++i) {
                             const auto [s, foot] = ice_cluster(i, 4, 1);
                             EXPECT_NEAR(foot.x - ice_point.x, xs[i], 1e-5f);
                             expect_ice_cluster(spikes, 5 * i, s, foot);
                         }
                         expect_ice_axes(spikes, 1);
                         EXPECT_EQ(run.sounds, std::vector<std::string>(4, "ef051"));
                         EXPECT_EQ(ice_rects(run).size(), 4u);
                     }});
    cases.push_back({"minus_four_builds_the_row_toward_minus_x_with_the_spikes_tilted_the_other_way",
                     by_request(ice_request(99, -4, 1)), steady_frames(ice_frames_past(0.54)),
                     [](const catalogue_run_t&) {
                         const auto spikes = ice_spikes();
                         ASSERT_EQ(spikes.size(), 20u);
                         for (int i = 0; i < 4; ++i) {
                             const auto [s, foot] = ice_cluster(i, 4, -1);
                             expect_ice_cluster(spikes, 5 * i, s, foot);
                         }
                         expect_ice_axes(spikes, -1);
                     }});
    cases.push_back({"direction_0_stacks_upright_clusters_growing_larger", by_request(ice_request(99, 3, 0)),
                     steady_frames(ice_frames_past(0.36)), [](const catalogue_run_t& run) {
                         const auto spikes = ice_spikes();
                         ASSERT_EQ(spikes.size(), 15u);
                         for (int i = 0; i < 3; ++i)
                             expect_ice_cluster(spikes, 5 * i, float(i + 4) / 6.0f,
                                                ice_point + D3DXVECTOR3(0, 0.3f, 0));
                         for (const CEffectModel* spike : spikes)
                             EXPECT_EQ(spike->axis, D3DXVECTOR3(0, 1, 0));
                         // The rectangles stand on the foot, 1.5 s wide when grown.
                         const auto rects = ice_rects(run);
                         ASSERT_EQ(rects.size(), 3u);
                         EXPECT_NEAR(rects[0][0], ice_point.x - 1.5f * 4 / 6, 1e-4f);
                         EXPECT_NEAR(rects[0][3], ice_point.y + 0.3f, 1e-4f);
                         EXPECT_NEAR(rects[0][1], ice_point.y + 0.3f + 6.9f * 4 / 6, 1e-4f);
                     }});
    cases.push_back({"a_long_frame_makes_two_clusters_at_once_each_aged_from_its_own_time",
                     by_request(ice_request(99, 4, 1)), steady_frames(2, 0.4), [](const catalogue_run_t& run) {
                         const auto spikes = ice_spikes();
                         ASSERT_EQ(spikes.size(), 15u);
                         // Made in the update at 0.4 s, as if made at 0.18 s and 0.36 s.
                         for (int k = 5; k < 15; ++k)
                             EXPECT_NEAR(spikes[std::size_t(k)]->time, k < 10 ? 0.22 : 0.04, 1e-9) << k;
                         EXPECT_EQ(run.sounds, std::vector<std::string>(3, "ef051"));
                     }});
    cases.push_back({"a_spike_of_strength_0_shatters_into_shards_only", by_request(ice_request(99, 0, 1, 0.4f)),
                     steady_frames(ice_frames_past(0.8)), [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.last().models, 0);
                         const int shards = count_ice_laid(5, is_ice_shard);
                         EXPECT_GE(shards, 5 * 12);
                         EXPECT_LE(shards, 5 * 16);
                         EXPECT_EQ(count_ice_laid(5, is_ice_sparkle), 0);
                         EXPECT_EQ(count_ice_laid(5, is_ice_chip), 0);
                     }});
    cases.push_back({"a_full_spike_shatters_into_shards_two_sparkles_and_four_chips",
                     by_request(ice_request(99, 0, 1, 1)), steady_frames(ice_frames_past(0.8)),
                     [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.last().models, 0);
                         EXPECT_GE(count_ice_laid(5, is_ice_shard), 5 * 12);
                         EXPECT_EQ(count_ice_laid(5, is_ice_sparkle), 5 * 2);
                         EXPECT_EQ(count_ice_laid(5, is_ice_chip), 5 * 4);
                         for (const CBillboard* p : laid_in(5)) {
                             if (const auto* sparkle = dynamic_cast<const CBBAfter*>(p)) {
                                 EXPECT_GE(sparkle->afterImageLifetime * 3, 0.7 - 1e-9);
                                 EXPECT_LT(sparkle->afterImageLifetime * 3, 1.1);
                                 EXPECT_NEAR(sparkle->afterImageLifetime * 3, sparkle->lifetime, 1e-12);
                             }
                             if (is_ice_chip(*p)) {
                                 EXPECT_FALSE(p->depthTest);
                                 EXPECT_GE(p->lifetime, 0.4);
                                 EXPECT_LT(p->lifetime, 0.5);
                             }
                         }
                     }});
    cases.push_back({"a_spike_whose_mesh_cannot_be_made_is_deleted_and_the_cluster_keeps_the_rest",
                     [] {
                         // The third spike's vertex buffer is refused.
                         platform::d3d9::null_renderer_of(D3D_GetDevice())->vertex_buffers_before_refusal = 2;
                         return PlayEffect(ice_request(99, 0, 1));
                     },
                     zero_frames(1), [](const catalogue_run_t& run) {
                         const auto spikes = ice_spikes();
                         ASSERT_EQ(spikes.size(), 4u);
                         const float heights[4] = {2.3f, 1.5f, 1.0f, 1.0f};
                         for (std::size_t k = 0; k < 4; ++k)
                             EXPECT_NEAR(spikes[k]->scaleTween.a.y, 3 * heights[k], 1e-5f) << k;
                         EXPECT_EQ(run.last().effects, 5) << "the needle and its four spikes";
                         EXPECT_EQ(run.last().particles[5], 2);
                         EXPECT_EQ(run.last().particles[2], 2);
                         EXPECT_EQ(ice_rects(run).size(), 1u);
                     }});
    cases.push_back({"each_cluster_is_heard_shattering_once", by_request(ice_request(99, 3, 1)),
                     steady_frames(ice_frames_past(1.2)), [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef051", "ef051", "ef051", "ef095", "ef095",
                                                                         "ef095"}));
                         EXPECT_FALSE(run.last().started_listed);
                         EXPECT_EQ(run.last().models, 0);
                     }});
    cases.push_back({"after_a_long_frame_each_cluster_is_heard_shattering_once", by_request(ice_request(99, 3, 1)),
                     long_frames(8, 0.25), [](const catalogue_run_t& run) {
                         EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef051", "ef051", "ef051", "ef095", "ef095",
                                                                         "ef095"}));
                     }});
    cases.push_back({"the_rectangle_stands_ahead_of_a_leaning_cluster", by_request(ice_request(99, 0, 1)),
                     steady_frames(ice_frames_past(0.3)), [](const catalogue_run_t& run) {
                         const auto rects = ice_rects(run);
                         ASSERT_EQ(rects.size(), 1u);
                         const float x = ice_point.x + 0.8f, y = ice_point.y + 0.3f;
                         EXPECT_NEAR(rects[0][0], x - 2.1f, 1e-4f);
                         EXPECT_NEAR(rects[0][1], y + 6.9f, 1e-4f);
                         EXPECT_NEAR(rects[0][2], x + 2.1f, 1e-4f);
                         EXPECT_NEAR(rects[0][3], y, 1e-4f);
                     }});
    return cases;
}

// The pillar at scale 1: side clusters of 1.5 at x +- 2.25, middle ones of 2.25, rows 6 apart.
std::set<std::pair<float, float>> ice_pillar_feet()
{
    std::set<std::pair<float, float>> feet;
    for (int row = 0; row < 6; ++row)
        for (float x : {-2.25f, 0.0f, 2.25f})
            feet.insert({ice_point.x + x, ice_point.y + 6.0f * float(5 - row) + 0.3f});
    return feet;
}

std::vector<catalogue_case_t> ice_special_cases()
{
    return {
        {"the_pillar_raises_six_rows_of_three_from_the_top_down", by_request(ice_request(149, 0, 0)),
         steady_frames(ice_frames_past(0.2)),
         [](const catalogue_run_t& run) {
             const auto spikes = ice_spikes();
             ASSERT_EQ(spikes.size(), 90u);
             std::set<std::pair<float, float>> feet;
             for (const CEffectModel* spike : spikes) {
                 const D3DXVECTOR3& p = spike->start.position;
                 const auto foot = std::pair{std::round(p.x * 100) / 100, std::round(p.y * 100) / 100};
                 feet.insert(foot);
                 EXPECT_FLOAT_EQ(spike->start.scale.x, foot.first == ice_point.x ? 2.25f : 1.5f);
             }
             std::set<std::pair<float, float>> expected;
             for (const auto& [x, y] : ice_pillar_feet())
                 expected.insert({std::round(x * 100) / 100, std::round(y * 100) / 100});
             EXPECT_EQ(feet, expected);
             // The top row first: its spikes were made first.
             EXPECT_NEAR(spikes[0]->start.position.y, ice_point.y + 30.3f, 1e-4f);
             EXPECT_NEAR(spikes[89]->start.position.y, ice_point.y + 0.3f, 1e-4f);
             EXPECT_EQ(run.sounds, std::vector<std::string>(18, "ef051"));
         }},
        {"the_rows_come_0_04_s_apart", by_request(ice_request(149, 0, 0)), zero_frames(1),
         [](const catalogue_run_t& run) { EXPECT_EQ(run.last().models, 15) << "the top row alone"; }},
        {"the_pillar_rectangle_grows_in_0_48_s_from_its_top", by_request(ice_request(149, 0, 0)),
         steady_frames(ice_frames_past(0.48)),
         [](const catalogue_run_t& run) {
             EXPECT_FALSE(run.answered_unregistered) << "the entry registers it";
             const auto rects = ice_rects(run);
             ASSERT_EQ(rects.size(), 1u);
             const float top = ice_point.y + 52.8f;
             EXPECT_NEAR(rects[0][0], ice_point.x - 6.75f, 1e-4f);
             EXPECT_NEAR(rects[0][1], top, 1e-4f);
             EXPECT_NEAR(rects[0][2], ice_point.x + 6.75f, 1e-4f);
             EXPECT_NEAR(rects[0][3], top - 2 * 26.25f, 1e-3f);
         }},
        {"the_pillar_controller_ends_at_1_2_s", by_request(ice_request(149, 0, 0)), steady_frames(ice_frames_past(1.2)),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.frames[size_t(ice_frames_past(1.2)) - 4].started_listed);
             EXPECT_FALSE(run.last().started_listed);
         }},
        {"a_request_start_time_delays_only_the_controller",
         [] {
             SEffectRequest request = ice_request(149, 0, 0);
             request.startTime = -0.5;
             return PlayEffect(request);
         },
         steady_frames(ice_frames_past(0.3)),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().models, 90) << "every row is up";
             EXPECT_TRUE(ice_rects(run).empty()) << "the controller still waits";
         }},
    };
}

class IceNeedleCases : public CatalogueCaseTest {};
class IceSpecialCases : public CatalogueCaseTest {};

TEST_P(IceNeedleCases, Run) { run_case(); }
TEST_P(IceSpecialCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, IceNeedleCases, testing::ValuesIn(ice_needle_cases()), case_name);
INSTANTIATE_TEST_SUITE_P(Catalogue, IceSpecialCases, testing::ValuesIn(ice_special_cases()), case_name);

TEST(IceCurves, RampsGrowAlongASquareRootThenHold)
{
    const struct {
        float (*curve)(double);
        double t;
        float value;
    } points[] = {{&efEffect::EaseRamp20, 0.0, 0.0f}, {&efEffect::EaseRamp20, 0.05, 0.5f},
                  {&efEffect::EaseRamp20, 0.2, 1.0f}, {&efEffect::EaseRamp20, 0.7, 1.0f},
                  {&efEffect::EaseRamp40, 0.1, 0.5f}, {&efEffect::EaseRamp40, 0.4, 1.0f},
                  {&efEffect::EaseRamp40, 1.3, 1.0f}, {&EaseOne, 0.0, 1.0f},
                  {&EaseOne, 0.6, 1.0f}};
    for (const auto& point : points)
        EXPECT_FLOAT_EQ(point.curve(point.t), point.value) << point.t;
}

TEST(IceTextureName, IsTheFileNameWithoutFolderAndExtensionCutTo511)
{
    const std::string long_name(600, 'a');
    const struct {
        std::string path;
        std::string name;
    } cases[] = {{"bmp\\effect\\ice_00.png", "ice_00"},
                 {"bmp/effect/ice_00.png", "ice_00"},
                 {"ice_00", "ice_00"},
                 {"bmp\\effect.v2\\ice", "ice"},
                 {"bmp\\" + long_name + ".png", long_name.substr(0, 511)}};
    for (const auto& item : cases) {
        auto* texture = new D3DTexture();
        texture->path = item.path;
        EXPECT_EQ(efEffect::ice_texture_name(texture), item.name) << item.path;
        texture->Release();
    }
    EXPECT_EQ(efEffect::ice_texture_name(nullptr), "");
}

} // namespace
} // namespace orvane::test
