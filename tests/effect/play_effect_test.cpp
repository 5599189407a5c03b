// The play-effect factory: ids outside the table and the table's holes build nothing, the
// wrappers' request, the direction helpers and the effects' own generator.
#include "effect/toolkit/direction.h"
#include "effect/factory/play_effect.h"
#include "foundation/runtime/random.h"
#include "probe_effect.h"
#include "recording_catalogue.h"

#include <climits>
#include <cmath>
#include <numbers>

namespace orvane::test {
namespace {

class PlayEffectTest : public EffectRegistryTest {
protected:
    recording_catalogue_t catalogue;
};

TEST_F(PlayEffectTest, ids_outside_the_table_and_its_holes_answer_null_and_change_nothing)
{
    for (std::int32_t id : {0, -1, 106, 108, 109, 717, INT_MIN, INT_MAX}) {
        SEffectRequest request;
        request.id = id;
        request.scale = 1.0f;
        EXPECT_EQ(PlayEffect(request), nullptr) << id;
    }
    EXPECT_TRUE(EffectSlots.empty());
    EXPECT_TRUE(catalogue.calls.empty());
}

TEST_F(PlayEffectTest, every_id_answers_null_until_its_handler_is_filled)
{
    for (std::int32_t id = 1; id <= effect::effect_id_count; ++id) {
        if (!effect::effect_handlers()[std::size_t(id - 1)]) {
            EXPECT_EQ(PlayEffectAt(id, D3DXVECTOR3(1, 2, 3)), nullptr) << id;
        }
    }
    for (std::int32_t hole : {106, 108, 109})
        EXPECT_EQ(effect::effect_handlers()[std::size_t(hole - 1)], nullptr) << hole;
    EXPECT_TRUE(EffectSlots.empty());
}

TEST_F(PlayEffectTest, the_wrappers_request_copies_the_target_or_takes_zeros_and_zeroes_the_rest)
{
    const D3DXVECTOR3 position(1, 2, 3), target(4, 5, 6);
    struct case_t {
        const D3DXVECTOR3* target;
        D3DXVECTOR3 expected;
    };
    for (const case_t& c : {case_t{&target, target}, case_t{nullptr, D3DXVECTOR3()}}) {
        const SEffectRequest request = effect_request_at(691, position, 2.5f, c.target);
        EXPECT_EQ(request.id, 691);
        EXPECT_EQ(request.startTime, 0.0);
        EXPECT_EQ(request.position, position);
        EXPECT_EQ(request.target, c.expected);
        EXPECT_EQ(request.direction, D3DXVECTOR3());
        EXPECT_EQ(request.scale, 2.5f);
        EXPECT_EQ(request.variant, 0);
        EXPECT_EQ(request.param1.i, 0);
        EXPECT_EQ(request.param2.i, 0);
    }
    EXPECT_EQ(PlayEffectAtScaled(1, position, 0.0f, nullptr), nullptr);
    EXPECT_EQ(PlayEffectAtScaled(1, position, 1.0f, &target), nullptr);
}

TEST(EffectDirection, directions_from_angles_at_the_axes)
{
    constexpr float half_pi = std::numbers::pi_v<float> / 2;
    constexpr float pi = std::numbers::pi_v<float>;
    struct case_t {
        float elevation, azimuth;
    };
    for (const case_t& c : {case_t{0, 0}, case_t{half_pi, 0}, case_t{0, half_pi}, case_t{0, pi},
                            case_t{-half_pi, 0}, case_t{0, -half_pi}}) {
        D3DXVECTOR3 out(9, 9, 9);
        EXPECT_EQ(DirectionFromAngles(&out, c.elevation, c.azimuth), &out);
        const float level = std::cos(c.elevation);
        EXPECT_FLOAT_EQ(out.x, level * std::cos(c.azimuth)) << c.elevation << " " << c.azimuth;
        EXPECT_FLOAT_EQ(out.y, std::sin(c.elevation));
        EXPECT_FLOAT_EQ(out.z, level * std::sin(c.azimuth));
    }
    D3DXVECTOR3 up;
    DirectionFromAngles(&up, half_pi, 0);
    EXPECT_NEAR(up.x, 0.0f, 1e-7f);
    EXPECT_FLOAT_EQ(up.y, 1.0f);
}

TEST(EffectDirection, a_random_direction_takes_two_draws_of_the_effects_generator_only)
{
    effect_random() = Xorshift::xorshift128_t{0x12345678, 0x9ABCDEF0, 0x0F1E2D3C, 0x4B5A6978};
    const Xorshift::xorshift128_t program_before = program_random();
    Xorshift::xorshift128_t expected_generator = effect_random();
    const float elevation = random_range(expected_generator, 0.0f, 1.0f) * 6.2831855f;
    const float azimuth = random_range(expected_generator, 0.0f, 1.0f) * 6.2831855f;
    D3DXVECTOR3 expected;
    DirectionFromAngles(&expected, elevation, azimuth);

    D3DXVECTOR3 out;
    EXPECT_EQ(RandomDirection(&out), &out);
    EXPECT_EQ(out, expected);
    EXPECT_EQ(effect_random().w, expected_generator.w);
    EXPECT_EQ(effect_random().x, expected_generator.x);
    EXPECT_EQ(program_random().w, program_before.w);
    EXPECT_EQ(program_random().x, program_before.x);
}

TEST(EffectRandom, the_effects_generator_and_the_programs_generator_keep_their_own_states)
{
    effect_random() = Xorshift::xorshift128_t{1, 2, 3, 4};
    program_random() = Xorshift::xorshift128_t{5, 6, 7, 8};
    Xorshift::xorshift128_t effects_alone{1, 2, 3, 4};
    Xorshift::xorshift128_t program_alone{5, 6, 7, 8};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(effect_random().next(), effects_alone.next());
        EXPECT_EQ(random_u32(), program_alone.next());
    }
    EXPECT_FLOAT_EQ(random_range(0.0f, 1.0f), float(program_alone.next()) / 4294967296.0f);
}

} // namespace
} // namespace orvane::test
