// The rising glow and the aura sets: how many glows a call makes, where and in which group, the
// unknown pulse kinds, where a glow ends its life, and the sparks of 674 and 686 made of glows.
#include "kit/catalogue_kit.h"

#include "effect/catalogue/elements/glow_particles.h"
#include "effect/factory/effect_install.h"
#include "effect/toolkit/effect_draws.h"
#include "hits/laid_particles.h"

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace orvane::test {
namespace {

const D3DXVECTOR3 glow_centre(1, 2, 3);

// A set at radius 0 puts every glow on the unit, `lift` above it, `low` of them in group 2 and
// `high` in group 5.
catalogue_case_t glow_set_case(const char* name, std::function<void()> spawn, std::size_t low, std::size_t high,
                               float lift)
{
    return {name, by_spawn(spawn), zero_frames(1), [=](const catalogue_run_t&) {
                EXPECT_EQ(laid_in(2).size(), low);
                EXPECT_EQ(laid_in(5).size(), high);
                for (const std::int32_t group : {2, 5})
                    for (const CBillboard* glow : laid_in(group)) {
                        EXPECT_EQ(glow->initial.position, glow_centre + D3DXVECTOR3(0, lift, 0));
                        EXPECT_DOUBLE_EQ(glow->lifetime, 1.0);
                    }
            }};
}

// An aura id's request: half size in the first parameter, the pulse kind in the second.
catalogue_case_t glow_aura_id_case(const char* name, std::int32_t id, float kind, std::size_t low, std::size_t high)
{
    SEffectRequest request = plain_request(id);
    request.scale = 2.0f;
    request.param1.f = 0.5f;
    request.param2.f = kind;
    return {name, by_request(request), zero_frames(1), [=](const catalogue_run_t&) {
                EXPECT_EQ(laid_in(2).size(), low);
                EXPECT_EQ(laid_in(5).size(), high);
            }};
}

constexpr float glow_spark_radius = 2.0f;
constexpr float glow_spark_size = 0.4f;

SEffectRequest glow_spark_request(std::int32_t id, std::int32_t variant)
{
    SEffectRequest request = plain_request(id);
    request.position = glow_centre;
    request.scale = glow_spark_radius;
    request.variant = variant;
    request.param1.f = glow_spark_size;
    return request;
}

// A spark's glow starts on the request's circle, between 0.8 and 1 times its half size.
void expect_spark_on_circle(const CBillboard& glow, float half_size)
{
    const D3DXVECTOR3 offset = glow.initial.position - glow_centre;
    EXPECT_NEAR(std::hypot(offset.x, offset.z), glow_spark_radius, 1e-5f);
    EXPECT_EQ(offset.y, 0.0f);
    EXPECT_GE(glow.initial.size.x, 0.8f * half_size - 1e-6f);
    EXPECT_LE(glow.initial.size.x, half_size + 1e-6f);
}

std::vector<catalogue_case_t> glow_cases()
{
    return {
        glow_set_case("aura_red_ten_glows", [] { efEffect::SpawnAuraRedParticle(glow_centre, 0.0f, 0.5f); }, 0, 10, 0.0f),
        glow_set_case("aura_smoke_twenty_glows", [] { efEffect::SpawnAuraSmokeParticle(glow_centre, 0.0f, 0.5f); }, 10, 10,
                      0.6f),
        glow_set_case("aura_watery_ten_glows", [] { efEffect::SpawnAuraWateryParticle(glow_centre, 0.0f, 0.5f); }, 0, 10, 0.0f),
        glow_set_case("aura_blue_smoke_twenty_glows", [] { efEffect::SpawnAuraBlueSmokeParticle(glow_centre, 0.0f, 0.5f); }, 10,
                      10, 0.6f),
        glow_set_case("aura_pulse_kind_0_glows", [] { efEffect::SpawnAuraPulseParticles(glow_centre, 0.0f, 0.5f, 0); }, 0, 10,
                      0.0f),
        glow_set_case("aura_pulse_kind_4_darkens_in_group_2",
                      [] { efEffect::SpawnAuraPulseParticles(glow_centre, 0.0f, 0.5f, 4); }, 10, 0, 0.0f),
        glow_set_case("aura_pulse_kind_6_glows", [] { efEffect::SpawnAuraPulseParticles(glow_centre, 0.0f, 0.5f, 6); }, 0, 10,
                      0.0f),
        glow_aura_id_case("aura_568_red", 568, 0.0f, 0, 10),
        glow_aura_id_case("aura_569_smoke", 569, 0.0f, 10, 10),
        glow_aura_id_case("aura_570_watery", 570, 0.0f, 0, 10),
        glow_aura_id_case("aura_571_blue_smoke", 571, 0.0f, 10, 10),
        glow_aura_id_case("aura_572_pulse_kind_4_truncated", 572, 4.9f, 10, 0),
        glow_aura_id_case("aura_572_pulse_kind_beyond_the_table", 572, 7.2f, 0, 0),
        // 674's six sparks and 686's ten are glows on a circle of the scale's radius, half as large
        // as the first parameter for 674, in 686's variant colour (group 2 for variant 12).
        {"sparks_674_glow_on_the_circle_alternately_orange_and_yellow", by_request(glow_spark_request(674, 0)),
         zero_frames(1),
         [](const catalogue_run_t&) {
             std::vector<std::uint32_t> colours;
             for (const CBillboard* glow : laid_in(5))
                 if (glow->lifetime == 1.0) {
                     expect_spark_on_circle(*glow, 0.5f * glow_spark_size);
                     colours.push_back(glow->initial.colour);
                 }
             EXPECT_EQ(colours, (std::vector<std::uint32_t>{0x64C86432, 0x64969632, 0x64C86432, 0x64969632, 0x64C86432,
                                                             0x64969632}));
         }},
        {"sparks_686_variant_12_glow_dark_in_group_2", by_request(glow_spark_request(686, 12)), zero_frames(1),
         [](const catalogue_run_t&) {
             EXPECT_TRUE(laid_in(5).empty());
             const auto glows = laid_in(2);
             ASSERT_EQ(glows.size(), 10u);
             for (const CBillboard* glow : glows) {
                 expect_spark_on_circle(*glow, glow_spark_size);
                 EXPECT_EQ(glow->initial.colour, 0x3C000000u);
             }
         }},
        {"aura_of_the_port_shows_its_glows", by_spawn([] {
             orvane::effect::engine_effect_port().spawn_aura_smoke(glow_centre, 1.0f, 0.5f);
             orvane::effect::engine_effect_port().spawn_aura_pulse(glow_centre, 1.0f, 0.5f, -3);
         }),
         zero_frames(1),
         [](const catalogue_run_t&) {
             EXPECT_EQ(laid_in(2).size(), 10u);
             EXPECT_EQ(laid_in(5).size(), 10u);
         }},
        {"aura_pulse_unknown_kinds_make_nothing", by_spawn([] {}), zero_frames(1),
         [](const catalogue_run_t&) {
             const Xorshift::xorshift128_t before = effect_random();
             for (const std::int32_t kind : {-1, 7, 1000, std::numeric_limits<std::int32_t>::min()})
                 efEffect::SpawnAuraPulseParticles(glow_centre, 2.0f, 0.5f, kind);
             EXPECT_TRUE(laid_in(2).empty());
             EXPECT_TRUE(laid_in(5).empty());
             EXPECT_EQ(effect_random().next(), Xorshift::xorshift128_t(before).next());
         }},
        {"aura_points_lie_on_the_circle", by_spawn([] { efEffect::SpawnAuraWateryParticle(glow_centre, 2.0f, 0.5f); }),
         zero_frames(1),
         [](const catalogue_run_t&) {
             for (const CBillboard* glow : laid_in(5)) {
                 const D3DXVECTOR3 offset = glow->initial.position - glow_centre;
                 EXPECT_NEAR(std::hypot(offset.x, offset.z), 2.0f, 1e-5f);
                 EXPECT_EQ(offset.y, 0.0f);
                 EXPECT_EQ(glow->initial.colour, 0x506464C8u);
             }
         }},
        {"glow_ends_on_its_target_colour_risen_and_faded",
         by_spawn([] { efEffect::SpawnGlowRise(glow_centre, 0.5f, 0x646464C8, 0x32000000, 2, 0.8); }), zero_frames(1),
         [](const catalogue_run_t&) {
             const auto glows = laid_in(2);
             ASSERT_EQ(glows.size(), 1u);
             const CBillboard& glow = *glows[0];
             D3DXVECTOR4 colour;
             glow.colorTween.evaluate(colour, D3DXVECTOR4(100 / 255.0f, 100 / 255.0f, 200 / 255.0f, 100 / 255.0f), 0.8,
                                      0.8);
             EXPECT_EQ(colour, D3DXVECTOR4(0, 0, 0, 50 / 255.0f));
             float alpha = 1.0f;
             glow.alphaTween.evaluate(alpha, 1.0f, 0.8, 0.8);
             EXPECT_EQ(alpha, 0.0f);
             D3DXVECTOR3 end;
             glow.positionTween.evaluate(end, glow.initial.position, 0.8, 0.8);
             const D3DXVECTOR3 moved = end - glow.initial.position;
             EXPECT_GE(moved.y, 4.75f * 0.5f - 1e-4f);
             EXPECT_LE(moved.y, 7.0f * 0.5f + 1e-4f);
             // Braked to at most 35 % of a throw of up to five half sizes.
             EXPECT_LE(std::hypot(moved.x, moved.z), 0.35f * 5.0f * 0.5f + 1e-4f);
             EXPECT_GE(glow.initial.size.x, 0.8f * 0.5f);
             EXPECT_LE(glow.initial.size.x, 0.5f);
             EXPECT_TRUE(glow.depthTest);
         }},
    };
}

class GlowCases : public CatalogueCaseTest {};

TEST_P(GlowCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, GlowCases, testing::ValuesIn(glow_cases()), case_name);

} // namespace
} // namespace orvane::test
