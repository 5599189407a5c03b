// The critical hit: its strokes at 0.01 s and 0.15 s with their tilts, rolls and sizes, strokes
// that follow the camera as it is when they are laid, a long frame over both stroke times, the
// ids' colours and sounds, and the spark scatter.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/hits/critical_hit.h"
#include "effect/catalogue/hits/spark_scatter.h"
#include "effect/toolkit/billboard_kinds.h"
#include "effect/toolkit/vertex_mgr.h"

#include <cmath>

namespace orvane::test {
namespace {

const D3DXVECTOR3 critical_point(1, 2, 3);
constexpr float critical_degree = 0.017453292f;

std::vector<const CBillboard*> critical_particles(std::int32_t group)
{
    std::vector<const CBillboard*> found;
    if (const CVertexMgr* batch = VertexMgrTable[std::size_t(group)])
        for (const CBillboard* particle : batch->particles)
            if (particle)
                found.push_back(particle);
    return found;
}

bool is_slash(const CBillboard& p)
{
    return dynamic_cast<const CPrimitive*>(&p) && p.initial.uv == D3DXVECTOR4(0.6f, 0.1f, 0.9f, 0.4f);
}

bool is_slash_ring(const CBillboard& p)
{
    return dynamic_cast<const CPrimitive*>(&p) && p.initial.uv == D3DXVECTOR4(0, 0, 1, 1);
}

bool is_flash(const CBillboard& p)
{
    return !dynamic_cast<const CPrimitive*>(&p) && p.alphaTween.b == 0.7f && TweenKeeps(p.positionTween);
}

bool is_spark(const CBillboard& p)
{
    return p.positionTween.interpolator == &TweenLerp3;
}

template <typename Kind>
std::vector<const CPrimitive*> primitives_where(Kind kind)
{
    std::vector<const CPrimitive*> found;
    for (const CBillboard* particle : critical_particles(5))
        if (kind(*particle))
            found.push_back(static_cast<const CPrimitive*>(particle));
    return found;
}

template <typename Kind>
int count_where(std::int32_t group, Kind kind)
{
    int count = 0;
    for (const CBillboard* particle : critical_particles(group))
        count += kind(*particle);
    return count;
}

catalogue_start_t critical_hit(float size = 1.0f)
{
    return [=] {
        return static_cast<CEffect*>(new efEffect::CCriticalHit(critical_point, size, 0x7864B4DC, 0xA06464C8));
    };
}

// A level camera looking at the hit point from the side `from` lies on.
void look_level_from(const D3DXVECTOR3& from)
{
    const D3DVIEWPORT9 viewport{0, 0, 640, 480, 0, 1};
    D3D_SetViewport(&viewport);
    D3D_SetPerspective(1.0f, 4.0f / 3.0f, 1, 100);
    D3D_SetCamera(critical_point + from, critical_point, {0, 1, 0});
    RefreshEffectView();
}

// The roll (sideways, about the view) and the tilt (towards the view) of a stroke's axis under a
// level camera.
struct stroke_turn_t {
    float roll;
    float tilt;
};

stroke_turn_t stroke_turn(const D3DXVECTOR3& axis)
{
    const EffectView& view = GetEffectView();
    const float sideways = axis.x * view.right.x + axis.y * view.right.y + axis.z * view.right.z;
    const float towards = axis.x * view.forward.x + axis.y * view.forward.y + axis.z * view.forward.z;
    return {std::asin(-sideways), std::atan2(towards, axis.y)};
}

// The frame in which the engine's clock first reaches the moment at a steady rate.
int frame_reaching(double moment, double dt)
{
    double t = 0.0;
    for (int frame = 1;; ++frame) {
        t += dt;
        if (t >= moment)
            return frame;
    }
}

std::vector<catalogue_case_t> critical_cases()
{
    const int second = frame_reaching(0.15, 1.0 / 60.0);
    return {
        {"strokes_at_a_hundredth_and_at_fifteen_hundredths",
         [] {
             look_level_from({0, 0, -10});
             return critical_hit()();
         },
         steady_frames(second + 1),
         [second](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].effects, 2) << "the mark and its converging rays";
             EXPECT_TRUE(run.sounds.empty());
             EXPECT_TRUE(run.frames[second - 1].started_listed);
             EXPECT_FALSE(run.frames[second].started_listed) << "it ends with its second stroke";
             const auto slashes = primitives_where(is_slash);
             const auto rings = primitives_where(is_slash_ring);
             ASSERT_EQ(slashes.size(), 2u);
             ASSERT_EQ(rings.size(), 2u);
             EXPECT_EQ(count_where(5, is_flash), 4);
             EXPECT_EQ(count_where(6, is_flash), 2);
             EXPECT_EQ(count_where(5, is_spark), 48);
             const stroke_turn_t first = stroke_turn(slashes[0]->axis);
             EXPECT_GE(std::abs(first.roll), 30 * critical_degree);
             EXPECT_LE(std::abs(first.roll), 60 * critical_degree);
             EXPECT_GE(first.tilt, -30 * critical_degree);
             EXPECT_LE(first.tilt, -20 * critical_degree);
             const stroke_turn_t later = stroke_turn(slashes[1]->axis);
             EXPECT_LE(std::abs(later.roll), 15 * critical_degree);
             EXPECT_GE(later.tilt, -20 * critical_degree);
             EXPECT_LE(later.tilt, -10 * critical_degree);
             for (int i = 0; i < 2; ++i) {
                 const float reach = slashes[std::size_t(i)]->sizeTween.a.x / (45.0f * (i == 0 ? 1.0f : 1.2f));
                 EXPECT_GE(reach, 0.9f);
                 EXPECT_LT(reach, 1.1f);
                 EXPECT_FLOAT_EQ(rings[std::size_t(i)]->sizeTween.a.x, 0.87f * slashes[std::size_t(i)]->sizeTween.a.x);
                 EXPECT_EQ(rings[std::size_t(i)]->axis, slashes[std::size_t(i)]->axis);
                 EXPECT_TRUE(slashes[std::size_t(i)]->tiltToAxis);
                 EXPECT_FALSE(slashes[std::size_t(i)]->depthTest);
                 EXPECT_EQ(slashes[std::size_t(i)]->sizeTween.ease, &EaseQuarterRoot);
             }
         }},
        {"one_long_frame_over_both_stroke_times_lays_both_and_ends", critical_hit(), long_frames(2, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.frames[0].started_listed);
             EXPECT_FALSE(run.frames[1].started_listed);
             const auto slashes = primitives_where(is_slash);
             ASSERT_EQ(slashes.size(), 2u);
             EXPECT_GE(slashes[1]->sizeTween.a.x, 0.9f * 45.0f * 1.2f) << "the second stroke, the larger";
             EXPECT_EQ(count_where(5, is_spark), 48);
         }},
        {"nothing_before_a_hundredth", critical_hit(), zero_frames(3),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(primitives_where(is_slash).empty());
             EXPECT_TRUE(run.last().started_listed);
         }},
        {"id_507_in_blue_whatever_the_scale",
         [] {
             SEffectRequest request = plain_request(507);
             request.scale = 3.0f;
             return by_request(request)();
         },
         long_frames(2, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef933"}));
             EXPECT_EQ(primitives_where(is_slash).at(0)->initial.colour, 0x7864B4DCu);
             std::vector<float> flashSizes;
             for (const CBillboard* particle : critical_particles(5))
                 if (is_flash(*particle)) {
                     EXPECT_EQ(particle->initial.colour, 0xA06464C8u);
                     flashSizes.push_back(particle->sizeTween.a.x);
                 }
             EXPECT_EQ(flashSizes, (std::vector<float>{7.5f, 12.0f, 7.5f, 12.0f})) << "size 1";
             for (const CBillboard* glow : critical_particles(6))
                 EXPECT_EQ(glow->initial.colour, 0x3CFFFFFFu);
         }},
        {"id_508_in_red", by_request(plain_request(508)), long_frames(2, 0.25),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.sounds, (std::vector<std::string>{"sb023", "sb024"}));
             EXPECT_EQ(primitives_where(is_slash).at(0)->initial.colour, 0x78C83232u);
             EXPECT_EQ(primitives_where(is_slash_ring).at(0)->initial.colour, 0x78C83232u);
         }},
        {"sparks_scatter_from_the_point",
         [] {
             efEffect::SpawnSparkScatter(critical_point, 0x12C86432, 2.0f);
             return static_cast<CEffect*>(nullptr);
         },
         zero_frames(1),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.last().particles[5], 24);
             for (const CBillboard* spark : critical_particles(5)) {
                 EXPECT_EQ(spark->initial.colour & 0x00FFFFFFu, 0xC86432u);
                 EXPECT_GE(spark->initial.colour >> 24, 128u);
                 EXPECT_LE(spark->initial.colour >> 24, 254u);
                 const D3DXVECTOR3 travel = spark->positionTween.a - critical_point;
                 const float distance = std::sqrt(travel.x * travel.x + travel.y * travel.y + travel.z * travel.z);
                 EXPECT_GE(distance, 1.5f * 0.6f * 2.0f - 1e-4f);
                 EXPECT_LT(distance, 1.5f * 1.2f * 2.0f + 1e-4f);
                 EXPECT_GE(spark->lifetime, 0.3);
                 EXPECT_LT(spark->lifetime, 0.5);
                 EXPECT_FALSE(spark->depthTest);
                 EXPECT_EQ(spark->alphaTween.a, 0.2f);
             }
         }},
    };
}

class CriticalHitCases : public CatalogueCaseTest {};
TEST_P(CriticalHitCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, CriticalHitCases, testing::ValuesIn(critical_cases()), case_name);

class CriticalHitCameraTest : public CatalogueKitTest {};

TEST_F(CriticalHitCameraTest, ACameraTurnedBetweenTheStrokesTurnsOnlyTheSecond)
{
    look_level_from({0, 0, -10});
    catalogue_run_t seen = run(critical_hit(), long_frames(2, 0.05));
    ASSERT_EQ(primitives_where(is_slash).size(), 1u);
    const D3DXVECTOR3 firstAxis = primitives_where(is_slash)[0]->axis;

    look_level_from({10, 0, 0});
    EXPECT_NEAR(GetEffectView().right.z, 1.0f, 1e-5f) << "looking along -x, right is +z";
    run_more(seen, long_frames(2, 0.1));
    const auto slashes = primitives_where(is_slash);
    ASSERT_EQ(slashes.size(), 2u);
    EXPECT_EQ(slashes[0]->axis, firstAxis) << "a stroke once laid stays";
    const stroke_turn_t later = stroke_turn(slashes[1]->axis);
    EXPECT_LE(std::abs(later.roll), 15 * critical_degree);
    EXPECT_GE(later.tilt, -20 * critical_degree);
    EXPECT_LE(later.tilt, -10 * critical_degree);
    EXPECT_GT(std::abs(slashes[1]->axis.x), 0.15f) << "leaning along the new view, not the old";
}

} // namespace
} // namespace orvane::test
