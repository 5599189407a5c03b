// The enchant aura's rainbow streaks and their tick count, the streak spawner of 674, the enchant
// flash of 177 and 558-562 and the charge of 407 and 408.
#include "kit/catalogue_kit.h"
#include "support/support_particles.h"

#include "effect/catalogue/support/enchant.h"
#include "effect/catalogue/support/enchant_flash.h"

#include <cmath>

namespace orvane::test {
namespace {

const D3DXVECTOR3 enchant_point(1, 2, 3);

catalogue_start_t enchant_request(std::int32_t id, float value1, float value2, float scale,
                                  std::function<void()> before = nullptr)
{
    return [=] {
        efEffect::ResetBallPrimitiveRingRainbow();
        if (before)
            before();
        SEffectRequest request = plain_request(id);
        request.position = enchant_point;
        request.param1.f = value1;
        request.param2.f = value2;
        request.scale = scale;
        return by_request(request)();
    };
}

// Every streak stands on its axis, turned to the camera, and flies up and outward from the centre.
void expect_streak_shape(const CBillboard& streak, float spread, float size)
{
    const auto& primitive = static_cast<const CPrimitive&>(streak);
    EXPECT_TRUE(primitive.tiltToAxis);
    const D3DXVECTOR3 start = streak.initial.position;
    const D3DXVECTOR3 end = streak.positionTween.a;
    const D3DXVECTOR3 travel = end - start;
    const float length = std::hypot(travel.x, travel.y, travel.z);
    EXPECT_NEAR(primitive.axis.x, travel.x / length, 1e-5f);
    EXPECT_NEAR(primitive.axis.y, travel.y / length, 1e-5f);
    EXPECT_GT(end.y, start.y);
    const float out0 = std::hypot(start.x - enchant_point.x, start.z - enchant_point.z);
    const float out1 = std::hypot(end.x - enchant_point.x, end.z - enchant_point.z);
    EXPECT_GE(out0, 0.5f * spread - 1e-4f);
    EXPECT_LE(out0, 0.8f * spread + 1e-4f);
    EXPECT_NEAR(out1, 1.45f * out0, 1e-3f) << "1.25 out, then 0.8 again of the way";
    EXPECT_LE(start.y - enchant_point.y, 0.5f * spread + 1e-4f);
    const float w = streak.initial.size.x / 0.8f;
    EXPECT_FLOAT_EQ(streak.initial.size.y, 2.0f * w);
    EXPECT_GE(w, 0.4f * size - 1e-4f);
    EXPECT_LE(w, 0.8f * size + 1e-4f);
    EXPECT_FLOAT_EQ(streak.alphaTween.a, 0.3f);
    EXPECT_FLOAT_EQ(streak.alphaTween.b, 0.7f);
}

std::vector<std::uint32_t> streak_colours()
{
    std::vector<std::uint32_t> colours;
    for (const CBillboard* streak : particles_where(is_enchant_streak))
        colours.push_back(streak->initial.colour);
    return colours;
}

constexpr std::uint32_t rainbow_of_100[] = {0x64C83232, 0x64C86432, 0x64969632, 0x6432C832,
                                            0x645FBEFF, 0x643232C8, 0x64643296};

struct flash_id_t {
    std::int32_t id;
    std::uint32_t colour;
};

catalogue_case_t flash_case(const flash_id_t& row)
{
    return {"flash_" + std::to_string(row.id), enchant_request(row.id, 0, 0, 2.0f), zero_frames(1),
            [=](const catalogue_run_t& run) {
                EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef906"}));
                const auto parts = group_five_particles();
                ASSERT_EQ(parts.size(), 5u);
                const std::uint32_t rgb = row.colour & 0x00FFFFFFu;
                const std::uint32_t alpha = row.colour >> 24;
                const struct {
                    std::uint32_t colour;
                    float rotation, start, targetX, targetY;
                    double lifetime;
                } expected[] = {
                    {row.colour, 0.7853982f, 0.0f, 2.4f, 2.4f, 1.0},
                    {row.colour, 0.7853982f, 0.0f, 0.6f, 2.0f, 1.0},
                    {row.colour, -0.7853982f, 0.0f, 0.6f, 2.0f, 1.0},
                    {rgb | (alpha / 3) << 24, 0.0f, 0.4f, 0.6f, 0.6f, 1.0},
                    {0x00FFFFFFu | (alpha / 2) << 24, 0.0f, 1.6f, 1.8f, 1.8f, 0.9},
                };
                for (std::size_t i = 0; i < 5; ++i) {
                    SCOPED_TRACE(i);
                    EXPECT_EQ(parts[i]->initial.colour, expected[i].colour);
                    EXPECT_FLOAT_EQ(parts[i]->initial.rotation, expected[i].rotation);
                    EXPECT_FLOAT_EQ(parts[i]->initial.size.x, expected[i].start);
                    EXPECT_EQ(parts[i]->sizeTween.a, D3DXVECTOR2(expected[i].targetX, expected[i].targetY));
                    EXPECT_EQ(parts[i]->sizeTween.ease, &efEffect::EaseEnchantEnvelope);
                    EXPECT_EQ(parts[i]->lifetime, expected[i].lifetime);
                    EXPECT_FALSE(parts[i]->depthTest);
                    EXPECT_EQ(parts[i]->initial.position, enchant_point);
                }
                EXPECT_FLOAT_EQ(parts[4]->alphaTween.a, 0.3f);
                EXPECT_LT(parts[4]->age, 0.0) << "the ring starts 0.05 s late";
                EXPECT_GE(parts[3]->age, 0.0);
            }};
}

catalogue_case_t charge_case(std::int32_t id, std::int32_t variant, std::uint32_t colour)
{
    return {"charge_" + std::to_string(id) + "_variant_" + std::to_string(variant),
            [=] {
                SEffectRequest request = plain_request(id);
                request.position = enchant_point;
                request.variant = variant;
                return by_request(request)();
            },
            zero_frames(1),
            [=](const catalogue_run_t& run) {
                EXPECT_EQ(run.sounds, (std::vector<std::string>{"ef906 after 0 at 88", "ef802"}));
                const auto circles = group_five_particles();
                ASSERT_EQ(circles.size(), 6u);
                for (std::size_t i = 0; i < 6; ++i) {
                    SCOPED_TRACE(i);
                    EXPECT_EQ(circles[i]->initial.colour, colour);
                    EXPECT_EQ(circles[i]->lifetime, 0.4);
                    EXPECT_EQ(circles[i]->sizeTween.a.x, i % 2 ? 13.3f : 26.6f);
                    EXPECT_NEAR(circles[i]->age, -0.06 * double(i / 2), 1e-9);
                }
                EXPECT_EQ(run.last().group_live[16], 3) << "three ray bursts";
            }};
}

std::vector<catalogue_case_t> enchant_cases()
{
    std::vector<catalogue_case_t> cases{
        {"id_372_streaks_take_the_rainbow_in_turn", enchant_request(372, 1, 2, 1.5f), long_frames(2, 0.36),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.answered_unregistered);
             EXPECT_TRUE(run.last().started_listed);
             EXPECT_EQ(streak_colours(), std::vector<std::uint32_t>(std::begin(rainbow_of_100), std::end(rainbow_of_100)));
             for (const CBillboard* streak : particles_where(is_enchant_streak))
                 expect_streak_shape(*streak, 3.0f, 3.0f);
         }},
        {"the_rainbow_is_shared_with_every_other_colourless_streak",
         enchant_request(372, 1, 1, 1.0f,
                         [] {
                             for (int i = 0; i < 6; ++i)
                                 efEffect::SpawnBallPrimitiveRing(enchant_point, 0x32000000, 1.0f, 1.0f);
                         }),
         long_frames(2, 0.11),
         [](const catalogue_run_t&) {
             const auto colours = streak_colours();
             ASSERT_EQ(colours.size(), 8u);
             EXPECT_EQ(colours[5], 0x323232C8u);
             EXPECT_EQ(colours[6], 0x64643296u) << "the seventh colour";
             EXPECT_EQ(colours[7], 0x64C83232u) << "then the first again";
         }},
        {"a_fifth_of_a_second_makes_four_streaks_at_once", enchant_request(372, 1, 1, 1.0f), long_frames(2, 0.2),
         [](const catalogue_run_t& run) {
             EXPECT_EQ(run.frames[0].particles[5], 0) << "nothing in the first update";
             EXPECT_EQ(run.frames[1].particles[5], 4);
         }},
        {"the_enchant_lives_while_held", enchant_request(372, 1, 1, 1.0f), steady_frames(300),
         [](const catalogue_run_t& run) {
             EXPECT_TRUE(run.last().started_listed);
             EXPECT_GT(run.last().particles[5], 0);
         }},
        {"the_holder_moves_the_anchor",
         [] {
             CEffect* enchant = enchant_request(372, 1, 1, 1.0f)();
             enchant->SetPosition(D3DXVECTOR3(20, 0, 0));
             return enchant;
         },
         long_frames(2, 0.2),
         [](const catalogue_run_t&) {
             for (const CBillboard* streak : particles_where(is_enchant_streak))
                 EXPECT_NEAR(streak->initial.position.x, 20.0f, 1.0f);
         }},
        {"id_674_spreads_by_the_scale_and_sizes_by_value1", enchant_request(674, 0.5f, 0, 4.0f), zero_frames(1),
         [](const catalogue_run_t&) {
             ASSERT_EQ(streak_colours(), (std::vector<std::uint32_t>{0x64C86432, 0x64969632}));
             for (const CBillboard* streak : particles_where(is_enchant_streak))
                 expect_streak_shape(*streak, 4.0f, 0.5f);
         }},
        charge_case(407, 0, 0xC8FFFFFF),
        charge_case(407, 9, 0xC8FFFFFF),
        charge_case(407, 3, 0x5064FA14),
        charge_case(408, 5, 0x78643296),
    };
    const flash_id_t flashes[] = {{177, 0xC8FFFFFF}, {558, 0xC8FF4646}, {559, 0xC8DCDC28},
                                  {560, 0xC8648CFF}, {561, 0xC8A028FF}, {562, 0xC8C8C8C8}};
    for (const flash_id_t& row : flashes)
        cases.push_back(flash_case(row));
    return cases;
}

class EnchantCases : public CatalogueCaseTest {};
TEST_P(EnchantCases, Run) { run_case(); }
INSTANTIATE_TEST_SUITE_P(Catalogue, EnchantCases, testing::ValuesIn(enchant_cases()), case_name);

TEST(EnchantEnvelope, GrowsHoldsAndShrinks)
{
    const struct {
        double t;
        float factor;
    } points[] = {{0.0, 0.0f}, {0.0375, 0.5f}, {0.15, 1.0f}, {0.3, 1.0f}, {0.8, 0.5f}, {1.0, 0.0f}};
    for (const auto& point : points)
        EXPECT_NEAR(efEffect::EaseEnchantEnvelope(point.t), point.factor, 1e-6f) << point.t;
}

} // namespace
} // namespace orvane::test
