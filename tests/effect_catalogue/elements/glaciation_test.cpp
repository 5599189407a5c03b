// The glaciation and the ice pillars: crystals one per 0.01 s tick living to the duration and
// shattering together, the shatter sounds only from a full cluster, crystals made after the
// duration, shards without sparkles for a small size, the glows' colours, the ids against their
// values, the growing rectangle and the table of directions.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/glaciation.h"
#include "effect/catalogue/elements/ice_pillar.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/effect_model.h"
#include "effect/toolkit/vertex_mgr.h"
#include "device/d3d/app/d3d_app.h"
#include "platform/d3d9/null_renderer.h"

#include <algorithm>
#include <cmath>

namespace orvane::test {
namespace {

// Binary frames: the crystals' 0.01 s ticks and the durations fall between frames.
constexpr double glaciation_dt = 1.0 / 64.0;
const D3DXVECTOR3 glaciation_point(2, 1, 3);

// Crystals made up to a frame: one per whole 0.01 s, at most 25.
int glaciation_made(int frame)
{
    return std::min(25, int(std::trunc(frame * glaciation_dt / 0.01)));
}

// The first frame whose time has reached t.
int glaciation_frame_at(double t)
{
    return int(std::ceil(t / glaciation_dt));
}

catalogue_start_t glaciation(double duration, float size, double delay = 0.0)
{
    return [=] { return static_cast<CEffect*>(new efEffect::CGlaciation(glaciation_point, duration, delay, size)); };
}

SEffectRequest glaciation_request(std::int32_t id, float scale = 1.0f)
{
    SEffectRequest request = plain_request(id);
    request.position = glaciation_point;
    request.scale = scale;
    return request;
}

template <typename Kind>
int glaciation_particles_of_kind()
{
    int count = 0;
    if (const CVertexMgr* batch = VertexMgrTable[5])
        for (const CBillboard* particle : batch->particles)
            count += dynamic_cast<const Kind*>(particle) != nullptr;
    return count;
}

// The glows: drawn over the scene, fading in over a tenth and out after nine tenths.
std::vector<std::uint32_t> glaciation_glow_colours()
{
    std::vector<std::uint32_t> colours;
    if (const CVertexMgr* batch = VertexMgrTable[5])
        for (const CBillboard* particle : batch->particles)
            if (particle && particle->alphaTween.interpolator == &TweenEnvelope && particle->alphaTween.a == 0.1f &&
                particle->alphaTween.b == 0.9f)
                colours.push_back(particle->initial.colour);
    return colours;
}

const std::vector<std::string> glaciation_shatter_sounds{"ef095", "ef376", "ef806", "ef803"};

std::vector<std::string> glaciation_sounds(bool shatter, const char* delay = nullptr)
{
    std::vector<std::string> sounds;
    for (const char* id : {"ef376", "ef051"})
        sounds.push_back(delay ? std::string(id) + " after " + delay + " at 100" : id);
    if (shatter)
        sounds.insert(sounds.end(), glaciation_shatter_sounds.begin(), glaciation_shatter_sounds.end());
    return sounds;
}

// One frame after the first update: one crystal at the centre, upright, 24 S high, living to D.
void glaciation_expect_first_crystal(const D3DXVECTOR3& centre, double duration, float size)
{
    const auto crystals = registered_models();
    ASSERT_EQ(crystals.size(), 1u);
    const CEffectModel& crystal = *crystals[0];
    EXPECT_EQ(crystal.start.position, centre);
    EXPECT_EQ(crystal.axis, D3DXVECTOR3(0, 1, 0));
    EXPECT_NEAR(crystal.scaleTween.a.y, 24.0f * size, 1e-5f);
    EXPECT_GE(crystal.scaleTween.a.x, 3.0f * size * 0.8f - 1e-6f);
    EXPECT_LE(crystal.scaleTween.a.x, 3.0f * size * 1.2f + 1e-6f);
    EXPECT_EQ(crystal.start.scale.y, 0.0f) << "starts flat";
    EXPECT_DOUBLE_EQ(crystal.lifetime, duration - glaciation_dt);
    EXPECT_EQ(crystal.onEndData, std::int32_t(std::floor(17.0f * size)));
}

catalogue_case_t glaciation_id_case(std::int32_t id, float scale, const D3DXVECTOR3& centre, double duration,
                                    float size, bool answered)
{
    return {"id_" + std::to_string(id) + "_grows_its_values", by_request(glaciation_request(id, scale)),
            long_frames(2, glaciation_dt), [=](const catalogue_run_t& run) {
                EXPECT_EQ(run.started != nullptr, answered);
                EXPECT_FALSE(run.answered_unregistered);
                EXPECT_EQ(run.sounds, glaciation_sounds(false));
                glaciation_expect_first_crystal(centre, duration, size);
            }};
}

struct glaciation_pillar_t {
    D3DXVECTOR3 offset;
    float tilt;
    float s;
};
const glaciation_pillar_t glaciation_pillars[] = {
    {{0, 0, 0}, 0, 0.55f}, {{-1, 0, -1}, -0.15f, 0.4f}, {{1, 0, -1}, 0.15f, 0.4f},
    {{-2, 0, 0}, -0.3f, 0.35f}, {{2, 0, 0}, 0.3f, 0.35f}};

std::vector<catalogue_case_t> glaciation_cases()
{
    const D3DXVECTOR3 nearer = glaciation_point + D3DXVECTOR3(0, 0, -1);
    std::vector<catalogue_case_t> cases{
        {"crystals_come_one_a_tick_live_to_the_duration_and_shatter_together", by_request(glaciation_request(49)),
         steady_frames(162, glaciation_dt), [](const catalogue_run_t& run) {
             const int shatter = glaciation_frame_at(0.6);
             for (int frame = 0; frame < shatter; ++frame)
                 EXPECT_EQ(run.frames[frame].models, glaciation_made(frame)) << frame;
             EXPECT_EQ(run.frames[shatter].models, 25);
             EXPECT_EQ(run.frames[shatter + 1].models, 0) << "all end in the frame after the duration";
             EXPECT_EQ(run.sounds, glaciation_sounds(true));
             EXPECT_EQ(run.frames[shatter].effects, 26);
             EXPECT_EQ(run.frames[glaciation_frame_at(2.5) - 1].effects, 1);
             EXPECT_EQ(run.frames[glaciation_frame_at(2.5)].effects, 0) << "ends 1.9 s after the duration";
         }},
        {"a_short_glaciation_never_hears_its_shatter_but_its_crystals_shatter", glaciation(0.1, 1.0f),
         steady_frames(30, glaciation_dt), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, glaciation_sounds(false));
             // From the frame after the duration, a crystal lives at most through the frame it is
             // made in: made after the duration, it shatters at its first update.
             const int after = glaciation_frame_at(0.1) + 1;
             for (int frame = after; frame < 30; ++frame)
                 EXPECT_LE(run.frames[frame].models, glaciation_made(frame) - glaciation_made(frame - 1)) << frame;
             EXPECT_EQ(run.last().models, 0);
             EXPECT_GT(glaciation_particles_of_kind<CBBAfter>(), 0) << "sparkles of the shatter";
         }},
        {"below_a_seventeenth_the_crystals_burst_into_shards_only", glaciation(0.05, 0.05f),
         steady_frames(30, glaciation_dt), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().models, 0);
             EXPECT_GT(glaciation_particles_of_kind<CTriangle>(), 0);
             EXPECT_EQ(glaciation_particles_of_kind<CBBAfter>(), 0);
         }},
        {"a_crystal_has_a_purple_and_a_blue_glow_and_a_heal_cross", glaciation(0.6, 1.0f),
         long_frames(2, glaciation_dt), [](const catalogue_run_t&) {
             EXPECT_EQ(glaciation_glow_colours(), (std::vector<std::uint32_t>{0xA0643296u, 0xA06464C8u}));
         }},
        {"the_wind_blows_every_tenth_of_a_second_for_0_6_seconds", glaciation(1.3, 1.0f),
         steady_frames(64, glaciation_dt), [](const catalogue_run_t& run) {
             // Two swirls a gust; a gust at each 0.1 s the previous frame's time was below 0.6.
             EXPECT_EQ(run.frames[6].particles[2], 0);
             EXPECT_EQ(run.frames[7].particles[2], 2);
             EXPECT_EQ(run.frames[glaciation_frame_at(0.6)].particles[2], 12);
             EXPECT_EQ(run.frames[glaciation_frame_at(0.6) + 6].particles[2], 12) << "no gust after 0.6 s";
         }},
        {"a_crystal_whose_mesh_cannot_be_made_goes_without_its_glows",
         [] {
             // The first crystal's vertex buffer is refused.
             platform::d3d9::null_renderer_of(D3D_GetDevice())->vertex_buffers_before_refusal = 0;
             return static_cast<CEffect*>(new efEffect::CGlaciation(glaciation_point, 0.6, 0.0, 1.0f));
         },
         long_frames(3, glaciation_dt), [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[1].models, 0) << "deleted";
             EXPECT_EQ(run.frames[1].particles[5], 2) << "its heal cross's star and halo only";
             EXPECT_EQ(run.frames[2].models, 2) << "the next crystals grow";
             EXPECT_EQ(glaciation_glow_colours().size(), 4u);
         }},
        glaciation_id_case(49, 1.0f, glaciation_point, 0.6, 1.0f, false),
        glaciation_id_case(146, 2.0f, nearer, 1.3, 2.0f, true),
        glaciation_id_case(147, 1.0f, nearer, 1.3, 1.0f, true),
        glaciation_id_case(338, 2.0f, glaciation_point, 1.3, 0.4f, false),
        glaciation_id_case(563, 3.0f, glaciation_point, 0.6, 0.5f, false),
        {"id_101_grows_under_the_look_at_point", by_request(glaciation_request(101, 5.0f)),
         long_frames(2, glaciation_dt), [](const catalogue_run_t& run) {
             ASSERT_NE(run.started, nullptr) << "101 answers its glaciation";
             const D3DXVECTOR3 look = D3D_GetApp()->look_at;
             glaciation_expect_first_crystal(D3DXVECTOR3(look.x, look.y - 8, glaciation_point.z - 1), 1.3, 0.65f);
         }},
        {"id_656_waits_a_second", by_request(glaciation_request(656, 1.0f)), steady_frames(66, glaciation_dt),
         [](const catalogue_run_t& run) {
             // After the 24 sets of falling crystals (120 models) with their sounds.
             const std::vector<std::string> glaciation = glaciation_sounds(false, "1");
             ASSERT_GE(run.sounds.size(), 2u);
             EXPECT_EQ(std::vector<std::string>(run.sounds.end() - 2, run.sounds.end()), glaciation);
             // The wait counts every frame's step, the first one's too: it is over at frame 63.
             EXPECT_EQ(run.frames[63].models, 120);
             EXPECT_EQ(run.frames[64].models, 121);
             const auto crystals = registered_models();
             EXPECT_EQ(std::count_if(crystals.begin(), crystals.end(),
                                     [](const CEffectModel* crystal) {
                                         return std::fabs(crystal->scaleTween.a.y - 24.0f * 1.3f) < 1e-5f;
                                     }),
                       1)
                 << "the glaciation's upright crystal";
         }},
        {"id_487_raises_five_pillars", by_request(glaciation_request(487)), long_frames(2, glaciation_dt),
         [](const catalogue_run_t& run) {
             std::vector<std::string> sounds;
             for (int k = 0; k < 5; ++k)
                 sounds.insert(sounds.end(), {"ef376", "ef051", "ef095 after 0.8 at 100", "ef376 after 0.8 at 100"});
             EXPECT_EQ(run.sounds, sounds);
             const auto pillars = registered_models();
             ASSERT_EQ(pillars.size(), 5u);
             for (std::size_t k = 0; k < 5; ++k) {
                 const glaciation_pillar_t& expected = glaciation_pillars[k];
                 const CEffectModel& pillar = *pillars[k];
                 EXPECT_EQ(pillar.start.position, glaciation_point + expected.offset) << k;
                 EXPECT_NEAR(pillar.scaleTween.a.y, 24.0f * expected.s, 1e-5f) << "whatever the tilt";
                 EXPECT_NEAR(pillar.scaleTween.a.x, 4.0f * expected.s, 1e-5f);
                 D3DXVECTOR3 axis(expected.tilt, 1, 0);
                 D3DXVec3Normalize(&axis, &axis);
                 EXPECT_NEAR(pillar.axis.x, axis.x, 1e-6f) << k;
                 EXPECT_NEAR(pillar.axis.y, axis.y, 1e-6f) << k;
                 EXPECT_DOUBLE_EQ(pillar.lifetime, 0.8);
                 EXPECT_EQ(pillar.onEndData, std::int32_t(17.0f * expected.s));
             }
             const auto colours = glaciation_glow_colours();
             EXPECT_EQ(std::count(colours.begin(), colours.end(), 0xA03232C8u), 5) << "a deep blue glow each";
             EXPECT_EQ(std::count(colours.begin(), colours.end(), 0xA0643296u), 5);
             EXPECT_EQ(std::count(colours.begin(), colours.end(), 0x406464C8u), 5);
             EXPECT_EQ(std::count(colours.begin(), colours.end(), 0xA06464C8u), 0);
             EXPECT_EQ(run.last().particles[2], 5 * 4) << "two pairs of swirls each";
         }},
        {"pillars_shatter_at_0_8_seconds", by_request(glaciation_request(487)), steady_frames(54, glaciation_dt),
         [](const catalogue_run_t& run) {
             // Made before the first frame, they age from it.
             EXPECT_EQ(run.frames[glaciation_frame_at(0.8) - 1].models, 5);
             EXPECT_EQ(run.frames[glaciation_frame_at(0.8)].models, 0);
             EXPECT_GT(glaciation_particles_of_kind<CTriangle>(), 0);
         }},
    };
    return cases;
}

class GlaciationCases : public CatalogueCaseTest {};
TEST_P(GlaciationCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, GlaciationCases, testing::ValuesIn(glaciation_cases()), case_name);

class GlaciationRectangleTest : public CatalogueKitTest {
protected:
    float width_now(const catalogue_run_t& run)
    {
        std::vector<effect_screen_rect_t> rects;
        const_cast<CEffect*>(run.started)->CollectScreenRects(rects);
        return rects.empty() ? -1.0f : rects[0][2] - rects[0][0];
    }
};

TEST_F(GlaciationRectangleTest, BelowSizeOneTheRectangleGrowsInFifteenPercentOfTheDurationAndGoesAtIt)
{
    catalogue_run_t run = this->run(glaciation(1.0, 0.5f), zero_frames(1));
    EXPECT_LE(width_now(run), 1e-3f) << "nothing yet";
    run_more(run, steady_frames(5, 0.015));
    const float half_way = width_now(run);
    run_more(run, steady_frames(5, 0.015));
    const float full = width_now(run);
    run_more(run, steady_frames(20, 0.015));
    EXPECT_GT(full, 0.0f);
    EXPECT_NEAR(half_way / full, std::sqrt(0.5f), 0.01f) << "square root of the share of 0.15 s";
    EXPECT_NEAR(width_now(run), full, 1e-3f) << "held";
    run_more(run, steady_frames(40, 0.015));
    EXPECT_EQ(width_now(run), -1.0f) << "none from the duration on";
}

TEST_F(GlaciationRectangleTest, FromSizeOneTheRectangleIsFixed)
{
    catalogue_run_t run = this->run(glaciation(1.0, 1.0f), zero_frames(1));
    const float first = width_now(run);
    run_more(run, steady_frames(20, 0.015));
    EXPECT_GT(first, 0.0f);
    EXPECT_EQ(width_now(run), first);
}

TEST(GlaciationDirections, StraightUpThenUnitDirectionsWithTheLastRingLevel)
{
    EXPECT_EQ(efEffect::kHemisphereDirections[0], D3DXVECTOR3(0, 1, 0));
    for (std::size_t k = 0; k < efEffect::kHemisphereDirections.size(); ++k) {
        const D3DXVECTOR3& direction = efEffect::kHemisphereDirections[k];
        EXPECT_NEAR(D3DXVec3Length(&direction), 1.0f, 1e-6f) << k;
        EXPECT_GE(direction.y, -1e-6f) << k;
    }
    for (std::size_t k = 19; k < 25; ++k)
        EXPECT_NEAR(efEffect::kHemisphereDirections[k].y, 0.0f, 1e-6f) << k;
    // Entry 10 is the first of the 22.5° ring, at 30° of azimuth.
    const D3DXVECTOR3& ring = efEffect::kHemisphereDirections[10];
    EXPECT_NEAR(ring.y, std::sin(3.1415927f / 8), 1e-6f);
    EXPECT_NEAR(ring.x, std::cos(3.1415927f / 8) * std::cos(3.1415927f / 6), 1e-6f);
    EXPECT_NEAR(ring.z, std::cos(3.1415927f / 8) * std::sin(3.1415927f / 6), 1e-6f);
}

} // namespace
} // namespace orvane::test
